// The story of Day6, compiled by `nightcafe --compile-story` (or `make story`) into its flowchart
// and its English lines in localization/narrative.csv. `Name: text` is a line, "text" narration,
// anything else a command (docs/writing.md lists them all). The #N at a line's end is its id,
// given by the compiler: never type, change or copy one; a new line gets its own when compiled.
flowchart Day6
description "Placeholder lines, to be written."
variable barista_name string ""
variable affection integer 0
last id 93

== Newspaper entry "The day's counter newspaper."
newspaper display #1

== Chapter6-1 entry "The day's chapter."
autosave "Start of day 6" #2
saving true #3
newspaper hide #4
"Night 6. The cafe opens at midnight." #5
show Odalys MiddleRight [{name=odalys-look_front_idle, loop=true}] #62
footsteps Odalys comein clip=FootstepsIn #82
sfx DoorBell #83
"Odalys comes in out of the night." #6
Odalys: Evening, {$barista_name}. #7
Barista: Evening. It is a quiet one so far. #84
hide Odalys #63
show Nerine MiddleRight [{name=nerine-look_front_idle, loop=true}] #64
footsteps Nerine comein clip=FootstepsIn #85
sfx DoorBell #86
"Nerine comes in out of the night." #8
Nerine: Evening, {$barista_name}. #9
show Anselm MiddleLeft [{name=anselm-look_front_idle, loop=true}] #65
footsteps Anselm comein clip=FootstepsIn #87
sfx DoorBell #88
"Anselm comes in out of the night." #10
Anselm: Evening, {$barista_name}. #11
introduce Anselm [0] #12
gallery GalleryProfileAnselm "Anselm's portrait for the gallery" #89
profilePhoto Anselm 0 #90
"Anselm shows you the new picture on his profile: a cat, of course." #91
hide Anselm #66
show Kessa MiddleLeft [{name=kessa-look_front_idle, loop=true}] #67
footsteps Kessa comein clip=FootstepsIn #92
sfx DoorBell #93
"Kessa comes in out of the night." #13
Kessa: Evening, {$barista_name}. #14
hide Kessa #68
Nerine: One Russian Tea, please. #15
brew Brew6-1 #16

== SpecificOrder6-1
cutin #17
Nerine: Exactly what I wanted. Thank you, {$barista_name}. #18
hide Nerine #69
call Chapter6-2 #19

== CorrectOrder6-1
cutin #20
Nerine: That hits the spot. #21
hide Nerine #70
call Chapter6-2 #22

== NotSoCorrectOrder6-1
cutin #23
Nerine: Not quite what I meant, but it will do. #24
hide Nerine #71
call Chapter6-2 #25

== WrongOrder6-1
cutin #26
Nerine: This is not what I asked for. #27
"Nerine leaves the cup half full." #28
affection Nerine -3 "Upset by a wrong drink" #29
hide Nerine #72
call Chapter6-2 #30

== Chapter6-2
show Odalys MiddleRight [{name=odalys-look_front_idle, loop=true}] #73
Odalys: One Espresso, please. #31
brew Brew6-2 #32

== SpecificOrder6-2
cutin #33
Odalys: Exactly what I wanted. Thank you, {$barista_name}. #34
hide Odalys #74
call Chapter6-3 #35

== NotSoCorrectOrder6-2
cutin #36
Odalys: Not quite what I meant, but it will do. #37
hide Odalys #75
call Chapter6-3 #38

== WrongOrder6-2
cutin #39
Odalys: This is not what I asked for. #40
"Odalys leaves the cup half full." #41
affection Odalys -3 "Upset by a wrong drink" #42
hide Odalys #76
call Chapter6-3 #43

== Chapter6-3
show Anselm MiddleRight [{name=anselm-look_front_idle, loop=true}] #77
Anselm: One STMJ, please. #44
brew Brew6-3 #45

== SpecificOrder6-3
cutin #46
Anselm: Exactly what I wanted. Thank you, {$barista_name}. #47
hide Anselm #78
call EndOfDay6 #48

== CorrectOrder6-3
cutin #49
Anselm: That hits the spot. #50
hide Anselm #79
call EndOfDay6 #51

== NotSoCorrectOrder6-3
cutin #52
Anselm: Not quite what I meant, but it will do. #53
hide Anselm #80
call EndOfDay6 #54

== WrongOrder6-3
cutin #55
Anselm: This is not what I asked for. #56
"Anselm leaves the cup half full." #57
affection Anselm -3 "Upset by a wrong drink" #58
hide Anselm #81
call EndOfDay6 #59

== EndOfDay6
"The last customer leaves. Closing time." #60
endDay #61

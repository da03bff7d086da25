// The story of Day9, compiled by `nightcafe --compile-story` (or `make story`) into its flowchart
// and its English lines in localization/narrative.csv. `Name: text` is a line, "text" narration,
// anything else a command (docs/writing.md lists them all). The #N at a line's end is its id,
// given by the compiler: never type, change or copy one; a new line gets its own when compiled.
flowchart Day9
description "Placeholder lines, to be written."
variable barista_name string ""
variable affection integer 0
last id 102

== Newspaper entry "The day's counter newspaper."
newspaper display #1

== Chapter9-1 entry "The day's chapter."
autosave "Start of day 9" #2
saving true #3
newspaper hide #4
"Night 9. The cafe opens at midnight." #5
show Nerine MiddleRight [{name=nerine-look_front_idle, loop=true}] #71
footsteps Nerine comein clip=FootstepsIn #94
sfx DoorBell #95
"Nerine comes in out of the night." #6
Nerine: Evening, {$barista_name}. #7
Barista: Evening. I saved your seat. #96
show Hollis MiddleLeft [{name=hollis-look_front_idle, loop=true}] #72
footsteps Hollis comein clip=FootstepsIn #97
sfx DoorBell #98
"Hollis comes in out of the night." #8
Hollis: Evening, {$barista_name}. #9
hide Hollis #73
show Lisette MiddleLeft [{name=lisette-look_front_idle, loop=true}] #74
footsteps Lisette comein clip=FootstepsIn #99
sfx DoorBell #100
"Lisette comes in out of the night." #10
Lisette: Evening, {$barista_name}. #11
hide Lisette #75
show Anselm MiddleLeft [{name=anselm-look_front_idle, loop=true}] #76
footsteps Anselm comein clip=FootstepsIn #101
sfx DoorBell #102
"Anselm comes in out of the night." #12
Anselm: Evening, {$barista_name}. #13
hide Anselm #77
Nerine: One Marrakech, please. #14
brew Brew9-1 #15

== SpecificOrder9-1
cutin #16
Nerine: Exactly what I wanted. Thank you, {$barista_name}. #17
hide Nerine #78
call Chapter9-2 #18

== CorrectOrder9-1
cutin #19
Nerine: That hits the spot. #20
hide Nerine #79
call Chapter9-2 #21

== NotSoCorrectOrder9-1
cutin #22
Nerine: Not quite what I meant, but it will do. #23
hide Nerine #80
call Chapter9-2 #24

== WrongOrder9-1
cutin #25
Nerine: This is not what I asked for. #26
"Nerine leaves the cup half full." #27
affection Nerine -3 "Upset by a wrong drink" #28
hide Nerine #81
call Chapter9-2 #29

== Chapter9-2
show Hollis MiddleRight [{name=hollis-look_front_idle, loop=true}] #82
Hollis: One Teh Tarik, please. #30
brew Brew9-2 #31

== SpecificOrder9-2
cutin #32
Hollis: Exactly what I wanted. Thank you, {$barista_name}. #33
hide Hollis #83
call Chapter9-3 #34

== WrongOrder9-2
cutin #35
Hollis: This is not what I asked for. #36
"Hollis leaves the cup half full." #37
affection Hollis -3 "Upset by a wrong drink" #38
hide Hollis #84
call Chapter9-3 #39

== Chapter9-3
show Lisette MiddleRight [{name=lisette-look_front_idle, loop=true}] #85
Lisette: One Chocobee Miruku, please. #40
brew Brew9-3 #41

== SpecificOrder9-3
cutin #42
Lisette: Exactly what I wanted. Thank you, {$barista_name}. #43
hide Lisette #86
call Chapter9-4 #44

== CorrectOrder9-3
cutin #45
Lisette: That hits the spot. #46
hide Lisette #87
call Chapter9-4 #47

== NotSoCorrectOrder9-3
cutin #48
Lisette: Not quite what I meant, but it will do. #49
hide Lisette #88
call Chapter9-4 #50

== WrongOrder9-3
cutin #51
Lisette: This is not what I asked for. #52
"Lisette leaves the cup half full." #53
affection Lisette -3 "Upset by a wrong drink" #54
hide Lisette #89
call Chapter9-4 #55

== Chapter9-4
show Anselm MiddleRight [{name=anselm-look_front_idle, loop=true}] #90
Anselm: One Spanish Sahara, please. #56
brew Brew9-4 #57

== SpecificOrder9-4
cutin #58
Anselm: Exactly what I wanted. Thank you, {$barista_name}. #59
hide Anselm #91
call EndOfDay9 #60

== CorrectOrder9-4
cutin #61
Anselm: That hits the spot. #62
hide Anselm #92
call EndOfDay9 #63

== WrongOrder9-4
cutin #64
Anselm: This is not what I asked for. #65
"Anselm leaves the cup half full." #66
affection Anselm -3 "Upset by a wrong drink" #67
hide Anselm #93
call EndOfDay9 #68

== EndOfDay9
"The last customer leaves. Closing time." #69
endDay #70

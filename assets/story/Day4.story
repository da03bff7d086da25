// The story of Day4, compiled by `nightcafe --compile-story` (or `make story`) into its flowchart
// and its English lines in localization/narrative.csv. `Name: text` is a line, "text" narration,
// anything else a command (docs/writing.md lists them all). The #N at a line's end is its id,
// given by the compiler: never type, change or copy one; a new line gets its own when compiled.
flowchart Day4
description "Placeholder lines, to be written."
variable barista_name string ""
variable affection integer 0
last id 118

== Newspaper entry "The day's counter newspaper."
newspaper display #1

== Chapter4-1 entry "The day's chapter."
autosave "Start of day 4" #2
saving true #3
newspaper hide #4
"Night 4. The cafe opens at midnight." #5
show Osric MiddleRight [{name=osric-look_front_idle, loop=true}] #84
footsteps Osric comein clip=FootstepsIn #107
sfx DoorBell #108
"Osric comes in out of the night." #6
Osric: Evening, {$barista_name}. #7
Barista: Evening. You look like you need something warm. #109
show Odalys MiddleLeft [{name=odalys-look_front_idle, loop=true}] #85
footsteps Odalys comein clip=FootstepsIn #110
sfx DoorBell #111
"Odalys comes in out of the night." #8
Odalys: Evening, {$barista_name}. #9
hide Odalys #86
show Mirel MiddleLeft [{name=mirel-look_front_idle, loop=true}] #87
footsteps Mirel comein clip=FootstepsIn #112
sfx DoorBell #113
"Mirel comes in out of the night." #10
Mirel: Evening, {$barista_name}. #11
hide Mirel #88
show Brannoc MiddleLeft [{name=brannoc-look_front_idle, loop=true}] #89
footsteps Brannoc comein clip=FootstepsIn #114
sfx DoorBell #115
"Brannoc comes in out of the night." #12
Brannoc: Evening, {$barista_name}. #13
hide Brannoc #90
camera Zoom MiddleRight #116
Osric: Between you and me, I have not slept in three days. #117
camera StartingPos tweenTime=0.8 #118
Osric: Something on greentea, with ginger, something bitter and warm, please. #14
brew Brew4-1 #15

== SpecificOrder4-1
cutin #16
Osric: Exactly what I wanted. Thank you, {$barista_name}. #17
call Chapter4-2 #18

== CorrectOrder4-1
cutin #19
Osric: That hits the spot. #20
call Chapter4-2 #21

== WrongOrder4-1
cutin #22
Osric: This is not what I asked for. #23
"Osric leaves the cup half full." #24
affection Osric -3 "Upset by a wrong drink" #25
call Chapter4-2 #26

== Chapter4-2
Osric: Something on greentea, with ginger, something bitter and warm, please. #27
brew Brew4-1-1 #28

== SpecificOrder4-1-1
cutin #29
Osric: Exactly what I wanted. Thank you, {$barista_name}. #30
hide Osric #91
call Chapter4-3 #31

== CorrectOrder4-1-1
cutin #32
Osric: That hits the spot. #33
hide Osric #92
call Chapter4-3 #34

== WrongOrder4-1-1
cutin #35
Osric: This is not what I asked for. #36
"Osric leaves the cup half full." #37
affection Osric -3 "Upset by a wrong drink" #38
hide Osric #93
call Chapter4-3 #39

== Chapter4-3
show Odalys MiddleRight [{name=odalys-look_front_idle, loop=true}] #94
Odalys: One Midsummer Night's Dream, please. #40
brew Brew4-2 #41

== SpecificOrder4-2
cutin #42
Odalys: Exactly what I wanted. Thank you, {$barista_name}. #43
hide Odalys #95
call Chapter4-4 #44

== CorrectOrder4-2
cutin #45
Odalys: That hits the spot. #46
hide Odalys #96
call Chapter4-4 #47

== NotSoCorrectOrder4-2
cutin #48
Odalys: Not quite what I meant, but it will do. #49
hide Odalys #97
call Chapter4-4 #50

== WrongOrder4-2
cutin #51
Odalys: This is not what I asked for. #52
"Odalys leaves the cup half full." #53
affection Odalys -3 "Upset by a wrong drink" #54
hide Odalys #98
call Chapter4-4 #55

== Chapter4-4
show Mirel MiddleRight [{name=mirel-look_front_idle, loop=true}] #99
Mirel: One Green Tea Latte, please. #56
brew Brew4-3 #57

== SpecificOrder4-3
cutin #58
Mirel: Exactly what I wanted. Thank you, {$barista_name}. #59
hide Mirel #100
call Chapter4-5 #60

== CorrectOrder4-3
cutin #61
Mirel: That hits the spot. #62
hide Mirel #101
call Chapter4-5 #63

== WrongOrder4-3
cutin #64
Mirel: This is not what I asked for. #65
"Mirel leaves the cup half full." #66
affection Mirel -3 "Upset by a wrong drink" #67
hide Mirel #102
call Chapter4-5 #68

== Chapter4-5
show Brannoc MiddleRight [{name=brannoc-look_front_idle, loop=true}] #103
Brannoc: One Brannoc Had, please. #69
brew Brew4-4 #70

== SpecificOrder4-4
cutin #71
Brannoc: Exactly what I wanted. Thank you, {$barista_name}. #72
hide Brannoc #104
call EndOfDay4 #73

== CorrectOrder4-4
cutin #74
Brannoc: That hits the spot. #75
hide Brannoc #105
call EndOfDay4 #76

== WrongOrder4-4
cutin #77
Brannoc: This is not what I asked for. #78
"Brannoc leaves the cup half full." #79
affection Brannoc -3 "Upset by a wrong drink" #80
hide Brannoc #106
call EndOfDay4 #81

== EndOfDay4
"The last customer leaves. Closing time." #82
endDay #83

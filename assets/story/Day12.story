// The story of Day12, compiled by `nightcafe --compile-story` (or `make story`) into its flowchart
// and its English lines in localization/narrative.csv. `Name: text` is a line, "text" narration,
// anything else a command (docs/writing.md lists them all). The #N at a line's end is its id,
// given by the compiler: never type, change or copy one; a new line gets its own when compiled.
flowchart Day12
description "Placeholder lines, to be written."
variable barista_name string ""
variable affection integer 0
last id 124

== Newspaper entry "The day's counter newspaper."
newspaper display #1

== Chapter12-1 entry "The day's chapter."
autosave "Start of day 12" #2
saving true #3
newspaper hide #4
"Night 12. The cafe opens at midnight." #5
show Odalys MiddleRight [{name=odalys-look_front_idle, loop=true}] #95
footsteps Odalys comein clip=FootstepsIn #116
sfx DoorBell #117
"Odalys comes in out of the night." #6
Odalys: Evening, {$barista_name}. #7
Barista: Evening. One more night before the end of the week. #118
hide Odalys #96
show Brannoc MiddleRight [{name=brannoc-look_front_idle, loop=true}] #97
footsteps Brannoc comein clip=FootstepsIn #119
sfx DoorBell #120
"Brannoc comes in out of the night." #8
Brannoc: Evening, {$barista_name}. #9
hide Brannoc #98
show Lisette MiddleRight [{name=lisette-look_front_idle, loop=true}] #99
footsteps Lisette comein clip=FootstepsIn #121
sfx DoorBell #122
"Lisette comes in out of the night." #10
Lisette: Evening, {$barista_name}. #11
hide Lisette #100
show NekoAnselm MiddleRight [{name=nekoanselm-look_front_idle, loop=true}] #101
footsteps NekoAnselm comein clip=FootstepsIn #123
sfx DoorBell #124
"NekoAnselm comes in out of the night." #12
NekoAnselm: Evening, {$barista_name}. #13
introduce NekoAnselm [0] #14
hide NekoAnselm #102
branch CustomBranch12-Odalys #15

== Chapter12-1a-Coffee
"Odalys remembers the coffee from last night." #16
call Branch12-1 #17

== Chapter12-1b-NoCoffee
"Odalys remembers the coffee from last night." #18
call Branch12-1 #19

== Branch12-1
branch CustomBranch12-Brannoc #20

== Chapter12-1a-Brannochad
"Brannoc is calm tonight." #21
call Order12-1 #22

== Chapter12-1b-NoBrannochad
"Brannoc is calm tonight." #23
call Order12-1 #24

== Order12-1
show Odalys MiddleRight [{name=odalys-look_front_idle, loop=true}] #103
Odalys: One Sugar and Spice, please. #25
brew Brew12-1 #26

== SpecificOrder12-1
cutin #27
Odalys: Exactly what I wanted. Thank you, {$barista_name}. #28
hide Odalys #104
call Chapter12-2 #29

== WrongOrder12-1
cutin #30
Odalys: This is not what I asked for. #31
"Odalys leaves the cup half full." #32
affection Odalys -3 "Upset by a wrong drink" #33
hide Odalys #105
call Chapter12-2 #34

== Chapter12-2
show Brannoc MiddleRight [{name=brannoc-look_front_idle, loop=true}] #106
Brannoc: One Brannoc Had, please. #35
brew Brew12-2 #36

== SpecificOrder12-2
cutin #37
Brannoc: Exactly what I wanted. Thank you, {$barista_name}. #38
hide Brannoc #107
call Chapter12-3 #39

== WrongOrder12-2
cutin #40
Brannoc: This is not what I asked for. #41
"Brannoc leaves the cup half full." #42
affection Brannoc -3 "Upset by a wrong drink" #43
hide Brannoc #108
call Chapter12-3 #44

== Chapter12-3
show Lisette MiddleRight [{name=lisette-look_front_idle, loop=true}] #109
Lisette: One Caffé Latte, please. #45
brew Brew12-3 #46

== SpecificOrder12-3
cutin #47
Lisette: Exactly what I wanted. Thank you, {$barista_name}. #48
call Chapter12-4 #49

== CorrectOrder12-3
cutin #50
Lisette: That hits the spot. #51
call Chapter12-4 #52

== WrongOrder12-3
cutin #53
Lisette: This is not what I asked for. #54
"Lisette leaves the cup half full." #55
affection Lisette -3 "Upset by a wrong drink" #56
call Chapter12-4 #57

== Chapter12-4
show NekoAnselm MiddleLeft [{name=nekoanselm-look_front_idle, loop=true}] #110
NekoAnselm: Something on milk, with milk, with milk, please. #58
brew Brew12-4 #59

== SpecificOrder12-4
cutin #60
NekoAnselm: Exactly what I wanted. Thank you, {$barista_name}. #61
call Chapter12-5 #62

== WrongOrder12-4
cutin #63
NekoAnselm: This is not what I asked for. #64
"NekoAnselm leaves the cup half full." #65
affection Anselm -3 "Upset by a wrong drink" #66
call Chapter12-5 #67

== Chapter12-5
Lisette: One Caffé Latte, please. #68
brew Brew12-5 #69

== SpecificOrder12-5
cutin #70
Lisette: Exactly what I wanted. Thank you, {$barista_name}. #71
hide Lisette #111
call Chapter12-6 #72

== CorrectOrder12-5
cutin #73
Lisette: That hits the spot. #74
hide Lisette #112
call Chapter12-6 #75

== WrongOrder12-5
cutin #76
Lisette: This is not what I asked for. #77
"Lisette leaves the cup half full." #78
affection Lisette -3 "Upset by a wrong drink" #79
hide Lisette #113
call Chapter12-6 #80

== Chapter12-6
NekoAnselm: Something on milk, with milk, with milk, please. #81
brew Brew12-6 #82

== SpecificOrder12-6
cutin #83
NekoAnselm: Exactly what I wanted. Thank you, {$barista_name}. #84
arc LisetteAnselmArcGoodEnding #85
hide NekoAnselm #114
call EndOfDay12 #86

== WrongOrder12-6
cutin #87
NekoAnselm: This is not what I asked for. #88
"NekoAnselm leaves the cup half full." #89
affection Anselm -3 "Upset by a wrong drink" #90
arc LisetteAnselmArcNormalEnding #91
hide NekoAnselm #115
call EndOfDay12 #92

== EndOfDay12
"The last customer leaves. Closing time." #93
endDay #94

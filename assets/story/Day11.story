// The story of Day11, compiled by `nightcafe --compile-story` (or `make story`) into its flowchart
// and its English lines in localization/narrative.csv. `Name: text` is a line, "text" narration,
// anything else a command (docs/writing.md lists them all). The #N at a line's end is its id,
// given by the compiler: never type, change or copy one; a new line gets its own when compiled.
flowchart Day11
description "Placeholder lines, to be written."
variable barista_name string ""
variable affection integer 0
last id 121

== Newspaper entry "The day's counter newspaper."
newspaper display #1

== Chapter11-1 entry "The day's chapter."
autosave "Start of day 11" #2
saving true #3
newspaper hide #4
"Night 11. The cafe opens at midnight." #5
show Corrin MiddleRight [{name=corrin-look_front_idle, loop=true}] #87
footsteps Corrin comein clip=FootstepsIn #110
sfx DoorBell #111
"Corrin comes in out of the night." #6
Corrin: Evening, {$barista_name}. #7
Barista: Evening. Stay close to the counter, the storm is getting worse. #112
show Odalys MiddleLeft [{name=odalys-look_front_idle, loop=true}] #88
footsteps Odalys comein clip=FootstepsIn #113
sfx DoorBell #114
"Odalys comes in out of the night." #8
Odalys: Evening, {$barista_name}. #9
hide Odalys #89
show Mirel MiddleLeft [{name=mirel-look_front_idle, loop=true}] #90
footsteps Mirel comein clip=FootstepsIn #115
sfx DoorBell #116
"Mirel comes in out of the night." #10
Mirel: Evening, {$barista_name}. #11
hide Mirel #91
show Werebrannoc MiddleLeft [{name=werebrannoc-look_front_idle, loop=true}] #92
footsteps Werebrannoc comein clip=FootstepsIn #117
sfx DoorBell #118
"Werebrannoc comes in out of the night." #12
Werebrannoc: Evening, {$barista_name}. #13
introduce Werebrannoc [0] #14
hide Werebrannoc #93
ambience RainAmbience loop=true #119
Corrin: One Bitter Heart, please. #15
brew Brew11-1 #16

== SpecificOrder11-1
cutin #17
Corrin: Exactly what I wanted. Thank you, {$barista_name}. #18
hide Corrin #94
call Chapter11-2 #19

== CorrectOrder11-1
cutin #20
Corrin: That hits the spot. #21
hide Corrin #95
call Chapter11-2 #22

== NotSoCorrectOrder11-1
cutin #23
Corrin: Not quite what I meant, but it will do. #24
hide Corrin #96
call Chapter11-2 #25

== WrongOrder11-1
cutin #26
Corrin: This is not what I asked for. #27
"Corrin leaves the cup half full." #28
affection Corrin -3 "Upset by a wrong drink" #29
hide Corrin #97
call Chapter11-2 #30

== Chapter11-2
show Odalys MiddleRight [{name=odalys-look_front_idle, loop=true}] #98
Odalys: One Espresso, please. #31
brew Brew11-2 #32

== SpecificOrder11-2
cutin #33
Odalys: Exactly what I wanted. Thank you, {$barista_name}. #34
hide Odalys #99
call Branch11-2 #35

== CorrectOrder11-2
cutin #36
Odalys: That hits the spot. #37
hide Odalys #100
call Branch11-2 #38

== WrongOrder11-2
cutin #39
Odalys: This is not what I asked for. #40
"Odalys leaves the cup half full." #41
affection Odalys -3 "Upset by a wrong drink" #42
hide Odalys #101
call Branch11-2 #43

== Branch11-2
branch CustomBranch11-Odalys #44

== Chapter11-3a-Espresso
"Odalys stares into the cup and says nothing for a while." #45
call Chapter11-3 #46

== Chapter11-3b-Wrong
"Odalys pushes the cup away, smiling anyway." #47
call Chapter11-3 #48

== Chapter11-3
show Mirel MiddleRight [{name=mirel-look_front_idle, loop=true}] #102
Mirel: One Gingerbread Coffee, please. #49
brew Brew11-3 #50

== SpecificOrder11-3
cutin #51
Mirel: Exactly what I wanted. Thank you, {$barista_name}. #52
hide Mirel #103
call Branch11-4 #53

== CorrectOrder11-3
cutin #54
Mirel: That hits the spot. #55
hide Mirel #104
call Branch11-4 #56

== NotSoCorrectOrder11-3
cutin #57
Mirel: Not quite what I meant, but it will do. #58
hide Mirel #105
call Branch11-4 #59

== WrongOrder11-3
cutin #60
Mirel: This is not what I asked for. #61
"Mirel leaves the cup half full." #62
affection Mirel -3 "Upset by a wrong drink" #63
hide Mirel #106
call Branch11-4 #64

== Branch11-4
branch CustomBranch11-MirelCorrin #65

== Chapter11-3-1a-MaxAll
"Mirel and Corrin finally sit at the same table." #66
arc MirelCorrinArcGoodEnding #67
call Chapter11-4 #68

== Chapter11-3-1b-MaxOne
"Only one of them stays to talk." #69
arc MirelCorrinArcNormalEnding #70
call Chapter11-4 #71

== Chapter11-3-1c-NoOne
"Both of them leave early tonight." #72
arc MirelCorrinArcNormalEnding #73
call Chapter11-4 #74

== Chapter11-4
show Werebrannoc MiddleRight [{name=werebrannoc-look_front_idle, loop=true}] #107
Werebrannoc: One Brannoc Had, please. #75
brew Brew11-4 #76

== SpecificOrder11-4
cutin #77
show Werebrannoc MiddleRight [{name=werebrannoc-look_front_calm}, {name=werebrannoc-look_front_idle, loop=true}] #120
Werebrannoc: Exactly what I wanted. Thank you, {$barista_name}. #78
hide Werebrannoc #108
call EndOfDay11 #79

== WrongOrder11-4
cutin #80
show Werebrannoc MiddleRight [{name=werebrannoc-look_front_slam}, {name=werebrannoc-look_front_idle, loop=true}] #121
Werebrannoc: This is not what I asked for. #81
"Werebrannoc leaves the cup half full." #82
affection Brannoc -3 "Upset by a wrong drink" #83
hide Werebrannoc #109
call EndOfDay11 #84

== EndOfDay11
"The last customer leaves. Closing time." #85
endDay #86

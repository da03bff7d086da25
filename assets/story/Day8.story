// The story of Day8, compiled by `nightcafe --compile-story` (or `make story`) into its flowchart
// and its English lines in localization/narrative.csv. `Name: text` is a line, "text" narration,
// anything else a command (docs/writing.md lists them all). The #N at a line's end is its id,
// given by the compiler: never type, change or copy one; a new line gets its own when compiled.
flowchart Day8
description "Placeholder lines, to be written."
variable barista_name string ""
variable affection integer 0
last id 101

== Newspaper entry "The day's counter newspaper."
newspaper display #1

== Chapter8-1 entry "The day's chapter."
autosave "Start of day 8" #2
saving true #3
newspaper hide #4
"Night 8. The cafe opens at midnight." #5
show Osric MiddleRight [{name=osric-look_front_idle, loop=true}] #70
footsteps Osric comein clip=FootstepsIn #90
sfx DoorBell #91
"Osric comes in out of the night." #6
Osric: Evening, {$barista_name}. #7
Barista: Evening. Dry your coat by the heater. #92
hide Osric #71
show Brannoc MiddleRight [{name=brannoc-look_front_idle, loop=true}] #72
footsteps Brannoc comein clip=FootstepsIn #93
sfx DoorBell #94
"Brannoc comes in out of the night." #8
Brannoc: Evening, {$barista_name}. #9
hide Brannoc #73
show Odalys MiddleRight [{name=odalys-look_front_idle, loop=true}] #74
footsteps Odalys comein clip=FootstepsIn #95
sfx DoorBell #96
"Odalys comes in out of the night." #10
Odalys: Evening, {$barista_name}. #11
hide Odalys #75
show Zephan MiddleRight [{name=zephan-look_front_idle, loop=true}] #76
footsteps Zephan comein clip=FootstepsIn #97
sfx DoorBell #98
"Zephan comes in out of the night." #12
Zephan: Evening, {$barista_name}. #13
hide Zephan #77
ambience RainAmbience loop=true #99
fading "A car splashes past" fadingTime=2.0 audioClip=CarPassing #100
branch CustomBranch8-BrannocTest2 #14

== Chapter8-BrannocSuc2
"The night goes on." #15
call Order8-1 #16

== Chapter8-BrannocFail2
"The night goes on." #17
call Order8-1 #18

== Order8-1
show Brannoc MiddleRight [{name=brannoc-look_front_idle, loop=true}] #78
Brannoc: One Brannoc Had, please. #19
brew Brew8-1 #20

== SpecificOrder8-1
cutin #21
Brannoc: Exactly what I wanted. Thank you, {$barista_name}. #22
hide Brannoc #79
call Chapter8-2 #23

== CorrectOrder8-1
cutin #24
Brannoc: That hits the spot. #25
hide Brannoc #80
call Chapter8-2 #26

== WrongOrder8-1
cutin #27
Brannoc: This is not what I asked for. #28
"Brannoc leaves the cup half full." #29
affection Brannoc -3 "Upset by a wrong drink" #30
hide Brannoc #81
call Chapter8-2 #31

== Chapter8-2
show Osric MiddleRight [{name=osric-look_front_idle, loop=true}] #82
Osric: Something on tea, something warm and cool, please. #32
brew Brew8-2 #33

== SpecificOrder8-2
cutin #34
Osric: Exactly what I wanted. Thank you, {$barista_name}. #35
hide Osric #83
call Chapter8-3 #36

== CorrectOrder8-2
cutin #37
Osric: That hits the spot. #38
hide Osric #84
call Chapter8-3 #39

== NotSoCorrectOrder8-2
cutin #40
Osric: Not quite what I meant, but it will do. #41
hide Osric #85
call Chapter8-3 #42

== WrongOrder8-2
cutin #43
Osric: This is not what I asked for. #44
"Osric leaves the cup half full." #45
affection Osric -3 "Upset by a wrong drink" #46
hide Osric #86
call Chapter8-3 #47

== Chapter8-3
show Zephan MiddleRight [{name=zephan-look_front_idle, loop=true}] #87
Zephan: One Milky Way, please. #48
brew Brew8-3 #49

== SpecificOrder8-3
cutin #50
Zephan: Exactly what I wanted. Thank you, {$barista_name}. #51
hide Zephan #88
call Branch8-4 #52

== CorrectOrder8-3
cutin #53
Zephan: That hits the spot. #54
hide Zephan #89
call Branch8-4 #55

== Branch8-4
branch CustomBranch8-Zephan #56

== Chapter8-4-MilkyWay
"Zephan looks up at the ceiling as if it were full of stars." #57
arc ZephanArcEnding #58
achievement ACH_ZEPHAN_BARISTA #101
call Branch8-5 #59

== Chapter8-4-2
"The night goes on." #60
call Branch8-5 #61

== Branch8-5
branch CustomBranch-BaristaArc3 #62

== Chapter8-Secret
"For a moment the cafe feels older than the city around it." #63
arc BaristaSecretArcGood3 #64
call EndOfDay8 #65

== Chapter8-Normal
"The night goes on." #66
call EndOfDay8 #67

== EndOfDay8
"The last customer leaves. Closing time." #68
endDay #69

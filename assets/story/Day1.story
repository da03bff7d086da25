// The story of Day1, compiled by `nightcafe --compile-story` (or `make story`) into its flowchart
// and its English lines in localization/narrative.csv. `Name: text` is a line, "text" narration,
// anything else a command (docs/writing.md lists them all). The #N at a line's end is its id,
// given by the compiler: never type, change or copy one; a new line gets its own when compiled.
flowchart Day1
description "Placeholder lines, to be written."
variable barista_name string ""
variable affection integer 0
last id 118

== Chapter1 entry "The day's chapter."
autosave "Start of day 1" #1
saving true #2
"Night 1. The cafe opens at midnight." #3
music CafeEvening loop=false #108
show Odalys MiddleRight [{name=odalys-look_front_idle, loop=true}] #92
footsteps Odalys comein clip=FootstepsIn #109
sfx DoorBell #110
"Odalys comes in out of the night." #4
Odalys: Evening, {$barista_name}. #5
introduce Odalys [0] #6
Barista: Evening. Sit wherever you like, the kettle is on. #111
gallery GalleryProfileOdalys "Odalys's portrait for the gallery" #112
show Mirel MiddleLeft [{name=mirel-look_front_idle, loop=true}] #93
footsteps Mirel comein clip=FootstepsIn #113
sfx DoorBell #114
"Mirel comes in out of the night." #7
Mirel: Evening, {$barista_name}. #8
introduce Mirel [0] #9
gallery GalleryProfileMirel "Mirel's portrait for the gallery" #115
hide Mirel #94
show Corrin MiddleLeft [{name=corrin-look_front_idle, loop=true}] #95
footsteps Corrin comein clip=FootstepsIn #116
sfx DoorBell #117
"Corrin comes in out of the night." #10
Corrin: Evening, {$barista_name}. #11
introduce Corrin [0] #12
gallery GalleryProfileCorrin "Corrin's portrait for the gallery" #118
hide Corrin #96
Odalys: One Espresso, please. #13
brew Brew1-1 #14

== SpecificOrder1-1
cutin #15
Odalys: Exactly what I wanted. Thank you, {$barista_name}. #16
hide Odalys #97
call Chapter1-2 #17

== CorrectOrder1-1
cutin #18
Odalys: That hits the spot. #19
hide Odalys #98
call Chapter1-2 #20

== NotSoCorrectOrder1-1
cutin #21
Odalys: Not quite what I meant, but it will do. #22
hide Odalys #99
call Chapter1-2 #23

== WrongOrder1-1
cutin #24
Odalys: This is not what I asked for. #25
"Odalys leaves the cup half full." #26
affection Odalys -3 "Upset by a wrong drink" #27
hide Odalys #100
call Chapter1-2 #28

== Chapter1-2
show Mirel MiddleRight [{name=mirel-look_front_idle, loop=true}] #101
Mirel: Something on chocolate, please. #29
brew Brew1-2 #30

== CorrectOrder1-2
cutin #31
Mirel: That hits the spot. #32
hide Mirel #102
call Branch1-2 #33

== NotSoCorrectOrder1-2
cutin #34
Mirel: Not quite what I meant, but it will do. #35
hide Mirel #103
call Branch1-2 #36

== WrongOrder1-2
cutin #37
Mirel: This is not what I asked for. #38
"Mirel leaves the cup half full." #39
affection Mirel -3 "Upset by a wrong drink" #40
hide Mirel #104
call Branch1-2 #41

== Branch1-2
branch CustomBranch-BaristaArc1 #42

== Chapter1-Secret
"For a moment the cafe feels older than the city around it." #43
arc BaristaSecretArcGood1 #44
call Chapter1-3 #45

== Chapter1-2-1
"The night goes on." #46
call Chapter1-3 #47

== Chapter1-3
show Corrin MiddleRight [{name=corrin-look_front_idle, loop=true}] #105
Corrin: Something on coffee, with milk, with a little latte art, something bitter, please. #48
brew Brew1-3 #49

== SpecificOrder1-3
cutin #50
Corrin: Exactly what I wanted. Thank you, {$barista_name}. #51
call Chapter1-4 #52

== CorrectOrder1-3
cutin #53
Corrin: That hits the spot. #54
call Chapter1-4 #55

== NotSoCorrectOrder1-3
cutin #56
Corrin: Not quite what I meant, but it will do. #57
call Chapter1-4 #58

== WrongOrder1-3
cutin #59
Corrin: This is not what I asked for. #60
"Corrin leaves the cup half full." #61
affection Corrin -3 "Upset by a wrong drink" #62
call Chapter1-4 #63

== Chapter1-4
Corrin: Something on coffee, with milk, with a little latte art, something bitter, please. #64
brew Brew1-3-1 #65

== SpecificOrder1-3-1
cutin #66
Corrin: Exactly what I wanted. Thank you, {$barista_name}. #67
call Chapter1-5 #68

== CorrectOrder1-3-1
cutin #69
Corrin: That hits the spot. #70
call Chapter1-5 #71

== NotSoCorrectOrder1-3-1
cutin #72
Corrin: Not quite what I meant, but it will do. #73
call Chapter1-5 #74

== WrongOrder1-3-1
cutin #75
Corrin: This is not what I asked for. #76
"Corrin leaves the cup half full." #77
affection Corrin -3 "Upset by a wrong drink" #78
call Chapter1-5 #79

== Chapter1-5
Corrin: One Green Tea Latte, please. #80
brew Brew1-4 #81

== SpecificOrder1-4
cutin #82
Corrin: Exactly what I wanted. Thank you, {$barista_name}. #83
hide Corrin #106
call EndOfDay1 #84

== WrongOrder1-4
cutin #85
Corrin: This is not what I asked for. #86
"Corrin leaves the cup half full." #87
affection Corrin -3 "Upset by a wrong drink" #88
hide Corrin #107
call EndOfDay1 #89

== EndOfDay1
"The last customer leaves. Closing time." #90
endDay #91

// The story of Day3, compiled by `nightcafe --compile-story` (or `make story`) into its flowchart
// and its English lines in localization/narrative.csv. `Name: text` is a line, "text" narration,
// anything else a command (docs/writing.md lists them all). The #N at a line's end is its id,
// given by the compiler: never type, change or copy one; a new line gets its own when compiled.
flowchart Day3
description "Placeholder lines, to be written."
variable barista_name string ""
variable affection integer 0
last id 122

== Newspaper entry "The day's counter newspaper."
newspaper display #1

== Chapter3-1 entry "The day's chapter."
autosave "Start of day 3" #2
saving true #3
newspaper hide #4
"Night 3. The cafe opens at midnight." #5
show Hollis MiddleRight [{name=hollis-look_front_idle, loop=true}] #79
footsteps Hollis comein clip=FootstepsIn #102
sfx DoorBell #103
"Hollis comes in out of the night." #6
Hollis: Evening, {$barista_name}. #7
introduce Hollis [0] #8
Barista: Good to see you. The usual, or something new tonight? #104
gallery GalleryProfileHollis "Hollis's portrait for the gallery" #105
show Odalys MiddleLeft [{name=odalys-look_front_idle, loop=true}] #80
footsteps Odalys comein clip=FootstepsIn #106
sfx DoorBell #107
"Odalys comes in out of the night." #9
Odalys: Evening, {$barista_name}. #10
hide Odalys #81
show Lisette MiddleLeft [{name=lisette-look_front_idle, loop=true}] #82
footsteps Lisette comein clip=FootstepsIn #108
sfx DoorBell #109
"Lisette comes in out of the night." #11
Lisette: Evening, {$barista_name}. #12
introduce Lisette [0] #13
gallery GalleryProfileLisette "Lisette's portrait for the gallery" #110
Lisette: My grandmother made a drink with milk, cinnamon and honey. She called it a Bedchamber. You should try it. #111
unlockDrink [Bedchamber] "Lisette's recipe" #112
hide Lisette #83
show Kessa MiddleLeft [{name=kessa-look_front_idle, loop=true}] #84
footsteps Kessa comein clip=FootstepsIn #113
sfx DoorBell #114
"Kessa comes in out of the night." #14
Kessa: Evening, {$barista_name}. #15
hide Kessa #85
blockPhone "Hollis wants your attention" blockToExecute=PhoneReaction3 character=Hollis #115
Hollis: Could you put the phone away for a minute? This is important. #116
Hollis: My sister is getting married, and I am the one giving the toast. #117
Barista: Sorry. Go on, I'm listening. #118
blockPhone "Hollis is done" #119
Hollis: Something on milk, with honey, please. #16
brew Brew3-1 #17

== SpecificOrder3-1
cutin #18
Hollis: Exactly what I wanted. Thank you, {$barista_name}. #19
hide Hollis #86
call Chapter3-2 #20

== WrongOrder3-1
cutin #21
Hollis: This is not what I asked for. #22
"Hollis leaves the cup half full." #23
affection Hollis -3 "Upset by a wrong drink" #24
hide Hollis #87
call Chapter3-2 #25

== Chapter3-2
show Lisette MiddleRight [{name=lisette-look_front_idle, loop=true}] #88
Lisette: Something on milk, with milk, with milk, please. #26
brew Brew3-2 #27

== SpecificOrder3-2
cutin #28
Lisette: Exactly what I wanted. Thank you, {$barista_name}. #29
hide Lisette #89
call Chapter3-3 #30

== CorrectOrder3-2
cutin #31
Lisette: That hits the spot. #32
hide Lisette #90
call Chapter3-3 #33

== NotSoCorrectOrder3-2
cutin #34
Lisette: Not quite what I meant, but it will do. #35
hide Lisette #91
call Chapter3-3 #36

== WrongOrder3-2
cutin #37
Lisette: This is not what I asked for. #38
"Lisette leaves the cup half full." #39
affection Lisette -3 "Upset by a wrong drink" #40
hide Lisette #92
call Chapter3-3 #41

== Chapter3-3
show Odalys MiddleRight [{name=odalys-look_front_idle, loop=true}] #93
Odalys: One Espresso, please. #42
brew Brew3-3 #43

== SpecificOrder3-3
cutin #44
Odalys: Exactly what I wanted. Thank you, {$barista_name}. #45
hide Odalys #94
call Chapter3-4 #46

== NotSoCorrectOrder3-3
cutin #47
Odalys: Not quite what I meant, but it will do. #48
hide Odalys #95
call Chapter3-4 #49

== WrongOrder3-3
cutin #50
Odalys: This is not what I asked for. #51
"Odalys leaves the cup half full." #52
affection Odalys -3 "Upset by a wrong drink" #53
hide Odalys #96
call Chapter3-4 #54

== Chapter3-4
show Kessa MiddleRight [{name=kessa-look_front_idle, loop=true}] #97
Kessa: One Cough Syrup, please. #55
brew Brew3-4 #56

== SpecificOrder3-4
cutin #57
Kessa: Exactly what I wanted. Thank you, {$barista_name}. #58
hide Kessa #98
call Branch3-4 #59

== CorrectOrder3-4
cutin #60
Kessa: That hits the spot. #61
hide Kessa #99
call Branch3-4 #62

== NotSoCorrectOrder3-4
cutin #63
Kessa: Not quite what I meant, but it will do. #64
hide Kessa #100
call Branch3-4 #65

== WrongOrder3-4
cutin #66
Kessa: This is not what I asked for. #67
"Kessa leaves the cup half full." #68
affection Kessa -3 "Upset by a wrong drink" #69
hide Kessa #101
call Branch3-4 #70

== Branch3-4
branch CustomBranch-BaristaArc2 #71

== Chapter3-Secret
"For a moment the cafe feels older than the city around it." #72
arc BaristaSecretArcGood2 #73
call EndOfDay3 #74

== Chapter3-5-1
"The night goes on." #75
call EndOfDay3 #76

== EndOfDay3
"The last customer leaves. Closing time." #77
endDay #78

== PhoneReaction3 "Hollis frowns at the phone."
show Hollis MiddleRight [{name=hollis-look_front_angry, loop=true}] #120
wait 1.0 #121
lastPose "Hollis calms down" #122

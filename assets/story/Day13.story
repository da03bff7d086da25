// The story of Day13, compiled by `nightcafe --compile-story` (or `make story`) into its flowchart
// and its English lines in localization/narrative.csv. `Name: text` is a line, "text" narration,
// anything else a command (docs/writing.md lists them all). The #N at a line's end is its id,
// given by the compiler: never type, change or copy one; a new line gets its own when compiled.
flowchart Day13
description "Placeholder lines, to be written."
variable barista_name string ""
variable affection integer 0
last id 106

== Newspaper entry "The day's counter newspaper."
newspaper display #1

== Chapter13-1 entry "The day's chapter."
autosave "Start of day 13" #2
saving true #3
newspaper hide #4
"Night 13. The cafe opens at midnight." #5
show Kessa MiddleRight [{name=kessa-look_front_idle, loop=true}] #85
footsteps Kessa comein clip=FootstepsIn #100
sfx DoorBell #101
"Kessa comes in out of the night." #6
Kessa: Evening, {$barista_name}. #7
Barista: Evening. Last night of the season. Let's make it a good one. #102
hide Kessa #86
show Odalys MiddleRight [{name=odalys-look_front_idle, loop=true}] #87
footsteps Odalys comein clip=FootstepsIn #103
sfx DoorBell #104
"Odalys comes in out of the night." #8
Odalys: Evening, {$barista_name}. #9
hide Odalys #88
show Lisette MiddleRight [{name=lisette-look_front_idle, loop=true}] #89
footsteps Lisette comein clip=FootstepsIn #105
sfx DoorBell #106
"Lisette comes in out of the night." #10
Lisette: Evening, {$barista_name}. #11
hide Lisette #90
branch CustomBranch13-BrannocAnselm #12

== Chapter13-BrannocSafe
"Brannoc and Anselm laugh about the full moon." #13
call Order13-1 #14

== Chapter13-NoBrannoc
"Brannoc's seat stays empty." #15
call Order13-1 #16

== Order13-1
show Kessa MiddleRight [{name=kessa-look_front_idle, loop=true}] #91
Kessa: One Espresso, please. #17
brew Brew13-1 #18

== SpecificOrder13-1
cutin #19
Kessa: Exactly what I wanted. Thank you, {$barista_name}. #20
hide Kessa #92
call Chapter13-2 #21

== CorrectOrder13-1
cutin #22
Kessa: That hits the spot. #23
hide Kessa #93
call Chapter13-2 #24

== NotSoCorrectOrder13-1
cutin #25
Kessa: Not quite what I meant, but it will do. #26
hide Kessa #94
call Chapter13-2 #27

== WrongOrder13-1
cutin #28
Kessa: This is not what I asked for. #29
"Kessa leaves the cup half full." #30
affection Kessa -3 "Upset by a wrong drink" #31
hide Kessa #95
call Chapter13-2 #32

== Chapter13-2
show Lisette MiddleRight [{name=lisette-look_front_idle, loop=true}] #96
Lisette: One Dark Chocolate, please. #33
brew Brew13-2 #34

== SpecificOrder13-2
cutin #35
Lisette: Exactly what I wanted. Thank you, {$barista_name}. #36
hide Lisette #97
call Chapter14 #37

== CorrectOrder13-2
cutin #38
Lisette: That hits the spot. #39
hide Lisette #98
call Chapter14 #40

== WrongOrder13-2
cutin #41
Lisette: This is not what I asked for. #42
"Lisette leaves the cup half full." #43
affection Lisette -3 "Upset by a wrong drink" #44
hide Lisette #99
call Chapter14 #45

== Chapter14
"Closing time on the last night. Everyone is still here." #46
branch CustomBranch14-BrannocHad #47

== Chapter14-BrannocHad
"Brannoc raises the cup he ordered two nights ago." #48
branch CustomBranch14-BrannocOsric #49

== Chapter14-BrannocOsric
"Osric and Brannoc leave together, arguing happily." #50
arc OsricBrannocArcGoodEnding #51
call Chapter14-2 #52

== Chapter14-1-1
"Brannoc leaves alone." #53
arc OsricBrannocArcNormalEnding #54
call Chapter14-2 #55

== Chapter14-2
"Mirel and Corrin are at the window." #56
branch CustomBranch-CorMirelEnd #57

== Chapter14-SheDid
"Mirel finally says it." #58
call Chapter14-3 #59

== Chapter14-SheDidnt
"Mirel keeps it to herself." #60
call Chapter14-3 #61

== Chapter14-3
"Hollis waits for Nerine by the door." #62
branch CustomBranch-HoNerine #63

== Chapter14-HolNerine
"Hollis and Nerine walk out into the rain together." #64
arc NerineHollisArcGoodEnding #65
call Chapter14-4 #66

== Chapter14-NoHolNerine
"Hollis goes home alone." #67
arc NerineHollisArcNormalEnding #68
call Chapter14-4 #69

== Chapter14-4
"Odalys is the last one at the counter." #70
branch CustomBranch-OdalysPub #71

== Chapter14-OdalysGood
"Odalys smiles: this place kept her going." #72
arc OdalysArcGoodEnding #73
call Chapter14-5 #74

== Chapter14-OdalysBad
"Odalys pays and leaves without a word." #75
arc OdalysArcNormalEnding #76
call Chapter14-5 #77

== Chapter14-5
"The last light in the street goes out." #78
branch CustomBranch-BaristaArc4 #79

== Chapter14-Secret
"The cafe remembers every night it was open." #80
arc BaristaSecretArcGood4 #81
call Chapter14-End #82

== Chapter14-End
"And then it is morning." #83
endGame #84

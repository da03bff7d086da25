// The story of Day2, compiled by `nightcafe --compile-story` (or `make story`) into its flowchart
// and its English lines in localization/narrative.csv. `Name: text` is a line, "text" narration,
// anything else a command (docs/writing.md lists them all). The #N at a line's end is its id,
// given by the compiler: never type, change or copy one; a new line gets its own when compiled.
flowchart Day2
description "Placeholder lines, to be written."
variable barista_name string ""
variable affection integer 0
last id 113

== Newspaper entry "The day's counter newspaper."
newspaper display #1

== Chapter2-1 entry "The day's chapter."
autosave "Start of day 2" #2
saving true #3
newspaper hide #4
"Night 2. The cafe opens at midnight." #5
show Odalys MiddleRight [{name=odalys-look_front_idle, loop=true}] #71
footsteps Odalys comein clip=FootstepsIn #93
sfx DoorBell #94
"Odalys comes in out of the night." #6
Odalys: Evening, {$barista_name}. #7
Barista: Evening. Wet out there? Come in, come in. #95
hide Odalys #72
show Kessa MiddleRight [{name=kessa-look_front_idle, loop=true}] #73
footsteps Kessa comein clip=FootstepsIn #96
sfx DoorBell #97
"Kessa comes in out of the night." #8
Kessa: Evening, {$barista_name}. #9
introduce Kessa [0] #10
gallery GalleryProfileKessa "Kessa's portrait for the gallery" #98
show Brannoc MiddleLeft [{name=brannoc-look_front_idle, loop=true}] #74
footsteps Brannoc comein clip=FootstepsIn #99
sfx DoorBell #100
"Brannoc comes in out of the night." #11
Brannoc: Evening, {$barista_name}. #12
introduce Brannoc [0] #13
gallery GalleryProfileBrannoc "Brannoc's portrait for the gallery" #101
hide Brannoc #75
show Osric MiddleLeft [{name=osric-look_front_idle, loop=true}] #76
footsteps Osric comein clip=FootstepsIn #102
sfx DoorBell #103
"Osric comes in out of the night." #14
Osric: Evening, {$barista_name}. #15
introduce Osric [0] #16
gallery GalleryProfileOsric "Osric's portrait for the gallery" #104
hide Osric #77
ambience RainAmbience loop=true #105
music MainMenuThemeNight loop=true #106
comicZoom "A slower zoom for the rumour" zoomAnimationTime=0.4 zoomEasing=InOutBack #107
comic comicPanleLayout4Default #108
Kessa: Did you hear? Someone saw a wolf on the tram line last night. #109
Barista: A wolf? In the middle of the city? #110
Kessa: That is what the paper will say tomorrow, you'll see. #111
closeComic #112
musicApp "The rumour is told; the radio is free again" #113
Kessa: Something on coffee, with honey, no milk, something sweet, please. #17
brew Brew2-1 #18

== SpecificOrder2-1
cutin #19
Kessa: Exactly what I wanted. Thank you, {$barista_name}. #20
hide Kessa #78
call Chapter2-2 #21

== CorrectOrder2-1
cutin #22
Kessa: That hits the spot. #23
hide Kessa #79
call Chapter2-2 #24

== NotSoCorrectOrder2-1
cutin #25
Kessa: Not quite what I meant, but it will do. #26
hide Kessa #80
call Chapter2-2 #27

== WrongOrder2-1
cutin #28
Kessa: This is not what I asked for. #29
"Kessa leaves the cup half full." #30
affection Kessa -3 "Upset by a wrong drink" #31
hide Kessa #81
call Chapter2-2 #32

== Chapter2-2
show Odalys MiddleRight [{name=odalys-look_front_idle, loop=true}] #82
Odalys: One Espresso, please. #33
brew Brew2-2 #34

== SpecificOrder2-2
cutin #35
Odalys: Exactly what I wanted. Thank you, {$barista_name}. #36
hide Odalys #83
call Chapter2-3 #37

== NotSoCorrectOrder2-2
cutin #38
Odalys: Not quite what I meant, but it will do. #39
hide Odalys #84
call Chapter2-3 #40

== WrongOrder2-2
cutin #41
Odalys: This is not what I asked for. #42
"Odalys leaves the cup half full." #43
affection Odalys -3 "Upset by a wrong drink" #44
hide Odalys #85
call Chapter2-3 #45

== Chapter2-3
show Brannoc MiddleRight [{name=brannoc-look_front_idle, loop=true}] #86
Brannoc: Something on coffee, with ginger, please. #46
brew Brew2-3 #47

== CorrectOrder2-3
cutin #48
Brannoc: That hits the spot. #49
hide Brannoc #87
call Chapter2-4 #50

== NotSoCorrectOrder2-3
cutin #51
Brannoc: Not quite what I meant, but it will do. #52
hide Brannoc #88
call Chapter2-4 #53

== WrongOrder2-3
cutin #54
Brannoc: This is not what I asked for. #55
"Brannoc leaves the cup half full." #56
affection Brannoc -3 "Upset by a wrong drink" #57
hide Brannoc #89
call Chapter2-4 #58

== Chapter2-4
show Osric MiddleRight [{name=osric-look_front_idle, loop=true}] #90
Osric: Something the same as the last customer had, please. #59
brew Brew2-4 #60

== CorrectOrder2-4
cutin #61
Osric: That hits the spot. #62
hide Osric #91
call EndOfDay2 #63

== WrongOrder2-4
cutin #64
Osric: This is not what I asked for. #65
"Osric leaves the cup half full." #66
affection Osric -3 "Upset by a wrong drink" #67
hide Osric #92
call EndOfDay2 #68

== EndOfDay2
"The last customer leaves. Closing time." #69
endDay #70

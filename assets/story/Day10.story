// The story of Day10, compiled by `nightcafe --compile-story` (or `make story`) into its flowchart
// and its English lines in localization/narrative.csv. `Name: text` is a line, "text" narration,
// anything else a command (docs/writing.md lists them all). The #N at a line's end is its id,
// given by the compiler: never type, change or copy one; a new line gets its own when compiled.
flowchart Day10
description "Placeholder lines, to be written."
variable barista_name string ""
variable affection integer 0
last id 50

== Newspaper entry "The day's counter newspaper."
newspaper display #1

== Chapter10-1 entry "The day's chapter."
autosave "Start of day 10" #2
saving true #3
newspaper hide #4
"Night 10. The cafe opens at midnight." #5
show Zephan MiddleRight [{name=zephan-look_front_idle, loop=true}] #31
footsteps Zephan comein clip=FootstepsIn #42
sfx DoorBell #43
"Zephan comes in out of the night." #6
Zephan: Evening, {$barista_name}. #7
Barista: Evening. Busy night, it seems. #44
hide Zephan #32
show Odalys MiddleRight [{name=odalys-look_front_idle, loop=true}] #33
footsteps Odalys comein clip=FootstepsIn #45
sfx DoorBell #46
"Odalys comes in out of the night." #8
Odalys: Evening, {$barista_name}. #9
show Hollis MiddleLeft [{name=hollis-look_front_idle, loop=true}] #34
footsteps Hollis comein clip=FootstepsIn #47
sfx DoorBell #48
"Hollis comes in out of the night." #10
Hollis: Evening, {$barista_name}. #11
hide Hollis #35
show Nerine MiddleLeft [{name=nerine-look_front_idle, loop=true}] #36
footsteps Nerine comein clip=FootstepsIn #49
sfx DoorBell #50
"Nerine comes in out of the night." #12
Nerine: Evening, {$barista_name}. #13
hide Nerine #37
Odalys: Surprise me. #14
brew Brew10-1 #15

== SpecificOrder10-1
cutin #16
Odalys: Exactly what I wanted. Thank you, {$barista_name}. #17
hide Odalys #38
call Chapter10-2 #18

== Chapter10-2
show Hollis MiddleRight [{name=hollis-look_front_idle, loop=true}] #39
Hollis: One Jahe Tubruk, please. #19
brew Brew10-2 #20

== SpecificOrder10-2
cutin #21
Hollis: Exactly what I wanted. Thank you, {$barista_name}. #22
hide Hollis #40
call EndOfDay10 #23

== WrongOrder10-2
cutin #24
Hollis: This is not what I asked for. #25
"Hollis leaves the cup half full." #26
affection Hollis -3 "Upset by a wrong drink" #27
hide Hollis #41
call EndOfDay10 #28

== EndOfDay10
"The last customer leaves. Closing time." #29
endDay #30

// The story of Day7, compiled by `nightcafe --compile-story` (or `make story`) into its flowchart
// and its English lines in localization/narrative.csv. `Name: text` is a line, "text" narration,
// anything else a command (docs/writing.md lists them all). The #N at a line's end is its id,
// given by the compiler: never type, change or copy one; a new line gets its own when compiled.
flowchart Day7
description "Placeholder lines, to be written."
variable barista_name string ""
variable affection integer 0
last id 72

== Newspaper entry "The day's counter newspaper."
newspaper display #1

== Chapter7-1 entry "The day's chapter."
autosave "Start of day 7" #2
saving true #3
newspaper hide #4
"Night 7. The cafe opens at midnight." #5
show Odalys MiddleRight [{name=odalys-look_front_idle, loop=true}] #48
footsteps Odalys comein clip=FootstepsIn #63
sfx DoorBell #64
"Odalys comes in out of the night." #6
Odalys: Evening, {$barista_name}. #7
Barista: Evening. The moon is bright tonight. #65
hide Odalys #49
show Brannoc MiddleRight [{name=brannoc-look_front_idle, loop=true}] #50
footsteps Brannoc comein clip=FootstepsIn #66
sfx DoorBell #67
"Brannoc comes in out of the night." #8
Brannoc: Evening, {$barista_name}. #9
hide Brannoc #51
show Corrin MiddleRight [{name=corrin-look_front_idle, loop=true}] #52
footsteps Corrin comein clip=FootstepsIn #68
sfx DoorBell #69
"Corrin comes in out of the night." #10
Corrin: Evening, {$barista_name}. #11
hide Corrin #53
fadeIn "Later that night" #70
"Later that night, the moon comes out from behind the clouds." #71
fadeOut "Back at the counter" #72
branch CustomBranch7-BrannocTest1 #12

== Chapter7-BrannocSuc1
"The night goes on." #13
call Order7-1 #14

== Chapter7-BrannocFail1
"The night goes on." #15
call Order7-1 #16

== Order7-1
show Brannoc MiddleRight [{name=brannoc-look_front_idle, loop=true}] #54
Brannoc: One Brannoc Had, please. #17
brew Brew7-1 #18

== SpecificOrder7-1
cutin #19
Brannoc: Exactly what I wanted. Thank you, {$barista_name}. #20
hide Brannoc #55
call Chapter7-2 #21

== CorrectOrder7-1
cutin #22
Brannoc: That hits the spot. #23
hide Brannoc #56
call Chapter7-2 #24

== WrongOrder7-1
cutin #25
Brannoc: This is not what I asked for. #26
"Brannoc leaves the cup half full." #27
affection Brannoc -3 "Upset by a wrong drink" #28
hide Brannoc #57
call Chapter7-2 #29

== Chapter7-2
show Corrin MiddleRight [{name=corrin-look_front_idle, loop=true}] #58
Corrin: One Ginger Latte, please. #30
brew Brew7-2 #31

== SpecificOrder7-2
cutin #32
Corrin: Exactly what I wanted. Thank you, {$barista_name}. #33
hide Corrin #59
call EndOfDay7 #34

== CorrectOrder7-2
cutin #35
Corrin: That hits the spot. #36
hide Corrin #60
call EndOfDay7 #37

== NotSoCorrectOrder7-2
cutin #38
Corrin: Not quite what I meant, but it will do. #39
hide Corrin #61
call EndOfDay7 #40

== WrongOrder7-2
cutin #41
Corrin: This is not what I asked for. #42
"Corrin leaves the cup half full." #43
affection Corrin -3 "Upset by a wrong drink" #44
hide Corrin #62
call EndOfDay7 #45

== EndOfDay7
"The last customer leaves. Closing time." #46
endDay #47

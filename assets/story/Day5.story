// The story of Day5, compiled by `nightcafe --compile-story` (or `make story`) into its flowchart
// and its English lines in localization/narrative.csv. `Name: text` is a line, "text" narration,
// anything else a command (docs/writing.md lists them all). The #N at a line's end is its id,
// given by the compiler: never type, change or copy one; a new line gets its own when compiled.
flowchart Day5
description "Placeholder lines, to be written."
variable barista_name string ""
variable affection integer 0
last id 82

== Newspaper entry "The day's counter newspaper."
newspaper display #1

== Chapter5-1 entry "The day's chapter."
autosave "Start of day 5" #2
saving true #3
newspaper hide #4
"Night 5. The cafe opens at midnight." #5
show Zephan MiddleRight [{name=zephan-look_front_idle, loop=true}] #49
footsteps Zephan comein clip=FootstepsIn #65
sfx DoorBell #66
"Zephan comes in out of the night." #6
Zephan: Evening, {$barista_name}. #7
introduce Zephan [0] #8
Barista: Evening. Mind the puddle by the door. #67
gallery GalleryProfileZephan "Zephan's portrait for the gallery" #68
show Hollis MiddleLeft [{name=hollis-look_front_idle, loop=true}] #50
footsteps Hollis comein clip=FootstepsIn #69
sfx DoorBell #70
"Hollis comes in out of the night." #9
Hollis: Evening, {$barista_name}. #10
hide Hollis #51
show Odalys MiddleLeft [{name=odalys-look_front_idle, loop=true}] #52
footsteps Odalys comein clip=FootstepsIn #71
sfx DoorBell #72
"Odalys comes in out of the night." #11
Odalys: Evening, {$barista_name}. #12
readAffection Odalys #73
if affection >= 3 #74
    Odalys: You remembered how I take it. That means more than you think. #75
else #76
    Odalys: Just something hot tonight. Don't make a fuss. #77
end #78
hide Odalys #53
show Nerine MiddleLeft [{name=nerine-look_front_idle, loop=true}] #54
footsteps Nerine comein clip=FootstepsIn #79
sfx DoorBell #80
"Nerine comes in out of the night." #13
Nerine: Evening, {$barista_name}. #14
introduce Nerine [0] #15
gallery GalleryProfileNerine "Nerine's portrait for the gallery" #81
hide Nerine #55
ambience RainAmbience loop=true #82
Zephan: Surprise me. #16
brew Brew5-1 #17

== CorrectOrder5-1
cutin #18
Zephan: That hits the spot. #19
hide Zephan #56
call Chapter5-2 #20

== Chapter5-2
show Hollis MiddleRight [{name=hollis-look_front_idle, loop=true}] #57
Hollis: One Caffé Latte, please. #21
brew Brew5-2 #22

== SpecificOrder5-2
cutin #23
Hollis: Exactly what I wanted. Thank you, {$barista_name}. #24
hide Hollis #58
call Chapter5-3 #25

== CorrectOrder5-2
cutin #26
Hollis: That hits the spot. #27
hide Hollis #59
call Chapter5-3 #28

== WrongOrder5-2
cutin #29
Hollis: This is not what I asked for. #30
"Hollis leaves the cup half full." #31
affection Hollis -3 "Upset by a wrong drink" #32
hide Hollis #60
call Chapter5-3 #33

== Chapter5-3
show Nerine MiddleRight [{name=nerine-look_front_idle, loop=true}] #61
Nerine: One Masala Chai, please. #34
brew Brew5-3 #35

== SpecificOrder5-3
cutin #36
Nerine: Exactly what I wanted. Thank you, {$barista_name}. #37
hide Nerine #62
call EndOfDay5 #38

== CorrectOrder5-3
cutin #39
Nerine: That hits the spot. #40
hide Nerine #63
call EndOfDay5 #41

== WrongOrder5-3
cutin #42
Nerine: This is not what I asked for. #43
"Nerine leaves the cup half full." #44
affection Nerine -3 "Upset by a wrong drink" #45
hide Nerine #64
call EndOfDay5 #46

== EndOfDay5
"The last customer leaves. Closing time." #47
endDay #48

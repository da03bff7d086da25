// The story of AfterCredits, compiled by `nightcafe --compile-story` (or `make story`) into its flowchart
// and its English lines in localization/narrative.csv. `Name: text` is a line, "text" narration,
// anything else a command (docs/writing.md lists them all). The #N at a line's end is its id,
// given by the compiler: never type, change or copy one; a new line gets its own when compiled.
flowchart AfterCredits
description "Placeholder lines, to be written."
variable barista_name string ""
variable affection integer 0
last id 23

== AfterCredits entry
credit "Credit card 1" tweenTime=5.0 #20
credit "Credit card 2" tweenTime=5.0 #21
credit "Credit card 3" tweenTime=5.0 #22
credit "Credit card 4" tweenTime=5.0 #23
"A week later, the cafe opens again." #1
branch CustomBranch-OdalysArc #2

== Chapter14-OdalysGood2
"Odalys is back, with a story about everyone." #3
call AfterCredits-3 #4

== Chapter14-OdalysBad
"A postcard from Odalys lies on the counter." #5
call AfterCredits-3 #6

== AfterCredits-3
"Someone has left a moon-shaped cup by the sink." #7
branch CustomBranch-BrannocAch #8

== ChapterAchievementBrannoc
"Brannoc waves from across the street." #9
call AfterCredits-4 #10

== AfterCredits1
"The street is quiet." #11
call AfterCredits-4 #12

== AfterCredits-4
"You turn the sign to OPEN." #13
branch CustomBranch-BaristaArc5 #14

== AfterCredits-Post
"For once, you know exactly who you are." #15
arc BaristaSecretArcGood5 #16
endingNotice #17

== AfterCredits2
"Another night begins." #18
endingNotice #19

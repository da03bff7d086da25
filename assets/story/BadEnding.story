// The story of BadEnding, compiled by `nightcafe --compile-story` (or `make story`) into its flowchart
// and its English lines in localization/narrative.csv. `Name: text` is a line, "text" narration,
// anything else a command (docs/writing.md lists them all). The #N at a line's end is its id,
// given by the compiler: never type, change or copy one; a new line gets its own when compiled.
flowchart BadEnding
description "Placeholder lines, to be written."
variable barista_name string ""
variable affection integer 0
last id 48

== Chapter2 entry "The bad ending, reached on day 2."
"Night 2. Nobody comes in." #1
"The regulars have found other places to spend their nights." #2
"You turn the sign to CLOSED for good." #3
badEnding #4

== Chapter3 entry "The bad ending, reached on day 3."
"Night 3. Nobody comes in." #5
"The regulars have found other places to spend their nights." #6
"You turn the sign to CLOSED for good." #7
badEnding #8

== Chapter4 entry "The bad ending, reached on day 4."
"Night 4. Nobody comes in." #9
"The regulars have found other places to spend their nights." #10
"You turn the sign to CLOSED for good." #11
badEnding #12

== Chapter5 entry "The bad ending, reached on day 5."
"Night 5. Nobody comes in." #13
"The regulars have found other places to spend their nights." #14
"You turn the sign to CLOSED for good." #15
badEnding #16

== Chapter6 entry "The bad ending, reached on day 6."
"Night 6. Nobody comes in." #17
"The regulars have found other places to spend their nights." #18
"You turn the sign to CLOSED for good." #19
badEnding #20

== Chapter7 entry "The bad ending, reached on day 7."
"Night 7. Nobody comes in." #21
"The regulars have found other places to spend their nights." #22
"You turn the sign to CLOSED for good." #23
badEnding #24

== Chapter8 entry "The bad ending, reached on day 8."
"Night 8. Nobody comes in." #25
"The regulars have found other places to spend their nights." #26
"You turn the sign to CLOSED for good." #27
badEnding #28

== Chapter9 entry "The bad ending, reached on day 9."
"Night 9. Nobody comes in." #29
"The regulars have found other places to spend their nights." #30
"You turn the sign to CLOSED for good." #31
badEnding #32

== Chapter10 entry "The bad ending, reached on day 10."
"Night 10. Nobody comes in." #33
"The regulars have found other places to spend their nights." #34
"You turn the sign to CLOSED for good." #35
badEnding #36

== Chapter11 entry "The bad ending, reached on day 11."
"Night 11. Nobody comes in." #37
"The regulars have found other places to spend their nights." #38
"You turn the sign to CLOSED for good." #39
badEnding #40

== Chapter12 entry "The bad ending, reached on day 12."
"Night 12. Nobody comes in." #41
"The regulars have found other places to spend their nights." #42
"You turn the sign to CLOSED for good." #43
badEnding #44

== Chapter13 entry "The bad ending, reached on day 13."
"Night 13. Nobody comes in." #45
"The regulars have found other places to spend their nights." #46
"You turn the sign to CLOSED for good." #47
badEnding #48

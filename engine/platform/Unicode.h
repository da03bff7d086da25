#pragma once
// Unicode text work on UTF-8 strings, through ICU: case mapping by locale, character classes,
// NFC, code-point counts and white-space trim. Locale ids are ICU's ("en", "tr", "pt_BR"); an
// empty id is the root locale. Malformed UTF-8 never throws: each ill-formed sequence reads as one
// U+FFFD.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::unicode {

std::string ToLower(std::string_view utf8, std::string_view locale = "");
std::string ToUpper(std::string_view utf8, std::string_view locale = "");
// The first letter or digit of each word in title case, the rest lower case ("tea-latte" gives
// "Tea-Latte", "l'orange" gives "L'orange").
std::string ToTitle(std::string_view utf8, std::string_view locale = "");
// Canonical composition: "e" followed by a combining acute becomes one "é".
std::string NormalizeNFC(std::string_view utf8);

// Decodes the code point starting at byte i and moves i past it (an ill-formed sequence: U+FFFD).
// i at or past the end returns 0 and leaves i.
char32_t NextCodePoint(std::string_view utf8, size_t& i);
// Bytes of the well-formed sequence starting at byte i; 0 when it is ill-formed (overlong, a
// surrogate, past U+10FFFF, cut short, a stray continuation byte) or i is past the end.
size_t SequenceBytes(std::string_view utf8, size_t i);
void AppendCodePoint(std::string& out, char32_t cp);
size_t CodePointCount(std::string_view utf8);
// Bytes of the longest prefix that holds at most n code points; never ends inside a sequence.
size_t PrefixBytes(std::string_view utf8, size_t codePoints);
// Bytes of the last code point (0 for an empty text), for deleting one character.
size_t LastCodePointBytes(std::string_view utf8);

bool IsLetter(char32_t cp);
bool IsDigit(char32_t cp);
bool IsSpace(char32_t cp);  // Unicode white space, no-break spaces included
// Without white space at either end.
std::string Trim(std::string_view utf8);

}  // namespace engine::unicode

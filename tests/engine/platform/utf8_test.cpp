/*
 * Checks UTF-8 decoding at one position and stepping through a string in both directions. A table
 * pairs nine inputs with the expected code point, length and validity, then one mixed string is
 * walked forward and back, and both walks must stop at the same boundaries.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Utf8.h"

using namespace engine::platform;

namespace {

TEST(Utf8, DecodesWellFormedSequencesAndStepsOverEachMalformedByte) {
    struct Case {
        std::string text;
        char32_t codePoint;
        size_t length;
        bool valid;
    } cases[] = {
        {"A", U'A', 1, true},
        {"\xC3\xA9", U'\u00E9', 2, true},
        {"\xE2\x82\xAC", U'\u20AC', 3, true},
        {"\xF0\x9F\x98\x80", U'\U0001F600', 4, true},
        {"\xC0\xAF", 0xFFFD, 1, false},          // overlong
        {"\xED\xA0\x80", 0xFFFD, 1, false},      // surrogate
        {"\xF4\x90\x80\x80", 0xFFFD, 1, false},  // past U+10FFFF
        {"\xE2\x82", 0xFFFD, 1, false},          // cut short
        {"\x80", 0xFFFD, 1, false},              // lone continuation byte
    };
    for (const auto& c : cases) {
        const Utf8Char got = Utf8Decode(c.text, 0);
        EXPECT_EQ(got.codePoint, c.codePoint) << c.text;
        EXPECT_EQ(got.length, c.length) << c.text;
        EXPECT_EQ(got.valid, c.valid) << c.text;
    }
    // Byte 0 is a letter, bytes 1 and 2 one character, byte 3 a stray continuation byte, bytes 4
    // to 7 one character: boundaries 1, 3, 4, 8.
    const std::string mixed = "a\xC3\xA9\x80\xF0\x9F\x98\x80";
    size_t pos = 0;
    std::vector<size_t> cuts;
    while (pos < mixed.size()) cuts.push_back(pos = Utf8Next(mixed, pos));
    EXPECT_EQ(cuts, (std::vector<size_t>{1, 3, 4, 8}));
    std::vector<size_t> back;
    for (pos = mixed.size(); pos > 0;) back.push_back(pos = Utf8Previous(mixed, pos));
    EXPECT_EQ(back, (std::vector<size_t>{4, 3, 1, 0}));
}

}  // namespace

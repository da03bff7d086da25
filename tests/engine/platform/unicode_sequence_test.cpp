#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Unicode.h"

namespace {

// The one UTF-8 decoder's rule for well-formed sequences, which the text hash, the JSON code,
// the writer and the text tween all step by.
TEST(UnicodeSequences, WellFormedSequencesOnly) {
    struct Case {
        std::string text;
        size_t bytes;  // 0: ill-formed
    } cases[] = {
        {"A", 1},
        {"\xC3\xA9", 2},
        {"\xE2\x82\xAC", 3},
        {"\xF0\x9F\x98\x80", 4},
        {"\xC0\xAF", 0},          // overlong
        {"\xED\xA0\x80", 0},      // surrogate
        {"\xF4\x90\x80\x80", 0},  // past U+10FFFF
        {"\xE2\x82", 0},          // cut short
        {"\x80", 0},              // stray continuation byte
    };
    for (const auto& c : cases) EXPECT_EQ(engine::unicode::SequenceBytes(c.text, 0), c.bytes) << c.text;
    EXPECT_EQ(engine::unicode::SequenceBytes("ab", 2), 0u);
}

}  // namespace

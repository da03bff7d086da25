/*
 * Checks the Unicode helpers on short UTF-8 strings: case mapping by locale, then counting,
 * cutting, classifying, composing and trimming, where counts are in code points but lengths and
 * positions are in bytes.
 */
#include <gtest/gtest.h>

#include "engine/platform/Unicode.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace unicode_test {
using namespace engine::unicode;

namespace {

TEST(Unicode, CaseMappingFollowsTheLocale) {
    struct Case {
        const char* text;
        const char* locale;
        const char* lower;
        const char* title;
    } cases[] = {
        {"GREEN TEA-LATTE", "en", "green tea-latte", "Green Tea-Latte"},
        {"éclair au CAFÉ", "fr", "éclair au café", "Éclair Au Café"},
        {"l'orange", "fr", "l'orange", "L'orange"},
        {"ИМБИРНЫЙ ЧАЙ", "ru", "имбирный чай", "Имбирный Чай"},
        {"IRMAK ılık", "tr", "ırmak ılık", "Irmak Ilık"},
        {"istanbul", "tr", "istanbul", "İstanbul"},
        {"3d latte", "en", "3d latte", "3d Latte"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToLower(c.text, c.locale), c.lower) << c.text;
        // Title case is taken from the lowered text, with the locale given to both steps: in
        // Turkish "IRMAK" lowers to dotless "ırmak" and comes back as "Irmak", while "istanbul"
        // gains a dotted capital.
        EXPECT_EQ(ToTitle(ToLower(c.text, c.locale), c.locale), c.title) << c.text;
    }
    // Upper-casing can change the number of code points, here from six to seven.
    EXPECT_EQ(ToUpper("straße", "de"), "STRASSE");
}

TEST(Unicode, CodePointsClassesNormalisationAndTrim) {
    EXPECT_EQ(CodePointCount("José"), 4u);
    EXPECT_EQ(CodePointCount("한글"), 2u);
    EXPECT_EQ(CodePointCount("a\xE3\x81"), 2u);  // a cut sequence reads as one U+FFFD
    // Two Cyrillic letters take two bytes each; asking for more code points than the text has, as
    // below, gives its whole length.
    EXPECT_EQ(PrefixBytes("Иван", 2), 4u);
    EXPECT_EQ(PrefixBytes("ab", 5), 2u);
    EXPECT_EQ(LastCodePointBytes("ab한"), 3u);
    // The e and the combining acute U+0301 after it become one code point.
    EXPECT_EQ(NormalizeNFC("Jose\xCC\x81"), "José");
    EXPECT_TRUE(IsLetter(U'ж'));
    EXPECT_TRUE(IsLetter(U'が'));
    EXPECT_FALSE(IsLetter(U'7'));
    EXPECT_TRUE(IsDigit(U'7'));
    EXPECT_TRUE(IsSpace(U'\u00A0'));
    EXPECT_TRUE(IsSpace(U'\u3000'));
    EXPECT_FALSE(IsSpace(U'x'));
    EXPECT_EQ(Trim(" \t\u00A0 Mirel \u3000\n"), "Mirel");
    EXPECT_EQ(Trim(" \u3000 "), "");
    std::string s;
    AppendCodePoint(s, U'한');
    size_t i = 0;
    EXPECT_EQ(NextCodePoint(s, i), U'한');
    // The index moves by the three bytes of the encoded syllable, not by one.
    EXPECT_EQ(i, 3u);
}

}  // namespace

}  // namespace unicode_test

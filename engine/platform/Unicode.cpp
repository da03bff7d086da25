/*
 * Runs UTF-8 text through ICU in two ways. Case mapping and NFC convert the whole text to ICU's
 * UTF-16 string and back. Counting, prefixes and Trim step through the bytes with NextCodePoint
 * instead, so they agree on where a code point ends. Sizes and offsets reach ICU as int32_t, which
 * limits a text to under 2 GiB.
 */
#include "engine/platform/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <memory>

namespace engine::unicode {
namespace {

icu::UnicodeString FromUtf8(std::string_view s) {
    // The ICU reader substitutes U+FFFD for each malformed sequence.
    return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

std::string ToUtf8(const icu::UnicodeString& u) {
    std::string out;
    u.toUTF8String(out);
    return out;
}

// ICU wants a NUL-terminated id, which a string_view does not promise, hence the copy.
icu::Locale MakeLocale(std::string_view id) { return icu::Locale(std::string(id).c_str()); }

}  // namespace

// The locale decides the mapping: "I" gives "i" for "en" but the dotless "ı" for "tr".
std::string ToLower(std::string_view utf8, std::string_view locale) {
    icu::UnicodeString u = FromUtf8(utf8);
    u.toLower(MakeLocale(locale));
    return ToUtf8(u);
}

std::string ToUpper(std::string_view utf8, std::string_view locale) {
    icu::UnicodeString u = FromUtf8(utf8);
    u.toUpper(MakeLocale(locale));
    return ToUtf8(u);
}

std::string ToTitle(std::string_view utf8, std::string_view locale) {
    icu::UnicodeString u = FromUtf8(utf8);
    icu::Locale loc = MakeLocale(locale);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(loc, status));
    if (U_FAILURE(status)) words.reset();
    // Without a word iterator ICU makes one of its own; the locale still picks the case rules.
    u.toTitle(words.get(), loc);
    return ToUtf8(u);
}

// If ICU reports a failure the input comes back byte for byte. The instance belongs to ICU and is
// not freed here.
std::string NormalizeNFC(std::string_view utf8) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || !nfc) return std::string(utf8);
    icu::UnicodeString out = nfc->normalize(FromUtf8(utf8), status);
    if (U_FAILURE(status)) return std::string(utf8);
    return ToUtf8(out);
}

// A return of 0 can also be a real U+0000, so loops test i against the size, not the result.
char32_t NextCodePoint(std::string_view utf8, size_t& i) {
    if (i >= utf8.size()) return 0;
    auto n = static_cast<int32_t>(utf8.size());
    auto at = static_cast<int32_t>(i);
    UChar32 c = 0;
    U8_NEXT(reinterpret_cast<const uint8_t*>(utf8.data()), at, n, c);
    i = static_cast<size_t>(at);
    return c < 0 ? U'\uFFFD' : static_cast<char32_t>(c);
}

// Tells a genuine U+FFFD in the text (3 bytes) from an ill-formed sequence (0), which
// NextCodePoint reports alike.
size_t SequenceBytes(std::string_view utf8, size_t i) {
    if (i >= utf8.size()) return 0;
    auto n = static_cast<int32_t>(utf8.size());
    auto at = static_cast<int32_t>(i);
    UChar32 c = 0;
    U8_NEXT(reinterpret_cast<const uint8_t*>(utf8.data()), at, n, c);
    return c < 0 ? 0 : static_cast<size_t>(at) - i;
}

void AppendCodePoint(std::string& out, char32_t cp) {
    // Surrogates and values past U+10FFFF have no UTF-8 form; the replacement is written as EF BF
    // BD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = U'\uFFFD';
    uint8_t buf[U8_MAX_LENGTH];
    int32_t len = 0;
    UBool error = false;
    U8_APPEND(buf, len, U8_MAX_LENGTH, static_cast<UChar32>(cp), error);
    if (error) return;
    out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(len));
}

size_t CodePointCount(std::string_view utf8) {
    size_t count = 0;
    for (size_t i = 0; i < utf8.size(); ++count) NextCodePoint(utf8, i);
    return count;
}

// For "aé€" (1 + 2 + 3 bytes) and 2 code points the result is 3.
size_t PrefixBytes(std::string_view utf8, size_t codePoints) {
    size_t i = 0;
    for (size_t n = 0; n < codePoints && i < utf8.size(); ++n) NextCodePoint(utf8, i);
    return i;
}

size_t LastCodePointBytes(std::string_view utf8) {
    if (utf8.empty()) return 0;
    auto at = static_cast<int32_t>(utf8.size());
    UChar32 c = 0;
    U8_PREV(reinterpret_cast<const uint8_t*>(utf8.data()), 0, at, c);
    (void)c;
    return utf8.size() - static_cast<size_t>(at);
}

bool IsLetter(char32_t cp) { return u_isalpha(static_cast<UChar32>(cp)); }
bool IsDigit(char32_t cp) { return u_isdigit(static_cast<UChar32>(cp)); }
bool IsSpace(char32_t cp) { return u_isUWhiteSpace(static_cast<UChar32>(cp)); }

// begin stays at the first character that is not white space and end moves past each later one: "
// a b " gives 2 and 5, so "a b".
std::string Trim(std::string_view utf8) {
    size_t begin = 0, end = 0, i = 0;
    bool seen = false;
    while (i < utf8.size()) {
        size_t at = i;
        char32_t cp = NextCodePoint(utf8, i);
        if (IsSpace(cp)) continue;
        if (!seen) begin = at;
        seen = true;
        end = i;
    }
    return seen ? std::string(utf8.substr(begin, end - begin)) : std::string();
}

}  // namespace engine::unicode

/*
 * Decodes UTF-8 by hand, forward and backward. Utf8SequenceLength alone judges multi-byte
 * sequences, and Utf8Decode turns its 0 into a one-byte malformed character. Utf8Previous decodes
 * again from the lead byte it finds, so stepping back agrees with stepping forward.
 */
#include "engine/platform/Utf8.h"

#include <cstdint>

namespace engine::platform {

size_t Utf8SequenceLength(const unsigned char* p, size_t left) {
    const unsigned char b0 = p[0];
    size_t len;
    uint32_t cp;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1Fu;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0Fu;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07u;
    } else {
        return 0;
    }
    // Checked before the loop reads p[k], so a sequence cut short is never read past its end.
    if (len > left) return 0;
    for (size_t k = 1; k < len; ++k) {
        if ((p[k] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (p[k] & 0x3Fu);
    }
    // Two-byte forms need no overlong test, since leads C0 and C1 were refused above; E0 80 80 is
    // caught here because it decodes to 0.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

Utf8Char Utf8Decode(std::string_view text, size_t pos) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data()) + pos;
    if (p[0] < 0x80) return {p[0], 1, true};
    const size_t len = Utf8SequenceLength(p, text.size() - pos);
    if (len == 0) return {0xFFFD, 1, false};
    char32_t cp = p[0] & (len == 2 ? 0x1Fu : len == 3 ? 0x0Fu : 0x07u);
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (p[k] & 0x3Fu);
    return {cp, len, true};
}

size_t Utf8Previous(std::string_view text, size_t pos) {
    if (pos == 0) return 0;
    // Back over up to three continuation bytes to a lead byte whose sequence ends at pos.
    for (size_t back = 2; back <= 4 && back <= pos; ++back) {
        const auto lead = static_cast<unsigned char>(text[pos - back]);
        if ((lead & 0xC0) == 0x80) continue;
        if (Utf8Decode(text, pos - back).length == back) return pos - back;
        break;
    }
    return pos - 1;
}

}  // namespace engine::platform

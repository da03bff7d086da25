#pragma once
// The one UTF-8 decoder: well-formed sequences only (no overlong forms, no surrogates, nothing
// past U+10FFFF). Callers that step through text treat a malformed byte as one character.
#include <cstddef>
#include <string_view>

namespace engine::platform {

// Length of the well-formed multi-byte UTF-8 sequence at p (0 when malformed: overlong,
// surrogate, past the end or past U+10FFFF; also 0 for a single ASCII byte).
size_t Utf8SequenceLength(const unsigned char* p, size_t left);

struct Utf8Char {
    char32_t codePoint = 0;  // U+FFFD for a malformed byte
    size_t length = 1;       // bytes taken: 1 for a malformed byte
    bool valid = true;
};

// The character starting at byte `pos` (pos < text.size()).
Utf8Char Utf8Decode(std::string_view text, size_t pos);
// The byte offset just past the character starting at `pos`.
inline size_t Utf8Next(std::string_view text, size_t pos) { return pos + Utf8Decode(text, pos).length; }
// The byte offset where the character ending at `pos` starts (0 stays 0).
size_t Utf8Previous(std::string_view text, size_t pos);

}  // namespace engine::platform

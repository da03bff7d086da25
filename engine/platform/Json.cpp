#include "engine/platform/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <rapidjson/error/en.h>

#include "engine/platform/Unicode.h"

namespace engine::platform {

namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The library takes a "\udc00" with no high surrogate before it; such a text is not Unicode.
// Only called on a text that parsed, where every backslash starts one escape.
size_t LoneLowSurrogate(std::string_view t) {
    for (size_t i = t.find('\\'); i != std::string_view::npos; i = t.find('\\', i)) {
        if (i + 1 >= t.size() || t[i + 1] != 'u' || i + 6 > t.size()) {
            i += 2;
            continue;
        }
        unsigned unit = 0;
        for (size_t k = 2; k < 6; ++k) unit = unit * 16 + static_cast<unsigned>(Hex(t[i + k]));
        if (unit >= 0xDC00 && unit <= 0xDFFF) return i;
        // A high surrogate was checked to have its low half right after it.
        i += (unit >= 0xD800 && unit <= 0xDBFF) ? 12 : 6;
    }
    return std::string_view::npos;
}

bool NeedsCare(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        if (p[i] >= 0x20 && p[i] < 0x80) {
            ++i;
            continue;
        }
        if (p[i] < 0x20) return true;
        const size_t len = unicode::SequenceBytes(s, i);
        if (len == 0) return true;
        i += len;
    }
    return false;
}

// The whole quoted text: short escapes where JSON has them, "\u00xx" for other control
// characters, a malformed UTF-8 byte as U+FFFD.
void Escape(std::string_view s, std::string& out) {
    out.clear();
    out += '"';
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c >= 0x80) {
            const size_t len = unicode::SequenceBytes(s, i);
            if (len == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(s.data() + i, len);
                i += len;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char u[8];
                    std::snprintf(u, sizeof(u), "\\u%04x", c);
                    out += u;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

}  // namespace

bool ParseJson(std::string_view text, rapidjson::Document& doc, std::string& error) {
    size_t skipped = 0;
    if (text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0) {
        text.remove_prefix(3);
        skipped = 3;
    }
    // The library stops at a NUL byte as at the end of the text; JSON never holds one.
    if (const void* nul = std::memchr(text.data(), '\0', text.size())) {
        error = "NUL byte at byte " + std::to_string(static_cast<const char*>(nul) - text.data() + skipped);
        doc.SetNull();
        return false;
    }
    // Not the full-precision number path: in this release it computes clz(0) on texts like
    // "0e88". The default path reads every float this program writes back exactly.
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
    doc.Parse<kFlags>(text.data(), text.size());
    if (doc.HasParseError()) {
        error = std::string(rapidjson::GetParseError_En(doc.GetParseError())) + " at byte " +
                std::to_string(doc.GetErrorOffset() + skipped);
        doc.SetNull();
        return false;
    }
    if (const size_t at = LoneLowSurrogate(text); at != std::string_view::npos) {
        error = "lone low surrogate at byte " + std::to_string(at + skipped);
        doc.SetNull();
        return false;
    }
    return true;
}

JsonWriter::JsonWriter(std::string& out) : out_(out), w_(buffer_) { w_.SetIndent(' ', 4); }

void JsonWriter::Float(float v) {
    if (!std::isfinite(v)) return Null();
    char buffer[32];
    auto r = std::to_chars(buffer, buffer + sizeof(buffer) - 2, v);
    size_t n = static_cast<size_t>(r.ptr - buffer);
    if (std::string_view(buffer, n).find_first_of(".e") == std::string_view::npos) {
        buffer[n++] = '.';
        buffer[n++] = '0';
    }
    w_.RawValue(buffer, n, rapidjson::kNumberType);
}

void JsonWriter::Double(double v) {
    if (!std::isfinite(v)) return Null();
    w_.Double(v);
}

void JsonWriter::Key(std::string_view name) {
    if (!NeedsCare(name)) {
        w_.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
        return;
    }
    Escape(name, scratch_);
    w_.RawValue(scratch_.data(), scratch_.size(), rapidjson::kStringType);
}

void JsonWriter::String(std::string_view v) {
    if (!NeedsCare(v)) {
        w_.String(v.data(), static_cast<rapidjson::SizeType>(v.size()));
        return;
    }
    Escape(v, scratch_);
    w_.RawValue(scratch_.data(), scratch_.size(), rapidjson::kStringType);
}

}  // namespace engine::platform

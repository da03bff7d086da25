/*
 * Parses JSON text into a flat array of nodes that refer to the text by byte offsets instead of
 * copying it. Parse checks the whole grammar in one recursive pass, including escapes and UTF-8,
 * and the Value methods decode strings and numbers only when asked, relying on those checks.
 * Because they read text_ again, the characters given to Parse must outlive the reading of values.
 * Containers find their members through children_, where each one owns a contiguous run of node
 * indexes; scratch_ collects those indexes while a container is still open.
 */
#include "engine/platform/JsonDocument.h"

#include "engine/platform/Unicode.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine::platform {

namespace {
// Bounds the recursion of ParseValue, and so its use of the stack. The outermost value has depth
// 0, so 256 containers may be nested and the 257th is refused.
constexpr int kMaxDepth = 256;

bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Expects a code point that is not a surrogate, which ParseString and the pairing in Decode
// ensure. For example 0xE9 takes the two-byte form: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

// Returns false so that a parser can fail and return in one statement. The offset is wherever pos_
// stands at the call.
bool JsonDocument::Fail(const char* what) {
    error_ = std::string(what) + " at byte " + std::to_string(pos_);
    return false;
}

void JsonDocument::SkipBlank() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
}

bool JsonDocument::Parse(std::string_view text, std::string& error) {
    text_ = text;
    pos_ = 0;
    nodes_.clear();
    children_.clear();
    scratch_.clear();
    error_.clear();
    // Offsets and node indexes are held in 32 bits. Each node uses up at least one byte of text,
    // so this one limit covers both.
    if (text.size() >= UINT32_MAX) {
        error = "text too large";
        return false;
    }
    SkipBlank();
    bool ok = ParseValue(0);
    if (ok) {
        SkipBlank();
        if (pos_ != text_.size()) ok = Fail("unexpected text after the value");
    }
    if (!ok) {
        error = error_;
        // A failed parse leaves no half-built tree behind.
        nodes_.clear();
    }
    return ok;
}

bool JsonDocument::ParseValue(int depth) {
    if (pos_ >= text_.size()) return Fail("unexpected end of text");
    const uint32_t index = static_cast<uint32_t>(nodes_.size());
    // The node takes its place before its children are parsed, so a parent comes before its
    // descendants and the outermost value is node 0. It is reached by index afterwards, since
    // parsing children grows nodes_ and may move its elements.
    nodes_.emplace_back();
    const char c = text_[pos_];
    auto literal = [&](std::string_view word, Kind kind) {
        // Only the word itself is matched. In "nullx" the x is left over, and the caller refuses
        // it as text where a comma, a closing bracket or the end should be.
        if (text_.substr(pos_, word.size()) != word) return Fail("invalid literal");
        pos_ += word.size();
        nodes_[index].kind = kind;
        return true;
    };
    switch (c) {
        case 'n': return literal("null", Kind::Null);
        case 't': return literal("true", Kind::True);
        case 'f': return literal("false", Kind::False);
        case '"': {
            Node node;
            if (!ParseString(node)) return false;
            nodes_[index] = node;
            return true;
        }
        case '[':
        case '{': {
            if (depth >= kMaxDepth) return Fail("nesting too deep");
            const bool object = c == '{';
            const char close = object ? '}' : ']';
            ++pos_;
            // scratch_ serves as a stack shared by all open containers; the entries from mark on
            // belong to this one.
            const size_t mark = scratch_.size();
            SkipBlank();
            if (pos_ < text_.size() && text_[pos_] == close) {
                ++pos_;
            } else {
                while (true) {
                    SkipBlank();
                    if (object) {
                        if (pos_ >= text_.size() || text_[pos_] != '"') return Fail("expected a member name");
                        // The name's index can be noted in advance because ParseString adds no
                        // node itself; the push_back below then lands on it.
                        scratch_.push_back(static_cast<uint32_t>(nodes_.size()));
                        Node name;
                        if (!ParseString(name)) return false;
                        nodes_.push_back(name);
                        SkipBlank();
                        if (pos_ >= text_.size() || text_[pos_] != ':') return Fail("expected ':'");
                        ++pos_;
                        SkipBlank();
                    }
                    scratch_.push_back(static_cast<uint32_t>(nodes_.size()));
                    // After a comma a value must follow: in "[1,]" the bracket arrives here and
                    // fails as an invalid value, while "{"a":1,}" already fails at the member
                    // name.
                    if (!ParseValue(depth + 1)) return false;
                    SkipBlank();
                    if (pos_ >= text_.size()) return Fail("unexpected end of text");
                    if (text_[pos_] == ',') {
                        ++pos_;
                        continue;
                    }
                    if (text_[pos_] == close) {
                        ++pos_;
                        break;
                    }
                    return Fail(object ? "expected ',' or '}'" : "expected ',' or ']'");
                }
            }
            // Taken only now that the children are parsed and nodes_ no longer grows during this
            // call.
            Node& node = nodes_[index];
            node.kind = object ? Kind::Object : Kind::Array;
            node.first = static_cast<uint32_t>(children_.size());
            const size_t n = scratch_.size() - mark;
            // An object's run alternates name and value, so two entries make one member.
            node.count = static_cast<uint32_t>(object ? n / 2 : n);
            // Inner containers copy their runs out first, which keeps each run unbroken. For
            // [1,[2,3]] the inner array (node 2) stores 3, 4 at first = 0, then the outer one
            // stores 1, 2 at first = 2.
            children_.insert(children_.end(), scratch_.begin() + static_cast<std::ptrdiff_t>(mark), scratch_.end());
            scratch_.resize(mark);
            return true;
        }
        // Anything that starts no other value comes here, so a stray character is reported by
        // ParseNumber as an invalid value.
        default: {
            Node node;
            if (!ParseNumber(node)) return false;
            nodes_[index] = node;
            return true;
        }
    }
}

// Expects pos_ on the opening quote. The node gets the range between the quotes, still in escaped
// form, and the escaped flag tells readers whether that range can be used as it stands.
bool JsonDocument::ParseString(Node& node) {
    ++pos_;  // opening quote
    node.kind = Kind::String;
    node.begin = static_cast<uint32_t>(pos_);
    // Read as unsigned, so that bytes from 0x80 up are not taken for control characters where char
    // is signed.
    const auto* p = reinterpret_cast<const unsigned char*>(text_.data());
    const size_t n = text_.size();
    while (pos_ < n) {
        const unsigned char c = p[pos_];
        if (c == '"') {
            node.end = static_cast<uint32_t>(pos_);
            ++pos_;
            return true;
        }
        if (c < 0x20) return Fail("control character in a text");
        if (c == '\\') {
            node.escaped = true;
            if (pos_ + 1 >= n) return Fail("unexpected end of text");
            const char e = static_cast<char>(p[pos_ + 1]);
            if (e == 'u') {
                if (pos_ + 6 > n) return Fail("bad \\u escape");
                uint32_t unit = 0;
                for (size_t k = 2; k < 6; ++k) {
                    const int h = Hex(static_cast<char>(p[pos_ + k]));
                    if (h < 0) return Fail("bad \\u escape");
                    unit = unit * 16 + static_cast<uint32_t>(h);
                }
                pos_ += 6;
                if (unit >= 0xDC00 && unit <= 0xDFFF) return Fail("lone low surrogate");
                // A high surrogate counts only with an escaped low one right after it. Decode
                // depends on this when it reads the second half without looking.
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    if (pos_ + 6 > n || p[pos_] != '\\' || p[pos_ + 1] != 'u') return Fail("lone high surrogate");
                    uint32_t low = 0;
                    for (size_t k = 2; k < 6; ++k) {
                        const int h = Hex(static_cast<char>(p[pos_ + k]));
                        if (h < 0) return Fail("bad \\u escape");
                        low = low * 16 + static_cast<uint32_t>(h);
                    }
                    if (low < 0xDC00 || low > 0xDFFF) return Fail("lone high surrogate");
                    pos_ += 6;
                }
                continue;
            }
            switch (e) {
                case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't': break;
                default: return Fail("bad escape");
            }
            pos_ += 2;
            continue;
        }
        if (c < 0x80) {
            ++pos_;
            continue;
        }
        const size_t len = Utf8SequenceLength(p + pos_, n - pos_);
        if (len == 0) return Fail("malformed UTF-8 in a text");
        pos_ += len;
    }
    return Fail("unterminated text");
}

bool JsonDocument::ParseNumber(Node& node) {
    const size_t start = pos_;
    const size_t n = text_.size();
    auto digit = [&](size_t i) { return i < n && text_[i] >= '0' && text_[i] <= '9'; };
    if (pos_ < n && text_[pos_] == '-') ++pos_;
    if (!digit(pos_)) return Fail("invalid value");
    // A leading zero stands alone: "01" ends the number after the 0, and the caller then refuses
    // the 1.
    if (text_[pos_] == '0') {
        ++pos_;
    } else {
        while (digit(pos_)) ++pos_;
    }
    bool integer = true;
    if (pos_ < n && text_[pos_] == '.') {
        integer = false;
        ++pos_;
        if (!digit(pos_)) return Fail("invalid number");
        while (digit(pos_)) ++pos_;
    }
    if (pos_ < n && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        integer = false;
        ++pos_;
        if (pos_ < n && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        if (!digit(pos_)) return Fail("invalid number");
        while (digit(pos_)) ++pos_;
    }
    node.kind = Kind::Number;
    node.begin = static_cast<uint32_t>(start);
    node.end = static_cast<uint32_t>(pos_);
    if (integer) {
        // Whole numbers beyond 64 bits read as floating point, as the general library does.
        const std::string_view t = text_.substr(start, pos_ - start);
        // Negative numbers are tried as signed and the others as unsigned, so the integer flag
        // covers -9223372036854775808 to 18446744073709551615. It does not promise that a value
        // fits int64_t.
        if (t[0] == '-') {
            int64_t v;
            integer = std::from_chars(t.data(), t.data() + t.size(), v).ec == std::errc();
        } else {
            uint64_t v;
            integer = std::from_chars(t.data(), t.data() + t.size(), v).ec == std::errc();
        }
    }
    node.integer = integer;
    return true;
}

std::string JsonDocument::Decode(std::string_view raw, bool escaped) {
    if (!escaped) return std::string(raw);
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        const char e = raw[++i];
        switch (e) {
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                auto unitAt = [&](size_t at) {
                    uint32_t u = 0;
                    for (size_t k = 0; k < 4; ++k) u = u * 16 + static_cast<uint32_t>(Hex(raw[at + k]));
                    return u;
                };
                uint32_t cp = unitAt(i + 1);
                i += 4;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    // Here i is on the last digit of the first half, so the backslash and the u
                    // are skipped to reach the second. D83D and DE00 give 0x10000 + (0x3D << 10) +
                    // 0x200 = 0x1F600.
                    const uint32_t low = unitAt(i + 3);
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                }
                AppendUtf8(out, cp);
                break;
            }
            default: out += e;  // " \ /
        }
    }
    return out;
}

std::string JsonDocument::Value::AsString() const {
    const Node& n = node();
    return Decode(doc_->text_.substr(n.begin, n.end - n.begin), n.escaped);
}

int64_t JsonDocument::Value::AsInt64() const {
    const Node& n = node();
    int64_t v = 0;
    // The result stays 0 when the number does not fit, as with 9223372036854775808. Conversion
    // stops at the first character that is not part of a whole number, so 1.5 gives 1.
    std::from_chars(doc_->text_.data() + n.begin, doc_->text_.data() + n.end, v);
    return v;
}

uint64_t JsonDocument::Value::AsUInt64() const {
    const Node& n = node();
    uint64_t v = 0;
    // A minus sign is not accepted for an unsigned type, so a negative number gives 0.
    std::from_chars(doc_->text_.data() + n.begin, doc_->text_.data() + n.end, v);
    return v;
}

double JsonDocument::Value::AsDouble() const {
    const Node& n = node();
    double v = 0;
    auto r = std::from_chars(doc_->text_.data() + n.begin, doc_->text_.data() + n.end, v);
    // from_chars leaves v untouched in this case, so the result is chosen from the text: 1e-400
    // gives 0.0 and -1e400 gives minus infinity.
    if (r.ec == std::errc::result_out_of_range) {
        // Out of the double's range: an infinity of the right sign, or zero for tiny values.
        const std::string_view t = doc_->text_.substr(n.begin, n.end - n.begin);
        const bool negative = t[0] == '-';
        const auto e = t.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && t.size() > e + 1 && t[e + 1] == '-';
        return tiny ? (negative ? -0.0 : 0.0) : (negative ? -HUGE_VAL : HUGE_VAL);
    }
    return v;
}

std::optional<JsonDocument::Value> JsonDocument::Value::find(std::string_view name) const {
    const Node& n = node();
    if (n.kind != Kind::Object) return std::nullopt;
    std::optional<Value> found;
    // Runs through all members without stopping at a match, so of duplicate names the last one
    // wins: {"a":1,"a":2} finds 2.
    for (uint32_t i = 0; i < n.count; ++i) {
        const Node& k = doc_->nodes_[doc_->children_[n.first + 2 * i]];
        const std::string_view raw = doc_->text_.substr(k.begin, k.end - k.begin);
        // Names without escapes are compared in place; only an escaped one costs a decoded copy.
        if (k.escaped ? Decode(raw, true) == name : raw == name) found = Value(doc_, doc_->children_[n.first + 2 * i + 1]);
    }
    return found;
}

// Expects an object and an i below its member count. Names sit at the even places of the run, so
// the name of member 2 is entry first + 4.
std::string JsonDocument::Value::key(size_t i) const {
    const Node& n = node();
    return Value(doc_, doc_->children_[n.first + 2 * i]).AsString();
}

// Returns 0 for an ASCII byte as well as for an empty rest, so a caller must handle ASCII first,
// as ParseString does, before reading 0 as malformed.
size_t Utf8SequenceLength(const unsigned char* p, size_t left) {
    if (left == 0 || p[0] < 0x80) return 0;
    return unicode::SequenceBytes(std::string_view(reinterpret_cast<const char*>(p), left), 0);
}
}  // namespace engine::platform

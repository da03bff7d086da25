#pragma once
// A small read-only JSON document: one pass over the text into a flat node array, strict
// grammar (RFC 8259, UTF-8 checked), nesting limited, texts and numbers decoded only when read.
// Made for large saved records, which the general JSON library parses several times slower.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

// Length of the well-formed UTF-8 sequence at p (0 when malformed: overlong, surrogate, past
// the end or past U+10FFFF).
size_t Utf8SequenceLength(const unsigned char* p, size_t left);

class JsonDocument {
public:
    enum class Kind : uint8_t { Null, False, True, Number, String, Array, Object };

private:
    struct Node {
        Kind kind = Kind::Null;
        bool integer = false;  // numbers: no fraction or exponent
        bool escaped = false;  // strings: the raw text holds escapes
        uint32_t begin = 0, end = 0;  // raw text (strings without their quotes)
        uint32_t first = 0, count = 0;  // children: elements, or name and value pairs
    };

public:

    class Value {
    public:
        Value(const JsonDocument* doc, uint32_t index) : doc_(doc), index_(index) {}
        Kind kind() const { return node().kind; }
        bool is_null() const { return kind() == Kind::Null; }
        bool is_boolean() const { return kind() == Kind::True || kind() == Kind::False; }
        bool is_string() const { return kind() == Kind::String; }
        bool is_array() const { return kind() == Kind::Array; }
        bool is_object() const { return kind() == Kind::Object; }
        bool is_number() const { return kind() == Kind::Number; }
        bool is_number_integer() const { return is_number() && node().integer; }
        bool is_number_unsigned() const { return is_number_integer() && doc_->text_[node().begin] != '-'; }
        bool is_number_float() const { return is_number() && !node().integer; }

        bool AsBool() const { return kind() == Kind::True; }
        std::string AsString() const;
        int64_t AsInt64() const;
        uint64_t AsUInt64() const;
        double AsDouble() const;

        // Elements of an array, members of an object.
        size_t size() const { return node().count; }
        Value operator[](size_t i) const { return {doc_, doc_->children_[node().first + i]}; }
        // Member by name (the last of equal names, as the general library does).
        std::optional<Value> find(std::string_view name) const;
        // Name of member i of an object.
        std::string key(size_t i) const;

    private:
        const Node& node() const { return doc_->nodes_[index_]; }
        const JsonDocument* doc_;
        uint32_t index_;
    };

    // Parses the whole text; false with a reason (and the byte offset) when it is not JSON.
    bool Parse(std::string_view text, std::string& error);
    Value root() const { return {this, 0}; }

private:
    friend class Value;

    bool ParseValue(int depth);
    bool ParseString(Node& node);
    bool ParseNumber(Node& node);
    void SkipBlank();
    bool Fail(const char* what);
    static std::string Decode(std::string_view raw, bool escaped);

    std::string_view text_;
    size_t pos_ = 0;
    std::vector<Node> nodes_;
    std::vector<uint32_t> children_;
    std::vector<uint32_t> scratch_;
    std::string error_;
};

}  // namespace engine::platform

#pragma once
// The program's one JSON library (RapidJSON) set up once: a strict reader (RFC 8259, UTF-8
// checked, no recursion however deep the nesting) and a pretty writer, four spaces per level,
// whose texts and floats always come out in one fixed form.
#include <cstdint>
#include <string>
#include <string_view>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace engine::platform {

using JsonValue = rapidjson::Value;

// Parses a whole text into doc (a leading UTF-8 byte-order mark is skipped). False with the
// reason and its byte offset when the text is not JSON.
bool ParseJson(std::string_view text, rapidjson::Document& doc, std::string& error);

class JsonWriter {
public:
    // Writes one value (usually an object); out holds its text once the writer is gone.
    explicit JsonWriter(std::string& out);
    ~JsonWriter() { out_.assign(buffer_.GetString(), buffer_.GetSize()); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void StartObject() { w_.StartObject(); }
    void EndObject() { w_.EndObject(); }
    void StartArray() { w_.StartArray(); }
    void EndArray() { w_.EndArray(); }
    // A member name, in the same form as String.
    void Key(std::string_view name);

    void Null() { w_.Null(); }
    void Bool(bool v) { w_.Bool(v); }
    void Int(int32_t v) { w_.Int(v); }
    // The shortest text that reads back to the same 32-bit float, with ".0" when it has no
    // fraction or exponent ("0.8", "3.0", "1e+20"); null for a value JSON cannot hold.
    void Float(float v);
    // A double in the library's own shortest form; null for a value JSON cannot hold.
    void Double(double v);
    // Control characters escaped ("\n", "\u0001"), a malformed UTF-8 byte written as U+FFFD.
    void String(std::string_view v);

private:
    std::string& out_;
    rapidjson::StringBuffer buffer_;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> w_;
    std::string scratch_;
};

}  // namespace engine::platform

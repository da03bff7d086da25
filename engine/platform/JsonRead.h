#pragma once
// Reading JSON made outside the program (flowcharts, clip and video lists, data files): a read
// with a size cap, a strict parse (UTF-8 checked, nesting capped) that remembers the line each
// object and list starts on, and typed, checked access whose errors name the file and the entry.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <rapidjson/document.h>

namespace engine::platform {

using JsonValue = rapidjson::Value;

// Authored files are small; anything past this is refused rather than read into memory.
constexpr size_t kMaxAssetFileBytes = size_t{16} << 20;
// Deeper nesting is refused (the parse and the tree's release are recursive).
constexpr int kMaxJsonDepth = 128;

// A parsed document and the line (1-based) each of its objects and lists starts on.
class JsonText {
public:
    const JsonValue& root() const { return doc_; }
    // 0 for values that are neither objects nor lists of this document.
    int LineOf(const JsonValue& value) const;
    // After a failed parse: the line of the fault.
    int errorLine() const { return errorLine_; }

private:
    friend bool ParseJson(std::string_view, JsonText&, std::string&);
    rapidjson::Document doc_;
    std::unordered_map<const JsonValue*, int> lines_;
    int errorLine_ = 0;
};

// The file's text (a UTF-8 byte-order mark removed); none with a reason when it cannot be read
// or is larger than maxBytes.
std::optional<std::string> ReadTextFileCapped(const std::string& path, size_t maxBytes, std::string& error);
// Parses the whole text; false with "not valid JSON (line L, column C): reason" otherwise.
bool ParseJson(std::string_view text, JsonText& out, std::string& error);
// Both of the above.
bool LoadJsonFile(const std::string& path, JsonText& out, std::string& error, size_t maxBytes = kMaxAssetFileBytes);

// Checked conversions: false when the value is of another kind or does not fit the target.
bool JsonToInt(const JsonValue& v, int& out);          // whole numbers only
bool JsonToInt64(const JsonValue& v, int64_t& out);    // whole numbers only
bool JsonToFloat(const JsonValue& v, float& out);      // finite, within float range
bool JsonToDouble(const JsonValue& v, double& out);
bool JsonToBool(const JsonValue& v, bool& out);
bool JsonToString(const JsonValue& v, std::string& out);
bool JsonIsWholeNumber(const JsonValue& v);
std::string_view JsonStringView(const JsonValue& v);  // empty for non-strings
// A short description for messages: "the text \"high\"", "the number 1e+30", "a list".
std::string JsonDescribe(const JsonValue& v);
// The member's value; nullptr when `object` is no object or lacks it (the first of equal names).
const JsonValue* JsonMember(const JsonValue& object, std::string_view name);
// Names that occur more than once among the object's members.
std::vector<std::string> JsonDuplicateNames(const JsonValue& object);

// Typed reads of one entry's members. Each problem is reported once, as
// "<where>: <message>", and the read gives nothing so the caller keeps its fallback.
class JsonEntry {
public:
    using Report = std::function<void(const std::string& message)>;
    JsonEntry(const JsonValue& entry, std::string where, Report report);

    bool IsObject() const { return entry_.IsObject(); }
    bool Has(std::string_view key) const { return JsonMember(entry_, key) != nullptr; }
    std::optional<std::string> String(std::string_view key, bool required = false);
    std::optional<int> Int(std::string_view key, int min, int max, bool required = false);
    std::optional<float> Float(std::string_view key, float min, float max, bool required = false);
    std::optional<bool> Bool(std::string_view key, bool required = false);
    // Reports members no read asked for (except those named in `ignore`).
    void ReportUnused(std::initializer_list<std::string_view> ignore = {});
    void Error(const std::string& message);
    int errors() const { return errors_; }
    const std::string& where() const { return where_; }

private:
    const JsonValue* Find(std::string_view key, bool required);
    const JsonValue& entry_;
    std::string where_;
    Report report_;
    std::vector<std::string> used_;
    int errors_ = 0;
};

}  // namespace engine::platform

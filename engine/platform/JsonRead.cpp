/*
 * Turns a file into a RapidJSON tree whose objects and lists know their line, then reads members
 * with checks. LoadJsonFile chains ReadTextFileCapped and ParseJson; during the parse Recorder
 * notes where brackets open, and Collect later pairs those offsets with the finished nodes. The
 * JsonTo functions convert one value and only return false on a mismatch, while JsonEntry wraps
 * them, adds ranges and passes refusals to its report callback. JsonEntry also remembers the keys
 * it was asked for, so ReportUnused belongs after the last read.
 */
#include "engine/platform/JsonRead.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace engine::platform {

namespace {

// Recursive parse: the nesting cap below bounds its depth. The default number precision is
// ample for authored values, and the full-precision path of this RapidJSON release computes
// clz(0) on inputs like "0e88".
constexpr unsigned kParseFlags = rapidjson::kParseValidateEncodingFlag;

// Passes every event on to the document, refuses deep nesting and notes where each object and
// list opens (their order is the order a depth-first walk of the finished tree meets them).
struct Recorder {
    rapidjson::Document& doc;
    rapidjson::MemoryStream& in;
    std::vector<size_t> opens;
    int depth = 0;
    bool tooDeep = false;

    // Runs before the document sees the event. Returning false stops the reader with a general
    // termination error, so tooDeep is what lets ParseJson name the cause. Depth 128 passes, 129
    // is refused.
    bool Open() {
        if (++depth > kMaxJsonDepth) {
            tooDeep = true;
            return false;
        }
        opens.push_back(in.Tell() - 1);  // just past the bracket
        return true;
    }
    bool Null() { return doc.Null(); }
    bool Bool(bool b) { return doc.Bool(b); }
    bool Int(int i) { return doc.Int(i); }
    bool Uint(unsigned u) { return doc.Uint(u); }
    bool Int64(int64_t i) { return doc.Int64(i); }
    bool Uint64(uint64_t u) { return doc.Uint64(u); }
    bool Double(double d) { return doc.Double(d); }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool copy) { return doc.RawNumber(s, n, copy); }
    bool String(const char* s, rapidjson::SizeType n, bool copy) { return doc.String(s, n, copy); }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) { return doc.Key(s, n, copy); }
    bool StartObject() { return Open() && doc.StartObject(); }
    bool EndObject(rapidjson::SizeType n) {
        --depth;
        return doc.EndObject(n);
    }
    bool StartArray() { return Open() && doc.StartArray(); }
    bool EndArray(rapidjson::SizeType n) {
        --depth;
        return doc.EndArray(n);
    }
};

// Visits a parent before its children and the children in stored order, just as Recorder::Open was
// called, and skips scalars because no offset is noted for them. The n-th value here therefore
// belongs to the n-th offset; changing either order would give wrong lines.
void Collect(const JsonValue& v, std::vector<const JsonValue*>& out) {
    if (v.IsObject()) {
        out.push_back(&v);
        for (const auto& m : v.GetObject()) Collect(m.value, out);
    } else if (v.IsArray()) {
        out.push_back(&v);
        for (const auto& e : v.GetArray()) Collect(e, out);
    }
}

std::pair<int, int> LineAndColumn(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    int line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    return {line, static_cast<int>(offset - lineStart) + 1};
}

std::string NumberText(double d) {
    char buf[40];
    std::snprintf(buf, sizeof(buf), "%.10g", d);
    return buf;
}

}  // namespace

// Looks up by address, so a copy of a value is not found and gives 0.
int JsonText::LineOf(const JsonValue& value) const {
    auto it = lines_.find(&value);
    return it == lines_.end() ? 0 : it->second;
}

std::optional<std::string> ReadTextFileCapped(const std::string& path, size_t maxBytes, std::string& error) {
    namespace fs = std::filesystem;
    // With an error_code the query does not throw; if it fails it answers false and fopen decides.
    // Some systems let fopen open a folder and fail only on reading, so folders are caught first.
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        error = "cannot read file '" + path + "': it is a folder";
        return std::nullopt;
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = "cannot read file '" + path + "'";
        return std::nullopt;
    }
    std::string text;
    char chunk[65536];
    size_t n = 0;
    bool tooLarge = false;
    while ((n = std::fread(chunk, 1, sizeof(chunk), f)) > 0) {
        // Tested before appending, so text never grows past maxBytes; a file of exactly maxBytes
        // is accepted.
        if (text.size() + n > maxBytes) {
            tooLarge = true;
            break;
        }
        text.append(chunk, n);
    }
    // fread returns 0 both at the end and on an error. The two must be told apart before fclose,
    // after which f may not be used.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (tooLarge) {
        error = "'" + path + "' is larger than " + std::to_string(maxBytes >> 20) + " MB and is not read";
        return std::nullopt;
    }
    if (failed) {
        error = "cannot read file '" + path + "'";
        return std::nullopt;
    }
    // The parser would refuse these bytes ahead of the first value. They count towards maxBytes,
    // and parse offsets start after them.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

bool ParseJson(std::string_view text, JsonText& out, std::string& error) {
    rapidjson::MemoryStream in(text.data(), text.size());
    rapidjson::Reader reader;
    std::vector<size_t> opens;
    bool tooDeep = false;
    rapidjson::Document doc;
    auto generate = [&](rapidjson::Document& d) {
        Recorder r{d, in, {}, 0, false};
        reader.Parse<kParseFlags>(in, r);
        opens = std::move(r.opens);
        tooDeep = r.tooDeep;
        return !reader.HasParseError();
    };
    // Populate runs generate, which feeds the reader's events into doc, and takes over the
    // finished root only when it returns true.
    doc.Populate(generate);
    // On failure out keeps its earlier tree and lines; only errorLine_ changes.
    if (reader.HasParseError()) {
        auto [line, column] = LineAndColumn(text, reader.GetErrorOffset());
        out.errorLine_ = line;
        error = "not valid JSON (line " + std::to_string(line) + ", column " + std::to_string(column) + "): " +
                (tooDeep ? "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"
                         : std::string(rapidjson::GetParseError_En(reader.GetParseErrorCode())));
        return false;
    }
    // The swap must come before Collect: the root's key in lines_ is the address of out.doc_
    // itself, and walking the local doc would record an address that dies on return.
    out.doc_.Swap(doc);
    out.lines_.clear();
    std::vector<const JsonValue*> values;
    Collect(out.doc_, values);
    // Offsets come in text order, so one pass turns them into lines.
    int line = 1;
    size_t pos = 0;
    for (size_t i = 0; i < values.size() && i < opens.size(); ++i) {
        for (; pos < opens[i] && pos < text.size(); ++pos)
            if (text[pos] == '\n') ++line;
        out.lines_.emplace(values[i], line);
    }
    return true;
}

// A failed read leaves out untouched. The text can be dropped on return because the tree holds its
// own copies of the strings.
bool LoadJsonFile(const std::string& path, JsonText& out, std::string& error, size_t maxBytes) {
    auto text = ReadTextFileCapped(path, maxBytes, error);
    return text && ParseJson(*text, out, error);
}

// Also true for whole values that no integer type holds, such as 1e30; whether a value fits is for
// JsonToInt64 to tell.
bool JsonIsWholeNumber(const JsonValue& v) {
    if (v.IsInt64() || v.IsUint64()) return true;
    if (!v.IsDouble()) return false;
    const double d = v.GetDouble();
    return std::isfinite(d) && std::floor(d) == d;
}

bool JsonToInt64(const JsonValue& v, int64_t& out) {
    if (v.IsInt64()) {
        out = v.GetInt64();
        return true;
    }
    if (v.IsUint64()) return false;  // past int64
    // 3.0 is a whole number as far as an author is concerned; 3.5 and 1e30 are not.
    if (!v.IsDouble()) return false;
    const double d = v.GetDouble();
    // The bounds lie just inside the int64 limit of about 9.22e18, which keeps the cast below
    // defined. The finite test is needed because floor(infinity) equals infinity.
    if (!std::isfinite(d) || std::floor(d) != d || d < -9.2e18 || d > 9.2e18) return false;
    out = static_cast<int64_t>(d);
    return true;
}

bool JsonToInt(const JsonValue& v, int& out) {
    // Goes through 64 bits so the range is tested before narrowing: 3000000000 is refused rather
    // than wrapped.
    int64_t n = 0;
    if (!JsonToInt64(v, n) || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(n);
    return true;
}

bool JsonToDouble(const JsonValue& v, double& out) {
    if (!v.IsNumber()) return false;
    out = v.GetDouble();
    return std::isfinite(out);
}

bool JsonToFloat(const JsonValue& v, float& out) {
    double d = 0;
    // Compared as double, since casting a value past the float range is undefined: 1e39 is
    // refused, while 1e-50 passes and becomes 0.
    if (!JsonToDouble(v, d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
}

bool JsonToBool(const JsonValue& v, bool& out) {
    if (!v.IsBool()) return false;
    out = v.GetBool();
    return true;
}

bool JsonToString(const JsonValue& v, std::string& out) {
    if (!v.IsString()) return false;
    // The explicit length keeps texts that contain a zero character whole.
    out.assign(v.GetString(), v.GetStringLength());
    return true;
}

// The view points into the value's own storage and must not outlive it.
std::string_view JsonStringView(const JsonValue& v) {
    return v.IsString() ? std::string_view(v.GetString(), v.GetStringLength()) : std::string_view();
}

std::string JsonDescribe(const JsonValue& v) {
    if (v.IsNull()) return "null";
    if (v.IsBool()) return v.GetBool() ? "true" : "false";
    if (v.IsString()) {
        std::string s(JsonStringView(v).substr(0, 40));
        return "the text \"" + s + (v.GetStringLength() > 40 ? "...\"" : "\"");
    }
    // Integers come before the general case, which keeps only ten digits: 12345678901 would read
    // 1.23456789e+10 there.
    if (v.IsInt64()) return "the number " + std::to_string(v.GetInt64());
    if (v.IsUint64()) return "the number " + std::to_string(v.GetUint64());
    if (v.IsNumber()) return "the number " + NumberText(v.GetDouble());
    if (v.IsArray()) return "a list";
    return "an object";
}

// A member set to null gives a pointer to a null value, not nullptr.
const JsonValue* JsonMember(const JsonValue& object, std::string_view name) {
    if (!object.IsObject()) return nullptr;
    for (const auto& m : object.GetObject())
        if (JsonStringView(m.name) == name) return &m.value;
    return nullptr;
}

// Sorting brings equal names together, and the look at out.back() lists a name given three times
// only once. The result is in sorted order, not document order.
std::vector<std::string> JsonDuplicateNames(const JsonValue& object) {
    std::vector<std::string> out;
    if (!object.IsObject()) return out;
    std::vector<std::string_view> names;
    for (const auto& m : object.GetObject()) names.push_back(JsonStringView(m.name));
    std::sort(names.begin(), names.end());
    for (size_t i = 1; i < names.size(); ++i)
        if (names[i] == names[i - 1] && (out.empty() || out.back() != names[i])) out.emplace_back(names[i]);
    return out;
}

// Keeps a reference to the entry, so the tree must outlive this object. Duplicates are reported
// here, before any read.
JsonEntry::JsonEntry(const JsonValue& entry, std::string where, Report report)
    : entry_(entry), where_(std::move(where)), report_(std::move(report)) {
    for (const auto& name : JsonDuplicateNames(entry_)) Error("'" + name + "' is given twice; the first is used");
}

// Counts the problem even without a callback; calling an empty std::function would throw.
void JsonEntry::Error(const std::string& message) {
    ++errors_;
    if (report_) report_(where_ + ": " + message);
}

// Notes the key before looking it up, so an absent or wrongly typed member still counts as asked
// for. A null member is treated as missing here, whereas Has answers true for it.
const JsonValue* JsonEntry::Find(std::string_view key, bool required) {
    if (std::find(used_.begin(), used_.end(), key) == used_.end()) used_.emplace_back(key);
    const JsonValue* v = JsonMember(entry_, key);
    if (v && v->IsNull()) v = nullptr;
    if (!v && required) Error("'" + std::string(key) + "' is missing");
    return v;
}

// Find reports a missing member and this method a wrong kind, so one read makes at most one
// report. The other typed reads follow the same pattern.
std::optional<std::string> JsonEntry::String(std::string_view key, bool required) {
    const JsonValue* v = Find(key, required);
    std::string s;
    if (!v) return std::nullopt;
    if (!JsonToString(*v, s)) {
        Error("'" + std::string(key) + "' must be a text, not " + JsonDescribe(*v));
        return std::nullopt;
    }
    return s;
}

std::optional<int> JsonEntry::Int(std::string_view key, int min, int max, bool required) {
    const JsonValue* v = Find(key, required);
    int n = 0;
    if (!v) return std::nullopt;
    // Both ends are included, and 3.0 is accepted as 3. With a range of 0 to 10, a 12 is reported
    // as "must be a whole number from 0 to 10, not the number 12".
    if (!JsonToInt(*v, n) || n < min || n > max) {
        Error("'" + std::string(key) + "' must be a whole number from " + std::to_string(min) + " to " +
              std::to_string(max) + ", not " + JsonDescribe(*v));
        return std::nullopt;
    }
    return n;
}

std::optional<float> JsonEntry::Float(std::string_view key, float min, float max, bool required) {
    const JsonValue* v = Find(key, required);
    float f = 0;
    if (!v) return std::nullopt;
    // The range is tested after narrowing, so value and bounds have the same precision: 0.7 passes
    // a maximum of 0.7f, although that float lies slightly below 0.7.
    if (!JsonToFloat(*v, f) || f < min || f > max) {
        Error("'" + std::string(key) + "' must be a number from " + NumberText(min) + " to " + NumberText(max) +
              ", not " + JsonDescribe(*v));
        return std::nullopt;
    }
    return f;
}

std::optional<bool> JsonEntry::Bool(std::string_view key, bool required) {
    const JsonValue* v = Find(key, required);
    bool b = false;
    if (!v) return std::nullopt;
    // Nothing is coerced: 1 and "true" are both refused.
    if (!JsonToBool(*v, b)) {
        Error("'" + std::string(key) + "' must be true or false, not " + JsonDescribe(*v));
        return std::nullopt;
    }
    return b;
}

// Has does not note its key, so a member tested only with Has is reported unless ignore names it.
void JsonEntry::ReportUnused(std::initializer_list<std::string_view> ignore) {
    if (!entry_.IsObject()) return;
    for (const auto& m : entry_.GetObject()) {
        std::string_view name = JsonStringView(m.name);
        if (std::find(used_.begin(), used_.end(), name) != used_.end()) continue;
        if (std::find(ignore.begin(), ignore.end(), name) != ignore.end()) continue;
        Error("unknown member '" + std::string(name) + "'");
    }
}

}  // namespace engine::platform

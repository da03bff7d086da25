/*
 * Turns line-based story scripts into flowchart JSON and keeps a CSV table of spoken lines in step
 * with them. CompileStoryScript parses a script into blocks of commands, settles their ids, and
 * from these makes the tagged script, the JSON and the translation terms. BuildStory runs it over
 * the story folder and writes the results of scripts without errors, while PointAtStoryScripts
 * uses the same compile to move problems found in flowchart files onto script lines. A command's
 * id joins the parts: it stands in the script's tag, in the JSON and in the term key, so a line
 * can be moved or reworded and still keep its translations. The words a script may use come from
 * one shared table of forms and the command factory's names, so forms must be registered before a
 * compile starts.
 */
#include "engine/narrative/StoryScript.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/NearName.h"
#include "engine/localization/Csv.h"
#include "engine/narrative/FlowchartLoader.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonRead.h"

namespace engine::narrative {

namespace fs = std::filesystem;

namespace {

// A function-local static, made on first use, so static initializers in other source files can
// register forms whatever order the files are initialized in. The forms of a type stay in the
// order they were registered.
std::map<std::string, std::vector<ScriptForm>>& Forms() {
    static std::map<std::string, std::vector<ScriptForm>> forms;
    return forms;
}

// The engine's own commands; the game declares its commands' forms beside them.
const bool kEngineForms = [] {
    // A slot with an empty fixed value is filled from the script line by position. The ones made
    // here are all of that sort.
    auto slots = [](std::initializer_list<const char*> names) {
        std::vector<ScriptSlot> out;
        for (const char* n : names) out.push_back({n, {}});
        return out;
    };
    RegisterScriptForm("Call", {"call", slots({"block"})});
    RegisterScriptForm("If", {"if", slots({"variable", "compare", "value"})});
    RegisterScriptForm("ElseIf", {"elseif", slots({"variable", "compare", "value"})});
    RegisterScriptForm("Else", {"else", {}});
    RegisterScriptForm("End", {"end", {}});
    RegisterScriptForm("SetVariable", {"set", slots({"variable", "operator", "value"})});
    RegisterScriptForm("Wait", {"wait", slots({"duration"})});
    RegisterScriptForm("StopFlowchart", {"stop", {}});
    RegisterScriptForm("Comment", {"comment", slots({"text"})});
    RegisterScriptForm("Say", {"say", slots({"character", "text"})});
    RegisterScriptForm("Portrait", {"portrait", slots({"character", "display"})});
    // A type may have several short names. Here 'show' and 'hide' set display themselves, so "show
    // corrin left" gives character=corrin, display=Show, toPosition=left, while 'spine' below
    // leaves display to the writer.
    RegisterScriptForm("PortraitSpine",
                       {"show", {{"character", {}}, {"display", "Show"}, {"toPosition", {}}, {"animations", {}}}});
    RegisterScriptForm("PortraitSpine", {"hide", {{"character", {}}, {"display", "Hide"}}});
    RegisterScriptForm("PortraitSpine", {"spine", slots({"character", "display"})});
    return true;
}();

// ---- Values as a script writes them ----------------------------------------------------------

struct Value {
    // String is the default because Str sets no kind. Text stays empty for a List or Object, which
    // use items or members instead.
    enum Kind { String, Number, Bool, Null, List, Object } kind = String;
    std::string text;  // a string's text; a number as written; true/false
    std::vector<Value> items;
    // A vector of pairs rather than a map, because the JSON is written in this order: the
    // parameters come out as the script and its form put them.
    std::vector<std::pair<std::string, Value>> members;
    // Declared here and made below, where a pair holding a Value is a complete type (clang's
    // library checks that when it makes them inside the class).
    Value();
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();
};
Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// Takes an optional '-', digits, then an optional fraction and exponent that each need a digit of
// their own. "-1.5e3" passes; "+1", ".5", "1." and "2e" do not and stay plain strings.
bool IsNumber(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    size_t digits = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    if (i == digits) return false;
    if (i < s.size() && s[i] == '.') {
        size_t f = ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        if (i == f) return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t e = i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        if (i == e) return false;
    }
    return i == s.size();
}

// The cast is needed: the character functions are undefined for negative values, and bytes of
// non-ASCII text are negative where char is signed.
bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Reads values and name=value pairs off one line.
class Reader {
public:
    // Keeps a view, not a copy, so the string read from must outlive the Reader and stay unchanged
    // while it is in use.
    explicit Reader(std::string_view s) : s_(s) {}
    bool AtEnd() {
        Skip();
        return i_ >= s_.size();
    }
    // A name directly followed by '=' and a value: the name (the reader past the '=').
    bool Named(std::string& name) {
        Skip();
        size_t j = i_;
        if (j >= s_.size() || !IsIdentStart(s_[j])) return false;
        while (j < s_.size() && IsIdent(s_[j])) ++j;
        // The '=' must touch both the name and its value. "volume=3" is a named value, while
        // "a==b" and "a= b" are not. On false the reader has passed blanks and nothing else, so
        // Read can take the same word as a value.
        if (j >= s_.size() || s_[j] != '=' || j + 1 >= s_.size() || s_[j + 1] == '=' || s_[j + 1] == ' ') return false;
        name = std::string(s_.substr(i_, j - i_));
        i_ = j + 1;
        return true;
    }
    // Reads one value and moves past it. Pass a fresh Value, since text, items and members are
    // appended to. On false, error says why and v may be half filled. The depth is 0 for a value
    // standing directly on the line and grows by one inside each list or group.
    bool Read(Value& v, std::string& error, int depth = 0) {
        Skip();
        if (i_ >= s_.size()) return Fail(error, "a value is missing");
        // Bounds the recursion, so a line of thousands of '[' gives a message instead of
        // exhausting the stack. Depths 0 to 32 are read; one deeper is refused.
        if (depth > 32) return Fail(error, "values nest too deeply");
        const char c = s_[i_];
        if (c == '"') return Quoted(v, error);
        if (c == '[') {
            ++i_;
            v.kind = Value::List;
            for (;;) {
                // Commas count as blanks between items, so "[1,,2 3]" is a list of three numbers
                // and a trailing comma is allowed.
                SkipSeparators();
                if (i_ >= s_.size()) return Fail(error, "a list is not closed with ']'");
                if (s_[i_] == ']') {
                    ++i_;
                    return true;
                }
                Value item;
                if (!Read(item, error, depth + 1)) return false;
                v.items.push_back(std::move(item));
            }
        }
        if (c == '{') {
            ++i_;
            v.kind = Value::Object;
            for (;;) {
                SkipSeparators();
                if (i_ >= s_.size()) return Fail(error, "a group is not closed with '}'");
                if (s_[i_] == '}') {
                    ++i_;
                    return true;
                }
                // The name must touch its '=' or ':', but blanks may follow it, since Read skips
                // them: "{x=1, y: 2}" has two members. Unlike a parameter's name, a member's name
                // may begin with a digit.
                size_t j = i_;
                while (j < s_.size() && IsIdent(s_[j])) ++j;
                if (j == i_ || j >= s_.size() || (s_[j] != '=' && s_[j] != ':'))
                    return Fail(error, "in { }, write name=value");
                std::string name(s_.substr(i_, j - i_));
                i_ = j + 1;
                Value member;
                if (!Read(member, error, depth + 1)) return false;
                v.members.emplace_back(std::move(name), std::move(member));
            }
        }
        // A bare word runs to a blank, or to a separator inside a list or group.
        size_t j = i_;
        // Commas and closing brackets end a word at depth above 0 and belong to it otherwise:
        // "a,b" on the line itself is one word, while "[a,b]" holds two.
        while (j < s_.size() && s_[j] != ' ' && s_[j] != '\t' &&
               !(depth > 0 && (s_[j] == ',' || s_[j] == ']' || s_[j] == '}')))
            ++j;
        // Happens inside a list or group alone, for example at the ',' of "{x=,}" or at the '}' of
        // "[}". At depth 0 a word takes at least the character it starts on.
        if (j == i_) return Fail(error, c == ',' ? "a ',' with no value before it" : "a bracket that closes nothing");
        std::string word(s_.substr(i_, j - i_));
        i_ = j;
        // Bare words alone get these kinds, and the case must match. Quoting keeps a string: 12 is
        // a number and "12" is text.
        if (word == "true" || word == "false") v.kind = Value::Bool;
        else if (word == "null") v.kind = Value::Null;
        else if (IsNumber(word)) v.kind = Value::Number;
        else v.kind = Value::String;
        v.text = std::move(word);
        return true;
    }

private:
    // Entered with the reader on the opening quote, and leaves it just past the closing one.
    bool Quoted(Value& v, std::string& error) {
        ++i_;
        v.kind = Value::String;
        while (i_ < s_.size()) {
            char c = s_[i_++];
            if (c == '"') return true;
            // A backslash that is the last character has nothing to escape. It is kept as text,
            // and the loop then ends in the "not closed" message.
            if (c == '\\' && i_ < s_.size()) {
                char e = s_[i_++];
                if (e == 'n') v.text += '\n';
                else if (e == 't') v.text += '\t';
                else if (e == '"' || e == '\\') v.text += e;
                else v.text += std::string("\\") + e;  // text tags keep their own escapes
                continue;
            }
            v.text += c;
        }
        return Fail(error, "a quoted text is not closed with '\"'");
    }
    bool Fail(std::string& error, const char* why) {
        error = why;
        return false;
    }
    void Skip() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
    }
    void SkipSeparators() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == ',')) ++i_;
    }
    std::string_view s_;
    size_t i_ = 0;
};

// ---- The flowchart file, laid out as the shipped files are (two-space indent) ----------------

void Escaped(std::string& out, std::string_view s) {
    // Appends s as a JSON string with its quotes. Newlines, tabs and other control characters may
    // not stand raw in JSON, so they are escaped.
    out += '"';
    for (char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// Declared ahead because WriteMembers and WriteValue call each other for nested groups and lists.
void WriteValue(std::string& out, const Value& v, int indent);

// The opening brace goes where the output stands, after "name: " for instance. Indent is the
// column of the line that holds it: members go two further in, and the closing brace returns to
// it.
void WriteMembers(std::string& out, const std::vector<std::pair<std::string, Value>>& members, int indent) {
    if (members.empty()) {
        out += "{}";
        return;
    }
    out += "{\n";
    for (size_t i = 0; i < members.size(); ++i) {
        out.append(static_cast<size_t>(indent + 2), ' ');
        Escaped(out, members[i].first);
        out += ": ";
        WriteValue(out, members[i].second, indent + 2);
        out += i + 1 < members.size() ? ",\n" : "\n";
    }
    out.append(static_cast<size_t>(indent), ' ');
    out += '}';
}

// Numbers and booleans are written with the script's own characters, so 1.50 stays 1.50 and loses
// nothing by passing through a float.
void WriteValue(std::string& out, const Value& v, int indent) {
    switch (v.kind) {
        case Value::String: Escaped(out, v.text); break;
        case Value::Number:
        case Value::Bool: out += v.text; break;
        case Value::Null: out += "null"; break;
        case Value::Object: WriteMembers(out, v.members, indent); break;
        case Value::List:
            if (v.items.empty()) {
                out += "[]";
                break;
            }
            out += "[\n";
            for (size_t i = 0; i < v.items.size(); ++i) {
                out.append(static_cast<size_t>(indent + 2), ' ');
                WriteValue(out, v.items[i], indent + 2);
                out += i + 1 < v.items.size() ? ",\n" : "\n";
            }
            out.append(static_cast<size_t>(indent), ' ');
            out += ']';
            break;
    }
}

Value Str(std::string s) {
    Value v;
    v.text = std::move(s);
    return v;
}
Value Num(int n) {
    Value v;
    v.kind = Value::Number;
    v.text = std::to_string(n);
    return v;
}

// ---- Names ------------------------------------------------------------------------------------

// "QL_PlaySFXCommand" -> "playSFX"; "QL_EndDay" -> "endDay".
std::string DerivedShortName(std::string type) {
    if (type.rfind("QL_", 0) == 0) type = type.substr(3);
    // The test is "more than 7", so a type named just "Command" is not cut down to an empty name
    // and becomes "command".
    if (type.size() > 7 && type.compare(type.size() - 7, 7, "Command") == 0) type.resize(type.size() - 7);
    if (!type.empty()) type[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(type[0])));
    return type;
}

// What a script's command word stands for: the type written to the JSON, and the form that says
// which parameters its values by position fill.
struct CommandWord {
    std::string type;
    ScriptForm form;
};

// Every short name and every registered type, for reading commands.
std::map<std::string, CommandWord> CommandWords() {
    // Emplace does not overwrite, so when two types claim one word, the type the factory lists
    // first keeps it. The full type name also works as a word, but has no slots: "call Intro" can
    // be written "Call block=Intro".
    std::map<std::string, CommandWord> words;
    for (const auto& type : CommandFactory::Names()) {
        for (auto& f : ScriptFormsOf(type)) words.emplace(f.shortName, CommandWord{type, f});
        words.emplace(type, CommandWord{type, ScriptForm{type, {}}});
    }
    return words;
}

// Returns an ending for an error message, or an empty string when no name is near enough, so the
// caller can append it without a test.
std::string Suggest(const std::string& word, const std::map<std::string, CommandWord>& words) {
    std::vector<std::string> names;
    for (const auto& [w, l] : words) names.push_back(w);
    const std::string near = NearestName(word, names);
    return near.empty() ? "" : " (did you mean '" + near + "'?)";
}

// Well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF), as the loader wants.
bool WellFormedUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length of the sequence. 0 marks a byte that cannot
        // start one, such as a stray continuation byte.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        // Keeps the lead byte's value bits, to which each continuation byte adds six. For E2 82
        // AC, n is 3: E2 & 0x0F is 2, then 0x82, then 0x20AC.
        uint32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d >> 6) != 2) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // The least value that needs n bytes, indexed by n. C0 80 decodes to 0, below 0x80, so it
        // is refused as overlong.
        static const uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n;
    }
    return true;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Strips blanks and tabs, not line endings; the compile takes those off before it calls this.
std::string Trim(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return std::string(s.substr(a, b - a));
}

// The "#N" tag at a command line's end: the id, and the line without it.
bool TakeIdTag(std::string& content, int& id) {
    // Expects trimmed text, since a blank after the digits would fail the digit test. "wait 2 #14"
    // becomes "wait 2" with id 14. When there is no tag, content and id are left as they were.
    size_t hash = content.rfind('#');
    if (hash == std::string::npos || hash == 0 || (content[hash - 1] != ' ' && content[hash - 1] != '\t')) return false;
    std::string digits = content.substr(hash + 1);
    // Nine digits at most, so stoi cannot overflow an int: 999999999 is below 2147483647.
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return false;
    id = std::stoi(digits);
    content = Trim(content.substr(0, hash));
    return true;
}

// One command line as parsed. The line counts from 1, and the params are in the order they are
// written to the JSON.
struct ScriptCommand {
    int line = 0;
    int id = -1;  // -1: not given yet
    std::string type;
    std::vector<std::pair<std::string, Value>> params;
};

struct ScriptBlock {
    std::string name;
    int line = 0;
    std::string description;
    bool entry = false;
    std::vector<ScriptCommand> commands;
};

}  // namespace

// Adds a form beside those the type already has; it replaces none. A compile gathers its words at
// the start, so a form registered later is seen by the next compile.
void RegisterScriptForm(std::string type, ScriptForm form) { Forms()[std::move(type)].push_back(std::move(form)); }

// A type without a declared form gets its derived short name and no slots, so its parameters must
// be written as name=value.
std::vector<ScriptForm> ScriptFormsOf(const std::string& type) {
    auto it = Forms().find(type);
    if (it != Forms().end()) return it->second;
    return {ScriptForm{DerivedShortName(type), {}}};
}

// Warnings do not count, so a script that has nothing but warnings is still written.
bool StoryCompile::ok() const {
    return std::none_of(problems.begin(), problems.end(), [](const ContentProblem& p) { return !p.warning; });
}

// Works in steps: parse the lines into blocks, settle the names, settle the ids, rewrite the
// script, make the JSON and terms, then load that JSON to check it. A bad line is reported and
// passed over instead of ending the run, so the outputs are filled even when there are errors.
// Callers must test ok() before they use them.
StoryCompile CompileStoryScript(std::string_view source, const std::string& fileName, const SpeakerIds& speakers) {
    StoryCompile out;
    auto problem = [&](int line, std::string message, std::string block = {}) {
        ContentProblem p;
        p.file = fileName;
        p.line = line;
        p.block = std::move(block);
        p.message = std::move(message);
        out.problems.push_back(std::move(p));
    };

    // Lines as written, each with its ending kept, so the script is written back unchanged but
    // for the tags and the record of ids.
    std::vector<std::string> lines;
    // Entry i holds line i + 1, which the tagging further down relies on. A last line without a
    // newline is kept without one.
    for (size_t start = 0; start < source.size();) {
        size_t nl = source.find('\n', start);
        size_t end = nl == std::string_view::npos ? source.size() : nl + 1;
        lines.emplace_back(source.substr(start, end - start));
        start = end;
    }

    std::string name, locId, description;
    bool haveDescription = false;
    std::vector<Value> variables;
    // The index into lines of the "last id" record, counted from 0; -1 while the script has none.
    int lastId = 0, lastIdLine = -1;
    std::vector<ScriptBlock> blocks;
    const auto words = CommandWords();

    for (size_t li = 0; li < lines.size(); ++li) {
        const int lineNo = static_cast<int>(li) + 1;
        std::string raw = lines[li];
        while (!raw.empty() && (raw.back() == '\n' || raw.back() == '\r')) raw.pop_back();
        // Drops the UTF-8 byte order mark from the working copy, as it would otherwise stick to
        // the first word and make it unknown. The entry in lines is left as read.
        if (li == 0 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw = raw.substr(3);
        if (!WellFormedUtf8(raw)) {
            problem(lineNo, "the line is not valid UTF-8 text");
            continue;
        }
        std::string text = Trim(raw);
        // A comment takes a whole line. "//" further along belongs to the text, so spoken lines
        // may hold it.
        if (text.empty() || text.rfind("//", 0) == 0) continue;

        if (text.rfind("==", 0) == 0) {
            Reader r(std::string_view(text).substr(2));
            ScriptBlock b;
            b.line = lineNo;
            Value v;
            std::string error;
            // The name is read as a value, so one with blanks needs quotes, and so does one that
            // reads as a number or as true, false or null.
            if (!r.Read(v, error) || v.kind != Value::String || v.text.empty()) {
                problem(lineNo, "a block needs a name: == Name [entry] [\"description\"]");
                continue;
            }
            b.name = v.text;
            while (!r.AtEnd()) {
                Value opt;
                if (!r.Read(opt, error)) {
                    problem(lineNo, error, b.name);
                    break;
                }
                // The first 'entry' marks the block, and the next string becomes its description:
                // == Intro entry "The first scene".
                if (opt.kind == Value::String && opt.text == "entry" && !b.entry) b.entry = true;
                else if (opt.kind == Value::String && b.description.empty()) b.description = opt.text;
                else problem(lineNo, "after a block's name come only 'entry' and a \"description\"", b.name);
            }
            // A repeated block is reported but still added, so the mistakes in its commands are
            // told in the same run. For lookups by name the first one's line stands, since emplace
            // keeps it.
            for (const auto& other : blocks)
                if (other.name == b.name)
                    problem(lineNo, "block '" + b.name + "' is also on line " + std::to_string(other.line), b.name);
            out.lineOfBlock.emplace(b.name, lineNo);
            blocks.push_back(std::move(b));
            continue;
        }

        // Header words have their meaning before the first block alone. After it, the same line is
        // read as speech or as a command.
        if (blocks.empty()) {
            // The header: what the flowchart is, before its first block.
            Reader r(text);
            Value word;
            std::string error;
            r.Read(word, error);
            // Wants exactly one string and then the end of the line, so "flowchart 7" is refused
            // while flowchart "7" is taken.
            auto one = [&](std::string& into, const char* what) {
                Value v;
                if (!r.Read(v, error) || v.kind != Value::String || !r.AtEnd())
                    problem(lineNo, std::string(what) + " takes one name or \"text\"");
                else into = v.text;
            };
            if (word.text == "flowchart") one(name, "flowchart");
            else if (word.text == "localization") one(locId, "localization");
            else if (word.text == "description") {
                one(description, "description");
                haveDescription = true;
            } else if (word.text == "variable") {
                Value key, type, value;
                Value var;
                var.kind = Value::Object;
                if (!r.Read(key, error) || !r.Read(type, error) || key.kind != Value::String ||
                    type.kind != Value::String) {
                    problem(lineNo, "write a variable as: variable NAME TYPE [VALUE]");
                    continue;
                }
                // Built as a JSON object straight away. The value keeps the kind it was written
                // with, so 10 goes out as a number and "10" as a string; with no value given, the
                // member is left out.
                var.members.emplace_back("key", key);
                var.members.emplace_back("type", type);
                if (!r.AtEnd()) {
                    if (!r.Read(value, error) || !r.AtEnd()) {
                        problem(lineNo, "write a variable as: variable NAME TYPE [VALUE]");
                        continue;
                    }
                    var.members.emplace_back("value", value);
                }
                variables.push_back(std::move(var));
            } else if (word.text == "last") {
                Value idWord, n;
                if (!r.Read(idWord, error) || idWord.text != "id" || !r.Read(n, error) || n.kind != Value::Number ||
                    !IsNumber(n.text) || n.text.find_first_of(".eE-") != std::string::npos || n.text.size() > 9 ||
                    !r.AtEnd())
                    problem(lineNo, "write the record of ids as: last id N");
                else {
                    // This is the highest id ever given, even when its line has since been
                    // deleted. New ids start above it, so a new line does not take over a deleted
                    // line's id and, with it, that line's translations.
                    lastId = std::stoi(n.text);
                    lastIdLine = static_cast<int>(li);
                }
            } else {
                problem(lineNo, "before the first block (== Name) come only flowchart, localization, description, "
                                "variable and last id lines");
            }
            continue;
        }

        ScriptBlock& block = blocks.back();
        ScriptCommand cmd;
        cmd.line = lineNo;
        // The tag must come off before the forms are tried: narration is known by its closing
        // quote, which in "Hello." #3 is not the last character.
        TakeIdTag(text, cmd.id);
        if (text.empty()) {
            problem(lineNo, "an id tag with no command", block.name);
            continue;
        }
        if (text.front() == '"') {
            // The length test is for a lone '"', which is both the first and the last character.
            if (text.size() < 2 || text.back() != '"') {
                problem(lineNo, "narration is written in double quotes: \"text\"", block.name);
                continue;
            }
            cmd.type = "Say";
            // Taken as written between the outer quotes, without the Reader: inner quotes need no
            // escape, and a backslash stays a backslash.
            cmd.params.emplace_back("text", Str(text.substr(1, text.size() - 2)));
            block.commands.push_back(std::move(cmd));
            continue;
        }
        size_t colon = 0;
        while (colon < text.size() && IsIdent(text[colon])) ++colon;
        // The colon must touch the name and be followed by a blank or the line's end, so "a:b" is
        // not speech. This comes before the command lookup, so "wait: 2" is a character named wait
        // saying "2".
        if (colon > 0 && IsIdentStart(text[0]) && colon < text.size() && text[colon] == ':' &&
            (colon + 1 == text.size() || text[colon + 1] == ' ')) {
            cmd.type = "Say";
            cmd.params.emplace_back("character", Str(text.substr(0, colon)));
            cmd.params.emplace_back("text", Str(Trim(std::string_view(text).substr(colon + 1))));
            block.commands.push_back(std::move(cmd));
            continue;
        }

        Reader r(text);
        Value word;
        std::string error;
        r.Read(word, error);
        auto w = words.find(word.text);
        if (word.kind != Value::String || w == words.end()) {
            problem(lineNo, "unknown command '" + word.text + "'" + Suggest(word.text, words) +
                                "; a line is written Name: text, narration \"text\"", block.name);
            continue;
        }
        cmd.type = w->second.type;
        // Refers into words, which is not changed and lasts to the end of the function.
        const ScriptForm& form = w->second.form;
        std::vector<std::pair<std::string, Value>> given;  // slot values, by slot
        std::vector<std::pair<std::string, Value>> named;
        size_t slot = 0;
        bool bad = false;
        while (!bad && !r.AtEnd()) {
            std::string pname;
            Value v;
            // Tried before a plain value, so a value by position that looks like name=value, such
            // as a=b, has to be quoted.
            if (r.Named(pname)) {
                if (!r.Read(v, error)) {
                    problem(lineNo, pname + "=: " + error, block.name);
                    bad = true;
                    break;
                }
                auto dup = [&](const auto& list) {
                    return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p.first == pname; });
                };
                // Also catches a parameter already filled by position, as in "wait 2 duration=3".
                // The comma operator keeps both actions under the if, and bad then ends the loop.
                if (dup(named) || dup(given))
                    problem(lineNo, "parameter '" + pname + "' is given twice", block.name), bad = true;
                named.emplace_back(pname, std::move(v));
                continue;
            }
            if (!named.empty()) {
                problem(lineNo, "values by position come before name=value ones", block.name);
                bad = true;
                break;
            }
            while (slot < form.slots.size() && !form.slots[slot].fixedValue.empty()) ++slot;
            // Slots with a fixed value were stepped over above and are not counted in the message:
            // for 'show', which has four slots, it says at most 3.
            if (slot >= form.slots.size()) {
                problem(lineNo,
                        "'" + word.text + "' takes " +
                            (form.slots.empty() ? std::string("no values by position") : "at most " +
                             std::to_string(std::count_if(form.slots.begin(), form.slots.end(),
                                                          [](const ScriptSlot& s) { return s.fixedValue.empty(); })) +
                             " values by position") +
                            "; write the others as name=value",
                        block.name);
                bad = true;
                break;
            }
            if (!r.Read(v, error)) {
                problem(lineNo, error, block.name);
                bad = true;
                break;
            }
            given.emplace_back(form.slots[slot++].parameter, std::move(v));
        }
        // A line with a mistake adds no command and so takes no id. The error already recorded
        // keeps BuildStory from writing the script.
        if (bad) continue;
        // Slots in the form's order (fixed ones and those given), then the named ones as written.
        for (const auto& s : form.slots) {
            if (!s.fixedValue.empty()) {
                // A fixed value is read by the same rules as a script's, so a form that fixes
                // "true" gets a boolean and not a string.
                Reader fr(s.fixedValue);
                Value fv;
                fr.Read(fv, error);
                cmd.params.emplace_back(s.parameter, std::move(fv));
                if (std::any_of(named.begin(), named.end(), [&](const auto& p) { return p.first == s.parameter; }))
                    problem(lineNo, "'" + word.text + "' sets " + s.parameter + " itself", block.name);
                continue;
            }
            for (auto& g : given)
                if (g.first == s.parameter) cmd.params.push_back(std::move(g));
        }
        for (auto& n : named) cmd.params.push_back(std::move(n));
        block.commands.push_back(std::move(cmd));
    }

    // Without header lines, "Day1.story" makes flowchart Day1 with localization Day1. A given
    // flowchart name also becomes the localization unless that is named too.
    if (name.empty()) name = fs::path(fileName).stem().string();
    if (locId.empty()) locId = name;
    // The name is a file name and, with the localization, part of every line's term id.
    auto plain = [](const std::string& s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return IsIdent(c) || c == '-'; });
    };
    if (!plain(name)) problem(0, "the flowchart's name '" + name + "' may hold only letters, digits, '_' and '-'");
    else if (!plain(locId))
        problem(0, "the localization '" + locId + "' may hold only letters, digits, '_' and '-'");
    out.flowchartName = name;
    out.localizationId = locId;
    if (blocks.empty()) problem(0, "the script has no block (== Name)");

    // Ids: a tag the compiler never gave out, or one given twice, is refused; new commands take
    // the next ids after the highest ever given.
    std::map<int, int> seen;  // id -> line
    for (const auto& b : blocks)
        for (const auto& c : b.commands) {
            // Commands without a tag get their id further down, once the given tags are checked.
            if (c.id < 0) continue;
            // With last id 12, the tag #15 is refused, and so is #0, because ids start at 1.
            if (c.id == 0 || c.id > lastId)
                problem(c.line, "id #" + std::to_string(c.id) + " was never given out (last id " +
                                    std::to_string(lastId) + "): remove the tag and compile, and the line gets one",
                        b.name);
            else if (auto [it, fresh] = seen.emplace(c.id, c.line); !fresh)
                problem(c.line, "id #" + std::to_string(c.id) + " is also on line " + std::to_string(it->second) +
                                    ": remove the tag of the copy and compile, and it gets its own",
                        b.name);
        }
    // Marks off the ids given in this run, whose lines still need a tag. With last id 12 and two
    // untagged commands, firstNew is 13, the commands get 13 and 14, and the new record is 14.
    const int firstNew = lastId + 1;
    for (auto& b : blocks)
        for (auto& c : b.commands)
            if (c.id < 0) c.id = ++lastId;
    for (const auto& b : blocks)
        for (const auto& c : b.commands) out.lineOfId.emplace(c.id, c.line);

    // The script with the new tags and the record of ids.
    auto splitEnding = [](std::string& l) {
        // Takes the ending off the line and returns it, so text can be added before it: "wait
        // 2\r\n" leaves "wait 2" and gives "\r\n". An empty line is all ending.
        size_t keep = l.find_last_not_of("\r\n");
        std::string ending = keep == std::string::npos ? l : l.substr(keep + 1);
        l.resize(l.size() - ending.size());
        return ending;
    };
    std::vector<std::string> written = lines;
    for (const auto& b : blocks)
        for (const auto& c : b.commands) {
            if (c.id < firstNew) continue;
            // Line numbers index this copy while it still matches lines. The tags must therefore
            // go in before the record is inserted below, which moves the lines after it.
            std::string& l = written[static_cast<size_t>(c.line - 1)];
            std::string ending = splitEnding(l);
            while (!l.empty() && (l.back() == ' ' || l.back() == '\t')) l.pop_back();
            l += " #" + std::to_string(c.id) + ending;
        }
    const std::string record = "last id " + std::to_string(lastId);
    if (lastIdLine >= 0) {
        std::string& l = written[static_cast<size_t>(lastIdLine)];
        std::string ending = splitEnding(l);
        l = record + ending;
    } else if (lastId > 0) {
        // Placed before the first block because the record is understood in the header alone;
        // after a block line it would be read as a command.
        const size_t at = blocks.empty() ? written.size() : static_cast<size_t>(blocks.front().line - 1);
        written.insert(written.begin() + static_cast<std::ptrdiff_t>(at), record + "\n\n");
    }
    for (const auto& l : written) out.source += l;

    // The flowchart file.
    std::vector<std::pair<std::string, Value>> root;
    root.emplace_back("name", Str(name));
    root.emplace_back("localizationId", Str(locId));
    // Follows the header line, not the text, so a description given as "" is still written.
    if (haveDescription) root.emplace_back("description", Str(description));
    Value vars;
    vars.kind = Value::List;
    // The list is written even when the script has no variables, and then as [].
    vars.items = variables;
    root.emplace_back("variables", vars);
    Value blockList;
    blockList.kind = Value::List;
    for (const auto& b : blocks) {
        Value bv;
        bv.kind = Value::Object;
        bv.members.emplace_back("name", Str(b.name));
        Value cmds;
        cmds.kind = Value::List;
        for (const auto& c : b.commands) {
            Value cv;
            cv.kind = Value::Object;
            cv.members.emplace_back("id", Num(c.id));
            cv.members.emplace_back("type", Str(c.type));
            for (const auto& p : c.params) cv.members.push_back(p);
            cmds.items.push_back(std::move(cv));
            if (c.type == "Say") {
                std::string speaker, line;
                for (const auto& p : c.params) {
                    if (p.first == "character" && p.second.kind == Value::String) speaker = p.second.text;
                    if (p.first == "text" && p.second.kind == Value::String) line = p.second.text;
                }
                auto known = speakers.find(speaker);
                const std::string id = known != speakers.end() ? known->second : Lower(speaker);
                out.terms.push_back({"SAY." + locId + "." + std::to_string(c.id) + "." + id, line, c.id});
            }
        }
        bv.members.emplace_back("commands", std::move(cmds));
        if (!b.description.empty()) bv.members.emplace_back("description", Str(b.description));
        if (b.entry) {
            Value t;
            t.kind = Value::Bool;
            t.text = "true";
            bv.members.emplace_back("entry", t);
        }
        blockList.items.push_back(std::move(bv));
    }
    root.emplace_back("blocks", std::move(blockList));
    WriteMembers(out.json, root, 0);
    out.json += "\n";
    // Order by id, not by place in the script, lets UpdateTermTable insert new lines from the
    // lowest up, each able to follow the one before.
    std::sort(out.terms.begin(), out.terms.end(), [](const StoryTerm& a, const StoryTerm& b) { return a.id < b.id; });

    // What the game's own loader says of it, told at the script's lines (with a line refused
    // above too, so one compile tells every mistake).
    if (!blocks.empty()) {
        // Filled by the loader and then dropped. The load is done for the problems it reports.
        Flowchart probe;
        std::vector<ContentProblem> loaded;
        LoadFlowchartText(out.json, fileName, probe, loaded);
        for (auto& p : loaded) {
            // The closest place wins: the command's line by id, else the block's line by name,
            // else 0 for the script as a whole.
            if (auto it = out.lineOfId.find(p.itemId); p.itemId >= 0 && it != out.lineOfId.end()) p.line = it->second;
            else if (auto b = out.lineOfBlock.find(p.block); !p.block.empty() && b != out.lineOfBlock.end())
                p.line = b->second;
            else p.line = 0;
            p.commandIndex = -1;  // the script's line says where
            out.problems.push_back(std::move(p));
        }
    }
    // Puts problems of the whole script first, as their line is 0. Stable, so problems on one line
    // stay in the order they were found.
    std::stable_sort(out.problems.begin(), out.problems.end(),
                     [](const ContentProblem& a, const ContentProblem& b) { return a.line < b.line; });
    return out;
}

// ---- The term table ---------------------------------------------------------------------------

namespace {

void CsvCell(std::string& out, const std::string& cell, bool quote) {
    // Quoting is forced by a comma, quote or line break in the cell, even when the caller did not
    // ask. Inner quotes are doubled: say "hi" is written "say ""hi""".
    if (!quote && cell.find_first_of(",\"\r\n") == std::string::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// "SAY.Day1.12.corrin" -> ("Day1", 12); false for keys of no line.
bool SplitLineKey(const std::string& key, std::string& locId, int& id) {
    if (key.rfind("SAY.", 0) != 0) return false;
    // Splits from the right. In "SAY.Day1.12.corrin" dot2 is 11 and dot1 is 8, so the id is the
    // "12" between them and the localization is the four characters from index 4. "SAY.12.x" is
    // refused, because its dot1 is the prefix's own dot at index 3.
    size_t dot2 = key.rfind('.');
    if (dot2 == std::string::npos || dot2 < 5) return false;
    size_t dot1 = key.rfind('.', dot2 - 1);
    if (dot1 == std::string::npos || dot1 < 4) return false;
    std::string n = key.substr(dot1 + 1, dot2 - dot1 - 1);
    if (n.empty() || n.size() > 9 || !std::all_of(n.begin(), n.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return false;
    locId = key.substr(4, dot1 - 4);
    id = std::stoi(n);
    return true;
}

}  // namespace

// Returns the whole table anew. Rows of the compiled scripts are matched by localization and id:
// found ones are refreshed, vanished ones dropped and missing ones inserted. A row with another
// sort of key, or whose localization has no term among the compiled scripts, stays, so a script
// that failed to compile does not lose its translations.
std::string UpdateTermTable(std::string_view table, const std::vector<const StoryCompile*>& compiled) {
    CsvTable csv = ParseCsv(table);
    std::vector<std::string> header = {"Key", "English"};
    size_t english = 1;
    std::vector<std::vector<std::string>> rows;
    if (!csv.rows.empty()) {
        header = csv.rows.front().cells;
        auto it = std::find(header.begin(), header.end(), "English");
        if (it == header.end()) header.push_back("English");
        // The column is searched for by name, so translators may order the columns as they like.
        // The key alone must stay first.
        english = static_cast<size_t>(std::find(header.begin(), header.end(), "English") - header.begin());
        for (size_t i = 1; i < csv.rows.size(); ++i) rows.push_back(csv.rows[i].cells);
    }
    if (header.empty() || header[0].empty()) {
        header = {"Key", "English"};
        english = 1;
    }
    // Gives each row the header's width, so that r[0] and r[english] exist below. Short rows are
    // filled with empty cells and longer ones are cut.
    for (auto& r : rows) r.resize(header.size());

    // Points into the compiled results, which are not changed while the table is built.
    std::map<std::string, std::map<int, const StoryTerm*>> wanted;  // locId -> id -> term
    for (const StoryCompile* c : compiled)
        for (const auto& t : c->terms) wanted[c->localizationId][t.id] = &t;

    std::vector<std::vector<std::string>> kept;
    std::map<std::string, std::set<int>> placed;
    for (auto& r : rows) {
        std::string loc;
        int id = 0;
        auto chart = SplitLineKey(r[0], loc, id) ? wanted.find(loc) : wanted.end();
        if (chart == wanted.end()) {
            kept.push_back(std::move(r));
            continue;
        }
        auto term = chart->second.find(id);
        // The insert also records the id as placed. When a second row has the same id the insert
        // fails, so the first row stays and the later one is dropped.
        if (term == chart->second.end() || !placed[loc].insert(id).second) continue;  // deleted line
        r[0] = term->second->key;  // a new speaker keeps the line's translations
        r[english] = term->second->english;
        kept.push_back(std::move(r));
    }
    // New lines: after the row of the same flowchart's line with the next lower id.
    for (const StoryCompile* c : compiled) {
        for (const auto& t : c->terms) {
            if (placed[c->localizationId].count(t.id)) continue;
            // The end of the table, used when this localization has no row yet.
            size_t at = kept.size();
            int bestBelow = -1;
            bool any = false;
            for (size_t i = 0; i < kept.size(); ++i) {
                std::string loc;
                int id = 0;
                if (!SplitLineKey(kept[i][0], loc, id) || loc != c->localizationId) continue;
                // With rows for ids 3, 5 and 9, a new 7 goes after 5, as that is the highest id
                // below it. A new 1 has no lower id and goes before the row of 3.
                if (!any && id > t.id) at = i;  // lower than all of them: before the first
                any = true;
                if (id < t.id && id > bestBelow) {
                    bestBelow = id;
                    at = i + 1;
                }
            }
            // As wide as the header. Columns other than the key and English stay empty until they
            // are translated.
            std::vector<std::string> row(header.size());
            row[0] = t.key;
            row[english] = t.english;
            kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
            placed[c->localizationId].insert(t.id);
        }
    }

    std::string out;
    for (size_t i = 0; i < header.size(); ++i) {
        if (i) out += ',';
        CsvCell(out, header[i], false);
    }
    out += '\n';
    for (const auto& r : kept) {
        for (size_t i = 0; i < r.size(); ++i) {
            if (i) out += ',';
            // Filled cells after the key are quoted whether they need it or not; keys are quoted
            // on need, and empty cells are left bare. One fixed style means unchanged content
            // gives the same text on the next run.
            CsvCell(out, r[i], i > 0 && !r[i].empty());
        }
        out += '\n';
    }
    return out;
}

SpeakerIds ReadSpeakerIds(const std::string& assetsDir) {
    // A broken file is the content check's to report; the lines then take the plain ids.
    SpeakerIds ids;
    platform::JsonText doc;
    std::string error;
    if (!platform::LoadJsonFile((fs::path(assetsDir) / "narrative" / "speakers.json").string(), doc, error)) return ids;
    const platform::JsonValue* list = platform::JsonMember(doc.root(), "speakers");
    if (!list || !list->IsObject()) return ids;
    for (const auto& m : list->GetObject()) {
        std::string id;
        // An entry whose value cannot be turned into a string is left out, and its speaker then
        // falls back to the lower-case name. For a repeated name, the first entry counts.
        if (platform::JsonToString(m.value, id)) ids.emplace(platform::JsonStringView(m.name), id);
    }
    return ids;
}

size_t StoryBuild::Errors() const {
    return static_cast<size_t>(std::count_if(problems.begin(), problems.end(), [](const auto& p) { return !p.warning; }));
}

// With write false it does the same work and fills changedFiles with what would change, but leaves
// the disk alone. An empty assetsDir means the application's own assets folder.
StoryBuild BuildStory(const std::string& assetsDir, bool write) {
    StoryBuild build;
    const fs::path root = assetsDir.empty() ? fs::path(Application::streamingAssetsPath()) : fs::path(assetsDir);
    auto fault = [&](const std::string& file, std::string message) {
        ContentProblem p;
        p.file = file;
        p.message = std::move(message);
        build.problems.push_back(std::move(p));
    };
    std::vector<fs::path> scripts;
    // The error_code overloads do not throw, so a missing story folder simply gives no scripts.
    std::error_code ec;
    for (fs::directory_iterator it(root / "story", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".story" && it->is_regular_file(ec)) scripts.push_back(it->path());
    // Directory order is unspecified. Sorting makes the order of problems and of new table rows
    // the same on each run, and settles which of two scripts with one flowchart name counts as the
    // first.
    std::sort(scripts.begin(), scripts.end());

    auto update = [&](const fs::path& path, const std::string& text) {
        std::string error;
        auto old = platform::ReadAllText(path.string());
        // A file that already holds this text is neither written nor listed, so a build without
        // changes touches nothing. A missing file counts as changed.
        if (old && *old == text) return;
        build.changedFiles.push_back(fs::relative(path, root, ec).string());
        if (write && !platform::WriteAllTextAtomic(path.string(), text, &error)) fault(path.string(), error);
    };

    const SpeakerIds speakers = ReadSpeakerIds(root.string());
    std::vector<StoryCompile> compiled;
    std::map<std::string, std::string> names;  // flowchart name -> script
    for (const auto& path : scripts) {
        ++build.scripts;
        const std::string label = path.filename().string();
        std::string error;
        auto text = platform::ReadTextFileCapped(path.string(), platform::kMaxAssetFileBytes, error);
        if (!text) {
            fault(label, error);
            continue;
        }
        StoryCompile c = CompileStoryScript(*text, label, speakers);
        if (auto [it, fresh] = names.emplace(c.flowchartName, label); !fresh)
            fault(label, "flowchart '" + c.flowchartName + "' is also made by " + it->second);
        // Copied before the ok() test, so warnings and errors are reported whether or not the
        // script is written.
        build.problems.insert(build.problems.end(), c.problems.begin(), c.problems.end());
        if (!c.ok()) continue;  // nothing of a script with an error is written
        update(path, c.source);
        update(root / "flowcharts" / (c.flowchartName + ".json"), c.json);
        compiled.push_back(std::move(c));
    }
    // The table is updated once, after the loop, with the scripts that compiled. The pointers are
    // taken here because a push_back during the loop could move the elements they point at.
    if (!compiled.empty()) {
        std::vector<const StoryCompile*> list;
        for (const auto& c : compiled) list.push_back(&c);
        const fs::path table = root / "localization" / "narrative.csv";
        // A missing table is read as empty text, and UpdateTermTable then begins one with the Key
        // and English columns.
        update(table, UpdateTermTable(platform::ReadAllText(table.string()).value_or(""), list));
    }
    return build;
}

// Compiles the scripts in memory, writes nothing, and changes the given problems in place. A
// problem is moved to a script line only when the flowchart on disk is exactly what its script
// compiles to, as otherwise its ids and blocks might not match the script's.
void PointAtStoryScripts(const std::string& assetsDir, std::vector<ContentProblem>& problems) {
    const fs::path root(assetsDir);
    const SpeakerIds speakers = ReadSpeakerIds(assetsDir);
    std::map<std::string, std::pair<std::string, StoryCompile>> byFlowchart;  // "Day1.json" -> script
    std::vector<ContentProblem> added;
    std::error_code ec;
    std::vector<fs::path> scripts;
    for (fs::directory_iterator it(root / "story", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".story" && it->is_regular_file(ec)) scripts.push_back(it->path());
    std::sort(scripts.begin(), scripts.end());
    for (const auto& path : scripts) {
        const std::string label = path.filename().string();
        std::string error;
        auto text = platform::ReadTextFileCapped(path.string(), platform::kMaxAssetFileBytes, error);
        if (!text) continue;
        StoryCompile c = CompileStoryScript(*text, label, speakers);
        const std::string file = c.flowchartName + ".json";
        if (!c.ok()) {
            // The game plays the flowchart as last compiled; the script's change is not in it.
            for (auto& p : c.problems)
                if (!p.warning) added.push_back(p);
            continue;
        }
        // A missing flowchart reads as empty and so counts as out of date. So does a script with a
        // new untagged command, since the compile gives it an id and an entry the file on disk
        // lacks.
        if (platform::ReadAllText((root / "flowcharts" / file).string()).value_or("") != c.json) {
            ContentProblem p;
            p.file = file;
            p.warning = true;
            p.message = "out of date with its script " + label + " (make story compiles it)";
            added.push_back(std::move(p));
            continue;
        }
        byFlowchart.emplace(file, std::make_pair(label, std::move(c)));
    }
    for (auto& p : problems) {
        // Flowcharts without a matching script, or with one that failed or is out of date, are not
        // in the map, and their problems keep the flowchart file's name.
        auto it = byFlowchart.find(p.file);
        if (it == byFlowchart.end()) continue;
        const StoryCompile& c = it->second.second;
        int line = 0;
        if (auto id = c.lineOfId.find(p.itemId); p.itemId >= 0 && id != c.lineOfId.end()) line = id->second;
        else if (auto b = c.lineOfBlock.find(p.block); !p.block.empty() && b != c.lineOfBlock.end()) line = b->second;
        if (line == 0) continue;  // the file as a whole: told of the flowchart file
        p.file = it->second.first;
        p.line = line;
        p.commandIndex = -1;
    }
    // Added after the loop, so these are not themselves looked up and moved.
    problems.insert(problems.end(), added.begin(), added.end());
}

// Returns 0 when there are no errors and 1 otherwise, for use as a process exit code. Warnings are
// printed but do not change the result.
int RunStoryCompile(const std::string& assetsDir) {
    // The commands check what they name (clips, orders, branches) against this folder's files.
    if (!assetsDir.empty()) Application::SetStreamingAssetsPath(assetsDir);
    StoryBuild b = BuildStory(assetsDir, true);
    for (const auto& p : b.problems) std::printf("%s\n", p.ToString().c_str());
    for (const auto& f : b.changedFiles) std::printf("wrote %s\n", f.c_str());
    std::printf("story compile: %d scripts, %zu files written, %zu problem%s\n", b.scripts, b.changedFiles.size(),
                b.Errors(), b.Errors() == 1 ? "" : "s");
    std::fflush(stdout);
    return b.Errors() == 0 ? 0 : 1;
}

}  // namespace engine::narrative

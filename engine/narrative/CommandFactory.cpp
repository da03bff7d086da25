/*
 * Keeps a process-wide table from command names to creators, and turns one JSON entry into typed
 * parameters for the command built from it. Create makes an object by name and stamps that name on
 * it; the object then pulls its values through a CommandArgs. Optional and required readers alike
 * go through Find, which records each key asked for, so UnusedKeys can afterwards list what nobody
 * read. Failures don't throw: they are appended to a problem list the caller owns, and reading
 * goes on with a fallback.
 */
#include "engine/narrative/CommandFactory.h"

#include <algorithm>
#include <map>


#include "engine/core/Log.h"
#include "engine/platform/JsonRead.h"

namespace engine::narrative {

namespace {
struct Entry {
    CommandFactory::Creator creator;
    // Set by Override only. It keeps a later Register of the same name quiet, since losing to an
    // override is expected.
    bool overridden = false;
};
// A function-local static is built on first use, so registration objects in other source files can
// call Register during static initialisation in whatever order they run. The transparent
// comparator lets a string_view be looked up without making a string.
std::map<std::string, Entry, std::less<>>& Registry() {
    static std::map<std::string, Entry, std::less<>> r;
    return r;
}
}  // namespace

std::string ContentProblem::ToString() const {
    std::string s = file.empty() ? std::string("(content)") : file;
    if (!block.empty()) s += ": block '" + block + "'";
    if (commandIndex >= 0) {
        s += ", command " + std::to_string(commandIndex);
        std::string detail;
        if (itemId >= 0) detail = "id " + std::to_string(itemId);
        if (!commandType.empty()) detail += (detail.empty() ? "" : ", ") + commandType;
        if (!detail.empty()) s += " (" + detail + ")";
    }
    s += ": " + (warning ? "warning: " : std::string()) + message;
    if (line > 0) s += " (line " + std::to_string(line) + ")";
    return s;
}

bool CommandFactory::Register(std::string name, Creator creator) {
    auto& r = Registry();
    auto it = r.find(name);
    if (it != r.end()) {
        if (!it->second.overridden) Log::Warning("narrative: command '" + name + "' is registered twice");
        return false;
    }
    r.emplace(std::move(name), Entry{std::move(creator), false});
    return true;
}

void CommandFactory::Override(std::string name, Creator creator) {
    Registry()[std::move(name)] = Entry{std::move(creator), true};
}

// Returns null for an unknown name. The type name is set after construction, so a command's
// constructor still sees it empty.
std::unique_ptr<Command> CommandFactory::Create(std::string_view name) {
    auto& r = Registry();
    auto it = r.find(name);
    if (it == r.end()) return nullptr;
    std::unique_ptr<Command> c = it->second.creator();
    if (c) c->typeName_ = std::string(name);
    return c;
}

// Hands out a copy of the creator, which stays usable after the entry is replaced. Restoring it
// has to go through Override, because Register refuses a name already present.
CommandFactory::Creator CommandFactory::Find(std::string_view name) {
    auto& r = Registry();
    auto it = r.find(name);
    return it == r.end() ? Creator() : it->second.creator;
}

bool CommandFactory::IsRegistered(std::string_view name) { return Registry().count(name) > 0; }

std::vector<std::string> CommandFactory::Names() {
    std::vector<std::string> out;
    for (const auto& [k, v] : Registry()) out.push_back(k);
    return out;
}

CommandArgs::CommandArgs(const rapidjson::Value& entry, Flowchart* flowchart, ContentProblem where,
                         std::vector<ContentProblem>& problems)
    : entry_(entry), flowchart_(flowchart), where_(std::move(where)), problems_(problems) {}

// The stored location serves as a template: it is copied for each problem and only the message is
// filled in. The list may be shared with other entries, so this object's own errors are counted
// apart.
void CommandArgs::Error(std::string message) {
    ContentProblem p = where_;
    p.message = std::move(message);
    problems_.push_back(std::move(p));
    ++errors_;
}

bool CommandArgs::Has(std::string_view key) const { return platform::JsonMember(entry_, key) != nullptr; }

// A key written as null counts as absent here and in Find, while Has checks just for the member.
// Neither Has nor Present marks the key as used.
bool CommandArgs::Present(std::string_view key) const {
    const rapidjson::Value* v = platform::JsonMember(entry_, key);
    return v && !v->IsNull();
}

const rapidjson::Value* CommandArgs::Find(std::string_view key, bool required) {
    // The key is recorded before the lookup, so it counts as read even if its value is then
    // rejected for a wrong type.
    if (std::find(used_.begin(), used_.end(), key) == used_.end()) used_.emplace_back(key);
    const rapidjson::Value* v = platform::JsonMember(entry_, key);
    if (!v || v->IsNull()) {
        if (required) Error("missing parameter '" + std::string(key) + "'");
        return nullptr;
    }
    return v;
}

std::string CommandArgs::String(std::string_view key, std::string fallback) {
    const rapidjson::Value* v = Find(key, false);
    if (!v) return fallback;
    std::string s;
    if (!platform::JsonToString(*v, s)) {
        Error("parameter '" + std::string(key) + "' must be a string");
        return fallback;
    }
    return s;
}

std::string CommandArgs::RequireString(std::string_view key) {
    if (!Present(key)) {
        // Called for its side effects: it marks the key and reports it missing. A value of the
        // wrong type is reported by the optional reader below instead, so one mistake gives one
        // message.
        Find(key, true);
        return {};
    }
    return String(key);
}

int CommandArgs::Int(std::string_view key, int fallback) {
    const rapidjson::Value* v = Find(key, false);
    if (!v) return fallback;
    // Two checks give two messages: 2.5 is not a whole number, while 3000000000 is whole but does
    // not fit an int.
    if (!platform::JsonIsWholeNumber(*v)) {
        Error("parameter '" + std::string(key) + "' must be a whole number");
        return fallback;
    }
    int n = 0;
    if (!platform::JsonToInt(*v, n)) {
        Error("parameter '" + std::string(key) + "' is out of range");
        return fallback;
    }
    return n;
}

int CommandArgs::RequireInt(std::string_view key) {
    if (!Present(key)) {
        Find(key, true);
        return 0;
    }
    return Int(key);
}

float CommandArgs::Float(std::string_view key, float fallback) {
    const rapidjson::Value* v = Find(key, false);
    if (!v) return fallback;
    if (!v->IsNumber()) {
        Error("parameter '" + std::string(key) + "' must be a number");
        return fallback;
    }
    float f = 0;
    if (!platform::JsonToFloat(*v, f)) {
        Error("parameter '" + std::string(key) + "' is out of range");
        return fallback;
    }
    return f;
}

float CommandArgs::RequireFloat(std::string_view key) {
    if (!Present(key)) {
        Find(key, true);
        return 0;
    }
    return Float(key);
}

bool CommandArgs::Bool(std::string_view key, bool fallback) {
    const rapidjson::Value* v = Find(key, false);
    if (!v) return fallback;
    bool b = false;
    if (!platform::JsonToBool(*v, b)) {
        Error("parameter '" + std::string(key) + "' must be true or false");
        return fallback;
    }
    return b;
}

bool CommandArgs::RequireBool(std::string_view key) {
    if (!Present(key)) {
        Find(key, true);
        return false;
    }
    return Bool(key);
}

std::vector<std::string> CommandArgs::StringList(std::string_view key) {
    std::vector<std::string> out;
    const rapidjson::Value* v = Find(key, false);
    if (!v) return out;
    if (!v->IsArray()) {
        Error("parameter '" + std::string(key) + "' must be a list of strings");
        return out;
    }
    for (const auto& e : v->GetArray()) {
        std::string s;
        if (!platform::JsonToString(e, s)) {
            Error("parameter '" + std::string(key) + "' must be a list of strings");
            // One bad element empties the whole list, so a caller never works with part of it.
            out.clear();
            return out;
        }
        out.push_back(std::move(s));
    }
    return out;
}

const rapidjson::Value* CommandArgs::Raw(std::string_view key) { return Find(key, false); }

std::vector<std::string> CommandArgs::UnusedKeys() const {
    std::vector<std::string> out;
    if (!entry_.IsObject()) return out;
    for (const auto& m : entry_.GetObject()) {
        std::string k(platform::JsonStringView(m.name));
        // These keys belong to the entry itself rather than to a command's parameters, so they are
        // never listed as unread.
        if (k == "id" || k == "type" || k == "enabled") continue;
        // The second search keeps a key that is repeated in the JSON object from being listed
        // twice.
        if (std::find(used_.begin(), used_.end(), k) == used_.end() &&
            std::find(out.begin(), out.end(), k) == out.end())
            out.push_back(k);
    }
    return out;
}

}  // namespace engine::narrative

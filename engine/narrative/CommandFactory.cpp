#include "engine/narrative/CommandFactory.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine::narrative {

namespace {
struct Entry {
    CommandFactory::Creator creator;
    bool overridden = false;
};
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
    return s + ": " + message;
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

std::unique_ptr<Command> CommandFactory::Create(std::string_view name) {
    auto& r = Registry();
    auto it = r.find(name);
    if (it == r.end()) return nullptr;
    std::unique_ptr<Command> c = it->second.creator();
    if (c) c->typeName_ = std::string(name);
    return c;
}

bool CommandFactory::IsRegistered(std::string_view name) { return Registry().count(name) > 0; }

std::vector<std::string> CommandFactory::Names() {
    std::vector<std::string> out;
    for (const auto& [k, v] : Registry()) out.push_back(k);
    return out;
}

CommandArgs::CommandArgs(const nlohmann::json& entry, Flowchart* flowchart, ContentProblem where,
                         std::vector<ContentProblem>& problems)
    : entry_(entry), flowchart_(flowchart), where_(std::move(where)), problems_(problems) {}

void CommandArgs::Error(std::string message) {
    ContentProblem p = where_;
    p.message = std::move(message);
    problems_.push_back(std::move(p));
    ++errors_;
}

bool CommandArgs::Has(std::string_view key) const {
    return entry_.is_object() && entry_.find(key) != entry_.end();
}

const nlohmann::json* CommandArgs::Find(std::string_view key, bool required, const char* typeName) {
    if (std::find(used_.begin(), used_.end(), key) == used_.end()) used_.emplace_back(key);
    if (!entry_.is_object()) return nullptr;
    auto it = entry_.find(key);
    if (it == entry_.end() || it->is_null()) {
        if (required) Error("missing parameter '" + std::string(key) + "'");
        return nullptr;
    }
    (void)typeName;
    return &*it;
}

std::string CommandArgs::String(std::string_view key, std::string fallback) {
    const nlohmann::json* v = Find(key, false, "string");
    if (!v) return fallback;
    if (!v->is_string()) {
        Error("parameter '" + std::string(key) + "' must be a string");
        return fallback;
    }
    return v->get<std::string>();
}

std::string CommandArgs::RequireString(std::string_view key) {
    if (!Has(key) || entry_.find(key)->is_null()) {
        Find(key, true, "string");
        return {};
    }
    return String(key);
}

int CommandArgs::Int(std::string_view key, int fallback) {
    const nlohmann::json* v = Find(key, false, "integer");
    if (!v) return fallback;
    if (!v->is_number_integer()) {
        Error("parameter '" + std::string(key) + "' must be a whole number");
        return fallback;
    }
    auto n = v->get<long long>();
    if (n < -2147483648LL || n > 2147483647LL) {
        Error("parameter '" + std::string(key) + "' is out of range");
        return fallback;
    }
    return static_cast<int>(n);
}

int CommandArgs::RequireInt(std::string_view key) {
    if (!Has(key) || entry_.find(key)->is_null()) {
        Find(key, true, "integer");
        return 0;
    }
    return Int(key);
}

float CommandArgs::Float(std::string_view key, float fallback) {
    const nlohmann::json* v = Find(key, false, "number");
    if (!v) return fallback;
    if (!v->is_number()) {
        Error("parameter '" + std::string(key) + "' must be a number");
        return fallback;
    }
    return v->get<float>();
}

float CommandArgs::RequireFloat(std::string_view key) {
    if (!Has(key) || entry_.find(key)->is_null()) {
        Find(key, true, "number");
        return 0;
    }
    return Float(key);
}

bool CommandArgs::Bool(std::string_view key, bool fallback) {
    const nlohmann::json* v = Find(key, false, "boolean");
    if (!v) return fallback;
    if (!v->is_boolean()) {
        Error("parameter '" + std::string(key) + "' must be true or false");
        return fallback;
    }
    return v->get<bool>();
}

bool CommandArgs::RequireBool(std::string_view key) {
    if (!Has(key) || entry_.find(key)->is_null()) {
        Find(key, true, "boolean");
        return false;
    }
    return Bool(key);
}

std::vector<std::string> CommandArgs::StringList(std::string_view key) {
    std::vector<std::string> out;
    const nlohmann::json* v = Find(key, false, "list");
    if (!v) return out;
    if (!v->is_array()) {
        Error("parameter '" + std::string(key) + "' must be a list of strings");
        return out;
    }
    for (const auto& e : *v) {
        if (!e.is_string()) {
            Error("parameter '" + std::string(key) + "' must be a list of strings");
            out.clear();
            return out;
        }
        out.push_back(e.get<std::string>());
    }
    return out;
}

const nlohmann::json* CommandArgs::Raw(std::string_view key) { return Find(key, false, "value"); }

std::vector<std::string> CommandArgs::UnusedKeys() const {
    std::vector<std::string> out;
    if (!entry_.is_object()) return out;
    for (auto it = entry_.begin(); it != entry_.end(); ++it) {
        const std::string& k = it.key();
        if (k == "id" || k == "type" || k == "enabled") continue;
        if (std::find(used_.begin(), used_.end(), k) == used_.end()) out.push_back(k);
    }
    return out;
}

}  // namespace engine::narrative

#include "engine/store/StoreUserState.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonNumber.h"

namespace engine::store {

std::string StoreUserState::PathFor(const std::string& storeName, const std::string& userId) {
    return Application::persistentDataPath() + "/Store/" + storeName + "/" + userId + ".json";
}

void StoreUserState::Clear() {
    achievements.clear();
    intStats.clear();
    floatStats.clear();
}

bool StoreUserState::Load(const std::string& path) {
    Clear();
    if (!platform::FileExists(path)) return true;
    std::string reason;
    auto text = platform::ReadAllText(path, &reason);
    if (text) {
        try {
            const auto j = nlohmann::json::parse(*text);
            if (!j.is_object()) throw std::runtime_error("not an object");
            auto section = [&](const char* name) -> const nlohmann::json* {
                auto it = j.find(name);
                if (it == j.end()) return nullptr;
                if (!it->is_object()) throw std::runtime_error(std::string(name) + " is not an object");
                return &*it;
            };
            if (auto* a = section("achievements")) {
                for (auto it = a->begin(); it != a->end(); ++it) {
                    if (!it->is_boolean()) throw std::runtime_error("achievement " + it.key() + " is not true/false");
                    achievements[it.key()] = it->get<bool>();
                }
            }
            if (auto* s = section("stats")) {
                for (auto it = s->begin(); it != s->end(); ++it) {
                    if (!it->is_number_integer()) throw std::runtime_error("stat " + it.key() + " is not a whole number");
                    const auto v = it->get<int64_t>();
                    if (v < INT32_MIN || v > INT32_MAX) throw std::runtime_error("stat " + it.key() + " out of range");
                    intStats[it.key()] = static_cast<int32_t>(v);
                }
            }
            if (auto* s = section("floatStats")) {
                for (auto it = s->begin(); it != s->end(); ++it) {
                    if (!it->is_number()) throw std::runtime_error("stat " + it.key() + " is not a number");
                    floatStats[it.key()] = it->get<float>();
                }
            }
            return true;
        } catch (const std::exception& e) {
            reason = e.what();
        }
    }
    Clear();
    const auto aside = platform::MoveAside(path, ".damaged");
    Log::Error("Store state file " + path + " cannot be read (" + reason + ")" +
               (aside ? "; moved aside as " + *aside : std::string()) + "; starting empty");
    return false;
}

bool StoreUserState::Save(const std::string& path, std::string* error) const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["achievements"] = nlohmann::ordered_json::object();
    for (const auto& [k, v] : achievements) j["achievements"][k] = v;
    j["stats"] = nlohmann::ordered_json::object();
    for (const auto& [k, v] : intStats) j["stats"][k] = v;
    j["floatStats"] = nlohmann::ordered_json::object();
    for (const auto& [k, v] : floatStats) j["floatStats"][k] = platform::FloatForJson(v);
    const auto slash = path.find_last_of('/');
    if (slash != std::string::npos && !platform::CreateDirectories(path.substr(0, slash), error)) return false;
    return platform::WriteAllTextAtomic(path, j.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                                        error);
}

}  // namespace engine::store

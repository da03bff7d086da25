/*
 * Keeps builder functions in one map by name and runs them on request. Lookups go through Find, so
 * a name registered with an empty function counts as missing for Has and Instantiate, though Names
 * still lists it.
 */
#include "engine/core/Templates.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::map<std::string, Prefab, std::less<>>& Registry() {
    static std::map<std::string, Prefab, std::less<>> registry;  // built before any static registration uses it
    return registry;
}
}  // namespace

void Templates::Register(std::string name, Prefab builder) { Registry()[std::move(name)] = std::move(builder); }

bool Templates::Has(std::string_view name) { return Find(name) != nullptr; }

const Prefab* Templates::Find(std::string_view name) {
    auto& r = Registry();
    auto it = r.find(name);
    // The pointer leads into the map's own node: adding other names leaves it valid, but
    // unregistering this one ends it.
    return it != r.end() && it->second ? &it->second : nullptr;
}

GameObject* Templates::Instantiate(std::string_view name, GameObject* parent) {
    const Prefab* p = Find(name);
    if (!p) {
        Log::Error("no template named '" + std::string(name) + "'");
        return nullptr;
    }
    return engine::Instantiate(*p, parent);
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    for (const auto& [n, p] : Registry()) names.push_back(n);
    return names;
}

void Templates::Unregister(std::string_view name) {
    auto& r = Registry();
    if (auto it = r.find(name); it != r.end()) r.erase(it);
}

}  // namespace engine

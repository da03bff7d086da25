#pragma once
// What a store stand-in remembers for one user: achievements and stats, kept in a JSON file
// under the persistent data folder (Store/<store>/<user>.json) so a player can see what the game
// reported. A damaged file is set aside and the user starts empty.
#include <cstdint>
#include <map>
#include <string>

namespace engine::store {

class StoreUserState {
public:
    std::map<std::string, bool> achievements;
    std::map<std::string, int32_t> intStats;
    std::map<std::string, float> floatStats;

    static std::string PathFor(const std::string& storeName, const std::string& userId);
    // Reads the file (missing: empty). Returns false, logging one error naming the file, when it
    // was damaged; it is then moved aside and the state is empty.
    bool Load(const std::string& path);
    bool Save(const std::string& path, std::string* error) const;
    void Clear();
};

}  // namespace engine::store

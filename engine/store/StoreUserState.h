#pragma once
// What a store stand-in remembers for one user: achievements and stats, kept in a JSON file
// under the persistent data folder (Store/<store>/<user>.json) so a player can see what the game
// reported. A damaged file is set aside and the user starts empty.
#include <cstdint>
#include <functional>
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
    // The same file, written off the frame by the process's file writer, so a frame never waits
    // for the disk; `done` hears whether it was written (with the reason when not) once the disk
    // has answered, on the thread that delivers the writer's results. Outside a frame the call
    // waits for the write. False when the write is known to have failed by the time it returns.
    using Done = std::function<void(bool written, const std::string& error)>;
    bool SaveOffTheFrame(const std::string& path, Done done) const;
    void Clear();

private:
    std::string Json() const;
};

}  // namespace engine::store

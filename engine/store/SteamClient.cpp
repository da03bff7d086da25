/*
 * Holds one user's achievements and stats in two copies: getters and setters work on working_, and
 * state_ follows once a store has reached the disk. Init must succeed first, since the calls that
 * go through Usable fail until then. StoreStats hands the file to StoreUserState, its completion
 * queues the result, and RunCallbacks passes that to onUserStatsStored, so a caller has to keep
 * pumping to hear it.
 */
#include "engine/store/SteamClient.h"

#include <memory>

#include "engine/core/Log.h"

namespace engine::store {

namespace {
std::unique_ptr<SteamClient>& Instance() {
    static std::unique_ptr<SteamClient> client;
    return client;
}
}  // namespace

SteamClient& SteamClient::Get() {
    auto& client = Instance();
    if (!client) client = std::make_unique<SteamClient>();
    return *client;
}

// The old client dies on the assignment, so references from an earlier Get dangle. Its alive_ dies
// with it, which silences the completions of writes still under way.
void SteamClient::ResetForTests(Options options) {
    auto client = std::make_unique<SteamClient>();
    client->options = options;
    Instance() = std::move(client);
}

std::string SteamClient::StatePath() const { return StoreUserState::PathFor("Steam", std::to_string(options.steamId)); }

bool SteamClient::Init() {
    if (initialized_) return true;
    if (!options.clientRunning || faults.Check("Init")) return false;
    initialized_ = true;
    // The result is not used: a damaged file leaves an empty state and Init still succeeds.
    state_.Load(StatePath());
    working_ = state_;
    return true;
}

void SteamClient::Shutdown() {
    initialized_ = false;
    queue_.clear();
}

void SteamClient::RunCallbacks() {
    // Counting first keeps an entry put back here from being seen twice in one pump: with a delay
    // of 2, two calls count down and the third delivers. The empty check covers a callback that
    // calls Shutdown.
    size_t n = queue_.size();
    while (n-- > 0 && !queue_.empty()) {
        Pending p = queue_.front();
        queue_.pop_front();
        if (p.framesLeft > 0) {
            --p.framesLeft;
            queue_.push_back(p);
            continue;
        }
        if (onUserStatsStored) onUserStatsStored(p.ok);
    }
}

bool SteamClient::GetStat(const std::string& name, int32_t& value) const {
    if (!Usable("GetStat")) return false;
    auto it = working_.intStats.find(name);
    value = it == working_.intStats.end() ? 0 : it->second;
    return true;
}

bool SteamClient::SetStat(const std::string& name, int32_t value) {
    if (!Usable("SetStat")) return false;
    working_.intStats[name] = value;
    return true;
}

bool SteamClient::GetAchievement(const std::string& name, bool& achieved) const {
    if (!Usable("GetAchievement")) return false;
    auto it = working_.achievements.find(name);
    achieved = it != working_.achievements.end() && it->second;
    return true;
}

bool SteamClient::SetAchievement(const std::string& name) {
    if (!Usable("SetAchievement")) return false;
    working_.achievements[name] = true;
    return true;
}

bool SteamClient::StoreStats() {
    if (!Usable("StoreStats")) return false;
    // Written off the frame: the file's state is the stored one, and the callback is queued, once
    // the disk has answered.
    return working_.SaveOffTheFrame(StatePath(), [this, alive = std::weak_ptr<bool>(alive_), stored = working_](
                                                     bool ok, const std::string& error) {
        if (alive.expired()) return;  // a client made afresh since
        if (ok) state_ = stored;
        else Log::Error("Steam stand-in could not store stats: " + error);
        // Failures are queued too, with the delay in force when the write finishes.
        queue_.push_back({delayFrames_, ok});
    });
}

bool SteamClient::ResetAllStats(bool achievementsToo) {
    if (!Usable("ResetAllStats")) return false;
    working_.intStats.clear();
    working_.floatStats.clear();
    if (achievementsToo) working_.achievements.clear();
    return StoreStats();
}

}  // namespace engine::store

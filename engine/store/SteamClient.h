#pragma once
// A local stand-in for the Steam-like store client: initialised flag, 64-bit user id, get/set of
// integer stats and achievements, store, reset and a callback pump. State per user in a JSON
// file; tests can make any call fail and delay the stored callback by frames.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/store/FaultPlan.h"
#include "engine/store/StoreUserState.h"

namespace engine::store {

struct SteamOptions {
    bool clientRunning = true;
    uint64_t steamId = 76561190000000001ull;
};

class SteamClient {
public:
    using Options = SteamOptions;

    static SteamClient& Get();
    static void ResetForTests(Options options = Options{});

    Options options;
    FaultPlan faults;
    void SetCallbackDelayFrames(int frames) { delayFrames_ = frames < 0 ? 0 : frames; }

    // Returns whether the client is initialised afterwards.
    bool Init();
    bool IsInitialized() const { return initialized_; }
    uint64_t GetSteamID() const { return initialized_ ? options.steamId : 0; }
    void Shutdown();
    void RunCallbacks();
    // Called for every finished StoreStats (true when written).
    std::function<void(bool)> onUserStatsStored;

    bool GetStat(const std::string& name, int32_t& value) const;
    bool SetStat(const std::string& name, int32_t value);
    bool GetAchievement(const std::string& name, bool& achieved) const;
    bool SetAchievement(const std::string& name);
    // False when the client is not usable, or the write failed before the call returned (outside
    // a frame); in a frame the result comes by onUserStatsStored.
    bool StoreStats();
    bool ResetAllStats(bool achievementsToo);

    // What the store holds (as last stored: in a frame, once its file is written).
    const StoreUserState& State() const { return state_; }
    std::string StatePath() const;

private:
    bool Usable(const char* call) const { return initialized_ && !faults.Check(call); }
    bool initialized_ = false;
    int delayFrames_ = 0;
    StoreUserState state_;
    StoreUserState working_;
    struct Pending {
        int framesLeft;
        bool ok;
    };
    std::deque<Pending> queue_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for the writes still on their way
};

}  // namespace engine::store

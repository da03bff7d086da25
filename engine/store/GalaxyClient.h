#pragma once
// A local stand-in for the GOG-like store client: initialise with the game's client id and
// secret, sign the user in, deliver callbacks from a per-frame pump, and keep the user's stats
// and achievements in a JSON file. Every call reports failure through its error text (the real
// client throws); tests can make any call fail and delay callbacks by frames.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/FaultPlan.h"
#include "engine/store/StoreUserState.h"

namespace engine::store {

class IAuthListener {
public:
    virtual ~IAuthListener() = default;
    virtual void OnAuthSuccess() = 0;
    virtual void OnAuthFailure(const std::string& reason) = 0;
    virtual void OnAuthLost() = 0;
};
class IUserStatsAndAchievementsRetrieveListener {
public:
    virtual ~IUserStatsAndAchievementsRetrieveListener() = default;
    virtual void OnUserStatsAndAchievementsRetrieveSuccess(uint64_t userId) = 0;
    virtual void OnUserStatsAndAchievementsRetrieveFailure(uint64_t userId, const std::string& reason) = 0;
};
class IAchievementChangeListener {
public:
    virtual ~IAchievementChangeListener() = default;
    virtual void OnAchievementUnlocked(const std::string& name) = 0;
};
class IStatsAndAchievementsStoreListener {
public:
    virtual ~IStatsAndAchievementsStoreListener() = default;
    virtual void OnUserStatsAndAchievementsStoreSuccess() = 0;
    virtual void OnUserStatsAndAchievementsStoreFailure(const std::string& reason) = 0;
};

struct GalaxyOptions {
    bool clientRunning = true;        // a store client is present on this machine
    uint64_t userId = 46988755000001;  // the account signed in to it
    bool signInSucceeds = true;
};

class GalaxyClient {
public:
    using Options = GalaxyOptions;

    static GalaxyClient& Get();
    // Fresh client with the given options (tests; also read NIGHTCAFE_STORE_OFFLINE=1 at start).
    static void ResetForTests(Options options = Options{});

    Options options;
    FaultPlan faults;
    void SetCallbackDelayFrames(int frames) { delayFrames_ = frames < 0 ? 0 : frames; }

    // Lifecycle.
    void Init(const std::string& clientId, const std::string& clientSecret, std::string* error);
    bool IsInitialized() const { return initialized_; }
    void SignIn(std::string* error);
    bool IsSignedIn(std::string* error) const;
    bool IsLoggedOn(std::string* error) const;
    uint64_t GetGalaxyID() const { return signedIn_ ? options.userId : 0; }
    void ProcessData();
    void Shutdown(std::string* error);
    // The store takes the sign-in away (the auth listeners hear it on the next pump).
    void LoseAuthorization();

    // Stats and achievements of the signed-in user.
    void RequestUserStatsAndAchievements(std::string* error);
    bool GetAchievement(const std::string& name, std::string* error) const;
    void SetAchievement(const std::string& name, std::string* error);
    std::string GetAchievementDisplayName(const std::string& name, std::string* error) const;
    int32_t GetStatInt(const std::string& name, std::string* error) const;
    void SetStatInt(const std::string& name, int32_t value, std::string* error);
    float GetStatFloat(const std::string& name, std::string* error) const;
    void SetStatFloat(const std::string& name, float value, std::string* error);
    void StoreStatsAndAchievements(std::string* error);
    void ResetStatsAndAchievements(std::string* error);

    // What the store holds for the user (as last stored: in a frame, once its file is written).
    const StoreUserState& State() const { return state_; }
    std::string StatePath() const;

    void AddListener(IAuthListener* l) { auth_.push_back(l); }
    void AddListener(IUserStatsAndAchievementsRetrieveListener* l) { retrieve_.push_back(l); }
    void AddListener(IAchievementChangeListener* l) { change_.push_back(l); }
    void AddListener(IStatsAndAchievementsStoreListener* l) { store_.push_back(l); }
    void RemoveListener(IAuthListener* l) { Erase(auth_, l); }
    void RemoveListener(IUserStatsAndAchievementsRetrieveListener* l) { Erase(retrieve_, l); }
    void RemoveListener(IAchievementChangeListener* l) { Erase(change_, l); }
    void RemoveListener(IStatsAndAchievementsStoreListener* l) { Erase(store_, l); }
    size_t PendingCallbacks() const { return queue_.size(); }

private:
    template <class T>
    static void Erase(std::vector<T*>& list, T* l) {
        std::erase(list, l);
    }
    bool Fails(const char* call, std::string* error) const;
    bool Ready(const char* call, std::string* error) const;  // initialised, signed in, stats retrieved
    void Queue(std::function<void()> deliver);
    // Writes the working state's file; once it is on the disk it is the stored state. False when
    // the write is known to have failed on return (outside a frame), with the reason in `failure`.
    bool WriteState(bool tellListeners, std::string* failure);

    struct Pending {
        int framesLeft;
        std::function<void()> deliver;
    };
    bool initialized_ = false;
    bool signedIn_ = false;
    bool retrieved_ = false;
    int delayFrames_ = 0;
    StoreUserState state_;    // as stored in the file
    StoreUserState working_;  // set but not yet stored
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for the writes still on their way
    std::deque<Pending> queue_;
    std::vector<IAuthListener*> auth_;
    std::vector<IUserStatsAndAchievementsRetrieveListener*> retrieve_;
    std::vector<IAchievementChangeListener*> change_;
    std::vector<IStatsAndAchievementsStoreListener*> store_;
};

}  // namespace engine::store

#pragma once
// The game's client object for the GOG-like store: initialises the client with the game's
// credentials (from the key settings), signs the user in, pumps callbacks every frame, and gives
// access to StatsAndAchievements, a thin layer over the client's stats and achievements calls
// that turns every client error into a fallback value.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/store/GalaxyClient.h"

class StatsAndAchievements : public engine::Behaviour {
public:
    class UserStatsAndAchievementsRetrieveListener : public engine::store::IUserStatsAndAchievementsRetrieveListener {
    public:
        UserStatsAndAchievementsRetrieveListener();
        ~UserStatsAndAchievementsRetrieveListener() override;
        bool retrieved = false;
        void OnUserStatsAndAchievementsRetrieveSuccess(uint64_t userId) override;
        void OnUserStatsAndAchievementsRetrieveFailure(uint64_t userId, const std::string& reason) override;
    };
    class AchievementChangeListener : public engine::store::IAchievementChangeListener {
    public:
        AchievementChangeListener();
        ~AchievementChangeListener() override;
        void OnAchievementUnlocked(const std::string&) override {}
    };
    class StatsAndAchievementsStoreListener : public engine::store::IStatsAndAchievementsStoreListener {
    public:
        StatsAndAchievementsStoreListener();
        ~StatsAndAchievementsStoreListener() override;
        void OnUserStatsAndAchievementsStoreSuccess() override {}
        void OnUserStatsAndAchievementsStoreFailure(const std::string&) override {}
    };

    std::unique_ptr<UserStatsAndAchievementsRetrieveListener> achievementRetrieveListener;
    std::unique_ptr<AchievementChangeListener> achievementChangeListener;
    std::unique_ptr<StatsAndAchievementsStoreListener> achievementStoreListener;

    void Init();
    void ListenersInit();
    void RequestUserStatsAndAchievements();
    void SetAchievement(const std::string& id);
    bool GetAchievement(const std::string& id);
    std::string GetAchievementName(const std::string& id);
    void SetStatFloat(const std::string& name, float value);
    void SetStatInt(const std::string& name, int32_t value);
    float GetStatFloat(const std::string& name);
    int32_t GetStatInt(const std::string& name);
    void ResetStatsAndAchievements();
    void ListenersDispose();
    void Shutdown();

    void OnDestroy() override { ListenersDispose(); }
};

class GogGalaxyManager : public engine::Behaviour {
public:
    class AuthenticationListener : public engine::store::IAuthListener {
    public:
        AuthenticationListener();
        ~AuthenticationListener() override;
        void OnAuthSuccess() override;
        void OnAuthFailure(const std::string& reason) override;
        void OnAuthLost() override;
    };

    // From the key settings at creation; never logged.
    std::string clientID;
    std::string clientSecret;
    engine::Ref<StatsAndAchievements> _StatsAndAchievements;
    std::unique_ptr<AuthenticationListener> authListener;
    bool isInitialized = false;

    static engine::Ref<GogGalaxyManager> singleton;
    static uint64_t myGalaxyID;
    static uint64_t MyGalaxyID() { return myGalaxyID; }

    // The registered manager; creates one on a new object "GogGalaxyManager" when there is none.
    static GogGalaxyManager* Instance();
    static bool IsInitialized();

    bool IsSignedIn(bool silent = false);
    bool IsLoggedOn(bool silent = false);
    void Init();
    void ListenersInit();
    void SignIn();
    void InitHelpers();
    void Shutdown();
    void ListenersDispose();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    static void ResetForTests();
};

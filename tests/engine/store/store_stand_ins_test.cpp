/*
 * Exercises the Galaxy and Steam store clients and the per-user JSON state files behind them. Both
 * clients are shared instances, so a test resets one with ResetForTests before using it and then
 * calls Init. Galaxy answers requests through registered listeners and Steam reports a finished
 * store through a callback, and in both cases the answer comes from a later pump (ProcessData or
 * RunCallbacks), not from inside the request. Galaxy also needs sign-in and then a retrieval
 * before achievements and stats can be used. The World at the top of each test supplies the data
 * directory and the log that the checks read.
 */
#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/store/GalaxyClient.h"
#include "engine/store/SteamClient.h"
#include "engine/store/StoreUserState.h"
#include "tests/support/World.h"

using engine::store::GalaxyClient;
using engine::store::SteamClient;

namespace {
// Turns callbacks into one list of short strings, so a test can check their order or just the
// latest one. An auth failure keeps its reason after the colon, while retrieve and store failures
// drop theirs.
struct StoreRecorder : engine::store::IAuthListener,
                  engine::store::IUserStatsAndAchievementsRetrieveListener,
                  engine::store::IStatsAndAchievementsStoreListener {
    std::vector<std::string> events;
    void OnAuthSuccess() override { events.push_back("auth"); }
    void OnAuthFailure(const std::string& r) override { events.push_back("authFailed:" + r); }
    void OnAuthLost() override { events.push_back("lost"); }
    void OnUserStatsAndAchievementsRetrieveSuccess(uint64_t) override { events.push_back("retrieved"); }
    void OnUserStatsAndAchievementsRetrieveFailure(uint64_t, const std::string&) override { events.push_back("retrieveFailed"); }
    void OnUserStatsAndAchievementsStoreSuccess() override { events.push_back("stored"); }
    void OnUserStatsAndAchievementsStoreFailure(const std::string&) override { events.push_back("storeFailed"); }
};

// Takes a reset Galaxy client all the way to usable stats. The order matters: sign-in has to be
// pumped through before stats are requested, and that request needs a pump of its own before the
// data is there. With the default delay one pump per request is enough, so r.events ends with
// "retrieved". The recorder is registered by address and has to stay alive while the client is
// pumped.
GalaxyClient& Ready(StoreRecorder& r) {
    GalaxyClient::ResetForTests();
    auto& c = GalaxyClient::Get();
    // The recorder implements three listener interfaces, so the cast picks which one this call
    // registers.
    c.AddListener(static_cast<engine::store::IAuthListener*>(&r));
    c.AddListener(static_cast<engine::store::IUserStatsAndAchievementsRetrieveListener*>(&r));
    c.AddListener(static_cast<engine::store::IStatsAndAchievementsStoreListener*>(&r));
    std::string error;
    c.Init("id", "secret", &error);
    c.SignIn(&error);
    c.ProcessData();
    c.RequestUserStatsAndAchievements(&error);
    c.ProcessData();
    return c;
}
}  // namespace

TEST(GalaxyStandIn, StatesAndRefusals) {
    nc::test::World world;
    struct Case {
        const char* name;
        bool running;
        std::string id;
        const char* fault;
        bool initialised;
    };
    // The first row initialises; the other three stop Init in different ways: no running client,
    // an empty id and a forced fault. A failed Init must leave a message in error, and a
    // successful one must leave it empty.
    const Case cases[] = {
        {"running", true, "id", nullptr, true},
        {"no client", false, "id", nullptr, false},
        {"refused credentials", true, "", nullptr, false},
        {"init fails", true, "id", "Init", false},
    };
    for (const auto& c : cases) {
        engine::store::GalaxyOptions options;
        options.clientRunning = c.running;
        GalaxyClient::ResetForTests(options);
        auto& client = GalaxyClient::Get();
        if (c.fault) client.faults.Fail(c.fault);
        std::string error;
        client.Init(c.id, "secret", &error);
        EXPECT_EQ(client.IsInitialized(), c.initialised) << c.name;
        EXPECT_EQ(error.empty(), c.initialised) << c.name;
        error.clear();
        // Init does not sign anyone in, so even the row that initialises reports no signed-in user
        // and an ID of 0.
        EXPECT_FALSE(client.IsSignedIn(&error)) << c.name;
        EXPECT_EQ(client.GetGalaxyID(), 0u) << c.name;
    }
}

TEST(GalaxyStandIn, CallbacksArriveFromThePumpAfterTheDelay) {
    nc::test::World world;
    GalaxyClient::ResetForTests();
    auto& c = GalaxyClient::Get();
    StoreRecorder r;
    c.AddListener(static_cast<engine::store::IAuthListener*>(&r));
    // A delay of 2 means two pumps pass quietly and the third delivers, which is why the event
    // list is still empty after the second ProcessData below.
    c.SetCallbackDelayFrames(2);
    std::string error;
    c.Init("id", "secret", &error);
    c.SignIn(&error);
    EXPECT_TRUE(r.events.empty());
    c.ProcessData();
    c.ProcessData();
    EXPECT_TRUE(r.events.empty());
    c.ProcessData();
    EXPECT_EQ(r.events, std::vector<std::string>{"auth"});
    EXPECT_TRUE(c.IsSignedIn(&error));
    EXPECT_EQ(c.GetGalaxyID(), c.options.userId);
    c.LoseAuthorization();
    // Losing authorization is reported through the pump as well, so it takes another three calls
    // to get past the delay of 2.
    for (int i = 0; i < 3; ++i) c.ProcessData();
    EXPECT_EQ(r.events.back(), "lost");
    c.RemoveListener(static_cast<engine::store::IAuthListener*>(&r));
}

TEST(GalaxyStandIn, StatsAndAchievementsAreKeptPerUserInAFile) {
    nc::test::World world;
    StoreRecorder r;
    auto& c = Ready(r);
    std::string error;
    // An achievement that was never set is not an error: the call returns false and leaves error
    // empty, so the message is what tells "not unlocked" from "failed".
    EXPECT_FALSE(c.GetAchievement("ACH_A", &error));
    EXPECT_TRUE(error.empty());
    c.SetAchievement("ACH_A", &error);
    c.SetStatInt("STAT", 4, &error);
    c.SetStatFloat("F", 0.8f, &error);
    EXPECT_FALSE(engine::platform::FileExists(c.StatePath()));  // only a store writes
    c.StoreStatsAndAchievements(&error);
    c.ProcessData();
    EXPECT_EQ(r.events.back(), "stored");
    const std::string text = engine::platform::ReadAllText(c.StatePath()).value();
    EXPECT_NE(text.find("\"ACH_A\": true"), std::string::npos) << text;
    EXPECT_NE(text.find("\"F\": 0.8"), std::string::npos) << text;
    EXPECT_EQ(c.StatePath(), world.DataDir() + "/Store/GOG/" + std::to_string(c.options.userId) + ".json");

    // A fresh client for the same user reads it back.
    StoreRecorder r2;
    // Ready resets the client, so what was held in memory is gone and the values checked next must
    // come from the file.
    auto& again = Ready(r2);
    EXPECT_TRUE(again.GetAchievement("ACH_A", &error));
    EXPECT_EQ(again.GetStatInt("STAT", &error), 4);
    // A forced fault makes the getter return 0 with the given message, although the stored value
    // is 4.
    again.faults.Fail("GetStatInt", "boom");
    error.clear();
    EXPECT_EQ(again.GetStatInt("STAT", &error), 0);
    EXPECT_EQ(error, "boom");
    again.faults.ClearAll();
    error.clear();
    again.ResetStatsAndAchievements(&error);
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(again.State().achievements.empty());
}

TEST(GalaxyStandIn, CallsBeforeRetrievalFailAndDamagedStateIsSetAside) {
    nc::test::World world;
    GalaxyClient::ResetForTests();
    auto& c = GalaxyClient::Get();
    std::string error;
    // Nothing has been initialised or retrieved yet, so the call must fail with a message.
    c.SetAchievement("A", &error);
    EXPECT_FALSE(error.empty());
    engine::platform::CreateDirectories(world.DataDir() + "/Store/GOG");
    // This is valid JSON, but an achievement has to be true or false, so the 3 makes the whole
    // file count as damaged.
    engine::platform::WriteAllTextAtomic(c.StatePath(), "{\"achievements\": {\"A\": 3}}");
    StoreRecorder r;
    // Reading the damaged file logs an error and moves it to a ".damaged" name, yet retrieval
    // still reports success, so a bad file does not lock the user out of the store.
    Ready(r);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "Store state file"));
    EXPECT_TRUE(engine::platform::FileExists(GalaxyClient::Get().StatePath() + ".damaged"));
    EXPECT_EQ(r.events.back(), "retrieved");
}

// A run killed mid-write left the state's temporary beside the whole file: the next run's client
// reads the file and the temporary goes.
TEST(GalaxyStandIn, ATemporaryThatAKilledRunLeftGoesWhenTheStateIsRead) {
    nc::test::World world;
    GalaxyClient::ResetForTests();
    const std::string path = GalaxyClient::Get().StatePath();
    engine::platform::CreateDirectories(world.DataDir() + "/Store/GOG");
    engine::platform::WriteAllTextAtomic(path, "{\"achievements\": {\"A\": true}}");
    const std::string left = path + ".tmp999999999_43";  // a writer that is gone
    // The temporary is cut off mid-object. If it were read in place of the whole file, achievement
    // A would not come back as true.
    engine::platform::WriteAllTextAtomic(left, "{\"achievements\": {");
    StoreRecorder r;
    std::string error;
    EXPECT_TRUE(Ready(r).GetAchievement("A", &error)) << error;
    EXPECT_FALSE(engine::platform::FileExists(left));
    EXPECT_TRUE(engine::platform::FileExists(path));
}

TEST(StoreUserState, FileLayoutAndDamagedFiles) {
    nc::test::World world;
    const std::string path = world.DataDir() + "/Store/GOG/7.json";
    engine::store::StoreUserState state;
    state.achievements = {{"B", false}, {"A", true}};
    state.intStats = {{"S", -3}};
    state.floatStats = {{"F", 0.8f}, {"G", 100000.0f}};
    ASSERT_TRUE(state.Save(path, nullptr));
    // The text is compared exactly. Keys come out sorted although B was given first, 0.8f is
    // written as 0.8 and not as its widened value 0.800000011920929, and 100000.0 keeps its
    // decimal point.
    EXPECT_EQ(engine::platform::ReadAllText(path).value(), R"({
    "achievements": {
        "A": true,
        "B": false
    },
    "stats": {
        "S": -3
    },
    "floatStats": {
        "F": 0.8,
        "G": 100000.0
    }
})");
    engine::store::StoreUserState back;
    EXPECT_TRUE(back.Load(path));
    EXPECT_EQ(back.floatStats, state.floatStats);
    EXPECT_EQ(back.intStats, state.intStats);

    // Each text breaks a different rule: wrong value types, a fraction or a number above
    // 2147483647 as an integer stat, a number too large for a float, an array where an object
    // belongs, and JSON that is cut short.
    const char* damaged[] = {
        R"({"achievements": {"A": 3}})", R"({"stats": {"S": 1.5}})",       R"({"stats": {"S": 3000000000}})",
        R"({"floatStats": {"F": 1e300}})", R"({"floatStats": {"F": "x"}})", R"({"stats": []})",
        "[]",                              "{",
    };
    for (const char* text : damaged) {
        engine::platform::WriteAllTextAtomic(path, text);
        // Clearing the log ties the error found below to this text and not to an earlier one.
        world.log.Clear();
        EXPECT_FALSE(back.Load(path)) << text;
        // On the first pass back still holds the values of the good load above, so this shows that
        // a failed Load empties the state and keeps nothing of what was there.
        EXPECT_TRUE(back.achievements.empty() && back.intStats.empty() && back.floatStats.empty()) << text;
        EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "Store state file " + path)) << text;
        EXPECT_FALSE(engine::platform::FileExists(path)) << text;
    }
}

TEST(SteamStandIn, StateTable) {
    nc::test::World world;
    engine::store::SteamOptions offline;
    offline.clientRunning = false;
    SteamClient::ResetForTests(offline);
    EXPECT_FALSE(SteamClient::Get().Init());
    int32_t v = 0;
    EXPECT_FALSE(SteamClient::Get().GetStat("S", v));

    SteamClient::ResetForTests();
    auto& s = SteamClient::Get();
    ASSERT_TRUE(s.Init());
    EXPECT_EQ(s.GetSteamID(), s.options.steamId);
    std::vector<bool> stored;
    s.onUserStatsStored = [&](bool ok) { stored.push_back(ok); };
    // With a delay of 1 the first RunCallbacks stays quiet and the second reports the store.
    s.SetCallbackDelayFrames(1);
    EXPECT_TRUE(s.SetStat("S", 7));
    EXPECT_TRUE(s.SetAchievement("A"));
    EXPECT_TRUE(s.StoreStats());
    s.RunCallbacks();
    EXPECT_TRUE(stored.empty());
    s.RunCallbacks();
    EXPECT_EQ(stored, std::vector<bool>{true});
    EXPECT_TRUE(engine::platform::FileExists(s.StatePath()));
    bool achieved = false;
    // The return value says whether the call worked; the unlocked state comes back through the
    // second argument.
    EXPECT_TRUE(s.GetAchievement("A", achieved));
    EXPECT_TRUE(achieved);
    s.faults.Fail("GetStat");
    EXPECT_FALSE(s.GetStat("S", v));
    s.faults.ClearAll();
    EXPECT_TRUE(s.ResetAllStats(true));
    // S was set to 7, so reading 0 with a successful call shows that the reset took effect.
    // Passing true above clears the achievements too.
    EXPECT_TRUE(s.GetStat("S", v));
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(s.State().achievements.empty());
}

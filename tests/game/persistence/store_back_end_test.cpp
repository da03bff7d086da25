/*
 * Runs the GOG and Steam store back ends against in-process store clients, and checks how the key
 * settings are put together from built-in values, a file and the environment. A test first
 * prepares the client with its options, callback delay or injected faults, then creates the
 * manager and steps the world, because sign-in and stats come back through callbacks over several
 * frames. The achievement back ends are then called directly and compared with the state the
 * client holds. Clients, platform choice and key settings are process-wide, so set-up has to come
 * before the call that reads it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/game/persistence/PersistenceTestSupport.h"

using nc::test::PersistenceTest;

namespace {
// Matches by substring over lines of every level, so a secret buried inside a longer message is
// found as well.
bool LogMentions(const engine::LogCapture& log, const std::string& text) {
    for (const auto& line : log.Lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}
// Only the id is set and the other fields keep their defaults, so the calls below identify an
// achievement by its id alone.
QL_AchievementSaveData AchievementState(const std::string& id) {
    QL_AchievementSaveData s;
    s.id = id;
    return s;
}
}  // namespace

TEST_F(PersistenceTest, GogManagerSignsInAndFetchesStats) {
    // The delay is set before the manager exists. With the answer held back by a frame, the state
    // between initialised and signed in lasts long enough to be asserted.
    engine::store::GalaxyClient::Get().SetCallbackDelayFrames(1);
    auto* m = GogGalaxyManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->name, "GogGalaxyManager");
    EXPECT_FALSE(GogGalaxyManager::IsInitialized());  // enabled on the next frame
    world.Step();
    EXPECT_TRUE(GogGalaxyManager::IsInitialized());
    EXPECT_FALSE(m->IsSignedIn());
    // The id reads 0 until the sign-in has been answered, so 0 stands for no user here.
    EXPECT_EQ(GogGalaxyManager::MyGalaxyID(), 0u);
    world.Step(3);
    EXPECT_TRUE(m->IsSignedIn());
    EXPECT_TRUE(m->IsLoggedOn());
    EXPECT_EQ(GogGalaxyManager::MyGalaxyID(), engine::store::GalaxyClient::Get().options.userId);
    ASSERT_TRUE(m->_StatsAndAchievements);
    // The stats are a second round trip that follows the sign-in, hence more frames before the
    // retrieve listener can report anything.
    world.Step(3);
    ASSERT_TRUE(m->_StatsAndAchievements->achievementRetrieveListener);
    EXPECT_TRUE(m->_StatsAndAchievements->achievementRetrieveListener->retrieved);
    EXPECT_EQ(GogGalaxyManager::Instance(), m);

    // A second manager removes itself; the first stays registered.
    engine::GameObject::Create("Other")->AddComponent<GogGalaxyManager>();
    world.Step();
    EXPECT_EQ(GogGalaxyManager::Instance(), m);

    engine::store::GalaxyClient::Get().LoseAuthorization();
    // The loss reaches the manager through a callback too, so the signed-in flag is checked only
    // after a few frames.
    world.Step(3);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "Authorization lost"));
    EXPECT_FALSE(m->IsSignedIn());
}

TEST_F(PersistenceTest, GogFailuresAreLoggedWithoutCredentials) {
    // Both faults are in place before the first Instance() call, because the manager tries to
    // initialise on the very next frame.
    engine::store::GalaxyClient::Get().faults.Fail("Init", "credentials refused");
    engine::store::GalaxyClient::Get().faults.Fail("SignIn", "no network");
    GogGalaxyManager::Instance();
    world.Step(3);
    EXPECT_FALSE(GogGalaxyManager::IsInitialized());
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "GOG store client could not be initialised: credentials refused"));
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "SignIn failed for reason no network"));
    const auto& keys = QL_KeySettings::Get();
    EXPECT_FALSE(LogMentions(world.log, keys.storeClientSecret));
    EXPECT_FALSE(LogMentions(world.log, keys.storeClientId));
    // With desktop and GOG selected, the choice of back end falls on GOG. The manager failed to
    // initialise, so no back end is installed and the pointer stays null.
    QL_Static::currentPlatform = QL_Static::Platform::DEKSTOP;
    SetFlavour(PCPlatform::GOG);
    QL_AchievementManager::InitAchievementPlatform();
    EXPECT_FALSE(QL_AchievementManager::achievementPlatform);
}

TEST_F(PersistenceTest, GogBackEndNeedsASignedInUser) {
    engine::store::GalaxyOptions options;
    // Initialisation still succeeds and only the sign-in fails. That separates the two conditions:
    // the refusals below come from the absent user and not from a dead client.
    options.signInSucceeds = false;
    engine::store::GalaxyClient::ResetForTests(options);
    SignInGog(5);
    ASSERT_TRUE(GogGalaxyManager::IsInitialized());
    QL_AchievementGOG gog;
    QL_AchievementData a;
    EXPECT_FALSE(gog.UnlockAchievment(AchievementState("A")));
    EXPECT_FALSE(gog.AddStatsProgress("S", 3, false));
    EXPECT_FALSE(gog.CheckIfAchievmentComplete(a, AchievementState("A")));
    EXPECT_FALSE(gog.ResetAllStatusAndAchievement());
}

TEST_F(PersistenceTest, GogBackEndUnlocksOnceAndResets) {
    SignInGog(6, 4);
    auto& client = engine::store::GalaxyClient::Get();
    QL_AchievementGOG gog;
    QL_AchievementData a;
    EXPECT_TRUE(gog.UnlockAchievment(AchievementState("ACH")));
    EXPECT_TRUE(client.State().achievements.at("ACH"));
    EXPECT_TRUE(gog.CheckIfAchievmentComplete(a, AchievementState("ACH")));
    // The last argument decides whether a lower value may replace a higher one. With true, 3 is
    // stored and a later 1 leaves it at 3 while the call still reports success; with false, the 1
    // overwrites the 3.
    EXPECT_TRUE(gog.AddStatsProgress("S", 3, true));
    EXPECT_EQ(client.State().intStats.at("S"), 3);
    EXPECT_TRUE(gog.AddStatsProgress("S", 1, true));
    EXPECT_EQ(client.State().intStats.at("S"), 3);
    EXPECT_TRUE(gog.AddStatsProgress("S", 1, false));
    EXPECT_EQ(client.State().intStats.at("S"), 1);
    EXPECT_TRUE(gog.ResetAllStatusAndAchievement());
    EXPECT_TRUE(client.State().achievements.empty());
    // The query itself now fails, so the false below is an error result and not an answer about
    // the achievement.
    client.faults.Fail("GetAchievement", "x");
    EXPECT_FALSE(gog.CheckIfAchievmentComplete(a, AchievementState("ACH")));  // error: the fallback false
}

TEST_F(PersistenceTest, SteamBackEnd) {
    auto& steam = engine::store::SteamClient::Get();
    ASSERT_TRUE(steam.Init());
    QL_Static::currentPlatform = QL_Static::Platform::DEKSTOP;
    // The manager picks the back end from platform and flavour, so both are set before
    // InitAchievementPlatform(). The dynamic_cast then proves which concrete class was picked.
    SetFlavour(PCPlatform::Steam);
    QL_AchievementManager::InitAchievementPlatform();
    ASSERT_NE(dynamic_cast<QL_AchievementSteam*>(QL_AchievementManager::achievementPlatform.get()), nullptr);
    QL_AchievementSteam back;
    QL_AchievementData a;
    EXPECT_TRUE(back.AddStatsProgress("S", 9, true));
    EXPECT_EQ(steam.State().intStats.at("S"), 9);
    // Keeping the higher value needs the stored one. When that read fails, the call returns false
    // and does not write 20, so the stat is still 9 after the faults are cleared.
    steam.faults.Fail("GetStat");
    EXPECT_FALSE(back.AddStatsProgress("S", 20, true));
    steam.faults.ClearAll();
    EXPECT_EQ(steam.State().intStats.at("S"), 9);
    EXPECT_TRUE(back.UnlockAchievment(AchievementState("A")));
    EXPECT_TRUE(back.CheckIfAchievmentComplete(a, AchievementState("A")));
    EXPECT_TRUE(back.ResetAllStatusAndAchievement());
    EXPECT_FALSE(back.CheckIfAchievmentComplete(a, AchievementState("A")));
    // These two back ends are used with no client prepared for them and answer with a plain false.
    QL_AchievementSteamPS4 ps4;
    QL_AchievementXboxOne xbox;
    EXPECT_FALSE(ps4.CheckIfAchievmentComplete(a, AchievementState("A")));
    EXPECT_FALSE(xbox.UnlockAchievment(AchievementState("A")));
}

TEST_F(PersistenceTest, KeySettingsFromFileAndEnvironment) {
    const auto defaults = QL_KeySettings::Defaults();
    EXPECT_EQ(QL_KeySettings::Get().passPhrase, defaults.passPhrase);
    EXPECT_EQ(defaults.initVector.size(), 16u);
    EXPECT_EQ(QL_KeySettings::ProfileKey().size(), 32u);

    engine::platform::CreateDirectories(DataDir() + "/Config");
    // One entry of each kind: a usable pass phrase, an initVector of the wrong length and a
    // storeClientId that is a number instead of a string. Each entry is judged by itself, so the
    // two bad ones fall back while the good one is taken.
    engine::platform::WriteAllTextAtomic(DataDir() + "/Config/keys.json",
                                         R"({"passPhrase": "fromfile0000pass", "initVector": "short", "storeClientId": 5})");
    ::setenv(QL_KeySettings::ENV_CLIENT_SECRET, "envsecret", 1);
    // The variable is read during Reload(), so it only needs to exist around this call. Removing
    // it afterwards keeps it from later reloads, while the value already read stays in the
    // settings.
    QL_KeySettings::Reload();
    ::unsetenv(QL_KeySettings::ENV_CLIENT_SECRET);
    const auto& keys = QL_KeySettings::Get();
    EXPECT_EQ(keys.passPhrase, "fromfile0000pass");
    EXPECT_EQ(keys.initVector, defaults.initVector);  // wrong form: the built-in value
    EXPECT_EQ(keys.storeClientId, defaults.storeClientId);
    EXPECT_EQ(keys.storeClientSecret, "envsecret");
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "\"initVector\""));
    // The error names the entry but must not repeat the rejected value.
    EXPECT_FALSE(LogMentions(world.log, "short"));
    EXPECT_FALSE(LogMentions(world.log, "fromfile0000pass"));

    // Profiles written with one pass phrase do not open with another: the file is set aside.
    SetFlavour(PCPlatform::DRM_FREE);
    QL_SaveLoadManager::CreateNewProfileData("Mira", 0, true);
    ASSERT_TRUE(QL_SaveLoadManager::LoadProfileData(0));
    // An empty object is valid and overrides nothing, so the pass phrase returns to the built-in
    // one and no longer fits the profile just written.
    engine::platform::WriteAllTextAtomic(DataDir() + "/Config/keys.json", "{}");
    QL_KeySettings::Reload();
    EXPECT_FALSE(QL_SaveLoadManager::LoadProfileData(0));
    EXPECT_TRUE(engine::platform::FileExists(DataDir() + "/Data/ProfileData0.damaged"));

    // A file that is not a JSON object leaves every built-in value and says so, without content.
    for (const char* damaged : {"[\"fromfile0000pass\"]", "{\"passPhrase\": \"fromfile0000pass\""}) {
        // The first text is valid JSON but an array, the second lacks its closing brace. Both
        // carry the pass phrase, so the log check would catch an error message that quotes the
        // content.
        engine::platform::WriteAllTextAtomic(DataDir() + "/Config/keys.json", damaged);
        // Without clearing, the message from the earlier pass could satisfy the check of this one.
        world.log.Clear();
        QL_KeySettings::Reload();
        EXPECT_EQ(QL_KeySettings::Get().passPhrase, defaults.passPhrase) << damaged;
        EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "cannot be read")) << damaged;
        EXPECT_FALSE(LogMentions(world.log, "fromfile0000pass")) << damaged;
    }
}

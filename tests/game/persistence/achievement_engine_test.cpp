/*
 * Drives the achievement engine through statistic counts and checks what unlocks, what is saved
 * and what reaches the store. Each test builds definitions, hands them to the static manager
 * together with a profile, then adds to named statistics on that profile. An added amount moves
 * the progress of the matching conditions, and a completion can set off further ones before the
 * call returns. Manager, profile and store client are shared static state, so the tests rely on
 * the fixture's reset and on setting up platform and definitions in the right order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/narrative/Flowchart.h"
#include "engine/narrative/FlowchartLoader.h"
#include "game/core/records/QL_ScriptableGalleryData.h"
#include "tests/game/persistence/PersistenceTestSupport.h"

using nc::test::PersistenceTest;
using Activation = QL_AchievementConditionUnlockData::ActivationType;
using T = QL_GameStatisticType;

namespace {
// The order of the conditions matters: progressList holds one number per condition at the same
// index. Dependencies are shared pointers to the definitions themselves, so a prerequisite has to
// be made first.
std::shared_ptr<QL_AchievementData> Make(const std::string& id,
                                         std::vector<QL_AchievementConditionUnlockData> conditions,
                                         std::vector<std::shared_ptr<QL_AchievementData>> dependencies = {}) {
    auto a = std::make_shared<QL_AchievementData>();
    a->achievementId = id;
    a->unlockCondition = std::move(conditions);
    a->dependencies = std::move(dependencies);
    return a;
}
// The target is text even when it is a number, since an EQUAL condition may compare against a
// word. Note that the constructor takes oneRun before the target, while this helper takes it
// after.
QL_AchievementConditionUnlockData Cond(T type, const std::string& extra, const std::string& target, bool oneRun = false,
                                       Activation activation = Activation::MORE_EQUAL) {
    return QL_AchievementConditionUnlockData(type, extra, oneRun, target, activation);
}
// The key is the statistic's name, followed by an underscore and the extra text if the condition
// has one: Cond(T::LATTE_ART, "Time", ...) is fed by "LATTE_ART_Time". It writes to the current
// profile, so Activate must have run first.
void Count(const std::string& key, float amount = 1) { QL_Static::profileData->AddGameStatisticProgress(key, amount); }
bool Completed(const std::string& id) { return QL_Static::profileData->GetAchievmentStatusCompleted(id); }

class AchievementTest : public PersistenceTest {
protected:
    // The definitions are read before the profile is set, and the last call then matches the two,
    // adding records the profile lacks and completing what is already satisfied. The default
    // argument is evaluated on each call, so a test that passes no profile gets a new one.
    void Activate(std::vector<std::shared_ptr<QL_AchievementData>> list,
                  std::shared_ptr<QL_ProfileData> profile = std::make_shared<QL_ProfileData>()) {
        QL_AchievementManager::achievementDataList = std::move(list);
        QL_AchievementManager::InitAchievementData();
        QL_Static::profileData = std::move(profile);
        QL_AchievementManager::UpdateAchievmentCurrentProfileData();
    }
};
}  // namespace

TEST_F(AchievementTest, ThresholdAndSecondConditionAndDependencyCascade) {
    auto base = Make("ACH_BASE", {Cond(T::SERVE_DRINK, "", "3")});
    // Both conditions must hold. Latte time reaches 5.5 of 5 first, yet nothing unlocks until one
    // trashed drink is counted too.
    auto two = Make("ACH_TWO", {Cond(T::TRASH_DRINK, "", "1"), Cond(T::LATTE_ART, "Time", "5")});
    auto dependent = Make("ACH_DEP", {Cond(T::PLAY_MUSIC, "", "1")}, {base});
    Activate({base, two, dependent});
    EXPECT_EQ(QL_AchievementManager::achievementProgressNotCompletedList.size(), 3u);

    Count("SERVE_DRINK");
    Count("SERVE_DRINK");
    EXPECT_FALSE(Completed("ACH_BASE"));
    Count("PLAY_MUSIC");  // its condition holds, but ACH_BASE is not done yet
    EXPECT_FALSE(Completed("ACH_DEP"));
    Count("SERVE_DRINK");  // ACH_BASE unlocks and its dependent follows in the same call
    EXPECT_TRUE(Completed("ACH_BASE"));
    EXPECT_TRUE(Completed("ACH_DEP"));
    // Of three open achievements ACH_BASE and ACH_DEP are done, which leaves ACH_TWO.
    EXPECT_EQ(QL_AchievementManager::achievementProgressNotCompletedList.size(), 1u);

    Count("LATTE_ART_Time", 5.5f);
    EXPECT_FALSE(Completed("ACH_TWO"));
    Count("TRASH_DRINK");
    EXPECT_TRUE(Completed("ACH_TWO"));
    // Completed achievements keep the progress they had.
    Count("SERVE_DRINK");
    // The fourth serving is not added: the value stays at the 3 that completed it.
    EXPECT_EQ(QL_Static::profileData->GetAchievmentSaveData("ACH_BASE")->progressList.at(0), 3.0f);
    EXPECT_TRUE(world.log.Contains("Unlock Achievement : ACH_TWO Remaning : 0"));
}

TEST_F(AchievementTest, GalleryUnlockCompletingTheGalleryUnlocksAnotherInOneCall) {
    auto pic = std::make_shared<QL_ScriptableGalleryData>();
    pic->galleryItemKey = "pic";
    // This is the single gallery entry registered here, so unlocking it also completes the whole
    // gallery.
    QL_Static::allGalleryList.insert("pic", pic);
    auto gift = Make("ACH_GIFT", {Cond(T::FINISH_DAY, "1", "1")});
    gift->unlockGallery.push_back(pic);
    auto all = Make("ACH_ALL_GALLERY", {Cond(T::UNLOCK_ALL_GALLERY, "", "1")});
    // The dependent goal stands first in the list, ahead of the one that triggers it, so the
    // result can't come from a single pass in list order.
    Activate({all, gift});
    SetFlavour(PCPlatform::DRM_FREE);
    // The id names the save slot, and has to match the 0 passed to LoadProfileData below.
    QL_Static::profileData->idProfileData = "0";
    Count("FINISH_DAY_1");
    EXPECT_TRUE(Completed("ACH_GIFT"));
    EXPECT_TRUE(Completed("ACH_ALL_GALLERY"));
    EXPECT_TRUE(QL_Static::profileData->unlockedGalleryDictionary.ContainsKey("pic"));
    EXPECT_EQ(QL_Static::profileData->GetAchievmentSaveData("ACH_ALL_GALLERY")->progressList.at(0), 1.0f);  // once
    EXPECT_TRUE(QL_Static::profileData->CheckGalleryUnlocked("pic"));
    EXPECT_TRUE(QL_Static::profileData->GetAchievmentStatusCompleted("ACH_GIFT"));
    // The unlocks were saved with the profile.
    auto read = QL_SaveLoadManager::LoadProfileData(0);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->GetAchievmentStatusCompleted("ACH_ALL_GALLERY"));
}

TEST_F(AchievementTest, OneRunProgressResetsOnlyForOpenAchievements) {
    // Index 0 is a one-run condition and index 1 a lasting one, so the reset should clear the
    // first alone: {3, 4} becomes {0, 4}.
    auto survival = Make("ACH_SURVIVAL", {Cond(T::SERVE_DRINK, "SurvivalCorrect", "10", true), Cond(T::SERVE_DRINK, "", "100")});
    auto quick = Make("ACH_QUICK", {Cond(T::SERVE_DRINK, "SurvivalCorrect", "1", true)});
    Activate({survival, quick});
    Count("SERVE_DRINK_SurvivalCorrect", 3);
    Count("SERVE_DRINK", 4);
    EXPECT_TRUE(Completed("ACH_QUICK"));
    QL_AchievementManager::ResetAchievementDataForOneLevel();
    auto s = QL_Static::profileData->GetAchievmentSaveData("ACH_SURVIVAL");
    EXPECT_EQ(s->progressList, (std::vector<float>{0, 4}));
    // Already completed, so its one-run progress of 3 survives the reset.
    EXPECT_EQ(QL_Static::profileData->GetAchievmentSaveData("ACH_QUICK")->progressList.at(0), 3.0f);
}

TEST_F(AchievementTest, StatsReportTheTruncatedTotalAndKeepTheHighest) {
    SetFlavour(PCPlatform::GOG);
    SignInGog(77);
    QL_Static::currentPlatform = QL_Static::Platform::DEKSTOP;
    // The back end is chosen from the platform and the signed-in client, so both are set up before
    // this call.
    QL_AchievementManager::InitAchievementPlatform();
    ASSERT_TRUE(QL_AchievementManager::achievementPlatform);
    // Targets of 100 keep the achievement open throughout, so every count still reports its
    // statistic.
    auto a = Make("ACH_TIME", {Cond(T::LATTE_ART, "Time", "100"), Cond(T::TRASH_DRINK, "", "100")});
    a->statsID = "STAT_TIME";
    Activate({a});
    Count("LATTE_ART_Time", 1.4f);
    Count("TRASH_DRINK", 1.5f);  // total 2.9 reports 2
    // One statistic carries the sum over both conditions, 1.4 + 1.5 = 2.9. Rounding would have
    // given 3.
    EXPECT_EQ(engine::store::GalaxyClient::Get().State().intStats.at("STAT_TIME"), 2);
    // A failed read of the stored stat stops the report rather than writing over it.
    std::string error;
    engine::store::GalaxyClient::Get().SetStatInt("STAT_TIME", 50, &error);
    engine::store::GalaxyClient::Get().StoreStatsAndAchievements(&error);
    // The count below still raises the local total to 3.9; just the report is held back.
    engine::store::GalaxyClient::Get().faults.Fail("GetStatInt", "offline");
    Count("TRASH_DRINK", 1);
    engine::store::GalaxyClient::Get().faults.ClearAll();
    EXPECT_EQ(engine::store::GalaxyClient::Get().State().intStats.at("STAT_TIME"), 50);
    Count("TRASH_DRINK", 1);  // 4.9: below the stored 50, kept
    EXPECT_EQ(engine::store::GalaxyClient::Get().State().intStats.at("STAT_TIME"), 50);
}

TEST_F(AchievementTest, ActivationCompletesWhatStoredProgressAlreadySatisfies) {
    SetFlavour(PCPlatform::GOG);
    SignInGog(88);
    QL_Static::currentPlatform = QL_Static::Platform::DEKSTOP;
    QL_AchievementManager::InitAchievementPlatform();
    auto base = Make("ACH_BASE", {Cond(T::SERVE_DRINK, "", "3")});
    auto dependent = Make("ACH_DEP", {Cond(T::PLAY_MUSIC, "", "1")}, {base});
    auto fresh = Make("ACH_FRESH", {Cond(T::PLAY_NEW_GAME, "", "1")});
    auto profile = std::make_shared<QL_ProfileData>();
    auto stored = std::make_shared<QL_AchievementSaveData>(*base);
    // Meets the target of 3 without being marked completed, so activation has to notice it.
    stored->progressList = {3};
    profile->achievementSaveDataDictionary.Add("ACH_BASE", stored);
    auto storedDep = std::make_shared<QL_AchievementSaveData>();
    storedDep->id = "ACH_DEP";  // no progress entries: fitted to its one condition
    profile->achievementSaveDataDictionary.Add("ACH_DEP", storedDep);
    Activate({base, dependent, fresh}, profile);
    EXPECT_TRUE(Completed("ACH_BASE"));
    // Its prerequisite is now done, but its own condition still stands at 0 of 1.
    EXPECT_FALSE(Completed("ACH_DEP"));
    EXPECT_TRUE(QL_Static::profileData->achievementSaveDataDictionary.ContainsKey("ACH_FRESH"));
    EXPECT_EQ(QL_AchievementManager::achievementProgressNotCompletedList.size(), 2u);
    // A completion found during activation is sent to the store as well, which is why the platform
    // is initialised before Activate.
    EXPECT_TRUE(engine::store::GalaxyClient::Get().State().achievements.at("ACH_BASE"));
    Count("PLAY_MUSIC");
    EXPECT_TRUE(Completed("ACH_DEP"));
}

TEST_F(AchievementTest, ForcedUnlockCountsEachTarget) {
    auto a = Make("ACH_FORCED", {Cond(T::FINISH_DAY, "14", "1"), Cond(T::SERVE_DRINK, "", "25")});
    // A word as target offers no amount to count up to, so forcing this one logs a warning and
    // leaves it open.
    auto text = Make("ACH_TEXT", {Cond(T::UNLOCK_DRINK, "", "Max", false, Activation::EQUAL)});
    Activate({a, text});
    QL_UnlockAchievementCommand command;
    EXPECT_EQ(command.GetSummary(), "");
    command.OnEnter();  // no achievement: nothing
    command.achievementData = a;
    EXPECT_EQ(command.GetSummary(), "ACH_FORCED");
    command.OnEnter();
    EXPECT_TRUE(Completed("ACH_FORCED"));
    QL_AchievementManager::UnlockAchievment(*text);
    EXPECT_FALSE(Completed("ACH_TEXT"));
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "cannot be forced"));
    const engine::Color color = command.GetButtonColor();
    // Channels are floats from 0 to 1. Rounding after scaling absorbs the float error that
    // truncation would turn into 199.
    EXPECT_EQ(std::lround(color.r * 255), 200);
    EXPECT_EQ(std::lround(color.g * 255), 178);
    EXPECT_EQ(std::lround(color.b * 255), 97);
    EXPECT_FLOAT_EQ(color.a, 1);
}

TEST_F(AchievementTest, AFlowchartForcesItsAchievementAndGoesOn) {
    using engine::narrative::ContentProblem;
    auto a = Make("ACH_STORY", {Cond(T::FINISH_DAY, "14", "1")});
    auto* flowchart = engine::GameObject::Create("Flowchart")->AddComponent<engine::narrative::Flowchart>();
    flowchart->flowchartName = "Night";
    world.Step();
    // Wraps one command entry in a flowchart with a single block, whose name must match the "Main"
    // looked up later.
    auto story = [](const std::string& entry) {
        return R"({"name": "Night", "blocks": [{"name": "Main", "commands": [)" + entry + "]}]}";
    };
    // Loaded before the achievements are read (the content check): looked up when entered.
    std::vector<ContentProblem> problems;
    ASSERT_TRUE(engine::narrative::LoadFlowchartText(
        story(R"({"id": 1, "type": "QL_UnlockAchievementCommand", "achievement": "ACH_STORY"})"), "night.json",
        *flowchart, problems))
        << (problems.empty() ? "" : problems[0].ToString());
    Activate({a});
    auto* block = flowchart->FindBlock("Main");
    auto* command = dynamic_cast<QL_UnlockAchievementCommand*>(block->CommandList()[0].get());
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetSummary(), "ACH_STORY");
    ASSERT_TRUE(flowchart->ExecuteBlock("Main"));
    EXPECT_TRUE(Completed("ACH_STORY"));
    EXPECT_FALSE(block->IsExecuting());  // went on at once, in the same frame

    struct Case {
        const char* entry;
        const char* problem;
    };
    // The definitions are loaded by now, so an id that isn't among them is reported at load,
    // unlike in the first load above.
    for (const Case& c : {Case{R"({"id": 1, "type": "QL_UnlockAchievementCommand", "achievement": "ACH_NONE"})",
                               "unknown achievement 'ACH_NONE'"},
                          Case{R"({"id": 1, "type": "QL_UnlockAchievementCommand", "achievement": 3})",
                               "parameter 'achievement' must be a string"}}) {
        // Emptied for each case so that problems[0] belongs to this load.
        problems.clear();
        EXPECT_FALSE(engine::narrative::LoadFlowchartText(story(c.entry), "night.json", *flowchart, problems));
        ASSERT_FALSE(problems.empty()) << c.entry;
        EXPECT_NE(problems[0].ToString().find(c.problem), std::string::npos) << problems[0].ToString();
    }
}

TEST_F(AchievementTest, DependencyIndexAndNoBackEndWithoutClient) {
    auto base = Make("A", {});
    auto d1 = Make("B", {}, {base});
    // Names the same prerequisite twice but is indexed once, so "A" has two dependents, B and C,
    // not three.
    auto d2 = Make("C", {}, {base, base});
    QL_AchievementManager::achievementDataList = {base, d1, d2};
    QL_AchievementManager::InitAchivment();
    EXPECT_EQ(QL_AchievementManager::GetAcievementAffector("A").size(), 2u);
    EXPECT_TRUE(QL_AchievementManager::GetAcievementAffector("B").empty());
    EXPECT_FALSE(QL_AchievementManager::achievementPlatform);
    QL_AchievementManager::ResetAchievementFromPlatform();  // no back end: nothing
    // A statistic no condition names is accepted and changes nothing.
    Activate({Make("X", {Cond(T::SERVE_DRINK, "", "1")})});
    Count("NOT_A_STAT");
    EXPECT_EQ(QL_AchievementManager::achievementProgressNotCompletedList.size(), 1u);
}

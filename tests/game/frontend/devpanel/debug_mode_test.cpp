// The developer panel: how it opens, what it shows per scene and what its commands do.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/records/QL_ScriptableStoryArcData.h"
#include "game/core/registry/QL_Static.h"
#include "game/frontend/devpanel/CircleGesture.h"
#include "game/frontend/devpanel/QL_DebugMode.h"
#include "game/frontend/pausemenu/QL_MenuSceneChange.h"
#include "game/persistence/QL_AchievementData.h"
#include "game/persistence/QL_AchievementManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "tests/support/World.h"

namespace {

using engine::Key;

// Builds a title scene around the panel: two characters, one story arc and a profile in slot 1,
// with scene changes recorded instead of carried out. The static registries outlive a test, so
// they are reset on the way in and again on the way out.
struct DebugPanel : ::testing::Test {
    nc::test::World world;
    QL_DebugMode* debug = nullptr;
    std::vector<QL_MenuSceneChange> changes;
    // Copied when the members are initialised, before the constructor body puts the recorder in
    // place, so the destructor has the real function to restore.
    decltype(QL_MenuSceneChange::changeScene) realChange = QL_MenuSceneChange::changeScene;

    DebugPanel() {
        QL_Static::ResetForTests();
        engine::Input::InstallFrameHook();
        engine::Screen::SetResolution(1280, 720, false);
        // The lambda holds this fixture's address, so it must not stay installed once the fixture
        // is gone.
        QL_MenuSceneChange::changeScene = [this](const QL_MenuSceneChange& c) { changes.push_back(c); };
        for (const char* key : {"Odalys", "Brannoc"}) {
            auto c = std::make_shared<QL_ScriptableCharacterData>();
            c->characterNameKey = key;
            // The base counts towards the total the panel shows: with an entry of -5 it reads 2 -
            // 5 = -3.
            c->baseAffectionPoint = 2;
            QL_Static::allCharacterDataList.insert(key, c);
            // Both lists share the one record, so a change made through either shows in the other.
            QL_Static::allSosmedCharacterDataList.insert(key, c);
        }
        auto arc = std::make_shared<QL_ScriptableStoryArcData>();
        arc->arcKey = "OdalysArc";
        QL_Static::allStoryArcData.insert(arc->arcKey, arc);
        QL_Static::allStoryArcKeyList.push_back(arc->arcKey);
        QL_Static::activeSaveLoadFeature = true;
        // The tests read slot 1 back from disk, and the reset test expects this number and name to
        // survive.
        QL_SaveLoadManager::CreateNewProfileData("Mara", 1, true);
        QL_Static::currentScene = QL_Static::SCENE_MAIN_MENU;
        debug = QL_DebugMode::Create();
        world.Step();
        QL_DebugMode::AtStartUp();  // a build with the panel binds it at start-up
    }
    ~DebugPanel() override {
        QL_MenuSceneChange::changeScene = realChange;
        QL_AchievementManager::ResetForTests();
        QL_Static::ResetForTests();
        // The hold test stops game time; the scale is global, so it has to go back to 1 for the
        // tests that follow.
        engine::Time::SetTimeScale(1);
    }
    bool Open() const { return debug->debugModeCanvas->activeSelf(); }
    static bool Shown(engine::Component* c) { return c->gameObject()->activeSelf(); }
    // Leaves the key down on return, so a further RunFor adds to the same hold. ReleaseJ ends it
    // and steps a frame for the panel to notice.
    void HoldJ(double seconds) {
        engine::Input::Headless().HoldKey(Key::J);
        world.RunFor(seconds);
    }
    void ReleaseJ() {
        engine::Input::Headless().ReleaseKey(Key::J);
        world.Step();
    }
    static std::shared_ptr<QL_CharacterUnlockedData> Record(const std::string& key) {
        return QL_Static::GetCheckContainsUnlockedCharacterData(key);
    }
};

// Real time counts, so a paused game opens it as well.
TEST_F(DebugPanel, HoldingJThreeSecondsOpensItAndAReleaseStartsTheCountAgain) {
    engine::Time::SetTimeScale(0);
    HoldJ(2.9);
    EXPECT_FALSE(Open());
    // The tolerance of 0.02 s is a little more than one frame at 60 a second, about 0.017 s.
    EXPECT_NEAR(debug->holdDuration, 2.9, 0.02);
    ReleaseJ();
    EXPECT_EQ(debug->holdDuration, 0);
    // Without the reset this second hold would bring the sum to 5.8 s, well past the limit, and
    // the panel would be open at the next check.
    HoldJ(2.9);
    EXPECT_FALSE(Open());
    // Same hold, now 2.9 + 0.15 = 3.05 s, just over the three seconds.
    world.RunFor(0.15);
    EXPECT_TRUE(Open());
    EXPECT_TRUE(debug->debugOpen);
    // J is still down here, so the count is already running again; about 0.05 s of the hold lies
    // beyond the opening.
    EXPECT_LT(debug->holdDuration, 0.2);  // started again from 0 when it opened
    debug->closeDebug->onClick.Invoke();
    EXPECT_FALSE(Open());
    EXPECT_FALSE(debug->debugOpen);
}

TEST_F(DebugPanel, OpensOnlyWhereAllowedAndNeverTwice) {
    QL_Static::haveBeenInitialized = true;  // else the controller goes back to the boot scene
    auto* game = engine::GameObject::Create("Game")->AddComponent<QL_GameManager>();
    game->startUpDone = true;  // a bare controller: no scene to start
    world.Step();
    ASSERT_EQ(QL_GameManager::Instance(), game);
    struct Case {
        const char* scene;
        GameState state;
        bool opens;
    } cases[] = {
        {"", GameState::BREW_MODE, false},  // the boot scene, before any change
        {"InitScene", GameState::BREW_MODE, false},
        {"SplashScene", GameState::BREW_MODE, false},
        {"InGameScene", GameState::LATTEART, false},
        {"InGameDemoScene", GameState::LATTEART, false},
        {"InGameScene", GameState::BREW_MODE, true},
        {"EndlessModeScene", GameState::LATTEART, true},  // the rule is the story scenes'
        {"MainMenuScene", GameState::BREW_MODE, true},
    };
    // 3.05 s passes the limit by a few frames. The release clears the count, so no case inherits
    // hold time from the one before, and closing runs even after a case that never opened the
    // panel.
    for (const auto& c : cases) {
        QL_Static::currentScene = c.scene;
        game->gameState = c.state;
        HoldJ(3.05);
        ReleaseJ();
        EXPECT_EQ(Open(), c.opens) << c.scene;
        debug->CloseDebugMode();
    }

    // Open in the title, a second trigger in the endless scene fits nothing anew.
    QL_Static::currentScene = QL_Static::SCENE_MAIN_MENU;
    // Opened directly, without the key, so the panel is fitted to the title and its endless
    // controls are hidden.
    debug->ActivateCheatMode();
    QL_Static::currentScene = QL_Static::SCENE_ENDLESSMODE;
    HoldJ(3.05);
    // Had the second trigger fitted the panel again, this would be active, as it is when the panel
    // is opened in the endless scene.
    EXPECT_FALSE(debug->endlessModePanel->activeSelf());
}

TEST_F(DebugPanel, ACircleDrawnWithTheMouseOpensIt) {
    // Nothing here polls a gesture: the panel has to notice the circle by itself during the steps.
    engine::Input::Headless().HoldMouse(engine::MouseButton::Left);
    for (int a = 0; a <= 360; a += 5) {  // (1280 + 720) / 4 = 500 px needed; this one is 691 px round
        const float r = static_cast<float>(a) * 3.14159265f / 180;
        engine::Input::Headless().PlaceMouse(640 + 110 * std::cos(r), 360 + 110 * std::sin(r));
        world.Step();
    }
    EXPECT_TRUE(Open());
}

TEST_F(DebugPanel, ControlsFollowTheScene) {
    // One row per scene, with the controls expected to be active there. The last column tells
    // whether opening the panel fills the arc list.
    struct Case {
        const char* scene;
        bool skipOpening, endDay, gameFlags, ingameUI, endless, dayAffection, arcsFilled;
    } cases[] = {
        {"InGameScene", false, true, true, true, false, true, true},
        {"MainMenuScene", false, false, true, false, false, false, true},
        {"DailyCutScene", false, false, true, false, false, false, true},
        {"OpeningCutScene", true, false, false, false, false, false, true},
        {"EndlessModeScene", false, false, true, true, true, false, false},
        {"EndingCutScene", false, false, true, false, false, false, false},
    };
    for (const auto& c : cases) {
        // Emptied first, because the last two scenes are expected not to fill it; an entry left
        // from an earlier row would make their size 1 instead of 0.
        debug->storyArcDropdown->ClearOptions();
        QL_Static::currentScene = c.scene;
        debug->ActivateCheatMode();
        EXPECT_EQ(Shown(debug->skipOpeningButton), c.skipOpening) << c.scene;
        EXPECT_EQ(Shown(debug->endDayButton), c.endDay) << c.scene;
        // Shares the column of the end-day button: both show in the story scene and in no other
        // row.
        EXPECT_EQ(Shown(debug->tobeContinuedButton), c.endDay) << c.scene;
        EXPECT_EQ(Shown(debug->flagGameCompletedButton), c.gameFlags) << c.scene;
        EXPECT_EQ(Shown(debug->hideIngameUIButton), c.ingameUI) << c.scene;
        EXPECT_EQ(debug->endlessModePanel->activeSelf(), c.endless) << c.scene;
        EXPECT_EQ(debug->characterAffectionDayPanel->activeSelf(), c.dayAffection) << c.scene;
        // The fixture registers a single arc, so a filled list has exactly one option.
        EXPECT_EQ(debug->storyArcDropdown->options.size(), c.arcsFilled ? 1u : 0u) << c.scene;
        for (auto* always : {debug->unlockAllCharButton, debug->resetData, debug->closeDebug})
            EXPECT_TRUE(Shown(always)) << c.scene;
        EXPECT_TRUE(debug->jumpDayPanel->activeSelf()) << c.scene;
        debug->CloseDebugMode();
    }
}

TEST_F(DebugPanel, CommandsEditTheActiveProfile) {
    debug->unlockAllCharButton->onClick.Invoke();  // refills the character list as well
    ASSERT_EQ(debug->characterAffectionDropdown->options.size(), 2u);
    // The first character of the list becomes the choice, and the affection commands below act on
    // it.
    EXPECT_EQ(debug->characterChoice, "Odalys");

    debug->maxAffection->onClick.Invoke();
    // The cheat keeps its value in an entry of its own, \"DebugMode\" under day -1, and it reaches
    // both characters, not just the chosen one.
    for (const char* key : {"Odalys", "Brannoc"})
        EXPECT_EQ(Record(key)->affectionData.Item(-1)->affectionDayDataDictionary.Item("DebugMode")->affectionValue, 99999);

    // The rows run in order on one profile. 200000 is cut to 99999, then -5 is taken as it is. The
    // remaining texts are not whole numbers, so they must leave the -5 standing; 1e3 counts as
    // such a text too.
    struct Case {
        const char* typed;
        int stored;
    } cases[] = {{"200000", 99999}, {"-5", -5}, {"twelve", -5}, {"", -5}, {"1e3", -5}};
    for (const auto& c : cases) {
        debug->characterAffectionInputField->SetText(c.typed);
        debug->characterAffectionButton->onClick.Invoke();
        EXPECT_EQ(QL_Static::GetCharacterAffection(-1, "Odalys", "", false), c.stored) << c.typed;
    }
    // Base 2 plus the entry of -5. The total may go below zero.
    EXPECT_EQ(debug->characterAffectionValueText->text, "Total Value : " + std::to_string(2 - 5));

    debug->baristaPointInputField->SetText("42");
    debug->enterBaristaPoint->onClick.Invoke();
    // Must be refused as a whole: a parser that stopped at the blank would store 4 in place of 42.
    debug->baristaPointInputField->SetText("4 2");
    debug->enterBaristaPoint->onClick.Invoke();
    EXPECT_EQ(QL_Static::profileData->baristaPoint, 42);

    debug->ActivateCheatMode();  // the arc on show is the one chosen
    // Index 1 of the value list stands for GOOD, as the next two checks show.
    debug->storyArcValueDropdown->SetValue(1);
    debug->storyArcButton->onClick.Invoke();
    EXPECT_EQ(QL_Static::profileData->GetStoryArcData("OdalysArc")->endingStatus, ArcEndingStatus::GOOD);
    EXPECT_EQ(debug->storyArcValueText->text, "Current Value : GOOD");
    EXPECT_EQ(QL_SaveLoadManager::LoadProfileData(1)->baristaPoint, 42);  // each command saves

    // Closed, the panel shows the values as they stand.
    debug->CloseDebugMode();
    // One frame with the panel closed is enough for its texts to be brought up to date: 42 as
    // typed, and -3 from 2 - 5.
    world.Step();
    EXPECT_EQ(debug->baristaPointValueText->text, "Current Value : 42");
    EXPECT_EQ(debug->characterAffectionValueText->text, "Current Value : -3");
}

TEST_F(DebugPanel, UnlockingAllAchievementsSkipsATargetThatIsNotANumber) {
    using Stat = QL_GameStatisticType;
    using Act = QL_AchievementConditionUnlockData::ActivationType;
    auto achievement = std::make_shared<QL_AchievementData>();
    achievement->achievementId = "ACH_TEST";
    // Two targets parse, 25 and 0.5, and the middle one does not. Unlocking sets the progress of a
    // condition to its target, so the list becomes 25, 0, 0.5. The condition left at 0 keeps the
    // achievement from being completed.
    achievement->unlockCondition = {{Stat::TRASH_DRINK, "", false, "25", Act::MORE_EQUAL},
                                    {Stat::SERVE_DRINK, "Odalys", false, "many", Act::EQUAL},
                                    {Stat::LATTE_ART, "", false, "0.5", Act::MORE_EQUAL}};
    QL_AchievementManager::achievementDataList = {achievement};
    // Runs after the list is replaced, so that the active profile gets its save entry for ACH_TEST
    // before the button is pressed.
    QL_AchievementManager::UpdateAchievmentCurrentProfileData();
    debug->unlockAchievementButton->onClick.Invoke();
    const auto state = QL_Static::profileData->GetAchievmentSaveData("ACH_TEST");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->progressList, (std::vector<float>{25, 0, 0.5f}));
    EXPECT_FALSE(state->completed);
    // The warning has to quote the text that failed, which tells a maintainer which condition to
    // look at.
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "\"many\""));
}

TEST_F(DebugPanel, ResetDataKeepsTheSlotAndATemporaryProfileStaysUnsaved) {
    // A platform that accepts everything and counts its resets. The manager owns the object, so
    // the count lives in the test and is reached through a pointer.
    struct StoreReset : QL_AchievementPlatformBase {
        int* resets;
        explicit StoreReset(int* r) : resets(r) {}
        bool AddStatsProgress(const std::string&, int32_t, bool) override { return true; }
        bool CheckIfAchievmentComplete(const QL_AchievementData&, const QL_AchievementSaveData&) override { return false; }
        bool UnlockAchievment(const QL_AchievementSaveData&) override { return true; }
        // The comma operator adds one to the counter, then yields true as the result.
        bool ResetAllStatusAndAchievement() override { return ++*resets, true; }
    };
    int resets = 0;
    QL_AchievementManager::achievementPlatform = std::make_unique<StoreReset>(&resets);

    // Saved to the slot first, so the 0 read back later shows that the reset rewrote the file and
    // not just the profile in memory.
    QL_Static::profileData->baristaPoint = 77;
    QL_SaveLoadManager::SaveProfileData();
    debug->ActivateCheatMode();
    debug->resetData->onClick.Invoke();
    EXPECT_FALSE(Open());
    EXPECT_EQ(*QL_Static::profileData->idProfileData, "1");
    EXPECT_EQ(*QL_Static::profileData->profileName, "Mara");
    EXPECT_EQ(QL_SaveLoadManager::LoadProfileData(1)->baristaPoint, 0);
    EXPECT_EQ(resets, 1);
    // The first reset asks for exactly one change, to the title and not asynchronous.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].scene, "MainMenuScene");
    EXPECT_FALSE(changes[0].async);

    QL_SaveLoadManager::CreateDefaultTemporaryProfileData();
    QL_Static::profileData->baristaPoint = 5;
    // Taken just before the reset; the same number afterwards shows that the temporary profile was
    // not written, although its points went back to 0.
    const int written = QL_SaveLoadManager::ProfileFilesWritten();
    debug->resetData->onClick.Invoke();
    EXPECT_EQ(*QL_Static::profileData->idProfileData, QL_SaveLoadManager::TEMPORARY_PROFILE_ID);
    EXPECT_EQ(QL_Static::profileData->baristaPoint, 0);
    EXPECT_EQ(QL_SaveLoadManager::ProfileFilesWritten(), written);
    // The platform is reset for a temporary profile as well, which makes two.
    EXPECT_EQ(resets, 2);
}

TEST_F(DebugPanel, DayButtonsPlayThatStoryDayFromItsStart) {
    const auto days = debug->jumpDayButtonContentPanel->Children();
    ASSERT_EQ(days.size(), 14u);
    // The first and the last of the fourteen days cover both ends of the index: day 1 is button 0
    // and loads 0, day 14 is button 13 and loads 13.
    for (int day : {1, 14}) {
        // Opened anew for each day, since pressing a day button closes the panel.
        debug->ActivateCheatMode();
        days[static_cast<size_t>(day - 1)]->GetComponent<engine::ui::Button>()->onClick.Invoke();
        EXPECT_FALSE(Open());
        EXPECT_EQ(QL_Static::isLoadGame, day - 1);
        // Guards the back() calls below, which are undefined on an empty vector.
        ASSERT_FALSE(changes.empty());
        EXPECT_EQ(changes.back().scene, "InGameScene");
        EXPECT_TRUE(changes.back().async);
        EXPECT_TRUE(changes.back().showProgressLoading);
    }
}

}  // namespace

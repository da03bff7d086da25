/*
 * Runs the title scene in simulated time and checks its main menu, options, extras viewers and the
 * scene changes they start. The Title fixture adds helpers to the shared boot that shape the
 * profile's quick save, count settings writes in the log and read one play statistic. Tests that
 * depend on the profile, the platform or the build mode write that state into globals first and
 * then call Reload, after which they ask for the menu again. Actions start fades and slides, so
 * the world has to be run forward before the resulting state, panel position or scene is read.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITestDriver.h"
#include "engine/platform/Files.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/input/QL_InputRows.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_ChangeScreen.h"
#include "game/frontend/extras/QL_AchievementMenuManager.h"
#include "game/core/records/QL_ScriptableComicData.h"
#include "game/frontend/extras/QL_ComicMenuManager.h"
#include "game/frontend/exhibition/QL_ExpoBuildManager.h"
#include "game/frontend/extras/QL_ExtrasBackSeam.h"
#include "game/frontend/extras/QL_GalleryManager.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "game/frontend/options/QL_OptionMainMenuManager.h"
#include "game/frontend/options/QL_OptionButtonContent.h"
#include "game/persistence/GogGalaxyManager.h"
#include "game/persistence/QL_AchievementManager.h"
#include "game/persistence/QL_AchievementSaveData.h"
#include "game/persistence/QL_GameStatisticData.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_ProfileRecords.h"
#include "game/core/records/QL_ScriptableGalleryData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/persistence/QL_SaveStateData.h"
#include "game/persistence/QL_SettingData.h"
#include "scenes/Scenes.h"
#include "tests/game/frontend/title/title_fixture.h"

namespace {

using Status = QuickSaveDataStatus;

struct Title : nc::test::TitleBoot {
    static QL_MainMenuManager& Menu() { return *QL_MainMenuManager::Instance(); }
    // The status itself is stored nowhere; the save is given the features that stand for it. NULL_
    // has no save at all, GAME_CLEARED sets the flag, VALID names a flowchart and a block, and the
    // farthest-day case has day -1. JUMP_TO_DAY_START is what remains: a save of day 3 without a
    // place to resume. The farthest day is 6, so a test can tell from the day it lands on which
    // field was used.
    static void SetQuickSave(bool showContinue, Status status) {
        auto& p = *QL_Static::profileData;
        p.ShowContinue() = showContinue;
        p.MaxDayReached() = 6;
        // ShowContinue and MaxDayReached are already written by now, so a profile can offer
        // continue and still hold no save.
        if (status == Status::NULL_) {
            p.QuickSaveData() = nullptr;
            return;
        }
        auto s = std::make_shared<QL_SaveStateData>();
        s->gameCleared = status == Status::GAME_CLEARED;
        if (status == Status::VALID) {
            s->runningFlowchartLocID = "Day3";
            s->runningBlockName = "Start";
        }
        s->currentDay = status == Status::JUMP_TO_FARTHEST_REACHED_DAY ? -1 : 3;
        p.QuickSaveData() = s;
    }
    // Counts from the last time the log was cleared, so a test clears it just before the action it
    // measures. It depends on the wording of the log message: if that text changes, the count
    // falls to 0.
    int SettingsWrites() const {
        int n = 0;
        // The comparison adds 1 for a line that holds the text and 0 otherwise.
        for (const auto& l : world.log.Lines()) n += l.text.find("setting data saved") != std::string::npos;
        return n;
    }
    static float Stat(QL_GameStatisticType type) {
        std::shared_ptr<QL_GameStatisticSaveData> r;
        QL_Static::profileData->GameStatisticSaveDataDictionary().TryGetValue(
            QL_GameStatisticData::ConvertToKey(type, ""), r);
        // An empty record reads as 0, so callers can compare before and after without checking
        // that the statistic exists.
        return r ? r->value : 0;
    }
};

TEST_F(Title, EntriesLabelsAndStartingEntryFollowTheBuildAndTheProfile) {
    enum class Expo { None, Demo, Show };
    struct Case {
        Expo expo;
        bool saving, showContinue;
        Status status;
        // The length is checked as well as the flags: {1, 1, 1, 1, 0} means five entries with the
        // fifth hidden, while {1, 1} means that only two exist.
        std::vector<bool> shown;
        // An empty last means the label is not checked, as in the first case, where the last entry
        // is hidden.
        std::string first, last;  // label terms of entry 0 and of the last entry
        int start;
    };
    const std::vector<Case> cases = {
        {Expo::None, true, false, Status::VALID, {1, 1, 1, 1, 0}, "generalUI/playGame", "", 0},
        {Expo::None, true, true, Status::VALID, {1, 1, 1, 1, 1}, "generalUI/loadGame", "generalUI/continue", 4},
        {Expo::None, true, true, Status::JUMP_TO_DAY_START, {1, 1, 1, 1, 1}, "generalUI/loadGame", "generalUI/continue", 4},
        {Expo::None, true, true, Status::GAME_CLEARED, {1, 1, 1, 1, 1}, "generalUI/loadGame", "generalUI/playGame", 4},
        {Expo::None, true, true, Status::NULL_, {1, 1, 1, 1, 1}, "generalUI/loadGame", "generalUI/playGame", 4},
        {Expo::None, false, true, Status::VALID, {1, 1}, "generalUI/playGame", "generalUI/options", 0},
        {Expo::Demo, true, true, Status::VALID, {1, 1}, "generalUI/playGame", "generalUI/options", 0},
        {Expo::Show, true, true, Status::VALID, {1}, "mainMenuExpoUI/English", "mainMenuExpoUI/English", 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("case " + std::to_string(i));
        // These globals outlive a pass, so each case sets them again instead of inheriting the
        // previous one's values.
        QL_Static::activeSaveLoadFeature = c.saving;
        SetQuickSave(c.showContinue, c.status);
        // Day 5 is a marker: the save holds day 3 or -1 and the farthest day is 6, so a 5
        // afterwards means the day was left alone and a 0 means a fresh game was prepared.
        QL_Static::inGameDay = 5;
        engine::GameObject* expo = nullptr;
        // The manager is awake before Reload, so the build mode is already settled when the
        // entries are checked.
        if (c.expo != Expo::None) {
            expo = engine::GameObject::Create("Expo");
            expo->SetActive(false);  // its fields are set before it wakes
            auto* m = expo->AddComponent<QL_ExpoBuildManager>();
            m->activeExpoBuildManager = true;
            
            m->buildModeType = c.expo == Expo::Demo ? QL_ExpoBuildManager::BuildMode::Demo
                                                    : QL_ExpoBuildManager::BuildMode::Expo;
            expo->SetActive(true);
        }
        Reload();
        auto& menu = Menu();
        // This has to stop the test on a mismatch, because the loop below indexes buttonList by
        // the expected size and would run past a shorter list.
        ASSERT_EQ(menu.buttonList.size(), c.shown.size());
        for (size_t e = 0; e < c.shown.size(); ++e) EXPECT_EQ(menu.buttonList[e]->Shown(), c.shown[e]) << e;
        EXPECT_EQ(menu.buttonList.front()->Term(), c.first);
        if (!c.last.empty()) {
            EXPECT_EQ(menu.buttonList.back()->Term(), c.last);
        }
        // The cursor starts on the continue entry, index 4, when that is shown, and on entry 0
        // otherwise.
        EXPECT_EQ(menu.cursorIdx, c.start);
        EXPECT_EQ(Now(), State::MAIN_MENU);
        // A cleared or missing quick save prepares a fresh game as soon as it is labelled.
        const bool fresh = c.expo == Expo::None && c.saving && c.showContinue &&
                           (c.status == Status::GAME_CLEARED || c.status == Status::NULL_);
        EXPECT_EQ(QL_Static::inGameDay, fresh ? 0 : 5);
        if (c.expo == Expo::Show) {
            EXPECT_EQ(menu.buttonList[0]->gameObject()->name, "PlayButtonEnglishExpoPanel");
        }
        // The expo manager must be gone before the next case, which may expect a plain build; the
        // step gives the removal a frame.
        if (expo) engine::Destroy(expo);
        world.Step();
    }
}

// Without continue, entries 0 to 3 are shown and 4 is hidden. Down from 3 passes over 4 and wraps
// to 0; up from 0 wraps to 4, passes over it and lands on 3.
TEST_F(Title, CursorWrapsOverShownEntriesAndStopsWhenNoneIsShown) {
    SetQuickSave(false, Status::NULL_);
    Reload();
    auto& menu = Menu();
    menu.cursorIdx = 3;
    menu.ButtonDown();  // the hidden continue entry is skipped
    EXPECT_EQ(menu.cursorIdx, 0);
    menu.ButtonUp();
    EXPECT_EQ(menu.cursorIdx, 3);
    for (auto* b : menu.buttonList) b->gameObject()->SetActive(false);
    menu.ButtonDown();  // one pass, no endless loop
    EXPECT_EQ(menu.cursorIdx, 3);
    // The entries are shown again after the state is changed, so nothing but TWEENING can be what
    // holds the cursor at 3.
    QL_ControllerInputManager::Instance()->currentState = State::TWEENING;
    for (auto* b : menu.buttonList) b->gameObject()->SetActive(true);
    menu.ButtonDown();
    EXPECT_EQ(menu.cursorIdx, 3);
}

TEST_F(Title, ContinueByStatusSetsTheDayAndTheSceneChange) {
    std::vector<std::string> built;
    for (const char* scene : {"InGameScene", "OpeningCutScene"})
        engine::SceneManager::Register(scene, [&built, scene] { built.push_back(scene); });
    struct Case {
        Status status;
        // The expected load of -1 equals the value set before each case, so those rows show that
        // continue left it alone; only VALID shows a write.
        int day, load;
        std::string scene;
    };
    const std::vector<Case> cases = {
        {Status::VALID, 9, 100, "InGameScene"},
        {Status::JUMP_TO_DAY_START, 3, -1, "InGameScene"},
        {Status::JUMP_TO_FARTHEST_REACHED_DAY, 6, -1, "InGameScene"},
        {Status::GAME_CLEARED, 0, -1, "OpeningCutScene"},
        {Status::NULL_, 0, -1, "OpeningCutScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        SetQuickSave(true, c.status);
        // Day 9 matches no day in the profile. VALID keeps it, the day start takes 3 from the
        // save, the farthest day takes 6 from the profile, and a cleared or missing save gives 0.
        QL_Static::inGameDay = 9;
        QL_Static::isLoadGame = -1;
        Reload();
        // Emptied after Reload, so that what is recorded from here on comes from ContinueGame.
        built.clear();
        const float before = Stat(QL_GameStatisticType::PLAY_NEW_GAME);
        Menu().ContinueGame();
        // The limit turns a change that does not happen into a failure rather than an endless
        // wait, and the assert protects front() below from an empty list.
        ASSERT_TRUE(world.RunUntil([&] { return !built.empty(); }, 600));
        EXPECT_EQ(built.front(), c.scene);
        EXPECT_EQ(QL_Static::inGameDay, c.day);
        EXPECT_EQ(QL_Static::isLoadGame, c.load);
        EXPECT_EQ(QL_Static::lastScene, "MainMenuScene");  // the asynchronous change records it
        // Continue does not count as a new game, even where a cleared or missing save sends it to
        // the opening scene.
        EXPECT_EQ(Stat(QL_GameStatisticType::PLAY_NEW_GAME), before);
        world.RunFor(1.5);
    }
}

TEST_F(Title, NewGameCountsOnceAndARefusedChangeBringsTheMenuBack) {
    int openings = 0;
    engine::SceneManager::Register("OpeningCutScene", [&openings] { ++openings; });
    // Puts a fresh record under the key first, so that the increase is measured on a record that
    // exists.
    QL_Static::profileData->GameStatisticSaveDataDictionary().SetItem(
        QL_GameStatisticData::ConvertToKey(QL_GameStatisticType::PLAY_NEW_GAME, ""),
        std::make_shared<QL_GameStatisticSaveData>());
    SetQuickSave(false, Status::NULL_);
    Reload();
    // Emptied after Reload, so an empty value at the end shows that this change did not record the
    // scene it left, unlike the one continue makes.
    QL_Static::lastScene.clear();
    const float before = Stat(QL_GameStatisticType::PLAY_NEW_GAME);
    Menu().PlayGameButton();
    EXPECT_EQ(Stat(QL_GameStatisticType::PLAY_NEW_GAME), before + 1);  // at once, not after the fade
    EXPECT_EQ(Now(), State::TWEENING);
    ASSERT_TRUE(world.RunUntil([&] { return openings > 0; }, 600));
    // Checked again once the scene is reached: the fade's end must not add a second count.
    EXPECT_EQ(Stat(QL_GameStatisticType::PLAY_NEW_GAME), before + 1);
    EXPECT_EQ(QL_Static::lastScene, "");  // the synchronous change
    world.RunFor(1.0);

    // A scene the build lacks: the change is refused and the menu comes back.
    engine::SceneManager::Unregister("EndlessModeScene");
    // The new game has left the title, so it is loaded again, and Menu() is asked afresh below.
    Reload();
    Menu().EndlessGameButton();
    world.RunFor(2.0);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "EndlessModeScene"));
    // A refused change has to undo its own start: the input state returns from the transition and
    // the black cover goes, or the menu would stay covered and take no input.
    EXPECT_EQ(Now(), State::MAIN_MENU);
    EXPECT_FALSE(Menu().blackCoverPanel->gameObject()->activeSelf());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenuScene");
}

TEST_F(Title, PanelsSlideToTheirPlacesAndOptionsWriteSettingsOnce) {
    for (auto platform : {QL_Static::Platform::DEKSTOP, QL_Static::Platform::SWITCH}) {
        SCOPED_TRACE(static_cast<int>(platform));
        QL_Static::currentPlatform = platform;
        Reload();
        auto& menu = Menu();
        const bool desktop = platform == QL_Static::Platform::DEKSTOP;
        // The Switch drops two option rows. The open panel's resting height below follows: 648
        // with the full list and 548 with two rows fewer.
        EXPECT_EQ(menu.removedOptionCount, desktop ? 0 : 2);
        EXPECT_EQ(menu.closeGameButton->gameObject()->activeSelf(), desktop);
        // Cleared before opening, so the single write expected below covers the whole visit to the
        // options, both opening and closing.
        world.log.Clear();
        menu.OpenOption();
        world.RunFor(2.0);
        EXPECT_EQ(Now(), State::OPTION_MAIN_MENU);
        EXPECT_TRUE(menu.openOption);
        EXPECT_FLOAT_EQ(menu.optionPanelRect->anchoredPosition().y, desktop ? 648 : 548);
        menu.CloseMenu();
        world.RunFor(3.0);
        EXPECT_EQ(Now(), State::MAIN_MENU);
        EXPECT_EQ(SettingsWrites(), 1);
        EXPECT_FALSE(menu.coverPanel->activeSelf());
        // Closing must hand back the whole menu: an entry left not interactable would be visible
        // but dead.
        for (auto* b : menu.buttonList) EXPECT_TRUE(b->Interactable());
        EXPECT_EQ(menu.closeGameButton->gameObject()->activeSelf(), desktop);
    }
    // The platform is a global that outlives the loop, so it is put back before the extras are
    // checked.
    QL_Static::currentPlatform = QL_Static::Platform::DEKSTOP;
    Reload();
    auto& menu = Menu();
    auto* extras = menu.extrasMenuPanel->extrasPanelRect;
    world.log.Clear();
    menu.OpenExtras();
    world.RunFor(2.0);
    EXPECT_EQ(Now(), State::EXTRAS_MAIN_MENU);
    EXPECT_FLOAT_EQ(extras->anchoredPosition().y, 330);
    // An open panel moves its own cursor, cursorMenuIdx, and leaves cursorIdx to the main entries.
    // Index 3 is the last extras entry, so down wraps to 0 and up returns to 3.
    menu.cursorMenuIdx = 3;
    menu.ButtonDown();  // after back comes the gallery
    EXPECT_EQ(menu.cursorMenuIdx, 0);
    menu.ButtonUp();
    EXPECT_EQ(menu.cursorMenuIdx, 3);
    menu.CloseMenu();
    world.RunFor(3.0);
    EXPECT_FLOAT_EQ(extras->anchoredPosition().y, 95);
    // Unlike the options, the extras change no settings, so closing them must not write the file.
    EXPECT_EQ(SettingsWrites(), 0);
    EXPECT_EQ(Now(), State::MAIN_MENU);
}

// Left and right on an option row press its minus and plus only while that button is
// interactable, not merely the row.
TEST_F(Title, PadLeftAndRightPressOnlyAnInteractableOptionButton) {
    auto& menu = Menu();
    menu.OpenOption();
    world.RunFor(2.0);
    ASSERT_EQ(Now(), State::OPTION_MAIN_MENU);
    auto& options = *menu.optionMainMenuManager;
    // The row is looked up rather than given a fixed index, because the number of option rows
    // depends on the platform.
    const auto it = std::find(menu.optionButtonList.begin(), menu.optionButtonList.end(), options.sfxContent);
    ASSERT_NE(it, menu.optionButtonList.end());
    // The pad acts on the row under this cursor, so it has to point at the sound volume before a
    // press is sent.
    menu.cursorMenuIdx = static_cast<int>(it - menu.optionButtonList.begin());
    auto& settings = *QL_Static::userSettingsData;
    const float start = settings.SFXVolume();
    // Each direction is tried with its button off and then on. The two steps cancel out, for
    // example 0.5 to 0.6 and back to 0.5, which is why the volume must end where it began. Volumes
    // clamp at 1, so the start needs room for one step up.
    struct Case {
        QL_InputRows::PadButton button;
        bool interactable;
        float change;
    } cases[] = {
        {QL_InputRows::PadButton::Right, false, 0},
        {QL_InputRows::PadButton::Right, true, 0.1f},
        {QL_InputRows::PadButton::Left, false, 0},
        {QL_InputRows::PadButton::Left, true, -0.1f},
    };
    for (const auto& c : cases) {
        auto* button = c.button == QL_InputRows::PadButton::Right ? options.sfxContent->plusButton : options.sfxContent->minusButton;
        ASSERT_NE(button, nullptr);
        // Only the plus or minus button is switched, not the row, so a check of the row alone
        // would let the press through and fail the case.
        button->SetInteractable(c.interactable);
        const float before = settings.SFXVolume();
        // Sends the press straight to the input rows for this state, so no pad has to be attached.
        QL_InputRows::RunPad(State::OPTION_MAIN_MENU, c.button);
        EXPECT_NEAR(settings.SFXVolume() - before, c.change, 1e-4) << c.interactable;
        button->SetInteractable(true);
    }
    EXPECT_NEAR(settings.SFXVolume(), start, 1e-4);
}

// Each extras entry opens its viewer with content, and the viewer's back button returns to the
// open extras panel; the title's links go with its scene.
TEST_F(Title, EachViewerOpensFromTheExtrasPanelAndComesBack) {
    Reload();
    auto& menu = Menu();
    auto* extras = menu.extrasMenuPanel;
    // The table below reads through these three links while it is being built, so a missing one
    // has to end the test here.
    ASSERT_TRUE(extras->galleryManager && extras->comicMenuManager && extras->achievementMenuManager);
    menu.OpenExtras();
    world.RunFor(2.0);
    ASSERT_EQ(Now(), State::EXTRAS_MAIN_MENU);
    struct Case {
        int entry;
        State state;
        engine::GameObject* screen;
        engine::ui::Button* back;
        // A function and not a number, so the cells are counted once the viewer is open rather
        // than when the table is built.
        std::function<size_t()> cells;
    } cases[] = {
        {0, State::GALLERY, extras->galleryManager->galleryCanvasPanel, extras->galleryManager->backMainMenuButton,
         [g = extras->galleryManager] { return g->galleryContentList.size(); }},
        {1, State::COMICMENU, extras->comicMenuManager->comicCanvasPanel, extras->comicMenuManager->backMainMenuButton,
         [c = extras->comicMenuManager] { return c->comicContentList.size(); }},
        {2, State::ACHIEVEMENT, extras->achievementMenuManager->gameObject(), extras->achievementMenuManager->backButton,
         [a = extras->achievementMenuManager] { return a->achievementIconUIs.size(); }},
    };
    // The second round shows that a viewer closed by its back button can be opened again, with no
    // state or cover left over from the first visit.
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases) {
            SCOPED_TRACE(c.entry);
            menu.cursorMenuIdx = c.entry;
            menu.InvokeButton();
            world.RunFor(1.5);
            EXPECT_EQ(Now(), c.state);
            // Open means visible, so the parents must be active as well; after going back, the
            // screen's own flag must be off.
            EXPECT_TRUE(c.screen->activeInHierarchy());
            EXPECT_GT(c.cells(), 0u);
            EXPECT_FALSE(menu.blackCoverPanel->gameObject()->activeSelf());
            c.back->onClick.Invoke();
            world.RunFor(1.5);
            EXPECT_EQ(Now(), State::EXTRAS_MAIN_MENU);
            EXPECT_FALSE(c.screen->activeSelf());
            EXPECT_TRUE(menu.openExtras);
            EXPECT_FALSE(menu.blackCoverPanel->gameObject()->activeSelf());
        }
    // The seam answers true while the title is there to return to. After the scene change it must
    // answer false and the options link must be null, or other screens would call into a title
    // that is gone.
    EXPECT_TRUE(QL_ExtrasBackSeam::BackToMainMenuToExtrasMenu());
    EXPECT_NE(QL_OptionRowsLink::title, nullptr);
    engine::SceneManager::LoadScene(QL_Static::SCENE_OPENING_SCENE);
    world.RunFor(0.5);
    EXPECT_FALSE(QL_ExtrasBackSeam::BackToMainMenuToExtrasMenu());
    EXPECT_EQ(QL_OptionRowsLink::title, nullptr);
}

// The gallery's preview keeps the picture it shows across a page turn, and a click on it opens
// that picture in the full view.
TEST_F(Title, ThePreviewOpensTheItemItShowsAfterAPageTurn) {
    // Every picture unlocked, so each cell shows its own picture rather than the placeholder.
    for (const auto& [key, item] : QL_Static::allGalleryList)
        QL_Static::profileData->UnlockedGalleryDictionary().Add(key, std::make_shared<QL_GallerySaveData>());
    Reload();
    auto& menu = Menu();
    auto* extras = menu.extrasMenuPanel;
    menu.OpenExtras();
    world.RunFor(2.0);
    ASSERT_EQ(Now(), State::EXTRAS_MAIN_MENU);
    namespace driver = engine::ui::driver;

    menu.cursorMenuIdx = 0;
    menu.InvokeButton();
    world.RunFor(1.5);
    ASSERT_EQ(Now(), State::GALLERY);
    auto* gallery = extras->galleryManager;
    ASSERT_GE(gallery->maxpage, 2) << "the shipped gallery fills two pages";
    // Hovering makes the second cell current and puts its picture in the preview; the page turn
    // below must not replace it.
    driver::Hover(gallery->galleryContentList[1]->gameObject());
    world.Step(2);
    ASSERT_EQ(gallery->currentIdx, 1);
    const auto previewed = gallery->largeImage->sprite;
    // With the locked placeholder in the preview, the comparison at the end could hold for a
    // different item, so that is ruled out first.
    ASSERT_NE(previewed, gallery->galleryLockData->galleryPicture);
    ASSERT_TRUE(driver::Click(gallery->rightButton->gameObject()));
    world.Step(2);
    // Pages count from 0, so one turn from the first page gives 1.
    ASSERT_EQ(gallery->page, 1);
    ASSERT_TRUE(driver::Click(gallery->largeImageButton->gameObject()));
    world.Step(2);
    EXPECT_EQ(gallery->biggestImage->sprite, previewed);
    // rfind with position 0 matches only at the start of the text. The item at index 1 is numbered
    // 2, so "2/" shows that the full view opened the previewed item and not the one now in that
    // cell.
    EXPECT_EQ(gallery->biggestGalleryPageText->text.rfind("2/", 0), 0u) << gallery->biggestGalleryPageText->text;
}

// The comic browser's preview keeps its comic across a page turn too. The shipped comics fit one
// page, so the list is the shipped one followed by it backwards, as a longer list would be authored.
TEST_F(Title, TheComicPreviewOpensTheComicItShowsAfterAPageTurn) {
    Reload();
    auto& menu = Menu();
    auto* comics = menu.extrasMenuPanel->comicMenuManager;
    // A copy, not a reference: the loop below grows the manager's own list, which would invalidate
    // iterators taken from it.
    const auto shipped = comics->comicDataList;
    ASSERT_GE(shipped.size(), 2u);
    while (comics->comicDataList.size() <= 6)
        comics->comicDataList.insert(comics->comicDataList.end(), shipped.rbegin(), shipped.rend());
    // Run again because the list has grown, so that the page count takes in the added comics.
    comics->InitStart();
    ASSERT_GE(comics->maxpage, 2);
    menu.OpenExtras();
    world.RunFor(2.0);
    menu.cursorMenuIdx = 1;
    menu.InvokeButton();
    world.RunFor(1.5);
    ASSERT_EQ(Now(), State::COMICMENU);
    namespace driver = engine::ui::driver;
    driver::Hover(comics->comicContentList[1]->gameObject());
    world.Step(2);
    ASSERT_EQ(comics->currentIdx, 1);
    // The title is taken before the page turn and compared with what the reader shows at the end.
    const std::string title = comics->comicDataList[1]->GetTitleComic();
    ASSERT_TRUE(driver::Click(comics->rightButton->gameObject()));
    world.Step(2);
    ASSERT_EQ(comics->page, 1);
    ASSERT_NE(comics->comicContentList[1]->scriptableComicData->GetTitleComic(), title);  // another comic there
    ASSERT_TRUE(driver::Click(comics->largeImageButton->gameObject()));
    world.Step(2);
    EXPECT_TRUE(comics->biggestImageCanvasPanel->activeSelf());
    EXPECT_EQ(comics->comicTileText->text, title);
}

// A comic page is taller than the reader's view: the pad's down reaches its bottom.
TEST_F(Title, TheComicReaderScrollsToTheBottomByPad) {
    Reload();
    auto& menu = Menu();
    auto* comics = menu.extrasMenuPanel->comicMenuManager;
    // The pad is attached before the extras open; the comic itself is still chosen with a click.
    ASSERT_TRUE(engine::Input::Headless().Do("attach pad XboxOne"));
    menu.OpenExtras();
    world.RunFor(2.0);
    menu.cursorMenuIdx = 1;
    menu.InvokeButton();
    world.RunFor(1.5);
    ASSERT_EQ(Now(), State::COMICMENU);
    ASSERT_TRUE(engine::ui::driver::Click(comics->comicContentList[0]->gameObject()));
    world.RunFor(1.0);
    ASSERT_EQ(Now(), State::READCOMIC);
    auto* scroll = comics->comicReadScrollRect;
    // The position is normalized: 1 is the top of the page and 0 the bottom, so a comic opens at
    // its top.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);
    // Held rather than pressed once, since scrolling goes on while the button is down; six seconds
    // must be enough to cover the whole page.
    ASSERT_TRUE(engine::Input::Headless().Do("hold pad DPadDown"));
    world.RunFor(6);
    ASSERT_TRUE(engine::Input::Headless().Do("release pad DPadDown"));
    world.Step(2);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3);
}

}  // namespace

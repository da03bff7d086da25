// The in-game pause menu: the panel for the scene and build, pausing and resuming through the
// controllers, the options overlay on unscaled time with the dialogue settings applied at once,
// saving with its two questions and the notice, and quitting to the title.
#include <filesystem>

#include "engine/narrative/SayDialog.h"
#include "engine/platform/FileWriter.h"
#include "engine/narrative/Writer.h"
#include "engine/ui/UI.h"
#include "game/core/input/QL_InputRows.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/cafe/endless/QL_EndlessModeManager.h"
#include "game/frontend/exhibition/QL_ExpoBuildManager.h"
#include "game/frontend/pausemenu/QL_MenuSceneChange.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/frontend/calendar/QL_SaveMenuManager.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/persistence/QL_SettingData.h"
#include "scenes/links/QL_EndlessModeSceneLinks.h"
#include "tests/game/frontend/pausemenu/pause_menu_fixture.h"
#include "tests/game/story/story_fixture.h"

namespace nc::test {
namespace {

using S = QL_ControllerInputManager::State;
using P = QL_InputRows::PadButton;

struct PauseMenu : StoryScene {
    engine::GameObject* canvas = nullptr;
    std::unique_ptr<PopUps> popups;
    std::unique_ptr<PauseMenuUI> ui;
    std::vector<QL_MenuSceneChange> changes;
    std::function<void(const QL_MenuSceneChange&)> keep = QL_MenuSceneChange::changeScene;

    PauseMenu() {
        QL_Static::activeSaveLoadFeature = true;
        QL_MenuSceneChange::changeScene = [this](const QL_MenuSceneChange& c) { changes.push_back(c); };
        LoadShippedTerms();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        canvas = engine::GameObject::Create("MenuCanvas");
        canvas->AddComponent<engine::ui::Canvas>();
        popups = std::make_unique<PopUps>(canvas);
    }
    ~PauseMenu() override {
        QL_MenuSceneChange::changeScene = keep;
        engine::Time::SetTimeScale(1);
    }
    void BuildWithMenu() {
        scene = scenes::BuildInGameScene();
        links.Install(*scene.game);
        // This fixture's menu, with its own panels, stands in for the scene's.
        engine::DestroyImmediate(scene.pauseMenu->gameObject());
        scene.game->links.pauseMenu = nullptr;
        ui = std::make_unique<PauseMenuUI>(canvas);
        ASSERT_TRUE(world.RunUntil([&] { return scene.game->startUpDone; }, 600));
        world.Step(3);
    }
    // A new pause menu in place of the old one, as a new scene would create it.
    void NewMenu() {
        engine::DestroyImmediate(ui->menu->gameObject());
        ui = std::make_unique<PauseMenuUI>(canvas);
        world.Step(2);
    }
    QL_OptionsUIManager& Menu() const { return *ui->menu; }
    std::string Term(const char* key) const { return QL_Static::localizer->DirectLocalization(key); }
    void Answer(bool yes, QL_PopUpUI* view) {
        world.Step(2);
        ASSERT_TRUE(view->gameObject()->activeSelf());
        (yes ? view->yesButton : view->noButton)->onClick.Invoke();
    }
};

TEST_F(PauseMenu, ThePanelFollowsTheBuildAndPausingGoesThroughTheController) {
    BuildWithMenu();
    struct Case {
        const char* what;
        bool saving;
        int expo;          // -1: none, else the exhibition build mode
        bool commandOff;   // a story command has turned saving off
        const char* panel;
    };
    const Case cases[] = {
        {"saving on", true, -1, false, "normal"},
        {"saving off", false, -1, false, "demo"},
        {"exhibition demo", true, 0, false, "demo"},
        {"exhibition expo", true, 1, false, "expo"},
        {"saving turned off by the story", true, -1, true, "demo"},
    };
    for (const auto& c : cases) {
        QL_Static::activeSaveLoadFeature = c.saving;
        engine::GameObject* expo = nullptr;
        if (c.expo >= 0) {
            expo = engine::GameObject::Create("Expo");
            auto* m = expo->AddComponent<QL_ExpoBuildManager>();
            m->activeExpoBuildManager = true;
            m->buildModeType = static_cast<QL_ExpoBuildManager::BuildMode>(c.expo);
        }
        NewMenu();
        if (c.commandOff) Menu().ActivateDemoBuildPause();
        ASSERT_NE(Menu().PanelInUse(), nullptr) << c.what;
        EXPECT_EQ(Menu().PanelInUse()->gameObject()->name, c.panel) << c.what;
        const bool full = std::string(c.panel) == "normal";

        const S before = Input();
        Menu().PauseGame();
        EXPECT_EQ(Game().GetGameState(), GameState::MENU_IN_GAME) << c.what;
        EXPECT_EQ(Input(), S::MENU_IN_GAME) << c.what;
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << c.what;
        EXPECT_TRUE(Menu().gamePausedCanvasPanel->activeSelf()) << c.what;
        EXPECT_EQ(Menu().pauseButtonList.size(), full ? 5u : 3u) << c.what;

        // The accept key on the options entry opens the overlay, on unscaled time.
        Menu().cursorIdx = full ? 3 : 1;
        Menu().InvokeButton();
        world.RunFor(1.5);
        EXPECT_EQ(Input(), S::OPTION_IN_GAME) << c.what;
        EXPECT_FLOAT_EQ(Menu().optionsPanelRect->anchoredPosition().y, QL_OptionsUIManager::OPEN_OPTION_POSITION) << c.what;
        QL_InputRows::RunPad(S::OPTION_IN_GAME, P::B);
        world.RunFor(1.5);
        EXPECT_EQ(Input(), S::MENU_IN_GAME) << c.what;
        EXPECT_FLOAT_EQ(Menu().optionsPanelRect->anchoredPosition().y, 0) << c.what;

        // The pause key while the menu is open resumes.
        QL_InputRows::RunPad(S::MENU_IN_GAME, P::Pause);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << c.what;
        EXPECT_FALSE(Menu().gamePausedCanvasPanel->activeSelf()) << c.what;
        world.RunFor(0.2);
        EXPECT_EQ(Input(), before) << c.what;
        if (expo) engine::DestroyImmediate(expo);
    }
    // Back on a saving build after the story turned saving off and on again: the full panel.
    QL_Static::activeSaveLoadFeature = true;
    NewMenu();
    Menu().ActivateDemoBuildPause();
    Menu().ActivateNormalBuildPause();
    EXPECT_EQ(Menu().PanelInUse(), Menu().inGamePausePanelNormal);
}

TEST_F(PauseMenu, TheCursorWrapsAndClosingTheOptionsWritesTheSettings) {
    BuildWithMenu();
    Menu().PauseGame();
    QL_InputRows::RunPad(S::MENU_IN_GAME, P::Up);
    EXPECT_EQ(Menu().cursorIdx, 4);
    EXPECT_FLOAT_EQ(Menu().pauseButtonList[4]->arrowCursor->color.a, 1);
    EXPECT_FLOAT_EQ(Menu().pauseButtonList[0]->arrowCursor->color.a, 0);
    QL_InputRows::RunPad(S::MENU_IN_GAME, P::Down);
    EXPECT_EQ(Menu().cursorIdx, 0);
    const std::string file = QL_SaveLoadManager::FOLDER_PATH() + QL_SaveLoadManager::SETTING_DATA_FILENAME;
    std::filesystem::remove(file);
    Menu().OpenOptions();
    QL_InputRows::RunPad(S::OPTION_IN_GAME, P::Down);  // ignored while the overlay slides in
    EXPECT_EQ(Menu().cursorMenuIdx, 0);
    world.RunFor(1.5);
    QL_InputRows::RunPad(S::OPTION_IN_GAME, P::Up);
    EXPECT_EQ(Menu().cursorMenuIdx, 2);
    Menu().CloseOptions();
    world.RunFor(1.5);
    engine::platform::FileWriter::Shared().WaitWritten();  // the file goes to the disk off the frame
    EXPECT_TRUE(std::filesystem::exists(file));  // written though nothing changed
    EXPECT_FALSE(Menu().optionsCanvasPanel->activeSelf());
    EXPECT_TRUE(Menu().gamePausedCanvasPanel->activeSelf());
}

TEST_F(PauseMenu, DialogueSettingsReachTheRunningDialogueWhileTheOverlayIsOpen) {
    QL_Static::userSettingsData->dialogueSpeed = DialogueSpeed::DEFAULT;
    BuildWithMenu();
    auto* writer = scene.sayDialog->GetWriter();
    ASSERT_NE(writer, nullptr);
    EXPECT_FLOAT_EQ(writer->writingSpeed, 60);  // the settings reach the writers at start
    EXPECT_FALSE(Menu().onSkipDialogueChange.empty());  // the dialogue manager listens
    int autoChanged = 0;
    Menu().AddOnAutoDialogueChange([&] { ++autoChanged; });

    Menu().PauseGame();
    Menu().OpenOptions();
    world.RunFor(1.5);
    ASSERT_EQ(Input(), S::OPTION_IN_GAME);
    QL_InputRows::RunPad(S::OPTION_IN_GAME, P::Right);  // auto dialogue on
    EXPECT_TRUE(scene.dialogue->autoDialog);
    EXPECT_TRUE(QL_Static::userSettingsData->autoDialogue);
    EXPECT_EQ(autoChanged, 1);
    EXPECT_EQ(ui->autoRow->textValue->text, Term("generalUI/on"));
    QL_InputRows::RunPad(S::OPTION_IN_GAME, P::Down);
    QL_InputRows::RunPad(S::OPTION_IN_GAME, P::Left);  // skip all text
    EXPECT_TRUE(scene.dialogue->skipAllText);
    QL_InputRows::RunPad(S::OPTION_IN_GAME, P::Down);
    QL_InputRows::RunPad(S::OPTION_IN_GAME, P::Right);  // faster
    EXPECT_EQ(scene.dialogue->dialogueSpeed, DialogueSpeed::FAST);
    EXPECT_FLOAT_EQ(writer->writingSpeed, 120);
    EXPECT_EQ(QL_Static::userSettingsData->dialogueSpeed, DialogueSpeed::FAST);
    QL_InputRows::RunPad(S::OPTION_IN_GAME, P::Right);  // wraps to the first speed
    EXPECT_FLOAT_EQ(writer->writingSpeed, 0);
    EXPECT_EQ(Input(), S::OPTION_IN_GAME);  // all before the overlay closes
}

TEST_F(PauseMenu, SavingAsksFirstAndSaysSoWhenThereIsNothingToSave) {
    BuildWithMenu();
    // The day's auto-save is a valid quick save: the overwrite question shows it.
    ASSERT_EQ(QL_SaveLoadManager::ValidateQuickSaveData(Profile().quickSaveData), QuickSaveDataStatus::VALID);
    Profile().quickSaveData->saveTime = QL_Static::ConvertDateTimeToString(QL_Static::MakeDateTime(2024, 3, 2, 14, 5, 9));
    auto old = Profile().quickSaveData;
    Menu().PauseGame();
    Menu().SaveGameButtonOnclick();
    world.Step(2);
    EXPECT_EQ(Input(), S::POP_UP_LOAD);
    EXPECT_EQ(popups->load->popUpText->text, Term("popUpUI/saveGameOverwritePopUp"));
    const std::string info = popups->load->infoText->text;
    EXPECT_NE(info.find("Day 1"), std::string::npos) << info;
    EXPECT_NE(info.find("3/2/2024"), std::string::npos) << info;
    EXPECT_NE(info.find("02:05:09 PM"), std::string::npos) << info;
    // Nobody on stage: the one no-character icon.
    EXPECT_EQ(popups->load->characterAppearingImage[0]->sprite, Menu().spriteNoCharacterIconSave);
    popups->load->yesButton->onClick.Invoke();
    EXPECT_NE(Profile().quickSaveData, old);  // taken at the running command
    EXPECT_TRUE(Menu().gamePausedCanvasPanel->activeSelf());
    world.Step();
    EXPECT_EQ(Input(), S::MENU_IN_GAME);

    // No quick save and nothing running: the plain question, then the notice.
    Save().runningFlowchart->StopAllBlocks();
    Profile().quickSaveData = nullptr;
    Menu().SaveGameButtonOnclick();
    world.Step(2);
    EXPECT_EQ(popups->confirm->popUpText->text, Term("popUpUI/saveGamePopUp"));
    popups->confirm->yesButton->onClick.Invoke();
    EXPECT_EQ(Profile().quickSaveData, nullptr);
    EXPECT_TRUE(ui->notice->activeSelf());
    EXPECT_EQ(Menu().saveNoticeText->text, Term(QL_OptionsUIManager::SAVE_NOTHING_TERM));
    EXPECT_NE(Menu().saveNoticeText->text, QL_OptionsUIManager::SAVE_NOTHING_TERM);  // the term is translated
    EXPECT_TRUE(world.log.Contains("nothing to save"));
    world.RunFor(2.5);  // real time: the game is paused
    EXPECT_FALSE(ui->notice->activeSelf());
    EXPECT_EQ(Input(), S::MENU_IN_GAME);
}

TEST_F(PauseMenu, LoadOpensTheCalendarOverThePausedGame) {
    BuildWithMenu();
    auto* calendar = engine::GameObject::Create("Calendar")->AddComponent<QL_SaveMenuManager>();
    world.Step();
    ASSERT_EQ(Game().saveMenuManager, calendar);
    Menu().PauseGame();
    Menu().cursorIdx = 2;
    Menu().InvokeButton();
    EXPECT_EQ(Input(), S::TWEENING);
    world.RunFor(1.0);  // unscaled: the game stays paused
    EXPECT_EQ(Input(), S::CALENDAR_LOAD_GAME);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(PauseMenu, QuitAsksWithNoFirstThenWritesTheProfileAndGoesToTheTitle) {
    BuildWithMenu();
    QL_Static::fromSplashScreen = true;
    Menu().PauseGame();
    Menu().MainMenuButtonOnClick();
    world.Step(2);
    EXPECT_EQ(popups->manager->lastConfirmationButtonSelected, QL_PopUpManager::ConfirmationButton::NO);
    popups->confirm->noButton->onClick.Invoke();
    world.Step();
    EXPECT_EQ(Input(), S::MENU_IN_GAME);
    EXPECT_TRUE(changes.empty());

    auto before = QL_Static::profileData;
    Menu().MainMenuButtonOnClick();
    Answer(true, popups->confirm);
    EXPECT_NE(QL_Static::profileData, before);  // saving makes a fresh copy the active profile
    EXPECT_EQ(Game().GetGameState(), GameState::QUITGAME);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(QL_Static::fromSplashScreen);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].scene, "MainMenuScene");
    EXPECT_FALSE(changes[0].async);
    EXPECT_FLOAT_EQ(changes[0].fadeIn, 0.6f);
    EXPECT_FLOAT_EQ(changes[0].fadeOut, 0.3f);
    EXPECT_FLOAT_EQ(changes[0].wait, 0.5f);
}

// The endless scene: its own controller, the short panel, its own pause state and y 220.
struct EndlessPause : ::testing::Test {
    World world;
    std::vector<QL_MenuSceneChange> changes;
    std::function<void(const QL_MenuSceneChange&)> keep = QL_MenuSceneChange::changeScene;
    std::unique_ptr<PauseMenuUI> ui;
    QL_EndlessModeManager* endless = nullptr;

    EndlessPause() {
        ScriptedPlayer::SetUpNewGame("Kai");
        QL_Static::activeSaveLoadFeature = true;
        QL_Static::haveBeenInitialized = true;
        QL_Static::currentScene = QL_Static::SCENE_ENDLESSMODE;
        QL_MenuSceneChange::changeScene = [this](const QL_MenuSceneChange& c) { changes.push_back(c); };
        engine::GameObject::Create("Input")->AddComponent<QL_ControllerInputManager>();
        endless = engine::GameObject::Create("Endless")->AddComponent<QL_EndlessModeManager>();
        endless->gameObject()->AddComponent<QL_EndlessModeSceneLinks>()->Install(endless);
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        ui = std::make_unique<PauseMenuUI>(canvas);
        world.Step(2);
    }
    ~EndlessPause() override {
        QL_MenuSceneChange::changeScene = keep;
        engine::Time::SetTimeScale(1);
        QL_Static::ResetForTests();
    }
};

TEST_F(EndlessPause, ShortPanelOwnStateAndSettingsOnlyDialogueRows) {
    auto& menu = *ui->menu;
    EXPECT_EQ(&endless->PauseMenu(), static_cast<QL_EndlessPauseMenuLink*>(&menu));
    EXPECT_EQ(menu.PanelInUse(), menu.inGamePausePanelDemo);
    menu.PauseGame();
    EXPECT_EQ(endless->currentState, GameState::ENDLESS_MODE_MENU);
    EXPECT_TRUE(endless->isOpeningMenu);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    menu.OpenOptions();
    world.RunFor(1.5);
    EXPECT_FLOAT_EQ(menu.optionsPanelRect->anchoredPosition().y, QL_OptionsUIManager::OPEN_OPTIONENDLESS_POSITION);
    // No dialogue here: the row changes the settings record only.
    const auto speed = QL_Static::userSettingsData->dialogueSpeed;
    ui->speedRow->plusButton->onClick.Invoke();
    EXPECT_NE(QL_Static::userSettingsData->dialogueSpeed, speed);
    // The pause key again resumes; the mode's title button quits through the menu and writes the profile.
    menu.PauseGame();
    EXPECT_FALSE(endless->isOpeningMenu);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    auto before = QL_Static::profileData;
    endless->PauseMenu().QuitGameButtonClick();
    EXPECT_NE(QL_Static::profileData, before);
    EXPECT_TRUE(endless->isOpeningMenu);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].scene, "MainMenuScene");
}

}  // namespace
}  // namespace nc::test

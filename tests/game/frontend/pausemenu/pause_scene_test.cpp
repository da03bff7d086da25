// The pause menu and the calendar as the scenes build them: Escape and Start open the story
// scene's own menu, saving asks first and the calendar's save mode closes back to the menu, held
// left and right step the options again, quitting writes the profile, and the title's load entry
// opens its calendar and comes back.
#include <filesystem>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/narrative/SayDialog.h"
#include "engine/narrative/Writer.h"
#include "engine/ui/UITestDriver.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/frontend/calendar/QL_CalendarUIManager.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "game/frontend/pausemenu/QL_MenuSceneChange.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/frontend/calendar/QL_PopUpLoadUI.h"
#include "game/frontend/calendar/QL_SaveMenuManager.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/persistence/QL_SaveStateData.h"
#include "game/persistence/QL_SettingData.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Files.h"
#include "game/core/ui/QL_ChangeScreen.h"
#include "scenes/Scenes.h"
#include "game/persistence/QL_PersistenceJson.h"
#include "game/persistence/QL_ProfileData.h"
#include "tests/game/frontend/pausemenu/pause_menu_fixture.h"
#include "tests/game/frontend/title/title_fixture.h"
#include "tests/game/story/story_fixture.h"
#include "tests/support/FileFlushGate.h"

namespace nc::test {
namespace {

using S = QL_ControllerInputManager::State;
namespace fsx = engine::platform;

// Tells whether the file was on the disk at the moment the scene it stands in was taken down.
struct SceneGoneWatch : engine::Behaviour {
    std::string file;
    std::optional<bool>* fileThere = nullptr;
    void OnDestroy() override { *fileThere = fsx::FileExists(file); }
};

// The story scene with its own pause menu as the controller's pause link.
struct PauseScene : StoryScene {
    std::vector<QL_MenuSceneChange> changes;
    std::function<void(const QL_MenuSceneChange&)> keep = QL_MenuSceneChange::changeScene;

    PauseScene() {
        QL_Static::activeSaveLoadFeature = true;
        QL_Static::currentScene = QL_Static::SCENE_INGAME;
        QL_MenuSceneChange::changeScene = [this](const QL_MenuSceneChange& c) { changes.push_back(c); };
        LoadShippedTerms();
    }
    ~PauseScene() override {
        engine::Engine::SetRealClock(nullptr);
        QL_MenuSceneChange::changeScene = keep;
        engine::Time::SetTimeScale(1);
    }
    void BuildScene() {
        scene = scenes::BuildInGameScene();
        links.Install(*scene.game);
        scene.game->links.pauseMenu = scene.pauseMenu;
        ASSERT_TRUE(world.RunUntil([&] { return scene.game->startUpDone; }, 600));
        ASSERT_TRUE(world.RunUntil([&] { return Input() == S::IN_DIALOGUE; }, 600));
    }
    QL_OptionsUIManager& Menu() const { return *scene.pauseMenu; }
    QL_SaveMenuManager& Calendar() const { return *scene.calendar; }
    QL_PopUpUI* Confirm() const { return scene.popUps->popUpConfirmationUI; }
    QL_PopUpUI* Load() const { return scene.popUps->popUpLoadUI; }
    static std::string Term(const char* key) { return QL_Static::localizer->DirectLocalization(key); }
    void Do(const char* command, int frames = 2) {
        ASSERT_TRUE(engine::Input::Headless().Do(command)) << command;
        world.Step(frames);
    }
    bool Paused() const { return Menu().gamePausedCanvasPanel && Menu().gamePausedCanvasPanel->activeInHierarchy(); }

    std::string file;
    QL_ChangeScreen* changer = nullptr;
    std::optional<bool> fileThereWhenSceneWent;
    // The pause menu's save, then its quit to the title, as a player does them: the quit's scene
    // change begins while the files are on their way to the disk (held there by the gate when
    // one is given).
    void SaveThenQuit(FileFlushGate* gate) {
        BuildScene();
        QL_MenuSceneChange::changeScene = keep;  // the real change this time
        scenes::RegisterAll();                   // as the game does at start
        if (!QL_ChangeScreen::Instance()) scenes::BuildSceneChanger();
        world.Step();
        changer = QL_ChangeScreen::Instance();
        ASSERT_NE(changer, nullptr);
        file = QL_SaveLoadManager::FOLDER_SAVEDATA_PATH() + QL_SaveLoadManager::ProfileFileName(Profile().idProfileData);
        QL_SaveLoadManager::FlushPendingProfileWrite();
        std::filesystem::remove(file);
        auto* watch = engine::GameObject::Create("Watch")->AddComponent<SceneGoneWatch>();
        watch->file = file;
        watch->fileThere = &fileThereWhenSceneWent;
        if (gate) gate->Close();
        Do("attach pad XboxOne");
        Do("press pad Start");
        ASSERT_TRUE(world.RunUntil([&] { return Input() == S::MENU_IN_GAME; }, 60));
        Do("press pad DPadDown");
        Do("press pad A");
        Do("press pad A", 1);  // yes: the file is on its way
        if (gate) gate->UntilHeld();
        ASSERT_TRUE(world.RunUntil([&] { return Input() == S::MENU_IN_GAME; }, 60));
        for (int i = 0; i < 3; ++i) Do("press pad DPadDown", 10);
        ASSERT_EQ(Menu().cursorIdx, 4);  // quit
        Do("press pad A");
        ASSERT_TRUE(world.RunUntil([&] { return Input() == S::POP_UP_CONFIRMATION; }, 60));
        world.RunFor(0.5);
        Do("press pad DPadLeft", 10);  // the question answers no by default
        Do("press pad A", 1);
        ASSERT_EQ(Game().GetGameState(), GameState::QUITGAME);
        ASSERT_TRUE(changer->onLoadingTransition);
        EXPECT_TRUE(QL_SaveLoadManager::HasPendingProfileWrite());
    }
    bool OnTitle() const { return engine::SceneManager::IsSceneLoaded(QL_Static::SCENE_MAIN_MENU); }
    bool StoryStays() const { return !OnTitle() && engine::FindGameObject("InGameScene"); }
    float Overlay() const { return changer->transitionController->canvasGroup->alpha; }
};

TEST_F(PauseScene, EscapeAndStartOpenTheScenesMenuAndThePauseKeyResumes) {
    BuildScene();
    ASSERT_EQ(&Game().PauseMenu(), static_cast<QL_PauseMenuLink*>(&Menu()));
    ASSERT_EQ(Menu().PanelInUse(), Menu().inGamePausePanelNormal);
    struct Case {
        const char* device;
        const char* attach;
        const char* pause;
    };
    const Case cases[] = {{"keyboard", nullptr, "press Escape"}, {"pad", "attach pad XboxOne", "press pad Start"}};
    for (const auto& c : cases) {
        if (c.attach) Do(c.attach);
        ASSERT_EQ(Input(), S::IN_DIALOGUE) << c.device;
        Do(c.pause);
        EXPECT_TRUE(Paused()) << c.device;
        EXPECT_TRUE(Menu().pauseOverlayPanel->activeInHierarchy()) << c.device;
        EXPECT_EQ(Input(), S::MENU_IN_GAME) << c.device;
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << c.device;
        world.RunFor(0.5);  // paused: the dialogue waits
        EXPECT_TRUE(Paused()) << c.device;
        Do(c.pause);
        EXPECT_FALSE(Paused()) << c.device;
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << c.device;
        world.RunFor(0.2);
        EXPECT_EQ(Input(), S::IN_DIALOGUE) << c.device;
        EXPECT_FALSE(Menu().pauseOverlayPanel->activeInHierarchy()) << c.device;
    }
}

TEST_F(PauseScene, SavingAsksFirstAndTheCalendarsSaveModeClosesBackToTheMenu) {
    BuildScene();
    Menu().PauseGame();
    // The day's auto-save is a valid quick save: the overwrite question; no keeps it.
    auto autoSave = Profile().quickSaveData;
    ASSERT_EQ(QL_SaveLoadManager::ValidateQuickSaveData(autoSave), QuickSaveDataStatus::VALID);
    Menu().saveGameButton->onClick.Invoke();
    world.Step(2);
    ASSERT_TRUE(Load()->gameObject()->activeSelf());
    EXPECT_EQ(Load()->popUpText->text, Term("popUpUI/saveGameOverwritePopUp"));
    Load()->noButton->onClick.Invoke();
    world.Step();
    EXPECT_EQ(Input(), S::MENU_IN_GAME);
    EXPECT_EQ(Profile().quickSaveData, autoSave);
    // No quick save: the plain question; yes takes one at the running command.
    Profile().quickSaveData = nullptr;
    Menu().saveGameButton->onClick.Invoke();
    world.Step(2);
    ASSERT_TRUE(Confirm()->gameObject()->activeSelf());
    EXPECT_EQ(Confirm()->popUpText->text, Term("popUpUI/saveGamePopUp"));
    Confirm()->yesButton->onClick.Invoke();
    ASSERT_NE(Profile().quickSaveData, nullptr);
    world.Step();
    EXPECT_EQ(Input(), S::MENU_IN_GAME);

    // The calendar in save mode over the paused game: a day's yes saves and closes it.
    auto* screen = Calendar().calendarCanvasPanel;
    const auto before = Profile().quickSaveData;
    Calendar().OnClickSaveLoad(true);
    world.RunFor(1.0);
    ASSERT_EQ(Input(), S::CALENDAR_LOAD_GAME);
    EXPECT_TRUE(screen->activeInHierarchy());
    Calendar().OnClickDay(0);
    world.Step(2);
    ASSERT_EQ(Input(), S::POP_UP_LOAD);
    EXPECT_EQ(Load()->popUpText->text, Term("popUpUI/loadGameMainMenuPopUp"));
    Load()->yesButton->onClick.Invoke();
    EXPECT_NE(Profile().quickSaveData, before);
    EXPECT_EQ(Input(), S::TWEENING);
    world.RunFor(1.5);  // the panel fades and slides away on unscaled time
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Input(), S::MENU_IN_GAME);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(changes.empty());
    // Put back for its next opening: load mode from the menu shows it whole, back returns.
    EXPECT_FLOAT_EQ(screen->GetComponent<engine::ui::CanvasGroup>()->alpha, 1);
    EXPECT_FLOAT_EQ(engine::ui::RectOf(screen)->anchoredPosition().y, 0);
    Menu().loadGameButton->onClick.Invoke();
    world.RunFor(1.0);
    ASSERT_EQ(Input(), S::CALENDAR_LOAD_GAME);
    EXPECT_TRUE(screen->activeInHierarchy());
    Do("press Escape");
    world.RunFor(1.0);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(Input(), S::MENU_IN_GAME);
}

TEST_F(PauseScene, HeldRightStepsTheOptionRowAgainWhileHeld) {
    QL_Static::userSettingsData->sFXVolume = 0.1f;
    BuildScene();
    Do("attach pad XboxOne");
    Do("press pad Start");
    ASSERT_EQ(Input(), S::MENU_IN_GAME);
    Menu().cursorIdx = 3;  // options
    Do("press pad A");
    world.RunFor(1.5);
    ASSERT_EQ(Input(), S::OPTION_IN_GAME);
    ASSERT_EQ(Menu().FocusedOptionRow(), Menu().sfxContent);
    auto volume = [&] { return Menu().sfxContent->sliderValue->value(); };
    ASSERT_TRUE(engine::Input::Headless().Do("hold pad DPadRight"));
    world.Step(2);
    EXPECT_FLOAT_EQ(volume(), 0.2f);  // the press
    world.RunFor(0.5);
    EXPECT_FLOAT_EQ(volume(), 0.2f);  // before the repeat delay
    world.RunFor(0.6);
    EXPECT_GE(volume(), 0.4f);  // then again and again, on real time while paused
    ASSERT_TRUE(engine::Input::Headless().Do("release pad DPadRight"));
    world.Step(2);
    const float released = volume();
    world.RunFor(1.0);
    EXPECT_FLOAT_EQ(volume(), released);
}

TEST_F(PauseScene, QuitToTheTitleWritesTheProfileFile) {
    BuildScene();
    const std::string file = QL_SaveLoadManager::FOLDER_SAVEDATA_PATH() +
                             QL_SaveLoadManager::ProfileFileName(Profile().idProfileData);
    std::filesystem::remove(file);
    Do("press Escape");
    Menu().cursorIdx = 4;
    Do("press Return");
    ASSERT_TRUE(Confirm()->gameObject()->activeSelf());
    Confirm()->yesButton->onClick.Invoke();
    QL_SaveLoadManager::FlushPendingProfileWrite();
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].scene, "MainMenuScene");
}

// Leaving the night from the pause menu: presses during the quit's fade read no line on behind
// it, and a day's end the story reaches after the quit neither finishes the day nor starts the
// next one, so Continue on the title brings back the quick save, not the day after it.
TEST_F(PauseScene, AQuitLeavesTheDayWhereThePlayerLeftIt) {
    BuildScene();
    const size_t lines = Game().chatLogList().size();
    const int day = QL_Static::inGameDay;
    auto finished = [&] {
        auto next = Profile().UnlockedDayList().Item(day + 1, nullptr);
        return next && next->dayFinished;
    };
    const bool finishedBefore = finished();
    Do("press Escape");
    Menu().cursorIdx = 4;
    Do("press Return");
    ASSERT_TRUE(Confirm()->gameObject()->activeSelf());
    Confirm()->yesButton->onClick.Invoke();
    world.Step(2);
    ASSERT_EQ(Game().GetGameState(), GameState::QUITGAME);
    Do("attach pad XboxOne");
    for (int i = 0; i < 10; ++i)
        for (const char* press : {"press Return", "press Space", "press mouse left", "press pad A"}) Do(press, 3);
    EXPECT_EQ(Game().chatLogList().size(), lines);
    Game().SetEndOfDayFlowChart();  // what the day's last command runs, had the story got there
    EXPECT_EQ(QL_Static::inGameDay, day);
    EXPECT_EQ(finished(), finishedBefore);
    EXPECT_TRUE(sceneChanges.empty());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].scene, "MainMenuScene");
}

// Saving by keys from the pause menu: the game runs on while the disk takes the file, and the
// player is told "saved" only once it is there; a save the disk refuses is told as a failure and
// the file saved before stays whole, with no temporary file left beside it.
TEST_F(PauseScene, TheSaveEntryTellsThePlayerOnlyOnceTheFileIsOnTheDisk) {
    struct Case {
        const char* what;
        FileFlushGate::Fails fails;
        const char* notice;
    };
    const Case cases[] = {{"the disk takes it", FileFlushGate::Fails::None, QL_OptionsUIManager::SAVE_DONE_TERM},
                          {"the disk refuses it", FileFlushGate::Fails::FileFlush, QL_OptionsUIManager::SAVE_FAILED_TERM}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildScene();
        const std::string folder = QL_SaveLoadManager::FOLDER_SAVEDATA_PATH();
        const std::string file = folder + QL_SaveLoadManager::ProfileFileName(Profile().idProfileData);
        QL_SaveLoadManager::FlushPendingProfileWrite();  // the day's auto-save is on the disk
        const std::string before = fsx::ReadAllText(file).value_or("");
        ASSERT_FALSE(before.empty()) << file;
        const int written = QL_SaveLoadManager::ProfileFilesWritten();
        FileFlushGate gate;
        gate.Fail(c.fails, ENOSPC);
        gate.Close();

        Do("attach pad XboxOne");
        Do("press pad Start");
        ASSERT_TRUE(world.RunUntil([&] { return Input() == S::MENU_IN_GAME; }, 60));
        Do("press pad DPadDown");
        ASSERT_EQ(Menu().cursorIdx, 1);  // the save entry
        Do("press pad A");
        ASSERT_TRUE(Load()->gameObject()->activeSelf());  // overwrite the auto-save?
        Do("press pad A");                                // yes
        ASSERT_NE(Profile().quickSaveData, nullptr);
        gate.UntilHeld();
        world.Step(10);  // frames go on while the file is flushed
        EXPECT_EQ(Input(), S::MENU_IN_GAME);
        EXPECT_FALSE(Menu().saveNoticeObject->activeSelf());
        EXPECT_EQ(fsx::ReadAllText(file).value_or(""), before);

        gate.Open();
        engine::platform::FileWriter::Shared().WaitWritten();
        world.Step();  // the next frame hears of it
        EXPECT_TRUE(Menu().saveNoticeObject->activeSelf());
        EXPECT_EQ(Menu().saveNoticeText->text, Term(c.notice));
        EXPECT_NE(Menu().saveNoticeText->text, c.notice);  // translated
        const std::string after = fsx::ReadAllText(file).value_or("");
        if (c.fails == FileFlushGate::Fails::None) {
            EXPECT_EQ(QL_SaveLoadManager::ProfileFilesWritten(), written + 1);
            std::string error;
            auto plain = QL_SaveLoadManager::Decrypt(after, error);
            ASSERT_TRUE(plain) << error;
            auto read = ql_json::ParseProfile(*plain, error);
            ASSERT_TRUE(read && read->quickSaveData) << error;
            EXPECT_EQ(read->quickSaveData->runningCommandIdx, Profile().quickSaveData->runningCommandIdx);
            EXPECT_EQ(read->quickSaveData->runningBlockName, Profile().quickSaveData->runningBlockName);
            EXPECT_NE(after, before);
        } else {
            EXPECT_EQ(QL_SaveLoadManager::ProfileFilesWritten(), written);
            EXPECT_EQ(after, before);
            EXPECT_TRUE(world.log.Contains("Profile " + file + " not written"));
        }
        for (const auto& name : fsx::ListFolder(folder)) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
        if (auto* old = engine::FindGameObject("InGameScene")) engine::Destroy(old);
        world.Step();
    }
}

// A save still on its way when the scene changes reaches the disk before the scene goes.
TEST_F(PauseScene, ASceneChangeWaitsForTheSaveOnItsWay) {
    ASSERT_NO_FATAL_FAILURE(SaveThenQuit(nullptr));
    ASSERT_TRUE(world.RunUntil([&] { return OnTitle(); }, 120));
    ASSERT_TRUE(fileThereWhenSceneWent.has_value());
    EXPECT_TRUE(*fileThereWhenSceneWent) << file;
    EXPECT_FALSE(QL_SaveLoadManager::HasPendingProfileWrite());
}

// In a window (real time follows a clock; a stand-in moving with the frames here) the frames go
// on while the disk keeps the save: the fade runs to its end, the story scene stays until the
// file is there, and then the change goes on by itself.
TEST_F(PauseScene, TheFramesGoOnWhileTheSaveIsOnItsWay) {
    FileFlushGate gate;
    engine::Engine::SetRealClock([] { return engine::Time::unscaledTime(); });
    ASSERT_NO_FATAL_FAILURE(SaveThenQuit(&gate));
    world.RunFor(3.0);  // past the fade and the change's wait
    EXPECT_EQ(Overlay(), 1.0f);
    EXPECT_TRUE(StoryStays());
    EXPECT_FALSE(fileThereWhenSceneWent.has_value());
    EXPECT_FALSE(fsx::FileExists(file));
    EXPECT_TRUE(QL_SaveLoadManager::HasPendingProfileWrite());

    gate.Open();
    engine::platform::FileWriter::Shared().WaitWritten();
    ASSERT_TRUE(world.RunUntil([&] { return OnTitle(); }, 10));
    ASSERT_TRUE(fileThereWhenSceneWent.has_value());
    EXPECT_TRUE(*fileThereWhenSceneWent) << file;
    EXPECT_FALSE(world.log.Contains("to reach the disk"));
    ASSERT_TRUE(world.RunUntil([&] { return Overlay() == 0.0f; }, 60));  // and the fade out follows
}

// A disk that never answers holds the change only so long: an error names the file, the scene
// goes, and the save still lands once the disk answers.
TEST_F(PauseScene, ADiskThatNeverAnswersHoldsTheChangeOnlySoLong) {
    FileFlushGate gate;
    engine::Engine::SetRealClock([] { return engine::Time::unscaledTime(); });
    ASSERT_NO_FATAL_FAILURE(SaveThenQuit(&gate));
    world.RunFor(QL_ChangeScreen::SAVE_WAIT_LIMIT_SECONDS - 0.5);
    EXPECT_TRUE(StoryStays());
    ASSERT_TRUE(world.RunUntil([&] { return OnTitle(); }, 60));
    EXPECT_TRUE(world.log.Contains("The change to \"" + std::string(QL_Static::SCENE_MAIN_MENU) + "\" waited 10 s for " +
                                   file + " to reach the disk"));
    EXPECT_FALSE(fsx::FileExists(file));

    gate.Open();
    engine::platform::FileWriter::Shared().WaitWritten();
    EXPECT_TRUE(fsx::FileExists(file)) << file;
}

// Once the game is quitting, by the pause menu's quit or by the day's end, only the scene change
// leaves: Escape and Start neither resume nor pause again while it runs.
TEST_F(PauseScene, NothingButTheSceneChangeLeavesTheQuit) {
    struct Case {
        const char* what;
        bool fromMenu;
    };
    for (const Case& c : {Case{"quit from the pause menu", true}, Case{"the day's end", false}}) {
        SCOPED_TRACE(c.what);
        BuildScene();
        if (c.fromMenu) {
            Do("press Escape");
            Menu().cursorIdx = 4;
            Do("press Return");
            ASSERT_TRUE(Confirm()->gameObject()->activeSelf());
            Confirm()->yesButton->onClick.Invoke();
        } else {
            Game().SetEndOfDayFlowChart();  // what the day's last command runs
        }
        world.Step(2);
        ASSERT_EQ(Game().GetGameState(), GameState::QUITGAME);
        if (c.fromMenu) Do("attach pad XboxOne");  // once: the pad stays for the second case
        // Each twice: the first press on the other device only switches to it.
        for (const char* press : {"press Escape", "press Escape", "press pad Start", "press pad Start"}) {
            Do(press, 10);
            EXPECT_EQ(Game().GetGameState(), GameState::QUITGAME) << press;
            EXPECT_EQ(engine::Time::timeScale(), 1.0f) << press;
        }
        if (auto* old = engine::FindGameObject("InGameScene")) engine::Destroy(old);
        world.Step();
    }
}

// Instant text speed chosen while a line types: the rest of the line comes at once, and with
// auto dialogue on the next line follows by itself.
TEST_F(PauseScene, InstantTextSpeedMidLineTypesTheRestAtOnce) {
    QL_Static::userSettingsData->autoDialogue = true;
    QL_Static::userSettingsData->dialogueSpeed = DialogueSpeed::DEFAULT;
    BuildScene();
    auto* writer = scene.sayDialog->GetWriter();
    ASSERT_NE(writer, nullptr);
    ASSERT_TRUE(world.RunUntil([&] { return writer->IsWriting() && !writer->IsWaitingForInput(); }, 600));
    const std::string line = scene.sayDialog->storyText;
    Do("attach pad XboxOne");
    ASSERT_EQ(Input(), S::IN_DIALOGUE);
    Do("press pad Start");
    ASSERT_TRUE(world.RunUntil([&] { return Input() == S::MENU_IN_GAME; }, 60)) << static_cast<int>(Input());
    ASSERT_TRUE(writer->IsWriting());  // paused mid-line
    Menu().cursorIdx = 3;  // options
    Do("press pad A");
    world.RunFor(1.5);
    ASSERT_EQ(Input(), S::OPTION_IN_GAME);
    for (int i = 0; i < 5; ++i) Do("press pad DPadDown");
    ASSERT_EQ(Menu().FocusedOptionRow(), Menu().textSpeedContent);
    Do("press pad DPadLeft");
    ASSERT_FLOAT_EQ(writer->writingSpeed, 0);
    // Back to the day without a press the line could take as its own.
    Menu().CloseOptions();
    ASSERT_TRUE(world.RunUntil([&] { return Input() == S::MENU_IN_GAME; }, 120)) << static_cast<int>(Input());
    Menu().ResumeGame();
    ASSERT_TRUE(world.RunUntil([&] { return Input() == S::IN_DIALOGUE; }, 120));
    ASSERT_TRUE(world.RunUntil([&] { return !writer->IsWriting() || scene.sayDialog->storyText != line; }, 30));
    ASSERT_TRUE(world.RunUntil([&] { return scene.sayDialog->storyText != line; }, 600));  // auto reads on
}

// The options opened by a click leave their entry selected in the event system; back in the menu
// on the pad, A on the entry the cursor marks (the quit) asks only the quit question, and B
// answers it back into the menu, never into the options.
TEST_F(PauseScene, APadPressOnTheQuitEntryAsksOnlyTheQuitQuestion) {
    BuildScene();
    Do("attach pad XboxOne");
    Do("press pad Start");
    ASSERT_TRUE(world.RunUntil([&] { return Input() == S::MENU_IN_GAME; }, 60));
    world.RunFor(1.0);
    for (int i = 0; i < 4; ++i) Do("press pad DPadDown");
    ASSERT_EQ(Menu().cursorIdx, 4);  // quit
    // Then a click on Options, which leaves it the event system's selection (by the object: the
    // pointer itself meets the latte-art screen before the menu in this headless scene).
    auto* options = Menu().optionsMenuButton->gameObject();
    ASSERT_TRUE(engine::ui::driver::Select(options));
    ASSERT_TRUE(engine::ui::driver::Click(options));
    world.RunFor(1.5);
    ASSERT_EQ(Input(), S::OPTION_IN_GAME);
    Do("press pad B");
    ASSERT_TRUE(world.RunUntil([&] { return Input() == S::MENU_IN_GAME; }, 180)) << static_cast<int>(Input());
    ASSERT_EQ(Menu().cursorIdx, 4);  // still the quit
    auto optionsShown = [&] { return Menu().optionsCanvasPanel->activeInHierarchy(); };
    Do("press pad A");
    world.RunFor(1.5);  // longer than the options take to slide in
    EXPECT_TRUE(Confirm()->gameObject()->activeSelf());
    EXPECT_EQ(Confirm()->popUpText->text, Term("popUpUI/confirmationMainMenuPopUp"));
    EXPECT_EQ(Input(), S::POP_UP_CONFIRMATION);
    EXPECT_FALSE(optionsShown());
    Do("press pad B");
    world.RunFor(1.5);
    EXPECT_FALSE(Confirm()->gameObject()->activeSelf());
    EXPECT_EQ(Input(), S::MENU_IN_GAME);
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(optionsShown());
    EXPECT_EQ(Game().GetGameState(), GameState::CLOSE_OPTIONS_INGAME);  // the options' close, nothing since
    EXPECT_TRUE(changes.empty());
}

// The title's load entry opens its calendar; back returns to the menu.
using TitleCalendar = TitleBoot;

TEST_F(TitleCalendar, TheLoadEntryOpensTheCalendarAndBackReturnsToTheMenu) {
    auto* title = QL_MainMenuManager::Instance();
    ASSERT_NE(title, nullptr);
    auto* calendar = QL_SaveMenuManager::Instance();
    ASSERT_NE(calendar, nullptr);
    title->OpenLoadGame();
    world.RunFor(2.0);
    EXPECT_EQ(Now(), State::CALENDAR_LOAD_GAME);
    EXPECT_TRUE(calendar->calendarCanvasPanel->activeInHierarchy());
    EXPECT_EQ(calendar->calendarLoadContent.size(), QL_Static::dailyDataList.size());
    ASSERT_NE(QL_PopUpManager::Instance()->popUpLoadUI, nullptr);  // the day pop-up has its view
    calendar->calendarUIManager->backMainMenuButton->onClick.Invoke();
    world.RunFor(2.0);
    EXPECT_FALSE(calendar->calendarCanvasPanel->activeSelf());
    EXPECT_EQ(Now(), State::MAIN_MENU);
}

}  // namespace
}  // namespace nc::test

// The endless scene's own pause menu: the short panel, the scene's pause state, and the mode
// selection's title button quitting through it (the profile is written).
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "game/core/ui/QL_PopUpUI.h"
#include "game/frontend/pausemenu/QL_InGamePausePanel.h"
#include "game/frontend/pausemenu/QL_MenuSceneChange.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/phone/QL_MusicApp.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "tests/game/cafe/endless/endless_scene_fixture.h"

namespace nc::test {
namespace {

struct EndlessScenePause : EndlessScene {
    std::vector<QL_MenuSceneChange> changes;
    std::function<void(const QL_MenuSceneChange&)> keep = QL_MenuSceneChange::changeScene;
    void SetUp() override {
        QL_Static::currentScene = QL_Static::SCENE_ENDLESSMODE;
        QL_Static::activeSaveLoadFeature = true;
        QL_MenuSceneChange::changeScene = [this](const QL_MenuSceneChange& c) { changes.push_back(c); };
        EndlessScene::SetUp();
    }
    void TearDown() override {
        EndlessScene::TearDown();
        QL_MenuSceneChange::changeScene = keep;
        QL_Static::currentScene.clear();
        QL_Static::activeSaveLoadFeature = false;
    }
};

TEST_F(EndlessScenePause, TheShortPanelPausesTheModeAndTheTitleButtonQuitsThroughIt) {
    auto* menu = QL_OptionsUIManager::Instance();
    ASSERT_NE(menu, nullptr);
    s.game->links.pauseMenu = menu;  // the fixture's stand-in out of the way
    EXPECT_EQ(menu->PanelInUse(), menu->inGamePausePanelDemo);
    EXPECT_EQ(menu->autoDialogueContent, nullptr);  // no dialogue to act on here
    Start(Mode::FREEBREW);
    menu->PauseGame();
    EXPECT_EQ(s.game->currentState, GameState::ENDLESS_MODE_MENU);
    EXPECT_TRUE(menu->gamePausedCanvasPanel->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    menu->PauseGame();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    const int written = QL_SaveLoadManager::ProfileFilesWritten();
    s.ui->backToMainMenuButton->onClick.Invoke();
    QL_SaveLoadManager::FlushPendingProfileWrite();
    EXPECT_GT(QL_SaveLoadManager::ProfileFilesWritten(), written);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].scene, "MainMenuScene");
}

// With the scene's own phone and the pad.
struct EndlessScenePausePhone : EndlessScenePause {
    EndlessScenePausePhone() { scenePhone = true; }
    QL_OptionsUIManager* menu = nullptr;
    void Press(engine::PadControl c) {
        engine::Input::Headless().PressPad(c);
        world.world.Step(2);
    }
    // The scene's own pause menu in place of the fixture's stand-in, a free brew begun, a pad.
    void FreeBrewWithThePad() { PlayWithThePad(Mode::FREEBREW); }
    void PlayWithThePad(Mode mode) {
        menu = QL_OptionsUIManager::Instance();
        ASSERT_NE(menu, nullptr);
        s.game->links.pauseMenu = menu;
        Start(mode);
        engine::Input::Headless().AttachPad(engine::DeviceStyle::XboxOne, "pad");
        world.UsePad(true);
        world.world.Step();
    }
};

// The phone goes down and the end-run question opens before its close has handed the input
// back; No resumes into that close, and Start pauses the game within it. Quitting to the title
// from the pause menu lets the paused close run on: it must not hand the station's input to the
// quitting game under the pause menu.
TEST_F(EndlessScenePausePhone, AQuitFromThePauseKeepsAPausedPhoneCloseFromTheInput) {
    ASSERT_NO_FATAL_FAILURE(FreeBrewWithThePad());
    Press(engine::PadControl::Action3);
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::PHONE_HOME; }, 120));
    Press(engine::PadControl::Action2);
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }, 120));
    Press(engine::PadControl::Select);
    ASSERT_EQ(s.game->currentState, GameState::ENDLESS_MODE_ENDRUN);
    ASSERT_EQ(s.game->previousState, GameState::ENDLESS_MODE_INGAME);  // the close has run: No goes on with the run
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::POP_UP_CONFIRMATION; }, 60));
    Press(engine::PadControl::Action2);  // No: back into the phone's close
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }, 60));
    Press(engine::PadControl::Start);
    ASSERT_EQ(Input(), State::MENU_IN_GAME);
    ASSERT_TRUE(engine::ui::driver::Click(menu->PanelInUse()->quitGameButton->gameObject()));
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::POP_UP_CONFIRMATION; }, 60));
    Click(s.popUps->popUpConfirmationUI->yesButton);
    world.world.RunFor(1);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(s.game->currentState, GameState::QUITGAME);
    EXPECT_TRUE(menu->gamePausedCanvasPanel->activeInHierarchy());
    EXPECT_NE(Input(), State::BREWING);
}

// End run clicked while the phone rises, and No answered at once: the phone may arrive before the
// question, under it, or while No is being resumed. Each way the phone ends up with the pad on
// its home screen, and B takes it down to brewing.
TEST_F(EndlessScenePausePhone, ThePhoneRisingThroughTheEndRunQuestionArrivesWithItsInput) {
    ASSERT_NO_FATAL_FAILURE(FreeBrewWithThePad());
    for (int answerAt = 16; answerAt <= 40; answerAt += 2) {
        SCOPED_TRACE("No answered " + std::to_string(answerAt) + " frames after X");
        ASSERT_EQ(Input(), State::BREWING);
        Press(engine::PadControl::Action3);
        ASSERT_TRUE(s.phone->isTweening);
        world.world.Step(answerAt - 6);
        Click(s.ui->endRunButton);
        ASSERT_EQ(s.game->currentState, GameState::ENDLESS_MODE_ENDRUN);
        world.world.Step(2);
        Press(engine::PadControl::Action2);  // No
        ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::PHONE_HOME; }, 120));
        world.world.RunFor(1);
        EXPECT_EQ(Input(), State::PHONE_HOME);
        EXPECT_TRUE(s.phone->IsActive());
        Press(engine::PadControl::Action2);
        ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }, 120));
        EXPECT_FALSE(s.phone->IsActive());
        world.world.RunFor(0.5);
    }
}

// End run clicked just as B resumes from the pause menu: the question takes over from the resume
// with the pad on its buttons, and B answers No, back to brewing.
TEST_F(EndlessScenePausePhone, EndRunClickedAsThePauseMenuResumesAsksWithThePad) {
    ASSERT_NO_FATAL_FAILURE(FreeBrewWithThePad());
    Press(engine::PadControl::Start);
    ASSERT_EQ(Input(), State::MENU_IN_GAME);
    Press(engine::PadControl::Action2);  // B resumes
    ASSERT_EQ(Input(), State::TWEENING);
    Click(s.ui->endRunButton);
    world.world.RunFor(1);
    EXPECT_EQ(s.game->currentState, GameState::ENDLESS_MODE_ENDRUN);
    EXPECT_EQ(Input(), State::POP_UP_CONFIRMATION);
    Press(engine::PadControl::Action2);  // No
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }, 60));
    world.world.RunFor(1);
    EXPECT_EQ(Input(), State::BREWING);
    EXPECT_EQ(s.game->currentState, GameState::ENDLESS_MODE_INGAME);
}

// A brew begun at the station beside the raised phone, and the phone closed with Tab over the
// brew's slides: the slides keep the input, so X late in them raises no phone over the coming
// glass. The glass arrives with the pad on it, the phone down, and A serves it.
TEST_F(EndlessScenePausePhone, ABrewsSlidesKeepTheInputFromAPhoneCloseSoTheGlassArrivesWithIt) {
    ASSERT_NO_FATAL_FAILURE(FreeBrewWithThePad());
    Press(engine::PadControl::Action3);
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::PHONE_HOME; }, 120));
    Press(engine::PadControl::RightBumper);  // the station beside the phone
    ASSERT_EQ(Input(), State::BREWING);
    for (auto k : {I::coffee, I::milk, I::milk}) Click(ButtonOf(k));
    Click(s.station->brewingButton);
    world.world.RunFor(0.2);
    world.UsePad(false);
    engine::Input::Headless().TapKey(engine::Key::Tab);
    world.world.Step(2);
    world.UsePad(true);
    // X as the brew's last fade nears its end: a phone let up then would arrive over the glass.
    ASSERT_TRUE(world.world.RunUntil([&] { return s.station->backgroundBlackLayerBrewImage->color.a > 0; }, 600));
    world.world.RunFor(0.5);
    Press(engine::PadControl::Action3);
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::VIEWING_GLASS; }, 120));
    world.world.RunFor(1.5);
    EXPECT_EQ(Input(), State::VIEWING_GLASS);
    EXPECT_FALSE(s.phone->IsActive());
    Press(engine::PadControl::Action1);  // A serves the glass
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }, 60 * 20));
}

// Under the pause menu opened from brewing, nothing beneath it takes the pad or the keys: the
// phone stays down and the shoulders, Y and Select do nothing. B resumes, and the station has
// its input again (X raises the phone).
TEST_F(EndlessScenePausePhone, ThePauseMenuKeepsTheInputFromTheStationAndThePhone) {
    ASSERT_NO_FATAL_FAILURE(FreeBrewWithThePad());
    Press(engine::PadControl::Start);
    ASSERT_EQ(Input(), State::MENU_IN_GAME);
    const struct {
        const char* what;
        std::function<void()> press;
    } presses[] = {
        {"pad X", [&] { Press(engine::PadControl::Action3); }},
        {"pad Y", [&] { Press(engine::PadControl::Action4); }},
        {"left shoulder", [&] { Press(engine::PadControl::LeftBumper); }},
        {"right shoulder", [&] { Press(engine::PadControl::RightBumper); }},
        {"pad Select", [&] { Press(engine::PadControl::Select); }},
        {"Tab", [&] {
             world.UsePad(false);
             engine::Input::Headless().TapKey(engine::Key::Tab);
             world.world.Step(2);
             world.UsePad(true);
         }},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.what);
        p.press();
        world.world.RunFor(1);
        EXPECT_EQ(Input(), State::MENU_IN_GAME);
        EXPECT_EQ(s.game->currentState, GameState::ENDLESS_MODE_MENU);
        EXPECT_TRUE(menu->gamePausedCanvasPanel->activeInHierarchy());
        EXPECT_FALSE(s.phone->IsActive());
    }
    Press(engine::PadControl::Action2);
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }, 60));
    EXPECT_FALSE(menu->gamePausedCanvasPanel->activeInHierarchy());
    Press(engine::PadControl::Action3);
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::PHONE_HOME; }, 120));
    EXPECT_TRUE(s.phone->IsActive());
}

// An app tapped on the phone and the game paused during its splash: the app waits under the
// pause menu (its own input state would take the menu's), the shoulder hands nothing to the
// station there, and the resume brings the app up; then the shoulder gives the station the pad.
// (The resume's pad check puts the phone back, which must not cancel the app on its way up.)
TEST_F(EndlessScenePausePhone, AnAppOpeningUnderThePauseMenuWaitsForTheResume) {
    ASSERT_NO_FATAL_FAILURE(FreeBrewWithThePad());
    Press(engine::PadControl::Action3);
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::PHONE_HOME; }, 120));
    Click(s.phone->musicAppButton);
    world.world.Step(5);
    ASSERT_TRUE(s.phone->splashScreen);
    Press(engine::PadControl::Start);
    ASSERT_EQ(Input(), State::MENU_IN_GAME);
    world.world.RunFor(2);  // far past the splash
    EXPECT_EQ(Input(), State::MENU_IN_GAME);
    EXPECT_EQ(s.game->currentState, GameState::ENDLESS_MODE_MENU);
    EXPECT_TRUE(menu->gamePausedCanvasPanel->activeInHierarchy());
    Press(engine::PadControl::RightBumper);
    world.world.RunFor(1);
    EXPECT_EQ(Input(), State::MENU_IN_GAME);
    EXPECT_TRUE(menu->gamePausedCanvasPanel->activeInHierarchy());

    Press(engine::PadControl::Action2);  // B resumes
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::PHONE_MUSIC_NOW_PLAYING; }, 60));
    EXPECT_EQ(s.game->currentState, GameState::SMART_PHONE_MUSIC);
    EXPECT_FALSE(menu->gamePausedCanvasPanel->activeInHierarchy());
    EXPECT_TRUE(s.phone->musicScreenPanel->gameObject()->activeSelf());
    world.world.RunFor(1);
    EXPECT_EQ(Input(), State::PHONE_MUSIC_NOW_PLAYING);
    Press(engine::PadControl::RightBumper);
    EXPECT_EQ(Input(), State::BREWING);
    EXPECT_TRUE(s.phone->IsActive());  // the phone stays up beside the station
}

// A challenge whose time runs out as its served glass goes to the sink, the next order asked.
struct EndlessSceneTimeUp : EndlessScenePausePhone {
    void TimeUpAsTheServedGlassGoes() {
        ASSERT_NO_FATAL_FAILURE(PlayWithThePad(Mode::CHALLENGEMODE));
        Brew(Requested());
        Click(s.station->serveGlassButton);
        ASSERT_TRUE(world.world.RunUntil([&] { return customer.spawned.size() == 2; }, 600));
        s.game->gameCounterTimer = 0.05f;
        ASSERT_TRUE(world.world.RunUntil([&] { return s.game->currentState == GameState::ENDLESS_MODE_ENDINGDIALOGUE; }, 60));
    }
};

// The sink's slide ends after the clock has run out: it gives the station no input, so Start
// pauses nothing on the way to the closing monologue, and the monologue and the result follow.
TEST_F(EndlessSceneTimeUp, TheSinksSlideEndingAfterTimeUpGivesTheStationNoInput) {
    ASSERT_NO_FATAL_FAILURE(TimeUpAsTheServedGlassGoes());
    for (int frame = 0; frame < 600 && Input() != State::ENDLESS_DIALOGUE; frame += 2) {
        ASSERT_NE(Input(), State::BREWING) << frame << " frames after time-up";
        Press(engine::PadControl::Start);
        ASSERT_NE(s.game->currentState, GameState::ENDLESS_MODE_MENU) << frame << " frames after time-up";
    }
    ASSERT_EQ(Input(), State::ENDLESS_DIALOGUE);
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::ENDLESS_RESULT; }, 60 * 30));
    EXPECT_TRUE(s.ui->resultPanel->activeSelf());
    EXPECT_EQ(s.game->currentState, GameState::ENDLESS_MODE_END);
}

}  // namespace
}  // namespace nc::test

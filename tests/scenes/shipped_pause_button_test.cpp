// The play screen's pause button, played by the mouse alone in the shipped story: a click pauses
// in dialogue and at the station, the pause menu's entries then work by clicks and the menu is
// left by its resume; while another screen has the input (the phone, the chat log, a question)
// a click where the button stands pauses nothing.
#include <functional>
#include <string>

#include "engine/ui/UITestDriver.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/core/ui/QL_PopUpUI.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/dialogue/QL_DialogueManager.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

namespace driver = engine::ui::driver;

struct ShippedPauseButton : ShippedGame {
    static QL_OptionsUIManager& Menu() { return *QL_OptionsUIManager::Instance(); }
    static std::string Line() {
        auto* gm = QL_GameManager::Instance();
        return gm && gm->dialogueManager ? gm->dialogueManager->currentDialogueID : std::string();
    }
    static std::string StateName() { return QL_ControllerInputManager::StateName(Now()); }
    static engine::GameObject* PauseButton() { return driver::FindShown("PauseGameButton"); }
    // The pointer over the pause button's place, then pressed: what takes the click is whatever
    // stands on top there.
    void ClickWhereThePauseButtonStands(bool press = true) {
        auto at = driver::ScreenCentre(Menu().pauseGameButton->gameObject());
        ASSERT_TRUE(at);
        engine::Input::Headless().PlaceMouse(at->x, at->y);
        world.Step();
        if (!press) return;
        engine::Input::Headless().PressMouse(engine::MouseButton::Left);
        world.Step(3);
    }
    void ClickAndWait(engine::GameObject* go, State to) {
        Click(go);
        ASSERT_TRUE(WaitFor(to, 120)) << StateName();
        world.RunFor(0.3);
    }
    // A pause by the button, then each entry the mouse can take without leaving the scene, and
    // the resume: back to the same line or the same station.
    void PauseAndResumeByMouse(State playing) {
        const std::string line = Line();
        ASSERT_NE(PauseButton(), nullptr) << "no pause button on the play screen";
        // The pointer resting on it warms it, as on its neighbours.
        engine::ui::Button* button = Menu().pauseGameButton;
        ClickWhereThePauseButtonStands(false);
        EXPECT_EQ(button->currentSelectionState(), engine::ui::Selectable::SelectionState::Highlighted);
        EXPECT_NE(button->targetGraphic->tint, button->colors.normalColor);
        ClickAndWait(PauseButton(), State::MENU_IN_GAME);
        EXPECT_TRUE(Shown(Menu().gamePausedCanvasPanel));
        EXPECT_EQ(Line(), line) << "the click read the line on as well";
        ClickAndWait(Menu().optionsMenuButton->gameObject(), State::OPTION_IN_GAME);
        ClickAndWait(Menu().closeOptionsMenuButton->gameObject(), State::MENU_IN_GAME);
        ClickAndWait(Menu().resumeGameButton->gameObject(), playing);
        EXPECT_FALSE(Shown(Menu().gamePausedCanvasPanel));
        EXPECT_EQ(Line(), line);
    }
};

// In dialogue and at the station: the click pauses, the options open and close by clicks, and
// Resume gives the screen back as it was.
TEST_F(ShippedPauseButton, AClickPausesInDialogueAndAtTheStationAndTheMenuIsPlayedByMouse) {
    EnterStory();
    if (HasFatalFailure()) return;
    world.RunFor(1.0);
    PauseAndResumeByMouse(State::IN_DIALOGUE);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PressUntil("press Return", State::BREWING)) << StateName();
    world.RunFor(1.5);  // the station slides in
    PauseAndResumeByMouse(State::BREWING);
}

// While the phone, the chat log or a question of the pause menu has the input, a click where
// the pause button stands pauses nothing: the button stands aside while the phone is up (the
// click lands on the phone's backdrop, which puts the phone down), the log and the question stay
// as they are. Each screen is then left as usual, back to the dialogue.
TEST_F(ShippedPauseButton, AClickWhereTheButtonStandsDoesNothingWhileAnotherScreenHasTheInput) {
    EnterStory();
    if (HasFatalFailure()) return;
    world.RunFor(1.0);
    const std::string line = Line();
    struct Screen {
        const char* name;
        std::function<void(ShippedPauseButton&)> open;
        State state;
        State afterTheClick;  // the phone's backdrop takes the click and puts the phone down
        std::function<void(ShippedPauseButton&)> close;
    };
    const auto nothing = [](ShippedPauseButton&) {};
    const Screen screens[] = {
        {"phone", [](ShippedPauseButton& t) { t.Do("press Tab", 12); }, State::PHONE_HOME, State::IN_DIALOGUE,
         nothing},
        {"chat log", [](ShippedPauseButton& t) { t.Click(driver::FindShown("ChatLogButton")); }, State::CHAT_LOG,
         State::CHAT_LOG, [](ShippedPauseButton& t) { t.Do("press Escape", 12); }},
        {"quit question",
         [](ShippedPauseButton& t) {
             t.ClickAndWait(PauseButton(), State::MENU_IN_GAME);
             t.Click(Menu().quitGameButton->gameObject());
         },
         State::POP_UP_CONFIRMATION, State::POP_UP_CONFIRMATION,
         [](ShippedPauseButton& t) {
             t.Click(QL_PopUpManager::Instance()->popUpConfirmationUI->noButton->gameObject());
             ASSERT_TRUE(t.WaitFor(State::MENU_IN_GAME, 120)) << StateName();
             t.world.RunFor(0.3);
             t.Click(Menu().resumeGameButton->gameObject());
         }},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        s.open(*this);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(WaitFor(s.state, 120)) << StateName();
        world.RunFor(1.0);
        if (s.state == State::PHONE_HOME) {
            EXPECT_FALSE(Menu().pauseGameButton->IsInteractable()) << "not set aside";
        }
        const bool pausedBefore = Shown(Menu().gamePausedCanvasPanel);
        ClickWhereThePauseButtonStands();
        world.RunFor(1.0);
        EXPECT_EQ(Now(), s.afterTheClick) << StateName();
        EXPECT_EQ(Shown(Menu().gamePausedCanvasPanel), pausedBefore);
        s.close(*this);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(WaitFor(State::IN_DIALOGUE, 240)) << StateName();
        world.RunFor(0.5);
        EXPECT_EQ(Line(), line);
        EXPECT_TRUE(Menu().pauseGameButton->IsInteractable());
    }
}

// The endless run has the same button, for a player with the mouse alone: the mode selection
// covers it (a click there picks nothing and pauses nothing), at the station it pauses and the
// menu is played by mouse, it stands aside while the phone is up, and the menu's title entry
// leaves the run for the title.
TEST_F(ShippedPauseButton, AnEndlessRunIsPausedAndLeftByMouse) {
    Enter(QL_Static::SCENE_ENDLESSMODE);
    ASSERT_TRUE(WaitFor(State::ENDLESS_START_MENU)) << StateName();
    world.RunFor(1.0);
    ClickWhereThePauseButtonStands();
    world.RunFor(0.5);
    EXPECT_EQ(Now(), State::ENDLESS_START_MENU) << StateName();
    EXPECT_FALSE(Shown(Menu().gamePausedCanvasPanel));
    Click(EndlessUi().freeBrewModeButton->gameObject());
    ASSERT_TRUE(WaitFor(State::BREWING)) << StateName();
    world.RunFor(1.0);
    PauseAndResumeByMouse(State::BREWING);
    if (HasFatalFailure()) return;
    Do("press Tab", 12);
    ASSERT_TRUE(WaitFor(State::PHONE_HOME, 120)) << StateName();
    world.RunFor(1.0);
    EXPECT_FALSE(Menu().pauseGameButton->IsInteractable()) << "not set aside";
    ClickWhereThePauseButtonStands();  // the phone's backdrop takes it and puts the phone down
    ASSERT_TRUE(WaitFor(State::BREWING, 120)) << StateName();
    world.RunFor(1.0);
    EXPECT_FALSE(Shown(Menu().gamePausedCanvasPanel));
    ASSERT_TRUE(Menu().pauseGameButton->IsInteractable());
    ClickAndWait(PauseButton(), State::MENU_IN_GAME);
    Click(Menu().quitGameButton->gameObject());
    ASSERT_TRUE(WaitFor(State::POP_UP_CONFIRMATION, 120)) << StateName();
    world.RunFor(0.5);
    Click(QL_PopUpManager::Instance()->popUpConfirmationUI->yesButton->gameObject());
    EXPECT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_MAIN_MENU; }, 900)) << Scene();
}

}  // namespace
}  // namespace nc::test

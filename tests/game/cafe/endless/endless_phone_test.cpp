// The endless scene's own phone: raised from brewing with the pad, closed back into brewing, the
// shoulder buttons handing the focus to the endless station, and lowered when a run is ended.
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "game/cafe/latteart/LatteArtManager.h"
#include "game/cafe/latteart/LatteArtUIManager.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "tests/game/cafe/endless/endless_scene_fixture.h"

using GS = GameState;
using Mode = QL_EndlessModeManager::GameMode;
using State = QL_ControllerInputManager::State;

namespace {

class EndlessPhone : public nc::test::EndlessScene {
protected:
    EndlessPhone() { scenePhone = true; }

    void UsePad() {
        engine::Input::Headless().AttachPad(engine::DeviceStyle::XboxOne, "pad");
        world.UsePad(true);
        world.world.Step();
    }
    void Press(engine::PadControl c) {
        engine::Input::Headless().PressPad(c);
        world.world.Step(2);
    }
    // X from brewing, and the slide up.
    void Raise() {
        ASSERT_EQ(Input(), State::BREWING);
        Press(engine::PadControl::Action3);
        ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::PHONE_HOME; }, 120));
    }
    // A glass filled by clicks, then with the pad: X and A in one frame, A on the brew button
    // still focused, raise the phone and brew as it rises (once the slide has begun the pad
    // reaches no button); the phone arrives over the brew.
    void BrewAsThePhoneRises(Mode mode = Mode::FREEBREW) {
        Start(mode);
        world.world.RunFor(0.6);
        for (auto k : {nc::test::I::coffee, nc::test::I::milk, nc::test::I::milk}) Click(ButtonOf(k));
        UsePad();
        s.station->brewingButton->Select();
        engine::Input::Headless().PressPad(engine::PadControl::Action3);
        Press(engine::PadControl::Action1);
        ASSERT_TRUE(s.phone->isTweening);
        ASSERT_TRUE(s.station->doBrewAnimationCorutine.IsRunning());  // A brewed
        ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::PHONE_HOME; }, 120));
    }
    bool StationFocused() const {
        auto* selected = engine::ui::EventSystem::current()->currentSelectedGameObject();
        for (auto* b : s.station->ingredientsButtons)
            if (b->gameObject() == selected) return true;
        return false;
    }
};

TEST_F(EndlessPhone, TheSceneInstallsItsPhone) {
    EXPECT_EQ(QL_PhoneSceneLink::endless, s.game);
    EXPECT_EQ(QL_SmartPhoneManager::ScenePhone(), s.phone);
    EXPECT_FALSE(s.phone->IsActive());
    EXPECT_TRUE(s.phone->openSmartPhoneButton->gameObject()->activeSelf());
}

// X raises the phone over the station and B on its home screen lowers it, handing the input
// back to brewing. The shoulder buttons move the focus to the station and back; the phone's own
// update runs while it is up (Tab lowers it).
TEST_F(EndlessPhone, PadRaisesThePhoneFromBrewingAndItClosesBackIntoBrewing) {
    Start(Mode::CHALLENGEMODE);
    engine::ui::ClearSelection();
    UsePad();
    EXPECT_TRUE(StationFocused());  // a pad plugged in while brewing takes the endless station
    Raise();
    EXPECT_TRUE(s.phone->IsActive());
    EXPECT_EQ(s.game->currentState, GS::SMART_PHONE);
    EXPECT_EQ(s.phone->lastActiveState(), State::BREWING);
    Press(engine::PadControl::Action2);
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }, 120));
    EXPECT_FALSE(s.phone->IsActive());
    EXPECT_EQ(s.game->currentState, GS::CLOSE_SMART_PHONE);
    EXPECT_TRUE(StationFocused());
    EXPECT_TRUE(s.game->counterActive);  // the clock ran on behind the phone

    Raise();
    Press(engine::PadControl::RightBumper);
    EXPECT_EQ(Input(), State::BREWING);
    EXPECT_TRUE(s.phone->IsActive());
    EXPECT_TRUE(StationFocused());
    EXPECT_TRUE(s.phone->cursorSwitchBrew->activeSelf());
    EXPECT_FALSE(s.phone->cursorSwitchSmartphone->activeSelf());
    Press(engine::PadControl::LeftBumper);
    EXPECT_EQ(Input(), State::PHONE_HOME);
    EXPECT_TRUE(s.phone->cursorSwitchSmartphone->activeSelf());

    engine::Input::Headless().PressKey(engine::Key::Tab);
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }, 120));
    EXPECT_FALSE(s.phone->IsActive());
}

// Ending a run with the phone up lowers it without a state of its own: the mode selection holds.
TEST_F(EndlessPhone, EndingARunLowersThePhone) {
    Start(Mode::FREEBREW);
    UsePad();
    Raise();
    Click(s.ui->endRunButton);
    world.world.RunFor(0.2);
    s.popUps->InvokeYesButtonPopUpConfirmation();
    world.world.RunFor(1);
    EXPECT_FALSE(s.phone->IsActive());
    EXPECT_EQ(s.game->currentState, GS::ENDLESS_MODE_SELECTMODE);
    EXPECT_EQ(Input(), State::ENDLESS_START_MENU);
}

// Time running out with the phone up, or on its way up, lowers it before the monologue; the
// result then keeps its input, and no late close hands the station's BREWING to it.
TEST_F(EndlessPhone, TimeUpLowersThePhoneAndTheResultKeepsItsInput) {
    for (const bool rising : {false, true}) {
        SCOPED_TRACE(rising ? "phone on its way up" : "phone up");
        Start(Mode::CHALLENGEMODE);
        UsePad();
        if (rising) {
            Press(engine::PadControl::Action3);
            ASSERT_TRUE(s.phone->isTweening);
        } else {
            Raise();
        }
        s.game->gameCounterTimer = 0.01f;
        ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::ENDLESS_DIALOGUE; }, 600));
        EXPECT_FALSE(s.phone->IsActive());
        ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::ENDLESS_RESULT; }, 60 * 60));
        world.world.RunFor(2);
        EXPECT_EQ(Input(), State::ENDLESS_RESULT);
        EXPECT_EQ(s.game->currentState, GS::ENDLESS_MODE_END);
        EXPECT_FALSE(s.phone->IsActive());
        Click(s.ui->backToSelectModeButton);
        ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::ENDLESS_START_MENU; }, 120));
    }
}

// Neither X nor the phone's button raises the phone under the end-run question: the question
// keeps the input, and B answers it, back to brewing.
TEST_F(EndlessPhone, ThePhoneStaysDownUnderTheEndRunQuestion) {
    Start(Mode::CHALLENGEMODE);
    UsePad();
    Press(engine::PadControl::Select);
    ASSERT_EQ(s.game->currentState, GS::ENDLESS_MODE_ENDRUN);
    const State asking = Input();
    Press(engine::PadControl::Action3);
    engine::ui::driver::Click(s.phone->openSmartPhoneButton->gameObject());
    world.world.RunFor(1);
    EXPECT_FALSE(s.phone->IsActive());
    EXPECT_EQ(Input(), asking);
    Press(engine::PadControl::Action2);
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }, 120));
    EXPECT_EQ(s.game->currentState, GS::ENDLESS_MODE_INGAME);
    Raise();  // the phone works again once the question is answered
}

// A brew begun with A as the phone rises plays on under the phone; the shoulder hands the pad to
// the station and Select asks to end the run. The glass then comes up and takes the phone down:
// the question keeps its input, B answers No, and the glass is there to serve.
TEST_F(EndlessPhone, AGlassReadyUnderTheEndRunQuestionLeavesItTheInput) {
    ASSERT_NO_FATAL_FAILURE(BrewAsThePhoneRises());
    Press(engine::PadControl::LeftBumper);
    ASSERT_EQ(Input(), State::BREWING);
    Press(engine::PadControl::Select);
    ASSERT_EQ(s.game->currentState, GS::ENDLESS_MODE_ENDRUN);
    world.world.RunFor(6);  // the brew's slides end with the glass
    EXPECT_FALSE(s.phone->IsActive());
    EXPECT_EQ(Input(), State::POP_UP_CONFIRMATION);
    Press(engine::PadControl::Action2);
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::VIEWING_GLASS; }, 120));
    EXPECT_EQ(s.game->currentState, GS::ENDLESS_MODE_INGAME);
}

// The End Run button clicked while an app's splash is up over the raised phone: the app waits
// for the answer, No brings the phone back with the app on it, and the pad's shoulder swap or
// the keys taking the selection leave the app its own input (they used to bring back the
// question's, which no question answered: its No then resumed for good in TWEENING). The phone
// then works on and closes into brewing, where a click fills a slot.
class EndlessPhoneAppUnderEndRun : public EndlessPhone, public ::testing::WithParamInterface<bool> {
protected:
    void ClickAt(engine::ui::Button* b) {
        const auto at = engine::ui::driver::ScreenCentre(b->gameObject());
        ASSERT_TRUE(at);
        engine::Input::Headless().PlaceMouse(at->x, at->y);
        world.world.Step();
        engine::Input::Headless().PressMouse(engine::MouseButton::Left);
        world.world.Step(2);
    }
};

TEST_P(EndlessPhoneAppUnderEndRun, NoGivesThePhoneBackWithItsApp) {
    const bool pad = GetParam();
    auto& keys = engine::Input::Headless();
    Start(Mode::FREEBREW);
    if (pad) {
        UsePad();
        Raise();
        Press(engine::PadControl::DPadDown);
        ASSERT_EQ(engine::ui::EventSystem::current()->currentSelectedGameObject(),
                  s.phone->recipesDrinkAppButton->gameObject());
        Press(engine::PadControl::Action1);
    } else {
        keys.PressKey(engine::Key::Tab);
        ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::PHONE_HOME; }, 120));
        ASSERT_NO_FATAL_FAILURE(ClickAt(s.phone->recipesDrinkAppButton));
    }
    ASSERT_EQ(s.game->currentState, GS::TWINNING);  // the app's splash
    world.world.RunFor(0.3);
    ASSERT_NO_FATAL_FAILURE(ClickAt(s.ui->endRunButton));
    ASSERT_EQ(s.game->currentState, GS::ENDLESS_MODE_ENDRUN);
    world.world.RunFor(1.5);  // longer than the splash
    EXPECT_EQ(Input(), State::POP_UP_CONFIRMATION);
    if (pad) {
        Press(engine::PadControl::Action2);  // after the mouse, the first press hands the pad the screen
        Press(engine::PadControl::Action2);
    } else {
        keys.PressKey(engine::Key::Escape);
    }
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::PHONE_DRINK; }, 120));
    world.world.RunFor(0.5);
    EXPECT_EQ(s.game->currentState, GS::SMART_PHONE_RECIPES);
    if (pad) {
        Press(engine::PadControl::RightBumper);
        EXPECT_EQ(Input(), State::BREWING);
        Press(engine::PadControl::LeftBumper);
    } else {
        keys.PressKey(engine::Key::LeftArrow);
        world.world.Step(2);
    }
    EXPECT_EQ(Input(), State::PHONE_DRINK);
    if (pad) {
        Press(engine::PadControl::Action2);  // the app's back: the home screen
        ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::PHONE_HOME; }, 60));
        Press(engine::PadControl::Action2);
    } else {
        keys.PressKey(engine::Key::Escape);  // no question is up: the pause menu opens
        world.world.Step(2);
        EXPECT_EQ(Input(), State::MENU_IN_GAME);
        keys.PressKey(engine::Key::Escape);
        ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::PHONE_DRINK; }, 60));
        keys.PressKey(engine::Key::Tab);
    }
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }, 120));
    EXPECT_FALSE(s.phone->IsActive());
    EXPECT_EQ(s.station->glass_value, 0);
    Click(ButtonOf(nc::test::I::coffee));
    EXPECT_EQ(s.station->glass_value, 1);
}

INSTANTIATE_TEST_SUITE_P(PadAndKeys, EndlessPhoneAppUnderEndRun, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Pad" : "KeyboardAndMouse");
                         });

// A brew begun as the phone rises ends while B takes the phone down again: the glass comes up
// under the sliding phone, keeps its input once the phone is down, and A serves it; the run goes
// on from the glass (a challenge's next order comes), not from the phone's slide.
class EndlessPhoneGlass : public EndlessPhone, public ::testing::WithParamInterface<Mode> {};

TEST_P(EndlessPhoneGlass, AGlassReadyAsThePhoneGoesDownKeepsItsInput) {
    ASSERT_NO_FATAL_FAILURE(BrewAsThePhoneRises(GetParam()));
    // The brew's last fade has begun: the glass comes while the phone slides down.
    ASSERT_TRUE(world.world.RunUntil([&] { return s.station->backgroundBlackLayerBrewImage->color.a > 0; }, 600));
    world.world.RunFor(0.5);
    Press(engine::PadControl::Action2);
    ASSERT_TRUE(s.phone->isTweening);
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::VIEWING_GLASS; }, 120));
    world.world.RunFor(1);
    EXPECT_FALSE(s.phone->IsActive());
    EXPECT_EQ(Input(), State::VIEWING_GLASS);
    EXPECT_EQ(s.game->currentState, GS::ENDLESS_MODE_INGAME);
    Press(engine::PadControl::Action1);  // A serves the glass
    world.world.RunFor(0.5);
    EXPECT_NE(Input(), State::VIEWING_GLASS);
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::BREWING; }, 60 * 20));
    EXPECT_EQ(s.station->glass_value, 0);  // an empty glass for what comes next
}

INSTANTIATE_TEST_SUITE_P(BothModes, EndlessPhoneGlass, ::testing::Values(Mode::FREEBREW, Mode::CHALLENGEMODE),
                         [](const ::testing::TestParamInfo<Mode>& info) {
                             return std::string(info.param == Mode::FREEBREW ? "FreeBrew" : "Challenge");
                         });

// The latte-art screen hides its canvas until a glass goes there, but the pad's moves can still
// reach its back button (the selection stands in for that move): Return on it brings no glass no
// brew made, and the station keeps its input.
TEST_F(EndlessPhone, TheHiddenLatteArtBackBringsNoGlass) {
    Start(Mode::FREEBREW);
    UsePad();
    world.world.RunFor(0.6);
    s.latteArt->latteArtUIManager->backButton->Select();
    engine::Input::Headless().PressKey(engine::Key::Return);
    world.world.RunFor(2);
    EXPECT_EQ(Input(), State::BREWING);
    EXPECT_EQ(s.game->currentState, GS::ENDLESS_MODE_INGAME);
    EXPECT_FALSE(s.station->serveGlassButton->IsInteractable());
    Press(engine::PadControl::DPadRight);  // the pad finds the station again
    EXPECT_TRUE(StationFocused());
}

// Latte art keeps the screen: neither the phone's button nor X raises the phone there, and the
// screen's own update runs on.
TEST_F(EndlessPhone, LatteArtKeepsItsScreenAndItsUpdate) {
    Start(Mode::FREEBREW);
    Brew({nc::test::I::coffee, nc::test::I::milk, nc::test::I::milk});
    ASSERT_TRUE(engine::ui::driver::Click(s.station->latteArtButton));
    ASSERT_TRUE(world.world.RunUntil([&] { return Input() == State::LATTE_ART; }, 600));
    engine::ui::driver::Click(s.phone->openSmartPhoneButton->gameObject());
    UsePad();
    Press(engine::PadControl::Action3);
    world.world.RunFor(1);
    EXPECT_FALSE(s.phone->IsActive());
    EXPECT_EQ(Input(), State::LATTE_ART);
    const float spent = s.latteArt->counterSpentTime;
    world.world.RunFor(0.5);
    EXPECT_GT(s.latteArt->counterSpentTime, spent + 0.4f);
}

}  // namespace

// The endless scene's own phone: raised from brewing with the pad, closed back into brewing, the
// shoulder buttons handing the focus to the endless station, and lowered when a run is ended.
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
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

}  // namespace

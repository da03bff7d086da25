// The phone's input rows and the pad focus between the phone and the brewing station.
#include "game/core/input/QL_InputRows.h"
#include "tests/game/phone/phone_fixture.h"

namespace nc::test {
namespace {

using P = QL_InputRows::PadButton;
using K = QL_InputRows::Hotkey;

class PhoneInputRowsTest : public PhoneFixture {
protected:
    static void Pad() {
        QL_ControllerInputManager::Instance()->SetCurrentTypeControllerState(
            QL_ControllerInputManager::ControllerType::JOYSTICK);
    }
    bool Marker(engine::GameObject* m) const { return m->activeSelf(); }
};

TEST_F(PhoneInputRowsTest, PadAndKeysDriveThePhone) {
    QL_InputRows::RunPad(S::IN_DIALOGUE, P::X);
    RunFor(0.7);
    EXPECT_EQ(Input(), S::PHONE_HOME);
    QL_InputRows::RunPad(S::PHONE_HOME, P::B);  // back on the home screen lowers the phone
    RunFor(0.7);
    EXPECT_FALSE(phone->IsActive());
    EXPECT_EQ(Input(), S::IN_DIALOGUE);

    QL_InputRows::RunKeyboard(S::IN_DIALOGUE, K::SmartPhoneToggle);
    RunFor(0.7);
    OpenApp(phone->newsPaperAppButton);
    ASSERT_EQ(Input(), S::PHONE_NEWSPAPER);
    // Only the days reached: on the first day both arrows stay put.
    QL_InputRows::RunPad(S::PHONE_NEWSPAPER, P::Right);
    EXPECT_EQ(phone->newsPaperScreenPanel->displayday, 0);
    QL_InputRows::RunPad(S::PHONE_NEWSPAPER, P::B);
    EXPECT_EQ(Input(), S::PHONE_HOME);
    EXPECT_TRUE(phone->newsPaperScreenPanel->historyBackButton.empty());
}

TEST_F(PhoneInputRowsTest, FocusMarkersShowOnlyWithAPadWhenRaisedFromBrewing) {
    SetInput(S::BREWING);
    Raise();  // keyboard: no markers
    EXPECT_FALSE(Marker(phone->cursorSwitchSmartphone));
    EXPECT_FALSE(Marker(phone->cursorSwitchBrew));
    phone->CloseSmartPhone(true);
    RunFor(0.7);

    Pad();
    SetInput(S::BREWING);
    Raise();
    EXPECT_TRUE(Marker(phone->cursorSwitchSmartphone));
    EXPECT_FALSE(Marker(phone->cursorSwitchBrew));
    EXPECT_EQ(phone->lastActiveState(), S::BREWING);
    QL_InputRows::RunPad(S::PHONE_HOME, P::RightBumper);
    EXPECT_TRUE(Marker(phone->cursorSwitchBrew));
    EXPECT_FALSE(Marker(phone->cursorSwitchSmartphone));
    SetInput(S::BREWING);  // the station takes the pad
    QL_InputRows::RunPad(S::BREWING, P::LeftBumper);
    EXPECT_TRUE(Marker(phone->cursorSwitchSmartphone));
    EXPECT_EQ(Input(), S::PHONE_HOME);
    QL_InputRows::RunRemoved(S::PHONE_HOME);
    EXPECT_FALSE(Marker(phone->cursorSwitchSmartphone));
    EXPECT_FALSE(Marker(phone->cursorSwitchBrew));

    // Raised from dialogue, the shoulder buttons leave the phone where it is.
    phone->CloseSmartPhone(true);
    RunFor(0.7);
    SetInput(S::IN_DIALOGUE);
    Raise();
    EXPECT_FALSE(Marker(phone->cursorSwitchSmartphone));
    SetInput(S::BREWING);
    phone->HandleShoulderButtonToSmartphone();
    EXPECT_EQ(Input(), S::BREWING);
}

}  // namespace
}  // namespace nc::test

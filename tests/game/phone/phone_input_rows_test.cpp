// The phone's input rows and the pad focus between the phone and the brewing station.
#include "game/core/input/QL_InputRows.h"
#include "game/story/stage/QL_StageLinks.h"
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

// The news detail page goes back on B, in the state the story gives it and in its own state.
TEST_F(PhoneInputRowsTest, BackLeavesTheNewsDetailPage) {
    Raise();
    OpenApp(phone->newsPaperAppButton);
    auto* news = phone->newsPaperScreenPanel;
    for (const S detail : {S::PHONE_NEWSPAPER, S::PHONE_NEWSPAPER_DETAIL}) {
        news->OpenNewsDetail();
        ASSERT_EQ(news->historyBackButton.size(), 2u);
        SetInput(detail);
        EXPECT_TRUE(QL_InputRows::RunPad(detail, P::B)) << static_cast<int>(detail);
        EXPECT_EQ(news->historyBackButton.size(), 1u);
        EXPECT_EQ(Input(), S::PHONE_NEWSPAPER);
        EXPECT_TRUE(phone->IsActive());
    }
}

// The dialogue's X and Tab: refused while a comic panel plays or outside the story scenes; X
// opens the phone first, so a bumper of the same frame finds no dialogue row.
TEST_F(PhoneInputRowsTest, DialogueRaisesThePhoneUnlessAComicPanelPlays) {
    struct Comic : QL_StageLinks {
        bool active = true;
        bool HasComicPanelManager() const override { return true; }
        bool comicPanelActive() const override { return active; }
    } comic;
    QL_StageLinks::current = &comic;
    struct Case {
        const char* scene;
        bool comic, pad;
        bool opens;
    } cases[] = {
        {"InGameScene", true, true, false},
        {"InGameScene", true, false, false},
        {"EndlessModeScene", false, true, false},
        {"DailyCutScene", false, false, false},  // the keyboard's story rows: story scenes only
        {"InGameDemoScene", false, false, true},
    };
    for (const auto& c : cases) {
        QL_Static::currentScene = c.scene;
        comic.active = c.comic;
        SetInput(S::IN_DIALOGUE);
        if (c.pad) QL_InputRows::RunPad(S::IN_DIALOGUE, P::X);
        else QL_InputRows::RunKeyboard(S::IN_DIALOGUE, K::SmartPhoneToggle);
        RunFor(0.7);
        EXPECT_EQ(phone->IsActive(), c.opens) << c.scene << " comic " << c.comic << " pad " << c.pad;
        if (phone->IsActive()) phone->CloseSmartPhone(true);
        RunFor(0.7);
    }
    QL_Static::currentScene = QL_Static::SCENE_INGAME;
    comic.active = false;
    SetInput(S::IN_DIALOGUE);
    Pad();
    QL_InputRows::RunPad(S::IN_DIALOGUE, P::X);
    EXPECT_NE(Input(), S::IN_DIALOGUE);
    EXPECT_FALSE(QL_InputRows::RunPad(Input(), P::LeftBumper));
    QL_StageLinks::current = nullptr;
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

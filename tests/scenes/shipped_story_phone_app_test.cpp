// The shipped story scene's phone and the chat log keep to one screen at a time: the chat log
// asked for while an app's splash is up opens nothing, and the app comes up with its own page and
// input; with the log open over the phone's home, the icons beneath it open no app. Played by the
// pad and the mouse, as a player would.
#include <string>
#include <vector>

#include "game/phone/QL_MusicApp.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "game/phone/QL_SocialMediaApp.h"
#include "game/story/chatlog/QL_ChatLogManager.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

struct ShippedStoryPhoneApp : ShippedGame {
    static QL_SmartPhoneManager& Phone() { return *engine::FindFirstObjectByType<QL_SmartPhoneManager>(); }
    static QL_ChatLogManager& Log() { return *engine::FindFirstObjectByType<QL_ChatLogManager>(); }
    static bool LogShown() { return Log().chatLogUI && Shown(Log().chatLogUI->chatLogUIPanel); }
    static std::string StateName() { return QL_ControllerInputManager::StateName(Now()); }
    // Into the story with the pad in hand and the phone raised on its home screen.
    void RaisePhone() {
        EnterStory();
        world.RunFor(1.0);
        Do("attach pad XboxOne");
        Do("press pad X");
        ASSERT_TRUE(WaitFor(State::PHONE_HOME, 120)) << StateName();
        world.RunFor(0.5);
    }
};

// The ways a player asks for the chat log: the pad's Y, or a click on the log's button.
enum class AskLog { PadY, ClickButton };

TEST_F(ShippedStoryPhoneApp, TheChatLogAskedForDuringAnAppsSplashOpensNothingAndTheAppComesUp) {
    for (const AskLog ask : {AskLog::PadY, AskLog::ClickButton}) {
        SCOPED_TRACE(ask == AskLog::PadY ? "pad Y" : "the log's button clicked");
        if (Scene() != QL_Static::SCENE_MAIN_MENU) {
            Reload();
            ASSERT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_MAIN_MENU; }, 600)) << Scene();
        }
        RaisePhone();
        Click(Phone().socialMediaAppButton->gameObject());
        ASSERT_TRUE(Phone().splashScreen);
        if (ask == AskLog::PadY) {
            Do("press pad Y");
        } else {
            Do("attach pad XboxOne");  // the log's button is the pad's after the mouse's click
            Click(Log().chatLogButton->gameObject());
        }
        EXPECT_FALSE(LogShown());
        ASSERT_TRUE(WaitFor(State::PHONE_SOCMED, 120)) << StateName();
        world.RunFor(1.0);
        EXPECT_FALSE(Phone().splashScreen);
        EXPECT_TRUE(Shown(Phone().socialMediaScreenPanel->gameObject()));
        EXPECT_FALSE(LogShown());
        EXPECT_EQ(Now(), State::PHONE_SOCMED) << StateName();
    }
}

TEST_F(ShippedStoryPhoneApp, TheChatLogOverThePhonesHomeKeepsItsIconsFromOpeningAnApp) {
    RaisePhone();
    Do("press pad Y", 30);
    ASSERT_EQ(Now(), State::CHAT_LOG) << StateName();
    ASSERT_TRUE(LogShown());
    Click(Phone().musicAppButton->gameObject());
    Do("attach pad XboxOne");
    Do("press pad A");
    world.RunFor(2.0);
    EXPECT_EQ(Now(), State::CHAT_LOG) << StateName();
    EXPECT_TRUE(LogShown());
    EXPECT_FALSE(Phone().splashScreen);
    EXPECT_FALSE(Shown(Phone().musicScreenPanel->gameObject()));
    Do("press pad B", 60);
    EXPECT_EQ(Now(), State::PHONE_HOME) << StateName();
    EXPECT_FALSE(LogShown());
    EXPECT_TRUE(Shown(Phone().homeScreenPanel));
}

}  // namespace
}  // namespace nc::test

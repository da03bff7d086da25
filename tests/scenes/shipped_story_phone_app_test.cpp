// The shipped story scene's phone and the chat log keep to one screen at a time: the chat log
// asked for while an app's splash is up opens nothing, and the app comes up with its own page and
// input; with the log open over the phone's home, the icons beneath it open no app. An app whose
// splash ends as the night ends stays down: the scene change keeps the input. Played by the pad
// and the mouse, as a player would.
#include <string>

#include "game/phone/QL_SmartPhoneManager.h"
#include "game/phone/QL_SocialMediaApp.h"
#include "game/story/chatlog/QL_ChatLogManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "scenes/Widgets.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

struct ShippedStoryPhoneApp : ShippedGame {
    static QL_SmartPhoneManager& Phone() { return *engine::FindFirstObjectByType<QL_SmartPhoneManager>(); }
    static QL_ChatLogManager& Log() { return *engine::FindFirstObjectByType<QL_ChatLogManager>(); }
    static bool LogShown() { return Log().chatLogUI && Shown(Log().chatLogUI->chatLogUIPanel); }
    static std::string StateName() { return QL_ControllerInputManager::StateName(Now()); }
    static bool PhoneState(State s) {
        return static_cast<int>(s) >= static_cast<int>(State::PHONE_HOME) &&
               static_cast<int>(s) <= static_cast<int>(State::PHONE_NEWSPAPER_DETAIL);
    }
    // The pad in hand and the phone raised on its home screen.
    void RaiseThePhone() {
        Do("attach pad XboxOne");
        Do("press pad X");
        ASSERT_TRUE(WaitFor(State::PHONE_HOME, 120)) << StateName();
    }
    // Into the story with the phone raised.
    void RaisePhone() {
        EnterStory();
        world.RunFor(1.0);
        RaiseThePhone();
        world.RunFor(0.5);
    }
    static bool NightLeft() {
        auto* game = QL_GameManager::Instance();
        return game && game->GetGameState() == GameState::QUITGAME;
    }
};

// The ways a player asks for the chat log: the pad's Y, or a click on the log's button.
enum class AskLog { PadY, ClickButton };

TEST_F(ShippedStoryPhoneApp, TheChatLogAskedForDuringAnAppsSplashOpensNothingAndTheAppComesUp) {
    for (const AskLog ask : {AskLog::PadY, AskLog::ClickButton}) {
        SCOPED_TRACE(ask == AskLog::PadY ? "pad Y" : "the log's button clicked");
        BackToTitle();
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
    Click(Phone().socialMediaAppButton->gameObject());
    Do("attach pad XboxOne");
    Do("press pad A");
    world.RunFor(2.0);
    EXPECT_EQ(Now(), State::CHAT_LOG) << StateName();
    EXPECT_TRUE(LogShown());
    EXPECT_FALSE(Phone().splashScreen);
    EXPECT_FALSE(Shown(Phone().socialMediaScreenPanel->gameObject()));
    Do("press pad B", 60);
    EXPECT_EQ(Now(), State::PHONE_HOME) << StateName();
    EXPECT_FALSE(LogShown());
    EXPECT_TRUE(Shown(Phone().homeScreenPanel));
}

// With the pad in hand the phone comes up with its first app chosen, and the pad's choice on the
// home grid is framed, one frame at a time.
TEST_F(ShippedStoryPhoneApp, ThePadsChoiceOnThePhoneIsFramed) {
    RaisePhone();
    auto selected = [] {
        auto* es = engine::ui::EventSystem::current();
        return es ? es->currentSelectedGameObject() : nullptr;
    };
    auto framed = [](engine::GameObject* go) {
        auto* frame = go ? go->GetComponent<scenes::widgets::SelectionFrame>() : nullptr;
        return frame && Shown(frame->frame);
    };
    auto framesShown = [] {
        int n = 0;
        for (engine::Behaviour* b : engine::detail::AllBehaviours())
            if (auto* f = dynamic_cast<scenes::widgets::SelectionFrame*>(b); f && f->IsAlive() && Shown(f->frame)) ++n;
        return n;
    };
    engine::GameObject* first = selected();
    ASSERT_EQ(first, Phone().socialMediaAppButton->gameObject());
    EXPECT_TRUE(framed(first)) << first->name << " is chosen but not framed";
    EXPECT_EQ(framesShown(), 1);
    Do("press pad Right", 12);
    engine::GameObject* next = selected();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first);
    EXPECT_TRUE(framed(next)) << next->name << " is chosen but not framed";
    EXPECT_FALSE(framed(first));
    EXPECT_EQ(framesShown(), 1);
    // Closed, the phone leaves no frame behind over the bar.
    Do("press pad B", 60);
    ASSERT_TRUE(WaitFor(State::IN_DIALOGUE, 240)) << StateName();
    EXPECT_EQ(framesShown(), 0);
}

// The night's last line goes on alone while the phone is up, and the player taps an app just
// before it ends: the night is left during the app's splash. The app stays down and the scene
// change keeps the input to the next scene, whatever the pad presses meanwhile; the app coming
// up took the input with its page's state, and the phone's keys then worked on during the fade.
TEST_F(ShippedStoryPhoneApp, AnAppWhoseSplashEndsAsTheNightEndsLeavesTheSceneChangeTheInput) {
    // Once to learn how long the line lasts with the phone up, then again with the tap.
    EnterAtTheNightsLastLine();
    RaiseThePhone();
    int framesToTheEnd = 0;
    for (; !NightLeft() && framesToTheEnd < 60 * 60; ++framesToTheEnd) world.Step();
    ASSERT_TRUE(NightLeft()) << StateName();
    ASSERT_GT(framesToTheEnd, 30);
    // The loading screen waits for a press.
    for (int i = 0; i < 120 && Scene() != QL_Static::SCENE_DAILYCUTSCENE_SCENE; ++i) Do("press pad A", 30);
    ASSERT_EQ(Scene(), QL_Static::SCENE_DAILYCUTSCENE_SCENE);
    world.RunFor(6.0);  // the loading screen fades away
    BackToTitle();

    EnterAtTheNightsLastLine();
    RaiseThePhone();
    world.Step(framesToTheEnd - 20);
    ASSERT_EQ(Now(), State::PHONE_HOME) << StateName();
    Click(Phone().socialMediaAppButton->gameObject());
    ASSERT_TRUE(Phone().splashScreen);
    ASSERT_TRUE(world.RunUntil(NightLeft, 60)) << StateName();
    ASSERT_TRUE(Phone().splashScreen);  // the night ended during the splash
    Do("attach pad XboxOne", 0);
    int inCutscene = 0;
    for (int frame = 0; frame < 60 * 60 && inCutscene < 120; ++frame) {
        if (frame % 30 == 15) Do(frame % 60 == 15 ? "press pad B" : "press pad A", 0);
        world.Step();
        ASSERT_FALSE(PhoneState(Now())) << StateName() << " at frame " << frame << " in " << Scene();
        if (Scene() == QL_Static::SCENE_DAILYCUTSCENE_SCENE) ++inCutscene;
    }
    EXPECT_EQ(inCutscene, 120) << Scene();
}

}  // namespace
}  // namespace nc::test

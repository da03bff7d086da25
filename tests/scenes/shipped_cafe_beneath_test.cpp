// The shipped story scene with a screen over the cafe while the cafe moves on beneath it: with
// auto dialogue on, an order comes in while the phone or the chat log is up; the screen keeps the
// input, and closing it gives the station. A brew made with the pad's focus beside the raised
// phone ends in a glass view that serves, also when the player taps the phone as it goes down for
// the glass; a click beside the chat log reaches nothing beneath it. The phone rising (as a quick
// save resumes, as a line arrives) keeps the input until it is up, and the chat log opened over it
// gives it back.
// Played by the pad (and the mouse and the keys), as a player would.
#include <string>
#include <vector>

#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveStateData.h"
#include "game/persistence/QL_SettingData.h"
#include "game/phone/QL_MusicApp.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "game/phone/QL_SocialMediaApp.h"
#include "game/story/chatlog/QL_ChatLogManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/dialogue/QL_DialogueManager.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

struct ShippedCafeBeneath : ShippedGame {
    static QL_GameManager& Game() { return *QL_GameManager::Instance(); }
    static QL_DrinkManager& Station() { return *Game().drinkManager; }
    static bool PhoneUp() {
        auto* phone = engine::FindFirstObjectByType<QL_SmartPhoneManager>();
        return phone && phone->IsActive();
    }
    static bool ChatLogShown() {
        auto* log = engine::FindFirstObjectByType<QL_ChatLogManager>();
        return log && log->chatLogUI && Shown(log->chatLogUI->chatLogUIPanel);
    }
    static std::string StateName() { return QL_ControllerInputManager::StateName(Now()); }
    // From the title (each case begins there) into the story's first day.
    void EnterFromTitle() {
        if (Scene() != QL_Static::SCENE_MAIN_MENU) {
            Reload();
            ASSERT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_MAIN_MENU; }, 600)) << Scene();
        }
        EnterStory();
    }
    // The story's lines going on alone: the pad in hand and auto dialogue on (the pad's LB).
    void EnterWithAutoDialogue() {
        if (QL_Static::userSettingsData) QL_Static::userSettingsData->autoDialogue = false;
        EnterFromTitle();
        world.RunFor(1.0);
        Do("attach pad XboxOne");
        Do("press pad LB");
        ASSERT_TRUE(Game().dialogueManager->autoDialog);
        Do("press pad A");  // the line said before waits; the ones after go on alone
    }
    // Commands, each followed by a second of play.
    void Play(const std::vector<std::string>& commands) {
        for (const auto& c : commands) {
            Do(c);
            world.RunFor(1.0);
        }
    }
    // Into the story, the pad to the station's first order, and the phone raised there.
    void RaisePhoneAtStation() {
        EnterFromTitle();
        world.RunFor(1.0);
        Do("attach pad XboxOne");
        ASSERT_TRUE(PressUntil("press pad A", State::BREWING)) << StateName();
        world.RunFor(2.0);
        Play({"press pad X"});
        ASSERT_EQ(Now(), State::PHONE_HOME) << StateName();
    }
    // The chat log open over the raised phone: B closes the log and gives the phone's home
    // screen back, then `lower` takes the phone down and gives the dialogue.
    void CloseTheLogThenThePhone(const std::string& lower) {
        auto& phone = *engine::FindFirstObjectByType<QL_SmartPhoneManager>();
        Play({"press pad B"});
        EXPECT_EQ(Now(), State::PHONE_HOME) << StateName();
        EXPECT_FALSE(ChatLogShown());
        EXPECT_TRUE(PhoneUp() && Shown(phone.homeScreenPanel));
        Play({lower});
        EXPECT_EQ(Now(), State::IN_DIALOGUE) << StateName();
        EXPECT_FALSE(PhoneUp());
        EXPECT_FALSE(ChatLogShown());
    }
    bool OrderCameIn(int frames) {
        return world.RunUntil([] { return Game().GetGameState() == GameState::BREW_MODE; }, frames);
    }
};

// An order that comes in beneath the phone or the chat log waits there: the screen over it keeps
// the input until the player closes it, and then the station has the input and takes an
// ingredient.
TEST_F(ShippedCafeBeneath, AnOrderThatComesInBeneathAScreenIsThereWhenTheScreenCloses) {
    struct Case {
        const char* name;
        std::vector<std::string> open;  // from the dialogue
        State held;                     // what the screen holds while the order comes in
        std::vector<std::string> close;
    };
    const Case cases[] = {
        {"the chat log", {"press pad Y"}, State::CHAT_LOG, {"press pad B"}},
        {"the phone", {"press pad X"}, State::PHONE_HOME, {"press pad B"}},
        {"the chat log over the phone", {"press pad X", "press pad Y"}, State::CHAT_LOG, {"press pad B", "press pad B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterWithAutoDialogue();
        Play(c.open);
        ASSERT_EQ(Now(), c.held) << StateName();
        ASSERT_TRUE(OrderCameIn(60 * 60)) << "no order came in";
        world.RunFor(2.0);  // the station slides in behind the screen
        EXPECT_EQ(Now(), c.held) << StateName();
        EXPECT_EQ(ChatLogShown(), c.held == State::CHAT_LOG);
        Play(c.close);
        ASSERT_TRUE(WaitFor(State::BREWING, 120)) << StateName();
        EXPECT_FALSE(PhoneUp());
        EXPECT_FALSE(ChatLogShown());
        // The pad's focus is on a jar: A puts it in the glass.
        Do("press pad A", 30);
        EXPECT_GE(Station().glass_value, 1);
    }
}

// With the phone raised at the station, the shoulder button gives the pad's focus back to the
// station; the brew made there ends with the phone down and the glass view taking the input, and
// A serves the glass, whatever the phone did meanwhile (Tab closed it during the brew here and
// Escape was pressed: a brew under way is no state to pause or to return to).
TEST_F(ShippedCafeBeneath, ABrewMadeBesideTheRaisedPhoneEndsInAGlassViewThatServes) {
    for (bool tabDuringBrew : {false, true}) {
        SCOPED_TRACE(tabDuringBrew ? "Tab during the brew" : "the phone left up");
        ASSERT_NO_FATAL_FAILURE(RaisePhoneAtStation());
        Play({"press pad RB"});
        ASSERT_EQ(Now(), State::BREWING) << StateName();
        ASSERT_TRUE(PhoneUp());
        // Three jars and the brew button, all by A.
        ASSERT_TRUE(PressUntil("press pad A", State::TWEENING, 12)) << StateName();
        if (tabDuringBrew) {
            // The phone goes down, and the brew still runs: nothing takes the input from it (the
            // jars, the pause menu), so it ends in the glass view.
            Do("press Tab");
            ASSERT_TRUE(world.RunUntil([] { return !PhoneUp(); }, 60)) << StateName();
            Do("press Escape");
            EXPECT_NE(Now(), State::BREWING) << StateName();
        }
        ASSERT_TRUE(WaitFor(State::VIEWING_GLASS, 60 * 10)) << StateName();
        world.RunFor(1.0);
        EXPECT_FALSE(PhoneUp());
        EXPECT_EQ(Now(), State::VIEWING_GLASS) << StateName();
        Do("attach pad XboxOne");  // the Tab took the keyboard
        Do("press pad A");
        EXPECT_EQ(Game().GetGameState(), GameState::FINISH_BREW_MODE);
        EXPECT_TRUE(WaitFor(State::IN_DIALOGUE, 60 * 5)) << StateName();
    }
}

// With an app open on the phone raised at the station, the brew made there brings the glass up
// and takes the phone down; a tap on the app's page while the phone slides away opens nothing
// (the page would come up after the phone had gone, with the glass left without its input): the
// glass view keeps the input and A serves.
TEST_F(ShippedCafeBeneath, ATapOnThePhoneGoingDownForTheGlassLeavesTheGlassItsInput) {
    struct Case {
        const char* name;
        engine::ui::Button* QL_SmartPhoneManager::*icon;
        State app;
        engine::GameObject* (*page)(QL_SmartPhoneManager&);  // what the tap lands on
    };
    const Case cases[] = {
        {"a friend in the social app", &QL_SmartPhoneManager::socialMediaAppButton, State::PHONE_SOCMED,
         [](QL_SmartPhoneManager& p) -> engine::GameObject* {
             for (QL_FriendListRowUI* row : p.socialMediaScreenPanel->friendListCharacterUIs)
                 if (row && Shown(row->gameObject())) return row->friendListButton->gameObject();
             return nullptr;
         }},
        {"the music app's playlist", &QL_SmartPhoneManager::musicAppButton, State::PHONE_MUSIC_NOW_PLAYING,
         [](QL_SmartPhoneManager& p) -> engine::GameObject* {
             return p.MusicApp() ? p.MusicApp()->musicAppHomeUI->openPlaylistButton->gameObject() : nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(RaisePhoneAtStation());
        auto& phone = *engine::FindFirstObjectByType<QL_SmartPhoneManager>();
        Click((phone.*c.icon)->gameObject());
        ASSERT_TRUE(WaitFor(c.app, 120)) << StateName();
        world.RunFor(0.5);         // the splash fades
        Do("attach pad XboxOne");  // the pad again after the mouse
        Play({"press pad RB"});
        ASSERT_EQ(Now(), State::BREWING) << StateName();
        ASSERT_TRUE(PressUntil("press pad A", State::TWEENING, 12)) << StateName();
        ASSERT_TRUE(WaitFor(State::VIEWING_GLASS, 60 * 10)) << StateName();
        ASSERT_TRUE(PhoneUp() && phone.isTweening);  // on its way down
        engine::GameObject* target = c.page(phone);
        ASSERT_TRUE(Shown(target));
        // The mouse follows the page down over the press and the release (a frame's hit test
        // sees the phone where the last frame left it), so the click is the page's.
        auto centre = [&] {
            const auto corners = engine::ui::RectOf(target)->GetWorldCorners();
            return engine::Vector2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        };
        for (const char* press : {"", "press mouse left", ""}) {
            const engine::Vector2 at = centre();
            ASSERT_GT(at.y, 0.0f);  // still on the screen
            engine::Input::Headless().PlaceMouse(at.x, at.y);
            if (*press) {
                ASSERT_TRUE(engine::Input::Headless().Do(press));
            }
            world.Step();
        }
        world.RunFor(1.5);
        EXPECT_FALSE(PhoneUp());
        EXPECT_EQ(Now(), State::VIEWING_GLASS) << StateName();
        Do("attach pad XboxOne");
        Do("press pad A");
        EXPECT_EQ(Game().GetGameState(), GameState::FINISH_BREW_MODE);
        EXPECT_TRUE(WaitFor(State::IN_DIALOGUE, 60 * 5)) << StateName();
    }
}

// A brew that starts as the phone rises (X and A in one frame) ends while the chat log is open
// over the phone: the glass view takes the phone down beneath the log, the log keeps the input,
// and closing it gives the glass view, whose A serves.
TEST_F(ShippedCafeBeneath, ABrewThatEndsBeneathTheChatLogGivesTheGlassViewWhenTheLogCloses) {
    EnterFromTitle();
    world.RunFor(1.0);
    Do("attach pad XboxOne");
    ASSERT_TRUE(PressUntil("press pad A", State::BREWING)) << StateName();
    world.RunFor(2.0);
    for (int i = 0; i < 12 && Station().glass_value < 3; ++i) Do("press pad A", 30);
    ASSERT_EQ(Station().glass_value, 3);  // the pad's focus is on the brew button now
    Do("press pad X", 0);
    Do("press pad A");
    ASSERT_TRUE(WaitFor(State::PHONE_HOME, 120)) << StateName();
    world.RunFor(0.5);
    Play({"press pad Y"});
    ASSERT_EQ(Now(), State::CHAT_LOG) << StateName();
    ASSERT_TRUE(world.RunUntil([] { return Game().GetGameState() == GameState::SERVE_OPTIONS_BREW_MODE; }, 60 * 10));
    world.RunFor(1.0);
    EXPECT_EQ(Now(), State::CHAT_LOG) << StateName();
    EXPECT_FALSE(PhoneUp());
    Play({"press pad B"});
    EXPECT_EQ(Now(), State::VIEWING_GLASS) << StateName();
    EXPECT_FALSE(ChatLogShown());
    Do("press pad A");
    EXPECT_EQ(Game().GetGameState(), GameState::FINISH_BREW_MODE);
}

// The chat log is read alone: a click beside it reaches neither the raised phone's backdrop
// (which would lower the phone from under the log) nor the station's jars.
TEST_F(ShippedCafeBeneath, AClickBesideTheChatLogReachesNothingBeneathIt) {
    EnterFromTitle();
    world.RunFor(1.0);
    Do("attach pad XboxOne");
    Play({"press pad X", "press pad Y"});
    ASSERT_EQ(Now(), State::CHAT_LOG) << StateName();
    Do("place mouse 200 540");
    Do("press mouse left", 60);
    EXPECT_EQ(Now(), State::CHAT_LOG) << StateName();
    EXPECT_TRUE(PhoneUp());
    EXPECT_TRUE(ChatLogShown());
    Do("attach pad XboxOne");  // the pad again after the mouse
    Play({"press pad B", "press pad B"});

    ASSERT_TRUE(PressUntil("press pad A", State::BREWING)) << StateName();
    world.RunFor(2.0);
    Play({"press pad Y"});
    ASSERT_EQ(Now(), State::CHAT_LOG) << StateName();
    for (engine::ui::Button* jar : Station().ingredientsButtons)
        if (jar && Shown(jar->gameObject())) Click(jar->gameObject());
    world.RunFor(1.0);
    EXPECT_EQ(Station().glass_value, 0);
    EXPECT_EQ(Now(), State::CHAT_LOG) << StateName();
}

// The night's last line read on by auto dialogue while the phone is raised (a press is the
// phone's once it slides): the day ends and the scene changes, and the phone finishing its slide
// (and going down again) hands no input of the story scene to the daily cutscene that follows.
TEST_F(ShippedCafeBeneath, ThePhoneRaisedAsTheNightEndsLeavesTheNextSceneItsInput) {
    EnterAtTheNightsLastLine();
    ASSERT_TRUE(Game().dialogueManager->autoDialog);
    Do("attach pad XboxOne", 1);
    Do("press pad X", 1);
    ASSERT_EQ(Now(), State::TWEENING) << StateName();  // the phone on its way up
    // The last line goes on alone, and the night ends.
    ASSERT_TRUE(world.RunUntil([] { return Game().GetGameState() == GameState::QUITGAME; }, 600));
    // From here to the cutscene's first seconds the story's states never come back, whatever
    // the phone does (its slide ends, Tab lowers it) and whatever is pressed at the loading
    // screen's prompt.
    int inCutscene = 0;
    for (int frame = 0; frame < 60 * 60 && inCutscene < 120; ++frame) {
        if (frame == 60) Do("press Tab", 0);
        if (frame > 60 && frame % 30 == 0) Do("press pad A", 0);
        world.Step();
        const State now = Now();
        ASSERT_TRUE(now != State::IN_DIALOGUE && now != State::PHONE_HOME && now != State::CHAT_LOG)
            << StateName() << " at frame " << frame << " in " << Scene();
        if (Scene() == QL_Static::SCENE_DAILYCUTSCENE_SCENE) ++inCutscene;
    }
    EXPECT_EQ(inCutscene, 120) << Scene();
}

// Continued from the quick save, the phone raised in the load's first frames (its resume still
// waits then) keeps the input through its slide: Y pressed meanwhile opens nothing, and once the
// phone is up Y opens the chat log over it. Closing the log gives the phone back with its home
// screen, and closing the phone gives the dialogue.
TEST_F(ShippedCafeBeneath, ThePhoneRaisedAsAQuickSaveResumesKeepsTheInputUnderTheChatLog) {
    struct Case {
        const char* name;
        std::vector<std::string> before;  // the device in hand
        const char* raise;
        std::vector<std::string> inSlide;  // the pad in hand, then its Y
        const char* lower;
    };
    const Case cases[] = {
        {"the keys", {}, "press Tab", {"attach pad XboxOne", "press pad A", "press pad Y"}, "press Tab"},
        {"the pad", {"attach pad XboxOne"}, "press pad X", {"press pad Y"}, "press pad B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(BackToTitle());
        for (const auto& command : c.before) Do(command);
        ASSERT_NO_FATAL_FAILURE(EnterFromQuickSave("Chapter1", 8, false));
        auto& phone = *engine::FindFirstObjectByType<QL_SmartPhoneManager>();
        Do(c.raise, 1);
        ASSERT_EQ(Now(), State::TWEENING) << StateName();
        ASSERT_TRUE(PhoneUp() && phone.isTweening);
        for (int frame = 0; frame < 12; ++frame) {
            world.Step();
            ASSERT_EQ(Now(), State::TWEENING) << StateName() << " at frame " << frame;
        }
        for (const auto& command : c.inSlide) Do(command, 1);
        ASSERT_TRUE(phone.isTweening);
        EXPECT_EQ(Now(), State::TWEENING) << StateName();
        EXPECT_FALSE(ChatLogShown());
        ASSERT_TRUE(WaitFor(State::PHONE_HOME, 60)) << StateName();
        world.RunFor(0.5);
        EXPECT_EQ(Now(), State::PHONE_HOME) << StateName();
        EXPECT_FALSE(phone.isTweening);
        EXPECT_FALSE(ChatLogShown());

        Play({"press pad Y"});
        EXPECT_EQ(Now(), State::CHAT_LOG) << StateName();
        EXPECT_TRUE(ChatLogShown());
        EXPECT_TRUE(PhoneUp());
        CloseTheLogThenThePhone(c.lower);
    }
}

// With auto dialogue on, the phone is raised in the frame a line arrives, and the lines go on
// while it is up and under the chat log opened over it: each one is logged, none takes the input
// from the screen on top, and the closes give the phone and then the dialogue back.
TEST_F(ShippedCafeBeneath, LinesArrivingUnderTheRisingPhoneAndTheChatLogLeaveThemTheInput) {
    ASSERT_NO_FATAL_FAILURE(EnterWithAutoDialogue());
    auto& log = *engine::FindFirstObjectByType<QL_ChatLogManager>();
    auto lineArrives = [&](State held) {
        const size_t before = log.chatLogList.size();
        for (int frame = 0; frame < 60 * 10 && log.chatLogList.size() == before; ++frame) {
            world.Step();
            if (Now() != held) return false;
        }
        return log.chatLogList.size() > before;
    };
    ASSERT_TRUE(lineArrives(State::IN_DIALOGUE)) << StateName();
    Do("press pad X", 1);  // in the frame the line came
    ASSERT_EQ(Now(), State::TWEENING) << StateName();
    ASSERT_TRUE(WaitFor(State::PHONE_HOME, 60)) << StateName();
    ASSERT_TRUE(lineArrives(State::PHONE_HOME)) << StateName();
    Play({"press pad Y"});
    ASSERT_EQ(Now(), State::CHAT_LOG) << StateName();
    ASSERT_TRUE(lineArrives(State::CHAT_LOG)) << StateName();
    EXPECT_TRUE(ChatLogShown());
    ASSERT_NE(Game().GetGameState(), GameState::BREW_MODE);  // no order yet: the dialogue lies beneath
    CloseTheLogThenThePhone("press pad B");
}

}  // namespace
}  // namespace nc::test

// The story's chat-log, fast-forward and auto buttons in the shipped story scene, played by the
// mouse through the pointer's hit test, the pad and the keys, under the screens that come over
// the cafe: the phone (its home and an app), the pause menu, its options and the chat log. And
// the greyed-out fast-forward, which takes no press from any of them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/narrative/SayDialog.h"
#include "engine/narrative/Writer.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITestDriver.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/frontend/pausemenu/QL_InGamePausePanel.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/persistence/QL_SettingData.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "game/story/chatlog/QL_ChatLogManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/dialogue/QL_AutoDialogueButton.h"
#include "game/story/dialogue/QL_DialogueManager.h"
#include "game/story/dialogue/QL_FastFowardButton.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace {

using engine::GameObject;
namespace driver = engine::ui::driver;
using State = QL_ControllerInputManager::State;

// What the player meets after an input: the screen that holds the input, the chat log, the
// phone, the auto-dialogue setting and the fast-forward button's look, the line on screen, and
// whether a button's click sounded.
struct Seen {
    State state;
    bool chatLogShown;
    bool phoneUp;
    bool phoneHome;
    bool autoOn;
    bool fastForwardHeld;
    bool fastForwardLooksPressed;
    std::string line;
    size_t linesLogged;
    bool clickSounded;
    bool operator==(const Seen&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Seen& s) {
        return o << "{" << QL_ControllerInputManager::StateName(s.state) << ", chat log " << s.chatLogShown
                 << ", phone up " << s.phoneUp << ", phone home " << s.phoneHome << ", auto " << s.autoOn
                 << ", fast-forward held " << s.fastForwardHeld << ", looks pressed " << s.fastForwardLooksPressed
                 << ", line " << s.line << ", " << s.linesLogged << " lines logged, click sounded " << s.clickSounded
                 << "}";
    }
};

struct DialogueButtonsOverScreens : nc::test::ShippedGame {
    QL_ChatLogManager* log = nullptr;
    QL_FastFowardButton* ff = nullptr;
    QL_AutoDialogueButton* autoButton = nullptr;
    QL_SmartPhoneManager* phone = nullptr;
    QL_OptionsUIManager* menu = nullptr;

    void Open() {
        EnterStory();
        if (HasFatalFailure()) return;
        world.RunFor(1.0);
        log = engine::FindFirstObjectByType<QL_ChatLogManager>();
        ff = engine::FindFirstObjectByType<QL_FastFowardButton>();
        autoButton = engine::FindFirstObjectByType<QL_AutoDialogueButton>();
        phone = engine::FindFirstObjectByType<QL_SmartPhoneManager>();
        menu = QL_OptionsUIManager::Instance();
        ASSERT_TRUE(log && log->chatLogUI && ff && autoButton && phone && menu && menu->PanelInUse());
    }
    static QL_AudioManager& Audio() { return *QL_AudioManager::Instance(); }
    static bool ClickSounding() {
        for (auto* s : Audio().sfxSources)
            if (s->clip == Audio().buttonClickSFX && s->isPlaying()) return true;
        return false;
    }
    static void Hush() {
        for (auto* s : Audio().sfxSources) s->Stop();
    }
    static std::string Line() {
        auto* gm = QL_GameManager::Instance();
        return gm && gm->dialogueManager ? gm->dialogueManager->currentDialogueID : std::string();
    }
    Seen Look() const {
        return {Now(),
                Shown(log->chatLogUI->chatLogUIPanel),
                phone->IsActive(),
                Shown(phone->homeScreenPanel),
                QL_Static::userSettingsData->AutoDialogue(),
                ff->pressed,
                ff->lastConditionPress,
                Line(),
                log->chatLogList.size(),
                ClickSounding()};
    }
    static std::string Describe(GameObject* go) {
        std::string path;
        for (GameObject* g = go; g; g = g->Parent()) path = g->name + (path.empty() ? "" : "/" + path);
        return go ? path : "nothing";
    }
    // The button is on screen and would take a click aimed at its middle.
    static bool Answers(GameObject* button) {
        const auto centre = driver::ScreenCentre(button);
        if (!centre || engine::ui::GroupAlpha(button) <= 0) return false;
        GameObject* hit = engine::ui::RaycastTop(*centre);
        return engine::ui::GetEventHandler<engine::ui::IPointerClickHandler>(hit) == button;
    }
    // The mouse onto the middle of the object, pressed, held a moment and released.
    void ClickAt(GameObject* go) {
        const auto c = engine::ui::RectOf(go)->GetWorldCorners();
        auto& in = engine::Input::Headless();
        in.PlaceMouse((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
        world.Step();
        in.HoldMouse(engine::MouseButton::Left);
        world.Step(4);
        in.ReleaseMouse(engine::MouseButton::Left);
        world.Step(3);
    }
    void OpenPause() {
        Do("press Escape");
        ASSERT_TRUE(WaitFor(State::MENU_IN_GAME, 120));
        world.Step(40);
    }
    void OpenPhone() {
        ClickAt(phone->openSmartPhoneButton->gameObject());
        ASSERT_TRUE(WaitFor(State::PHONE_HOME, 300));
        world.RunFor(1.0);
    }
    // Back to the line, whatever is up, by the keys.
    void BackToTheLine() {
        for (int i = 0; i < 8 && Now() != State::IN_DIALOGUE; ++i) {
            if (Now() == State::TWEENING) world.RunFor(0.5);
            else if (phone->IsActive() && Now() != State::CHAT_LOG && Now() != State::MENU_IN_GAME &&
                     Now() != State::OPTION_IN_GAME)
                Do("press Tab", 30);
            else Do("press Escape", 30);
        }
        ASSERT_TRUE(WaitFor(State::IN_DIALOGUE, 300)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(0.6);
    }
};

// Each in-game button, clicked where it stands, under each screen over the cafe. The phone: the
// fast-forward and auto buttons stand aside (the dialogue beneath reads nothing while the phone
// has the input), so the click lands on the phone's backdrop, which lowers the phone as a click
// anywhere on the dimmed cafe does; the chat-log button stays and opens the log over the phone,
// as the pad's Y does there. The pause menu, its options and the open log cover all three: the
// click changes nothing. The buttons' pad and key inputs over the same screens likewise leave the
// dialogue as it was.
TEST_F(DialogueButtonsOverScreens, AClickOrAPressForAnInGameButtonUnderAScreenOverTheCafe) {
    Open();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Answers(log->chatLogButton->gameObject()) && Answers(autoButton->gameObject()));
    enum class Screen { PhoneHome, PhoneApp, Pause, PauseOptions, ChatLog };
    enum class Button { ChatLog, FastForward, Auto };
    enum class Outcome { Nothing, PhoneLowered, ChatLogOverThePhone };
    struct Row {
        const char* name;
        Screen screen;
        Button button;
        const char* by;  // a headless command held over 20 frames; none: a click at the button
        Outcome outcome;
    };
    const Row rows[] = {
        {"phone home, chat log", Screen::PhoneHome, Button::ChatLog, nullptr, Outcome::ChatLogOverThePhone},
        {"phone home, fast-forward", Screen::PhoneHome, Button::FastForward, nullptr, Outcome::PhoneLowered},
        {"phone home, auto", Screen::PhoneHome, Button::Auto, nullptr, Outcome::PhoneLowered},
        {"phone app, fast-forward", Screen::PhoneApp, Button::FastForward, nullptr, Outcome::PhoneLowered},
        {"phone app, auto", Screen::PhoneApp, Button::Auto, nullptr, Outcome::PhoneLowered},
        {"phone home, fast-forward by Ctrl", Screen::PhoneHome, Button::FastForward, "hold Control", Outcome::Nothing},
        {"pause, chat log", Screen::Pause, Button::ChatLog, nullptr, Outcome::Nothing},
        {"pause, fast-forward", Screen::Pause, Button::FastForward, nullptr, Outcome::Nothing},
        {"pause, auto", Screen::Pause, Button::Auto, nullptr, Outcome::Nothing},
        {"pause, fast-forward by Ctrl", Screen::Pause, Button::FastForward, "hold Control", Outcome::Nothing},
        {"pause options, chat log", Screen::PauseOptions, Button::ChatLog, nullptr, Outcome::Nothing},
        {"pause options, fast-forward", Screen::PauseOptions, Button::FastForward, nullptr, Outcome::Nothing},
        {"pause options, auto", Screen::PauseOptions, Button::Auto, nullptr, Outcome::Nothing},
        {"chat log, chat log", Screen::ChatLog, Button::ChatLog, nullptr, Outcome::Nothing},
        {"chat log, fast-forward", Screen::ChatLog, Button::FastForward, nullptr, Outcome::Nothing},
        {"chat log, auto", Screen::ChatLog, Button::Auto, nullptr, Outcome::Nothing},
        {"chat log, fast-forward by Ctrl", Screen::ChatLog, Button::FastForward, "hold Control", Outcome::Nothing},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        switch (row.screen) {
        case Screen::PhoneHome: OpenPhone(); break;
        case Screen::PhoneApp:
            OpenPhone();
            ClickAt(driver::FindShown("SocialMedia"));
            ASSERT_TRUE(WaitFor(State::PHONE_SOCMED, 300)) << QL_ControllerInputManager::StateName(Now());
            world.RunFor(1.0);
            break;
        case Screen::Pause: OpenPause(); break;
        case Screen::PauseOptions:
            OpenPause();
            ClickAt(menu->PanelInUse()->optionsMenuButton->gameObject());
            ASSERT_TRUE(WaitFor(State::OPTION_IN_GAME, 300));
            world.Step(30);
            break;
        case Screen::ChatLog:
            ClickAt(log->chatLogButton->gameObject());
            ASSERT_EQ(Now(), State::CHAT_LOG);
            world.Step(10);
            break;
        }
        if (HasFatalFailure()) return;
        GameObject* button = row.button == Button::ChatLog       ? log->chatLogButton->gameObject()
                             : row.button == Button::FastForward ? ff->gameObject()
                                                                 : autoButton->gameObject();
        Hush();
        const Seen before = Look();
        if (row.by) {
            ASSERT_TRUE(engine::Input::Headless().Do(row.by));
            world.Step(20);
            EXPECT_EQ(Look(), before) << "while held";
            ASSERT_TRUE(engine::Input::Headless().Do(std::string(row.by).replace(0, 4, "release")));
            world.Step(3);
        } else {
            EXPECT_FALSE(Answers(button) && row.outcome != Outcome::ChatLogOverThePhone)
                << Describe(button) << " takes the click under the screen";
            ClickAt(button);
        }
        Seen after = Look();
        switch (row.outcome) {
        case Outcome::Nothing: EXPECT_EQ(after, before); break;
        case Outcome::PhoneLowered:
            // Nothing of the button's own: only the phone went on its way down.
            EXPECT_TRUE(Now() == State::TWEENING || Now() == State::IN_DIALOGUE)
                << QL_ControllerInputManager::StateName(Now());
            after.state = before.state;
            after.phoneUp = before.phoneUp;
            after.phoneHome = before.phoneHome;
            EXPECT_EQ(after, before);
            break;
        case Outcome::ChatLogOverThePhone:
            EXPECT_EQ(Now(), State::CHAT_LOG);
            EXPECT_TRUE(after.chatLogShown);
            EXPECT_TRUE(after.phoneUp);
            Do("press Escape", 30);
            EXPECT_EQ(Now(), before.state) << "closed, the log hands the input back to the phone";
            break;
        }
        BackToTheLine();
        if (HasFatalFailure()) return;
        // Back on the line the buttons are there again and the line waits for the player.
        EXPECT_TRUE(Answers(log->chatLogButton->gameObject()));
        EXPECT_TRUE(Answers(autoButton->gameObject()));
        EXPECT_EQ(Line(), before.line);
        EXPECT_EQ(log->chatLogList.size(), before.linesLogged);
    }
}

// The fast-forward greys out while auto dialogue runs. Pressed then (by the mouse on it, the pad's
// right bumper, the keyboard's Ctrl), it neither sounds nor looks pressed nor skips. Auto dialogue
// then turned off by the pad's left bumper with the press still held, the skip rule allows
// fast-forward from the next line: a held bumper or Ctrl fast-forwards from there, as holding
// them always does, but the pointer's press began on a greyed-out button and was no press: the
// lines wait for the player.
TEST_F(DialogueButtonsOverScreens, TheGreyedOutFastForwardTakesNoPress) {
    struct Row {
        const char* name;
        const char* hold;     // a headless command, or nullptr: the mouse held on the button
        const char* release;
        bool skipsOnceAllowed;
    };
    const Row rows[] = {
        {"mouse", nullptr, nullptr, false},
        {"pad RB", "hold pad RB", "release pad RB", true},
        {"Ctrl", "hold Control", "release Control", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QL_Static::userSettingsData->SkipAllText() = true;  // as the player set it on the title
        QL_Static::userSettingsData->AutoDialogue() = false;
        Open();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ff->button->IsInteractable()) << "every line may be skipped";
        auto& in = engine::Input::Headless();
        Do("attach pad XboxOne");
        Do("press pad LB");
        ASSERT_TRUE(QL_Static::userSettingsData->AutoDialogue());
        Do("press Return");  // the next line comes with auto dialogue on: the button greys out
        ASSERT_TRUE(world.RunUntil([&] { return !ff->button->interactable; }, 300));
        const size_t greyedAt = log->chatLogList.size();
        Hush();
        if (row.hold) {
            ASSERT_TRUE(in.Do(row.hold));
        } else {
            const auto centre = driver::ScreenCentre(ff->gameObject());
            ASSERT_TRUE(centre);
            EXPECT_EQ(engine::ui::GetEventHandler<engine::ui::IPointerDownHandler>(engine::ui::RaycastTop(*centre)),
                      ff->gameObject());
            in.PlaceMouse(centre->x, centre->y);
            world.Step();
            in.HoldMouse(engine::MouseButton::Left);
        }
        world.Step(10);
        EXPECT_FALSE(ClickSounding());
        EXPECT_FALSE(ff->lastConditionPress) << "looks pressed while greyed out";
        EXPECT_FALSE(ff->pressed) << "the greyed-out button took the press";
        EXPECT_FALSE(ff->button->interactable);
        // Auto dialogue off, the press still held: the line in progress ends by itself and the
        // next one is allowed to be skipped.
        // (The first touch of the pad after the keys only hands it the controls.)
        ASSERT_TRUE(in.Do("move left stick 0 0.2"));
        world.Step(2);
        ASSERT_TRUE(in.Do("move left stick 0 0"));
        world.Step(2);
        ASSERT_TRUE(in.Do("press pad LB"));
        world.Step(3);
        ASSERT_FALSE(QL_Static::userSettingsData->AutoDialogue());
        world.RunFor(4.0);
        const size_t read = log->chatLogList.size() - greyedAt;
        if (row.skipsOnceAllowed) EXPECT_GE(read, 3u) << "the held input did not fast-forward";
        else EXPECT_LE(read, 2u) << "lines were skipped by a press the greyed-out button took";
        if (row.release) ASSERT_TRUE(in.Do(row.release));
        else in.ReleaseMouse(engine::MouseButton::Left);
        world.Step(3);
        EXPECT_FALSE(ff->pressed);
        EXPECT_FALSE(ff->lastConditionPress);
        Enter(QL_Static::SCENE_MAIN_MENU);
        if (HasFatalFailure()) return;
    }
}

}  // namespace

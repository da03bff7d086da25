/*
 * Feeds scripted keyboard, mouse and pad commands into the headless input backend and checks how
 * the input manager reacts. A command is given first and a world step then lets the manager see
 * it, so expectations come after the step. The manager tracks which device is in use, and from
 * that follow the cursor, the icon set, the selection and whether pad handlers or keyboard hotkeys
 * get the frame. A recording subclass notes the handler calls, and the fixture collects the device
 * change events.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Sprite.h"
#include "engine/input/Cursor.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "game/core/input/QL_ControllerInputIcon.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/input/QL_KeyboardHotkeyManager.h"
#include "engine/ui/UIInputProcessor.h"
#include "scenes/Widgets.h"
#include "tests/support/World.h"

using engine::Input;
using Type = QL_ControllerInputManager::ControllerType;
using IconButton = QL_ControllerInputIcon::Buttontype;

namespace {

// Records which pad handlers ran, in order.
class RecordingInput : public QL_ControllerInputManager {
public:
    std::vector<std::string> calls;
    // Counts the calls of the two device hooks. Tests compare them with a lower bound or an
    // earlier count, since one switch may call a hook more than once.
    int plugged = 0, removed = 0;
    void UpButtonPressed() override { calls.push_back("Up"); }
    void UpHoldButtonPressed() override { calls.push_back("UpHold"); }
    void DownButtonPressed() override { calls.push_back("Down"); }
    void DownHoldButtonPressed() override { calls.push_back("DownHold"); }
    void LeftButtonPressed() override { calls.push_back("Left"); }
    void LeftHoldButtonPressed() override { calls.push_back("LeftHold"); }
    void RightButtonPressed() override { calls.push_back("Right"); }
    void RightHoldButtonPressed() override { calls.push_back("RightHold"); }
    void AButtonPressed() override { calls.push_back("A"); }
    void BButtonPressed() override { calls.push_back("B"); }
    void XButtonPressed() override { calls.push_back("X"); }
    void YButtonPressed() override { calls.push_back("Y"); }
    void LeftTriggerPressed() override { calls.push_back("LT"); }
    void RightTriggerPressed() override { calls.push_back("RT"); }
    void LeftBumperPressed() override { calls.push_back("LB"); }
    void RightBumperPressed() override { calls.push_back("RB"); }
    void PauseButtonPressed() override { calls.push_back("Pause"); }
    void SelectButtonPressed() override { calls.push_back("Select"); }
    void CheckPluggedInState() override { ++plugged; }
    void CheckRemovedState() override { ++removed; }
};

class InputManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Input and cursor state are global, so they are cleared before the manager is created and
        // again in TearDown.
        Input::Reset();
        engine::Cursor::Reset();
        auto* es = engine::GameObject::Create("EventSystem");
        events = es->AddComponent<engine::ui::EventSystem>();
        auto* go = engine::GameObject::Create("Input");
        icons = go->AddComponent<QL_ControllerInputIcon>();
        // Each set gets a picture for the A button only, named after the set. The name then tells
        // which set is in use, and the other buttons serve as examples without a picture.
        for (auto [set, name] : {std::pair{&icons->ps4, "ps4"}, std::pair{&icons->xboxOne, "xbox"},
                                 std::pair{&icons->nintendoSwitch, "switch"}, std::pair{&icons->pc, "pc"}})
            (*set)[IconButton::buttonA] = engine::Sprite::Get(std::string(name) + "_A");
        input = go->AddComponent<RecordingInput>();
        input->controllerInputIcon = icons;
        input->cursorDefault = engine::Texture::Get("cursor", 32, 32);
        input->cursorClick = engine::Texture::Get("cursorClick", 32, 32);
        input->InputChangedFunction.Add([this](engine::DeviceStyle s) { styles.push_back(static_cast<int>(s)); });
        world.Step();
    }
    void TearDown() override {
        Input::Reset();
        engine::Cursor::Reset();
    }
    // Returns whether the backend accepted the command, so an assertion on it catches a mistyped
    // command instead of letting the test run on without input.
    bool Do(const char* cmd) { return Input::Headless().Do(cmd); }
    // A missing icon gives an empty name, which lets a test compare without checking for null.
    std::string IconA() const {
        auto s = icons->GetIconButton(IconButton::buttonA);
        return s ? s->name : "";
    }

    nc::test::World world;
    engine::ui::EventSystem* events = nullptr;
    QL_ControllerInputIcon* icons = nullptr;
    RecordingInput* input = nullptr;
    std::vector<int> styles;
};

TEST_F(InputManagerTest, StartsOnKeyboardWithTheCursorShown) {
    EXPECT_TRUE(input->initialized);
    EXPECT_EQ(input->CurrentTypeControllerState(), Type::KEYBOARD);
    EXPECT_EQ(input->currentState, QL_ControllerInputManager::State::TWEENING);
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
    EXPECT_TRUE(styles.empty());  // enabling raises no device event
    EXPECT_EQ(IconA(), "pc_A");
    ASSERT_NE(input->playerActions, nullptr);
}

TEST_F(InputManagerTest, DeviceSwitchingMovesCursorIconsAndSelection) {
    // Attaching the pad is enough to switch to it; no button is pressed.
    ASSERT_TRUE(Do("attach pad PS3"));
    world.Step();
    EXPECT_EQ(input->CurrentTypeControllerState(), Type::JOYSTICK);
    EXPECT_FALSE(engine::Cursor::visible());
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);
    EXPECT_EQ(IconA(), "ps4_A");
    ASSERT_FALSE(styles.empty());
    EXPECT_EQ(styles.back(), 4);
    EXPECT_GE(input->plugged, 2);  // the reselection runs twice
    EXPECT_TRUE(world.log.Contains("switched to Joystick!"));

    auto* selected = engine::GameObject::Create("Button");
    // Something is selected so that the switch to the mouse has a selection to clear: pad
    // navigation needs one, a pointer does not.
    events->SetSelectedGameObject(selected);
    ASSERT_TRUE(Do("move mouse 4 0"));
    world.Step();
    EXPECT_EQ(input->CurrentTypeControllerState(), Type::KEYBOARD);
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(IconA(), "pc_A");
    EXPECT_GE(input->removed, 1);
    EXPECT_TRUE(world.log.Contains("switched to KB/mouse!"));

    int pluggedBefore = input->plugged;
    // A trigger held at 0.3 already switches the device back to the pad, so an analogue input
    // counts here as well as a button.
    ASSERT_TRUE(Do("hold pad RT 0.3"));
    world.Step();
    EXPECT_EQ(input->CurrentTypeControllerState(), Type::JOYSTICK);
    EXPECT_GT(input->plugged, pluggedBefore);
    EXPECT_TRUE(world.log.Contains("joystick axis pressed"));
}

TEST_F(InputManagerTest, IconRuleByStyle) {
    struct Case {
        const char* attach;
        const char* icon;
    };
    // PS4 and PS5 pads share one set, Switch has its own, and an unknown pad gets the Xbox
    // pictures.
    for (const Case& c : {Case{"attach pad PS4", "ps4_A"}, Case{"attach pad PS5", "ps4_A"}, Case{"attach pad Switch", "switch_A"},
                          Case{"attach pad Unknown", "xbox_A"}, Case{"attach pad Xbox360", "xbox_A"}}) {
        ASSERT_TRUE(Do(c.attach));
        world.Step();
        EXPECT_EQ(IconA(), c.icon) << c.attach;
        // The pad is removed before the next is attached, so a case never has two pads competing
        // to be the active one.
        Do("detach pad");
        world.Step();
    }
    EXPECT_EQ(input->CurrentTypeControllerState(), Type::KEYBOARD);  // the last pad left
    EXPECT_EQ(IconA(), "pc_A");
}

TEST_F(InputManagerTest, MouseButtonSwapsTheCursorTexture) {
    // Held rather than tapped, so that the button stays down until the release below and both
    // textures can be checked.
    Do("hold mouse left");
    world.Step();
    EXPECT_EQ(engine::Cursor::texture(), input->cursorClick);
    Do("release mouse left");
    world.Step();
    EXPECT_EQ(engine::Cursor::texture(), input->cursorDefault);
}

TEST_F(InputManagerTest, PadThresholdsLatchesAndRepeat) {
    Do("attach pad XboxOne");
    world.Step();
    // The repeat timing is fixed here so that the count below can be worked out: in 1 s the first
    // repeat comes after 0.5 s and the rest 0.1 s apart, about (1 - 0.5) / 0.1 = 5. The range up
    // to 8 leaves room for frame rounding.
    input->playerActions->firstRepeatDelay = 0.5f;
    input->playerActions->repeatDelay = 0.1f;
    input->calls.clear();

    Do("move left stick 0 0.4");  // below half travel
    world.Step(5);
    EXPECT_TRUE(input->calls.empty());
    Do("move left stick 0 0.6");
    world.Step();
    EXPECT_EQ(input->calls, (std::vector<std::string>{"Up"}));
    world.RunFor(1.0);
    int holds = static_cast<int>(std::count(input->calls.begin(), input->calls.end(), "UpHold"));
    EXPECT_GE(holds, 5);
    EXPECT_LE(holds, 8);
    // Up to down without the centre: the shared latch gives no new first press.
    input->calls.clear();
    Do("move left stick 0 -0.7");
    world.Step();
    // Only a first press is ruled out. The list need not be empty, since a hold call may still
    // arrive for the new direction.
    EXPECT_TRUE(std::find(input->calls.begin(), input->calls.end(), "Down") == input->calls.end());
    // The centre has to last for a frame, because the latch is released when the manager sees the
    // stick at rest. The same push then counts as a first press.
    Do("center left stick");
    world.Step();
    Do("move left stick 0 -0.7");
    world.Step();
    EXPECT_EQ(input->calls.back(), "Down");

    // Sideways needs 0.9.
    Do("center left stick");
    world.Step();
    input->calls.clear();
    // 0.85 would be plenty for up or down, where 0.6 already counts, but lies below the sideways
    // limit; 0.95 lies above it.
    Do("move left stick 0.85 0");
    world.Step(3);
    EXPECT_TRUE(input->calls.empty());
    Do("move left stick 0.95 0");
    world.Step();
    EXPECT_EQ(input->calls, (std::vector<std::string>{"Right"}));
    Do("center left stick");
    world.Step();
    // The D-pad ends up in the same handler as the stick.
    Do("hold pad DPadLeft");
    world.Step();
    EXPECT_EQ(input->calls.back(), "Left");
}

// Buttons pressed in one frame are handled in the order they went down, whichever that is.
TEST_F(InputManagerTest, ButtonsDispatchInTheOrderPressedInOneFrame) {
    Do("attach pad XboxOne");
    world.Step();
    // The second case is the first one reversed, so a fixed dispatch order could not pass both.
    // Start arrives as the pause handler, the other buttons under their own names.
    const std::vector<std::pair<std::vector<const char*>, std::vector<std::string>>> cases = {
        {{"Select", "Start", "RB", "LB", "RT", "LT", "X", "Y", "B", "A"},
         {"Select", "Pause", "RB", "LB", "RT", "LT", "X", "Y", "B", "A"}},
        {{"A", "B", "Y", "X", "LT", "RT", "LB", "RB", "Start", "Select"},
         {"A", "B", "Y", "X", "LT", "RT", "LB", "RB", "Pause", "Select"}},
        {{"B", "A"}, {"B", "A"}},
    };
    for (const auto& [pressed, handled] : cases) {
        // These frames let the taps of the previous case be released, so that the same buttons
        // count as new presses.
        world.Step(3);
        input->calls.clear();
        // No step comes between the commands, which puts all the presses into one frame.
        for (const char* b : pressed) Do((std::string("press pad ") + b).c_str());
        world.Step();
        EXPECT_EQ(input->calls, handled) << pressed.front();
    }
}

TEST_F(InputManagerTest, BumpersAlsoAnswerToEAndQ) {
    world.Step();
    Do("press E");
    Do("press Q");
    world.Step();
    EXPECT_TRUE(input->playerActions->RBButton.WasPressed());
    EXPECT_TRUE(input->playerActions->LBButton.WasPressed());
    EXPECT_EQ(input->playerActions->RBButton.Name(), "RButton");
    EXPECT_EQ(input->playerActions->RTButton.Name(), "RTutton");
    // This is the half travel seen in the threshold test, where 0.4 gives no press and 0.6 does.
    EXPECT_FLOAT_EQ(input->playerActions->LSStick.stateThreshold, 0.5f);
}

TEST_F(InputManagerTest, SecondVibrationRestartsTheTimingOnRealTime) {
    Do("attach pad XboxOne");
    world.Step();
    auto& pad = Input::ActiveDevice();
    engine::Time::SetTimeScale(0);
    // Game time is stopped, so the timing below can only run on real time. The first vibration
    // would end at 1 s; the second starts at 0.5 s and ends at 1.5 s. The checks fall at 1.2 s,
    // where 0.8 must still be felt, and at 1.6 s, where the motor must be off.
    input->VibrateJoystick(0.5f, 1.0f);
    EXPECT_FLOAT_EQ(pad.vibrationIntensity(), 0.5f);
    world.RunFor(0.5);
    input->VibrateJoystick(0.8f, 1.0f);
    world.RunFor(0.7);  // past the first one's end
    EXPECT_FLOAT_EQ(pad.vibrationIntensity(), 0.8f);
    world.RunFor(0.4);
    EXPECT_EQ(pad.vibrationIntensity(), 0);
    // This fixture's TearDown does not touch the time scale, so the test puts it back itself.
    engine::Time::SetTimeScale(1);
}

TEST_F(InputManagerTest, DisableInputDropsSubscribersAndHintsFollowDevices) {
    auto* hintGo = engine::GameObject::Create("Hint");
    auto* image = hintGo->AddComponent<engine::ui::Image>();
    auto* hint = hintGo->AddComponent<QL_ControllerInputIconButtonComponent>();
    world.Step();
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->name, "pc_A");
    EXPECT_TRUE(image->preserveAspect);
    EXPECT_TRUE(image->enabled());
    Do("attach pad PS4");
    world.Step();
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->name, "ps4_A");

    // A button without a picture hides its hint.
    hint->buttontype = IconButton::buttonY;
    hint->AssignIcon(IconButton::buttonY);
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_FALSE(image->enabled());

    // The A button has a picture again, so a hint that still followed the devices would show pc_A
    // after the mouse move below. The sprite staying null therefore proves that it was
    // unsubscribed.
    hint->buttontype = IconButton::buttonA;
    // A state other than the initial one is set so that the return to TWEENING can be seen.
    input->ChangeStateController(QL_ControllerInputManager::State::BREWING);
    input->DisableInput();
    EXPECT_EQ(input->currentState, QL_ControllerInputManager::State::TWEENING);
    styles.clear();
    Do("move mouse 1 1");
    world.Step();
    EXPECT_TRUE(styles.empty());
    EXPECT_EQ(image->sprite, nullptr);  // no longer follows
    EXPECT_EQ(input->InputChangedFunction.Count(), 0u);
}

TEST_F(InputManagerTest, ReenablingGivesAWorkingPadSet) {
    // Disabling drops the action set, so a pointer or reference to one of its actions must not be
    // kept across this. Enabling builds a usable set again, and the key press below shows that it
    // receives input.
    input->SetEnabled(false);
    world.Step();
    EXPECT_EQ(input->playerActions, nullptr);
    input->SetEnabled(true);
    world.Step();
    ASSERT_NE(input->playerActions, nullptr);
    EXPECT_FALSE(input->playerActions->IsDestroyed());
    Do("press E");
    world.Step();
    EXPECT_TRUE(input->playerActions->RBButton.WasPressed());
}

TEST_F(InputManagerTest, RebindingLogsAndRefusesEscape) {
    auto& rb = input->playerActions->RBButton;
    rb.ListenForBinding();
    // Escape ends the listening instead of becoming a binding, so the action has to listen again
    // before J can be offered.
    Do("press Escape");
    world.Step();
    EXPECT_FALSE(rb.IsListeningForBinding());
    rb.ListenForBinding();
    Do("press J");
    world.Step();
    EXPECT_TRUE(world.log.Contains("Binding added... Keyboard: J"));
    world.Step();  // the tap's release
    // J now belongs to this action, so offering it a second time is refused as a duplicate.
    rb.ListenForBinding();
    Do("press J");
    world.Step();
    EXPECT_TRUE(world.log.Contains("Binding rejected... DuplicateBindingOnAction"));
}

TEST_F(InputManagerTest, KeyboardModeHandsTheFrameToTheHotkeys) {
    class CountingHotkeys : public QL_KeyboardHotkeyManager {
    public:
        int frames = 0;
        void HandlerKeyboard() override { ++frames; }
    };
    auto* hotkeys = input->gameObject()->AddComponent<CountingHotkeys>();
    // The hotkey manager is handed over by the test, but the link back to the input manager is
    // not: the check below expects it to be filled in.
    input->keyboardHotkeyManager = hotkeys;
    world.Step(3);
    // Two of the three frames are required, which leaves one for the new component to start up.
    EXPECT_GE(hotkeys->frames, 2);
    ASSERT_NE(hotkeys->keyboardPlayerActions, nullptr);
    EXPECT_EQ(hotkeys->controllerInputManager.get(), input);
    EXPECT_EQ(hotkeys->keyboardPlayerActions->Submit.Bindings().size(), 2u);
    // As with the pad actions, disabling the component drops its action set.
    hotkeys->SetEnabled(false);
    world.Step();
    EXPECT_EQ(hotkeys->keyboardPlayerActions, nullptr);
}

}  // namespace

// Screens keep the UI action set between scenes (cutscenes have no event system of their own):
// it must outlive the scene whose processor reads it, and a new scene's processor reads it too.
TEST_F(InputManagerTest, TheUiActionsOutliveTheSceneThatReadsThem) {
    auto* scene = engine::GameObject::Create("SceneA");
    scenes::widgets::BuildEventSystem(scene);
    world.Step();
    // The pointer is kept to compare identity: after the scene is destroyed the manager must still
    // hold this very object, and it must still react to a key.
    engine::UIInputModule* kept = input->inputModule;
    ASSERT_NE(kept, nullptr);
    engine::Destroy(scene);
    world.Step();
    EXPECT_EQ(input->inputModule, kept);
    ASSERT_TRUE(Do("hold Return"));
    world.Step();
    EXPECT_TRUE(kept->SubmitAction().IsPressed());
    auto* next = engine::GameObject::Create("SceneB");
    scenes::widgets::BuildEventSystem(next);
    // Addresses are compared, so a second set with equal bindings would not pass.
    EXPECT_EQ(&next->GetComponentInChildren<engine::ui::UIInputProcessor>()->actions(), kept);
}

/*
 * Drives the input layer with text commands to its headless backend and checks what keys, mouse,
 * pads, touches, actions and key rebinding report afterwards. In most tests a command is followed
 * by Frame, which advances input alone by a sixtieth of a second, and then the state is read.
 * Press and release edges last one frame, so the number of frames between a command and a check
 * matters. The input state is shared by the whole program, so the fixture resets it before and
 * after a test. The last test runs a whole engine world instead, to check how input fits into a
 * frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/input/Cursor.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/input/PlayerActionSet.h"
#include "engine/input/UIInputModule.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace input_test {
using namespace engine;

namespace {

// The tests count frames against this length: 0.5 s is 30 frames and 0.1 s is 6.
constexpr float kStep = 1.0f / 60.0f;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) Input::Update(kStep);
    }
    // Returns false when the command is refused. Key, mouse and pad state is read after the next
    // Frame, while a resize shows at once.
    bool Do(const char* cmd) { return Input::Headless().Do(cmd); }
    // Collects what the engine logs during a test, so that refused commands can be checked by
    // their message.
    LogCapture log;
};

TEST_F(InputTest, PressIsATapAndHoldStaysDown) {
    ASSERT_TRUE(Do("press Return"));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Return));
    EXPECT_TRUE(Input::GetKey(Key::Return));
    EXPECT_TRUE(Input::anyKeyDown());
    // A press lasts one frame without a release command: the key goes up by itself in the next
    // one.
    Frame();
    EXPECT_FALSE(Input::GetKey(Key::Return));
    EXPECT_TRUE(Input::GetKeyUp(Key::Return));

    ASSERT_TRUE(Do("hold LeftControl"));
    Frame(3);
    // The left key is reported under the general Control key. After three frames it is still held,
    // but its down edge was in the first.
    EXPECT_TRUE(Input::GetKey(Key::Control));
    EXPECT_FALSE(Input::GetKeyDown(Key::Control));
    EXPECT_TRUE(Input::anyKey());
    ASSERT_TRUE(Do("release LeftControl"));
    Frame();
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, MouseButtonsPositionAndMotion) {
    ASSERT_TRUE(Do("place mouse 100 50"));
    ASSERT_TRUE(Do("hold mouse left"));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::anyKeyDown());
    ASSERT_TRUE(Do("move mouse 3 -2"));
    Frame();
    // The motion adds to the placed position: 100 + 3 and 50 - 2. The delta belongs to one frame
    // and falls back to zero when nothing moves.
    EXPECT_EQ(Input::mousePosition(), Vector2(103, 48));
    EXPECT_EQ(Input::mouseDelta(), Vector2(3, -2));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Frame();
    EXPECT_EQ(Input::mouseDelta(), Vector2(0, 0));
    ASSERT_TRUE(Do("release mouse left"));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, UnknownCommandsAreRefusedWithAnError) {
    // Covers an empty command, missing arguments, unknown names and an unknown verb. "press pad A"
    // is well formed but fails because no pad is attached.
    for (const char* bad : {"", "press", "press Nokey", "hold pad Q", "move left stick 1", "press pad A", "jump"}) {
        // Without this the error from the previous command would satisfy the check for the next.
        log.Clear();
        EXPECT_FALSE(Do(bad)) << bad;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "not understood")) << bad;
    }
}

TEST_F(InputTest, ResizeSetsTheScreenAndListenersHearEveryCommandDone) {
    std::vector<std::string> heard;
    Input::Headless().onCommand = [&](std::string_view c) { heard.emplace_back(c); };
    // Kept so that the last line can put the screen size back for the tests that follow.
    const int w = Screen::width(), h = Screen::height();
    ASSERT_TRUE(Do("resize 1280 720"));
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    for (const char* bad : {"resize 0 720", "resize 1280", "resize wide 720", "resize 99999 720"}) EXPECT_FALSE(Do(bad)) << bad;
    EXPECT_EQ(Screen::width(), 1280);
    ASSERT_TRUE(Do("press Return"));
    // The four refused resizes are missing from the list: the listener hears a command only once
    // it has been carried out.
    EXPECT_EQ(heard, (std::vector<std::string>{"resize 1280 720", "press Return"}));
    // The listener writes to a local vector, so it must be gone before the test returns.
    Input::Headless().onCommand = nullptr;
    Screen::SetResolution(w, h, Screen::fullScreen());
}

TEST_F(InputTest, AttachDetachAndActiveDeviceEvents) {
    std::vector<std::string> seen;
    Input::OnDeviceAttached.Add([&](InputDevice& d) { seen.push_back("attach " + d.name()); });
    Input::OnDeviceDetached.Add([&](InputDevice& d) { seen.push_back("detach " + d.name()); });
    Input::OnActiveDeviceChanged.Add([&](InputDevice& d) { seen.push_back("active " + d.name()); });
    // With no pad attached there is still a device object to ask; it says that it is null and has
    // an unknown class.
    EXPECT_TRUE(Input::ActiveDevice().isNull());
    EXPECT_EQ(Input::ActiveDevice().deviceClass(), DeviceClass::Unknown);

    ASSERT_TRUE(Do("attach pad PS4 First"));
    ASSERT_TRUE(Do("attach pad Switch Second"));
    Frame();
    EXPECT_EQ(Input::Devices().size(), 2u);
    EXPECT_EQ(Input::ActiveDevice().name(), "First");
    EXPECT_EQ(Input::ActiveDevice().deviceStyle(), DeviceStyle::PlayStation4);

    // Pads are numbered from 1 in the order they were attached. A press on one makes it the active
    // device.
    ASSERT_TRUE(Do("press pad2 A"));
    Frame();
    EXPECT_EQ(Input::ActiveDevice().name(), "Second");
    // Pins the number itself, so inserting or reordering styles in the enum fails here.
    EXPECT_EQ(static_cast<int>(Input::ActiveDevice().deviceStyle()), 19);
    EXPECT_TRUE(Input::AnyPadControlWasPressed());

    ASSERT_TRUE(Do("detach pad2"));
    Frame();
    EXPECT_EQ(Input::ActiveDevice().name(), "First");
    // Both attach events come before the first active one, and a detach is reported before the
    // device that takes over.
    std::vector<std::string> want = {"attach First", "attach Second", "active First", "active Second",
                                     "detach Second", "active First"};
    EXPECT_EQ(seen, want);
}

TEST_F(InputTest, SticksHaveADeadZoneAndSplitIntoDirections) {
    Do("attach pad XboxOne");
    Frame();
    Do("move left stick 0.05 0.05");
    Frame();
    // A push of 0.05 on both axes lies inside the dead zone and counts as no input at all.
    EXPECT_FALSE(Input::ActiveDevice().AnyControlIsActive());
    Do("move left stick -0.8 0.3");
    Frame();
    auto& pad = Input::ActiveDevice();
    // Each direction is a control of its own with a positive value, so x = -0.8 reads as 0.8 on
    // the left one. The value comes through unscaled by the dead zone.
    EXPECT_FLOAT_EQ(pad.Value(PadControl::LeftStickLeft), 0.8f);
    EXPECT_FLOAT_EQ(pad.Value(PadControl::LeftStickUp), 0.3f);
    EXPECT_FLOAT_EQ(pad.LeftStick().x, -0.8f);
    Do("center left stick");
    Frame();
    EXPECT_EQ(pad.LeftStick(), Vector2(0, 0));
}

// A small action set shared by the tests below. The actions are held by plain pointers to what the
// base class creates, so they are valid only as long as the set.
class TestSet : public PlayerActionSet {
public:
    TestSet() {
        up = &CreatePlayerAction("Up");
        up->AddDefaultBinding(Key::UpArrow);
        up->AddDefaultBinding(PadControl::LeftStickUp);
        down = &CreatePlayerAction("Down");
        down->AddDefaultBinding(PadControl::LeftStickDown);
        left = &CreatePlayerAction("Left");
        left->AddDefaultBinding(PadControl::LeftStickLeft);
        right = &CreatePlayerAction("Right");
        right->AddDefaultBinding(PadControl::LeftStickRight);
        fire = &CreatePlayerAction("Fire");
        // Bound first, which makes it the oldest binding and the one the rebinding test expects to
        // lose.
        fire->AddDefaultBinding(PadControl::RightTrigger);
        fire->AddDefaultBinding(Key::E);
        // The negative direction comes before the positive one on both axes: left before right for
        // x, down before up for y.
        stick = &CreateTwoAxisPlayerAction(*left, *right, *down, *up);
        stick->stateThreshold = 0.5f;
    }
    PlayerAction *up, *down, *left, *right, *fire;
    PlayerTwoAxisAction* stick;
};

TEST_F(InputTest, ActionEdgesValuesAndSources) {
    Do("attach pad PS3");
    TestSet set;
    Frame();
    // A partly pulled trigger keeps its value of 0.4 and still counts as pressed.
    Do("hold pad RT 0.4");
    Frame();
    EXPECT_FLOAT_EQ(set.fire->RawValue(), 0.4f);
    EXPECT_TRUE(set.fire->WasPressed());
    EXPECT_TRUE(set.fire->IsPressed());
    EXPECT_EQ(set.LastDeviceStyle(), DeviceStyle::PlayStation3);
    Frame();
    EXPECT_FALSE(set.fire->WasPressed());
    EXPECT_TRUE(set.fire->IsPressed());
    Do("release pad RT");
    Frame();
    EXPECT_TRUE(set.fire->WasReleased());
    Do("press E");
    Frame();
    EXPECT_TRUE(set.fire->WasPressed());
    // The last source follows the latest input, so it moves from the pad to the keyboard with this
    // key.
    EXPECT_EQ(set.fire->LastInputType(), InputSourceKind::Keyboard);
}

// A press whose release arrives in the same frame (a quick tap, a short click) counts for that
// frame, and its release comes on the next, for keys, mouse buttons and pad buttons alike; an
// action bound to it fires once.
TEST_F(InputTest, APressReleasedWithinItsFrameStillCountsForThatFrame) {
    Do("attach pad Xbox");
    TestSet set;
    Frame();
    struct Case {
        const char* tap;
        std::function<bool()> down, held, up;
        // Tells whether the Fire action is bound to this input. TestSet binds E and the right
        // trigger but no mouse button.
        bool fires;
    } cases[] = {
        {"tap E", [] { return Input::GetKeyDown(Key::E); }, [] { return Input::GetKey(Key::E); },
         [] { return Input::GetKeyUp(Key::E); }, true},
        {"tap mouse left", [] { return Input::GetMouseButtonDown(0); }, [] { return Input::GetMouseButton(0); },
         [] { return Input::GetMouseButtonUp(0); }, false},
        {"tap pad RT", [] { return Input::ActiveDevice().WasPressed(PadControl::RightTrigger); },
         [] { return Input::ActiveDevice().IsPressed(PadControl::RightTrigger); },
         [] { return Input::ActiveDevice().WasReleased(PadControl::RightTrigger); }, true},
    };
    // Each case takes three frames: down and held, then up and no longer held, then quiet. The
    // last one leaves a clean start for the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tap);
        ASSERT_TRUE(Do(c.tap));
        Frame();
        EXPECT_TRUE(c.down());
        EXPECT_TRUE(c.held());
        EXPECT_EQ(set.fire->WasPressed(), c.fires);
        Frame();
        EXPECT_FALSE(c.held());
        EXPECT_TRUE(c.up());
        EXPECT_FALSE(set.fire->IsPressed());
        Frame();
        EXPECT_FALSE(c.up());
    }
}

TEST_F(InputTest, RepeatFollowsFirstDelayThenInterval) {
    TestSet set;
    set.firstRepeatDelay = 0.5f;
    set.repeatDelay = 0.1f;
    Do("hold Up");
    std::vector<int> repeatFrames;
    for (int f = 0; f < 60; ++f) {
        Frame();
        // Like a press, a repeat is true for a single frame, so the list holds one entry per
        // repeat.
        if (set.up->WasRepeated()) repeatFrames.push_back(f);
        if (f == 0) {
            EXPECT_TRUE(set.up->WasPressed());
            EXPECT_FALSE(set.up->WasRepeated());
        }
    }
    // Press at frame 0; 0.5 s later (frame 30) the first repeat, then every 6 frames.
    ASSERT_GE(repeatFrames.size(), 3u);
    EXPECT_EQ(repeatFrames[0], 30);
    EXPECT_EQ(repeatFrames[1], 36);
    EXPECT_EQ(repeatFrames[2], 42);
    Do("release Up");
    Frame();
    EXPECT_FALSE(set.up->WasRepeated());
}

TEST_F(InputTest, TwoAxisActionUsesItsStateThreshold) {
    Do("attach pad XboxOne");
    TestSet set;
    Frame();
    Do("move left stick 0.3 0.3");
    Frame();
    // The axes give their values even below the threshold, which decides only whether the action
    // counts as pressed. It is compared with the length of the vector and not with the single
    // axes.
    EXPECT_NEAR(set.stick->X(), 0.3f, 1e-6);
    EXPECT_FALSE(set.stick->IsPressed());  // length 0.42 < 0.5
    Do("move left stick 0 -0.6");
    Frame();
    EXPECT_TRUE(set.stick->WasPressed());
    EXPECT_FLOAT_EQ(set.stick->Y(), -0.6f);
}

TEST_F(InputTest, DestroyedSetStopsUpdatingAndDestroyTwiceIsSafe) {
    TestSet set;
    Do("hold E");
    Frame();
    EXPECT_TRUE(set.fire->IsPressed());
    set.Destroy();
    set.Destroy();
    Do("release E");
    Frame();
    // A destroyed set keeps its last state, so the release of E does not reach it.
    EXPECT_TRUE(set.fire->IsPressed());  // frozen
    EXPECT_TRUE(set.IsDestroyed());
}

TEST_F(InputTest, SetDestroyedFromAnotherSetsCallbackDuringUpdate) {
    // Made before the listener, so it is already in the update list when the listener's callback
    // destroys it in the middle of the pass.
    auto victim = std::make_unique<TestSet>();
    TestSet listener;
    listener.ListenOptions.OnBindingAdded = [&](PlayerAction&, const BindingSource&) { victim.reset(); };
    listener.fire->ListenForBinding();
    Do("press J");
    Frame();
    EXPECT_EQ(victim, nullptr);
    Frame();  // the hole left in the update list is swept
    EXPECT_TRUE(listener.fire->HasBinding(BindingSource::FromKey(Key::J)));
}

TEST_F(InputTest, RebindingOptions) {
    TestSet set;
    std::vector<std::string> added, rejected;
    // Fire starts with the right trigger and E. UpArrow makes three, and K would make four, so the
    // trigger goes and E, UpArrow and K remain.
    set.ListenOptions.maxAllowedBindings = 3;
    set.ListenOptions.unsetDuplicateBindingsOnSet = true;
    // Returning false refuses the binding that was found. The explicit stop is what ends the
    // listening for Escape.
    set.ListenOptions.OnBindingFound = [](PlayerAction& a, const BindingSource& b) {
        if (b.IsKey(Key::Escape)) {
            a.StopListeningForBinding();
            return false;
        }
        return true;
    };
    set.ListenOptions.OnBindingAdded = [&](PlayerAction& a, const BindingSource& b) {
        added.push_back(a.Name() + ":" + b.Name());
    };
    set.ListenOptions.OnBindingRejected = [&](PlayerAction&, const BindingSource& b, BindingRejection r) {
        rejected.push_back(b.Name() + ":" + std::string(BindingRejectionName(r)));
    };

    // Escape is refused and ends the listening.
    set.fire->ListenForBinding();
    Do("press Escape");
    Frame();
    EXPECT_FALSE(set.fire->IsListeningForBinding());
    EXPECT_FALSE(set.fire->HasBinding(BindingSource::FromKey(Key::Escape)));

    // A key taken from another action leaves that action.
    set.fire->ListenForBinding();
    Do("press UpArrow");
    Frame();
    EXPECT_TRUE(set.fire->HasBinding(BindingSource::FromKey(Key::UpArrow)));
    EXPECT_FALSE(set.up->HasBinding(BindingSource::FromKey(Key::UpArrow)));

    // A full action drops its oldest binding.
    set.fire->ListenForBinding();
    // Lets the tap of UpArrow end before K is pressed.
    Frame();
    Do("press K");
    Frame();
    EXPECT_EQ(set.fire->Bindings().size(), 3u);
    EXPECT_FALSE(set.fire->HasBinding(BindingSource::FromPad(PadControl::RightTrigger)));

    // Its own binding again is rejected and the listening goes on.
    set.fire->ListenForBinding();
    // K has to go up first, or the next command would not give a new press.
    Frame();
    Do("press K");
    Frame();
    EXPECT_TRUE(set.fire->IsListeningForBinding());
    EXPECT_EQ(added, (std::vector<std::string>{"Fire:UpArrow", "Fire:K"}));
    EXPECT_EQ(rejected, (std::vector<std::string>{"K:DuplicateBindingOnAction"}));

    // Pads the library does not recognise are refused unless included.
    Do("attach pad Unknown");
    Frame();
    // The action is still listening here, because the rejected K did not end it.
    Do("press pad A");
    Frame();
    EXPECT_EQ(rejected.back(), "Action1:UnsupportedController");
    // Listening also went on after the pad was refused, so the same button is accepted without a
    // new call.
    set.ListenOptions.includeUnknownControllers = true;
    Frame();
    Do("press pad A");
    Frame();
    EXPECT_EQ(added.back(), "Fire:Action1");
    set.fire->ResetBindings();
    // Back to the two defaults, the right trigger and E, whatever was bound or dropped before.
    EXPECT_EQ(set.fire->Bindings().size(), 2u);
}

TEST_F(InputTest, VibrationWithDurationStopsByItself) {
    Do("attach pad XboxOne");
    Frame();
    auto& pad = Input::ActiveDevice();
    pad.Vibrate(0.7f, 0.5f);
    EXPECT_FLOAT_EQ(pad.vibrationIntensity(), 0.7f);
    // The vibration lasts 0.5 s, which is 30 frames: still on after 29 and off after 31. The
    // margin on each side absorbs rounding in the summed time.
    Frame(29);
    EXPECT_GT(pad.vibrationIntensity(), 0);
    Frame(2);
    EXPECT_EQ(pad.vibrationIntensity(), 0);
    pad.Vibrate(2.0f);
    // An intensity above 1 is clamped.
    EXPECT_FLOAT_EQ(pad.vibrationIntensity(), 1.0f);
    pad.StopVibration();
    EXPECT_EQ(pad.vibrationIntensity(), 0);
}

TEST_F(InputTest, UiModuleSubmitAndGuiSinkAndTouches) {
    UIInputModule ui;
    int guiEvents = 0;
    Input::SetGuiEventSink([&](const InputEvent& e) { guiEvents += e.IsKeyOrMouse() ? 1 : 0; });
    Do("press Space");
    Do("move mouse 1 0");
    Frame();
    EXPECT_TRUE(ui.SubmitAction().WasPressed());
    // One event for the key press and one for the mouse motion. The release of Space belongs to
    // the next frame.
    EXPECT_EQ(guiEvents, 2);
    Do("touch began 0 10 20");
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Do("touch ended 0 12 20");
    Frame();
    // An ended touch stays in the list for one frame, so that its end can be seen, and is gone in
    // the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(CursorTest, RecordsTextureHotspotLockAndVisibility) {
    // Cursor state is shared by the whole program, so it is reset at both ends of the test.
    Cursor::Reset();
    auto tex = engine::Texture::Get("cursorTest", 32, 32);
    Cursor::SetCursor(tex, {3, 4});
    Cursor::SetLockState(CursorLockMode::Locked);
    Cursor::SetVisible(false);
    EXPECT_EQ(Cursor::texture(), tex);
    EXPECT_EQ(Cursor::hotspot(), Vector2(3, 4));
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
    EXPECT_FALSE(Cursor::visible());
    Cursor::Reset();
}

}  // namespace

namespace {

// Records what reaches a behaviour through a real engine frame: the type of event at each OnGUI
// and whether Update saw the Tab press.
class GuiProbe : public engine::Behaviour {
public:
    std::vector<engine::GuiEventType> seen;
    bool keyDownInUpdate = false;
    // The down edge lasts one frame, so the flag keeps it once it has been seen.
    void Update() override { keyDownInUpdate = keyDownInUpdate || engine::Input::GetKeyDown(engine::Key::Tab); }
    void OnGUI() override { seen.push_back(engine::GuiEvent::current().type); }
};

TEST(InputFrameHook, UpdatesBeforeUpdateAndQueuesGuiEvents) {
    nc::test::World world;
    engine::Input::Reset();
    engine::Input::InstallFrameHook();
    engine::Input::InstallFrameHook();  // still one hook
    auto* probe = engine::GameObject::Create("probe")->AddComponent<GuiProbe>();
    world.Step();
    // Drops the events of the waking frame, so the list below holds those of one step.
    probe->seen.clear();
    engine::Input::Headless().Do("press Tab");
    engine::Input::Headless().Do("move mouse 2 0");
    world.Step();
    // Input has to advance ahead of Update in the frame, or the probe would not see the press in
    // this step.
    EXPECT_TRUE(probe->keyDownInUpdate);
    using T = engine::GuiEventType;
    // The queued events come in the order of the commands, and the repaint follows them. A second
    // installed hook would advance input twice in the frame and disturb this.
    EXPECT_EQ(probe->seen, (std::vector<T>{T::KeyDown, T::MouseMove, T::Repaint}));
    engine::Input::Reset();
}

}  // namespace

}  // namespace input_test

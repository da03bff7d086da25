/*
 * Drives the SDL window and input layer without a screen or hardware, using SDL's dummy video
 * driver, pushed events and a virtual controller. Each check follows the same path: SDL state
 * changes, the window's BeginFrame takes it in, a world step runs the frame, and then the
 * game-side input is read. The order matters, because a change made after BeginFrame is not seen
 * until the next one.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/PlayerActionSet.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace sdl_pad_test {
using namespace engine;

namespace {

// Holds the last motor strengths and the number of calls. SDL keeps a pointer to it as user data,
// so it has to outlive the virtual pad.
struct Rumble {
    Uint16 low = 0, high = 0;
    int calls = 0;
};

// SDL calls this in place of a real motor; returning 0 reports success.
int SDLCALL RecordRumble(void* user, Uint16 low, Uint16 high) {
    auto* r = static_cast<Rumble*>(user);
    r->low = low;
    r->high = high;
    ++r->calls;
    return 0;
}

// The actions are created by the member initialisers, which run before the constructor body binds
// them to pad controls.
struct PadSet : PlayerActionSet {
    PlayerAction& submit = CreatePlayerAction("Submit");
    PlayerAction& menu = CreatePlayerAction("Menu");
    PadSet() {
        submit.AddDefaultBinding(PadControl::Action1);
        menu.AddDefaultBinding(PadControl::Menu);
    }
};

TEST(SdlWindowEvents, KeysMouseTextCursorAndCloseReachTheGame) {
    // SDL reads this when video starts, so it must be set before the window opens.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    nc::test::World world;
    Screen::SetResolution(200, 100, false);
    std::string why;
    auto window = sdl::SdlWindow::Open(why);
    ASSERT_TRUE(window) << why;
    Input::InstallFrameHook();
    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RETURN;
    push(key);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 10;
    move.motion.y = 20;
    push(move);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "é");
    push(text);
    Cursor::SetVisible(false);
    window->BeginFrame();
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Return));
    // The window is 100 high, so SDL's row 20 from the top becomes 100 - 20 = 80.
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 80));  // rows counted from the bottom
    EXPECT_EQ(Input::inputString(), "é");
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_FALSE(Application::IsQuitRequested());

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    // The close event carries this window's own id, as a real one would.
    close.window.windowID = SDL_GetWindowID(window->window());
    push(close);
    window->BeginFrame();
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST(SdlPad, AVirtualPadReachesAnActionSet) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    nc::test::World world;
    Screen::SetResolution(64, 64, false);
    std::string why;
    auto window = sdl::SdlWindow::Open(why);
    ASSERT_TRUE(window) << why;
    Input::InstallFrameHook();
    // Created before any pad is attached, so its bindings must also work with a device that
    // arrives later.
    PadSet set;

    Rumble rumble;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.vendor_id = 0x045e;  // an Xbox One pad's ids
    desc.product_id = 0x02ea;
    desc.name = "Virtual Pad";
    desc.userdata = &rumble;
    desc.Rumble = RecordRumble;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The test's own handle, needed to set buttons and axes on the virtual pad.
    SDL_Joystick* joy = SDL_JoystickOpen(index);
    ASSERT_NE(joy, nullptr);
    auto frame = [&] {
        window->BeginFrame();
        world.Step();
    };
    frame();
    ASSERT_EQ(Input::Devices().size(), 1u);
    InputDevice& pad = *Input::Devices()[0];
    EXPECT_EQ(pad.deviceClass(), DeviceClass::Controller);
    EXPECT_EQ(pad.deviceStyle(), DeviceStyle::XboxOne);

    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_START, 1);  // the menu button on this style
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed away: up
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    frame();
    EXPECT_TRUE(set.submit.WasPressed());
    EXPECT_TRUE(set.menu.IsPressed());
    // SDL's vertical axis grows downwards, so -32768 must arrive as +1.
    EXPECT_NEAR(pad.LeftStick().y, 1, 1e-3f);
    EXPECT_NEAR(pad.Value(PadControl::RightTrigger), 1, 1e-3f);

    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 0);
    frame();
    EXPECT_FALSE(set.submit.IsPressed());

    pad.Vibrate(0.5f);
    frame();
    // One request followed by one frame reaches the motor exactly once.
    EXPECT_EQ(rumble.calls, 1);
    // Half of the 16-bit maximum 65535 is 32767.5, hence 0x7FFF with a little room for rounding.
    EXPECT_NEAR(rumble.low, 0x7FFF, 2);

    SDL_JoystickClose(joy);
    SDL_JoystickDetachVirtual(index);
    // The removal reaches the device list only once another frame has run.
    frame();
    EXPECT_TRUE(Input::Devices().empty());
}

}  // namespace

}  // namespace sdl_pad_test

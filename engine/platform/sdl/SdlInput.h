#pragma once
// Window events into the input layer: keys, mouse (y up, as the game reads the screen), wheel,
// typed text and game controllers (attach and detach, style from the controller type, buttons,
// sticks with y up, triggers), and vibration sent back to the pads as rumble.
#include <vector>

#include <SDL.h>

#include "engine/input/InputBackend.h"

namespace engine::sdl {

class SdlInput : public InputBackend {
public:
    ~SdlInput() override;
    // Translates one window event; false when it is not an input event.
    bool Handle(const SDL_Event& e);
    void Pump(std::vector<InputEvent>& out) override;
    // Sends each pad's vibration to its rumble motors when it changed.
    void ApplyRumble();
    // Opens the pads attached before the window opened (their add events may have gone).
    void OpenAttachedPads();

    static constexpr int kPadIdBase = 100;  // pads' device ids: this plus the joystick instance

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID instance = -1;
        float axes[SDL_CONTROLLER_AXIS_MAX] = {};
        float rumble = 0;
        DeviceStyle style = DeviceStyle::Unknown;
    };
    Pad* Find(SDL_JoystickID instance);
    void Open(int joystickIndex);
    std::vector<InputEvent> pending_;
    std::vector<Pad> pads_;
};

Key KeyFromSdl(SDL_Keycode k);
DeviceStyle StyleFromSdl(SDL_GameControllerType type);
// The pad control an SDL button is, for a pad of that style (start and back differ by maker).
bool PadControlFromSdl(SDL_GameControllerButton b, DeviceStyle style, PadControl& out);

}  // namespace engine::sdl

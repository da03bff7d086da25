/*
 * Turns SDL events into the engine's InputEvents and sends vibration the other way. Handle
 * translates one SDL event at a time and queues the result in pending_, and Pump hands the queue
 * over in order of arrival. The pads_ list holds the open controllers, keyed by SDL's joystick
 * instance id; that id plus kPadIdBase is the device id in events, and ApplyRumble uses it to
 * match engine devices to pads. Attaching and detaching pass through the same queue, so a pad's
 * attach event comes ahead of its button and stick values.
 */
#include "engine/platform/sdl/SdlInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine::sdl {

// The three range mappings need Key to list its letters, digits and function keys in unbroken
// order: SDLK_c becomes Key::A + 2. Both Enter keys give Return. A key without a match gives None,
// which Handle drops.
Key KeyFromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_INSERT: return Key::Insert;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

// Types not listed become Unknown, for which PadControlFromSdl falls back to the plain Start and
// Back controls.
DeviceStyle StyleFromSdl(SDL_GameControllerType type) {
    switch (type) {
        case SDL_CONTROLLER_TYPE_XBOX360: return DeviceStyle::Xbox360;
        case SDL_CONTROLLER_TYPE_XBOXONE: return DeviceStyle::XboxOne;
        case SDL_CONTROLLER_TYPE_PS3: return DeviceStyle::PlayStation3;
        case SDL_CONTROLLER_TYPE_PS4: return DeviceStyle::PlayStation4;
        case SDL_CONTROLLER_TYPE_PS5: return DeviceStyle::PlayStation5;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO: return DeviceStyle::NintendoSwitch;
        default: return DeviceStyle::Unknown;
    }
}

// Only the start and back buttons depend on the style: start is Menu on an XboxOne pad, Options on
// a PlayStation4 pad, Plus on a NintendoSwitch pad and Start on the rest. When the result is
// false, out is left as it was, so callers must test the result before reading it.
bool PadControlFromSdl(SDL_GameControllerButton b, DeviceStyle style, PadControl& out) {
    const bool xbox = style == DeviceStyle::Xbox360 || style == DeviceStyle::XboxOne;
    const bool ps = style == DeviceStyle::PlayStation3 || style == DeviceStyle::PlayStation4 || style == DeviceStyle::PlayStation5;
    const bool nintendo = style == DeviceStyle::NintendoSwitch;
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: out = PadControl::Action1; return true;
        case SDL_CONTROLLER_BUTTON_B: out = PadControl::Action2; return true;
        case SDL_CONTROLLER_BUTTON_X: out = PadControl::Action3; return true;
        case SDL_CONTROLLER_BUTTON_Y: out = PadControl::Action4; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = PadControl::LeftBumper; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = PadControl::RightBumper; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: out = PadControl::LeftStickButton; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: out = PadControl::RightStickButton; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: out = PadControl::DPadUp; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = PadControl::DPadDown; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = PadControl::DPadLeft; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = PadControl::DPadRight; return true;
        case SDL_CONTROLLER_BUTTON_TOUCHPAD: out = PadControl::TouchPadButton; return true;
        case SDL_CONTROLLER_BUTTON_GUIDE: out = PadControl::Command; return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = xbox ? PadControl::Menu : ps ? PadControl::Options : nintendo ? PadControl::Plus : PadControl::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = xbox ? PadControl::View : ps ? PadControl::Select : nintendo ? PadControl::Minus : PadControl::Back;
            return true;
        default: return false;
    }
}

// Closing needs SDL's controller support still running, so this object has to go before SDL is
// shut down.
SdlInput::~SdlInput() {
    for (Pad& p : pads_)
        if (p.controller) SDL_GameControllerClose(p.controller);
}

// The pointer goes into the pads_ vector and holds only until a pad is added or removed.
SdlInput::Pad* SdlInput::Find(SDL_JoystickID instance) {
    for (Pad& p : pads_)
        if (p.instance == instance) return &p;
    return nullptr;
}

// Takes SDL's device index, which shifts as devices come and go, and stores the instance id, which
// stays with the device while it is attached.
void SdlInput::Open(int joystickIndex) {
    if (!SDL_IsGameController(joystickIndex)) return;
    SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(joystickIndex);
    // One pad can be announced twice, by OpenAttachedPads and by its own added event; the second
    // time must neither open it again nor queue another attach event.
    if (Find(instance)) return;
    SDL_GameController* c = SDL_GameControllerOpen(joystickIndex);
    if (!c) {
        Log::Warning(std::string("input: cannot open a game controller: ") + SDL_GetError());
        return;
    }
    Pad p;
    p.controller = c;
    p.instance = instance;
    p.style = StyleFromSdl(SDL_GameControllerGetType(c));
    // Pad has no destructor, so copying it into the vector does not close the controller. Closing
    // is left to the removal event and to ~SdlInput.
    pads_.push_back(p);
    InputEvent e;
    e.type = InputEvent::Type::DeviceAttached;
    e.device = kPadIdBase + instance;
    e.deviceClass = DeviceClass::Controller;
    e.style = p.style;
    const char* name = SDL_GameControllerName(c);
    // SDL may have no name for the controller and return null, which must not reach a string.
    e.name = name ? name : "Controller";
    pending_.push_back(std::move(e));
}

void SdlInput::OpenAttachedPads() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

// A case that breaks out of the switch queues e; one that returns true has used up the event
// without queuing e, such as an unmapped key; false leaves the event to the caller.
bool SdlInput::Handle(const SDL_Event& ev) {
    const float h = static_cast<float>(Screen::height());
    InputEvent e;
    switch (ev.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (ev.key.repeat) return true;  // the input layer makes its own repeats
            Key k = KeyFromSdl(ev.key.keysym.sym);
            if (k == Key::None) return true;
            e.type = ev.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            e.code = static_cast<uint8_t>(k);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Renumbers the buttons, as SDL counts left 1, middle 2, right 3 and the input layer
            // gets left 0, right 1, middle 2. Extra buttons become -1 and are dropped.
            int b = ev.button.button == SDL_BUTTON_LEFT ? 0 : ev.button.button == SDL_BUTTON_RIGHT ? 1
                    : ev.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            if (b < 0) return true;
            e.type = ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
            e.code = static_cast<uint8_t>(b);
            break;
        }
        case SDL_MOUSEMOTION:
            // In relative mode the cursor has no useful position, so the movement is sent instead,
            // with its y sign turned to make up positive.
            if (SDL_GetRelativeMouseMode()) {
                e.type = InputEvent::Type::MouseMoveBy;
                e.x = static_cast<float>(ev.motion.xrel);
                e.y = static_cast<float>(-ev.motion.yrel);
            } else {
                e.type = InputEvent::Type::MouseMoveTo;
                e.x = static_cast<float>(ev.motion.x);
                // SDL measures y from the top: at a screen height of 720, a mouse at y 100 is
                // reported at 620.
                e.y = h - static_cast<float>(ev.motion.y);
            }
            break;
        case SDL_MOUSEWHEEL:
            e.type = InputEvent::Type::Scroll;
            // With a flipped wheel SDL reports the opposite sign, so it is negated to keep one
            // meaning for a scroll up.
            e.y = static_cast<float>(ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y);
            break;
        case SDL_TEXTINPUT:
            e.type = InputEvent::Type::Text;
            // One event can carry several characters of UTF-8 text, so it is passed on as a
            // string.
            e.text = ev.text.text;
            break;
        // In the added event "which" is a device index, as Open expects; in the removed event
        // below it is the instance id.
        case SDL_CONTROLLERDEVICEADDED: Open(ev.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.instance == ev.cdevice.which; });
            if (it == pads_.end()) return true;
            SDL_GameControllerClose(it->controller);
            pads_.erase(it);
            e.type = InputEvent::Type::DeviceDetached;
            // The id is taken from the event because the pad's entry has just been erased.
            e.device = kPadIdBase + ev.cdevice.which;
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Pad* p = Find(ev.cbutton.which);
            PadControl c;
            // Events from a pad that is not in the list, or for a button without a mapping, are
            // used up silently. The order of the tests matters, since the style is read through p.
            if (!p || !PadControlFromSdl(static_cast<SDL_GameControllerButton>(ev.cbutton.button), p->style, c)) return true;
            e.type = InputEvent::Type::PadValue;
            e.device = kPadIdBase + p->instance;
            e.code = static_cast<uint8_t>(c);
            e.x = ev.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f;
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            Pad* p = Find(ev.caxis.which);
            // The axis number indexes p->axes below, so one beyond the array is refused.
            if (!p || ev.caxis.axis >= SDL_CONTROLLER_AXIS_MAX) return true;
            // SDL's range is -32768 to 32767, so the lowest value would come out just below -1
            // without the clamp.
            float v = std::max(-1.0f, ev.caxis.value / 32767.0f);
            // SDL reports one axis at a time while a stick event carries both, so the last value
            // of each is kept: after x at 0.5, an event for y at -1 gives (0.5, 1).
            p->axes[ev.caxis.axis] = v;
            e.device = kPadIdBase + p->instance;
            switch (ev.caxis.axis) {
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    e.type = InputEvent::Type::PadValue;
                    e.code = static_cast<uint8_t>(ev.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? PadControl::LeftTrigger
                                                                                               : PadControl::RightTrigger);
                    // A trigger rests at 0 and has no negative side, so values below that are cut
                    // off.
                    e.x = std::max(0.0f, v);
                    break;
                default: {
                    // SDL counts stick y downwards; the game reads up as positive.
                    bool left = ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY;
                    e.type = InputEvent::Type::PadStick;
                    e.code = left ? 0 : 1;
                    e.x = p->axes[left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX];
                    e.y = -p->axes[left ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY];
                }
            }
            break;
        }
        default: return false;
    }
    pending_.push_back(std::move(e));
    return true;
}

// Appends to out and leaves what it already holds. The queue is emptied, so each event is
// delivered once.
void SdlInput::Pump(std::vector<InputEvent>& out) {
    for (auto& e : pending_) out.push_back(std::move(e));
    pending_.clear();
}

// A pad without a matching device gets 0, so its motors are told to stop if they were running.
void SdlInput::ApplyRumble() {
    for (Pad& p : pads_) {
        float v = 0;
        for (InputDevice* d : Input::Devices())
            if (d->id() == kPadIdBase + p.instance) v = Clamp01(d->vibrationIntensity());
        // Compares with the strength last sent, so SDL is called only on a change.
        if (v == p.rumble) continue;
        p.rumble = v;
        // Scales 0..1 to SDL's 16-bit range: 0.5 becomes 32768 and 1 becomes 65535. Both motors
        // get the same strength.
        auto strength = static_cast<Uint16>(std::lround(v * 0xFFFF));
        // Rumble is renewed on every change; a long duration stands for "until told otherwise".
        SDL_GameControllerRumble(p.controller, strength, strength, v > 0 ? 60000 : 0);
    }
}

}  // namespace engine::sdl

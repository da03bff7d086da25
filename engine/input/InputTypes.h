#pragma once
// Names of every control the input layer knows: keyboard keys, mouse buttons, pad controls,
// device classes and styles, and the binding sources actions are built from.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class Key : uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Return, Space, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count,
    // Modifier bindings answer to either side; they are never delivered as key events.
    Shift = Count + 1,
    Control,
    Alt,
};
constexpr int kKeyCount = static_cast<int>(Key::Count);

enum class MouseButton : uint8_t { Left, Right, Middle, Count };
constexpr int kMouseButtonCount = static_cast<int>(MouseButton::Count);

// Controls of a pad. Stick directions are separate controls (0..1 each) so a binding can name
// one direction; the stick's signed axes are read through InputDevice.
enum class PadControl : uint8_t {
    LeftStickLeft, LeftStickRight, LeftStickDown, LeftStickUp,
    RightStickLeft, RightStickRight, RightStickDown, RightStickUp,
    DPadLeft, DPadRight, DPadDown, DPadUp,
    Action1, Action2, Action3, Action4,  // bottom, right, left, top face buttons
    LeftBumper, RightBumper, LeftTrigger, RightTrigger,
    LeftStickButton, RightStickButton,
    Menu, Start, Pause, Plus, Options,
    TouchPadButton, Minus, View, Select, Back,
    Command,
    Count,
};
constexpr int kPadControlCount = static_cast<int>(PadControl::Count);

enum class DeviceClass : uint8_t { Unknown, Keyboard, Mouse, Controller };

// Style numbers are stable: the game compares them and shows them in logs.
enum class DeviceStyle : int {
    Unknown = 0,
    Xbox360 = 1,
    XboxOne = 2,
    PlayStation3 = 4,
    PlayStation4 = 5,
    PlayStation5 = 6,
    NintendoSwitch = 19,
};

// Where an action reads its value from.
struct BindingSource {
    enum class Kind : uint8_t { None, Key, Mouse, Pad };
    Kind kind = Kind::None;
    uint8_t code = 0;

    static BindingSource FromKey(Key k) { return {Kind::Key, static_cast<uint8_t>(k)}; }
    static BindingSource FromMouse(MouseButton b) { return {Kind::Mouse, static_cast<uint8_t>(b)}; }
    static BindingSource FromPad(PadControl c) { return {Kind::Pad, static_cast<uint8_t>(c)}; }
    bool operator==(const BindingSource&) const = default;
    bool IsKey(Key k) const { return kind == Kind::Key && code == static_cast<uint8_t>(k); }
    std::string Name() const;
    // The device a binding belongs to, as shown in rebinding logs ("Keyboard", "Mouse", "Controller").
    std::string DeviceName() const;
};

std::string_view KeyName(Key k);
std::string_view PadControlName(PadControl c);
std::string_view MouseButtonName(MouseButton b);
std::string_view DeviceStyleName(DeviceStyle s);
// Name lookups are case-insensitive and accept the usual short forms ("Enter", "RB", "Start").
bool KeyFromName(std::string_view name, Key& out);
bool PadControlFromName(std::string_view name, PadControl& out);
bool MouseButtonFromName(std::string_view name, MouseButton& out);
bool DeviceStyleFromName(std::string_view name, DeviceStyle& out);

}  // namespace engine

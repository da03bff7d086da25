/*
 * Turns keys, pad controls, mouse buttons and device styles into text and back. Key and pad names
 * sit in tables indexed by enum value, so going from value to name is a bounds-checked array read,
 * while going from name to value scans those tables and short alias lists, ignoring case. The
 * lookups return false and leave the output untouched when nothing matches. Which lookup is called
 * matters, since they share words: "Left" is an arrow key, a D-pad direction or a mouse button.
 */
#include "engine/input/InputTypes.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative values other than EOF, and char may be signed, so both
    // bytes go through unsigned char first. Bytes are folded one at a time, so multi-byte
    // characters are not treated as letters.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Indexed by Key, so the order must follow the enum exactly: Key::A is 1 and reads entry 1, "A".
// Too many entries fail to compile, but a missing one shifts the later names and leaves an empty
// view at the end. Shift, Control and Alt lie past Count and have no entry here.
constexpr std::array<std::string_view, kKeyCount> kKeyNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Return", "Space", "Escape", "Tab", "Backspace", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};

// Indexed by PadControl under the same ordering rule. There is no "None" entry, because 0 is
// already a real control, LeftStickLeft.
constexpr std::array<std::string_view, kPadControlCount> kPadNames = {
    "LeftStickLeft", "LeftStickRight", "LeftStickDown", "LeftStickUp",
    "RightStickLeft", "RightStickRight", "RightStickDown", "RightStickUp",
    "DPadLeft", "DPadRight", "DPadDown", "DPadUp",
    "Action1", "Action2", "Action3", "Action4",
    "LeftBumper", "RightBumper", "LeftTrigger", "RightTrigger",
    "LeftStickButton", "RightStickButton",
    "Menu", "Start", "Pause", "Plus", "Options",
    "TouchPadButton", "Minus", "View", "Select", "Back",
    "Command",
};

struct Alias {
    std::string_view name;
    uint8_t code;
};

// The bare modifier names give the left-hand key. Digits need aliases because the table spells
// them "Alpha0" to "Alpha9".
constexpr Alias kKeyAliases[] = {
    {"Enter", static_cast<uint8_t>(Key::Return)},     {"Esc", static_cast<uint8_t>(Key::Escape)},
    {"Left", static_cast<uint8_t>(Key::LeftArrow)},   {"Right", static_cast<uint8_t>(Key::RightArrow)},
    {"Up", static_cast<uint8_t>(Key::UpArrow)},       {"Down", static_cast<uint8_t>(Key::DownArrow)},
    {"Ctrl", static_cast<uint8_t>(Key::LeftControl)}, {"Control", static_cast<uint8_t>(Key::LeftControl)},
    {"Shift", static_cast<uint8_t>(Key::LeftShift)},  {"Alt", static_cast<uint8_t>(Key::LeftAlt)},
    {"0", static_cast<uint8_t>(Key::Alpha0)},         {"1", static_cast<uint8_t>(Key::Alpha1)},
    {"2", static_cast<uint8_t>(Key::Alpha2)},         {"3", static_cast<uint8_t>(Key::Alpha3)},
    {"4", static_cast<uint8_t>(Key::Alpha4)},         {"5", static_cast<uint8_t>(Key::Alpha5)},
    {"6", static_cast<uint8_t>(Key::Alpha6)},         {"7", static_cast<uint8_t>(Key::Alpha7)},
    {"8", static_cast<uint8_t>(Key::Alpha8)},         {"9", static_cast<uint8_t>(Key::Alpha9)},
};

// Face buttons are matched by position across pad families, so "A" and "Cross" both give Action1,
// the bottom one.
constexpr Alias kPadAliases[] = {
    {"A", static_cast<uint8_t>(PadControl::Action1)},       {"Cross", static_cast<uint8_t>(PadControl::Action1)},
    {"B", static_cast<uint8_t>(PadControl::Action2)},       {"Circle", static_cast<uint8_t>(PadControl::Action2)},
    {"X", static_cast<uint8_t>(PadControl::Action3)},       {"Square", static_cast<uint8_t>(PadControl::Action3)},
    {"Y", static_cast<uint8_t>(PadControl::Action4)},       {"Triangle", static_cast<uint8_t>(PadControl::Action4)},
    {"RB", static_cast<uint8_t>(PadControl::RightBumper)},  {"LB", static_cast<uint8_t>(PadControl::LeftBumper)},
    {"R1", static_cast<uint8_t>(PadControl::RightBumper)},  {"L1", static_cast<uint8_t>(PadControl::LeftBumper)},
    {"RT", static_cast<uint8_t>(PadControl::RightTrigger)}, {"LT", static_cast<uint8_t>(PadControl::LeftTrigger)},
    {"R2", static_cast<uint8_t>(PadControl::RightTrigger)}, {"L2", static_cast<uint8_t>(PadControl::LeftTrigger)},
    {"LS", static_cast<uint8_t>(PadControl::LeftStickButton)},
    {"RS", static_cast<uint8_t>(PadControl::RightStickButton)},
    {"TouchPad", static_cast<uint8_t>(PadControl::TouchPadButton)},
    {"Left", static_cast<uint8_t>(PadControl::DPadLeft)},   {"Right", static_cast<uint8_t>(PadControl::DPadRight)},
    {"Up", static_cast<uint8_t>(PadControl::DPadUp)},       {"Down", static_cast<uint8_t>(PadControl::DPadDown)},
};

}  // namespace

std::string_view KeyName(Key k) {
    // These three values start at Count + 1, outside the table, so they must be answered before
    // the index is used. Count itself ends up as "None".
    switch (k) {
        case Key::Shift: return "Shift";
        case Key::Control: return "Control";
        case Key::Alt: return "Alt";
        default: break;
    }
    auto i = static_cast<size_t>(k);
    return i < kKeyNames.size() ? kKeyNames[i] : "None";
}

std::string_view PadControlName(PadControl c) {
    auto i = static_cast<size_t>(c);
    return i < kPadNames.size() ? kPadNames[i] : "None";
}

// The name of a real button must end in "Button", because MouseButtonFromName cuts off those six
// letters to get the short form.
std::string_view MouseButtonName(MouseButton b) {
    switch (b) {
        case MouseButton::Left: return "LeftButton";
        case MouseButton::Right: return "RightButton";
        case MouseButton::Middle: return "MiddleButton";
        default: return "None";
    }
}

std::string_view DeviceStyleName(DeviceStyle s) {
    switch (s) {
        case DeviceStyle::Xbox360: return "Xbox360";
        case DeviceStyle::XboxOne: return "XboxOne";
        case DeviceStyle::PlayStation3: return "PlayStation3";
        case DeviceStyle::PlayStation4: return "PlayStation4";
        case DeviceStyle::PlayStation5: return "PlayStation5";
        case DeviceStyle::NintendoSwitch: return "NintendoSwitch";
        default: return "Unknown";
    }
}

bool KeyFromName(std::string_view name, Key& out) {
    // Starts at 1 so that "None" is not accepted as a key.
    for (size_t i = 1; i < kKeyNames.size(); ++i)
        if (EqualsNoCase(kKeyNames[i], name)) {
            out = static_cast<Key>(i);
            return true;
        }
    for (const auto& a : kKeyAliases)
        if (EqualsNoCase(a.name, name)) {
            out = static_cast<Key>(a.code);
            return true;
        }
    return false;
}

bool PadControlFromName(std::string_view name, PadControl& out) {
    for (const auto& a : kPadAliases)
        if (EqualsNoCase(a.name, name)) {
            out = static_cast<PadControl>(a.code);
            return true;
        }
    for (size_t i = 0; i < kPadNames.size(); ++i)
        if (EqualsNoCase(kPadNames[i], name)) {
            out = static_cast<PadControl>(i);
            return true;
        }
    return false;
}

bool MouseButtonFromName(std::string_view name, MouseButton& out) {
    for (int i = 0; i < kMouseButtonCount; ++i) {
        auto b = static_cast<MouseButton>(i);
        auto full = MouseButtonName(b);
        // "LeftButton" has 10 characters and dropping 6 leaves "Left", so both forms match. The
        // loop stops before Count, whose name lacks that ending.
        if (EqualsNoCase(full, name) || EqualsNoCase(full.substr(0, full.size() - 6), name)) {
            out = b;
            return true;
        }
    }
    return false;
}

bool DeviceStyleFromName(std::string_view name, DeviceStyle& out) {
    // The codes are DeviceStyle's numbers written by hand and nothing checks them against the
    // enum, so a new style needs a matching entry here. "Unknown" and "Generic" succeed with style
    // 0, so a true result does not mean a known style.
    constexpr Alias styles[] = {
        {"Xbox360", 1}, {"XboxOne", 2}, {"Xbox", 2}, {"PS3", 4}, {"PlayStation3", 4}, {"PS4", 5},
        {"PlayStation4", 5}, {"PS5", 6}, {"PlayStation5", 6}, {"Switch", 19}, {"NintendoSwitch", 19},
        {"Unknown", 0}, {"Generic", 0},
    };
    for (const auto& a : styles)
        if (EqualsNoCase(a.name, name)) {
            out = static_cast<DeviceStyle>(a.code);
            return true;
        }
    return false;
}

// The code has no meaning without the kind: code 1 is "A" for a key, "RightButton" for the mouse
// and "LeftStickRight" for a pad.
std::string BindingSource::Name() const {
    switch (kind) {
        case Kind::Key: return std::string(KeyName(static_cast<Key>(code)));
        case Kind::Mouse: return std::string(MouseButtonName(static_cast<MouseButton>(code)));
        case Kind::Pad: return std::string(PadControlName(static_cast<PadControl>(code)));
        default: return "None";
    }
}

std::string BindingSource::DeviceName() const {
    switch (kind) {
        case Kind::Key: return "Keyboard";
        case Kind::Mouse: return "Mouse";
        case Kind::Pad: return "Controller";
        default: return "None";
    }
}

}  // namespace engine

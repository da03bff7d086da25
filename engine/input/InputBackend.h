#pragma once
// What a backend hands the input layer each frame: a list of plain events. Backends own no
// game state; the headless one is driven by tests, an SDL one can come later.
#include <string>
#include <vector>

#include "engine/input/InputTypes.h"

namespace engine {

struct InputEvent {
    enum class Type : uint8_t {
        KeyDown, KeyUp,
        MouseDown, MouseUp,
        MouseMoveTo,   // x, y: absolute position, pixels from the bottom-left corner, y up
        MouseMoveBy,   // x, y: motion
        Scroll,        // y: wheel steps
        PadValue,      // device, code (PadControl), x: value 0..1
        PadStick,      // device, code 0 left / 1 right, x, y: -1..1
        DeviceAttached,  // device, deviceClass, style, name
        DeviceDetached,  // device
        TouchBegan, TouchMoved, TouchEnded,  // code: finger, x, y
        Text,          // text: UTF-8 the player typed (the window's text input; composed characters)
    };
    Type type = Type::KeyDown;
    uint8_t code = 0;
    int device = 0;
    float x = 0, y = 0;
    DeviceClass deviceClass = DeviceClass::Controller;
    DeviceStyle style = DeviceStyle::Unknown;
    std::string name;
    std::string text;

    bool IsKeyOrMouse() const {
        return type == Type::KeyDown || type == Type::KeyUp || type == Type::MouseDown || type == Type::MouseUp ||
               type == Type::MouseMoveTo || type == Type::MouseMoveBy || type == Type::Scroll || type == Type::Text;
    }
};

class InputBackend {
public:
    virtual ~InputBackend() = default;
    // Appends the events that arrived since the last call.
    virtual void Pump(std::vector<InputEvent>& out) = 0;
};

}  // namespace engine

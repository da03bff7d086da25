#pragma once
// One attached device (a pad, or another kind a backend reports). Its controls hold this
// frame's and last frame's values so edges can be read without events.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/InputTypes.h"

namespace engine {

class InputDevice {
public:
    InputDevice(int id, std::string name, DeviceClass deviceClass, DeviceStyle style);

    int id() const { return id_; }
    const std::string& name() const { return name_; }
    DeviceClass deviceClass() const { return class_; }
    DeviceStyle deviceStyle() const { return style_; }
    bool isAttached() const { return attached_; }
    bool isNull() const { return id_ < 0; }

    float Value(PadControl c) const { return values_[Index(c)]; }
    float LastValue(PadControl c) const { return previous_[Index(c)]; }
    bool IsPressed(PadControl c) const { return Value(c) > kPressThreshold; }
    bool WasPressed(PadControl c) const { return IsPressed(c) && LastValue(c) <= kPressThreshold; }
    bool WasReleased(PadControl c) const { return !IsPressed(c) && LastValue(c) > kPressThreshold; }
    // Where the control's press stands among this frame's presses of keys and pad controls (1
    // the first; Input::KeyDownOrder counts the same presses); 0 when it did not go down this
    // frame. A control goes down when it leaves 0 or crosses the press threshold.
    int PressOrder(PadControl c) const { return pressOrder_[Index(c)]; }

    // Signed axes: right and up are positive.
    Vector2 LeftStick() const;
    Vector2 RightStick() const;
    Vector2 DPad() const;

    bool AnyButtonIsPressed() const;     // face, shoulder, menu and stick buttons (not sticks)
    bool AnyControlWasPressed() const;   // any control crossed the press threshold this frame
    bool AnyControlIsActive() const;     // any control reads other than 0
    bool ChangedThisFrame() const;       // any control's value changed this frame

    // Vibration; with a duration the device stops by itself after that much real time.
    void Vibrate(float intensity);
    void Vibrate(float intensity, float duration);
    void StopVibration();
    float vibrationIntensity() const { return vibration_; }

    // Backend side.
    void SetValue(PadControl c, float v);
    void SetStick(bool left, float x, float y);
    void BeginFrame(float unscaledDt);
    // After an event set the control: a control that went down gets the next place of the
    // frame's presses from `counter`, once a frame.
    void NotePress(PadControl c, uint16_t& counter);
    void SetAttached(bool on) { attached_ = on; }

    static constexpr float kPressThreshold = 0.5f;
    // Sticks read 0 inside this radius so a resting pad does not count as used.
    static constexpr float kStickDeadZone = 0.1f;

private:
    static size_t Index(PadControl c) { return static_cast<size_t>(c); }
    int id_;
    std::string name_;
    DeviceClass class_;
    DeviceStyle style_;
    bool attached_ = true;
    std::array<float, kPadControlCount> values_{};
    std::array<float, kPadControlCount> previous_{};
    std::array<uint16_t, kPadControlCount> pressOrder_{};
    // A button let go in the frame it went down stays down for that frame; its release lands
    // at the next frame (negative: none waiting).
    std::array<float, kPadControlCount> releaseNext_ = MakeNoRelease();
    static std::array<float, kPadControlCount> MakeNoRelease() {
        std::array<float, kPadControlCount> a{};
        a.fill(-1);
        return a;
    }
    float vibration_ = 0;
    float vibrationLeft_ = -1;  // < 0: no timed stop
};

}  // namespace engine

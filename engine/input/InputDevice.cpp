/*
 * Holds each control as a value from 0 to 1 beside last frame's copy, and reads presses and
 * releases from the difference. BeginFrame must come first in a frame, then SetValue or SetStick
 * for each event with NotePress after it. Sticks and the D-pad are kept as one value per direction
 * and joined into signed axes on reading.
 */
#include "engine/input/InputDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

InputDevice::InputDevice(int id, std::string name, DeviceClass deviceClass, DeviceStyle style)
    : id_(id), name_(std::move(name)), class_(deviceClass), style_(style) {}

Vector2 InputDevice::LeftStick() const {
    return {Value(PadControl::LeftStickRight) - Value(PadControl::LeftStickLeft),
            Value(PadControl::LeftStickUp) - Value(PadControl::LeftStickDown)};
}

Vector2 InputDevice::RightStick() const {
    return {Value(PadControl::RightStickRight) - Value(PadControl::RightStickLeft),
            Value(PadControl::RightStickUp) - Value(PadControl::RightStickDown)};
}

Vector2 InputDevice::DPad() const {
    return {Value(PadControl::DPadRight) - Value(PadControl::DPadLeft),
            Value(PadControl::DPadUp) - Value(PadControl::DPadDown)};
}

bool InputDevice::AnyButtonIsPressed() const {
    // This counts on enum order: controls listed before Action1 are left out.
    for (int i = static_cast<int>(PadControl::Action1); i < kPadControlCount; ++i)
        if (values_[static_cast<size_t>(i)] > kPressThreshold) return true;
    return false;
}

bool InputDevice::AnyControlWasPressed() const {
    for (int i = 0; i < kPadControlCount; ++i)
        if (WasPressed(static_cast<PadControl>(i))) return true;
    return false;
}

bool InputDevice::AnyControlIsActive() const {
    for (float v : values_)
        if (v != 0) return true;
    return false;
}

bool InputDevice::ChangedThisFrame() const { return values_ != previous_; }

void InputDevice::Vibrate(float intensity) {
    vibration_ = std::clamp(intensity, 0.0f, 1.0f);
    vibrationLeft_ = -1;
}

void InputDevice::Vibrate(float intensity, float duration) {
    Vibrate(intensity);
    // Set after the call above, which clears any timer. A duration of 0 stops at the next
    // BeginFrame.
    vibrationLeft_ = std::max(0.0f, duration);
}

void InputDevice::StopVibration() {
    vibration_ = 0;
    vibrationLeft_ = -1;
}

void InputDevice::SetValue(PadControl c, float v) {
    const size_t i = Index(c);
    v = std::clamp(v, 0.0f, 1.0f);
    // For 0, 1, 0 within one frame the value stays 1 and the last 0 waits in releaseNext_, so
    // WasPressed is true now and WasReleased next frame. Another press before then cancels the
    // wait.
    const bool wentDownNow = values_[i] > kPressThreshold && previous_[i] <= kPressThreshold;
    if (v <= kPressThreshold && wentDownNow) {
        releaseNext_[i] = v;
        return;
    }
    releaseNext_[i] = -1;
    values_[i] = v;
}

void InputDevice::SetStick(bool left, float x, float y) {
    x = std::clamp(x, -1.0f, 1.0f);
    y = std::clamp(y, -1.0f, 1.0f);
    // The dead zone is round: (0.06, 0.06) has length 0.085 and reads 0, while (0.05, 0.2) keeps
    // its small x.
    if (std::sqrt(x * x + y * y) < kStickDeadZone) x = y = 0;
    auto base = static_cast<size_t>(left ? PadControl::LeftStickLeft : PadControl::RightStickLeft);
    values_[base + 0] = x < 0 ? -x : 0;
    values_[base + 1] = x > 0 ? x : 0;
    values_[base + 2] = y < 0 ? -y : 0;
    values_[base + 3] = y > 0 ? y : 0;
}

void InputDevice::NotePress(PadControl c, uint16_t& counter) {
    const size_t i = Index(c);
    if (pressOrder_[i]) return;
    // Going from 0 to 0.3 takes a place, and 0.3 to 0.8 in a later frame takes a new one.
    const bool left0 = previous_[i] == 0 && values_[i] != 0;
    const bool crossed = previous_[i] <= kPressThreshold && values_[i] > kPressThreshold;
    if (left0 || crossed) pressOrder_[i] = ++counter;
}

void InputDevice::BeginFrame(float unscaledDt) {
    // Copy before applying waiting releases, or WasReleased would miss them.
    previous_ = values_;
    pressOrder_.fill(0);
    for (size_t i = 0; i < values_.size(); ++i)
        if (releaseNext_[i] >= 0) {
            values_[i] = releaseNext_[i];
            releaseNext_[i] = -1;
        }
    if (vibrationLeft_ >= 0) {
        vibrationLeft_ -= unscaledDt;
        if (vibrationLeft_ <= 0) StopVibration();
    }
}

}  // namespace engine

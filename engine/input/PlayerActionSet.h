#pragma once
// Action sets: named actions with default bindings (keys, mouse buttons, pad controls), each
// giving its raw value and whether it was pressed this frame, is held, was released or repeated;
// two-axis actions built from four actions; listening for new bindings with options.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputTypes.h"

namespace engine {

class PlayerActionSet;
class PlayerAction;

enum class BindingRejection : uint8_t { DuplicateBindingOnAction, DuplicateBindingOnActionSet, UnsupportedController };
std::string_view BindingRejectionName(BindingRejection r);

struct BindingListenOptions {
    bool includeKeys = true;
    bool includeMouseButtons = false;
    bool includeControllers = true;
    bool includeUnknownControllers = false;
    int maxAllowedBindings = 0;  // 0: no limit; a full action drops its oldest binding
    bool unsetDuplicateBindingsOnSet = false;
    bool allowDuplicateBindingsPerSet = false;
    // Returning false refuses the binding (the handler may also stop the listening).
    std::function<bool(PlayerAction&, const BindingSource&)> OnBindingFound;
    std::function<void(PlayerAction&, const BindingSource&)> OnBindingAdded;
    std::function<void(PlayerAction&, const BindingSource&, BindingRejection)> OnBindingRejected;
};

enum class InputSourceKind : uint8_t { None, Keyboard, Mouse, Controller };

class PlayerAction {
public:
    PlayerAction(std::string name, PlayerActionSet& owner);

    const std::string& Name() const { return name_; }
    PlayerActionSet& Owner() const { return owner_; }

    void AddDefaultBinding(Key k);
    void AddDefaultBinding(MouseButton b);
    void AddDefaultBinding(PadControl c);
    void AddDefaultBinding(BindingSource b);
    bool AddBinding(BindingSource b);  // false when already bound
    bool RemoveBinding(BindingSource b);
    bool HasBinding(BindingSource b) const;
    void ClearBindings() { bindings_.clear(); }
    void ResetBindings() { bindings_ = defaults_; }
    const std::vector<BindingSource>& Bindings() const { return bindings_; }

    void ListenForBinding();
    void StopListeningForBinding();
    bool IsListeningForBinding() const;

    float RawValue() const { return value_; }
    float Value() const { return value_; }
    float LastValue() const { return lastValue_; }
    bool IsPressed() const { return state_; }
    bool WasPressed() const { return state_ && !lastState_; }
    bool WasReleased() const { return !state_ && lastState_; }
    bool WasRepeated() const { return repeated_; }
    bool HasChanged() const { return value_ != lastValue_; }
    InputSourceKind LastInputType() const { return lastInput_; }
    // For an action pressed this frame, where its first bound key's or pad control's press stands
    // among the frame's presses (Input::KeyDownOrder, InputDevice::PressOrder of the set's pad);
    // 0 when it was not pressed this frame, or by nothing with an order.
    int PressOrder() const;

    // A value above this counts as pressed.
    float stateThreshold = 0;

    void Update(float dt, const InputDevice& pad);

private:
    friend class PlayerActionSet;
    std::string name_;
    PlayerActionSet& owner_;
    std::vector<BindingSource> bindings_;
    std::vector<BindingSource> defaults_;
    float value_ = 0, lastValue_ = 0;
    bool state_ = false, lastState_ = false, repeated_ = false;
    float repeatLeft_ = 0;
    InputSourceKind lastInput_ = InputSourceKind::None;
};

class PlayerTwoAxisAction {
public:
    PlayerTwoAxisAction(PlayerAction& negX, PlayerAction& posX, PlayerAction& negY, PlayerAction& posY)
        : negX_(negX), posX_(posX), negY_(negY), posY_(posY) {}

    float X() const { return value_.x; }
    float Y() const { return value_.y; }
    Vector2 Value() const { return value_; }
    bool IsPressed() const { return state_; }
    bool WasPressed() const { return state_ && !lastState_; }
    bool WasReleased() const { return !state_ && lastState_; }
    bool HasChanged() const { return !(value_ == last_); }

    // Pressed while the vector is longer than this.
    float stateThreshold = 0;

    void Update();

private:
    PlayerAction &negX_, &posX_, &negY_, &posY_;
    Vector2 value_, last_;
    bool state_ = false, lastState_ = false;
};

class PlayerActionSet {
public:
    PlayerActionSet();
    virtual ~PlayerActionSet();
    PlayerActionSet(const PlayerActionSet&) = delete;
    PlayerActionSet& operator=(const PlayerActionSet&) = delete;

    PlayerAction& CreatePlayerAction(std::string name);
    PlayerTwoAxisAction& CreateTwoAxisPlayerAction(PlayerAction& negX, PlayerAction& posX, PlayerAction& negY,
                                                   PlayerAction& posY);
    PlayerAction* GetPlayerActionByName(std::string_view name) const;
    const std::vector<std::unique_ptr<PlayerAction>>& Actions() const { return actions_; }

    // Leaves the input update; the actions stop changing. Safe twice.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    bool enabled = true;

    // Repeat of a held action: first after this long, then at this interval (real seconds).
    float firstRepeatDelay = 0.8f;
    float repeatDelay = 0.1f;

    BindingListenOptions ListenOptions;

    // The pad this set reads (the input layer's active device) and the style of the last pad
    // that drove one of its actions.
    InputDevice& ActiveDevice() const;
    DeviceStyle LastDeviceStyle() const { return lastDeviceStyle_; }
    DeviceClass LastDeviceClass() const { return lastDeviceClass_; }
    InputSourceKind LastInputType() const { return lastInput_; }

    // The input layer calls this once a frame.
    void Update(float dt);

private:
    friend class PlayerAction;
    void Listen();
    void Accept(PlayerAction& action, BindingSource b);

    std::vector<std::unique_ptr<PlayerAction>> actions_;
    std::vector<std::unique_ptr<PlayerTwoAxisAction>> twoAxis_;
    PlayerAction* listening_ = nullptr;
    bool destroyed_ = false;
    DeviceStyle lastDeviceStyle_ = DeviceStyle::Unknown;
    DeviceClass lastDeviceClass_ = DeviceClass::Unknown;
    InputSourceKind lastInput_ = InputSourceKind::None;
};

}  // namespace engine

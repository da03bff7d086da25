/*
 * Computes named actions from their bindings and captures new bindings from the player. A set
 * registers with Input when built and unregisters when destroyed. Its Update polls the actions'
 * keys, mouse buttons and pad controls, then builds the two-axis actions from those fresh values,
 * and last, if an action is listening, looks for a new press to bind. Presses and releases come
 * from comparing the state with that of the previous update, so a second Update in the same frame
 * would lose them.
 */
#include "engine/input/PlayerActionSet.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace engine {

std::string_view BindingRejectionName(BindingRejection r) {
    switch (r) {
        case BindingRejection::DuplicateBindingOnAction: return "DuplicateBindingOnAction";
        case BindingRejection::DuplicateBindingOnActionSet: return "DuplicateBindingOnActionSet";
        case BindingRejection::UnsupportedController: return "UnsupportedController";
    }
    return "Unknown";
}

PlayerAction::PlayerAction(std::string name, PlayerActionSet& owner) : name_(std::move(name)), owner_(owner) {}

void PlayerAction::AddDefaultBinding(Key k) { AddDefaultBinding(BindingSource::FromKey(k)); }
void PlayerAction::AddDefaultBinding(MouseButton b) { AddDefaultBinding(BindingSource::FromMouse(b)); }
void PlayerAction::AddDefaultBinding(PadControl c) { AddDefaultBinding(BindingSource::FromPad(c)); }
// defaults_ is a separate list, so ResetBindings can restore it after bindings_ has been changed.
void PlayerAction::AddDefaultBinding(BindingSource b) {
    if (std::find(defaults_.begin(), defaults_.end(), b) == defaults_.end()) defaults_.push_back(b);
    AddBinding(b);
}

// Checks this action alone; clashes with other actions and maxAllowedBindings are handled in
// Accept.
bool PlayerAction::AddBinding(BindingSource b) {
    if (b.kind == BindingSource::Kind::None || HasBinding(b)) return false;
    bindings_.push_back(b);
    return true;
}

bool PlayerAction::RemoveBinding(BindingSource b) {
    auto it = std::find(bindings_.begin(), bindings_.end(), b);
    if (it == bindings_.end()) return false;
    bindings_.erase(it);
    return true;
}

bool PlayerAction::HasBinding(BindingSource b) const {
    return std::find(bindings_.begin(), bindings_.end(), b) != bindings_.end();
}

// Replaces any other action that was listening in this set, which is why stopping first checks
// that the pointer is still this action's.
void PlayerAction::ListenForBinding() { owner_.listening_ = this; }
void PlayerAction::StopListeningForBinding() {
    if (owner_.listening_ == this) owner_.listening_ = nullptr;
}
bool PlayerAction::IsListeningForBinding() const { return owner_.listening_ == this; }

void PlayerAction::Update(float dt, const InputDevice& pad) {
    lastValue_ = value_;
    lastState_ = state_;
    repeated_ = false;
    float v = 0;
    InputSourceKind from = InputSourceKind::None;
    for (const auto& b : bindings_) {
        float bv = 0;
        InputSourceKind kind = InputSourceKind::None;
        switch (b.kind) {
            case BindingSource::Kind::Key:
                bv = Input::GetKey(static_cast<Key>(b.code)) ? 1.0f : 0.0f;
                kind = InputSourceKind::Keyboard;
                break;
            case BindingSource::Kind::Mouse:
                bv = Input::GetMouseButton(b.code) ? 1.0f : 0.0f;
                kind = InputSourceKind::Mouse;
                break;
            case BindingSource::Kind::Pad:
                bv = pad.Value(static_cast<PadControl>(b.code));
                kind = InputSourceKind::Controller;
                break;
            case BindingSource::Kind::None: break;
        }
        // The largest value wins, not the sum. With a stick at 0.6 and a held key at 1.0 the
        // action reads 1.0 from Keyboard; on a tie the earlier binding keeps it.
        if (bv > v) {
            v = bv;
            from = kind;
        }
    }
    value_ = v;
    state_ = v > stateThreshold;
    if (from != InputSourceKind::None) lastInput_ = from;

    if (state_ && !lastState_) {
        repeatLeft_ = owner_.firstRepeatDelay;
    } else if (state_) {
        // The overshoot carries over to keep the rhythm: with 0.05 left, a 0.07 frame gives -0.02,
        // so a repeat fires and a 0.1 interval leaves 0.08.
        repeatLeft_ -= dt;
        if (repeatLeft_ <= 0) {
            repeated_ = true;
            // One repeat a frame at most; a long frame does not stack repeats.
            repeatLeft_ += owner_.repeatDelay;
            // With 0.05 left, a 0.35 frame gives -0.3, then -0.2, so the timer restarts at a full
            // 0.1.
            if (repeatLeft_ <= 0) repeatLeft_ = owner_.repeatDelay;
        }
    }
}

int PlayerAction::PressOrder() const {
    if (!WasPressed()) return 0;
    const InputDevice& pad = owner_.ActiveDevice();
    int first = 0;
    for (const auto& b : bindings_) {
        int order = 0;
        if (b.kind == BindingSource::Kind::Key) order = Input::KeyDownOrder(static_cast<Key>(b.code));
        else if (b.kind == BindingSource::Kind::Pad) order = pad.PressOrder(static_cast<PadControl>(b.code));
        // 0 means no order, so it must not win the minimum: orders 0, 3 and 2 give 2.
        if (order && (!first || order < first)) first = order;
    }
    return first;
}

void PlayerTwoAxisAction::Update() {
    last_ = value_;
    lastState_ = state_;
    // Opposite directions cancel: right at 1.0 and left at 0.25 give 0.75. The vector is not
    // clamped, so two full directions reach a length of about 1.41.
    value_ = {posX_.RawValue() - negX_.RawValue(), posY_.RawValue() - negY_.RawValue()};
    state_ = value_.Magnitude() > stateThreshold;
}

PlayerActionSet::PlayerActionSet() { Input::RegisterActionSet(this); }

PlayerActionSet::~PlayerActionSet() { Destroy(); }

PlayerAction& PlayerActionSet::CreatePlayerAction(std::string name) {
    // Held by unique_ptr so the returned reference stays valid when the vector grows.
    actions_.push_back(std::make_unique<PlayerAction>(std::move(name), *this));
    return *actions_.back();
}

PlayerTwoAxisAction& PlayerActionSet::CreateTwoAxisPlayerAction(PlayerAction& negX, PlayerAction& posX,
                                                                PlayerAction& negY, PlayerAction& posY) {
    twoAxis_.push_back(std::make_unique<PlayerTwoAxisAction>(negX, posX, negY, posY));
    return *twoAxis_.back();
}

PlayerAction* PlayerActionSet::GetPlayerActionByName(std::string_view name) const {
    for (const auto& a : actions_)
        if (a->Name() == name) return a.get();
    return nullptr;
}

void PlayerActionSet::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    listening_ = nullptr;
    Input::UnregisterActionSet(this);
}

InputDevice& PlayerActionSet::ActiveDevice() const { return Input::ActiveDevice(); }

void PlayerActionSet::Update(float dt) {
    if (destroyed_ || !enabled) return;
    InputDevice& pad = ActiveDevice();
    bool padMoved = false;
    for (auto& a : actions_) {
        a->Update(dt, pad);
        if (a->IsPressed() || a->HasChanged()) {
            lastInput_ = a->LastInputType();
            if (a->LastInputType() == InputSourceKind::Controller && a->Value() > 0) padMoved = true;
        }
    }
    if (padMoved && !pad.isNull()) {
        lastDeviceStyle_ = pad.deviceStyle();
        lastDeviceClass_ = pad.deviceClass();
    }
    for (auto& t : twoAxis_) t->Update();
    // Runs after the actions, so a binding accepted now first affects them on the next update.
    if (listening_) Listen();
}

void PlayerActionSet::Listen() {
    const auto& o = ListenOptions;
    BindingSource found;
    // Keys are tried before mouse buttons and pad controls, lowest code first, and at most one
    // press is taken per call. The key range ends before Shift, Control and Alt, so a captured
    // modifier is a left or right key.
    if (o.includeKeys)
        for (int k = 1; k < kKeyCount && found.kind == BindingSource::Kind::None; ++k)
            if (Input::GetKeyDown(static_cast<Key>(k))) found = BindingSource::FromKey(static_cast<Key>(k));
    if (found.kind == BindingSource::Kind::None && o.includeMouseButtons)
        for (int b = 0; b < kMouseButtonCount && found.kind == BindingSource::Kind::None; ++b)
            if (Input::GetMouseButtonDown(b)) found = BindingSource::FromMouse(static_cast<MouseButton>(b));
    InputDevice& pad = ActiveDevice();
    if (found.kind == BindingSource::Kind::None && o.includeControllers && !pad.isNull())
        for (int c = 0; c < kPadControlCount && found.kind == BindingSource::Kind::None; ++c)
            if (pad.WasPressed(static_cast<PadControl>(c))) found = BindingSource::FromPad(static_cast<PadControl>(c));
    if (found.kind == BindingSource::Kind::None) return;

    PlayerAction& action = *listening_;
    if (found.kind == BindingSource::Kind::Pad && pad.deviceStyle() == DeviceStyle::Unknown &&
        !o.includeUnknownControllers) {
        if (o.OnBindingRejected) o.OnBindingRejected(action, found, BindingRejection::UnsupportedController);
        return;
    }
    if (o.OnBindingFound && !o.OnBindingFound(action, found)) return;
    if (listening_ != &action) return;  // the handler stopped the listening
    Accept(action, found);
}

// The rejections return with listening_ still set, so the player can try another control; success
// ends the listening.
void PlayerActionSet::Accept(PlayerAction& action, BindingSource b) {
    const auto& o = ListenOptions;
    if (action.HasBinding(b)) {
        if (o.OnBindingRejected) o.OnBindingRejected(action, b, BindingRejection::DuplicateBindingOnAction);
        return;
    }
    for (auto& other : actions_) {
        if (other.get() == &action || !other->HasBinding(b)) continue;
        // Unsetting takes precedence over allowing duplicates, and removes the binding from every
        // other action that has it.
        if (o.unsetDuplicateBindingsOnSet) {
            other->RemoveBinding(b);
        } else if (!o.allowDuplicateBindingsPerSet) {
            if (o.OnBindingRejected) o.OnBindingRejected(action, b, BindingRejection::DuplicateBindingOnActionSet);
            return;
        }
    }
    // Makes room for one: with a limit of 2 and 3 bindings, the two oldest go and the new one
    // brings the count back to 2. It follows the duplicate checks so a rejected binding removes
    // nothing.
    if (o.maxAllowedBindings > 0)
        while (static_cast<int>(action.bindings_.size()) >= o.maxAllowedBindings)
            action.bindings_.erase(action.bindings_.begin());
    action.bindings_.push_back(b);
    // Cleared before the callback so that OnBindingAdded can start listening again without having
    // that wiped.
    listening_ = nullptr;
    if (o.OnBindingAdded) o.OnBindingAdded(action, b);
}

}  // namespace engine

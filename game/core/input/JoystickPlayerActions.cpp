/*
 * Builds the pad action set in three steps: the constructor creates the named actions and ties the
 * reference members to them, CreateWithDefaultBindings gives them their controls, and
 * QL_ApplyRebindingOptions sets how players may rebind them. The last step takes a plain
 * PlayerActionSet, so the keyboard set goes through it as well, with its own limit.
 */
#include "game/core/input/JoystickPlayerActions.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

using engine::Key;
using engine::PadControl;

namespace {
// Members are references, so each action is created while the object is built, in field order.
engine::PlayerAction& Make(engine::PlayerActionSet& set, const char* name) { return set.CreatePlayerAction(name); }
}  // namespace

// References are initialised in the order the class declares them, whatever the order of this
// list. Each two-axis action must therefore stay declared after its four directions: LSStick needs
// LSLeft to LSDown already bound. Its vertical pair is passed Down first, the reverse of the
// declaration order. Some names differ from their members, such as "Move Left" for Left and
// "SLeft" for LSLeft, so a lookup by name needs the string used here.
JoystickPlayerActions::JoystickPlayerActions()
    : AButton(Make(*this, "AButton")),
      BButton(Make(*this, "BButton")),
      XButton(Make(*this, "XButton")),
      YButton(Make(*this, "YButton")),
      RBButton(Make(*this, "RButton")),
      LBButton(Make(*this, "LBButton")),
      RTButton(Make(*this, "RTutton")),
      LTButton(Make(*this, "LTButton")),
      Pause(Make(*this, "Pause")),
      Select(Make(*this, "Select")),
      Left(Make(*this, "Move Left")),
      Right(Make(*this, "Move Right")),
      Up(Make(*this, "Move Up")),
      Down(Make(*this, "Move Down")),
      DLeft(Make(*this, "DLeft")),
      DRight(Make(*this, "DRight")),
      DUp(Make(*this, "DUp")),
      DDown(Make(*this, "DDown")),
      LSLeft(Make(*this, "SLeft")),
      LSRight(Make(*this, "SRight")),
      LSUp(Make(*this, "SUp")),
      LSDown(Make(*this, "SDown")),
      LSStick(CreateTwoAxisPlayerAction(LSLeft, LSRight, LSDown, LSUp)),
      RSLeft(Make(*this, "RSLeft")),
      RSRight(Make(*this, "RSRight")),
      RSUp(Make(*this, "RSUp")),
      RSDown(Make(*this, "RSDown")),
      RSStick(CreateTwoAxisPlayerAction(RSLeft, RSRight, RSDown, RSUp)) {
    // Set for the left stick alone; RSStick keeps the engine's default.
    LSStick.stateThreshold = 0.5f;
}

// Each call builds a separate set, owned by the caller.
std::unique_ptr<JoystickPlayerActions> JoystickPlayerActions::CreateWithDefaultBindings() {
    auto a = std::make_unique<JoystickPlayerActions>();
    a->AButton.AddDefaultBinding(PadControl::Action1);
    a->BButton.AddDefaultBinding(PadControl::Action2);
    a->XButton.AddDefaultBinding(PadControl::Action3);
    a->YButton.AddDefaultBinding(PadControl::Action4);
    // The keyboard set binds E and Q to its own bumper actions too, so one key press can show up
    // in both sets.
    a->RBButton.AddDefaultBinding(PadControl::RightBumper);
    a->RBButton.AddDefaultBinding(Key::E);
    a->LBButton.AddDefaultBinding(PadControl::LeftBumper);
    a->LBButton.AddDefaultBinding(Key::Q);
    a->RTButton.AddDefaultBinding(PadControl::RightTrigger);
    a->LTButton.AddDefaultBinding(PadControl::LeftTrigger);
    // Pads label their middle buttons differently, so several controls feed one action. Pause and
    // Select are the fullest actions, with five controls each, equal to the limit of 5 handed over
    // below.
    for (auto c : {PadControl::Menu, PadControl::Start, PadControl::Pause, PadControl::Plus, PadControl::Options})
        a->Pause.AddDefaultBinding(c);
    for (auto c : {PadControl::TouchPadButton, PadControl::Minus, PadControl::View, PadControl::Select, PadControl::Back})
        a->Select.AddDefaultBinding(c);
    // These four directions accept the left stick or the d-pad, while the D and LS actions below
    // accept one of them. Pressing left on the d-pad thus raises both Left and DLeft, and code
    // that reads both would act twice on one press.
    a->Left.AddDefaultBinding(PadControl::LeftStickLeft);
    a->Left.AddDefaultBinding(PadControl::DPadLeft);
    a->Right.AddDefaultBinding(PadControl::LeftStickRight);
    a->Right.AddDefaultBinding(PadControl::DPadRight);
    a->Up.AddDefaultBinding(PadControl::LeftStickUp);
    a->Up.AddDefaultBinding(PadControl::DPadUp);
    a->Down.AddDefaultBinding(PadControl::LeftStickDown);
    a->Down.AddDefaultBinding(PadControl::DPadDown);
    a->DLeft.AddDefaultBinding(PadControl::DPadLeft);
    a->DRight.AddDefaultBinding(PadControl::DPadRight);
    a->DUp.AddDefaultBinding(PadControl::DPadUp);
    a->DDown.AddDefaultBinding(PadControl::DPadDown);
    a->LSLeft.AddDefaultBinding(PadControl::LeftStickLeft);
    a->LSRight.AddDefaultBinding(PadControl::LeftStickRight);
    a->LSUp.AddDefaultBinding(PadControl::LeftStickUp);
    a->LSDown.AddDefaultBinding(PadControl::LeftStickDown);
    a->RSLeft.AddDefaultBinding(PadControl::RightStickLeft);
    a->RSRight.AddDefaultBinding(PadControl::RightStickRight);
    a->RSUp.AddDefaultBinding(PadControl::RightStickUp);
    a->RSDown.AddDefaultBinding(PadControl::RightStickDown);
    QL_ApplyRebindingOptions(*a, 5);
    return a;
}

// Overwrites the set's own listen options, including the three callbacks. The lambdas capture
// nothing, so they hold no pointer to the set and stay valid after this returns.
void QL_ApplyRebindingOptions(engine::PlayerActionSet& set, int maxBindingsPerAction) {
    auto& o = set.ListenOptions;
    o.includeUnknownControllers = true;
    o.maxAllowedBindings = maxBindingsPerAction;
    o.unsetDuplicateBindingsOnSet = true;
    o.OnBindingFound = [](engine::PlayerAction& action, const engine::BindingSource& binding) {
        // Escape is the way out of listening: it stops the wait and is refused, so a player cannot
        // bind it here. Other sources are accepted.
        if (binding.IsKey(Key::Escape)) {
            action.StopListeningForBinding();
            return false;
        }
        return true;
    };
    o.OnBindingAdded = [](engine::PlayerAction&, const engine::BindingSource& binding) {
        // A pad binding is logged under the device active at that moment; other kinds supply their
        // own device name.
        std::string device = binding.kind == engine::BindingSource::Kind::Pad ? engine::Input::ActiveDevice().name()
                                                                              : binding.DeviceName();
        engine::Log::Info("Binding added... " + device + ": " + binding.Name());
    };
    o.OnBindingRejected = [](engine::PlayerAction&, const engine::BindingSource&, engine::BindingRejection reason) {
        engine::Log::Info("Binding rejected... " + std::string(engine::BindingRejectionName(reason)));
    };
}

/*
 * Builds the menu actions with their default keys and pad controls on construction; the base set
 * owns and updates them, and the stored pointers refer to those objects.
 */
#include "engine/input/UIInputModule.h"

namespace engine {

UIInputModule::UIInputModule() {
    submit_ = &CreatePlayerAction("Submit");
    submit_->AddDefaultBinding(Key::Return);
    submit_->AddDefaultBinding(Key::Space);
    submit_->AddDefaultBinding(PadControl::Action1);
    cancel_ = &CreatePlayerAction("Cancel");
    cancel_->AddDefaultBinding(Key::Escape);
    cancel_->AddDefaultBinding(PadControl::Action2);
    auto& left = CreatePlayerAction("Move Left");
    left.AddDefaultBinding(Key::LeftArrow);
    left.AddDefaultBinding(PadControl::LeftStickLeft);
    left.AddDefaultBinding(PadControl::DPadLeft);
    auto& right = CreatePlayerAction("Move Right");
    right.AddDefaultBinding(Key::RightArrow);
    right.AddDefaultBinding(PadControl::LeftStickRight);
    right.AddDefaultBinding(PadControl::DPadRight);
    auto& down = CreatePlayerAction("Move Down");
    down.AddDefaultBinding(Key::DownArrow);
    down.AddDefaultBinding(PadControl::LeftStickDown);
    down.AddDefaultBinding(PadControl::DPadDown);
    auto& up = CreatePlayerAction("Move Up");
    up.AddDefaultBinding(Key::UpArrow);
    up.AddDefaultBinding(PadControl::LeftStickUp);
    up.AddDefaultBinding(PadControl::DPadUp);
    left_ = &left;
    right_ = &right;
    up_ = &up;
    down_ = &down;
    // The arguments run negative X, positive X, negative Y, positive Y, so up gives a positive Y.
    move_ = &CreateTwoAxisPlayerAction(left, right, down, up);
    // This applies to the vector's length: (0.4, 0.4) is about 0.57 long and counts as pressed,
    // though neither part passes 0.5. The single directions keep their own threshold of 0.
    move_->stateThreshold = 0.5f;
}

}  // namespace engine

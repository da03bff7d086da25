/*
 * Builds the keyboard action set with its default keys, then applies the rebinding options shared
 * with the pad set, here with a limit of 4.
 */
#include "game/core/input/KeyboardPlayerActions.h"

#include "game/core/input/JoystickPlayerActions.h"

using engine::Key;

// Submit, Back and SmartPhoneToggle are created under the pad set's names "AButton", "BButton" and
// "XButton", so a lookup by name must use those strings and not the member names.
KeyboardPlayerActions::KeyboardPlayerActions()
    : Confirm(CreatePlayerAction("ConfirmButton")),
      Submit(CreatePlayerAction("AButton")),
      Back(CreatePlayerAction("BButton")),
      SmartPhoneToggle(CreatePlayerAction("XButton")),
      RBButton(CreatePlayerAction("RButton")),
      LBButton(CreatePlayerAction("LBButton")),
      Escape(CreatePlayerAction("Escape")),
      Skip(CreatePlayerAction("Skip")),
      Left(CreatePlayerAction("Move Left")),
      Right(CreatePlayerAction("Move Right")),
      Up(CreatePlayerAction("Move Up")),
      Down(CreatePlayerAction("Move Down")) {}

std::unique_ptr<KeyboardPlayerActions> KeyboardPlayerActions::CreateWithDefaultBindings() {
    auto a = std::make_unique<KeyboardPlayerActions>();
    a->Confirm.AddDefaultBinding(Key::Return);
    // Space raises Submit alone, while Return raises Submit and Confirm in the same press.
    a->Submit.AddDefaultBinding(Key::Space);
    a->Submit.AddDefaultBinding(Key::Return);
    a->SmartPhoneToggle.AddDefaultBinding(Key::Tab);
    a->RBButton.AddDefaultBinding(Key::E);
    a->LBButton.AddDefaultBinding(Key::Q);
    a->Escape.AddDefaultBinding(Key::Escape);
    a->Skip.AddDefaultBinding(Key::Control);
    // Each direction takes an arrow key and its WASD twin, so either hand can move the selection.
    a->Left.AddDefaultBinding(Key::LeftArrow);
    a->Left.AddDefaultBinding(Key::A);
    a->Right.AddDefaultBinding(Key::RightArrow);
    a->Right.AddDefaultBinding(Key::D);
    a->Up.AddDefaultBinding(Key::UpArrow);
    a->Up.AddDefaultBinding(Key::W);
    a->Down.AddDefaultBinding(Key::DownArrow);
    a->Down.AddDefaultBinding(Key::S);
    QL_ApplyRebindingOptions(*a, 4);
    return a;
}

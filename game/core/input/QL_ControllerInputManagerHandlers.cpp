// The pad handlers and the device-change tables run the rows the screens registered for the
// current input state (game/core/input/QL_InputRows.h); each reads the state as it runs.
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/input/QL_InputRows.h"
#include "game/core/input/QL_OptionRowsLink.h"

using P = QL_InputRows::PadButton;

// The state is passed by value, so one call runs at most one row; if its action changes the state,
// that affects the next handler and not this one. The bool from RunPad is dropped, so a caller
// cannot tell whether a row ran.
void QL_ControllerInputManager::UpButtonPressed() { QL_InputRows::RunPad(currentState, P::Up); }
// Repeats have a column of their own: a row given for Up alone does not run again while the
// direction is held, so a screen that wants repeats lists UpHold too.
void QL_ControllerInputManager::UpHoldButtonPressed() { QL_InputRows::RunPad(currentState, P::UpHold); }
void QL_ControllerInputManager::DownButtonPressed() { QL_InputRows::RunPad(currentState, P::Down); }
void QL_ControllerInputManager::DownHoldButtonPressed() { QL_InputRows::RunPad(currentState, P::DownHold); }
void QL_ControllerInputManager::LeftButtonPressed() { QL_InputRows::RunPad(currentState, P::Left); }
void QL_ControllerInputManager::LeftHoldButtonPressed() { QL_InputRows::RunPad(currentState, P::LeftHold); }
void QL_ControllerInputManager::RightButtonPressed() { QL_InputRows::RunPad(currentState, P::Right); }
void QL_ControllerInputManager::RightHoldButtonPressed() { QL_InputRows::RunPad(currentState, P::RightHold); }
void QL_ControllerInputManager::AButtonPressed() { QL_InputRows::RunPad(currentState, P::A); }
void QL_ControllerInputManager::BButtonPressed() { QL_InputRows::RunPad(currentState, P::B); }
void QL_ControllerInputManager::XButtonPressed() { QL_InputRows::RunPad(currentState, P::X); }
void QL_ControllerInputManager::YButtonPressed() { QL_InputRows::RunPad(currentState, P::Y); }
void QL_ControllerInputManager::LeftTriggerPressed() { QL_InputRows::RunPad(currentState, P::LeftTrigger); }
void QL_ControllerInputManager::RightTriggerPressed() { QL_InputRows::RunPad(currentState, P::RightTrigger); }
void QL_ControllerInputManager::LeftBumperPressed() { QL_InputRows::RunPad(currentState, P::LeftBumper); }
void QL_ControllerInputManager::RightBumperPressed() { QL_InputRows::RunPad(currentState, P::RightBumper); }
void QL_ControllerInputManager::PauseButtonPressed() { QL_InputRows::RunPad(currentState, P::Pause); }
void QL_ControllerInputManager::SelectButtonPressed() { QL_InputRows::RunPad(currentState, P::Select); }
// With no plugged-in row for the state this does nothing and leaves the selection as it was,
// unlike CheckRemovedState.
void QL_ControllerInputManager::CheckPluggedInState() { QL_InputRows::RunPluggedIn(currentState); }
void QL_ControllerInputManager::CheckRemovedState() { QL_InputRows::RunRemoved(currentState); }

namespace {

// The row under the cursor of the options in force; a cursor outside the rows is ignored.
bool CursorRow(QL_OptionRowButtons& row) {
    const QL_OptionRowsLink* link = QL_OptionRowsLink::InForce();
    if (!link) return false;
    int idx = link->cursorMenuIdx();
    // Row is asked only for a valid index: with 5 rows, 0 to 4 pass, while -1 and 5 return false
    // and leave the caller's row untouched.
    if (idx < 0 || idx >= link->RowCount()) return false;
    row = link->Row(idx);
    return true;
}

}  // namespace

void QL_ControllerInputManager::OptionPlusMinusButtonHandler(bool plus) {
    QL_OptionRowButtons row;
    // The row is read only after CursorRow has filled it. Its button pointer goes on unchecked,
    // because Click ignores a null one. On the title's options, Left and LeftHold arrive here with
    // false, Right and RightHold with true.
    if (CursorRow(row)) QL_InputRows::Click(plus ? row.plusButton : row.minusButton);
}

void QL_ControllerInputManager::OptionButtonPressHandler() {
    QL_OptionRowButtons row;
    if (CursorRow(row)) QL_InputRows::Click(row.buttonComponent);
}

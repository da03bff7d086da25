// The per-state pad handler tables and the reselection tables. Each row calls the screen the
// state stands for; the rows are added here as those screens are built.
#include "game/core/input/QL_ControllerInputManager.h"

void QL_ControllerInputManager::UpButtonPressed() {}
void QL_ControllerInputManager::UpHoldButtonPressed() {}
void QL_ControllerInputManager::DownButtonPressed() {}
void QL_ControllerInputManager::DownHoldButtonPressed() {}
void QL_ControllerInputManager::LeftButtonPressed() {}
void QL_ControllerInputManager::LeftHoldButtonPressed() {}
void QL_ControllerInputManager::RightButtonPressed() {}
void QL_ControllerInputManager::RightHoldButtonPressed() {}
void QL_ControllerInputManager::AButtonPressed() {}
void QL_ControllerInputManager::BButtonPressed() {}
void QL_ControllerInputManager::XButtonPressed() {}
void QL_ControllerInputManager::YButtonPressed() {}
void QL_ControllerInputManager::LeftTriggerPressed() {}
void QL_ControllerInputManager::RightTriggerPressed() {}
void QL_ControllerInputManager::LeftBumperPressed() {}
void QL_ControllerInputManager::RightBumperPressed() {}
void QL_ControllerInputManager::PauseButtonPressed() {}
void QL_ControllerInputManager::SelectButtonPressed() {}
void QL_ControllerInputManager::CheckPluggedInState() {}
void QL_ControllerInputManager::CheckRemovedState() {}

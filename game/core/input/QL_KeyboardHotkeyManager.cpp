#include "game/core/input/QL_KeyboardHotkeyManager.h"

#include "game/core/input/QL_ControllerInputManager.h"

void QL_KeyboardHotkeyManager::OnEnable() { keyboardPlayerActions = KeyboardPlayerActions::CreateWithDefaultBindings(); }

void QL_KeyboardHotkeyManager::OnDisable() { keyboardPlayerActions.reset(); }

void QL_KeyboardHotkeyManager::Start() { controllerInputManager = QL_ControllerInputManager::Instance(); }

// The hotkey rows (rotate cup, escape, submit, confirm, phone toggle) call their screens and are
// added here as those screens are built.
void QL_KeyboardHotkeyManager::HandlerKeyboard() {}

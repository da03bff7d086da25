#include "game/core/input/QL_KeyboardHotkeyManager.h"

#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/input/QL_InputRows.h"

void QL_KeyboardHotkeyManager::OnEnable() { keyboardPlayerActions = KeyboardPlayerActions::CreateWithDefaultBindings(); }

void QL_KeyboardHotkeyManager::OnDisable() { keyboardPlayerActions.reset(); }

void QL_KeyboardHotkeyManager::Start() { controllerInputManager = QL_ControllerInputManager::Instance(); }

// The hotkey rows belong to the screens (QL_InputRows); each step reads the state as it runs, and
// Return, bound to both Submit and Confirm, runs both steps.
void QL_KeyboardHotkeyManager::HandlerKeyboard() {
    if (!keyboardPlayerActions) return;
    QL_ControllerInputManager* input = controllerInputManager.get();
    if (!input) input = QL_ControllerInputManager::Instance();
    if (!input) return;
    using K = QL_InputRows::Hotkey;
    auto& a = *keyboardPlayerActions;
    auto run = [input](K key) { QL_InputRows::RunKeyboard(input->currentState, key); };
    if (a.RBButton.IsPressed()) run(K::RotateCupRight);
    if (a.LBButton.IsPressed()) run(K::RotateCupLeft);
    if (a.Escape.WasPressed()) run(K::Escape);
    if (a.Submit.WasPressed()) run(K::Submit);
    if (a.Confirm.WasPressed()) run(K::Confirm);
    if (a.SmartPhoneToggle.WasPressed()) run(K::SmartPhoneToggle);
}

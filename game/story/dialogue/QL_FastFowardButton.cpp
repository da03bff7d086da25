#include "game/story/dialogue/QL_FastFowardButton.h"

#include "game/core/input/QL_KeyboardHotkeyManager.h"

namespace {
// The held fast-forward inputs were let go this frame.
bool SkipReleased(QL_ControllerInputManager* input) {
    if (!input) return false;
    if (input->playerActions && input->playerActions->RBButton.WasReleased()) return true;
    QL_KeyboardHotkeyManager* keys = input->keyboardHotkeyManager;
    return keys && keys->IsAlive() && keys->keyboardPlayerActions && keys->keyboardPlayerActions->Skip.WasReleased();
}

engine::ui::Image* ButtonImage(engine::ui::Button* b) {
    return b ? dynamic_cast<engine::ui::Image*>(b->targetGraphic) : nullptr;
}
}  // namespace

// A press on the greyed-out (or faded-out) button is no press: it must not start fast-forward
// once the skip rule allows it again while the pointer is still held.
void QL_FastFowardButton::OnPointerDown(const engine::ui::PointerEventData& e) {
    if (e.button == 0 && AcceptsPress()) pressed = true;
}

void QL_FastFowardButton::OnPointerUp(const engine::ui::PointerEventData&) {
    pressed = false;
    ButtonChangePressed(false);
}

void QL_FastFowardButton::ButtonChangePressed(bool isPressed) {
    if (isPressed == lastConditionPress) return;
    lastConditionPress = isPressed;
    if (animator && animator->IsAlive()) animator->SetBool("isPressed", isPressed);
}

void QL_FastFowardButton::SetEnableFastFoward() {
    if (auto* img = ButtonImage(button)) img->sprite = normalFastfoward;
    if (button) button->interactable = true;
    if (animator && animator->IsAlive()) animator->SetBool("isEnable", true);
}

void QL_FastFowardButton::SetDisableFastFoward() {
    if (auto* img = ButtonImage(button)) img->sprite = disableFastfoward;
    if (button) button->interactable = false;
    if (animator && animator->IsAlive()) animator->SetBool("isEnable", false);
    ButtonChangePressed(false);
}

void QL_FastFowardButton::Update() {
    if (!controllerInputManager) controllerInputManager = QL_ControllerInputManager::Instance();
    if (!inputModule && controllerInputManager) inputModule = controllerInputManager->inputModule;
    if (SkipReleased(controllerInputManager)) ButtonChangePressed(false);
}

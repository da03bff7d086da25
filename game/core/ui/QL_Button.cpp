/*
 * Routes pointer and selection events to overridable hooks, whose defaults here only play sounds.
 * Clicks and submits must pass AcceptsPress before they reach ButtonOnClickEvent, while actions
 * bound through AddButtonOnClick sit on the engine button's own onClick.
 */
#include "game/core/ui/QL_Button.h"

#include "engine/ui/ButtonPress.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/input/QL_ControllerInputManager.h"

bool QL_PadActive() {
    auto* input = QL_ControllerInputManager::Instance();
    return input && input->SelectionByButtons();
}

void QL_PlayButtonHoverSound() {
    if (!QL_PadActive()) return;  // the mouse hovers silently
    if (auto* audio = QL_AudioManager::Instance()) audio->PlaySfx(audio->buttonHoverSFX, false, false, -1);
}

void QL_PlayButtonClickSound() {
    if (auto* audio = QL_AudioManager::Instance()) audio->PlaySfx(audio->buttonClickSFX, false, false, -1);
}

void QL_Button::Init() {
    // A button assigned beforehand is kept. If none is found the pointer stays null, and
    // AcceptsPress then lets every press through.
    if (!button) button = GetComponent<engine::ui::Button>();
}

// The button's own click may run first and grey it out or put it away (the station's last jar,
// Brew, Serve): the press it took still sounds.
bool QL_Button::AcceptsPress() const {
    return !button || engine::ui::TookPressThisFrame(button) || (button->isActiveAndEnabled() && button->IsInteractable());
}

void QL_Button::OnPointerClick(const engine::ui::PointerEventData& e) {
    // Only pointer button 0 counts as a click; a submit carries no such number, so OnSubmit checks
    // AcceptsPress alone.
    if (e.button == 0 && AcceptsPress()) ButtonOnClickEvent();
}

void QL_Button::OnSubmit(const engine::ui::BaseEventData&) {
    if (AcceptsPress()) ButtonOnClickEvent();
}

void QL_Button::MouseHoverEvent() { QL_PlayButtonHoverSound(); }

void QL_Button::ButtonOnClickEvent() { QL_PlayButtonClickSound(); }

void QL_Button::AddButtonOnClick(std::function<void()> action, bool removeAllListeners) {
    if (!button) {
        engine::Log::Error("QL_Button \"" + gameObject()->name + "\" has no button to bind a click to");
        return;
    }
    // Clearing has to come before adding, or the new action would be removed too. With false, the
    // action joins those already bound.
    if (removeAllListeners) button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

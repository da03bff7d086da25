/*
 * Handles hover, dimming and blinking for one calendar day. A hover selects the button and then
 * runs hoverAction, while the blink alternates two coroutines on the hover frame until
 * StopBlinkingButtons ends whichever is waiting.
 */
#include "game/frontend/calendar/QL_CalendarLoadUI.h"

void QL_CalendarLoadUI::MouseHoverEvent() {
    // Selecting the button sends a select event back here; one hover runs once.
    if (hovering_) return;
    hovering_ = true;
    QL_Button::MouseHoverEvent();
    // An already selected button is not selected again, so hoverAction follows directly.
    if (button && !button->IsSelected()) button->Select();
    if (hoverAction) hoverAction();
    hovering_ = false;
}

void QL_CalendarLoadUI::MouseUnHoverEvent() { ShowHoverCursor(false); }

void QL_CalendarLoadUI::SetCurrentDayCursor() { ShowCurrentDayCursor(true); }

void QL_CalendarLoadUI::ShowHoverCursor(bool on) {
    if (hoverCursor) hoverCursor->gameObject()->SetActive(on);
}

void QL_CalendarLoadUI::ShowCurrentDayCursor(bool on) {
    if (currentDayCursor) currentDayCursor->gameObject()->SetActive(on);
}

void QL_CalendarLoadUI::SetDimmed() {
    if (itemCanvasGroup) itemCanvasGroup->alpha = 0.3f;
    SetEnabled(false);
    // A cell can be dimmed before its button field is filled, so the component is looked up here;
    // without one, only the fade and the disabling apply.
    if (!button) button = GetComponent<engine::ui::Button>();
    if (!button) return;
    button->SetInteractable(false);
    if (button->targetGraphic) button->targetGraphic->color = engine::Color{0, 0, 0, 1};
}

void QL_CalendarLoadUI::StartBlinkingButtons() {
    ShowHoverCursor(true);
    // Stopping leaves the alpha as it was, so a blink halted in its dark half would otherwise
    // start invisible.
    SetBlinkAlpha(hoverCursor, 1);
    StopCoroutine(fadeOutRoutine);
    fadeOutRoutine.Reset();
    fadeOutRoutine = StartCoroutine(FadeOutButton());
}

void QL_CalendarLoadUI::StopBlinkingButtons() {
    StopCoroutine(fadeInRoutine);
    StopCoroutine(fadeOutRoutine);
    fadeInRoutine.Reset();
    fadeOutRoutine.Reset();
}

engine::Routine QL_CalendarLoadUI::FadeOutButton() {
    co_await engine::WaitForSeconds{BLINK_INTERVAL};
    SetBlinkAlpha(hoverCursor, 0);
    fadeInRoutine = StartCoroutine(FadeInButton());
    fadeOutRoutine.Reset();
}

engine::Routine QL_CalendarLoadUI::FadeInButton() {
    co_await engine::WaitForSeconds{BLINK_INTERVAL};
    SetBlinkAlpha(hoverCursor, 1);
    fadeOutRoutine = StartCoroutine(FadeOutButton());
    fadeInRoutine.Reset();
}

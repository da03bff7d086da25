/*
 * Blinks the quick-save marker of the selected-day panel with two coroutines that start each other
 * after each interval.
 */
#include "game/frontend/calendar/QL_CalendarSelectedDataUI.h"

void QL_CalendarSelectedDataUI::StartBlinkingButtons() {
    engine::Log::Info("start blink!");
    // QL_CalendarUIManager switches this object off for days other than the quick save's, and
    // alpha alone would not bring it back.
    if (currentDayCursor) currentDayCursor->gameObject()->SetActive(true);
    SetBlinkAlpha(currentDayCursor, 1);
    fadeOutRoutine = StartCoroutine(FadeOutButton());
}

void QL_CalendarSelectedDataUI::StopBlinkingButtons() {
    SetBlinkAlpha(currentDayCursor, 0);
    // Only one half waits at a time, but it may be either.
    StopCoroutine(fadeInRoutine);
    StopCoroutine(fadeOutRoutine);
}

engine::Routine QL_CalendarSelectedDataUI::FadeInButton() {
    co_await engine::WaitForSeconds{BLINK_INTERVAL};
    SetBlinkAlpha(currentDayCursor, 1);
    fadeOutRoutine = StartCoroutine(FadeOutButton());
    fadeInRoutine.Reset();
}

engine::Routine QL_CalendarSelectedDataUI::FadeOutButton() {
    co_await engine::WaitForSeconds{BLINK_INTERVAL};
    SetBlinkAlpha(currentDayCursor, 0);
    fadeInRoutine = StartCoroutine(FadeInButton());
    fadeOutRoutine.Reset();
}

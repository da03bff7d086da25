/*
 * Writes the endless mode's values to its widgets, binds its buttons and runs its timed effects. A
 * caller passes in numbers and callbacks; missing widgets are skipped. The time-added notice, the
 * result focus and the black loading panel are coroutines, each with a handle that is stopped
 * before a new run starts, so two runs of one effect never overlap. Pad navigation on the
 * selection screen is worked out from which mode buttons are interactable at that moment.
 */
#include "game/cafe/endless/QL_EndlessModeUIManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/platform/JsonNumber.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/EventSystem.h"
#include "game/cafe/endless/QL_EndlessModeStatusPanel.h"
#include "game/cafe/endless/QL_SelectModeEndlessModeButton.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_Button.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/persistence/QL_GameStatisticData.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"

namespace tw = engine::tween;
using engine::ui::Navigation;

namespace {
// Adds a listener and removes none, so binding the same button twice leaves both actions on it.
void Bind(engine::ui::Button* b, std::function<void()> action) {
    if (b && action) b->onClick.AddListener(std::move(action));
}
void Active(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
engine::ui::Button* ButtonOf(QL_SelectModeEndlessModeButton* b) { return b ? b->button : nullptr; }
bool On(QL_SelectModeEndlessModeButton* b) { return b && b->IsInteractable(); }
}  // namespace

// ---------------------------------------------------------------- bindings

void QL_EndlessModeUIManager::InitBackToSelectModeButton(Action action) { Bind(backToSelectModeButton, std::move(action)); }
void QL_EndlessModeUIManager::InitContinueNextLevelButton(Action action) { Bind(continueNextLevelButton, std::move(action)); }
void QL_EndlessModeUIManager::InitBackToMainMenuButton(Action action) { Bind(backToMainMenuButton, std::move(action)); }
void QL_EndlessModeUIManager::InitEndRunButton(Action action) { Bind(endRunButton, std::move(action)); }
void QL_EndlessModeUIManager::InitChallengeModeButton(Action action) {
    if (challengeModeButton) challengeModeButton->AddButtonOnClick(std::move(action), false);
}
void QL_EndlessModeUIManager::InitFreeBrewModeButton(Action action) {
    if (freeBrewModeButton) freeBrewModeButton->AddButtonOnClick(std::move(action), false);
}

// ---------------------------------------------------------------- display

std::string QL_EndlessModeUIManager::TimerText(float timer, bool useStripes) {
    if (useStripes) return "--:--:--";
    // A negative or broken time shows as zero rather than as a garbled clock.
    const double t = std::isfinite(timer) && timer > 0 ? std::floor(static_cast<double>(timer)) : 0.0;
    // Fractions are dropped: 3725.9 seconds shows as 01:02:05. Hours do not wrap, so 360000
    // seconds shows as 100:00:00.
    const long long whole = static_cast<long long>(t);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", whole / 3600, (whole / 60) % 60, whole % 60);
    return buf;
}

std::string QL_EndlessModeUIManager::TwoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

void QL_EndlessModeUIManager::SetTimerText(float timer, bool useStripes) {
    if (timerText) timerText->text = TimerText(timer, useStripes);
}

void QL_EndlessModeUIManager::UpdateCountDownBar(float fraction) {
    if (!timerBar || !timerBar->rectTransform()) return;
    // Must come before the clamp, which lets NaN through. Infinity also ends as an empty bar.
    if (!std::isfinite(fraction)) fraction = 0;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    auto* rt = timerBar->rectTransform();
    // The bar's length is its right anchor: with the left anchor at 0, a fraction of 0.25 covers a
    // quarter of the parent.
    rt->anchorMax = {fraction, rt->anchorMax.y};
    // Both offsets 0: no size beyond the anchors, centred on them.
    rt->sizeDelta = {0, 0};
    rt->SetAnchoredPosition({0, 0});
}

void QL_EndlessModeUIManager::SetCorrectOrder(int n) {
    if (correctOrderText) correctOrderText->text = TwoDigits(n);
}
void QL_EndlessModeUIManager::SetWrongOrderText(int n) {
    if (wrongOrderText) wrongOrderText->text = TwoDigits(n);
}

void QL_EndlessModeUIManager::SetTimeAddedNotification(float seconds) {
    if (timerAdedText) timerAdedText->text = "+" + engine::platform::GeneralFloatText(seconds) + "s";
    // Ends a notice still in progress, so that two routines do not move the same panel.
    timeAddedCorutine.Stop();
    timeAddedCorutine = StartCoroutine(DoTimeAdded());
}

engine::Routine QL_EndlessModeUIManager::DoTimeAdded() {
    if (!timerAddedPanel) co_return;
    // A stopped routine or an unfinished slide back can leave the panel part-way, so each notice
    // starts again from 0.
    tw::TweenManager::KillTarget(&timerAddedPanel->transform());
    timerAddedPanel->SetAnchoredPosition({0, 0});
    // Slides down by the panel's own height, e.g. to -60 for a height of 60, stays a second, then
    // returns.
    co_await tw::DOAnchorPosY(timerAddedPanel, -timerAddedPanel->rect().height, 0.3f).WaitForCompletion();
    co_await engine::WaitForSeconds{1};
    // Not awaited: the routine ends while this slide still runs.
    tw::DOAnchorPosY(timerAddedPanel, 0, 0.3f);
}

void QL_EndlessModeUIManager::SetResult(int correct, int wrong) {
    if (auto* input = QL_ControllerInputManager::Instance())
        input->ChangeStateController(QL_ControllerInputManager::State::ENDLESS_RESULT);
    if (correctOrderResultText) correctOrderResultText->text = "= " + TwoDigits(correct);
    if (wrongOrderResultText) wrongOrderResultText->text = "= " + TwoDigits(wrong);
    ShowResultPanel(true);
    if (QL_PadActive()) SelectBackToSelectModeButton();
    // Each call adds the correct orders to the profile's statistic and saves, so call SetResult
    // once per run. Without a profile the result is only shown.
    if (auto profile = QL_Static::profileData) {
        profile->AddGameStatisticProgress(QL_GameStatisticData::ConvertToKey(QL_GameStatisticType::SERVE_DRINK, "Survival"),
                                          static_cast<float>(correct));
        QL_SaveLoadManager::SaveProfileData();
    }
}

void QL_EndlessModeUIManager::SelectBackToSelectModeButton() {
    resultFocusCorutine.Stop();
    resultFocusCorutine = StartCoroutine(DoResultFocus());
}

engine::Routine QL_EndlessModeUIManager::DoResultFocus() {
    // Waits in real time, so a paused or slowed game clock does not hold back the focus.
    co_await engine::WaitForSecondsRealtime{0.1f};
    if (backToSelectModeButton) backToSelectModeButton->Select();
}

void QL_EndlessModeUIManager::InitEndRunPopUp(Action yes, Action no) {
    auto* popUp = QL_PopUpManager::Instance();
    // Without a pop-up manager neither callback runs, so the run simply goes on.
    if (!popUp) {
        engine::Log::Error("endless mode: no pop-up to confirm the end of the run");
        return;
    }
    const std::string text = QL_Static::localizer ? QL_Static::localizer->DirectLocalization(CONFIRM_SELECT_MODE_POPUP) : "";
    popUp->SetPopUpConfirmation(std::move(yes), std::move(no), text, true, QL_PopUpManager::ConfirmationButton::NO);
}

void QL_EndlessModeUIManager::ShowEndRun(bool on) {
    if (!endRunButton) return;
    // Switches the button's parent object, so its surroundings show and hide with it; a button
    // without a parent is switched itself.
    auto* parent = endRunButton->transform().parent();
    Active(parent ? parent->gameObject() : endRunButton->gameObject(), on);
}

void QL_EndlessModeUIManager::ShowResultPanel(bool on) { Active(resultPanel, on); }
void QL_EndlessModeUIManager::ShowModePanel(bool on) { Active(otptionsGameModePanel, on); }

// ---------------------------------------------------------------- mode selection

void QL_EndlessModeUIManager::UnlockFreeBrewMode() {
    if (auto* b = ButtonOf(freeBrewModeButton)) b->SetInteractable(true);
    if (freeBrewModeButton) Active(freeBrewModeButton->lockPanel, false);
}

void QL_EndlessModeUIManager::UnlockChallengeMode() {
    if (auto* b = ButtonOf(challengeModeButton)) b->SetInteractable(true);
    if (challengeModeButton) Active(challengeModeButton->lockPanel, false);
}

// Reads the buttons' present state, so call it again after either mode is unlocked. A locked
// button gets no navigation, and an open one leads sideways only if the other is open too.
void QL_EndlessModeUIManager::SetSelectModeNavigation() {
    auto* challenge = ButtonOf(challengeModeButton);
    auto* free = ButtonOf(freeBrewModeButton);
    auto modeNav = [&](engine::ui::Button* self, bool selfOn, engine::ui::Button* other, bool otherOn) {
        if (!self) return;
        Navigation nav;
        nav.mode = Navigation::Mode::None;
        if (selfOn) {
            nav.mode = Navigation::Mode::Explicit;
            nav.selectOnDown = backToMainMenuButton;
            if (otherOn) nav.selectOnLeft = nav.selectOnRight = other;
        }
        self->navigation = nav;
    };
    modeNav(challenge, On(challengeModeButton), free, On(freeBrewModeButton));
    modeNav(free, On(freeBrewModeButton), challenge, On(challengeModeButton));
    if (!backToMainMenuButton) return;
    Navigation back;
    back.mode = Navigation::Mode::None;
    if (On(freeBrewModeButton)) {
        back.mode = Navigation::Mode::Explicit;
        back.selectOnUp = free;
    }
    // Comes after the free-brew case on purpose: with both modes open, up from the back button
    // leads to the challenge.
    if (On(challengeModeButton)) {
        back.mode = Navigation::Mode::Explicit;
        back.selectOnUp = challenge;
    }
    backToMainMenuButton->navigation = back;
    // With both modes locked nothing else can take the focus, so a pad starts on the back button.
    if (back.mode == Navigation::Mode::None && QL_PadActive()) backToMainMenuButton->Select();
}

void QL_EndlessModeUIManager::SelectFreeModeButton() {
    // Both buttons are unhovered first, so no old highlight stays and the hover below runs in
    // full.
    if (freeBrewModeButton) freeBrewModeButton->MouseUnHoverEvent();
    if (challengeModeButton) challengeModeButton->MouseUnHoverEvent();
    if (On(freeBrewModeButton)) freeBrewModeButton->MouseHoverEvent();
    else if (On(challengeModeButton)) challengeModeButton->MouseHoverEvent();
    else if (backToMainMenuButton) backToMainMenuButton->Select();
}

// ---------------------------------------------------------------- the black loading panel

void QL_EndlessModeUIManager::DoLoadingBlackPanel(Action onProgress, Action onComplete) {
    // Stopping an earlier run also drops those of its callbacks that have not run yet.
    loadingCorutine.Stop();
    loadingCorutine = StartCoroutine(DoLoading(std::move(onProgress), std::move(onComplete)));
}

// Fades to black in 0.3 s, holds 0.3 s, calls onProgress, clears in 0.9 s and calls onComplete.
// The actions are taken by value because they must outlive the caller across the waits. Without a
// panel only the hold remains, and both callbacks still run.
engine::Routine QL_EndlessModeUIManager::DoLoading(Action onProgress, Action onComplete) {
    if (blackPanel) {
        Active(blackPanel->gameObject(), true);
        tw::TweenManager::KillTarget(blackPanel);
        blackPanel->color = engine::Color{0, 0, 0, 0};
        co_await tw::DOFade(blackPanel, 1, 0.3f).WaitForCompletion();
    }
    co_await engine::WaitForSeconds{0.3f};
    // Runs while the panel is fully black, so whatever it changes on screen is hidden.
    if (onProgress) onProgress();
    if (blackPanel) co_await tw::DOFade(blackPanel, 0, 0.9f).WaitForCompletion();
    if (blackPanel) {
        Active(blackPanel->gameObject(), false);
        // Made opaque again only after the object is off, so no black frame shows.
        blackPanel->color = engine::Color{0, 0, 0, 1};
    }
    if (onComplete) onComplete();
}

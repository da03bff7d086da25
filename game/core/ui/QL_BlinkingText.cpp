/*
 * Runs the blink as one coroutine whose handle tells whether it is active, so starting and
 * stopping both go through that handle. The prompts set their text once in Start and again on each
 * input change, through a virtual call that lets the skip prompt supply its own wording.
 */
#include "game/core/ui/QL_BlinkingText.h"

#include "engine/tween/Tweening.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"

using namespace engine::tween;

void QL_BlinkingText::StartFadeText() {
    // Ending the previous blink first keeps two coroutines from fading the same text against each
    // other.
    StopFadeText();
    if (!blinkTextArea) {
        engine::Log::Error("QL_BlinkingText \"" + gameObject()->name + "\" has no text to blink");
        return;
    }
    blinkCorutine = StartCoroutine(DoBlink());
}

void QL_BlinkingText::StopFadeText() {
    if (!blinkCorutine.IsRunning()) return;
    StopCoroutine(blinkCorutine);
    blinkCorutine.Reset();
    if (blinkTextArea) TweenManager::KillTarget(blinkTextArea);  // freeze where it is
}

engine::Routine QL_BlinkingText::DoBlink() {
    // A stopped blink may have left the text half faded, so a zero-length fade first brings it
    // back to full alpha.
    co_await DOFade(blinkTextArea, 1, 0).WaitForCompletion();
    // The loop has no exit of its own and runs until the coroutine is stopped. A full cycle takes
    // twice blinkDuration, one second at the default 0.5.
    while (true) {
        co_await DOFade(blinkTextArea, 0, blinkDuration).WaitForCompletion();
        co_await DOFade(blinkTextArea, 1, blinkDuration).WaitForCompletion();
    }
}

void QL_PressAnyBlinkTextUI::Start() {
    if (auto* input = QL_ControllerInputManager::Instance()) {
        // The listener checks this reference before use, so a call that comes after the prompt is
        // gone does nothing.
        engine::Ref<QL_PressAnyBlinkTextUI> self(this);
        listener_ = input->InputChangedFunction.Add([self](engine::DeviceStyle) {
            if (auto* s = self.get()) s->SetTextLocalization();
        });
    }
    SetTextLocalization();
}

void QL_PressAnyBlinkTextUI::OnDestroy() {
    // A zero listener_ means Start found no input manager, so there is nothing to remove.
    if (auto* input = QL_ControllerInputManager::Instance(); input && listener_) input->InputChangedFunction.Remove(listener_);
    listener_ = 0;
}

void QL_PressAnyBlinkTextUI::SetTextLocalization() {
    if (blinkTextArea && QL_Static::localizer) blinkTextArea->text = QL_Static::localizer->GetLocalizationPressAnyText();
}

void QL_PressAnyToSkipBlinkTextUI::SetTextLocalization() {
    if (blinkTextArea && QL_Static::localizer)
        blinkTextArea->text = QL_Static::localizer->GetLocalizationPressAnyTextToSkip();
}

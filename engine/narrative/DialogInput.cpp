/*
 * Collects a frame's input into one flag, nextLineInputFlag, and passes it on to the Writer of the
 * same object. The button and dialog setters may raise the flag between updates and HandleInput
 * may raise it during one; Update then clears it and sends a single next-line event, so several
 * inputs in one frame advance once.
 */
#include "engine/narrative/DialogInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/narrative/Writer.h"

namespace engine::narrative {

std::function<DialogInputSample()> DialogInput::inputSource;

void DialogInput::Awake() {
    if (!writer && gameObject()) writer = gameObject()->GetComponent<Writer>();
}

bool DialogInput::ClickAllowed() {
    double now = Time::time();
    // Only an accepted click restarts the delay. With a delay of 0.5, clicks at 1.0, 1.3 and 1.6
    // give yes, no, yes.
    if (nextClickDelay > 0 && now - lastClickTime_ < nextClickDelay) return false;
    lastClickTime_ = now;
    return true;
}

void DialogInput::SetDialogClickedFlag() {
    if (clickMode == ClickMode::ClickOnDialog && ClickAllowed()) nextLineInputFlag = true;
}

void DialogInput::SetButtonClickedFlag() {
    if (clickMode != ClickMode::Disabled) nextLineInputFlag = true;
}

void DialogInput::HandleInput(const DialogInputSample& sample) {
    if (writer && writer->IsWriting() && cancelEnabled && sample.cancelHeld) nextLineInputFlag = true;
    if (sample.submitPressed) nextLineInputFlag = true;
    if (clickMode == ClickMode::ClickAnywhere && sample.mouseLeftPressed && ClickAllowed()) nextLineInputFlag = true;
}

void DialogInput::Update() {
    if (!writer && gameObject()) writer = gameObject()->GetComponent<Writer>();
    DialogInputSample sample;
    if (inputSource) {
        sample = inputSource();
    } else {
        // Without an installed reader: the plain keys and the left mouse button.
        sample.submitPressed = Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space);
        sample.cancelHeld = Input::GetKey(Key::Tab);
        sample.mouseLeftPressed = Input::GetMouseButtonDown(0);
    }
    HandleInput(sample);
    if (nextLineInputFlag) {
        // Cleared before the call, so a flag raised while the writer handles the event lasts until
        // the next Update.
        nextLineInputFlag = false;
        if (writer) writer->OnNextLineEvent();
    }
}

}  // namespace engine::narrative

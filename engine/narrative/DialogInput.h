#pragma once
// Turns player input into "next line" for the writer on the same object: clicks (by click
// mode), the submit action, a held skip, and the continue button.
#include <functional>

#include "engine/core/GameObject.h"

namespace engine::narrative {

class Writer;

// What the player did this frame, as the dialog input reads it.
struct DialogInputSample {
    bool submitPressed = false;    // the UI submit action pressed this frame
    bool cancelHeld = false;       // the skip action held
    bool mouseLeftPressed = false; // left mouse button pressed this frame
};

class DialogInput : public Behaviour {
public:
    enum class ClickMode { Disabled, ClickAnywhere, ClickOnDialog, ClickOnButton };

    ClickMode clickMode = ClickMode::ClickAnywhere;
    float nextClickDelay = 0;   // seconds a click is ignored after the last one
    bool cancelEnabled = true;  // a held skip advances every frame

    // Where input comes from (the game installs its action sets, tests set samples); without a
    // reader: Return or Space submit, Tab held skips, the left mouse button clicks.
    static std::function<DialogInputSample()> inputSource;

    void SetNextLineFlag() { nextLineInputFlag = true; }
    // A click on the dialog (the click-on-dialog mode).
    virtual void SetDialogClickedFlag();
    // The continue button's click (any mode but Disabled).
    void SetButtonClickedFlag();

    bool nextLineInputFlag = false;
    Writer* writer = nullptr;

    void Awake() override;
    void Update() override;

protected:
    // Reads this frame's input into the next-line flag (the game replaces this).
    virtual void HandleInput(const DialogInputSample& sample);
    bool ClickAllowed();

    double lastClickTime_ = -1e9;
};

}  // namespace engine::narrative

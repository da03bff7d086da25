#pragma once
// The game's dialog input on every balloon: advancing only while dialogue owns the input,
// fast-forward by the held pad bumper, the keyboard Skip key or the on-screen button (only where
// the skip rule allows it), and the click forwarder on a balloon.
#include "engine/narrative/DialogInput.h"
#include "engine/ui/EventSystem.h"
#include "game/core/input/QL_ControllerInputManager.h"

class QL_DialogInput : public engine::narrative::DialogInput {
public:
    QL_ControllerInputManager* controllermanager = nullptr;
    bool initDialogManager = false;

    // Outside the endless-mode scene: always, but never under the pause menu, the phone or the
    // chat log; in that scene only while the input state is IN_DIALOGUE or ENDLESS_DIALOGUE.
    bool CheckCurrentStateOnDialogue();
    bool GetStatusFastFowardPress();
    bool CheckContaintDialogue();

    void SetDialogClickedFlag() override;
    // The held skip (pad right bumper or keyboard Skip), submit and the left mouse button from
    // the game's action sets; installed as the dialog input's reader by the story scene.
    static engine::narrative::DialogInputSample ReadGameInput();

protected:
    void HandleInput(const engine::narrative::DialogInputSample& sample) override;
    // The left click of this frame landed on a button other than the balloon's own.
    static bool ClickTakenByButton();

private:
    // A press that opened a phone app (the state already TWEENING when the line reads it)
    // belongs to the screen that was up the frame before.
    bool coveredLastFrame_ = false;
};

// On a balloon: a left click while a balloon is active tells that balloon's input.
class QL_DialogueInput : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    void OnPointerClick(const engine::ui::PointerEventData& e) override;
};

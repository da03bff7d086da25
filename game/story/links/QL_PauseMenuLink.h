#pragma once
// What the story controller asks of the in-game pause menu.
#include <functional>

#include "game/core/input/QL_ControllerInputManager.h"

class QL_PauseMenuLink {
public:
    using InputState = QL_ControllerInputManager::State;
    virtual ~QL_PauseMenuLink() = default;
    virtual InputState lastActiveState() const { return lastState; }
    virtual void SetLastActiveState(InputState s) { lastState = s; }
    virtual void ShowPauseOverlay(bool) {}
    // Pauses the game, or resumes it when the menu is already open (the dialogue's pause key).
    virtual void PauseGame() {}
    virtual void ResumeGame() {}
    virtual void ActivateNormalBuildPause() {}
    virtual void ActivateDemoBuildPause() {}
    virtual void AddOnSkipDialogueChange(std::function<void()>) {}
    // Auto dialogue toggled from the story scene (its button, the pad's LB): the options apply
    // it to the dialogue and the settings, then tell every listener.
    virtual void ChangeAutoDialogue() {}
    virtual void AddOnAutoDialogueChange(std::function<void()>) {}

protected:
    InputState lastState = InputState::IN_DIALOGUE;
};

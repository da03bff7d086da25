#pragma once
// The keyboard dispatcher next to the input singleton. Its action set exists while it is
// enabled; HandlerKeyboard runs once a frame in keyboard mode.
#include <memory>

#include "engine/core/Engine.h"
#include "game/core/input/KeyboardPlayerActions.h"
#include "game/core/input/QL_ControllerInputManager.h"


class QL_KeyboardHotkeyManager : public engine::Behaviour {
public:
    std::unique_ptr<KeyboardPlayerActions> keyboardPlayerActions;
    engine::Ref<QL_ControllerInputManager> controllerInputManager;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    virtual void HandlerKeyboard();

private:
    void MoveSelection(QL_ControllerInputManager& input);
    // The input state in which the keys last picked the selection up.
    QL_ControllerInputManager::State pickedUpState_ = QL_ControllerInputManager::State::TWEENING;
};

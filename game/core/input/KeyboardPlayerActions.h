#pragma once
// The keyboard action set the hotkey dispatcher reads. Return is bound to both Submit and
// Confirm on purpose: screens listen to one or the other.
#include <memory>

#include "engine/input/PlayerActionSet.h"

class KeyboardPlayerActions : public engine::PlayerActionSet {
public:
    KeyboardPlayerActions();

    engine::PlayerAction& Confirm;
    engine::PlayerAction& Submit;
    engine::PlayerAction& Back;
    engine::PlayerAction& SmartPhoneToggle;
    engine::PlayerAction& RBButton;
    engine::PlayerAction& LBButton;
    engine::PlayerAction& Escape;
    engine::PlayerAction& Skip;
    engine::PlayerAction& Left;
    engine::PlayerAction& Right;
    engine::PlayerAction& Up;
    engine::PlayerAction& Down;

    static std::unique_ptr<KeyboardPlayerActions> CreateWithDefaultBindings();
};

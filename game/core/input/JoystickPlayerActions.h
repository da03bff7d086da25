#pragma once
// The game's pad action set. Actions are created in this order with these names; the bumpers
// also answer to E and Q so mouse players can use them.
#include <memory>

#include "engine/input/PlayerActionSet.h"

class JoystickPlayerActions : public engine::PlayerActionSet {
public:
    JoystickPlayerActions();

    engine::PlayerAction& AButton;
    engine::PlayerAction& BButton;
    engine::PlayerAction& XButton;
    engine::PlayerAction& YButton;
    engine::PlayerAction& RBButton;
    engine::PlayerAction& LBButton;
    engine::PlayerAction& RTButton;
    engine::PlayerAction& LTButton;
    engine::PlayerAction& Pause;
    engine::PlayerAction& Select;
    engine::PlayerAction& Left;
    engine::PlayerAction& Right;
    engine::PlayerAction& Up;
    engine::PlayerAction& Down;
    engine::PlayerAction& DLeft;
    engine::PlayerAction& DRight;
    engine::PlayerAction& DUp;
    engine::PlayerAction& DDown;
    engine::PlayerAction& LSLeft;
    engine::PlayerAction& LSRight;
    engine::PlayerAction& LSUp;
    engine::PlayerAction& LSDown;
    engine::PlayerTwoAxisAction& LSStick;
    engine::PlayerAction& RSLeft;
    engine::PlayerAction& RSRight;
    engine::PlayerAction& RSUp;
    engine::PlayerAction& RSDown;
    engine::PlayerTwoAxisAction& RSStick;

    static std::unique_ptr<JoystickPlayerActions> CreateWithDefaultBindings();
};

// The rebinding options both game sets share; only the per-action limit differs.
void QL_ApplyRebindingOptions(engine::PlayerActionSet& set, int maxBindingsPerAction);

#pragma once
// The UI's own actions: submit and cancel, and the four move directions the event system uses
// for pad navigation. Screens read submit pressed this frame; engine::ui::UIInputProcessor turns
// them into the event system's Move, Submit and Cancel.
#include "engine/input/PlayerActionSet.h"

namespace engine {

class UIInputModule : public PlayerActionSet {
public:
    UIInputModule();

    PlayerAction& SubmitAction() { return *submit_; }
    PlayerAction& CancelAction() { return *cancel_; }
    PlayerTwoAxisAction& MoveAction() { return *move_; }
    // The four directions apart, for first presses and repeats of each.
    PlayerAction& MoveLeft() { return *left_; }
    PlayerAction& MoveRight() { return *right_; }
    PlayerAction& MoveUp() { return *up_; }
    PlayerAction& MoveDown() { return *down_; }

private:
    PlayerAction* submit_;
    PlayerAction* cancel_;
    PlayerAction *left_, *right_, *up_, *down_;
    PlayerTwoAxisAction* move_;
};

}  // namespace engine

#pragma once
// The UI's own actions: submit and cancel, and the four move directions the event system uses
// for pad navigation. Screens read submit pressed this frame.
#include "engine/input/PlayerActionSet.h"

namespace engine {

class UIInputModule : public PlayerActionSet {
public:
    UIInputModule();

    PlayerAction& SubmitAction() { return *submit_; }
    PlayerAction& CancelAction() { return *cancel_; }
    PlayerTwoAxisAction& MoveAction() { return *move_; }

private:
    PlayerAction* submit_;
    PlayerAction* cancel_;
    PlayerTwoAxisAction* move_;
};

}  // namespace engine

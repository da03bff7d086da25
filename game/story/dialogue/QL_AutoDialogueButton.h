#pragma once
// The on-screen auto-dialogue toggle: its picture follows the AutoDialogue setting.
#include <memory>

#include "engine/core/Sprite.h"
#include "game/core/ui/QL_Button.h"

class QL_AutoDialogueButton : public QL_Button {
public:
    std::shared_ptr<engine::Sprite> autoDialogueOn;
    std::shared_ptr<engine::Sprite> autoDialogueOff;
    bool gameManager = false;  // the story controller was found (reached through the dialogue link)

    void Init() override;
    void UpdateAutoDialogueSprite();
    void OnClickAutoDialogueButton();
};

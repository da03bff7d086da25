/*
 * Keeps the toggle's picture in step with the stored setting, redrawing it at start, after a click
 * and whenever the dialogue link reports a change.
 */
#include "game/story/dialogue/QL_AutoDialogueButton.h"

#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_SettingData.h"
#include "game/story/dialogue/QL_DialogueLinks.h"

void QL_AutoDialogueButton::Init() {
    QL_Button::Init();
    AddButtonOnClick([this] { OnClickAutoDialogueButton(); }, false);
    UpdateAutoDialogueSprite();
    if (QL_DialogueLinks* link = QL_DialogueLinks::current) {
        gameManager = link->HasGameManager();
        // The callback may be called after this button is gone, so it holds a Ref and checks it
        // instead of capturing this.
        engine::Ref<QL_AutoDialogueButton> self(this);
        link->AddOnAutoDialogueChange([self] {
            if (QL_AutoDialogueButton* b = self.get()) b->UpdateAutoDialogueSprite();
        });
    }
}

void QL_AutoDialogueButton::UpdateAutoDialogueSprite() {
    if (!button) return;
    auto* img = dynamic_cast<engine::ui::Image*>(button->targetGraphic);
    if (!img) return;
    // Without settings data the button shows the off picture.
    bool on = QL_Static::userSettingsData && QL_Static::userSettingsData->AutoDialogue();
    img->sprite = on ? autoDialogueOn : autoDialogueOff;
}

void QL_AutoDialogueButton::OnClickAutoDialogueButton() {
    if (QL_DialogueLinks* link = QL_DialogueLinks::current) link->ChangeAutoDialogue();
    UpdateAutoDialogueSprite();
}

/*
 * Gives a mode button its hover look: hovering selects it, shows an image and slides the content
 * down, and unhovering undoes the image and the slide.
 */
#include "game/cafe/endless/QL_SelectModeEndlessModeButton.h"

#include "engine/tween/Shortcuts.h"
#include "engine/ui/Selectable.h"

namespace tw = engine::tween;

bool QL_SelectModeEndlessModeButton::IsInteractable() const { return button && button->interactable; }

void QL_SelectModeEndlessModeButton::MouseHoverEvent() {
    QL_Button::MouseHoverEvent();
    // Selecting calls back into the hover; the guard keeps it to one pass.
    if (hovering_) return;
    hovering_ = true;
    if (button && !button->IsSelected()) button->Select();
    if (hoverImage) hoverImage->SetActive(true);
    if (contentPanel) {
        // Ends a slide still under way, so quick hovering in and out does not leave two tweens
        // pulling the panel.
        tw::TweenManager::KillTarget(&contentPanel->transform());
        tw::DOLocalMoveY(contentPanel->transform(), -offsetAnimation, 0.3f);
    }
}

void QL_SelectModeEndlessModeButton::MouseUnHoverEvent() {
    QL_Button::MouseUnHoverEvent();
    // Reopens the guard; without this the next hover would return early.
    hovering_ = false;
    if (hoverImage) hoverImage->SetActive(false);
    if (contentPanel) {
        tw::TweenManager::KillTarget(&contentPanel->transform());
        tw::DOLocalMoveY(contentPanel->transform(), 0, 0.3f);
    }
}

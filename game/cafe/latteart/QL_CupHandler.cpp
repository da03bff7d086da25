/*
 * Swaps the handle's sprite on hover and forwards press and release to QL_LookToMouse, which does
 * the turning; the drop sound plays on release even without that component.
 */
#include "game/cafe/latteart/QL_CupHandler.h"

#include "game/cafe/latteart/QL_LookToMouse.h"
#include "game/core/audio/QL_AudioManager.h"

void QL_CupHandler::ShowSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!cupHandleImage) return;
    cupHandleImage->sprite = sprite;
    // The picture takes three times the sprite's size, so 10 by 20 becomes 30 by 60. A null sprite
    // leaves the old size.
    if (sprite) cupHandleImage->rectTransform()->sizeDelta = sprite->size() * 3;
}

void QL_CupHandler::OnPointerEnter(const engine::ui::PointerEventData&) { ShowSprite(hoverImage); }

void QL_CupHandler::OnPointerExit(const engine::ui::PointerEventData&) { ShowSprite(unHoverImage); }

void QL_CupHandler::OnPointerDown(const engine::ui::PointerEventData&) {
    if (lookToMouseComp) lookToMouseComp->OnButtonDown();
}

void QL_CupHandler::OnPointerUp(const engine::ui::PointerEventData&) {
    if (auto* audio = QL_AudioManager::Instance()) audio->PlaySfx(glassDropSFX, false, false, -1);
    if (lookToMouseComp) lookToMouseComp->OnButtonUp();
}

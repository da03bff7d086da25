/*
 * Receives the handle's pointer events but holds no drag state of its own: QL_LookToMouse keeps
 * that and turns the cup in its Update. The hover events share one helper that changes
 * cupHandleImage. The raw pointers are not owned here, while the sprites are held by shared
 * ownership.
 */
#pragma once
// Pointer events on the cup handle's picture: hover looks, and press and release of the drag
// that turns the cup.
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

class QL_LookToMouse;

class QL_CupHandler : public engine::Behaviour,
                      public engine::ui::IPointerEnterHandler,
                      public engine::ui::IPointerExitHandler,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler {
public:
    // May be null; press and release then turn nothing.
    QL_LookToMouse* lookToMouseComp = nullptr;
    engine::ui::Image* cupHandleImage = nullptr;
    std::shared_ptr<engine::Sprite> hoverImage;
    std::shared_ptr<engine::Sprite> unHoverImage;
    engine::AudioClipPtr glassDropSFX;
    bool onEnter = false;

    void OnPointerEnter(const engine::ui::PointerEventData&) override;
    void OnPointerExit(const engine::ui::PointerEventData&) override;
    void OnPointerDown(const engine::ui::PointerEventData&) override;
    void OnPointerUp(const engine::ui::PointerEventData&) override;

private:
    // Does nothing without cupHandleImage, so both hover handlers can call it unchecked.
    void ShowSprite(const std::shared_ptr<engine::Sprite>& sprite);
};

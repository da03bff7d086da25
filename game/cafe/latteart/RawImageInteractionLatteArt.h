#pragma once
// Tells the latte-art screen whether the mouse is over the latte-art image.
#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"

class RawImageInteractionLatteArt : public engine::Behaviour,
                                    public engine::ui::IPointerEnterHandler,
                                    public engine::ui::IPointerExitHandler {
public:
    bool pointerEnterStatus = false;
    void OnPointerEnter(const engine::ui::PointerEventData&) override { pointerEnterStatus = true; }
    void OnPointerExit(const engine::ui::PointerEventData&) override { pointerEnterStatus = false; }
    bool GetPointerStatus() const { return pointerEnterStatus; }
};

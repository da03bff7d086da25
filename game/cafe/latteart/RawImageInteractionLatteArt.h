#pragma once
// Tells the latte-art screen whether the mouse is over the latte-art image, and whether the left
// button held now was pressed there.
#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"

class RawImageInteractionLatteArt : public engine::Behaviour,
                                    public engine::ui::IPointerEnterHandler,
                                    public engine::ui::IPointerExitHandler,
                                    public engine::ui::IPointerDownHandler,
                                    public engine::ui::IPointerUpHandler {
public:
    bool pointerEnterStatus = false;
    void OnPointerEnter(const engine::ui::PointerEventData&) override { pointerEnterStatus = true; }
    void OnPointerExit(const engine::ui::PointerEventData&) override { pointerEnterStatus = false; }
    void OnPointerDown(const engine::ui::PointerEventData& e) override;
    void OnPointerUp(const engine::ui::PointerEventData& e) override;
    void Update() override;
    void OnDisable() override { pressedHere_ = false; }
    bool GetPointerStatus() const { return pointerEnterStatus; }
    // The left button is held by a press begun elsewhere: on a button of the screen (it belongs
    // to that button until released), or before the screen took the pointer. Such a press dragged
    // over the picture is no stroke.
    bool HeldFromElsewhere() const;

private:
    bool pressedHere_ = false;
};

#pragma once
// A mode button of the endless mode's selection: its content sinks while hovered.
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/QL_Button.h"

class QL_SelectModeEndlessModeButton : public QL_Button {
public:
    engine::ui::RectTransform* contentPanel = nullptr;
    engine::GameObject* hoverImage = nullptr;
    engine::GameObject* lockPanel = nullptr;
    float offsetAnimation = 20;

    void MouseHoverEvent() override;
    void MouseUnHoverEvent() override;
    bool IsInteractable() const;

private:
    bool hovering_ = false;
};

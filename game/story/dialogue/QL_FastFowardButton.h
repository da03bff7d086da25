#pragma once
// The on-screen fast-forward button: held with the pointer it fast-forwards; its look follows
// the skip rule (enabled or greyed out) and shows pressed while any fast-forward input is held.
#include <memory>

#include "engine/core/Sprite.h"
#include "engine/input/UIInputModule.h"
#include "engine/skeletal/Animator.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/ui/QL_Button.h"

class QL_FastFowardButton : public QL_Button,
                            public engine::ui::IPointerDownHandler,
                            public engine::ui::IPointerUpHandler {
public:
    bool pressed = false;
    engine::Animator* animator = nullptr;  // bools "isPressed" and "isEnable"
    engine::UIInputModule* inputModule = nullptr;
    std::shared_ptr<engine::Sprite> normalFastfoward;
    std::shared_ptr<engine::Sprite> disableFastfoward;
    QL_ControllerInputManager* controllerInputManager = nullptr;
    std::shared_ptr<engine::Sprite> lastImage;  // not used
    bool lastConditionPress = false;

    void OnPointerDown(const engine::ui::PointerEventData&) override;
    void OnPointerUp(const engine::ui::PointerEventData&) override;

    void SetEnableFastFoward();
    void SetDisableFastFoward();
    void ButtonChangePressed(bool isPressed);

    void Update() override;
};

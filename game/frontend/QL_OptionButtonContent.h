/*
 * Gives a menu row its option controls: the owning panel passes an action for each button and sets
 * the value shown, while pointer events drive the hover look.
 */
#pragma once
// One option row: main, minus and plus buttons, a value text or a volume slider, a hover arrow.
#include <functional>

#include "engine/ui/UI.h"
#include "game/core/ui/QL_UIMenuContent.h"

class QL_OptionButtonContent : public QL_UIMenuContent {
public:
    engine::ui::Button* buttonComponent = nullptr;
    engine::ui::Button* plusButton = nullptr;
    engine::ui::Button* minusButton = nullptr;
    engine::ui::LocalizedText* textValue = nullptr;  // its Text shows literal values
    engine::ui::Slider* sliderValue = nullptr;
    bool moveOnHover = false;
    // Resting width of the text, measured once in Start when moveOnHover is on.
    float initialWidth = 0;
    // Amount taken off initialWidth while hovered; a negative value widens the text.
    float hoverOffset = 0;
    engine::ui::RectTransform* textRextTransform = nullptr;
    bool initialized = false;
    bool hovered = false;

    void Start() override;
    void EventHoverMouse() override;
    void EventExitMouse() override;
    void ButtonOnClickEvent() override;
    // A row without this button ignores the call, since Bind returns on null.
    virtual void InitButton(std::function<void()> action) { Bind(buttonComponent, std::move(action)); }
    virtual void InitMinusButton(std::function<void()> action) { Bind(minusButton, std::move(action)); }
    virtual void InitPlusButton(std::function<void()> action) { Bind(plusButton, std::move(action)); }
    void SetValueTerm(const std::string& term);
    void SetValueText(const std::string& text);

private:
    static void Bind(engine::ui::Button* b, std::function<void()> action);
};

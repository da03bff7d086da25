#pragma once
// One option row (a main button, minus and plus, a value text or a volume slider, a hover arrow
// and an optional narrowing label) and the ordered list of rows of one options panel.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UI.h"
#include "game/core/ui/QL_UIMenuContent.h"

class QL_OptionButtonContent : public QL_UIMenuContent {
public:
    engine::ui::Button* buttonComponent = nullptr;
    engine::ui::Button* plusButton = nullptr;
    engine::ui::Button* minusButton = nullptr;
    engine::ui::Text* textValue = nullptr;
    engine::ui::Slider* sliderValue = nullptr;
    bool moveOnHover = false;
    float initialWidth = 0;
    float hoverOffset = 0;
    engine::ui::RectTransform* textRextTransform = nullptr;
    bool initialized = false;

    void Awake() override;
    void EventHoverMouse() override;
    void EventExitMouse() override;
    void ButtonOnClickEvent() override;
    virtual void InitButton(std::function<void()> action) { Bind(buttonComponent, std::move(action)); }
    virtual void InitMinusButton(std::function<void()> action) { Bind(minusButton, std::move(action)); }
    virtual void InitPlusButton(std::function<void()> action) { Bind(plusButton, std::move(action)); }

    // Shows a localisation term in the value text (through its localised text when it has one).
    void SetValueTerm(const std::string& term);
    void SetArrowAlpha(float a) {
        if (arrowCursor) arrowCursor->SetAlpha(a);
    }

private:
    static void Bind(engine::ui::Button* button, std::function<void()> action);
    void TweenLabelWidth(float width);
};

class QL_OptionsButtonPanel : public engine::Behaviour {
public:
    std::vector<QL_OptionButtonContent*> buttonList;
    engine::GameObject* buttonsPanelGroup = nullptr;
    engine::ui::Image* optionArrowLine = nullptr;

    void RefreshIndexButton() {
        for (size_t i = 0; i < buttonList.size(); ++i)
            if (buttonList[i]) buttonList[i]->SetMenuIndex(static_cast<int>(i));
    }
};

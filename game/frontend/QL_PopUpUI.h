#pragma once
// The pop-up views: a yes/no question, and the load/save variant with a row of characters.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

class QL_PopUpUI : public engine::Behaviour {
public:
    engine::ui::Text* popUpText = nullptr;
    engine::ui::Button* yesButton = nullptr;
    engine::ui::Button* noButton = nullptr;
    engine::ui::CanvasGroup* popUpCanvasGroup = nullptr;

    void SetPopUpTitleText(const std::string& text);
    void SetTextTerm(const std::string& term);
    // The button clears the UI selection, hides the pop-up, then runs the action.
    void SetYesButtonEvent(std::function<void()> action);
    void SetNoButtonEvent(std::function<void()> action);

private:
    void Bind(engine::ui::Button* button, std::function<void()> action);
};

class QL_PopUpLoadUI : public QL_PopUpUI {
public:
    engine::ui::Text* infoText = nullptr;
    engine::GameObject* characterAppearingContainer = nullptr;
    std::vector<engine::ui::Image*> characterAppearingImage;

    void SetCharacterAppearingImage(const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
};

#pragma once
// The load/save pop-up view: the question with an info line and a growable row of characters.
#include <memory>
#include <string>
#include <vector>

#include "game/core/ui/QL_PopUpUI.h"

class QL_PopUpLoadUI : public QL_PopUpUI {
public:
    engine::ui::Text* infoText = nullptr;
    engine::GameObject* characterAppearingContainer = nullptr;
    std::vector<engine::ui::Image*> characterAppearingImage;

    void SetCharacterAppearingImage(const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
    void SetLoadContent(const std::string& text, const std::vector<std::shared_ptr<engine::Sprite>>& characters) override;
};

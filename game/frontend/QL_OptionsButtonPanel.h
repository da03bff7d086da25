/*
 * Keeps a panel's rows in order and numbers them for the menu cursor.
 */
#pragma once
// The ordered rows of one options panel.
#include <vector>

#include "engine/ui/UI.h"
#include "game/frontend/QL_OptionButtonContent.h"

class QL_OptionsButtonPanel : public engine::Behaviour {
public:
    std::vector<QL_OptionButtonContent*> buttonList;
    engine::GameObject* buttonsPanelGroup = nullptr;
    engine::ui::Image* optionArrowLine = nullptr;

    // Call again after changing buttonList; a null entry still uses up its number.
    void RefreshIndexButton() {
        for (size_t i = 0; i < buttonList.size(); ++i)
            if (buttonList[i]) buttonList[i]->SetMenuIndex(static_cast<int>(i));
    }
};

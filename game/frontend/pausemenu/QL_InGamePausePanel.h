#pragma once
// One pause panel as the scene sets it: its entries in cursor order, its five buttons (a short
// panel has no save and load) and its inner panel.
#include <vector>

#include "engine/ui/UI.h"
#include "game/frontend/options/QL_OptionButtonContent.h"

class QL_InGamePausePanel : public engine::Behaviour {
public:
    std::vector<QL_OptionButtonContent*> buttonList;
    engine::ui::Button* resumeGameButton = nullptr;
    engine::ui::Button* saveGameButton = nullptr;
    engine::ui::Button* loadGameButton = nullptr;
    engine::ui::Button* optionsMenuButton = nullptr;
    engine::ui::Button* quitGameButton = nullptr;
    engine::GameObject* gamePausedPanel = nullptr;
};

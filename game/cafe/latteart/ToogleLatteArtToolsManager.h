#pragma once
// Highlights the selected tool button of the latte-art canvas and returns the others to normal.
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Selectable.h"

class ToogleLatteArtToolsManager : public engine::Behaviour {
public:
    std::vector<engine::ui::Button*> toolsButton;

    void InitToogleButton();
    void SetActiveButton(engine::ui::Button* selected);

    // The button's animator plays the state (its resting look); nothing without an animator.
    static void PlayButtonState(engine::ui::Button* button, std::string_view state);
};

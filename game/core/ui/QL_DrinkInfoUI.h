#pragma once
// The drink's name and description, as the loading screen shows them.
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"

class QL_DrinkInfoUI : public engine::Behaviour {
public:
    engine::ui::Text* drinkNameText = nullptr;
    engine::ui::Text* drinkDescriptionText = nullptr;  // rich text

    void SetDrinkInformationtext(const std::string& drinkName, const std::string& drinkDescription) {
        if (drinkNameText) drinkNameText->text = drinkName;
        if (drinkDescriptionText) drinkDescriptionText->text = drinkDescription;
    }
};

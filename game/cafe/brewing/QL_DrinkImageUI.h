/*
 * Declares the drink picture component, which also serves as a QL_LoadingDrinkPicture through its
 * three overrides. SetDrinkImage is the entry point for a plain ingredient list and picks between
 * the recipe and the generated look.
 */
#pragma once
// The drink picture: a tinted base image and two decoration images on top.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "game/cafe/brewing/QL_ScriptableIngredient.h"
#include "game/cafe/brewing/QL_ScriptablePredefinedDrink.h"
#include "game/core/ui/QL_DrinkInfoUI.h"
#include "game/core/ui/QL_LoadingDrinkPicture.h"

class QL_DrinkImageUI : public engine::Behaviour, public QL_LoadingDrinkPicture {
public:
    engine::ui::Image* drinkBaseImage = nullptr;
    std::vector<engine::ui::Image*> decorationImage;  // index: slot - 1
    // Put back on the base image at each reset, so a recipe's picture doesn't carry over to the
    // next drink.
    std::shared_ptr<engine::Sprite> drinkColorDefaultSprite;

    void SetDrinkImage(const std::vector<std::shared_ptr<QL_ScriptableIngredient>>& list);
    void SetPredifinedDrink(const std::shared_ptr<QL_ScriptablePredefinedDrink>& recipe) override;
    void SetRandomGenerateDrink(const std::vector<std::shared_ptr<QL_ScriptableIngredient>>& list) override;
    std::string DrinkNameOf(const std::vector<std::shared_ptr<QL_ScriptableIngredient>>& list) const override;
    void ResetDrinkImage();
    // Call after the base colour is set: an alpha below 1 selects the sprites for translucent
    // drinks.
    void SetDrinkDecoration(const std::vector<std::shared_ptr<QL_ScriptableIngredient>>& list);
    void ResetDrinkDecoration();
};

#pragma once
// What the loading screen asks of the drink picture it shows: the cafe's drink picture fills
// this, so the scene change in core names no cafe class.
#include <memory>
#include <string>
#include <vector>

class QL_ScriptableIngredient;
class QL_ScriptablePredefinedDrink;

class QL_LoadingDrinkPicture {
public:
    virtual ~QL_LoadingDrinkPicture() = default;
    virtual void SetPredifinedDrink(const std::shared_ptr<QL_ScriptablePredefinedDrink>& recipe) = 0;
    virtual void SetRandomGenerateDrink(const std::vector<std::shared_ptr<QL_ScriptableIngredient>>& list) = 0;
    // The name the cafe gives a drink of these ingredients.
    virtual std::string DrinkNameOf(const std::vector<std::shared_ptr<QL_ScriptableIngredient>>& list) const = 0;
};

#pragma once
// A recipe: an ordered triple of ingredients with its name and flags.
#include <string>
#include <vector>

#include "game/core/registry/QL_Static.h"

class QL_ScriptablePredefinedDrink {
public:
    std::string name;  // asset name (the id in the shipped content)
    std::string drinkID;
    std::string drinkName;
    std::string drinkColorImage;  // none: the picture is the generated colour
    bool fillFull = false;
    std::string description;
    QL_Static::Ingredients baseIngredient = QL_Static::Ingredients::none;
    QL_Static::Ingredients primaryIngredient = QL_Static::Ingredients::none;
    QL_Static::Ingredients secondaryIngredient = QL_Static::Ingredients::none;
    bool enableLatteArt = false;
    bool unlock = false;

    std::vector<QL_Static::Ingredients> GetIngredientList() const {
        return {baseIngredient, primaryIngredient, secondaryIngredient};
    }
};

#pragma once
// One drink condition of a brew-event rule or of a custom branch on an earlier drink.
#include <memory>
#include <string>

#include "game/core/registry/QL_Static.h"

class QL_ScriptablePredefinedDrink;

struct QL_SpecificDrinkRule {
    QL_Static::DrinkRulesets rule = QL_Static::DrinkRulesets::must_not_contain_x;
    int sweetTier = -1;  // -1: any tier
    int bitterTier = -1;
    int warmTier = -1;
    int coolTier = -1;
    QL_Static::Ingredients mustContainIngredient = QL_Static::Ingredients::none;
    QL_Static::Ingredients mustContainAsBase = QL_Static::Ingredients::none;
    QL_Static::Ingredients mustNotContainIngredient = QL_Static::Ingredients::none;
    std::shared_ptr<QL_ScriptablePredefinedDrink> predefinedDrink;
    bool hasLatteArt = false;
    std::string previousOrderBrewId;
};

// An older form of the drink condition; no rule list holds it.
struct QL_SpecificBranchingRule {
    QL_Static::DrinkRulesets rule = QL_Static::DrinkRulesets::must_not_contain_x;
    int sweetTier = -1;
    int bitterTier = -1;
    int warmTier = -1;
    int coolTier = -1;
    QL_Static::Ingredients mustContainIngredient = QL_Static::Ingredients::none;
    QL_Static::Ingredients mustContainAsBase = QL_Static::Ingredients::none;
    QL_Static::Ingredients mustNotContainIngredient = QL_Static::Ingredients::none;
    std::shared_ptr<QL_ScriptablePredefinedDrink> predefinedDrink;
};

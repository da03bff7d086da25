#pragma once
// Profile records of the cafe: an unlocked recipe and the drink served for one order.
#include <vector>

#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_Text.h"

class QL_DrinkSaveData {
public:
    QL_Text drinkKey;
    bool newDrink = false;

    QL_DrinkSaveData() = default;
    QL_DrinkSaveData(std::string key, bool isNew) : drinkKey(std::move(key)), newDrink(isNew) {}
};

class QL_BrewSaveData {
public:
    QL_Text brewID;
    std::vector<QL_Static::Ingredients> ingredients;
    bool latteArtMade = false;
};

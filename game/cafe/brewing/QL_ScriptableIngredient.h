#pragma once
// One ingredient kind: its per-slot stats and the pictures of the brewing station. Pictures and
// sounds are asset names (empty: none), resolved by whoever shows or plays them.
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "game/core/registry/QL_Static.h"

class QL_ScriptableIngredient {
public:
    std::string name;  // asset name (the id in the shipped content); names its tooltip term
    std::string ingredientID;
    QL_Static::Ingredients ingredientType = QL_Static::Ingredients::none;
    std::string ingredientName;
    int base_allow = 0;
    int mix_allow = 0;
    std::string description;
    std::string icon;
    // Amount added to each stat when the ingredient fills the base, primary or secondary slot.
    std::array<int, 3> warmth{};
    std::array<int, 3> coolness{};
    std::array<int, 3> sweetness{};
    std::array<int, 3> bitterness{};
    std::string ingredientAnimationImage;
    std::string ingredientWaterImage;
    std::string ingredientsAnimationSFX;
    std::string baseDrinkImage;
    engine::Color drinkColor{};
    bool isDecoration = false;
    std::string decorationSprite;
    std::string decorationTransparntBaseSprite;

    // Authoring aid: the kind whose member name equals the id; any other id changes nothing.
    void SetIngredientType() {
        using I = QL_Static::Ingredients;
        static constexpr std::pair<const char*, I> kKinds[] = {
            {"cinnamon", I::cinnamon}, {"chocolate", I::chocolate}, {"coffee", I::coffee},
            {"ginger", I::ginger},     {"honey", I::honey},         {"lemon", I::lemon},
            {"greentea", I::greentea}, {"milk", I::milk},           {"tea", I::tea},
            {"mint", I::mint}};
        for (const auto& [id, kind] : kKinds)
            if (ingredientID == id) {
                ingredientType = kind;
                return;
            }
    }
};

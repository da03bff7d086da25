/*
 * Draws a drink from an ingredient list or a predefined recipe. A list that matches a recipe takes
 * the recipe's look, and any other list gets a blended tint with decorations. Both paths reset the
 * picture first, then set the base colour, and place decorations last, because the decoration
 * sprite depends on the base's alpha.
 */
#include "game/cafe/brewing/QL_DrinkImageUI.h"

#include "game/cafe/brewing/QL_DrinkManager.h"

void QL_DrinkImageUI::SetDrinkImage(const std::vector<std::shared_ptr<QL_ScriptableIngredient>>& list) {
    std::vector<QL_Static::Ingredients> kinds;
    // A null record becomes none instead of being skipped, so the kinds keep their slots for the
    // recipe lookup.
    for (const auto& x : list) kinds.push_back(x ? x->ingredientType : QL_Static::Ingredients::none);
    if (auto recipe = QL_Static::GetPredefinedDrinkScriptableOject(kinds))
        SetPredifinedDrink(recipe);
    else
        SetRandomGenerateDrink(list);
}

void QL_DrinkImageUI::SetPredifinedDrink(const std::shared_ptr<QL_ScriptablePredefinedDrink>& recipe) {
    ResetDrinkImage();
    if (!recipe || !drinkBaseImage) return;
    if (!recipe->drinkColorImage.empty()) {
        // A recipe with its own picture is shown untinted, so white replaces any colour left by
        // the previous drink. Decorations stay hidden.
        drinkBaseImage->color = engine::Color::white();
        drinkBaseImage->sprite = engine::Sprite::Get(recipe->drinkColorImage);
        return;
    }
    auto records = QL_DrinkManager::ToRecords(recipe->GetIngredientList());
    drinkBaseImage->color = QL_DrinkManager::GenerateColorDrink(records);
    SetDrinkDecoration(records);
}

void QL_DrinkImageUI::SetRandomGenerateDrink(const std::vector<std::shared_ptr<QL_ScriptableIngredient>>& list) {
    ResetDrinkImage();
    if (!drinkBaseImage) return;
    drinkBaseImage->color = QL_DrinkManager::GenerateColorDrink(list);
    SetDrinkDecoration(list);
}

// Restores the default sprite and hides the decorations but leaves the colour alone, so callers
// have to set it afterwards.
void QL_DrinkImageUI::ResetDrinkImage() {
    ResetDrinkDecoration();
    if (drinkBaseImage) drinkBaseImage->sprite = drinkColorDefaultSprite;
}

void QL_DrinkImageUI::SetDrinkDecoration(const std::vector<std::shared_ptr<QL_ScriptableIngredient>>& list) {
    bool translucent = drinkBaseImage && drinkBaseImage->color.a < 1;
    // Slot 0 is the base and never decorates. Slots 1 and 2 map to images 0 and 1, and shorter
    // lists fill what they have.
    for (size_t slot = 1; slot <= 2 && slot < list.size(); ++slot) {
        const auto& x = list[slot];
        if (!x || !x->isDecoration) continue;
        if (slot - 1 >= decorationImage.size() || !decorationImage[slot - 1]) continue;
        engine::ui::Image* img = decorationImage[slot - 1];
        img->sprite = engine::Sprite::Get(translucent ? x->decorationTransparntBaseSprite : x->decorationSprite);
        img->gameObject()->SetActive(true);
    }
}

void QL_DrinkImageUI::ResetDrinkDecoration() {
    for (auto* img : decorationImage)
        if (img) img->gameObject()->SetActive(false);
}

std::string QL_DrinkImageUI::DrinkNameOf(const std::vector<std::shared_ptr<QL_ScriptableIngredient>>& list) const {
    return QL_DrinkManager::GenerateDrinkName(list);
}

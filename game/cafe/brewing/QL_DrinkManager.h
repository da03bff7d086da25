#pragma once
// The brewing station. This file holds the drink rules every screen shares (stats and tiers,
// the recipe of a triple, the generated name, colour and decorations, the latte-art offer) as
// class-level operations, and the station's own name-and-colour preview that applies them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/cafe/brewing/QL_ScriptableIngredient.h"
#include "game/cafe/brewing/QL_ScriptablePredefinedDrink.h"
#include "game/core/registry/QL_Static.h"

class LatteArtManager;

class QL_DrinkManager : public engine::Behaviour {
public:
    using IngredientPtr = std::shared_ptr<QL_ScriptableIngredient>;

    struct DrinkDecorationImage {
        std::string decorationName;  // matched case-insensitively against an ingredient's name
        engine::ui::Image* decorationImage = nullptr;
        engine::ui::Image* decorationTransparantImage = nullptr;  // may be absent
    };

    // ---- class-level data
    static inline const std::string GENERAL_DRINKNAMEFORMULA_TAGKEY = "general";
    static inline const std::string LATTE_DRINKNAMEFORMULA_TAGKEY = "latte";
    static inline const std::string SAMEINGREDIENT_DRINKFORMULA_TAGKEY = "sameIngredient";
    static inline std::string GENERAL_DRINKNAMEFORMULA;
    static inline std::string LATTE_DRINKNAMEFORMULA;
    static inline std::string SAMEINGREDIET_DRINKFORMULA;
    static inline const std::string PRIMARY_TAG = "[PRIMARY]";
    static inline const std::string SECONDARY_TAG = "[SECONDARY]";
    static inline const std::string BASE_TAG = "[BASE]";
    static inline const std::string SAMEINGREDIENT_TAG = "[INGREDIENT]";
    static inline std::map<std::string, std::string> ingredientsLocList;
    static inline std::map<std::string, std::string> predifiendDrinkLocList;
    static constexpr int MAX_INGREDIENTS_ADD = 3;
    static inline const std::string EMPTY_SLOT_BREW_TEXT = "----";

    // ---- class-level rules
    static int GetTier(float num);
    static std::vector<int> GetDrinkTierList(float warmth, float coolness, float sweetness, float bitterness);
    static std::string GenerateDrinkName(const std::vector<IngredientPtr>& ingredients);
    static engine::Color GenerateColorDrink(const std::vector<IngredientPtr>& ingredients);
    static engine::Color CombineColors(const std::vector<engine::Color>& colors);
    // Index of the first milk in the list, -1 without milk.
    static int FirstMilkIndex(const std::vector<QL_Static::Ingredients>& ingredients);
    // Latte art for a brew: the recipe's flag when it matches one, else milk first in the
    // primary or secondary slot.
    static bool OffersLatteArt(const std::vector<QL_Static::Ingredients>& ingredients);
    // The records of the kinds, in order (none for a kind without a record).
    static std::vector<IngredientPtr> ToRecords(const std::vector<QL_Static::Ingredients>& kinds);
    // Lower-cases, then title-cases each word, by the current language's locale.
    static std::string ToTitleCase(const std::string& text);

    // ---- station preview (editor-set fields)
    engine::ui::Image* drink = nullptr;
    std::shared_ptr<engine::Sprite> drinkColorDefaultSprite;
    engine::ui::Text* drinkNameText = nullptr;
    engine::GameObject* latteArtButton = nullptr;
    std::vector<DrinkDecorationImage> drinkDecoration;
    std::vector<IngredientPtr> brewList;
    std::string drinkName;
    // The colour last handed to latte art (the latte-art screen reads it when it opens).
    engine::Color latteArtFluidColor = engine::Color::white();

    virtual void GetDrinkNameAndColor(const std::vector<QL_Static::Ingredients>& ingredients);
    void SetDrinkDecoration();
    void ResetDrinkDecoration();
    virtual void SetUpLatteArtButton(const std::vector<QL_Static::Ingredients>& ingredients);
    void ChangeLatteArtFluidColor();
    // The scene's latte-art screen; none until a cafe controller provides one.
    virtual LatteArtManager* GetLatteArtManager() { return nullptr; }

protected:
    // Hands the colour to the latte-art screen; the cafe controllers override it.
    virtual void SendLatteArtColor(LatteArtManager*, engine::Color) {}
    static void Show(engine::GameObject* go, bool on);
};

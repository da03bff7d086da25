/*
 * Turns a list of ingredients into a drink's name, colour, stat tiers and station preview. Slot
 * order matters throughout: slot 0 is the base, slot 1 the primary and slot 2 the secondary
 * ingredient. GetDrinkNameAndColor drives the preview: it stores the records in brewList, looks
 * for a matching recipe, and otherwise builds the name and colour itself. The decoration and latte
 * art steps read brewList and the current drink colour instead of taking them as arguments, so
 * they depend on that order of calls.
 */
#include "game/cafe/brewing/QL_DrinkManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/localization/Localization.h"
#include "engine/platform/Unicode.h"
#include "game/cafe/links/QL_BrewingStationLink.h"

using engine::Color;
using I = QL_Static::Ingredients;

namespace {
bool SameIngredient(const QL_DrinkManager::IngredientPtr& a, const QL_DrinkManager::IngredientPtr& b) {
    // Two nulls count as the same. Separate record objects are equal when both type and id match.
    if (a == b) return true;
    return a && b && a->ingredientType == b->ingredientType && a->ingredientID == b->ingredientID;
}
bool Allowed(const QL_DrinkManager::IngredientPtr& x) { return x && x->base_allow == 1; }
bool IsMilk(const QL_DrinkManager::IngredientPtr& x) { return x && x->ingredientType == I::milk; }

// The localised ingredient name; a missing entry shows the authored name rather than a gap.
std::string L(const QL_DrinkManager::IngredientPtr& x) {
    if (!x) return {};
    auto it = QL_DrinkManager::ingredientsLocList.find(x->ingredientID);
    if (it != QL_DrinkManager::ingredientsLocList.end() && !it->second.empty()) return it->second;
    return x->ingredientName;
}

void ReplaceAll(std::string& s, const std::string& tag, const std::string& value) {
    if (tag.empty()) return;
    // The search resumes after the inserted text, so a value that contains the tag itself can't
    // cause an endless loop.
    for (size_t at = s.find(tag); at != std::string::npos; at = s.find(tag, at + value.size()))
        s.replace(at, tag.size(), value);
}

// Before the station has read the formulas (or when a language lacks them) the names still
// read as a drink name.
const std::string& Formula(const std::string& stored, const char* fallback) {
    // The static gives the returned reference something that outlives the call. The next fallback
    // overwrites it, so callers copy the result into their own string at once.
    static std::string holder;
    if (!stored.empty()) return stored;
    holder = fallback;
    return holder;
}

std::string General(const QL_DrinkManager::IngredientPtr& b, const QL_DrinkManager::IngredientPtr& p,
                    const QL_DrinkManager::IngredientPtr& s) {
    std::string f = Formula(QL_DrinkManager::GENERAL_DRINKNAMEFORMULA, "[PRIMARY] [SECONDARY] [BASE]");
    ReplaceAll(f, QL_DrinkManager::PRIMARY_TAG, L(p));
    ReplaceAll(f, QL_DrinkManager::SECONDARY_TAG, L(s));
    ReplaceAll(f, QL_DrinkManager::BASE_TAG, L(b));
    return f;
}

std::string Same(const QL_DrinkManager::IngredientPtr& b, const QL_DrinkManager::IngredientPtr& ingredient) {
    std::string f = Formula(QL_DrinkManager::SAMEINGREDIET_DRINKFORMULA, "[INGREDIENT] [BASE]");
    ReplaceAll(f, QL_DrinkManager::SAMEINGREDIENT_TAG, L(ingredient));
    ReplaceAll(f, QL_DrinkManager::BASE_TAG, L(b));
    return f;
}

std::string Latte(const QL_DrinkManager::IngredientPtr& b) {
    std::string f = Formula(QL_DrinkManager::LATTE_DRINKNAMEFORMULA, "[BASE] Latte");
    ReplaceAll(f, QL_DrinkManager::BASE_TAG, L(b));
    return f;
}
}  // namespace

int QL_DrinkManager::GetTier(float num) {
    if (std::isnan(num)) return 0;
    // Fractions round up before the tier is chosen: 0.2 counts as 1, while -0.5 becomes 0 and
    // gives tier 0. From -1 downwards the tier is -1.
    float n = std::ceil(num);
    if (n < 0) return -1;
    if (n == 0) return 0;
    if (n >= QL_Static::minLess && n <= QL_Static::maxLess) return 1;
    if (n >= QL_Static::minNormal && n <= QL_Static::maxNormal) return 2;
    return 3;  // minVery and above
}

std::vector<int> QL_DrinkManager::GetDrinkTierList(float warmth, float coolness, float sweetness, float bitterness) {
    // The order is warmth, coolness, sweetness, bitterness, which differs from the stat bars,
    // where sweetness comes first. Readers of the list must index it accordingly.
    return {GetTier(warmth), GetTier(coolness), GetTier(sweetness), GetTier(bitterness)};
}

// Names a drink by its shape. Ingredients whose base_allow is 1 are treated apart from the others,
// and milk has cases of its own. One ingredient gives its name, three go through the formulas, and
// any other count or a null entry logs an error and gives an empty name.
std::string QL_DrinkManager::GenerateDrinkName(const std::vector<IngredientPtr>& list) {
    if (list.size() == 1 && list[0]) return list[0]->ingredientName;
    if (list.size() != 3 || !list[0] || !list[1] || !list[2]) {
        engine::Log::Error("GenerateDrinkName needs one or three ingredients, got " + std::to_string(list.size()));
        return {};
    }
    const auto &b = list[0], &p = list[1], &s = list[2];
    bool pAllowed = Allowed(p), sAllowed = Allowed(s);
    bool pSameS = SameIngredient(p, s);
    // With neither extra allowed as a base, a doubled extra is named once and two different ones
    // are both named.
    if (!pAllowed && !sAllowed) return pSameS ? Same(b, p) : General(b, p, s);
    // Two equal extras: double milk on another base makes a latte, and anything else, including
    // milk on milk, is named after the base alone.
    if (pSameS) return IsMilk(p) && !SameIngredient(b, p) ? Latte(b) : L(b);
    if (pAllowed) {
        // An allowed primary other than milk is left out of the name, which uses the secondary and
        // the base.
        if (!IsMilk(p)) return Same(b, s);
        // With a milk primary, an ingredient that repeats the base is not named twice: a secondary
        // equal to the base leaves milk and base, and a milk base leaves secondary and base. Three
        // different ones use the general formula.
        if (SameIngredient(b, s)) return Same(b, p);
        if (SameIngredient(b, p)) return Same(b, s);
        return General(b, p, s);
    }
    // P not allowed, S allowed.
    if (IsMilk(s)) return SameIngredient(b, s) ? Same(b, p) : General(b, p, s);
    return Same(b, p);
}

Color QL_DrinkManager::CombineColors(const std::vector<Color>& colors) {
    // Also keeps the division below from running with a count of zero.
    if (colors.empty()) return Color::clear();  // nothing to mix
    Color sum{0, 0, 0, 0};
    for (const Color& c : colors) {
        sum.r += c.r;
        sum.g += c.g;
        sum.b += c.b;
        sum.a += c.a;
    }
    float n = static_cast<float>(colors.size());
    return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

Color QL_DrinkManager::GenerateColorDrink(const std::vector<IngredientPtr>& list) {
    if (list.empty() || !list[0]) {
        engine::Log::Error("GenerateColorDrink got no base ingredient");
        return Color::white();
    }
    if (list.size() == 1) return list[0]->drinkColor;
    // A milk base keeps its own colour whatever is added to it.
    if (IsMilk(list[0])) return list[0]->drinkColor;
    std::vector<Color> colors;
    float alpha = 0;
    for (const auto& x : list) {
        // Decorations lie on top of the drink, so they don't tint it.
        if (!x || x->isDecoration) continue;
        colors.push_back(x->drinkColor);
        alpha = std::max(alpha, x->drinkColor.a);
    }
    if (colors.empty()) {
        engine::Log::Warning("GenerateColorDrink: every ingredient is a decoration; the drink stays white");
        return Color::white();
    }
    if (colors.size() == 3) {
        // With three colours the base dominates. The weights sum to 2.4 but CombineColors divides
        // by 3, so the mix is also darkened to 0.8: reds of 1.0, 0.5 and 0.5 give (2.0 + 0.15 +
        // 0.05) / 3, about 0.73. Two colours are averaged evenly.
        static constexpr float kWeights[3] = {2.0f, 0.3f, 0.1f};
        for (size_t i = 0; i < 3; ++i) {
            Color& c = colors[i];
            c = {c.r * kWeights[i], c.g * kWeights[i], c.b * kWeights[i], c.a * kWeights[i]};
        }
    }
    Color mixed = CombineColors(colors);
    // Opacity follows the most opaque ingredient and replaces the averaged alpha: 0.6 and 1.0 give
    // 1.0, not 0.8.
    mixed.a = alpha;
    return mixed;
}

// Returns the first milk only, or -1 without any. Callers accept 1 or 2 for latte art, so milk in
// slots 0 and 2 gives 0 and doesn't qualify.
int QL_DrinkManager::FirstMilkIndex(const std::vector<I>& ingredients) {
    for (size_t i = 0; i < ingredients.size(); ++i)
        if (ingredients[i] == I::milk) return static_cast<int>(i);
    return -1;
}

bool QL_DrinkManager::OffersLatteArt(const std::vector<I>& ingredients) {
    // A matching recipe decides by its own flag, even when the milk position would say otherwise.
    if (auto recipe = QL_Static::GetPredefinedDrinkScriptableOject(ingredients)) return recipe->enableLatteArt;
    int milk = FirstMilkIndex(ingredients);
    return milk == 1 || milk == 2;
}

std::vector<QL_DrinkManager::IngredientPtr> QL_DrinkManager::ToRecords(const std::vector<I>& kinds) {
    std::vector<IngredientPtr> out;
    out.reserve(kinds.size());
    // A kind without a record leaves a null in its place, so the slots still match the input.
    for (I k : kinds) out.push_back(QL_Static::GetIngredientScriptableObject(k));
    return out;
}

std::string QL_DrinkManager::ToTitleCase(const std::string& text) {
    // The current language's casing rules: "éclair au café" gives "Éclair Au Café", Cyrillic
    // and Turkish dotted and dotless i change as their readers expect.
    std::string_view locale = engine::Localization::CurrentLocale();
    return engine::unicode::ToTitle(engine::unicode::ToLower(text, locale), locale);
}

// ---------------------------------------------------------------- station preview

void QL_DrinkManager::Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void QL_DrinkManager::ResetDrinkDecoration() {
    for (auto& d : drinkDecoration) {
        if (d.decorationImage) Show(d.decorationImage->gameObject(), false);
        if (d.decorationTransparantImage) Show(d.decorationTransparantImage->gameObject(), false);
    }
}

void QL_DrinkManager::SetDrinkDecoration() {
    ResetDrinkDecoration();
    if (brewList.size() != 3) return;
    // Read from the image as it is now, so the drink's colour has to be set before this runs.
    bool translucent = drink && drink->color.a < 1;
    for (size_t slot = 1; slot <= 2; ++slot) {
        const auto& x = brewList[slot];
        if (!x || !x->isDecoration) continue;
        std::string name = x->ingredientName;
        // Names are compared in lower case, so the authored casing of ingredient and decoration
        // may differ.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        for (auto& d : drinkDecoration) {
            std::string dn = d.decorationName;
            std::transform(dn.begin(), dn.end(), dn.begin(), [](unsigned char c) { return std::tolower(c); });
            if (dn != name) continue;
            engine::ui::Image* img =
                translucent && d.decorationTransparantImage ? d.decorationTransparantImage : d.decorationImage;
            if (img) Show(img->gameObject(), true);
        }
    }
}

void QL_DrinkManager::SetUpLatteArtButton(const std::vector<I>& ingredients) {
    int milk = FirstMilkIndex(ingredients);
    Show(latteArtButton, milk == 1 || milk == 2);
}

void QL_DrinkManager::ChangeLatteArtFluidColor() {
    // Needs brewList filled: with an empty list GenerateColorDrink logs an error and returns
    // white. The colour is then sent to the latte art manager and the link, whichever are present.
    latteArtFluidColor = GenerateColorDrink(brewList);
    if (LatteArtManager* m = GetLatteArtManager()) SendLatteArtColor(m, latteArtFluidColor);
    if (QL_BrewingStationLink* link = Link())
        link->ChangeColorLatteArt(latteArtFluidColor.r, latteArtFluidColor.g, latteArtFluidColor.b, latteArtFluidColor.a);
}

void QL_DrinkManager::GetDrinkNameAndColor(const std::vector<I>& ingredients) {
    // Comes first because the colour, decoration and latte art steps below all read brewList.
    brewList = ToRecords(ingredients);
    ResetDrinkDecoration();
    // Hidden up front, since a recipe without latte art has no later step that would hide it.
    Show(latteArtButton, false);
    auto recipe = QL_Static::GetPredefinedDrinkScriptableOject(ingredients);
    engine::ui::RectTransform* rt = drink ? drink->rectTransform() : nullptr;
    // The fill sits 10 units lower by default. A recipe moves it to 0, except that one with its
    // own picture and no fillFull goes back to -10.
    if (rt) rt->SetAnchoredPosition({0, -10});
    if (drink) drink->sprite = drinkColorDefaultSprite;
    drinkName.clear();

    if (recipe) {
        auto it = predifiendDrinkLocList.find(recipe->drinkID);
        // A missing or empty translation falls back to the recipe's authored name.
        drinkName = it != predifiendDrinkLocList.end() && !it->second.empty() ? it->second : recipe->drinkName;
        if (rt) rt->SetAnchoredPosition({0, 0});
        if (recipe->enableLatteArt) {
            ChangeLatteArtFluidColor();
            Show(latteArtButton, true);
        }
        if (!recipe->drinkColorImage.empty()) {
            if (rt) rt->SetAnchoredPosition({0, recipe->fillFull ? 0.0f : -10.0f});
            if (drink) {
                drink->color = Color::white();
                drink->sprite = engine::Sprite::Get(recipe->drinkColorImage);
            }
        } else {
            // The tint goes before the decorations, which check its alpha.
            if (drink) drink->color = GenerateColorDrink(brewList);
            SetDrinkDecoration();
        }
    } else {
        int milk = FirstMilkIndex(ingredients);
        auto milkRecord = QL_Static::GetIngredientScriptableObject(I::milk);
        if ((milk == 1 || milk == 2) && milkRecord && !milkRecord->baseDrinkImage.empty()) {
            if (drink) drink->sprite = engine::Sprite::Get(milkRecord->baseDrinkImage);
        } else if (drink) {
            drink->color = GenerateColorDrink(brewList);
        }
        // Generated drinks refresh the latte art colour even when the button ends up hidden, while
        // recipes do so only when latte art is enabled.
        ChangeLatteArtFluidColor();
        // Only generated names are title-cased. Recipe names are shown as they are translated or
        // authored.
        drinkName = ToTitleCase(GenerateDrinkName(brewList));
        SetDrinkDecoration();
        SetUpLatteArtButton(ingredients);
    }
    if (drinkNameText) drinkNameText->text = drinkName;
}

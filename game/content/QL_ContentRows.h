#pragma once
// The authored content as literal rows, one array per table in authoring order. Kinds, rule
// kinds, comparators and statuses are enumerations, so a mistyped kind does not compile; keys
// that name other records (drinks, characters, arcs, gallery items, achievements) are checked by
// the content integrity tests.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/records/ArcEndingStatus.h"
#include "game/core/registry/QL_Static.h"
#include "game/story/controller/QL_CustomBranchingEventScriptableObject.h"

namespace nc::content {

using Ing = QL_Static::Ingredients;
using DrinkRule = QL_Static::DrinkRulesets;
using BranchRule = QL_Static::BranchRulesets;
using Cmp = QL_Static::Comparator;

// Member name of an ingredient kind ("coffee"); the ingredient ids equal these names.
std::string_view IngredientName(Ing kind);
// The kind whose member name equals the text; none when no member has that name.
Ing IngredientFromName(std::string_view name);
std::string_view ArcEndingStatusName(ArcEndingStatus status);

struct IngredientRow {
    Ing id;
    const char* name;
    std::array<int, 3> warmth, coolness, sweetness, bitterness;  // base, primary, secondary slot
    int baseAllow, mixAllow;
    const char* description;
};

struct DrinkRow {
    const char* id;
    const char* name;
    Ing base, primary, secondary;
    bool latteArt;
    bool unlock;
    const char* description;
};

// One drink condition as written in a rules cell.
struct DrinkCondition {
    DrinkRule kind = DrinkRule::no_rule;
    Ing ingredient = Ing::none;      // must_contain_x, must_contain_base, must_not_contain_x
    const char* key = "";            // specific_drink: drink id; previous_order: brew id
    bool latteArt = false;           // latte_art
    std::array<int, 4> sbwc{-1, -1, -1, -1};  // specific_stat: sweet, bitter, warm, cool tiers
};
inline DrinkCondition SpecificDrink(const char* drinkId) { return {DrinkRule::specific_drink, Ing::none, drinkId}; }
inline DrinkCondition ContainBase(Ing i) { return {DrinkRule::must_contain_base, i}; }
inline DrinkCondition Contain(Ing i) { return {DrinkRule::must_contain_x, i}; }
inline DrinkCondition NotContain(Ing i) { return {DrinkRule::must_not_contain_x, i}; }
inline DrinkCondition LatteArt(bool made) { return {DrinkRule::latte_art, Ing::none, "", made}; }
inline DrinkCondition Stat(int s, int b, int w, int c) {
    return {DrinkRule::specific_stat, Ing::none, "", false, {s, b, w, c}};
}
inline DrinkCondition PreviousOrder(const char* brewId) { return {DrinkRule::previous_order, Ing::none, brewId}; }

struct BrewEventRow {
    const char* id;
    const char* targetCharacter;
    std::vector<Ing> disable;
    const char* barista;  // "" for none
    int ruleCount;
};

struct BrewRuleRow {
    const char* brewId;
    const char* targetBlock;
    const char* targetCharacter;
    int affectionPoints;
    std::vector<DrinkCondition> conditions;
};

struct BranchCondition {
    BranchRule kind = BranchRule::no_rule;
    const char* character = "";
    Cmp comparator = Cmp::Equals;
    int affection = 0;
    const char* brewId = "";
    std::vector<DrinkCondition> drink;
    const char* arc = "";
    ArcEndingStatus status = ArcEndingStatus::NORMAL;
};
inline BranchCondition Affection(const char* character, Cmp cmp, int value) {
    BranchCondition c;
    c.kind = BranchRule::affection;
    c.character = character;
    c.comparator = cmp;
    c.affection = value;
    return c;
}
inline BranchCondition Drink(const char* brewId, std::vector<DrinkCondition> conditions) {
    BranchCondition c;
    c.kind = BranchRule::drink;
    c.brewId = brewId;
    c.drink = std::move(conditions);
    return c;
}
inline BranchCondition StoryArc(const char* arc, ArcEndingStatus status) {
    BranchCondition c;
    c.kind = BranchRule::storyarc;
    c.arc = arc;
    c.status = status;
    return c;
}
inline BranchCondition NoRule() { return {}; }

struct CustomBranchRow {
    const char* id;
    int ruleCount;
};

struct CustomBranchRuleRow {
    const char* key;  // "customBranchRule1" ...
    const char* branchId;
    const char* targetBlock;
    std::vector<BranchCondition> conditions;
    GameCompletedRule requirement;
};

struct CharacterRow {
    const char* key;
    const char* generalInfoKey;
    const char* descriptionKey;
    const char* correctAnimation;
    const char* wrongAnimation;
    int baseAffection;
    bool unlock;
};

struct DailyCastRow {
    int day;
    std::vector<const char*> characters;
};

struct ComicLayoutRow {
    const char* id;
    const char* layoutTemplate;
    std::vector<const char*> positions;
};

struct StoryArcRow {
    const char* arcKey;
    const char* arcName;
};

struct ArcEndingRow {
    const char* id;
    ArcEndingStatus flag;
    const char* arc;
    std::vector<const char*> gallery;
    std::vector<const char*> achievements;
    bool executeUnlockGalleryWhenRun;
    bool executeUnlockAchievementWhenRun;
};

const std::vector<IngredientRow>& IngredientRows();
const std::vector<DrinkRow>& DrinkRows();
const std::vector<BrewEventRow>& BrewEventRows();
const std::vector<BrewRuleRow>& BrewRuleRows();
const std::vector<CustomBranchRow>& CustomBranchRows();
const std::vector<CustomBranchRuleRow>& CustomBranchRuleRows();
const std::vector<CharacterRow>& CharacterRows();
const std::vector<DailyCastRow>& DailyCastRows();
const std::vector<ComicLayoutRow>& ComicLayoutRows();
const std::vector<StoryArcRow>& StoryArcRows();
const std::vector<ArcEndingRow>& ArcEndingRows();

}  // namespace nc::content

/*
 * Describes game content as plain rows that refer to one another and to library records by text
 * key. An order is one BrewEventRow plus the BrewRuleRow entries that carry its id, and a custom
 * branch is put together from its two row types in the same way, with ruleCount telling how many
 * entries must turn up. Small builder functions make the conditions, setting the kind along with
 * the fields that kind uses and leaving the others at their defaults. A test turns the keys into
 * records through the loaded library before it compares the two sides.
 */
#pragma once
// The drink orders, custom branches, story arcs, arc endings and nights' casts as literal rows, in the order they
// were authored: the expectation the records loaded from the data files are compared with, row
// for row.
#include <array>
#include <string>
#include <vector>

#include "game/content/QL_ContentRows.h"
#include "game/story/controller/QL_CustomBranchingEventScriptableObject.h"

namespace nc::content::expected {

using BranchRule = QL_Static::BranchRulesets;
using Cmp = QL_Static::Comparator;

// One drink condition as written in a rules cell.
struct DrinkCondition {
    // The builders below fill this struct by position, so moving or inserting a member changes
    // what their braces mean.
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
// All four arguments are ints, so a swapped pair would still compile: the order is sweet, bitter,
// warm, cool, as in sbwc.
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

// Only the members that belong to kind carry meaning; for the others the comparison expects the
// record's defaults, such as an empty brewId.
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
    // The comparison uses this just to label failures; an alternative finds its branch through
    // branchId.
    const char* key;  // "customBranchRule1" ...
    const char* branchId;
    const char* targetBlock;
    std::vector<BranchCondition> conditions;
    GameCompletedRule requirement;
};

struct StoryArcRow {
    // Records are looked up by arcName, and arcKey is then compared: zephanArc is the key of
    // ZephanArc.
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

// The order test keeps pointers to elements of such vectors over several calls, so these functions
// have to return the same unchanging vector every time.
const std::vector<BrewEventRow>& BrewEventRows();
const std::vector<BrewRuleRow>& BrewRuleRows();
const std::vector<CustomBranchRow>& CustomBranchRows();
const std::vector<CustomBranchRuleRow>& CustomBranchRuleRows();
const std::vector<StoryArcRow>& StoryArcRows();
const std::vector<ArcEndingRow>& ArcEndingRows();
// Who comes in each night, by night.
struct DailyCast {
    // Counted from 1 and joined to the text Day to give the record's name. The rows must stand in
    // the order of the nights, because they are matched by position.
    int day;
    std::vector<const char*> characters;
};
const std::vector<DailyCast>& DailyCastRows();
struct DrinkRow {
    const char* id;
    const char* name;
    Ing base, primary, secondary;
    bool latteArt;
    bool unlock;
    const char* description;
};
const std::vector<DrinkRow>& DrinkRows();

}  // namespace nc::content::expected

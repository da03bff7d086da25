/*
 * Plain data for drink orders: an order holds its conditions and outcomes as an ordered list, and
 * a library holds a shared list of orders. The accessors are overloads of one name, reading
 * without an argument and writing with one.
 */
#pragma once
// A story drink order and its outcome rules, tried in order by the judge.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/cafe/brewing/QL_SpecificDrinkRule.h"
#include "game/core/registry/QL_Static.h"

// A declaration is enough for the shared pointer below; code that reads the character's fields
// must include its full type.
class QL_ScriptableCharacterData;

// Position in the list matters: a rule without conditions holds for every drink, so it belongs
// after the more specific ones.
struct QL_DrinkBranchingRule {
    std::string ruleDescription;  // authoring note only
    std::vector<QL_SpecificDrinkRule> rules;  // all must hold; empty holds for every drink
    // May be empty; the brewing command leaves such a rule out of its referenced block names.
    std::string targetBlock;
    int affectionPoints = 0;
    std::string targetCharacter;
};

class QL_BrewEventScriptableObject {
public:
    std::string id;
    std::vector<QL_Static::Ingredients> disableIngredientsList;
    std::vector<QL_DrinkBranchingRule> branchingRules;
    std::string targetCharacterBrew;
    std::shared_ptr<QL_ScriptableCharacterData> theBarista;  // none: the default hand

    const std::string& Id() const { return id; }
    void Id(std::string v) { id = std::move(v); }
    const std::vector<QL_Static::Ingredients>& DisableIngredientsList() const { return disableIngredientsList; }
    void DisableIngredientsList(std::vector<QL_Static::Ingredients> v) { disableIngredientsList = std::move(v); }
    const std::vector<QL_DrinkBranchingRule>& BranchingRules() const { return branchingRules; }
    void BranchingRules(std::vector<QL_DrinkBranchingRule> v) { branchingRules = std::move(v); }
    const std::string& TargetCharacterBrew() const { return targetCharacterBrew; }
    void TargetCharacterBrew(std::string v) { targetCharacterBrew = std::move(v); }
    const std::shared_ptr<QL_ScriptableCharacterData>& TheBarista() const { return theBarista; }
    void TheBarista(std::shared_ptr<QL_ScriptableCharacterData> v) { theBarista = std::move(v); }

    // Distinct affected characters in first-seen order.
    std::vector<std::string> GetAllTargetRaiseAffefction() const {
        std::vector<std::string> keys;
        // The linear search keeps first-seen order, which a set would lose: targets A, B, A give
        // A, B. A rule with an empty target adds the empty name as well.
        for (const auto& r : branchingRules)
            if (std::find(keys.begin(), keys.end(), r.targetCharacter) == keys.end())
                keys.push_back(r.targetCharacter);
        return keys;
    }
};

class QL_BrewLibrarySO {
public:
    using List = std::vector<std::shared_ptr<QL_BrewEventScriptableObject>>;
    std::shared_ptr<List> brewEventDataList = std::make_shared<List>();
    // Shares the list and does not copy it: an order added through one library afterwards appears
    // in the other.
    void SetBrewLibrarySO(const QL_BrewLibrarySO& other) { brewEventDataList = other.brewEventDataList; }
};

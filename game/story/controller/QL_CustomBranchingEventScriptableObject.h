#pragma once
// A custom story branch: alternatives on affection, an earlier drink or an arc's ending.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/cafe/brewing/QL_SpecificDrinkRule.h"
#include "game/core/records/ArcEndingStatus.h"
#include "game/core/registry/QL_Static.h"

class QL_ScriptableStoryArcData;

// Whether an alternative is considered, by the profile's game-cleared flag.
enum class GameCompletedRule : int32_t { ANY = 0, NO = 1, YES = 2 };

struct QL_SpecificCharacterAffectionRule {
    QL_Static::Comparator comparator = QL_Static::Comparator::Equals;
    std::string characterKey;
    int affection = 0;
};

struct QL_SpecificStoryArcRule {
    std::shared_ptr<QL_ScriptableStoryArcData> storyArcData;
    ArcEndingStatus storyArcStatus = ArcEndingStatus::NORMAL;
};

struct QL_CustomBranchingSpecificRule {
    QL_Static::BranchRulesets rule = QL_Static::BranchRulesets::affection;
    QL_SpecificCharacterAffectionRule specificCharacterAffectionRule;
    std::string brewId;
    std::vector<QL_SpecificDrinkRule> specificDrinkRuleList;
    QL_SpecificStoryArcRule storyArcRuleList;  // a single record despite its name
};

struct QL_CustomBranchingRule {
    std::vector<QL_CustomBranchingSpecificRule> rules;
    std::string targetBlock;
    GameCompletedRule gameCompletedRequirement = GameCompletedRule::ANY;
};

class QL_CustomBranchingEventScriptableObject {
public:
    std::string id;
    std::vector<QL_CustomBranchingRule> branchingRules;

    const std::string& Id() const { return id; }
    const std::vector<QL_CustomBranchingRule>& BranchingRules() const { return branchingRules; }
};

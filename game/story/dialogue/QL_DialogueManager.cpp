/*
 * Takes a drink order from request to story outcome, and picks story branches by rule.
 * RequestDrink2 stores the order, CheckDrink matches the served drink against its rules and keeps
 * the outcome, and ExecuteNextBlock then runs the chosen block and raises affection.
 * CustomBranchSetup instead tests affection, recorded drinks and story arcs and jumps at once.
 * Both paths share _targetFlowchart and _targetBlock, so the later call overwrites what the other
 * stored. SaveBrewedDrink files a drink under the current brew id, where later conditions look it
 * up.
 */
#include "game/story/dialogue/QL_DialogueManager.h"

#include <algorithm>

#include "engine/narrative/Flowchart.h"
#include "engine/platform/Unicode.h"
#include "game/story/links/QL_StationLink.h"
#include "game/cafe/brewing/QL_ScriptableIngredient.h"
#include "game/cafe/brewing/QL_ScriptablePredefinedDrink.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/records/QL_ScriptableStoryArcData.h"
#include "game/persistence/QL_GameStatisticData.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/story/links/QL_PauseMenuLink.h"
#include "game/story/links/QL_StageLink.h"
#include "game/story/controller/QL_SaveLoadInGameManager.h"

using Ingredients = QL_Static::Ingredients;
using Rule = QL_Static::DrinkRulesets;

void QL_DialogueManager::Init(QL_PauseMenuLink* pauseMenu) {
    // Affection conditions read under this key until ExecuteNextBlock replaces it with the id of
    // the brew just served.
    affectionCalculationBoundKey = QL_Static::AFFECTION_BIGININGDAY_BOUNDKEY;
    // The flag keeps a repeated Init from adding a second listener. A null menu leaves it unset,
    // so a later Init can still register.
    if (pauseMenu && !skipListenerAdded_) {
        skipListenerAdded_ = true;
        engine::Ref<QL_DialogueManager> self(this);
        pauseMenu->AddOnSkipDialogueChange([self] {
            if (auto* d = self.get()) d->CheckCanSkipDialogue();
        });
    }
}

// Stores what the later steps depend on: CheckDrink receives only the drink, and takes the rules
// from here, while SaveBrewedDrink and ExecuteNextBlock use the brew id.
void QL_DialogueManager::RequestDrink2(engine::narrative::Flowchart* targetFlowchart,
                                       const std::vector<QL_DrinkBranchingRule>& ruleList,
                                       const std::string& affectedCharacterKey, const std::string& brewID) {
    if (auto* save = QL_SaveLoadInGameManager::Instance()) save->isBrewingDrink = true;
    _targetCharacterBrewKey = affectedCharacterKey;
    _targetFlowchart = targetFlowchart;
    _brewId = brewID;
    _ruleList = ruleList;
    // Brew events name the customer as written ("Odalys"); the stage knows its characters by
    // their lower-cased speaker id.
    const std::string key = engine::unicode::ToLower(affectedCharacterKey);
    std::string position = stage ? stage->GetPositionCharacterByCharacterName(key) : std::string();
    // The station's slide holds the input (beneath a screen over the cafe, that screen keeps it).
    if (station && station->Exists()) station->ToggleBrewCanvas(true, false, position, nullptr);
    else if (auto* input = QL_ControllerInputManager::Instance())
        input->ChangeStateController(QL_ControllerInputManager::State::TWEENING);
}

// Sums each stat over the first three slots and lets the station's function turn the four sums
// into tiers. An ingredient is read at its own slot index, so the order of the drink matters: in
// slot 2 it adds warmth[2], not warmth[0]. An unknown ingredient adds nothing but still takes up
// its slot.
std::vector<int> QL_DialogueManager::TiersOf(const std::vector<Ingredients>& ingredients) {
    int w = 0, c = 0, s = 0, b = 0;
    for (size_t slot = 0; slot < ingredients.size() && slot < 3; ++slot) {
        auto r = QL_Static::GetIngredientScriptableObject(ingredients[slot]);
        if (!r) continue;
        w += r->warmth[slot];
        c += r->coolness[slot];
        s += r->sweetness[slot];
        b += r->bitterness[slot];
    }
    // An empty result is valid: specific_stat reads a missing tier as 0.
    if (!QL_StationLink::drinkTierList) return {};
    return QL_StationLink::drinkTierList(static_cast<float>(w), static_cast<float>(c), static_cast<float>(s),
                                         static_cast<float>(b));
}

// Returns true only if no condition fails, so an empty list accepts any drink. Conditions run in
// order on a working copy, from which the must_contain rules take what they match. Asking for the
// same ingredient twice therefore needs it twice in the drink.
bool QL_DialogueManager::SpecificDrinkChecking(const std::vector<QL_SpecificDrinkRule>& conditions,
                                               const std::vector<Ingredients>& ingredients, bool latteArt,
                                               const std::vector<int>& tiers) {
    std::vector<Ingredients> copy = ingredients;
    // Needs the ingredient to be present, since erasing at end() is undefined; both callers check
    // first.
    auto removeFirst = [&copy](Ingredients i) { copy.erase(std::find(copy.begin(), copy.end(), i)); };
    auto contains = [&copy](Ingredients i) { return std::find(copy.begin(), copy.end(), i) != copy.end(); };
    for (const auto& c : conditions) {
        switch (c.rule) {
        case Rule::must_not_contain_x:
            if (contains(c.mustNotContainIngredient)) return false;
            break;
        case Rule::must_contain_x:
            if (!contains(c.mustContainIngredient)) return false;
            removeFirst(c.mustContainIngredient);
            break;
        case Rule::must_contain_base:
            // The base is the front of what is left. With {A, B, C}, an earlier must_contain_x for
            // A makes B the base here.
            if (copy.empty() || copy.front() != c.mustContainAsBase) return false;
            removeFirst(c.mustContainAsBase);
            break;
        case Rule::specific_drink: {
            if (!c.predefinedDrink) {
                engine::Log::Warning("drink condition specific_drink names no recipe; the rule fails");
                return false;
            }
            predefinedDrinkIngredients = c.predefinedDrink->GetIngredientList();
            // The recipe is compared with the remaining copy, so ingredients taken by earlier
            // conditions no longer count towards it.
            if (predefinedDrinkIngredients.size() != copy.size() ||
                !QL_Static::CompareIngredientList(predefinedDrinkIngredients, copy))
                return false;
            break;
        }
        case Rule::specific_stat: {
            const int wanted[4] = {c.warmTier, c.coolTier, c.sweetTier, c.bitterTier};
            for (int i = 0; i < 4; ++i) {
                // A negative tier means the stat is not asked for. Wanted {-1, 2, -1, 3} skips
                // warmth and is decided by coolness: a served 2 passes, a served 1 fails.
                if (wanted[i] < 0) continue;
                int served = static_cast<size_t>(i) < tiers.size() ? tiers[static_cast<size_t>(i)] : 0;
                if (served < wanted[i]) return false;
                break;  // only the first stat asked for is tested
            }
            break;
        }
        case Rule::latte_art:
            if (latteArt != c.hasLatteArt) return false;
            break;
        // Compares the whole drink as served, not the shrinking copy, and the order of ingredients
        // counts.
        case Rule::previous_order: {
            auto profile = QL_Static::profileData;
            auto record = profile ? profile->GetBrewDataByBrewId(c.previousOrderBrewId) : nullptr;
            // The break leaves only the switch, so the condition counts as met and the next one is
            // tested.
            if (!record) break;  // that order was never served
            // Equal lengths first: a shorter record must not match a prefix of the drink.
            if (record->latteArtMade != latteArt || record->ingredients.size() != ingredients.size() ||
                !std::equal(record->ingredients.begin(), record->ingredients.end(), ingredients.begin()))
                return false;
            break;
        }
        case Rule::no_rule:
        default:
            break;
        }
    }
    return true;
}

// Decides the outcome but does not run it; the block waits for ExecuteNextBlock. actualTierList
// must already hold this drink's tiers, as specific_stat conditions read it.
void QL_DialogueManager::CheckDrink(const std::vector<Ingredients>& arrIngredient, bool latteart) {
    madeDrinkIngredients = arrIngredient;
    const QL_DrinkBranchingRule* chosen = nullptr;
    // The first match wins, so narrow rules must stand before broad ones in the list.
    for (const auto& rule : _ruleList)
        if (SpecificDrinkChecking(rule.rules, *madeDrinkIngredients, latteart, actualTierList)) {
            chosen = &rule;
            break;
        }
    if (!chosen && !_ruleList.empty()) {
        // The last rule doubles as the fallback, so its position in the list matters even when its
        // conditions fail.
        chosen = &_ruleList.back();
        engine::Log::Error(NO_RULE_MESSAGE);
    }
    if (chosen) {
        _affectionPts = chosen->affectionPoints;
        _targetBlock = chosen->targetBlock;
        _affectedCharacterKey = chosen->targetCharacter;
        servePending_ = true;
    } else {
        engine::Log::Error("drink order '" + _brewId + "' has no rule; no outcome block runs");
        // An empty block name makes ExecuteNextBlock return without running or awarding anything.
        _targetBlock.clear();
    }
    CheckedCurrentBlockTarget(_targetBlock);
    if (station && station->Exists()) station->ToggleBrewCanvas(false, false, "", nullptr);
    else if (auto* input = QL_ControllerInputManager::Instance())
        input->ChangeStateController(QL_ControllerInputManager::State::TWEENING);
}

// Reduces an outcome block's name to the word used in the serve statistics. "WrongOrder 2" has its
// last "Order" at 5, so the first 10 characters remain: "WrongOrder". A name without "Order" gives
// an empty string.
std::string QL_DialogueManager::OrderWord(const std::string& blockName) {
    // From the start of the name through its last "Order".
    size_t at = blockName.rfind("Order");
    if (at == std::string::npos) return {};
    std::string word = blockName.substr(0, at + 5);
    return word == "SpecificOrder" ? "CorrectOrder" : word;
}

void QL_DialogueManager::CheckedCurrentBlockTarget(const std::string& targetBlock) {
    auto profile = QL_Static::profileData;
    if (!profile) return;
    profile->AddGameStatisticProgress(
        QL_GameStatisticData::ConvertToKey(QL_GameStatisticType::SERVE_DRINK, OrderWord(targetBlock)), 1);
}

// Uses the brew id left by RequestDrink2, so it must run before another order replaces that id.
void QL_DialogueManager::SaveBrewedDrink(const std::vector<Ingredients>& arrIngredient, bool latteArtMade,
                                         const std::string& drinkName) {
    auto profile = QL_Static::profileData;
    if (!profile) return;
    auto record = std::make_shared<QL_BrewSaveData>();
    record->brewID = _brewId;
    record->ingredients = arrIngredient;
    record->latteArtMade = latteArtMade;
    profile->brewData.SetItem(_brewId, record);
    profile->AddGameStatisticProgress(
        QL_GameStatisticData::ConvertToKey(QL_GameStatisticType::SERVE_DRINK, _brewId + " " + drinkName), 1);
    // Saved last, so the profile already holds both the record and the new count.
    QL_SaveLoadManager::SaveProfileData();
}

void QL_DialogueManager::ExecuteNextBlock() {
    // One award per serve: a custom branch leaves _targetBlock set, and a later return from
    // brewing must not replay it.
    if (!madeDrinkIngredients || _targetBlock.empty() || !servePending_) return;
    servePending_ = false;
    // The name is copied and cleared before the block starts, so clearing cannot wipe a target
    // that the block itself sets through a custom branch.
    const std::string block = _targetBlock;
    _targetBlock.clear();
    if (_targetFlowchart) _targetFlowchart->ExecuteBlock(block);
    affectionCalculationBoundKey = _brewId;
    QL_Static::RaiseCharacterAffection(QL_Static::inGameDay, _brewId, _affectedCharacterKey, _affectionPts);
}

void QL_DialogueManager::CustomBranchSetup(engine::narrative::Flowchart* targetFlowchart,
                                           const std::vector<QL_CustomBranchingRule>& ruleList) {
    _targetFlowchart = targetFlowchart;
    _customBranchRuleList = ruleList;
    // The fallback below takes back(), which needs at least one rule.
    if (_customBranchRuleList.empty()) {
        engine::Log::Error("custom branch without rules; the story stays where it is");
        return;
    }
    int winner = CustomBranchCheck();
    if (winner >= 0) {
        JumpTo(_customBranchRuleList[static_cast<size_t>(winner)].targetBlock);
    } else {
        JumpTo(_customBranchRuleList.back().targetBlock);
        engine::Log::Error(NO_RULE_MESSAGE);
    }
}

namespace {

// The left operand is the actual value and the right one the rule's: LessThan with a = 3 and v = 5
// holds.
bool Compare(QL_Static::Comparator cmp, int a, int v) {
    using C = QL_Static::Comparator;
    switch (cmp) {
    case C::Equals: return a == v;
    case C::NotEquals: return a != v;
    case C::GreaterThanOrEquals: return a >= v;
    case C::GreaterThan: return a > v;
    case C::LessThanOrEquals: return a <= v;
    case C::LessThan: return a < v;
    }
    // Reached only by a value outside the listed comparators, which then counts as met.
    return true;
}

}  // namespace

// Returns the index of the first rule whose conditions all hold, or -1 when none does. A rule
// without conditions wins as soon as its game-completed requirement fits, so the rules after it
// are reached only when it does not.
int QL_DialogueManager::CustomBranchCheck() {
    auto profile = QL_Static::profileData;
    // No profile counts as not cleared: YES rules are passed over and NO rules stay open.
    const bool cleared = profile && profile->gameCleared;
    for (size_t i = 0; i < _customBranchRuleList.size(); ++i) {
        const auto& rule = _customBranchRuleList[i];
        if (rule.gameCompletedRequirement == GameCompletedRule::NO && cleared) continue;
        if (rule.gameCompletedRequirement == GameCompletedRule::YES && !cleared) continue;
        bool holds = true;
        for (const auto& c : rule.rules) {
            // Ends the list with holds still true; conditions after a no_rule entry are not read.
            if (c.rule == QL_Static::BranchRulesets::no_rule) break;
            if (c.rule == QL_Static::BranchRulesets::affection) {
                const auto& a = c.specificCharacterAffectionRule;
                int value = QL_Static::GetCharacterAffection(QL_Static::inGameDay, a.characterKey,
                                                             affectionCalculationBoundKey, true);
                // A value below -99 fails whatever the comparator: -100 does not satisfy even
                // LessThan 0.
                holds = value >= -99 && Compare(a.comparator, value, a.affection);
            } else if (c.rule == QL_Static::BranchRulesets::drink) {
                // A missing record fails here, whereas previous_order inside SpecificDrinkChecking
                // lets it pass.
                auto record = profile ? profile->GetBrewDataByBrewId(c.brewId) : nullptr;
                // Before any serve in this scene there are no served tiers: the recorded drink's own.
                holds = record && SpecificDrinkChecking(c.specificDrinkRuleList, record->ingredients, record->latteArtMade,
                                                        actualTierList.empty() ? TiersOf(record->ingredients)
                                                                               : actualTierList);
            } else if (c.rule == QL_Static::BranchRulesets::storyarc) {
                const auto& arc = c.storyArcRuleList;
                if (!arc.storyArcData) {
                    engine::Log::Warning("custom branch condition storyarc names no arc; the rule fails");
                    holds = false;
                } else {
                    auto data = profile ? profile->GetStoryArcData(arc.storyArcData->arcKey) : nullptr;
                    // An arc with no data in the profile fails, whichever status is asked for.
                    holds = data && data->endingStatus == arc.storyArcStatus;
                }
            }
            if (!holds) break;
        }
        if (holds) return static_cast<int>(i);
    }
    return -1;
}

void QL_DialogueManager::JumpTo(const std::string& block) {
    _targetBlock = block;
    engine::Log::Info("SUCCESS " + block);
    if (!_targetFlowchart) return;
    // Stopping must come first, or it would also end the block just started.
    _targetFlowchart->StopAllBlocks();
    _targetFlowchart->ExecuteBlock(block);
}

// Recolours the whole list on each call, so the balloon that was active before falls back by
// itself. A null or unlisted balloon leaves them all in the inactive colour.
void QL_DialogueManager::SetActiveSayDialogue(QL_SayDialogColors* activeDialogue, bool playerColorBallon) {
    for (auto* d : sayDialogues) {
        if (!d) continue;
        const bool active = d == activeDialogue;
        const engine::Color c = active ? (playerColorBallon ? playerActiveDialogueBoxColor : activeDialogueBoxColor)
                                       : (playerColorBallon ? playerNonActiveDialogueBoxColor : nonActiveDialogueBoxColor);
        d->panel = c;
        d->pointer = c;
        // Set, not raised each line: the active balloon sits just above the others.
        if (d->worldSpace) d->sortingOrder = active ? 11 : 10;
    }
}

// Auto dialogue rules out skipping, even with skipAllText on. Otherwise skipAllText allows it, or
// else the current dialogue id must be in the profile's list; without a profile the answer is then
// no. The result is also kept in fastForwardEnabled, which is why the listener added in Init can
// ignore the return value.
bool QL_DialogueManager::CheckCanSkipDialogue() {
    auto profile = QL_Static::profileData;
    bool can = true;
    if (autoDialog) can = false;
    else if (!skipAllText && (!profile || std::find(profile->dialoguesList.begin(), profile->dialoguesList.end(),
                                                    currentDialogueID) == profile->dialoguesList.end()))
        can = false;
    fastForwardEnabled = can;
    return can;
}

void QL_DialogueManager::SetTextSpeedWritter(float speed) {
    writterSpeed = speed;
    // The speed is stored first, so it is kept even when no listener is set.
    if (onTextSpeed) onTextSpeed(speed);
}

#pragma once
// The glue between the story flowcharts and the cafe: it opens a drink order, judges the served
// drink against the order's rules, records it, runs the outcome block once the camera is back and
// awards the affection; it also judges the custom story branches, keeps the affection bound key,
// colours the say dialogs and decides whether a line may be fast-forwarded.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/cafe/brewing/QL_BrewEventScriptableObject.h"
#include "game/core/registry/QL_GenericSingelton.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileRecords.h"
#include "game/story/controller/QL_CustomBranchingEventScriptableObject.h"

namespace engine::narrative {
class Flowchart;
}
class QL_CutInAnimationUI;
class QL_DrinkManager;
class QL_PauseMenuLink;
class QL_StageLink;
class QL_StationLink;

// A say dialog as the dialogue manager colours it: its panel and pointer colours and, for a
// world-space canvas, its sorting order.
struct QL_SayDialogColors {
    engine::Color panel = engine::Color::white();
    engine::Color pointer = engine::Color::white();
    bool worldSpace = false;
    int sortingOrder = 0;
};

class QL_DialogueManager : public QL_GenericSingelton<QL_DialogueManager> {
public:
    using Ingredients = QL_Static::Ingredients;
    static constexpr int WARM_IDX = 0, COOL_IDX = 1, SWEET_IDX = 2, BITTER_IDX = 3;
    static constexpr const char* NO_RULE_MESSAGE = "target block not found, using last block from branch rule";

    engine::narrative::Flowchart* _targetFlowchart = nullptr;
    std::string _affectedCharacterKey;
    std::vector<QL_DrinkBranchingRule> _ruleList;
    std::string _targetBlock;
    int _affectionPts = 0;
    std::string _targetCharacterBrewKey;
    std::string _brewId;
    std::string affectionCalculationBoundKey = QL_Static::AFFECTION_BIGININGDAY_BOUNDKEY;
    std::vector<QL_CustomBranchingRule> _customBranchRuleList;
    QL_CutInAnimationUI* cutInAnimationUI = nullptr;
    QL_DrinkManager* drinkManager = nullptr;
    QL_StageLink* stage = nullptr;
    QL_StationLink* station = nullptr;  // drinkManager as the dialogue calls it, set with the scene
    std::vector<int> actualTierList;
    std::vector<Ingredients> predefinedDrinkIngredients;
    std::optional<std::vector<Ingredients>> madeDrinkIngredients;  // none until the first serve
    std::vector<QL_SayDialogColors*> sayDialogues;
    std::string currentDialogueID;
    engine::Color playerActiveDialogueBoxColor = engine::Color::white();
    engine::Color playerNonActiveDialogueBoxColor = engine::Color::white();
    engine::Color activeDialogueBoxColor = engine::Color::white();
    engine::Color nonActiveDialogueBoxColor = engine::Color::white();
    float writterSpeed = 60;
    // Settings the skip rule reads (the options own them; the scene copies them in).
    bool autoDialog = false;
    bool skipAllText = false;
    DialogueSpeed dialogueSpeed = DialogueSpeed::DEFAULT;
    // The fast-forward button's state and hook (the dialogue presentation owns the button).
    bool fastForwardEnabled = false;
    bool fastForwardHeld = false;
    std::function<void(float)> onTextSpeed;  // sets every writer's speed

    // Scene components live and die with their scene.
    QL_DialogueManager() { singeltonDestroyOnLoad = true; }

    // Also listens, once, to the pause options' skip-dialogue change.
    void Init(QL_PauseMenuLink* pauseMenu = nullptr);
    void RequestDrink2(engine::narrative::Flowchart* targetFlowchart, const std::vector<QL_DrinkBranchingRule>& ruleList,
                       const std::string& affectedCharacterKey, const std::string& brewID);
    void SetActualTierList(const std::vector<int>& list) { actualTierList = list; }
    const std::vector<int>& GetActualTierList() const { return actualTierList; }
    void CheckDrink(const std::vector<Ingredients>& arrIngredient, bool latteart);
    void SaveBrewedDrink(const std::vector<Ingredients>& arrIngredient, bool latteArtMade, const std::string& drinkName);
    void ExecuteNextBlock();
    void CustomBranchSetup(engine::narrative::Flowchart* targetFlowchart, const std::vector<QL_CustomBranchingRule>& ruleList);
    void SetActiveSayDialogue(QL_SayDialogColors* activeDialogue, bool playerColorBallon);
    bool CheckCanSkipDialogue();
    bool GetFastFowardPress() const { return fastForwardEnabled && fastForwardHeld; }
    void SetTextSpeedWritter(float speed);
    void ChangeTextSpeedWritter() { SetTextSpeedWritter(writterSpeed); }

    // The drink conditions on a private copy of the ingredients (some conditions use one up).
    // `tiers` are the stat tiers a specific_stat condition reads.
    bool SpecificDrinkChecking(const std::vector<QL_SpecificDrinkRule>& conditions,
                               const std::vector<Ingredients>& ingredients, bool latteArt,
                               const std::vector<int>& tiers);
    // The order word of an outcome block name ("SpecificOrder" counts as "CorrectOrder").
    static std::string OrderWord(const std::string& blockName);
    // The four tiers of a triple, as the station computes them.
    static std::vector<int> TiersOf(const std::vector<Ingredients>& ingredients);
    // Whether a served drink awaits its outcome block (one award per serve).
    bool ServePending() const { return servePending_; }

private:
    void CheckedCurrentBlockTarget(const std::string& targetBlock);
    int CustomBranchCheck();
    void JumpTo(const std::string& block);
    bool servePending_ = false;
    bool skipListenerAdded_ = false;
};

// Judging served drinks and custom branches.
#include <gtest/gtest.h>

#include "engine/narrative/FlowchartLoader.h"
#include "game/cafe/brewing/QL_ScriptablePredefinedDrink.h"
#include "game/core/records/QL_ScriptableStoryArcData.h"
#include "game/persistence/QL_GameStatisticData.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/story/dialogue/QL_DialogueManager.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/World.h"

namespace nc::test {
namespace {

using I = QL_Static::Ingredients;
using R = QL_Static::DrinkRulesets;

// Puts the ingredient into all three ingredient fields, so one helper serves the contain, base and
// must-not-contain kinds. predefinedDrink stays unset, which the missing recipe case relies on.
QL_SpecificDrinkRule Rule(R kind, I ingredient = I::none) {
    QL_SpecificDrinkRule r;
    r.rule = kind;
    r.mustContainIngredient = r.mustContainAsBase = r.mustNotContainIngredient = ingredient;
    return r;
}
QL_SpecificDrinkRule Recipe(const char* id) {
    QL_SpecificDrinkRule r = Rule(R::specific_drink);
    r.predefinedDrink = QL_Static::GetPredefinedDrinkScriptableObject(id);
    return r;
}
// A tier of -1 means that the stat is not asked for, while 0 is a real request. The order warm,
// cool, sweet, bitter is also that of the tier lists passed to the judge.
QL_SpecificDrinkRule StatRule(int warm, int cool, int sweet, int bitter) {
    QL_SpecificDrinkRule r = Rule(R::specific_stat);
    r.warmTier = warm;
    r.coolTier = cool;
    r.sweetTier = sweet;
    r.bitterTier = bitter;
    return r;
}
// Holds only the ID of the earlier order. The drink itself is looked up in the profile's brewData
// when the condition is checked, so a test may store or change the record after building the rule.
QL_SpecificDrinkRule Previous(const char* brewId) {
    QL_SpecificDrinkRule r = Rule(R::previous_order);
    r.previousOrderBrewId = brewId;
    return r;
}

struct Judge : ::testing::Test {
    World world;
    QL_DialogueManager* judge = nullptr;
    Judge() {
        // Must come first, because the counters below are added to the profile that the new game
        // sets up.
        ScriptedPlayer::SetUpNewGame("Kai");
        // Adds the counters that the tests read through Served: the plain serve key, one for each
        // order word, and one that joins a brew ID with a drink name.
        for (auto t : {QL_GameStatisticType::SERVE_DRINK})
            for (const char* extra : {"", "CorrectOrder", "WrongOrder", "NotSoCorrectOrder", "Brew1-1 Espresso"})
                QL_Static::profileData->gameStatisticSaveDataDictionary.Add(QL_GameStatisticData::ConvertToKey(t, extra),
                                                                             std::make_shared<QL_GameStatisticSaveData>());
        judge = engine::GameObject::Create("Dialogue")->AddComponent<QL_DialogueManager>();
    }
    // The profile, the game day and the other QL_Static values are shared by the whole test
    // program, so they are reset here to keep one test's points and records out of the next.
    ~Judge() override { QL_Static::ResetForTests(); }
    // Takes the rules and the drink by value, so ingredients used up during the check never
    // disappear from the caller's own lists. The tiers default to zero and matter only to stat
    // conditions.
    bool Holds(std::vector<QL_SpecificDrinkRule> rule, std::vector<I> drink, bool latte = false,
               std::vector<int> tiers = {0, 0, 0, 0}) {
        return judge->SpecificDrinkChecking(rule, drink, latte, tiers);
    }
    // An empty extra reads the plain serve counter, which is separate from the counters for the
    // order words.
    float Served(const std::string& extra) const {
        return QL_Static::profileData->GetGameStatisticProgress(
            QL_GameStatisticData::ConvertToKey(QL_GameStatisticType::SERVE_DRINK, extra));
    }
};

TEST_F(Judge, DrinkConditionsUseUpTheIngredientsTheyMatch) {
    struct Case {
        const char* what;
        std::vector<QL_SpecificDrinkRule> rule;
        std::vector<I> drink;
        bool latte;
        bool holds;
    };
    // Conditions run in order and a matched ingredient leaves the list. With milk, coffee and
    // sugar, taking the milk moves coffee into first place, where it counts as the base; asked
    // alone, coffee is second and fails. For the same reason a recipe of three cannot match once
    // an earlier condition has left two. A recipe that is not set fails, but an earlier order with
    // no record holds.
    const std::vector<Case> cases = {
        {"milk taken first leaves coffee as the base", {Rule(R::must_contain_x, I::milk), Rule(R::must_contain_base, I::coffee)},
         {I::milk, I::coffee, I::sugar}, false, true},
        {"coffee alone is not the base", {Rule(R::must_contain_base, I::coffee)}, {I::milk, I::coffee, I::sugar}, false, false},
        {"two milks need two", {Rule(R::must_contain_x, I::milk), Rule(R::must_contain_x, I::milk)},
         {I::milk, I::milk, I::sugar}, false, true},
        {"two milks of one", {Rule(R::must_contain_x, I::milk), Rule(R::must_contain_x, I::milk)},
         {I::milk, I::coffee, I::sugar}, false, false},
        {"a recipe in its order", {Recipe("ChocobeeMiruku")}, {I::chocolate, I::honey, I::milk}, false, true},
        {"a recipe in another order", {Recipe("ChocobeeMiruku")}, {I::chocolate, I::milk, I::honey}, false, false},
        {"a recipe after a removal is shorter", {Rule(R::must_contain_x, I::milk), Recipe("ChocobeeMiruku")},
         {I::chocolate, I::honey, I::milk}, false, false},
        {"a missing recipe fails", {Rule(R::specific_drink)}, {I::coffee, I::coffee, I::coffee}, false, false},
        {"must not contain", {Rule(R::must_not_contain_x, I::milk)}, {I::coffee, I::milk, I::sugar}, false, false},
        {"latte art asked and made", {Rule(R::latte_art)}, {I::coffee, I::milk, I::milk}, false, true},
        {"latte art made but not asked", {Rule(R::latte_art)}, {I::coffee, I::milk, I::milk}, true, false},
        {"no conditions hold", {}, {I::tea, I::tea, I::tea}, false, true},
        {"an unrecorded earlier order holds", {Previous("Brew9-9")}, {I::tea, I::tea, I::tea}, false, true},
    };
    // The case's text is printed on failure, since the loop gives no other hint of which row went
    // wrong.
    for (const auto& c : cases) EXPECT_EQ(Holds(c.rule, c.drink, c.latte), c.holds) << c.what;
}

TEST_F(Judge, AStatConditionTestsOnlyTheFirstStatAsked) {
    // warmth 2 and sweetness 3 asked: only warmth counts.
    EXPECT_TRUE(Holds({StatRule(2, -1, 3, -1)}, {I::tea, I::tea, I::tea}, false, {2, 0, 0, 0}));
    // Sweetness reaches the 3 asked for, yet the condition fails on warmth alone, 1 against 2.
    EXPECT_FALSE(Holds({StatRule(2, -1, 3, -1)}, {I::tea, I::tea, I::tea}, false, {1, 0, 3, 0}));
    // With no stat asked for there is nothing to fail, so the condition holds.
    EXPECT_TRUE(Holds({StatRule(-1, -1, -1, -1)}, {I::tea, I::tea, I::tea}, false, {0, 0, 0, 0}));
}

TEST_F(Judge, APreviousOrderNeedsTheSameDrinkSlotForSlot) {
    auto record = std::make_shared<QL_BrewSaveData>();
    // The test keeps its own pointer to the stored record, so the shorter ingredient list set
    // further down reaches the profile without storing it again.
    record->brewID = std::string("Brew2-3");
    record->ingredients = {I::coffee, I::ginger, I::milk};
    QL_Static::profileData->brewData.SetItem("Brew2-3", record);
    EXPECT_TRUE(Holds({Previous("Brew2-3")}, {I::coffee, I::ginger, I::milk}));
    // The same three ingredients with the last two swapped are a different drink.
    EXPECT_FALSE(Holds({Previous("Brew2-3")}, {I::coffee, I::milk, I::ginger}));
    // The ingredients match here, so the latte flag alone makes the difference.
    EXPECT_FALSE(Holds({Previous("Brew2-3")}, {I::coffee, I::ginger, I::milk}, true));
    record->ingredients = {I::coffee, I::ginger};  // a shorter record never matches a prefix
    EXPECT_FALSE(Holds({Previous("Brew2-3")}, {I::coffee, I::ginger, I::milk}));
}

// Follows a serve in the order the judge needs: request, tiers, check, save, then the next block.
// The check picks the target block and counts the result, the save records the drink, and the
// points and affection are granted only on the way to the next block.
TEST_F(Judge, AServeIsJudgedCountedRecordedAndAwardedOnce) {
    auto* fc = engine::GameObject::Create("Day1")->AddComponent<engine::narrative::Flowchart>();
    fc->flowchartName = fc->localizationId = "Day1";
    // The blocks carry the names used as targets by the Brew1-1 rules, so ExecuteNextBlock finds a
    // block to run.
    fc->AddBlock("SpecificOrder1-1");
    fc->AddBlock("WrongOrder1-1");
    const auto& rules = QL_Static::brewLibrary.Get("Brew1-1")->branchingRules;
    judge->RequestDrink2(fc, rules, "Odalys", "Brew1-1");
    judge->SetActualTierList({3, 0, 0, 3});
    judge->CheckDrink({I::coffee, I::coffee, I::coffee}, false);
    EXPECT_EQ(judge->_targetBlock, "SpecificOrder1-1");
    EXPECT_EQ(Served("CorrectOrder"), 1);  // "SpecificOrder" counts as "CorrectOrder"
    judge->SaveBrewedDrink({I::coffee, I::coffee, I::coffee}, false, "Espresso");
    EXPECT_EQ(Served("Brew1-1 Espresso"), 1);
    judge->ExecuteNextBlock();
    // Custom branches count today's affection up to this key, so it moves on to the order just
    // awarded.
    EXPECT_EQ(judge->affectionCalculationBoundKey, "Brew1-1");
    EXPECT_EQ(QL_Static::profileData->baristaPoint, 2);
    judge->_targetBlock = "SpecificOrder1-1";  // as a custom branch leaves it
    judge->ExecuteNextBlock();                 // a later return from brewing awards nothing
    EXPECT_EQ(QL_Static::profileData->baristaPoint, 2);
    // The same order served again replaces its drink and its affection; the points grow again.
    judge->RequestDrink2(fc, rules, "Odalys", "Brew1-1");
    judge->CheckDrink({I::coffee, I::coffee, I::coffee}, false);
    judge->SaveBrewedDrink({I::coffee, I::coffee, I::coffee}, false, "Espresso");
    judge->ExecuteNextBlock();
    EXPECT_EQ(QL_Static::profileData->baristaPoint, 4);
    // Affection is kept per brew ID, so the second award of 2 overwrites the first and the sum
    // stays 2. baristaPoint is a running total and goes from 2 to 4.
    EXPECT_EQ(QL_Static::GetCharacterAffection(0, "Odalys", "Brew1-1", false), 2);
    EXPECT_EQ(QL_Static::profileData->brewData.Count(), 1);
}

TEST_F(Judge, WithNoRuleHoldingTheLastIsUsedAndLogged) {
    // The drink is nothing but tea, so neither mint nor lemon is found and both rules fail. The
    // last rule then serves as the fallback and brings its own block and its -1 affection with it.
    std::vector<QL_DrinkBranchingRule> rules(2);
    rules[0].rules = {Rule(R::must_contain_x, I::mint)};
    rules[0].targetBlock = "CorrectOrder9-1";
    rules[1].rules = {Rule(R::must_contain_x, I::lemon)};
    rules[1].targetBlock = "Outcome";
    rules[1].affectionPoints = -1;
    // The flowchart may be null here because the test stops after CheckDrink, which chooses a
    // block name without running the block.
    judge->RequestDrink2(nullptr, rules, "Odalys", "Brew9-1");
    judge->CheckDrink({I::tea, I::tea, I::tea}, false);
    EXPECT_EQ(judge->_targetBlock, "Outcome");
    EXPECT_EQ(judge->_affectionPts, -1);
    EXPECT_EQ(Served(""), 1);  // a block name without an order word counts the plain key
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, QL_DialogueManager::NO_RULE_MESSAGE));
}

TEST_F(Judge, CustomBranchesPickTheFirstAlternativeThatHolds) {
    using C = QL_Static::Comparator;
    auto* fc = engine::GameObject::Create("Day5")->AddComponent<engine::narrative::Flowchart>();
    for (const char* b : {"A", "B", "Fallback"}) fc->AddBlock(b);
    // Affection of an earlier day counts whole; today's only up to the bound key.
    QL_Static::inGameDay = 1;
    // Reads the present affection first and raises it by the difference, so the total is 5
    // whatever a new game starts with: from 2 it would add 3. The comparisons below depend on
    // exactly 5.
    const int base = QL_Static::GetCharacterAffection(1, "Hollis", judge->affectionCalculationBoundKey, true);
    QL_Static::RaiseCharacterAffection(0, "Brew1-1", "Hollis", 5 - base);
    ASSERT_EQ(QL_Static::GetCharacterAffection(1, "Hollis", judge->affectionCalculationBoundKey, true), 5);
    auto affection = [](const char* who, C cmp, int v) {
        QL_CustomBranchingSpecificRule r;
        r.rule = QL_Static::BranchRulesets::affection;
        r.specificCharacterAffectionRule = {cmp, who, v};
        return r;
    };
    // Placed ahead of a condition that cannot hold, Hollis at 99, to show that no_rule settles its
    // alternative at once.
    QL_CustomBranchingSpecificRule noRule;
    noRule.rule = QL_Static::BranchRulesets::no_rule;
    QL_CustomBranchingSpecificRule arc;
    arc.rule = QL_Static::BranchRulesets::storyarc;
    arc.storyArcRuleList.storyArcData = QL_Static::allStoryArcData.Get("OdalysArc");
    arc.storyArcRuleList.storyArcStatus = ArcEndingStatus::GOOD;
    QL_CustomBranchingSpecificRule drink;
    drink.rule = QL_Static::BranchRulesets::drink;
    drink.brewId = "Brew8-3";
    drink.specificDrinkRuleList = {Recipe("MilkyWay")};
    struct Case {
        const char* what;
        std::vector<QL_CustomBranchingRule> rules;
        const char* winner;
        bool logged;
    };
    // Alternatives are tried from the top and an empty condition list holds. An unknown character
    // fails even though -100 is less than 0. The error is logged only when nothing holds: in the
    // arc row the arc is not good and Hollis has 5 rather than 0, so Fallback is taken merely for
    // being last. In the row before it, B holds in its own right and nothing is logged.
    const std::vector<Case> cases = {
        {"GreaterThan 5 fails at 5", {{{affection("Hollis", C::GreaterThan, 5)}, "A", {}}, {{}, "B", {}}}, "B", false},
        {"GreaterThanOrEquals 5 holds at 5", {{{affection("Hollis", C::GreaterThanOrEquals, 5)}, "A", {}}}, "A", false},
        {"an unknown character is -100 and fails", {{{affection("Nobody", C::LessThan, 0)}, "A", {}}, {{}, "Fallback", {}}},
         "Fallback", false},
        {"no_rule wins before later conditions", {{{noRule, affection("Hollis", C::Equals, 99)}, "A", {}}}, "A", false},
        {"a cleared-only alternative is skipped", {{{}, "A", GameCompletedRule::YES}, {{}, "B", GameCompletedRule::NO}}, "B", false},
        {"an arc not good fails", {{{arc}, "A", {}}, {{affection("Hollis", C::Equals, 0)}, "Fallback", {}}}, "Fallback", true},
        {"an unserved order fails", {{{drink}, "A", {}}, {{}, "B", {}}}, "B", false},
    };
    for (const auto& c : cases) {
        // Cleared for each case, or the error from the arc row would still be found in the row
        // after it.
        world.log.Clear();
        // The blocks are shared by all the cases and A wins more than once, so the count is
        // compared with its value just before the call.
        const int runs = fc->FindBlock(c.winner)->ExecutionCount();
        judge->CustomBranchSetup(fc, c.rules);
        EXPECT_EQ(judge->_targetBlock, c.winner) << c.what;
        EXPECT_EQ(fc->FindBlock(c.winner)->ExecutionCount(), runs + 1) << c.what;
        EXPECT_EQ(world.log.Contains(engine::LogLevel::Error, QL_DialogueManager::NO_RULE_MESSAGE), c.logged) << c.what;
        // Stops the block that was just started, so the next case does not begin with it still
        // running.
        fc->StopAllBlocks();
    }
    // A recorded drink is judged by its own tiers when nothing was served in this scene.
    auto record = std::make_shared<QL_BrewSaveData>();
    // Storing the recipe's own ingredients under Brew8-3 turns the alternative that failed as
    // unserved into one whose recipe condition holds.
    record->ingredients = QL_Static::GetPredefinedDrinkScriptableObject("MilkyWay")->GetIngredientList();
    QL_Static::profileData->brewData.SetItem("Brew8-3", record);
    QL_SpecificDrinkRule warm = StatRule(0, -1, -1, -1);
    // The stat condition joins the recipe in the same list, so A wins only if both hold.
    drink.specificDrinkRuleList.push_back(warm);
    judge->CustomBranchSetup(fc, {{{drink}, "A", {}}, {{}, "B", {}}});
    EXPECT_EQ(judge->_targetBlock, "A");
}

TEST_F(Judge, FastForwardNeedsAReadLineUnlessAllTextIsSkippedAndNeverWithAutoDialogue) {
    judge->currentDialogueID = "SAY.Day1.3.";
    EXPECT_FALSE(judge->CheckCanSkipDialogue());
    QL_Static::profileData->dialoguesList.push_back("SAY.Day1.3.");
    EXPECT_TRUE(judge->CheckCanSkipDialogue());
    // The line has been read by now, so only autoDialog can turn the answer to false.
    judge->autoDialog = true;
    EXPECT_FALSE(judge->CheckCanSkipDialogue());
    EXPECT_FALSE(judge->fastForwardEnabled);
    judge->autoDialog = false;
    judge->skipAllText = true;
    // Moves to a line that is not in the read list, so the answer can rest only on skipAllText.
    judge->currentDialogueID = "SAY.Day9.1.";
    EXPECT_TRUE(judge->CheckCanSkipDialogue());
}

TEST_F(Judge, TheActiveBalloonSitsAboveTheOthersLineAfterLine) {
    QL_SayDialogColors a{.worldSpace = true}, b{.worldSpace = true};
    judge->sayDialogues = {&a, &b};
    judge->activeDialogueBoxColor = {1, 0, 0, 1};
    judge->nonActiveDialogueBoxColor = {0.5f, 0.5f, 0.5f, 1};
    // The same balloon is made active three times because the order must be set and not added to:
    // raising it by one for each line would end at 13 instead of 11.
    for (int line = 0; line < 3; ++line) judge->SetActiveSayDialogue(&a, false);
    EXPECT_EQ(a.sortingOrder, 11);
    EXPECT_EQ(b.sortingOrder, 10);
    EXPECT_EQ(a.panel, judge->activeDialogueBoxColor);
    EXPECT_EQ(b.pointer, judge->nonActiveDialogueBoxColor);
}

}  // namespace
}  // namespace nc::test

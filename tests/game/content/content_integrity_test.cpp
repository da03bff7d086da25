// Integrity of the shipped content: counts, order, keys and every reference resolving.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "game/content/QL_ContentLibrary.h"
#include "game/content/QL_ContentRows.h"
#include "game/persistence/QL_AchievementData.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using I = QL_Static::Ingredients;
using R = QL_Static::DrinkRulesets;

// Builds the game's content library once per suite and lets every test in this file read that one
// instance. Suite setup constructs it while a LogCapture is active, so anything the builder
// reports above Info level lands in problems_, which the first test turns into failures. The later
// tests check the rows through lib(), which hands out a const reference, so they can run in any
// order. Several expected totals support one another, so adding or removing a row usually means
// changing numbers in more than one test.
class ShippedContent : public ::testing::Test {
protected:
    // The capture must exist before the build starts, because the messages of interest are logged
    // while the library is being constructed. They are copied to problems_ as text, since the
    // capture is a local that is gone before the first test runs.
    static void SetUpTestSuite() {
        LogCapture log;
        lib_ = new QL_ContentLibrary(QL_BuildContentLibrary());
        for (const auto& l : log.Lines())
            if (l.level != LogLevel::Info) problems_.push_back(l.text);
    }
    // Frees the library after the last test of the suite. A record handle that must outlive this
    // point would need ownership of its own.
    static void TearDownTestSuite() {
        delete lib_;
        lib_ = nullptr;
    }
    static const QL_ContentLibrary& lib() { return *lib_; }
    // Owned by the suite: allocated in SetUpTestSuite and deleted in TearDownTestSuite. It is a
    // pointer so that building happens in setup, under the log capture, and not during static
    // initialisation.
    static QL_ContentLibrary* lib_;
    static std::vector<std::string> problems_;
};
QL_ContentLibrary* ShippedContent::lib_ = nullptr;
std::vector<std::string> ShippedContent::problems_;

// Adds one failure per logged message, so the test output shows the text of every problem and not
// just that the list was not empty.
TEST_F(ShippedContent, ResolvesCompletelyWithoutALoggedProblem) {
    for (const auto& p : problems_) ADD_FAILURE() << p;
    EXPECT_TRUE(problems_.empty());
}

// Compares the lists handed to the boot code with the library's own, element by element and in
// order. The elements are handles, so equality means the same record object and not a copy with
// equal fields. Brew events and gallery items sit behind a pointer in their source, hence the
// dereference. For the daily data just the count is compared.
TEST_F(ShippedContent, BootSourcesHoldTheSameRecordsInOrder) {
    const auto src = QL_MakeContentSources(lib());
    EXPECT_EQ(src.achievementLibrarySO.achievementDataList, lib().achievements);
    EXPECT_EQ(*src.brewLibrarySO.brewEventDataList, lib().brewEvents);
    EXPECT_EQ(src.storyArcLibrarySO.storyArcDataArray, lib().storyArcs);
    EXPECT_EQ(*src.galleryLibrarySO.galleryDataList, lib().galleryItems);
    EXPECT_EQ(src.allCharacterDataList, lib().characters);
    EXPECT_EQ(src.sosmedCharacterDataList, lib().socialMediaCharacters);
    EXPECT_EQ(src.predefinedDrinkList, lib().predefinedDrinks);
    EXPECT_EQ(src.dailyDataList.size(), 13u);
    EXPECT_EQ(src.musicList, lib().songs);
    EXPECT_EQ(src.ingredientList, lib().ingredients);
}

TEST_F(ShippedContent, RowCountsPerKind) {
    EXPECT_EQ(lib().ingredients.size(), 10u);
    EXPECT_EQ(lib().predefinedDrinks.size(), 30u);
    EXPECT_EQ(lib().brewEvents.size(), 47u);
    EXPECT_EQ(lib().customBranches.size(), 20u);
    EXPECT_EQ(lib().characters.size(), 13u);  // the twelve cast rows and "NekoAnselm"
    EXPECT_EQ(lib().dailyCharacters.size(), 13u);
    EXPECT_EQ(lib().dailyData.size(), 13u);
    EXPECT_EQ(lib().comicLayouts.size(), 10u);
    EXPECT_EQ(lib().storyArcs.size(), 11u);
    EXPECT_EQ(lib().storyArcEndings.size(), 21u);
    EXPECT_EQ(lib().achievements.size(), 24u);
    // Rules and alternatives live inside their parent rows, so they are summed here. The totals
    // agree with the breakdowns in later tests: 2 events with 1 rule, 11 with 2, 17 with 3 and 17
    // with 4 give 2 + 22 + 51 + 68 = 143, and 19 custom branches with 2 alternatives plus one with
    // 4 give 42.
    size_t rules = 0, alternatives = 0;
    for (const auto& e : lib().brewEvents) rules += e->branchingRules.size();
    for (const auto& b : lib().customBranches) alternatives += b->branchingRules.size();
    EXPECT_EQ(rules, 143u);
    EXPECT_EQ(alternatives, 42u);
}

TEST_F(ShippedContent, IngredientsCarryTheirKindAndStats) {
    std::set<I> kinds;
    for (const auto& i : lib().ingredients) {
        EXPECT_EQ(nc::content::IngredientFromName(i->ingredientID), i->ingredientType);
        // Works on a copy because the record is shared by the whole suite. Setting the type to
        // none first proves that SetIngredientType works the kind out again from the other fields
        // and does not merely leave the old value in place.
        QL_ScriptableIngredient copy = *i;
        copy.ingredientType = I::none;
        copy.SetIngredientType();
        EXPECT_EQ(copy.ingredientType, i->ingredientType);
        kinds.insert(i->ingredientType);
    }
    // Ten kinds from ten rows means that no two ingredients share a kind. Sugar exists in the enum
    // but has no row, so a lookup by that kind has nothing to find.
    EXPECT_EQ(kinds.size(), 10u);
    EXPECT_FALSE(kinds.count(I::sugar));
    // coffee base, milk primary, milk secondary
    auto coffee = lib().FindIngredient(I::coffee), milk = lib().FindIngredient(I::milk);
    ASSERT_TRUE(coffee && milk);
    // The stat arrays are indexed by slot: 0 for base, 1 for primary, 2 for secondary. A drink's
    // stat is the sum over its three slots, so coffee with milk twice takes element 0 from coffee
    // and elements 1 and 2 from milk. Swapping two entries within a row would change what an
    // ingredient adds in a given slot.
    EXPECT_EQ(coffee->warmth[0] + milk->warmth[1] + milk->warmth[2], 4);
    EXPECT_EQ(coffee->coolness[0] + milk->coolness[1] + milk->coolness[2], 3);
    EXPECT_EQ(coffee->sweetness[0] + milk->sweetness[1] + milk->sweetness[2], 0);
    EXPECT_EQ(coffee->bitterness[0] + milk->bitterness[1] + milk->bitterness[2], 4);
    EXPECT_TRUE(milk->isDecoration == false && !milk->baseDrinkImage.empty());
}

TEST_F(ShippedContent, DrinksUnlockedAndLatteArtFromTheStart) {
    std::vector<std::string> unlocked, latte;
    // Holds ordered ingredient lists, so the same ingredients in a different slot order count as a
    // different recipe. Thirty distinct entries for thirty drinks shows that no list occurs twice.
    std::set<std::vector<I>> triples;
    for (const auto& d : lib().predefinedDrinks) {
        if (d->unlock) unlocked.push_back(d->drinkID);
        if (d->enableLatteArt) latte.push_back(d->drinkID);
        triples.insert(d->GetIngredientList());
    }
    // The vectors are filled in library order, so this comparison pins the relative order of these
    // rows as well as which ones carry the flag.
    EXPECT_EQ(unlocked, (std::vector<std::string>{"CaffLatte", "Cappuccino", "DarkChocolate", "Espresso", "GreenTeaLatte"}));
    EXPECT_EQ(latte, (std::vector<std::string>{"CaffLatte", "Cappuccino", "GreenTeaLatte"}));
    EXPECT_EQ(triples.size(), 30u) << "two recipes share one triple, so one can never be matched";
    EXPECT_EQ(lib().FindDrink("Espresso")->GetIngredientList(), (std::vector<I>{I::coffee, I::coffee, I::coffee}));
    // Every recipe can be brewed: a base-allowed base, mix-allowed or repeated-base slots.
    for (const auto& d : lib().predefinedDrinks) {
        auto base = lib().FindIngredient(d->baseIngredient);
        ASSERT_TRUE(base) << d->drinkID;
        EXPECT_EQ(base->base_allow, 1) << d->drinkID;
        for (I slot : {d->primaryIngredient, d->secondaryIngredient}) {
            auto ing = lib().FindIngredient(slot);
            ASSERT_TRUE(ing) << d->drinkID;
            // A slot may repeat the base even if that ingredient is not allowed as a mix.
            // Espresso, with coffee in all three slots, passes through the second half of this
            // condition whatever coffee's mix_allow says.
            EXPECT_TRUE(ing->mix_allow == 1 || slot == d->baseIngredient) << d->drinkID;
        }
    }
}

// Checks the naming scheme that ties a brew event to its story blocks: one of four outcome words
// followed by the event id without its prefix. For "Brew2-3" the accepted names are
// "SpecificOrder2-3", "CorrectOrder2-3", "NotSoCorrectOrder2-3" and "WrongOrder2-3". A renamed
// event therefore needs its target blocks renamed too.
TEST_F(ShippedContent, BrewRuleGroupsFollowTheEventsAndNameTheirBlocks) {
    const std::string first = lib().brewEvents.front()->id, last = lib().brewEvents.back()->id;
    EXPECT_EQ(first, "Brew1-1");
    EXPECT_EQ(last, "Brew13-2");
    EXPECT_EQ(lib().brewEvents.front()->branchingRules.size(), 4u);
    EXPECT_EQ(lib().brewEvents.back()->branchingRules.size(), 3u);
    std::map<size_t, int> bySize;
    static const char* kWords[] = {"SpecificOrder", "CorrectOrder", "NotSoCorrectOrder", "WrongOrder"};
    for (const auto& e : lib().brewEvents) {
        ASSERT_FALSE(e->branchingRules.empty()) << e->id;
        ++bySize[e->branchingRules.size()];
        const std::string suffix = e->id.substr(4);  // without "Brew"
        for (const auto& r : e->branchingRules) {
            bool named = false;
            for (const char* w : kWords) named = named || r.targetBlock == std::string(w) + suffix;
            EXPECT_TRUE(named) << e->id << " -> " << r.targetBlock;
            EXPECT_TRUE(r.ruleDescription.empty());
            // Points may be negative: a rule can cost up to 2 affection or give up to 9.
            EXPECT_GE(r.affectionPoints, -2);
            EXPECT_LE(r.affectionPoints, 9);
            // Two cast keys are credited under another name. An order for "Werebrannoc" raises or
            // lowers "Brannoc", and one for "NekoAnselm" does so for "Anselm"; every other order
            // credits the character it names.
            const std::string expected = e->targetCharacterBrew == "Werebrannoc" ? "Brannoc"
                                         : e->targetCharacterBrew == "NekoAnselm" ? "Anselm"
                                                                                  : e->targetCharacterBrew;
            EXPECT_EQ(r.targetCharacter, expected) << e->id;
            for (const auto& c : r.rules) {
                if (c.rule == R::specific_drink) { EXPECT_TRUE(c.predefinedDrink) << e->id; }
                // A tier of -1 means that no threshold was given. Conditions of other kinds must
                // leave these tiers at that value, so a number entered in the wrong row shows up
                // here.
                if (c.rule != R::specific_stat) {
                    EXPECT_EQ(c.sweetTier, -1);
                    EXPECT_EQ(c.warmTier, -1);
                }
            }
        }
        // From day 6 on nothing is disabled.
        const int day = std::stoi(e->id.substr(4));
        if (day >= 6) { EXPECT_TRUE(e->disableIngredientsList.empty()) << e->id; }
        // The equality works both ways: every day 10 event must have a barista record, and an
        // event on another day must not have one.
        EXPECT_EQ(e->theBarista != nullptr, day == 10) << e->id;
    }
    // Maps the number of rules to the number of events that have that many. The counts add up to
    // the 47 events: 2 + 11 + 17 + 17.
    EXPECT_EQ(bySize, (std::map<size_t, int>{{1, 2}, {2, 11}, {3, 17}, {4, 17}}));
    EXPECT_EQ(lib().FindBrewEvent("Brew10-1")->theBarista->characterNameKey, "Zephan");
    EXPECT_TRUE(lib().FindBrewEvent("Brew10-1")->theBarista->baristaHandSprite);
}

// Pins totals per condition kind along with single rows that look unusual but are intended to stay
// as they are, so that tidying the data cannot change them unnoticed.
TEST_F(ShippedContent, ConditionCountsAndQuirksStay) {
    std::map<R, int> kinds;
    int empty = 0;
    for (const auto& e : lib().brewEvents)
        for (const auto& r : e->branchingRules) {
            // A rule without conditions is valid content, and 37 rules are like that. The first
            // rule of "Brew10-1", checked at the end of this test, is one of them.
            if (r.rules.empty()) ++empty;
            for (const auto& c : r.rules) ++kinds[c.rule];
        }
    EXPECT_EQ(empty, 37);
    EXPECT_EQ(kinds[R::must_contain_x], 49);
    EXPECT_EQ(kinds[R::must_contain_base], 47);
    EXPECT_EQ(kinds[R::specific_drink], 34);
    EXPECT_EQ(kinds[R::must_not_contain_x], 16);
    EXPECT_EQ(kinds[R::specific_stat], 14);
    EXPECT_EQ(kinds[R::latte_art], 4);
    EXPECT_EQ(kinds[R::previous_order], 1);

    // Two neighbouring rules lead to the same block through different conditions, one asking for a
    // coffee base and the other for ginger in the drink. They are separate rows and must not be
    // merged as duplicates.
    const auto& b23 = lib().FindBrewEvent("Brew2-3")->branchingRules;
    EXPECT_EQ(b23[1].targetBlock, "NotSoCorrectOrder2-3");
    EXPECT_EQ(b23[2].targetBlock, "NotSoCorrectOrder2-3");
    EXPECT_EQ(b23[1].rules[0].mustContainAsBase, I::coffee);
    EXPECT_EQ(b23[2].rules[0].mustContainIngredient, I::ginger);

    // A previous_order condition names another brew event by its id, here "Brew2-3" from within
    // "Brew2-4". It is the single condition of this kind, so renaming "Brew2-3" has to reach this
    // field as well.
    const auto& prev = lib().FindBrewEvent("Brew2-4")->branchingRules[0].rules[0];
    EXPECT_EQ(prev.rule, R::previous_order);
    EXPECT_EQ(prev.previousOrderBrewId, "Brew2-3");

    const auto& b112 = lib().FindBrewEvent("Brew11-2")->branchingRules;
    EXPECT_EQ(b112[0].affectionPoints, -2);
    EXPECT_EQ(b112[1].affectionPoints, -1);
    EXPECT_EQ(b112[2].affectionPoints, 4);

    // Every threshold the rows give stays, even those the judge never looks at.
    const auto& stat = lib().FindBrewEvent("Brew4-1")->branchingRules[0].rules[2];
    EXPECT_EQ(stat.rule, R::specific_stat);
    EXPECT_EQ(stat.sweetTier, -1);
    EXPECT_EQ(stat.bitterTier, 3);
    EXPECT_EQ(stat.warmTier, 3);
    EXPECT_EQ(stat.coolTier, -1);
    const auto& any = lib().FindBrewEvent("Brew4-1-1")->branchingRules[2].rules[0];
    EXPECT_EQ(any.rule, R::specific_stat);
    // Four tiers of -1 add up to -4, so this is a specific_stat condition that sets no threshold.
    // It stays in the data as a condition of its own, unlike a rule whose condition list is empty.
    EXPECT_EQ(any.sweetTier + any.bitterTier + any.warmTier + any.coolTier, -4);
    EXPECT_TRUE(lib().FindBrewEvent("Brew10-1")->branchingRules[0].rules.empty());
}

TEST_F(ShippedContent, CustomBranchesGatherAlternativesById) {
    // Counts alternatives by the game completion state they ask for. The expected 34 + 3 + 5
    // equals the 42 alternatives counted in RowCountsPerKind.
    std::map<GameCompletedRule, int> requirements;
    for (const auto& b : lib().customBranches) {
        EXPECT_EQ(b->branchingRules.size(), b->id == "CustomBranch11-MirelCorrin" ? 4u : 2u) << b->id;
        for (const auto& alt : b->branchingRules) {
            ++requirements[alt.gameCompletedRequirement];
            for (const auto& c : alt.rules) {
                // Which field of a condition matters depends on its kind: a story arc record, a
                // character key or a brew event id. The arc is held as a direct reference, while
                // the other two are text and have to be looked up in the library to prove that
                // they resolve.
                if (c.rule == QL_Static::BranchRulesets::storyarc) { EXPECT_TRUE(c.storyArcRuleList.storyArcData); }
                if (c.rule == QL_Static::BranchRulesets::affection) {
                    EXPECT_TRUE(lib().FindCharacter(c.specificCharacterAffectionRule.characterKey));
                }
                if (c.rule == QL_Static::BranchRulesets::drink) { EXPECT_TRUE(lib().FindBrewEvent(c.brewId)); }
            }
        }
    }
    EXPECT_EQ(requirements, (std::map<GameCompletedRule, int>{
                                {GameCompletedRule::ANY, 34}, {GameCompletedRule::NO, 3}, {GameCompletedRule::YES, 5}}));
    const auto had = lib().FindCustomBranch("CustomBranch14-BrannocHad");
    // The position of an alternative is part of the content, so both targets are checked by index.
    EXPECT_EQ(had->branchingRules[0].targetBlock, "Chapter14-BrannocHad");
    EXPECT_EQ(had->branchingRules[1].targetBlock, "Chapter14-1-1");
    const auto pub = lib().FindCustomBranch("CustomBranch-OdalysPub");
    // Stops the test if the count is off, because the next lines read the ninth condition at index
    // 8.
    ASSERT_EQ(pub->branchingRules[0].rules.size(), 9u);
    EXPECT_EQ(pub->branchingRules[0].rules[8].specificCharacterAffectionRule.characterKey, "Odalys");
    EXPECT_EQ(pub->branchingRules[0].rules[8].specificCharacterAffectionRule.affection, 16);
    const auto arc5 = lib().FindCustomBranch("CustomBranch-BaristaArc5");
    EXPECT_EQ(arc5->branchingRules[0].rules[5].storyArcRuleList.storyArcData->arcKey, "odalysArc");
    const auto zephan = lib().FindCustomBranch("CustomBranch8-Zephan");
    EXPECT_EQ(zephan->branchingRules[0].rules[0].specificDrinkRuleList[0].predefinedDrink->drinkID, "MilkyWay");
}

TEST_F(ShippedContent, CastAndDays) {
    std::vector<std::string> unlocked;
    for (const auto& c : lib().characters)
        if (c->unlock) unlocked.push_back(c->characterNameKey);
    // One character is unlocked at the start. A second one, or a different one, fails the
    // comparison.
    EXPECT_EQ(unlocked, std::vector<std::string>{"Odalys"});
    EXPECT_EQ(lib().FindCharacter("Kessa")->baseAffectionPoint, 5);
    EXPECT_EQ(lib().FindCharacter("Odalys")->baseAffectionPoint, 3);
    EXPECT_EQ(lib().FindCharacter("Brannoc")->baseAffectionPoint, 3);
    // "NekoAnselm" is a cast row of its own that starts with the same affection as "Anselm". The
    // two vibration values equal the defaults of a new character record.
    const auto neko = lib().FindCharacter("NekoAnselm");
    ASSERT_TRUE(neko);
    EXPECT_EQ(neko->baseAffectionPoint, lib().FindCharacter("Anselm")->baseAffectionPoint);
    EXPECT_FALSE(neko->unlock);
    EXPECT_FLOAT_EQ(neko->vibrateIntensity, 0.5f);
    EXPECT_FLOAT_EQ(neko->durationVibrate, 0.3f);
    for (const auto& s : lib().socialMediaCharacters) EXPECT_NE(s->characterNameKey, "NekoAnselm");
    // Keeps the loop above honest, since it would pass without checking anything if the list were
    // empty.
    EXPECT_FALSE(lib().socialMediaCharacters.empty());

    for (size_t d = 0; d < lib().dailyData.size(); ++d) {
        const auto& cast = lib().dailyData[d]->appearingCharacter->charactersAppearing;
        // Days count from 1 while the list counts from 0, so dailyData[10] below is day 11 and
        // dailyData[11] is day 12.
        const size_t day = d + 1;
        EXPECT_EQ(cast.size(), (day == 1 || day == 7 || day == 13) ? 3u : 4u) << day;
        const bool odalys =
            std::any_of(cast.begin(), cast.end(), [](const auto& c) { return c->characterNameKey == "Odalys"; });
        // Compares two booleans, so it demands that Odalys appears on every day except day 9 and
        // also that she is absent on that day.
        EXPECT_EQ(odalys, day != 9) << day;
        EXPECT_TRUE(lib().dailyData[d]->weatherData) << day;
        EXPECT_TRUE(lib().dailyData[d]->isDayLoadable);
    }
    EXPECT_EQ(lib().dailyData[10]->appearingCharacter->charactersAppearing[3]->characterNameKey, "Werebrannoc");
    // Compares handles: day 12 must refer to the very record that FindCharacter returned, not to a
    // second one with the same key.
    EXPECT_EQ(lib().dailyData[11]->appearingCharacter->charactersAppearing[3], neko);
    // Every character named by an order is a cast record.
    for (const auto& e : lib().brewEvents) EXPECT_TRUE(lib().FindCharacter(e->targetCharacterBrew)) << e->id;
    // Profile pictures lead to gallery items.
    for (const auto& c : lib().socialMediaCharacters)
        for (const auto& p : c->characterProfilePicture) EXPECT_TRUE(p->galleryDataSO) << c->characterNameKey;
}

TEST_F(ShippedContent, ComicLayouts) {
    const auto& l = lib().comicLayouts;
    EXPECT_EQ(l[0]->comicPanelID, "comicPanleLayout2Default");
    // Two layout rows may share one prefab, so the prefab does not identify a layout.
    EXPECT_EQ(l[8]->comicPanelLayoutUIPrefab, l[0]->comicPanelLayoutUIPrefab);
    EXPECT_TRUE(l[3]->postionLayout.empty());
    EXPECT_TRUE(l[4]->postionLayout.empty());
    // The same position may occur twice in a row, so the list must not be reduced to unique names.
    EXPECT_EQ(l[6]->postionLayout, (std::vector<std::string>{"MiddleLeft", "MiddleLeft"}));
    // rfind with position 0 can match nowhere but at the start, so a result of 0 means "begins
    // with". The first five ids begin with "comicPanle" and the rest with "comicPanel". Both
    // spellings are part of the stored ids, and changing either breaks an exact match on them.
    for (size_t i = 0; i < l.size(); ++i)
        EXPECT_EQ(l[i]->comicPanelID.rfind(i < 5 ? "comicPanle" : "comicPanel", 0), 0u) << i;
}

TEST_F(ShippedContent, StoryArcsAndEndings) {
    std::map<std::string, int> endingsPerArc;
    for (const auto& e : lib().storyArcEndings) {
        // An ending without its arc stops the test here, because the next line reads the arc's
        // name.
        ASSERT_TRUE(e->storyArcData) << e->name;
        ++endingsPerArc[e->storyArcData->name];
        EXPECT_FALSE(e->executeUnlockGalleryWhenRun) << e->name;
        const bool names = !e->unlockAchivementSOList.empty();
        // The flag and the list have to agree: an ending that names achievements must have the
        // flag set, and one that names none must have it off.
        EXPECT_EQ(names, e->executeUnlockAchievementWhenRun) << e->name;
        // Endings whose name starts with "Barista" unlock no gallery item; every other ending
        // unlocks exactly one.
        EXPECT_EQ(e->unlockGallerySOList.size(), e->name.rfind("Barista", 0) == 0 ? 0u : 1u) << e->name;
    }
    // Ten arcs with two endings and "ZephanArc" with one give the 21 endings counted earlier. An
    // arc that no ending refers to reads as 0 from the map and fails.
    for (const auto& a : lib().storyArcs)
        EXPECT_EQ(endingsPerArc[a->name], a->name == "ZephanArc" ? 1 : 2) << a->name;
    EXPECT_EQ(lib().FindStoryArcEnding("ZephanArcEnding")->flag, ArcEndingStatus::GOOD);
    EXPECT_EQ(lib().FindStoryArcEnding("MirelCorrinArcGoodEnding")->unlockAchivementSOList[0]->achievementId,
              "ACH_FINISH_MIREL_CORRIN_ARC");
    EXPECT_EQ(lib().FindStoryArcEnding("LisetteAnselmArcGoodEnding")->unlockAchivementSOList[0]->achievementId,
              "ACH_FINISH_LISETTE_ANSELM_ARC");
    // Keys are unique within the kind.
    std::set<std::string> keys;
    // insert reports false in its second value when the key is already in the set, so a repeated
    // arcKey fails here.
    for (const auto& a : lib().storyArcs) EXPECT_TRUE(keys.insert(a->arcKey).second);
}

// An achievement may depend solely on ones that stand before it in the list. That rules out cycles
// and lets a single pass from front to back meet every dependency before the achievement that
// needs it, so moving a row can break this rule.
TEST_F(ShippedContent, AchievementsDependBackwards) {
    const auto& list = lib().achievements;
    for (size_t i = 0; i < list.size(); ++i)
        for (const auto& dep : list[i]->dependencies) {
            auto at = std::find(list.begin(), list.end(), dep);
            ASSERT_NE(at, list.end());
            EXPECT_LT(static_cast<size_t>(at - list.begin()), i) << list[i]->achievementId;
        }
    const auto all = lib().FindAchievement("ACH_UNLOCK_ALL");
    EXPECT_TRUE(all->unlockCondition.empty());
    ASSERT_EQ(all->dependencies.size(), 23u);
    // The 23 dependencies are the first 23 achievements in list order. Together with the backwards
    // rule and the total of 24, this makes "ACH_UNLOCK_ALL" the last row, so a new achievement
    // goes before it and into its dependencies.
    for (size_t i = 0; i < 23; ++i) EXPECT_EQ(all->dependencies[i], list[i]);

    const auto wolf = lib().FindAchievement("ACH_SERVE_BRANNOCHAD_WEREWOLF");
    ASSERT_EQ(wolf->unlockCondition.size(), 2u);
    // MissionKey joins the parts of a condition into one string, spaces included, as in "Brew10-3
    // Brannoc Had". The complete text is pinned, so a change to either the row or the way the key
    // is joined shows up here.
    EXPECT_EQ(wolf->unlockCondition[0].MissionKey(), "FINISH_DAY_10");
    EXPECT_EQ(wolf->unlockCondition[1].MissionKey(), "SERVE_DRINK_Brew10-3 Brannoc Had");

    // Groups achievements by the stat they share. Rows without a statsID are left out, and the
    // three challenge mode achievements use one stat between them.
    std::map<std::string, std::vector<std::string>> stats;
    for (const auto& a : list)
        if (!a->statsID.empty()) stats[a->statsID].push_back(a->achievementId);
    EXPECT_EQ(stats.size(), 4u);
    EXPECT_EQ(stats["stat_challenge_mode_correct"].size(), 3u);
    for (const char* id : {"ACH_10_DRINK_CHALLENGEMODE", "ACH_25_DRINK_CHALLENGEMODE", "ACH_50_DRINK_CHALLENGEMODE"}) {
        const auto a = lib().FindAchievement(id);
        EXPECT_TRUE(a->isOneRun);
        EXPECT_TRUE(a->unlockCondition[0].isOnOneRun);
        EXPECT_EQ(a->unlockCondition[0].MissionKey(), "SERVE_DRINK_SurvivalCorrect");
    }
    EXPECT_EQ(lib().FindAchievement("ACH_50_DRINK_CHALLENGEMODE")->dependencies.size(), 2u);
    const auto latte = lib().FindAchievement("ACH_TIME_SPENT_LATTEART")->unlockCondition[0];
    EXPECT_EQ(latte.MissionKey(), "LATTE_ART_Time");
    // The target is stored as text, so it is compared with a string and not with a number.
    EXPECT_EQ(latte.targetVarValue, "3600");
    // The key is spelled this way in the content, and lookups have to use the same spelling.
    EXPECT_TRUE(lib().FindAchievement("ACH_UNLOCK_ALL_CHARCTER_MAX"));
    for (const auto& a : list) {
        EXPECT_TRUE(a->unlockGallery.empty());
        EXPECT_FALSE(a->achievementName.empty()) << a->achievementId;
    }
}

TEST_F(ShippedContent, EveryTermTheContentNamesHasEnglishText) {
    using engine::Localization;
    engine::LogCapture log;
    // The localisation tables are global, so they are emptied first to keep terms loaded by
    // another test from hiding a missing one, and emptied again at the end.
    Localization::Clear();
    Localization::SetCurrentLanguage("English");
    ASSERT_TRUE(Localization::LoadFolder(Localization::DefaultFolder()));
    std::vector<std::string> terms;
    for (const auto& c : lib().characters) {
        if (!c->generalInfoKey.empty()) terms.push_back("characterInfo/" + c->generalInfoKey);
        for (const auto& d : c->description) terms.push_back("characterInfo/" + d);
        // Character name terms use the key in lower case, so "Kessa" is looked up as
        // "characterName/kessa". The cast to unsigned char is needed because std::tolower is
        // undefined for negative char values.
        std::string lower = c->characterNameKey;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        terms.push_back("characterName/" + lower);
    }
    for (const auto& d : lib().predefinedDrinks) {
        // Terms are built from the id plus a suffix: "Espresso" needs both
        // "drinkList/EspressoName" and "drinkList/EspressoDescription". A new drink therefore
        // needs two rows of text.
        terms.push_back("drinkList/" + d->drinkID + "Name");
        terms.push_back("drinkList/" + d->drinkID + "Description");
    }
    // Ingredient terms are built from the record's name, not from its ingredientID.
    for (const auto& i : lib().ingredients) terms.push_back("drinkDescription/" + i->name + "Name");
    for (const auto& c : lib().comics) terms.push_back("comicUI/" + c->comicTitleTermId);
    for (const auto& a : lib().achievements) {
        terms.push_back("achievements/" + a->achievementName);
        terms.push_back("achievements/" + a->achievementDescription);
        terms.push_back("achievements/" + a->achievementDescriptionHowToUnlock);
    }
    // EXPECT lets the loop go on after a miss, so one run lists every term without text.
    for (const auto& t : terms) EXPECT_NE(Localization::Find(t), nullptr) << t;
    Localization::Clear();
}

}  // namespace

// The drink orders and custom branches as data files: the loaded records equal the rows they were
// made from, a writer adds an order in a file of their own, and each mistake a writer can make in
// them is reported with its file, its line and the name it most likely meant, while the rest loads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/narrative/ContentCheck.h"
#include "game/content/QL_ContentLibrary.h"
#include "game/content/QL_ContentTables.h"
#include "tests/game/content/data_rows_expected.h"

namespace {

namespace fs = std::filesystem;
namespace ex = nc::content::expected;
using engine::LogCapture;
using engine::LogLevel;
// Comes from the build as a macro. The fixture below only copies from this folder, into a scratch
// folder that its tests then change.
const fs::path kAssetsDir = NIGHTCAFE_ASSETS_DIR;

// The record the game built from a condition row before the rows became data.
QL_SpecificDrinkRule ExpectedDrinkRule(const QL_ContentLibrary& lib, const ex::DrinkCondition& c) {
    using K = QL_Static::DrinkRulesets;
    // The rule starts with its defaults and the switch sets just what the condition's kind uses.
    // The other fields are compared later too, so a loader that wrote into a field of another kind
    // would be caught.
    QL_SpecificDrinkRule r;
    r.rule = c.kind;
    switch (c.kind) {
        case K::must_contain_x: r.mustContainIngredient = c.ingredient; break;
        case K::must_contain_base: r.mustContainAsBase = c.ingredient; break;
        case K::must_not_contain_x: r.mustNotContainIngredient = c.ingredient; break;
        case K::latte_art: r.hasLatteArt = c.latteArt; break;
        case K::specific_stat:
            r.sweetTier = c.sbwc[0];
            r.bitterTier = c.sbwc[1];
            r.warmTier = c.sbwc[2];
            r.coolTier = c.sbwc[3];
            break;
        case K::specific_drink: r.predefinedDrink = lib.FindDrink(c.key); break;
        case K::previous_order: r.previousOrderBrewId = c.key; break;
        default: break;
    }
    return r;
}

void ExpectSameDrinkRules(const std::vector<QL_SpecificDrinkRule>& got, const std::vector<QL_SpecificDrinkRule>& want,
                          const std::string& where) {
    // The loop indexes both lists with one counter, so unequal sizes have to stop here. ASSERT
    // leaves only this helper; the calling test goes on to its next rule.
    ASSERT_EQ(got.size(), want.size()) << where;
    for (size_t i = 0; i < got.size(); ++i) {
        const auto& a = got[i];
        const auto& b = want[i];
        const std::string at = where + " condition " + std::to_string(i + 1);
        EXPECT_EQ(a.rule, b.rule) << at;
        EXPECT_EQ(a.sweetTier, b.sweetTier) << at;
        EXPECT_EQ(a.bitterTier, b.bitterTier) << at;
        EXPECT_EQ(a.warmTier, b.warmTier) << at;
        EXPECT_EQ(a.coolTier, b.coolTier) << at;
        EXPECT_EQ(a.mustContainIngredient, b.mustContainIngredient) << at;
        EXPECT_EQ(a.mustContainAsBase, b.mustContainAsBase) << at;
        EXPECT_EQ(a.mustNotContainIngredient, b.mustNotContainIngredient) << at;
        EXPECT_EQ(a.predefinedDrink, b.predefinedDrink) << at;
        // If the drink were missing from the library, the loaded and the expected pointer could
        // both be null and the comparison above would pass, so a specific_drink condition must
        // also have a real drink.
        if (b.rule == QL_Static::DrinkRulesets::specific_drink) {
            EXPECT_NE(a.predefinedDrink, nullptr) << at;
        }
        EXPECT_EQ(a.hasLatteArt, b.hasLatteArt) << at;
        EXPECT_EQ(a.previousOrderBrewId, b.previousOrderBrewId) << at;
    }
}

std::vector<QL_SpecificDrinkRule> ExpectedDrinkRules(const QL_ContentLibrary& lib,
                                                     const std::vector<ex::DrinkCondition>& conditions) {
    std::vector<QL_SpecificDrinkRule> out;
    for (const auto& c : conditions) out.push_back(ExpectedDrinkRule(lib, c));
    return out;
}

// The rows' records stand in the rows' order among the records (a writer's may stand between).
template <class Records, class Rows, class RecordKey, class RowKey>
bool InRowOrder(const Records& records, const Rows& rows, RecordKey recordKey, RowKey rowKey) {
    // The position is carried from row to row and is not set back. Records A, X, B with rows A, B
    // stop at 0 and then 2 and pass; rows B, A stop at 2, run off the end looking for A and fail.
    // It stays on the match, so neighbouring rows are expected to have different keys.
    size_t at = 0;
    for (const auto& row : rows) {
        while (at < records.size() && recordKey(*records[at]) != rowKey(row)) ++at;
        if (at == records.size()) return false;
    }
    return true;
}

// Every order and branch of the rows is a record, in the rows' order, equal field by field. A
// writer's additions may stand among them: the rows are compared by id, and their order kept.
TEST(OrderData, TheLoadedRecordsEqualTheRowsTheyWereMadeFrom) {
    LogCapture log;
    // Built from the default folder, and after the capture starts, so that errors raised while
    // loading are counted.
    const QL_ContentLibrary lib = QL_BuildContentLibrary();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // Index of the record matched last. At 0 it lets the first row match anywhere; after that, a
    // record may not stand before the one found for the previous row.
    size_t lastAt = 0;
    for (const auto& row : ex::BrewEventRows()) {
        const std::string id = row.id;
        const auto it = std::find_if(lib.brewEvents.begin(), lib.brewEvents.end(), [&](const auto& e) { return e->id == id; });
        ASSERT_NE(it, lib.brewEvents.end()) << id;
        const size_t at = static_cast<size_t>(it - lib.brewEvents.begin());
        // Both sides carry the same plus one, so this amounts to at >= lastAt: with orders found
        // at 0, 2 and 5 it holds, with 2 and then 1 it fails.
        EXPECT_GE(at + 1, lastAt + 1) << id << " comes before an order the rows put before it";
        lastAt = at;
        const auto& e = **it;
        EXPECT_EQ(e.targetCharacterBrew, row.targetCharacter) << id;
        EXPECT_EQ(e.disableIngredientsList, row.disable) << id;
        // Tests the first character: an empty text ends at once and means that the order must have
        // no barista at all.
        if (*row.barista) {
            ASSERT_NE(e.theBarista, nullptr) << id;
            EXPECT_EQ(e.theBarista, lib.FindCharacter(row.barista)) << id;
        } else {
            EXPECT_EQ(e.theBarista, nullptr) << id;
        }
        std::vector<const ex::BrewRuleRow*> rules;
        for (const auto& r : ex::BrewRuleRows())
            if (r.brewId == id) rules.push_back(&r);
        // Two counts are checked in turn: first that the expected rows agree among themselves,
        // then that the loaded order has as many rules. Only then can one index serve both lists.
        ASSERT_EQ(static_cast<int>(rules.size()), row.ruleCount) << id;
        ASSERT_EQ(e.branchingRules.size(), rules.size()) << id;
        for (size_t i = 0; i < rules.size(); ++i) {
            const auto& got = e.branchingRules[i];
            const auto& want = *rules[i];
            const std::string where = id + " rule " + std::to_string(i + 1);
            EXPECT_EQ(got.targetBlock, want.targetBlock) << where;
            EXPECT_EQ(got.targetCharacter, want.targetCharacter) << where;
            EXPECT_EQ(got.affectionPoints, want.affectionPoints) << where;
            // The rows have no column for a description, so the loaded one must be empty.
            EXPECT_EQ(got.ruleDescription, "") << where;
            ExpectSameDrinkRules(got.rules, ExpectedDrinkRules(lib, want.conditions), where);
        }
    }

    lastAt = 0;
    for (const auto& row : ex::CustomBranchRows()) {
        const std::string id = row.id;
        const auto it =
            std::find_if(lib.customBranches.begin(), lib.customBranches.end(), [&](const auto& b) { return b->id == id; });
        ASSERT_NE(it, lib.customBranches.end()) << id;
        const size_t at = static_cast<size_t>(it - lib.customBranches.begin());
        EXPECT_GE(at + 1, lastAt + 1) << id;
        lastAt = at;
        // The alternatives are gathered by id, whatever the order of the records.
        std::vector<const ex::CustomBranchRuleRow*> alts;
        for (const auto& r : ex::CustomBranchRuleRows())
            if (r.branchId == id) alts.push_back(&r);
        ASSERT_EQ(static_cast<int>(alts.size()), row.ruleCount) << id;
        ASSERT_EQ((*it)->branchingRules.size(), alts.size()) << id;
        for (size_t i = 0; i < alts.size(); ++i) {
            const auto& got = (*it)->branchingRules[i];
            const auto& want = *alts[i];
            const std::string where = id + " alternative " + std::to_string(i + 1) + " (" + want.key + ")";
            EXPECT_EQ(got.targetBlock, want.targetBlock) << where;
            EXPECT_EQ(got.gameCompletedRequirement, want.requirement) << where;
            ASSERT_EQ(got.rules.size(), want.conditions.size()) << where;
            for (size_t j = 0; j < got.rules.size(); ++j) {
                const auto& g = got.rules[j];
                const auto& w = want.conditions[j];
                const std::string at2 = where + " condition " + std::to_string(j + 1);
                EXPECT_EQ(g.rule, w.kind) << at2;
                // In this and the checks below, a field that belongs to another kind must still
                // hold its default: empty text, Equals, 0, null or NORMAL. An affection condition
                // with a stray brewId would therefore fail.
                EXPECT_EQ(g.specificCharacterAffectionRule.characterKey, w.kind == ex::BranchRule::affection ? w.character : "") << at2;
                EXPECT_EQ(g.specificCharacterAffectionRule.comparator,
                          w.kind == ex::BranchRule::affection ? w.comparator : QL_Static::Comparator::Equals) << at2;
                EXPECT_EQ(g.specificCharacterAffectionRule.affection, w.kind == ex::BranchRule::affection ? w.affection : 0) << at2;
                EXPECT_EQ(g.brewId, w.kind == ex::BranchRule::drink ? w.brewId : "") << at2;
                // Called whatever the kind: a condition that is not about a drink is built without
                // a drink list, so the loaded one must be empty too.
                ExpectSameDrinkRules(g.specificDrinkRuleList, ExpectedDrinkRules(lib, w.drink), at2);
                EXPECT_EQ(g.storyArcRuleList.storyArcData, w.kind == ex::BranchRule::storyarc ? lib.FindStoryArc(w.arc) : nullptr) << at2;
                // An arc missing from the library could make both pointers above null and equal,
                // which this rules out.
                if (w.kind == ex::BranchRule::storyarc) {
                    EXPECT_NE(g.storyArcRuleList.storyArcData, nullptr) << at2;
                }
                EXPECT_EQ(g.storyArcRuleList.storyArcStatus,
                          w.kind == ex::BranchRule::storyarc ? w.status : ArcEndingStatus::NORMAL) << at2;
            }
        }
    }
    for (const auto& row : ex::StoryArcRows()) {
        const auto arc = lib.FindStoryArc(row.arcName);
        ASSERT_NE(arc, nullptr) << row.arcName;
        EXPECT_EQ(arc->arcKey, row.arcKey) << row.arcName;
    }
    // Finding the arcs by name says nothing about their sequence, so the order is checked
    // separately here, and likewise for the endings and drinks below.
    EXPECT_TRUE(InRowOrder(lib.storyArcs, ex::StoryArcRows(), [](const auto& a) { return a.name; },
                           [](const auto& r) { return std::string(r.arcName); }));
    for (const auto& row : ex::ArcEndingRows()) {
        const auto e = lib.FindStoryArcEnding(row.id);
        ASSERT_NE(e, nullptr) << row.id;
        EXPECT_EQ(e->flag, row.flag) << row.id;
        EXPECT_EQ(e->storyArcData, lib.FindStoryArc(row.arc)) << row.id;
        ASSERT_NE(e->storyArcData, nullptr) << row.id;
        ASSERT_EQ(e->unlockGallerySOList.size(), row.gallery.size()) << row.id;
        for (size_t i = 0; i < row.gallery.size(); ++i)
            EXPECT_EQ(e->unlockGallerySOList[i], lib.FindGalleryItem(row.gallery[i])) << row.id;
        ASSERT_EQ(e->unlockAchivementSOList.size(), row.achievements.size()) << row.id;
        for (size_t i = 0; i < row.achievements.size(); ++i)
            EXPECT_EQ(e->unlockAchivementSOList[i], lib.FindAchievement(row.achievements[i])) << row.id;
        EXPECT_EQ(e->executeUnlockGalleryWhenRun, row.executeUnlockGalleryWhenRun) << row.id;
        EXPECT_EQ(e->executeUnlockAchievementWhenRun, row.executeUnlockAchievementWhenRun) << row.id;
    }
    EXPECT_TRUE(InRowOrder(lib.storyArcEndings, ex::ArcEndingRows(), [](const auto& e) { return e.name; },
                           [](const auto& r) { return std::string(r.id); }));
    for (const auto& row : ex::DrinkRows()) {
        const auto d = lib.FindDrink(row.id);
        ASSERT_NE(d, nullptr) << row.id;
        EXPECT_EQ(d->name, row.id);
        EXPECT_EQ(d->drinkName, row.name) << row.id;
        EXPECT_EQ(d->baseIngredient, row.base) << row.id;
        EXPECT_EQ(d->primaryIngredient, row.primary) << row.id;
        EXPECT_EQ(d->secondaryIngredient, row.secondary) << row.id;
        EXPECT_EQ(d->enableLatteArt, row.latteArt) << row.id;
        EXPECT_EQ(d->unlock, row.unlock) << row.id;
        EXPECT_EQ(d->description, row.description) << row.id;
    }
    EXPECT_TRUE(InRowOrder(lib.predefinedDrinks, ex::DrinkRows(), [](const auto& d) { return d.drinkID; },
                           [](const auto& r) { return std::string(r.id); }));
    // Three lists share the index d: the rows, dailyData and dailyCharacters. An exact size is
    // asked for here, so a night cannot be added to the casts without a row of its own.
    ASSERT_EQ(lib.dailyCharacters.size(), ex::DailyCastRows().size());
    for (size_t d = 0; d < ex::DailyCastRows().size(); ++d) {
        const auto& row = ex::DailyCastRows()[d];
        EXPECT_EQ(lib.dailyData[d]->name, "Day" + std::to_string(row.day));
        EXPECT_EQ(lib.dailyData[d]->appearingCharacter, lib.dailyCharacters[d]);
        const auto& cast = lib.dailyCharacters[d]->charactersAppearing;
        ASSERT_EQ(cast.size(), row.characters.size()) << row.day;
        for (size_t i = 0; i < cast.size(); ++i) EXPECT_EQ(cast[i], lib.FindCharacter(row.characters[i])) << row.day;
    }
    // The tables' rows follow the records.
    EXPECT_EQ(QL_CustomBranching::Instance().Rows.size(), lib.customBranches.size());
    EXPECT_EQ(QL_StoryArcDatabase::Instance().GetRow("zephanArc")->_storyArcName, "ZephanArc");
    EXPECT_EQ(QL_DrinkList::Instance().GetRow("CaffLatte")->_primaryIngredients, "milk");
    EXPECT_EQ(QL_StoryArcCommandData::Instance().GetRow("MirelCorrinArcGoodEnding")->_unlockAchievement,
              std::vector<std::string>{"ACH_FINISH_MIREL_CORRIN_ARC"});
}

// A copy of the shipped data and flowcharts a test may change, as a writer would.
class OrderFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart, and the test name does
        // the same for tests within one process.
        dir_ = fs::temp_directory_path() / ("nc_orders_" + std::to_string(::getpid()) + "_" +
                                              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The checker is given dir_ as its root and looks at flowcharts as well as data, so more
        // than the data folder is copied.
        for (const char* sub : {"data", "flowcharts", "localization", "narrative", "skeletons"})
            fs::copy(kAssetsDir / sub, dir_ / sub, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Read(const std::string& rel) {
        // Binary mode, here and in Write, keeps line endings as they are, so offsets and line
        // counts fit the file that is loaded. A file that cannot be opened reads as empty text.
        std::ifstream in(dir_ / rel, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Replaces the whole file; the temporary stream closes with the statement, so a load that
    // follows sees the full text.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir_ / rel, std::ios::binary) << text; }
    // Replaces the first `from` after the first `after` with `to`; the line it is on.
    int Replace(const std::string& rel, const std::string& after, const std::string& from, const std::string& to) {
        std::string text = Read(rel);
        const size_t start = text.find(after);
        // The search begins at the start of the marker, not behind it, so marker and replaced text
        // may be the same, as where Brew2-2 itself is renamed to Brew2-1. A missing marker passes
        // npos on instead of searching from it.
        const size_t at = start == std::string::npos ? start : text.find(from, start);
        EXPECT_NE(at, std::string::npos) << rel << " holds no " << from << " after " << after;
        // EXPECT has recorded the failure but does not return, and replacing at npos would throw
        // std::out_of_range.
        if (at == std::string::npos) return 0;
        text.replace(at, from.size(), to);
        Write(rel, text);
        int line = 1;
        for (size_t i = 0; i < at; ++i) line += text[i] == '\n';
        return line;
    }
    QL_ContentLibrary Load() { return QL_BuildContentLibrary((dir_ / "data").string()); }
    fs::path dir_;
};

TEST_F(OrderFiles, AWriterAddsAnOrderAndABranchInAFileOfTheirOwn) {
    Write("data/orders_extra.json", R"({
    "brewEvents": {
        "Brew1-5": {
            "targetCharacterBrew": "Mirel",
            "disableIngredientsList": ["mint"],
            "branchingRules": [
                {"targetBlock": "SpecificOrder1-5", "targetCharacter": "Mirel", "affectionPoints": 3, "rules": [
                    {"specific_drink": "CaffLatte"},
                    {"latte_art": true}
                ]},
                {"targetBlock": "WrongOrder1-5", "targetCharacter": "Mirel", "affectionPoints": -1}
            ]
        }
    },
    "customBranches": {
        "CustomBranch1-Mirel": {"branchingRules": [
            {"targetBlock": "Chapter1-MirelHappy", "rules": [
                {"drink": {"brewId": "Brew1-5", "rules": [{"specific_drink": "CaffLatte"}]}},
                {"affection": {"characterKey": "Mirel", "comparator": "GreaterThan", "affection": 2}}
            ]},
            {"targetBlock": "Chapter1-MirelSad", "gameCompletedRequirement": "NO", "rules": ["no_rule"]}
        ]}
    }
})");
    LogCapture log;
    const auto lib = Load();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // An exact number: the expected orders plus this one. An order added to the shipped files
    // therefore needs an expected row too.
    ASSERT_EQ(lib.brewEvents.size(), ex::BrewEventRows().size() + 1);
    const auto order = lib.FindBrewEvent("Brew1-5");
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(lib.brewEvents.back(), order);  // after the files before it in name order
    EXPECT_EQ(order->disableIngredientsList, std::vector<QL_Static::Ingredients>{QL_Static::Ingredients::mint});
    ASSERT_EQ(order->branchingRules.size(), 2u);
    EXPECT_EQ(order->branchingRules[0].rules[0].predefinedDrink, lib.FindDrink("CaffLatte"));
    EXPECT_TRUE(order->branchingRules[0].rules[1].hasLatteArt);
    // This second rule is written without a rules list, and loading it raises no error, so an
    // outcome may have no conditions.
    EXPECT_EQ(order->branchingRules[1].affectionPoints, -1);
    const auto branch = lib.FindCustomBranch("CustomBranch1-Mirel");
    ASSERT_NE(branch, nullptr);
    ASSERT_EQ(branch->branchingRules.size(), 2u);
    EXPECT_EQ(branch->branchingRules[0].rules[0].brewId, "Brew1-5");
    EXPECT_EQ(branch->branchingRules[0].rules[1].specificCharacterAffectionRule.comparator, QL_Static::Comparator::GreaterThan);
    EXPECT_EQ(branch->branchingRules[1].gameCompletedRequirement, GameCompletedRule::NO);
    EXPECT_EQ(branch->branchingRules[1].rules[0].rule, QL_Static::BranchRulesets::no_rule);
}

// Each mistake, as --check-content reports it: the file, the line of the condition or rule it is
// in, the name it most likely meant; and what the game then plays.
TEST_F(OrderFiles, EachMistakeIsReportedAtItsLineWithTheNearestNameAndTheRestLoads) {
    struct Case {
        const char* name;
        const char* file;
        const char* after;  // the change is made at the first `from` after this
        const char* from;
        const char* to;
        // Only a part of the message, so the text may stop before details such as the full list of
        // condition kinds.
        const char* says;
        const char* id;     // the order or branch it is in, and what the game then has of it
        int rulesLeft;      // its rules or alternatives (an ending: its gallery items; a night: its
                            // cast); -1: dropped
        bool atRecord = false;  // reported at the record's line rather than at the changed one
    };
    // An edit must leave valid JSON, or the whole file would be skipped and a different error
    // reported. The branch without its list therefore gets an extra field x, which takes over the
    // old list's opening bracket, so that the closing one further on still has its partner.
    const Case cases[] = {
        {"a misspelt drink", "data/orders.json", "\"Brew1-1\"", "\"Espresso\"", "\"Expresso\"",
         "brewEvents \"Brew1-1\" drink \"Expresso\" resolves to nothing; did you mean \"Espresso\"?", "Brew1-1", 4},
        {"a misspelt ingredient", "data/orders.json", "\"CorrectOrder1-1\"", "\"coffee\"", "\"cofee\"",
         "brewEvents \"Brew1-1\" field \"must_contain_x\" is the text \"cofee\", which is no ingredient; did you mean \"coffee\"?",
         "Brew1-1", 3},
        {"an earlier order that is none", "data/orders.json", "\"CorrectOrder2-4\"", "\"Brew2-3\"", "\"Brew2-33\"",
         "brewEvents \"Brew2-4\" brew event \"Brew2-33\" resolves to nothing; did you mean \"Brew2-3\"?", "Brew2-4", 2},
        {"a misspelt character", "data/orders.json", "\"Brew1-2\"", "\"targetCharacterBrew\": \"Mirel\"",
         "\"targetCharacterBrew\": \"Mirell\"", "brewEvents \"Brew1-2\" character \"Mirell\" resolves to nothing; did you mean \"Mirel\"?",
         "Brew1-2", 3, true},
        {"an unknown condition kind", "data/orders.json", "\"CorrectOrder1-2\"", "must_contain_base", "must_contain",
         "brewEvents \"Brew1-2\" the condition kind is the text \"must_contain\", which is none of", "Brew1-2", 2},
        {"a misspelt field", "data/orders.json", "\"Brew1-3\"", "\"disableIngredientsList\"", "\"disableIngredients\"",
         "brewEvents \"Brew1-3\" the order has unknown field \"disableIngredients\"; did you mean \"disableIngredientsList\"?",
         "Brew1-3", 4, true},
        {"a text where a number belongs", "data/orders.json", "\"WrongOrder1-4\"", "\"affectionPoints\": 1", "\"affectionPoints\": \"one\"",
         "brewEvents \"Brew1-4\" field \"affectionPoints\" must be a whole number, not the text \"one\"", "Brew1-4", 1},
        {"an order defined twice", "data/orders.json", "\"Brew2-2\"", "\"Brew2-2\"", "\"Brew2-1\"",
         "brewEvents \"Brew2-1\" is defined twice; the first, at orders.json:", "Brew2-1", 4},
        {"a misspelt arc", "data/custom_branches.json", "\"CustomBranch-BrannocAch\"", "\"OsricBrannocArc\"", "\"OsricBranocArc\"",
         "customBranches \"CustomBranch-BrannocAch\" story arc \"OsricBranocArc\" resolves to nothing; did you mean \"OsricBrannocArc\"?",
         "CustomBranch-BrannocAch", 2},
        {"a misspelt comparator", "data/custom_branches.json", "\"CustomBranch-HoNerine\"", "GreaterThanOrEquals", "GreaterThanOrEqual",
         "field \"comparator\" is the text \"GreaterThanOrEqual\", which is none of Equals, NotEquals, GreaterThanOrEquals, "
         "GreaterThan, LessThanOrEquals, LessThan; did you mean \"GreaterThanOrEquals\"?",
         "CustomBranch-HoNerine", 1},
        {"a branch on an order that is none", "data/custom_branches.json", "\"CustomBranch8-Zephan\"", "\"Brew8-3\"", "\"Brew8-33\"",
         "customBranches \"CustomBranch8-Zephan\" brew event \"Brew8-33\" resolves to nothing; did you mean \"Brew8-3\"?",
         "CustomBranch8-Zephan", 2},
        {"a branch without its list", "data/custom_branches.json", "\"CustomBranch-OdalysArc\"", "\"branchingRules\": [",
         "\"branchingRules\": 3, \"x\": [", "customBranches \"CustomBranch-OdalysArc\" field \"branchingRules\" must be a list",
         "CustomBranch-OdalysArc", -1, true},
        {"a misspelt arc of an ending", "data/story_arcs.json", "\"MirelCorrinArcNormalEnding\"", "\"MirelCorrinArc\"",
         "\"MirelCorinArc\"", "storyArcEndings \"MirelCorrinArcNormalEnding\" story arc \"MirelCorinArc\" resolves to nothing; did you mean \"MirelCorrinArc\"?",
         "MirelCorrinArcNormalEnding", 1},
        {"a misspelt gallery item", "data/story_arcs.json", "\"ZephanArcEnding\"", "\"GalleryZephanArcEnding\"",
         "\"GalleryZephanArcEndin\"", "storyArcEndings \"ZephanArcEnding\" gallery item \"GalleryZephanArcEndin\" in \"unlockGallerySOList\" "
         "resolves to nothing and is left out; did you mean \"GalleryZephanArcEnding\"?", "ZephanArcEnding", 0},
        {"a misspelt customer of a night", "data/days.json", "\"Day4\"", "\"Brannoc\"", "\"Brannock\"",
         "days \"Day4\" character \"Brannock\" in \"charactersAppearing\" resolves to nothing and is left out; did you mean \"Brannoc\"?",
         "Day4", 3},
        {"an outcome block no flowchart has", "data/orders.json", "\"Brew5-1\"", "\"CorrectOrder5-1\"", "\"CorectOrder5-1\"",
         "brewEvents \"Brew5-1\" block \"CorectOrder5-1\" is no block of any flowchart; did you mean \"CorrectOrder5-1\"?",
         "Brew5-1", 1},
    };
    // The files the cases edit. A case that changes another file needs it listed here, or its edit
    // would still be there in the cases after it.
    const char* files[] = {"data/orders.json", "data/custom_branches.json", "data/story_arcs.json", "data/days.json"};
    std::vector<std::string> pristine;
    for (const char* f : files) pristine.push_back(Read(f));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All four files are put back, not just the one edited last, so a case sees its own
        // mistake and no earlier one.
        for (size_t i = 0; i < pristine.size(); ++i) Write(files[i], pristine[i]);
        const int changed = Replace(c.file, c.after, c.from, c.to);
        const std::string text = Read(c.file);
        // With atRecord the line is that of the marker's first occurrence in the changed file: one
        // plus the newlines before it, so the marker must survive the edit. Otherwise the line
        // returned by Replace is used, as for the misspelt drink, which is reported where the
        // changed text stands.
        const int line = c.atRecord ? 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(text.find(c.after)), '\n'))
                                    : changed;
        const auto result = engine::narrative::CheckContent(dir_.string());
        bool found = false;
        for (const auto& p : result.problems) {
            // Several problems can carry the text; each one that does must name the right file and
            // line and be an error, not a warning.
            if (p.message.find(c.says) == std::string::npos) continue;
            found = true;
            EXPECT_EQ(fs::path(p.file).filename(), fs::path(c.file).filename()) << p.ToString();
            EXPECT_EQ(p.line, line) << p.ToString();
            EXPECT_FALSE(p.warning) << p.ToString();
        }
        EXPECT_TRUE(found) << c.says;
        // The missing message alone says little, so everything that was reported instead is
        // printed.
        if (!found)
            for (const auto& p : result.problems) ADD_FAILURE() << p.ToString();
        // Nothing else is reported than the mistake, what it costs its own record and the flowchart
        // commands that name what is now missing (the flowcharts are checked against the same data,
        // as the game loads them).
        auto unquoted = [](std::string t) {
            // Turns a name in double quotes into one in single quotes, so "Espresso" becomes
            // 'Espresso'. The check below uses it to accept a problem that gives the changed text
            // in that form.
            t.erase(std::remove(t.begin(), t.end(), '"'), t.end());
            return "'" + t + "'";
        };
        // A problem passes if it is a warning, if it names the record in either kind of quotes, or
        // if it names the text before or after the edit. For the order defined twice, this lets
        // through complaints about Brew2-2, which no longer exists.
        for (const auto& p : result.problems)
            EXPECT_TRUE(p.warning || p.message.find("\"" + std::string(c.id) + "\"") != std::string::npos ||
                        p.message.find("'" + std::string(c.id) + "'") != std::string::npos ||
                        p.message.find(unquoted(c.from)) != std::string::npos || p.message.find(unquoted(c.to)) != std::string::npos)
                << p.ToString();
        // The game loads the rest and goes on.
        LogCapture log;
        const auto lib = Load();
        // An edit may cost one order at most: renaming Brew2-2 to Brew2-1 leaves one fewer, as the
        // second Brew2-1 is refused.
        EXPECT_GE(lib.brewEvents.size(), ex::BrewEventRows().size() - 1);
        const auto order = lib.FindBrewEvent(c.id);
        const auto branch = lib.FindCustomBranch(c.id);
        const auto ending = lib.FindStoryArcEnding(c.id);
        std::shared_ptr<QL_ScriptableDailyData> night;
        for (const auto& d : lib.dailyData)
            if (d->name == c.id) night = d;
        // The id belongs to one of four kinds of record, and the first lookup that finds one
        // decides what is counted: rules, alternatives, gallery items or cast. With none found the
        // result is -1, the value the cases use for a dropped record.
        const int left = order    ? static_cast<int>(order->branchingRules.size())
                       : branch   ? static_cast<int>(branch->branchingRules.size())
                       : ending   ? static_cast<int>(ending->unlockGallerySOList.size())
                       : night    ? static_cast<int>(night->appearingCharacter->charactersAppearing.size())
                                  : -1;
        // What is lost depends on the mistake. For Brew1-1, an unknown drink leaves 4 rules and an
        // unknown ingredient only 3; the ending with a misspelt gallery item stays, with 0 items,
        // and the branch without its list is gone, giving -1.
        EXPECT_EQ(left, c.rulesLeft);
    }
}

// Whatever the file holds, the loader reports it and goes on: no crash, no half-made record.
TEST_F(OrderFiles, HostileShapesAreReportedAndDropped) {
    // The shapes include wrong JSON types, an empty name, missing fields and an ending id that the
    // shipped files already define. They are all valid JSON, so the loader gets as far as their
    // contents.
    const char* shapes[] = {
        R"({"brewEvents": []})",
        R"({"brewEvents": {"": {}}})",
        R"({"brewEvents": {"B": 5}})",
        R"({"brewEvents": {"B": {"targetCharacterBrew": 5}}})",
        R"({"brewEvents": {"B": {"targetCharacterBrew": "Mirel", "branchingRules": [7, {"rules": 1}]}}})",
        R"({"brewEvents": {"B": {"targetCharacterBrew": "Mirel", "branchingRules": [{"targetBlock": "X",
            "targetCharacter": "Mirel", "affectionPoints": 1, "rules": [{}, {"a": 1, "b": 2}, {"specific_stat": [1, 2]},
            {"latte_art": "yes"}, "something"]}]}}})",
        R"({"customBranches": {"C": {"branchingRules": [{"targetBlock": "X", "rules": [{"affection": 3},
            {"drink": {"rules": []}}, {"storyarc": {"storyArcStatus": "BAD"}}]}]}}})",
        R"({"customBranches": {"C": {"branchingRules": []}, "D": []}})",
        R"({"storyArcEndings": {"E": {"flag": "BEST", "storyArcData": "ZephanArc"}, "F": {"storyArcData": 1},
            "G": {"flag": "GOOD"}, "H": 2}})",
        R"({"storyArcEndings": {"ZephanArcEnding": {"flag": "GOOD", "storyArcData": "ZephanArc"}}})",
        R"({"storyArcs": {"NewArc": {"animateSprite": true}}})",
        R"({"drinks": {"NewDrink": {"drinkName": "New", "baseIngredient": "milk"}, "Espreso": {"fillFull": true}}})",
    };
    for (const char* text : shapes) {
        SCOPED_TRACE(text);
        // The same name is overwritten in each round, so no shape meets the one before it. In name
        // order it comes after files such as orders.json and story_arcs.json, so their records are
        // there when a shape reuses one of their ids.
        Write("data/zz_extra.json", text);
        LogCapture log;
        const auto lib = Load();
        EXPECT_GE(log.Count(LogLevel::Error), 1);
        for (const auto& l : log.Lines())
            if (l.level == LogLevel::Error) {
                // Searching with rfind at position 0 can match only at the start, so the message
                // must begin with the name of the added file; an error blamed on a shipped file
                // fails. Warnings are not looked at.
                EXPECT_EQ(l.text.rfind("data manifest zz_extra.json", 0), 0u) << l.text;
            }
        // Unchanged counts ask for two things at once: no rejected shape has become a record, and
        // no shipped record was lost to one, not even where ZephanArcEnding is defined a second
        // time.
        EXPECT_EQ(lib.brewEvents.size(), ex::BrewEventRows().size());
        EXPECT_EQ(lib.customBranches.size(), ex::CustomBranchRows().size());
        EXPECT_EQ(lib.storyArcEndings.size(), ex::ArcEndingRows().size());
        EXPECT_EQ(lib.storyArcs.size(), ex::StoryArcRows().size());
        EXPECT_EQ(lib.predefinedDrinks.size(), ex::DrinkRows().size());
    }
}

}  // namespace

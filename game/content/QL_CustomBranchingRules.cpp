// Content sheet "CustomBranchingRules": literal rows in authoring order.
#include "game/content/QL_ContentRows.h"
#include "game/content/QL_ContentTables.h"

namespace nc::content {

// Each row ties a branch to a chapter it can lead to, under a list of conditions and a
// game-completed rule. Rows of one branch stand together, and each branch closes with a NoRule
// row, so its last row sets no story condition. CustomBranch11-Odalys shows the plain form:
// customBranchRule1 asks for a coffee base in Brew11-2, customBranchRule2 asks for nothing.
// Branches, chapters, orders, characters and arcs are named by string, which the compiler cannot
// check, so a rename has to be carried through each row that uses the name; Brew11-4, for one,
// stands in customBranchRule12, 14 and 20.
const std::vector<CustomBranchRuleRow>& CustomBranchRuleRows() {
    // Order within a branch matters because the conditions overlap. In CustomBranch11-MirelCorrin,
    // Mirel and Corrin both at 8 meet customBranchRule3, 4 and 5 alike, and customBranchRule6 asks
    // nothing, so the narrow row has to stay ahead of the wide ones for a reader that takes the
    // first match. Rules 4 and 5 lead to the same chapter and so spell "either of the two" as
    // separate rows. CustomBranch-BaristaArc1 to 3 split on completion alone, YES against NO with
    // NoRule on both, while BaristaArc4 and 5 pair a YES row that has arc conditions with an open
    // ANY row.
    static const std::vector<CustomBranchRuleRow> rows = {
        {"customBranchRule1", "CustomBranch11-Odalys", "Chapter11-3a-Espresso", {Drink("Brew11-2", {ContainBase(Ing::coffee)})}, GameCompletedRule::ANY},
        {"customBranchRule2", "CustomBranch11-Odalys", "Chapter11-3b-Wrong", {NoRule()}, GameCompletedRule::ANY},
        {"customBranchRule3", "CustomBranch11-MirelCorrin", "Chapter11-3-1a-MaxAll", {Affection("Mirel", Cmp::GreaterThanOrEquals, 8), Affection("Corrin", Cmp::GreaterThanOrEquals, 8)}, GameCompletedRule::ANY},
        {"customBranchRule4", "CustomBranch11-MirelCorrin", "Chapter11-3-1b-MaxOne", {Affection("Mirel", Cmp::GreaterThanOrEquals, 8)}, GameCompletedRule::ANY},
        {"customBranchRule5", "CustomBranch11-MirelCorrin", "Chapter11-3-1b-MaxOne", {Affection("Corrin", Cmp::GreaterThanOrEquals, 8)}, GameCompletedRule::ANY},
        {"customBranchRule6", "CustomBranch11-MirelCorrin", "Chapter11-3-1c-NoOne", {NoRule()}, GameCompletedRule::ANY},
        {"customBranchRule8", "CustomBranch8-Zephan", "Chapter8-4-MilkyWay", {Drink("Brew8-3", {SpecificDrink("MilkyWay")})}, GameCompletedRule::ANY},
        {"customBranchRule9", "CustomBranch8-Zephan", "Chapter8-4-2", {NoRule()}, GameCompletedRule::ANY},
        {"customBranchRule10", "CustomBranch12-Odalys", "Chapter12-1a-Coffee", {Drink("Brew11-2", {ContainBase(Ing::coffee)})}, GameCompletedRule::ANY},
        {"customBranchRule11", "CustomBranch12-Odalys", "Chapter12-1b-NoCoffee", {NoRule()}, GameCompletedRule::ANY},
        {"customBranchRule12", "CustomBranch12-Brannoc", "Chapter12-1a-Brannochad", {Drink("Brew11-4", {SpecificDrink("BrannocHad")})}, GameCompletedRule::ANY},
        {"customBranchRule13", "CustomBranch12-Brannoc", "Chapter12-1b-NoBrannochad", {NoRule()}, GameCompletedRule::ANY},
        {"customBranchRule14", "CustomBranch13-BrannocAnselm", "Chapter13-BrannocSafe", {Drink("Brew11-4", {SpecificDrink("BrannocHad")})}, GameCompletedRule::ANY},
        {"customBranchRule15", "CustomBranch13-BrannocAnselm", "Chapter13-NoBrannoc", {NoRule()}, GameCompletedRule::ANY},
        {"customBranchRule16", "CustomBranch7-BrannocTest1", "Chapter7-BrannocSuc1", {Drink("Brew4-4", {SpecificDrink("BrannocHad")})}, GameCompletedRule::ANY},
        {"customBranchRule17", "CustomBranch7-BrannocTest1", "Chapter7-BrannocFail1", {NoRule()}, GameCompletedRule::ANY},
        {"customBranchRule18", "CustomBranch8-BrannocTest2", "Chapter8-BrannocSuc2", {Drink("Brew7-1", {SpecificDrink("BrannocHad")})}, GameCompletedRule::ANY},
        {"customBranchRule19", "CustomBranch8-BrannocTest2", "Chapter8-BrannocFail2", {NoRule()}, GameCompletedRule::ANY},
        {"customBranchRule20", "CustomBranch14-BrannocHad", "Chapter14-BrannocHad", {Drink("Brew11-4", {SpecificDrink("BrannocHad")})}, GameCompletedRule::ANY},
        {"customBranchRule21", "CustomBranch14-BrannocHad", "Chapter14-1-1", {NoRule()}, GameCompletedRule::ANY},
        {"customBranchRule22", "CustomBranch14-BrannocOsric", "Chapter14-BrannocOsric", {Affection("Osric", Cmp::GreaterThanOrEquals, 5), Affection("Brannoc", Cmp::GreaterThanOrEquals, 10)}, GameCompletedRule::ANY},
        {"customBranchRule23", "CustomBranch14-BrannocOsric", "Chapter14-1-1", {NoRule()}, GameCompletedRule::ANY},
        {"customBranchRule24", "CustomBranch-BrannocAch", "ChapterAchievementBrannoc", {StoryArc("OsricBrannocArc", ArcEndingStatus::GOOD)}, GameCompletedRule::ANY},
        {"customBranchRule25", "CustomBranch-BrannocAch", "AfterCredits1", {NoRule()}, GameCompletedRule::ANY},
        {"customBranchRule26", "CustomBranch-CorMirelEnd", "Chapter14-SheDid", {StoryArc("MirelCorrinArc", ArcEndingStatus::GOOD)}, GameCompletedRule::ANY},
        {"customBranchRule27", "CustomBranch-CorMirelEnd", "Chapter14-SheDidnt", {NoRule()}, GameCompletedRule::ANY},
        {"customBranchRule28", "CustomBranch-HoNerine", "Chapter14-HolNerine", {Affection("Hollis", Cmp::GreaterThanOrEquals, 5), Affection("Nerine", Cmp::GreaterThanOrEquals, 8)}, GameCompletedRule::ANY},
        {"customBranchRule29", "CustomBranch-HoNerine", "Chapter14-NoHolNerine", {NoRule()}, GameCompletedRule::ANY},
        {"customBranchRule30", "CustomBranch-OdalysPub", "Chapter14-OdalysGood", {Affection("Hollis", Cmp::GreaterThanOrEquals, 5), Affection("Nerine", Cmp::GreaterThanOrEquals, 5), Affection("Osric", Cmp::GreaterThanOrEquals, 5), Affection("Brannoc", Cmp::GreaterThanOrEquals, 10), Affection("Anselm", Cmp::GreaterThanOrEquals, 5), Affection("Lisette", Cmp::GreaterThanOrEquals, 5), Affection("Corrin", Cmp::GreaterThanOrEquals, 5), Affection("Mirel", Cmp::GreaterThanOrEquals, 5), Affection("Odalys", Cmp::GreaterThanOrEquals, 16)}, GameCompletedRule::ANY},
        {"customBranchRule31", "CustomBranch-OdalysPub", "Chapter14-OdalysBad", {NoRule()}, GameCompletedRule::ANY},
        {"customBranchRule32", "CustomBranch-OdalysArc", "Chapter14-OdalysGood2", {StoryArc("OsricBrannocArc", ArcEndingStatus::GOOD), StoryArc("MirelCorrinArc", ArcEndingStatus::GOOD), StoryArc("ZephanArc", ArcEndingStatus::GOOD), StoryArc("LisetteAnselmArc", ArcEndingStatus::GOOD)}, GameCompletedRule::ANY},
        {"customBranchRule33", "CustomBranch-OdalysArc", "Chapter14-OdalysBad", {NoRule()}, GameCompletedRule::ANY},
        {"customBranchRule34", "CustomBranch-BaristaArc1", "Chapter1-Secret", {NoRule()}, GameCompletedRule::YES},
        {"customBranchRule35", "CustomBranch-BaristaArc1", "Chapter1-2-1", {NoRule()}, GameCompletedRule::NO},
        {"customBranchRule36", "CustomBranch-BaristaArc2", "Chapter3-Secret", {NoRule()}, GameCompletedRule::YES},
        {"customBranchRule37", "CustomBranch-BaristaArc2", "Chapter3-5-1", {NoRule()}, GameCompletedRule::NO},
        {"customBranchRule38", "CustomBranch-BaristaArc3", "Chapter8-Secret", {NoRule()}, GameCompletedRule::YES},
        {"customBranchRule39", "CustomBranch-BaristaArc3", "Chapter8-Normal", {NoRule()}, GameCompletedRule::NO},
        {"customBranchRule40", "CustomBranch-BaristaArc4", "Chapter14-Secret", {StoryArc("BaristaSecretArc", ArcEndingStatus::GOOD), StoryArc("BaristaSecretArc2", ArcEndingStatus::GOOD), StoryArc("BaristaSecretArc3", ArcEndingStatus::GOOD)}, GameCompletedRule::YES},
        {"customBranchRule41", "CustomBranch-BaristaArc4", "Chapter14-End", {NoRule()}, GameCompletedRule::ANY},
        {"customBranchRule42", "CustomBranch-BaristaArc5", "AfterCredits-Post", {StoryArc("BaristaSecretArc4", ArcEndingStatus::GOOD), StoryArc("OsricBrannocArc", ArcEndingStatus::GOOD), StoryArc("MirelCorrinArc", ArcEndingStatus::GOOD), StoryArc("ZephanArc", ArcEndingStatus::GOOD), StoryArc("LisetteAnselmArc", ArcEndingStatus::GOOD), StoryArc("OdalysArc", ArcEndingStatus::GOOD)}, GameCompletedRule::YES},
        {"customBranchRule43", "CustomBranch-BaristaArc5", "AfterCredits2", {NoRule()}, GameCompletedRule::ANY},
    };
    // The table is built on the first call and lives until the program ends; later calls hand out
    // the same const vector, so a reference to a row stays good. Returning it by value would copy
    // the strings and condition lists of 42 rows on each call. A rule's number is not its
    // position: customBranchRule6 is followed by customBranchRule8, which sits at index 6. The
    // chapter is no key either, since Chapter14-1-1 is named by customBranchRule21 and 23, and
    // Chapter14-OdalysBad by 31 and 33.
    return rows;
}

}  // namespace nc::content

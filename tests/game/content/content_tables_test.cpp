// The generated content tables: row lookup, cell texts and the cell conversions.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/content/QL_ContentTables.h"
#include "game/content/QL_GeneratedTable.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// Equal addresses show that both calls hand back the one shared table, not a copy. The row counts
// below are exact, so adding or removing a row in one of these tables means changing its number
// here.
TEST(ContentTables, InstanceIsBuiltOnceWithEveryRow) {
    const auto& a = QL_DrinkList::Instance();
    const auto& b = QL_DrinkList::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.Rows.size(), 30u);
    EXPECT_EQ(QL_IngredientDetailNew::Instance().Rows.size(), 10u);
    EXPECT_EQ(QL_CustomBranching::Instance().Rows.size(), 20u);
    EXPECT_EQ(QL_CharacterDataKey::Instance().Rows.size(), 12u);
    EXPECT_EQ(QL_DailyAppearingCharacterDatabase::Instance().Rows.size(), 13u);
    EXPECT_EQ(QL_ComicPanelDatabase::Instance().Rows.size(), 10u);
    EXPECT_EQ(QL_StoryArcDatabase::Instance().Rows.size(), 11u);
    EXPECT_EQ(QL_StoryArcCommandData::Instance().Rows.size(), 21u);
}

// The tables are constructed here as locals instead of being fetched through Instance(), because
// the shared ones may have been filled by an earlier test, before this capture began, and their
// conversion errors would then go unseen.
TEST(ContentTables, RowNamesFollowRowIdsAndRowsConvertWithoutErrors) {
    LogCapture log;
    // Rebuilding a table runs every cell of the shipped rows through the conversions.
    QL_DrinkList drinks;
    QL_IngredientDetailNew ingredients;
    QL_DailyAppearingCharacterDatabase days;
    QL_StoryArcCommandData endings;
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(drinks.rowNames.size(), drinks.Rows.size());
    for (size_t i = 0; i < drinks.Rows.size(); ++i) EXPECT_EQ(drinks.Rows[i]._idDrink, drinks.rowNames[i]);
    EXPECT_EQ(days.GetRow(QL_DailyAppearingCharacterDatabase::rowIds::Day12)->_day, 12);
    EXPECT_EQ(QL_CustomBranching::Instance().GetRow("CustomBranch14BrannocHad")->_customBranchCommandID,
              "CustomBranch14-BrannocHad");
}

TEST(ContentTables, GetRowByNameCountsLetterCase) {
    LogCapture log;
    const auto& table = QL_DrinkList::Instance();
    const auto* row = table.GetRow("CaffLatte");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->_drinkName, "Caffé Latte");
    // Pointers are compared, not cell texts: the lookups by name, by id and through GetGenRow must
    // all end at the same stored row.
    EXPECT_EQ(table.GetRow(QL_DrinkList::rowIds::CaffLatte), row);
    EXPECT_EQ(table.GetGenRow("CaffLatte"), row);

    EXPECT_EQ(table.GetRow("cafflatte"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cafflatte is not a member of the rowIds enumeration."));
    EXPECT_EQ(table.GetGenRow("Nope"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nope is not a member of the rowIds enumeration."));
}

// With 30 rows counted from 0, the id 30 is the first one past the last row, and -1 lies before
// the first. Both lookups must return null and log the number they were asked for.
TEST(ContentTables, GetRowByAnIdWithoutRowLogsNotFound) {
    LogCapture log;
    EXPECT_EQ(QL_DrinkList::Instance().GetRow(static_cast<QL_DrinkList::rowIds>(30)), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "30 not found: "));
    EXPECT_EQ(QL_DrinkList::Instance().GetGenRow(static_cast<QL_DrinkList::rowIds>(-1)), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "-1 not found: "));
}

TEST(ContentTables, ColumnTextsByIndexAndName) {
    const auto* coffee = QL_IngredientDetailNew::Instance().GetRow("coffee");
    ASSERT_NE(coffee, nullptr);
    // With 17 columns the valid indexes run from 0 to 16, so below 16 still yields a text while 17
    // and -1 yield an empty one.
    EXPECT_EQ(coffee->Length(), 17);
    EXPECT_EQ(coffee->GetStringData("warmthBase"), "3");
    EXPECT_EQ(coffee->GetStringData("bitternessSecondary"), "2");
    EXPECT_EQ(coffee->GetStringDataByIndex(16), "Coffee");
    EXPECT_EQ(coffee->GetStringDataByIndex(17), "");
    EXPECT_EQ(coffee->GetStringDataByIndex(-1), "");
    EXPECT_EQ(coffee->Item(0), "coffee");
    EXPECT_EQ(coffee->GetStringData("WarmthBase"), "");  // letter case counts
    EXPECT_EQ(coffee->GetStringData(""), "");

    const auto* latte = QL_DrinkList::Instance().GetRow("CaffLatte");
    EXPECT_EQ(latte->Length(), 8);
    EXPECT_EQ(latte->GetStringData("latteArt"), "True");
    EXPECT_EQ(latte->GetStringData("baseIngredients"), "coffee");
    const auto* day1 = QL_DailyAppearingCharacterDatabase::Instance().GetRow("Day1");
    // A list column comes back as one text with bars between the names, the same form
    // ConvertListCell takes apart.
    EXPECT_EQ(day1->GetStringData("appearingCharacters"), "Odalys|Mirel|Corrin");
}

TEST(ContentTables, ToStringListsEveryColumn) {
    const auto* arc = QL_StoryArcDatabase::Instance().GetRow("odalysArc");
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->ToString(), "{storyArcKey : odalysArc} {storyArcName : OdalysArc} ");
}

TEST(ContentTables, CellConversions) {
    struct IntCase {
        const char* cell;
        bool ok;
        int value;
    };
    // Surrounding spaces, a sign at either end, thousands commas, an exponent and a zero fraction
    // are accepted, and parentheses mean a negative number, so (12) gives -12. A real fraction
    // such as 2.5 is refused instead of rounded, and 99999999999 is refused because it does not
    // fit a 32-bit int. A refused cell yields 0.
    const IntCase ints[] = {{"3", true, 3},      {" 42 ", true, 42},    {"-7", true, -7},     {"+5", true, 5},
                            {"(12)", true, -12}, {"1,000", true, 1000}, {"2.0", true, 2},     {"1e3", true, 1000},
                            {"5-", true, -5},    {"2.5", false, 0},     {"abc", false, 0},    {"", false, 0},
                            {"3x", false, 0},    {"99999999999", false, 0}, {",5", false, 0}};
    for (const auto& c : ints) {
        LogCapture log;
        EXPECT_EQ(nc::content::ConvertIntCell("warmthBase", c.cell), c.value) << c.cell;
        EXPECT_EQ(log.Count(LogLevel::Error), c.ok ? 0 : 1) << c.cell;
        if (!c.ok) {
            // The message puts an underscore before the column name passed in, so warmthBase is
            // reported as _warmthBase.
            EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Failed To Convert _warmthBase string: ") + c.cell +
                                                          " to int"))
                << c.cell;
        }
    }
    {
        LogCapture log;
        EXPECT_EQ(nc::content::ConvertIntCell("day", "x"), 0);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed To Convert _day string: x to int"));
    }
    struct BoolCase {
        const char* cell;
        bool ok;
        bool value;
    };
    // A refused cell and a proper False both give false, so only the error count tells them apart.
    // Letter case and outer spaces do not matter, but 1 and yes are not taken as true.
    const BoolCase bools[] = {{"true", true, true}, {" TRUE ", true, true}, {"False", true, false},
                              {"yes", false, false}, {"1", false, false},   {"", false, false}};
    for (const auto& c : bools) {
        LogCapture log;
        EXPECT_EQ(nc::content::ConvertBoolCell("latteArt", c.cell), c.value) << c.cell;
        EXPECT_EQ(log.Count(LogLevel::Error), c.ok ? 0 : 1) << c.cell;
        if (!c.ok) {
            EXPECT_TRUE(log.Contains(LogLevel::Error,
                                     std::string("Failed To Convert _latteArt string: ") + c.cell + " to bool"));
        }
    }
}

TEST(ContentTables, ListCellsSplitAtBars) {
    using V = std::vector<std::string>;
    // The text splits into Left, an empty part and MiddleLeft with a trailing space; the empty
    // part is dropped and the space trimmed, which leaves two entries.
    EXPECT_EQ(nc::content::ConvertListCell("Left||MiddleLeft "), (V{"Left", "MiddleLeft"}));
    EXPECT_EQ(nc::content::ConvertListCell(""), V{});
    EXPECT_EQ(nc::content::ConvertListCell("|  |"), V{});
    EXPECT_EQ(nc::content::ConvertListCell(" a | b|c"), (V{"a", "b", "c"}));
}

TEST(ContentTables, ABadCellKeepsTheDefaultAndTheRowIsStillAdded) {
    LogCapture log;
    // The cells are given in column order after the row id, and the sixth, maybe, is the one that
    // cannot be read. The two cells after it are still converted, so one bad cell does not stop
    // the rest of the row.
    QL_DrinkListRow row("X", {"X", "Name", "coffee", "milk", "milk", "maybe", "true", "  text  "});
    EXPECT_FALSE(row._latteArt);
    EXPECT_TRUE(row._unlock);
    EXPECT_EQ(row._description, "text");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed To Convert _latteArt string: maybe to bool"));
}

}  // namespace

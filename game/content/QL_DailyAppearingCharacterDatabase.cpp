// Content sheet "DailyAppearingCharacterDatabase": the story's nights in order; who comes in each
// night is the night's "charactersAppearing" in assets/data/days.json.
#include "game/content/QL_ContentLibrary.h"
#include "game/content/QL_ContentRows.h"
#include "game/content/QL_ContentTables.h"

namespace nc::content {

// The sheet's rows come from two sources, a fixed list of day numbers and the cast of each night
// in the shipped content, matched by position. The constructor turns each day into a row keyed
// "Day" plus its number, with its cells in the order in which Columns() lists the fields.
const std::vector<DailyCastRow>& DailyCastRows() {
    static const std::vector<DailyCastRow> rows = {
        {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}, {12}, {13},
    };
    return rows;
}

}  // namespace nc::content

using namespace nc::content;

std::span<const QL_TableColumn<QL_DailyAppearingCharacterDatabaseRow>> QL_DailyAppearingCharacterDatabaseRow::Columns() {
    static const QL_TableColumn<QL_DailyAppearingCharacterDatabaseRow> columns[] = {
        {"day", &QL_DailyAppearingCharacterDatabaseRow::_day},
        {"appearingCharacters", &QL_DailyAppearingCharacterDatabaseRow::_appearingCharacters},
    };
    return columns;
}

QL_DailyAppearingCharacterDatabase::QL_DailyAppearingCharacterDatabase() {
    const auto& nights = QL_ShippedContent().dailyCharacters;
    for (const auto& r : DailyCastRows()) {
        std::vector<std::string> keys;
        // Days count from 1 and nights from 0, so day 13 reads nights[12]. A day past the last
        // night fails the bound check and keeps its row, with no names to join.
        const size_t at = static_cast<size_t>(r.day - 1);
        if (at < nights.size())
            for (const auto& c : nights[at]->charactersAppearing) keys.push_back(c->characterNameKey);
        Rows.emplace_back("Day" + std::to_string(r.day), std::vector<std::string>{std::to_string(r.day), JoinListCell(keys)});
    }
}

// Content sheet "DailyAppearingCharacterDatabase": literal rows in authoring order.
#include "game/content/QL_ContentRows.h"
#include "game/content/QL_ContentTables.h"

namespace nc::content {

const std::vector<DailyCastRow>& DailyCastRows() {
    static const std::vector<DailyCastRow> rows = {
        {1, {"Odalys", "Mirel", "Corrin"}},
        {2, {"Odalys", "Kessa", "Brannoc", "Osric"}},
        {3, {"Hollis", "Odalys", "Lisette", "Kessa"}},
        {4, {"Osric", "Odalys", "Mirel", "Brannoc"}},
        {5, {"Zephan", "Hollis", "Odalys", "Nerine"}},
        {6, {"Odalys", "Nerine", "Anselm", "Kessa"}},
        {7, {"Odalys", "Brannoc", "Corrin"}},
        {8, {"Osric", "Brannoc", "Odalys", "Zephan"}},
        {9, {"Nerine", "Hollis", "Lisette", "Anselm"}},
        {10, {"Zephan", "Odalys", "Hollis", "Nerine"}},
        {11, {"Corrin", "Odalys", "Mirel", "Werebrannoc"}},
        {12, {"Odalys", "Brannoc", "Lisette", "NekoAnselm"}},
        {13, {"Kessa", "Odalys", "Lisette"}},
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
    for (const auto& r : DailyCastRows())
        Rows.emplace_back("Day" + std::to_string(r.day),
                          std::vector<std::string>{std::to_string(r.day), JoinListCell(r.characters)});
}

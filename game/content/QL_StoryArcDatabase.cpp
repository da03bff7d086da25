// Content sheet "StoryArcDatabase": literal rows in authoring order.
#include "game/content/QL_ContentRows.h"
#include "game/content/QL_ContentTables.h"

namespace nc::content {

const std::vector<StoryArcRow>& StoryArcRows() {
    static const std::vector<StoryArcRow> rows = {
        {"nerineHollisArc", "NerineHollisArc"},
        {"odalysArc", "OdalysArc"},
        {"osricBrannocArc", "OsricBrannocArc"},
        {"mirelCorrinArc", "MirelCorrinArc"},
        {"zephanArc", "ZephanArc"},
        {"lisetteAnselmArc", "LisetteAnselmArc"},
        {"baristaSecretArc", "BaristaSecretArc"},
        {"baristaSecretArc2", "BaristaSecretArc2"},
        {"baristaSecretArc3", "BaristaSecretArc3"},
        {"baristaSecretArc4", "BaristaSecretArc4"},
        {"baristaSecretArc5", "BaristaSecretArc5"},
    };
    return rows;
}

}  // namespace nc::content

using namespace nc::content;

std::span<const QL_TableColumn<QL_StoryArcDatabaseRow>> QL_StoryArcDatabaseRow::Columns() {
    static const QL_TableColumn<QL_StoryArcDatabaseRow> columns[] = {
        {"storyArcKey", &QL_StoryArcDatabaseRow::_storyArcKey},
        {"storyArcName", &QL_StoryArcDatabaseRow::_storyArcName},
    };
    return columns;
}

QL_StoryArcDatabase::QL_StoryArcDatabase() {
    for (const auto& r : StoryArcRows()) Rows.emplace_back(r.arcKey, std::vector<std::string>{r.arcKey, r.arcName});
}

// Content sheet "StoryArcDatabase": one row per story arc of the data files, in their order.
#include "game/content/QL_ContentLibrary.h"
#include "game/content/QL_ContentTables.h"


std::span<const QL_TableColumn<QL_StoryArcDatabaseRow>> QL_StoryArcDatabaseRow::Columns() {
    static const QL_TableColumn<QL_StoryArcDatabaseRow> columns[] = {
        {"storyArcKey", &QL_StoryArcDatabaseRow::_storyArcKey},
        {"storyArcName", &QL_StoryArcDatabaseRow::_storyArcName},
    };
    return columns;
}

QL_StoryArcDatabase::QL_StoryArcDatabase() {
    for (const auto& a : QL_ShippedContent().storyArcs) Rows.emplace_back(a->arcKey, std::vector<std::string>{a->arcKey, a->name});
}

// Content sheet "StoryArcCommandData": one row per arc ending of the data files, in their order.
#include "game/content/QL_ContentLibrary.h"
#include "game/content/QL_ContentRows.h"
#include "game/content/QL_ContentTables.h"

using namespace nc::content;

// The cell list built in the constructor below carries no column names, so position is the only
// link between the two: a column added, removed or moved here needs the same change there.
std::span<const QL_TableColumn<QL_StoryArcCommandDataRow>> QL_StoryArcCommandDataRow::Columns() {
    static const QL_TableColumn<QL_StoryArcCommandDataRow> columns[] = {
        {"id", &QL_StoryArcCommandDataRow::_id},
        {"flag", &QL_StoryArcCommandDataRow::_flag},
        {"arcStory", &QL_StoryArcCommandDataRow::_arcStory},
        {"unlockGallery", &QL_StoryArcCommandDataRow::_unlockGallery},
        {"unlockAchievement", &QL_StoryArcCommandDataRow::_unlockAchievement},
        {"executeUnlockGalleryWhenRun", &QL_StoryArcCommandDataRow::_executeUnlockGalleryWhenRun},
        {"executeUnlockAchievementWhenRun", &QL_StoryArcCommandDataRow::_executeUnlockAchievementWhenRun},
    };
    return columns;
}

QL_StoryArcCommandData::QL_StoryArcCommandData() {
    // Each ending's linked records are flattened to text, the galleries and achievements to lists
    // of their keys. An entry of those lists must be set, as its key is read straight through it,
    // while the arc itself may be absent.
    for (const auto& e : QL_ShippedContent().storyArcEndings) {
        std::vector<std::string> gallery, achievements;
        for (const auto& g : e->unlockGallerySOList) gallery.push_back(g->galleryItemKey);
        for (const auto& a : e->unlockAchivementSOList) achievements.push_back(a->achievementId);
        // The name goes in twice, as the row's key and as its "id" cell. An ending without an arc
        // gets an empty "arcStory" cell, which keeps the later cells in place.
        Rows.emplace_back(e->name, std::vector<std::string>{e->name, std::string(ArcEndingStatusName(e->flag)),
                                                            e->storyArcData ? e->storyArcData->name : std::string(),
                                                            JoinListCell(gallery), JoinListCell(achievements),
                                                            e->executeUnlockGalleryWhenRun ? "true" : "false",
                                                            e->executeUnlockAchievementWhenRun ? "true" : "false"});
    }
}

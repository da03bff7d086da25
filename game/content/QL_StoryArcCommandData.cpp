// Content sheet "StoryArcCommandData": literal rows in authoring order.
#include "game/content/QL_ContentRows.h"
#include "game/content/QL_ContentTables.h"

namespace nc::content {

const std::vector<ArcEndingRow>& ArcEndingRows() {
    static const std::vector<ArcEndingRow> rows = {
        {"NerineHollisArcGoodEnding", ArcEndingStatus::GOOD, "NerineHollisArc", {"GalleryNerineHollisArcGoodEnding"}, {}, false, false},
        {"NerineHollisArcNormalEnding", ArcEndingStatus::NORMAL, "NerineHollisArc", {"GalleryNerineHollisArcNormalEnding"}, {}, false, false},
        {"OdalysArcGoodEnding", ArcEndingStatus::GOOD, "OdalysArc", {"GalleryOdalysArcGoodEnding"}, {}, false, false},
        {"OdalysArcNormalEnding", ArcEndingStatus::NORMAL, "OdalysArc", {"GalleryOdalysArcNormalEnding"}, {}, false, false},
        {"OsricBrannocArcGoodEnding", ArcEndingStatus::GOOD, "OsricBrannocArc", {"GalleryOsricBrannocArcGoodEnding"}, {}, false, false},
        {"OsricBrannocArcNormalEnding", ArcEndingStatus::NORMAL, "OsricBrannocArc", {"GalleryOsricBrannocArcNormalEnding"}, {}, false, false},
        {"MirelCorrinArcGoodEnding", ArcEndingStatus::GOOD, "MirelCorrinArc", {"GalleryMirelCorrinArcGoodEnding"}, {"ACH_FINISH_MIREL_CORRIN_ARC"}, false, true},
        {"MirelCorrinArcNormalEnding", ArcEndingStatus::NORMAL, "MirelCorrinArc", {"GalleryMirelCorrinArcNormalEnding"}, {}, false, false},
        {"ZephanArcEnding", ArcEndingStatus::GOOD, "ZephanArc", {"GalleryZephanArcEnding"}, {}, false, false},
        {"LisetteAnselmArcGoodEnding", ArcEndingStatus::GOOD, "LisetteAnselmArc", {"GalleryLisetteAnselmArcGoodEnding"}, {"ACH_FINISH_LISETTE_ANSELM_ARC"}, false, true},
        {"LisetteAnselmArcNormalEnding", ArcEndingStatus::NORMAL, "LisetteAnselmArc", {"GalleryLisetteAnselmArcNormalEnding"}, {}, false, false},
        {"BaristaSecretArcGood1", ArcEndingStatus::GOOD, "BaristaSecretArc", {}, {}, false, false},
        {"BaristaSecretArcNormal1", ArcEndingStatus::NORMAL, "BaristaSecretArc", {}, {}, false, false},
        {"BaristaSecretArcGood2", ArcEndingStatus::GOOD, "BaristaSecretArc2", {}, {}, false, false},
        {"BaristaSecretArcNormal2", ArcEndingStatus::NORMAL, "BaristaSecretArc2", {}, {}, false, false},
        {"BaristaSecretArcGood3", ArcEndingStatus::GOOD, "BaristaSecretArc3", {}, {}, false, false},
        {"BaristaSecretArcNormal3", ArcEndingStatus::NORMAL, "BaristaSecretArc3", {}, {}, false, false},
        {"BaristaSecretArcGood4", ArcEndingStatus::GOOD, "BaristaSecretArc4", {}, {}, false, false},
        {"BaristaSecretArcNormal4", ArcEndingStatus::NORMAL, "BaristaSecretArc4", {}, {}, false, false},
        {"BaristaSecretArcGood5", ArcEndingStatus::GOOD, "BaristaSecretArc5", {}, {}, false, false},
        {"BaristaSecretArcNormal5", ArcEndingStatus::NORMAL, "BaristaSecretArc5", {}, {}, false, false},
    };
    return rows;
}

}  // namespace nc::content

using namespace nc::content;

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
    for (const auto& r : ArcEndingRows())
        Rows.emplace_back(r.id, std::vector<std::string>{r.id, std::string(ArcEndingStatusName(r.flag)), r.arc,
                                                         JoinListCell(r.gallery), JoinListCell(r.achievements),
                                                         r.executeUnlockGalleryWhenRun ? "true" : "false",
                                                         r.executeUnlockAchievementWhenRun ? "true" : "false"});
}

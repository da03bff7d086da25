// Content sheet "ComicPanelDatabase": literal rows in authoring order.
#include "game/content/QL_ContentRows.h"
#include "game/content/QL_ContentTables.h"

namespace nc::content {

// Look a layout up by id, not by template: "comicPanelLayoutLisetteAnselm" shares
// ComicPanelLayout2Default with the first row but has its own positions. Positions form a list,
// not a set, since both Brannoc rows name "MiddleLeft" twice, and two rows have none. The ids must
// match rowNames in the header letter for letter; the first five start with "comicPanle", the rest
// with "comicPanel".
const std::vector<ComicLayoutRow>& ComicLayoutRows() {
    static const std::vector<ComicLayoutRow> rows = {
        {"comicPanleLayout2Default", "ComicPanelLayout2Default", {"Left", "MiddleLeft"}},
        {"comicPanleLayout3Default", "ComicPanelLayout3Default", {"Left", "MiddleLeft", "Right"}},
        {"comicPanleLayout4Default", "ComicPanelLayout4Default", {"Left", "MiddleLeft", "MiddleRight", "Right"}},
        {"comicPanleLayoutMirelCorrinMaxAll", "ComicPanelLayoutMirelCorrinMaxAll", {}},
        {"comicPanleLayoutMirelCorrin", "ComicPanelLayoutMirelCorrin", {}},
        {"comicPanelLayoutOsricOdalysMirel", "ComicPanelLayoutOsricOdalysMirel", {"MiddleLeft", "MiddleRight", "Right"}},
        {"comicPanelLayoutBrannoc", "ComicPanelLayoutBrannoc", {"MiddleLeft", "MiddleLeft"}},
        {"comicPanelLayoutBrannocAngry", "ComicPanelLayoutBrannocAngry", {"MiddleLeft", "MiddleLeft"}},
        {"comicPanelLayoutLisetteAnselm", "ComicPanelLayout2Default", {"MiddleRight", "Right"}},
        {"comicPanelLayoutNekoAnselm", "ComicPanelLayoutNekoAnselm", {"MiddleRight"}},
    };
    return rows;
}

}  // namespace nc::content

using namespace nc::content;

// Three columns, in the order of the three cells built below.
std::span<const QL_TableColumn<QL_ComicPanelDatabaseRow>> QL_ComicPanelDatabaseRow::Columns() {
    static const QL_TableColumn<QL_ComicPanelDatabaseRow> columns[] = {
        {"comicPanelID", &QL_ComicPanelDatabaseRow::_comicPanelID},
        {"comicPanelLayoutUI", &QL_ComicPanelDatabaseRow::_comicPanelLayoutUI},
        {"positionLayout", &QL_ComicPanelDatabaseRow::_positionLayout},
    };
    return columns;
}

// JoinListCell packs the positions into a single cell, so a row has three cells whether it names
// four positions or none.
QL_ComicPanelDatabase::QL_ComicPanelDatabase() {
    for (const auto& r : ComicLayoutRows())
        Rows.emplace_back(r.id, std::vector<std::string>{r.id, r.layoutTemplate, JoinListCell(r.positions)});
}

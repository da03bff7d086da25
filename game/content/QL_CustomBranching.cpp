// Content sheet "CustomBranching": literal rows in authoring order.
#include "game/content/QL_ContentRows.h"
#include "game/content/QL_ContentTables.h"

namespace nc::content {

const std::vector<CustomBranchRow>& CustomBranchRows() {
    static const std::vector<CustomBranchRow> rows = {
        {"CustomBranch11-Odalys", 2},
        {"CustomBranch11-MirelCorrin", 4},
        {"CustomBranch8-Zephan", 2},
        {"CustomBranch12-Odalys", 2},
        {"CustomBranch12-Brannoc", 2},
        {"CustomBranch13-BrannocAnselm", 2},
        {"CustomBranch7-BrannocTest1", 2},
        {"CustomBranch8-BrannocTest2", 2},
        {"CustomBranch14-BrannocOsric", 2},
        {"CustomBranch14-BrannocHad", 2},
        {"CustomBranch-BrannocAch", 2},
        {"CustomBranch-CorMirelEnd", 2},
        {"CustomBranch-HoNerine", 2},
        {"CustomBranch-OdalysPub", 2},
        {"CustomBranch-OdalysArc", 2},
        {"CustomBranch-BaristaArc1", 2},
        {"CustomBranch-BaristaArc2", 2},
        {"CustomBranch-BaristaArc3", 2},
        {"CustomBranch-BaristaArc4", 2},
        {"CustomBranch-BaristaArc5", 2},
    };
    return rows;
}

}  // namespace nc::content

using namespace nc::content;

std::span<const QL_TableColumn<QL_CustomBranchingRow>> QL_CustomBranchingRow::Columns() {
    static const QL_TableColumn<QL_CustomBranchingRow> columns[] = {
        {"customBranchCommandID", &QL_CustomBranchingRow::_customBranchCommandID},
    };
    return columns;
}

QL_CustomBranching::QL_CustomBranching() {
    for (const auto& r : CustomBranchRows()) {
        std::string key;
        for (const char* c = r.id; *c; ++c)
            if (*c != '-') key += *c;
        std::vector<std::string> cells(1, r.id);
        Rows.emplace_back(key, cells);
    }
}

// Content sheet "CustomBranching": one row per custom branch of the data files, in their order.
#include "game/content/QL_ContentLibrary.h"
#include "game/content/QL_ContentTables.h"

std::span<const QL_TableColumn<QL_CustomBranchingRow>> QL_CustomBranchingRow::Columns() {
    static const QL_TableColumn<QL_CustomBranchingRow> columns[] = {
        {"customBranchCommandID", &QL_CustomBranchingRow::_customBranchCommandID},
    };
    return columns;
}

QL_CustomBranching::QL_CustomBranching() {
    for (const auto& branch : QL_ShippedContent().customBranches) {
        std::string key;
        for (char c : branch->id)
            if (c != '-') key += c;
        Rows.emplace_back(key, std::vector<std::string>(1, branch->id));
    }
}

const QL_CustomBranchingRow* QL_CustomBranching::GetRow(std::string_view name) const {
    // By the row's own key: a branch a writer added, or rows in another order, are found too.
    for (const auto& row : Rows) {
        std::string key;
        for (char c : row._customBranchCommandID)
            if (c != '-') key += c;
        if (key == name) return &row;
    }
    nc::content::LogRowNotMember(name);
    return nullptr;
}

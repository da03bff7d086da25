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
    for (const auto& branch : QL_ShippedContent().customBranches)
        Rows.emplace_back(branch->id, std::vector<std::string>(1, branch->id));
}

std::string QL_CustomBranching::RowKey(const QL_CustomBranchingRow& row) {
    std::string key;
    for (char c : row._customBranchCommandID)
        if (c != '-') key += c;
    return key;
}

#pragma once
// Left over from the editor's sheet import; the running game creates none of these.
#include <cstdint>

#include "engine/core/GameObject.h"

enum class ExcelTableCellType : int32_t { None = 0, TextField = 1, Label = 2, Popup = 3 };

class Excel {
public:
    Excel() = default;
};

class ExcelHelper {
public:
    ExcelHelper() = default;
};

class ExcelTable {
public:
    ExcelTable() = default;
};

class ExcelTableCell {
public:
    ExcelTableCell() = default;
};

class QL_ExcelToFlowchartTools : public engine::Behaviour {
public:
    QL_ExcelToFlowchartTools() = default;
};

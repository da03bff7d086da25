#pragma once
// The one CSV reader, shared by the term tables and the content check: cells split by commas,
// quoted cells may hold commas, doubled quotes and line breaks; a quote inside an unquoted cell
// is an ordinary character. A malformed row (a quote never closed, text after a closing quote)
// costs that row alone: reading starts again at the next line after the row's first line.
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/Localization.h"

namespace engine {

struct CsvRow {
    int line = 0;  // the line the row starts on
    std::vector<std::string> cells;
};

struct CsvFault {
    int line = 0;
    std::string message;
};

struct CsvTable {
    std::vector<CsvRow> rows;  // blank lines are left out
    std::vector<CsvFault> faults;
    int lostRows = 0;
};

// A leading UTF-8 byte-order mark is ignored.
CsvTable ParseCsv(std::string_view text);

// A term table as the game loads it: a header whose first cell is "Key" (or "Keys", any case),
// then one column per language; "Type", "Desc" and "Description" columns are notes.
struct TermTableRow {
    int line = 0;
    std::string key;
    std::array<std::string, Localization::kLanguageCount> texts;  // by language index; empty: no text
};

struct TermTable {
    std::vector<TermTableRow> terms;  // table order; a key may repeat (the loader keeps the first)
    std::vector<CsvFault> faults;     // each with the line it is on
    int lostRows = 0;                 // rows left out by faults
    bool skipped = false;             // the header is unusable: nothing loads
    std::array<bool, Localization::kLanguageCount> columns{};  // the languages the header names
};

TermTable ReadTermTable(std::string_view text);

}  // namespace engine

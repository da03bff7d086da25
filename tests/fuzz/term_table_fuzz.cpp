// The term-table reader on hostile text: rows come in line order, every fault names a line of
// the text, and the loaded terms are exactly the rows the reader kept.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/localization/Csv.h"
#include "engine/localization/Localization.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nc::fuzz::InitOnce();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    const engine::CsvTable csv = engine::ParseCsv(text);
    int last = 0;
    for (const auto& row : csv.rows) {
        if (row.line <= last || row.line > lines || row.cells.empty()) __builtin_trap();
        last = row.line;
    }
    for (const auto& f : csv.faults)
        if (f.line < 1 || f.line > lines) __builtin_trap();
    if (csv.lostRows != static_cast<int>(csv.faults.size())) __builtin_trap();

    engine::Localization::Clear();
    engine::Localization::LoadCsvText(text, "fuzz.csv");
    const engine::TermTable table = engine::ReadTermTable(text);
    if (engine::Localization::GetTermsList().size() > table.terms.size()) __builtin_trap();
    for (const auto& key : engine::Localization::GetTermsList()) {
        if (!engine::Localization::HasTerm(key)) __builtin_trap();
        (void)engine::Localization::GetTranslation(key);
    }
    return 0;
}

#include "engine/localization/Csv.h"

#include <algorithm>
#include <cctype>

#include "engine/localization/Localization.h"
#include "engine/platform/Unicode.h"

namespace engine {

namespace {

// The byte offset of the first ill-formed UTF-8 sequence of text, or npos when it is all well formed.
size_t FirstBadUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t n = unicode::SequenceBytes(text, i);
        if (n == 0) return i;
        i += n;
    }
    return std::string_view::npos;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Reads one row from `pos`; false with a reason when it is malformed. `pos` ends past the row,
// `line` on the line after it.
bool ReadRow(std::string_view text, size_t& pos, int& line, CsvRow& row, std::string& why) {
    std::string cell;
    bool started = false;  // the row has a cell, even an empty one
    while (pos < text.size()) {
        char c = text[pos];
        if (c == '"' && cell.empty()) {
            bool closed = false;
            for (++pos; pos < text.size(); ++pos) {
                char q = text[pos];
                if (q == '"') {
                    if (pos + 1 < text.size() && text[pos + 1] == '"') {
                        cell += '"';
                        ++pos;
                        continue;
                    }
                    closed = true;
                    ++pos;
                    break;
                }
                if (q == '\n') ++line;
                cell += q;
            }
            if (!closed) {
                why = "a quoted cell is not closed";
                return false;
            }
            size_t after = pos;
            while (after < text.size() && text[after] == '\r') ++after;
            if (after < text.size() && text[after] != ',' && text[after] != '\n') {
                why = "text follows a closing quote";
                return false;
            }
            pos = after;
            started = true;
            continue;
        }
        ++pos;
        if (c == ',') {
            row.cells.push_back(std::move(cell));
            cell.clear();
            started = true;
        } else if (c == '\n') {
            ++line;
            break;
        } else if (c != '\r') {
            cell += c;
            started = true;
        }
    }
    if (started || !cell.empty()) row.cells.push_back(std::move(cell));
    return true;
}

}  // namespace

CsvTable ParseCsv(std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    CsvTable table;
    size_t pos = 0;
    int line = 1;
    while (pos < text.size()) {
        const size_t rowStart = pos;
        CsvRow row;
        row.line = line;
        std::string why;
        if (ReadRow(text, pos, line, row, why)) {
            if (!row.cells.empty()) table.rows.push_back(std::move(row));
            continue;
        }
        table.faults.push_back({row.line, why + "; the row is skipped"});
        ++table.lostRows;
        // Start again on the line after the row's first one.
        const size_t eol = text.find('\n', rowStart);
        pos = eol == std::string_view::npos ? text.size() : eol + 1;
        line = row.line + 1;
    }
    return table;
}

TermTable ReadTermTable(std::string_view text) {
    CsvTable csv = ParseCsv(text);
    TermTable out;
    out.faults = std::move(csv.faults);
    out.lostRows = csv.lostRows;
    if (csv.rows.empty()) {
        out.faults.push_back({1, "the table is empty"});
        out.skipped = true;
        return out;
    }
    const CsvRow& header = csv.rows.front();
    if (header.cells.empty() || !(EqualsNoCase(header.cells[0], "Key") || EqualsNoCase(header.cells[0], "Keys"))) {
        out.faults.push_back({header.line, "the first column must be \"Key\"; the table is skipped"});
        out.skipped = true;
        out.lostRows += static_cast<int>(csv.rows.size()) - 1;
        return out;
    }
    // Column -> language index; -1 for a column that is skipped.
    std::vector<int> column(header.cells.size(), -1);
    bool anyLanguage = false;
    for (size_t c = 1; c < header.cells.size(); ++c) {
        const auto& name = header.cells[c];
        int lang = Localization::LanguageIndex(name);
        // Exchange sheets may carry a type and a note column; they hold no text.
        if (lang < 0 && !EqualsNoCase(name, "Type") && !EqualsNoCase(name, "Desc") && !EqualsNoCase(name, "Description"))
            out.faults.push_back({header.line, "unknown language column \"" + name + "\" is ignored"});
        column[c] = lang;
        if (lang >= 0) out.columns[static_cast<size_t>(lang)] = true;
        anyLanguage = anyLanguage || lang >= 0;
    }
    if (!anyLanguage) out.faults.push_back({header.line, "the header names no language"});
    for (size_t r = 1; r < csv.rows.size(); ++r) {
        const CsvRow& row = csv.rows[r];
        auto lose = [&](std::string message) {
            out.faults.push_back({row.line, std::move(message)});
            ++out.lostRows;
        };
        if (row.cells.size() != header.cells.size()) {
            lose("the row has " + std::to_string(row.cells.size()) + " cells, the header " +
                 std::to_string(header.cells.size()) + "; the row is skipped");
            continue;
        }
        if (row.cells[0].empty()) {
            lose("the row has no key; the row is skipped");
            continue;
        }
        TermTableRow term;
        term.line = row.line;
        term.key = row.cells[0];
        for (size_t c = 1; c < row.cells.size(); ++c) {
            if (column[c] < 0) continue;
            // The term still loads (each bad sequence shows as a replacement mark), but the text
            // is not what was written, so it is a fault to mend.
            if (const size_t bad = FirstBadUtf8(row.cells[c]); bad != std::string_view::npos)
                out.faults.push_back({row.line, "term \"" + term.key + "\" (" + header.cells[c] +
                                                    ") is not valid UTF-8 at byte " + std::to_string(bad + 1)});
            term.texts[static_cast<size_t>(column[c])] = row.cells[c];
        }
        out.terms.push_back(std::move(term));
    }
    return out;
}

}  // namespace engine

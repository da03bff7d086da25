#include "engine/narrative/ContentCheck.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/localization/Localization.h"
#include "engine/narrative/ContentCheckAnimations.h"
#include "engine/narrative/FlowchartLoader.h"

namespace engine::narrative {

namespace {

ContentProblem FileProblem(const std::string& file, std::string message) {
    ContentProblem p;
    p.file = file;
    p.message = std::move(message);
    return p;
}

// Splits CSV text into rows of fields (quoted fields may hold commas, quotes and line breaks).
bool ParseCsv(const std::string& text, std::vector<std::vector<std::string>>& rows, std::vector<int>& lines,
              std::string& error) {
    std::vector<std::string> row;
    std::string field;
    bool quoted = false, fieldStarted = false;
    int line = 1, rowLine = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (quoted) {
            if (ch == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field.push_back('"');
                    ++i;
                } else quoted = false;
            } else {
                if (ch == '\n') ++line;
                field.push_back(ch);
            }
            continue;
        }
        if (ch == '"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (ch == ',') {
            row.push_back(std::move(field));
            field.clear();
            fieldStarted = false;
        } else if (ch == '\r') {
        } else if (ch == '\n') {
            row.push_back(std::move(field));
            field.clear();
            fieldStarted = false;
            rows.push_back(std::move(row));
            row.clear();
            lines.push_back(rowLine);
            rowLine = ++line;
        } else {
            field.push_back(ch);
            fieldStarted = true;
        }
    }
    if (quoted) {
        error = "unclosed quote starting on line " + std::to_string(rowLine);
        return false;
    }
    if (fieldStarted || !row.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
        lines.push_back(rowLine);
    }
    return true;
}

}  // namespace

void CheckTermTable(const std::string& path, std::vector<ContentProblem>& problems,
                    std::map<std::string, std::string>* keysSeen) {
    std::string label = std::filesystem::path(path).filename().string();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back(FileProblem(label, "cannot read file '" + path + "'"));
        return;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    std::vector<std::vector<std::string>> rows;
    std::vector<int> lines;
    std::string error;
    bool parsed = ParseCsv(text, rows, lines, error);
    if (!rows.empty() && !rows[0].empty() && rows[0][0] == "Key")
        for (size_t c = 1; c < rows[0].size(); ++c)
            if (Localization::LanguageIndex(rows[0][c]) < 0)
                problems.push_back(FileProblem(label, "unknown language '" + rows[0][c] + "' in the header"));
    if (!parsed) {
        problems.push_back(FileProblem(label, error));
        return;
    }
    if (rows.empty() || rows[0].empty() || rows[0][0] != "Key") {
        problems.push_back(FileProblem(label, "the first column of the header must be \"Key\""));
        return;
    }
    const size_t columns = rows[0].size();
    if (columns < 2) problems.push_back(FileProblem(label, "the header names no language"));
    std::map<std::string, int> keys;
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        std::string at = "line " + std::to_string(lines[r]) + ": ";
        if (row.size() == 1 && row[0].empty()) continue;  // blank line
        if (row.size() != columns) {
            problems.push_back(FileProblem(label, at + std::to_string(row.size()) + " columns, the header has " +
                                                      std::to_string(columns)));
            continue;
        }
        if (row[0].empty()) {
            problems.push_back(FileProblem(label, at + "empty key"));
            continue;
        }
        auto [it, fresh] = keys.emplace(row[0], lines[r]);
        if (!fresh) {
            problems.push_back(FileProblem(label, at + "duplicate key '" + row[0] + "' (first on line " +
                                                      std::to_string(it->second) + ")"));
            continue;
        }
        if (keysSeen)
            if (auto seen = keysSeen->find(row[0]); seen != keysSeen->end())
                problems.push_back(FileProblem(label, at + "key '" + row[0] + "' is also in " + seen->second));
    }
    if (keysSeen)
        for (const auto& [k, l] : keys) keysSeen->emplace(k, label);
}

ContentCheckResult CheckContent(const std::string& assetsDir) {
    ContentCheckResult result;
    std::filesystem::path root = assetsDir.empty() ? std::filesystem::path(Application::streamingAssetsPath())
                                                   : std::filesystem::path(assetsDir);
    std::map<std::string, std::string> names;  // flowchart name -> file
    for (const auto& file : ListFlowchartFiles((root / "flowcharts").string())) {
        ++result.flowcharts;
        Flowchart fc;
        if (!LoadFlowchartFile(file, fc, result.problems)) continue;
        std::string label = std::filesystem::path(file).filename().string();
        CheckAnimationNames(fc, label, result.problems);
        auto [it, fresh] = names.emplace(fc.flowchartName, label);
        if (!fresh)
            result.problems.push_back(FileProblem(label, "flowchart name '" + fc.flowchartName + "' is also used by " + it->second));
    }
    std::vector<std::string> tables;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(root / "localization", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".csv") tables.push_back(it->path().string());
    std::sort(tables.begin(), tables.end());
    std::map<std::string, std::string> keysSeen;
    for (const auto& t : tables) {
        ++result.termTables;
        CheckTermTable(t, result.problems, &keysSeen);
    }
    return result;
}

int RunContentCheck(const std::string& assetsDir) {
    ContentCheckResult r = CheckContent(assetsDir);
    for (const auto& p : r.problems) std::printf("%s\n", p.ToString().c_str());
    std::printf("content check: %d flowcharts, %d term tables, %zu problem%s\n", r.flowcharts, r.termTables,
                r.problems.size(), r.problems.size() == 1 ? "" : "s");
    std::fflush(stdout);
    return r.problems.empty() ? 0 : 1;
}

}  // namespace engine::narrative

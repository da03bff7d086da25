#pragma once
// `nightcafe --check-content [DIR]`: loads every flowchart, term table and data file of the
// assets folder and reports each problem with its file and line:
//   - flowcharts that do not load (with the loader's message),
//   - data files (data/*.json) that are not valid JSON, and what the game's own readers of them
//     report (see SetDataFilesCheck),
//   - term table faults (rows the game would lose, unknown languages, duplicate keys),
//   - a Say line whose term id has no term, or whose term exists under another speaker (the
//     speaker changed, so the line's translations are no longer found),
//   - a Say line by a speaker that is no known character,
//   - unbalanced style tags in a line or in a line's translations,
//   - as warnings only: blocks no command calls and that are no entry.
// Known characters are the records of data/characters.json (their id is the record key
// lower-cased) and the speakers of narrative/speakers.json ({"speakers": {"Name": "id"}}).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/narrative/CommandFactory.h"

namespace engine::narrative {

struct ContentCheckResult {
    int flowcharts = 0;
    int termTables = 0;
    int dataFiles = 0;
    std::vector<ContentProblem> problems;  // warnings among them
    size_t Errors() const;
};

// Checks the assets folder (the streaming-assets folder when empty).
ContentCheckResult CheckContent(const std::string& assetsDir = {});
// Checks one term table file (CSV: a Key column, then one column per language). keysSeen maps
// each key already met to the table it is in.
void CheckTermTable(const std::string& path, std::vector<ContentProblem>& problems,
                    std::map<std::string, std::string>* keysSeen = nullptr);
// The game's own check of the data files (data/*.json): it loads them with the readers the game
// starts with and reports what those report, with the file and line. The game installs it at
// start-up; it runs when every data file is valid JSON.
using DataFilesCheck = std::function<void(const std::string& dataDir, std::vector<ContentProblem>& problems)>;
void SetDataFilesCheck(DataFilesCheck check);
// Prints each problem and a summary; 0 when there is no error (warnings allowed), 1 otherwise.
int RunContentCheck(const std::string& assetsDir = {});

}  // namespace engine::narrative

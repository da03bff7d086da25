#pragma once
// `nightcafe --check-content`: loads every flowchart and term table and reports each problem.
#include <map>
#include <string>
#include <vector>

#include "engine/narrative/CommandFactory.h"

namespace engine::narrative {

struct ContentCheckResult {
    int flowcharts = 0;
    int termTables = 0;
    std::vector<ContentProblem> problems;
};

// Checks the assets folder (the streaming-assets folder when empty).
ContentCheckResult CheckContent(const std::string& assetsDir = {});
// Checks one term table file (CSV: a Key column, then one column per language).
void CheckTermTable(const std::string& path, std::vector<ContentProblem>& problems,
                    std::map<std::string, std::string>* keysSeen = nullptr);
// Prints each problem and a summary; 0 when there is none, 1 otherwise.
int RunContentCheck(const std::string& assetsDir = {});

}  // namespace engine::narrative

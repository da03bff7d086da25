#pragma once
// Flowchart files: JSON, one flowchart per file, under assets/flowcharts/.
//
//   { "name": "Day1", "localizationId": "Day1",
//     "variables": [ { "key": "barista_name", "type": "string", "value": "" } ],
//     "blocks": [ { "name": "Chapter1", "description": "...",
//                   "commands": [ { "id": 1, "type": "Say", "character": "Mika", "text": "..." } ] } ] }
//
// Every command has a "type" (a registered command name) and an "id" unique in the file that
// never changes once written (saved line ids are built from it); "enabled": false skips it.
// A bad file is reported with file, block and command index, and nothing of it is loaded.
#include <string>
#include <string_view>
#include <vector>

#include "engine/narrative/CommandFactory.h"
#include "engine/narrative/Flowchart.h"

namespace engine::narrative {

// Parses the text into `into`; on any problem `into` keeps what it had and false is returned.
bool LoadFlowchartText(std::string_view json, const std::string& fileLabel, Flowchart& into,
                       std::vector<ContentProblem>& problems);
bool LoadFlowchartFile(const std::string& path, Flowchart& into, std::vector<ContentProblem>& problems);

// The folder flowcharts are read from: the streaming-assets folder's "flowcharts".
std::string FlowchartFolder();
// Every flowchart file in the folder, sorted by name.
std::vector<std::string> ListFlowchartFiles(const std::string& folder);

// Creates an object named after the flowchart with a loaded Flowchart on it. The file name is
// taken relative to FlowchartFolder() unless it is absolute. Problems are logged as errors and
// nullptr is returned (no object is created).
Flowchart* LoadFlowchartObject(const std::string& fileName, GameObject* parent = nullptr);

}  // namespace engine::narrative

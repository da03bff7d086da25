#pragma once
// `nightcafe --check-content [DIR]`: loads every flowchart, term table and data file of the
// assets folder and reports each problem with its file and line:
//   - flowcharts that do not load (with the loader's message),
//   - data files (data/*.json) that are not valid JSON, names given twice in one object, and
//     what the game's own readers of them report (see GameContentCheck),
//   - term table faults (rows the game would lose, unknown languages, duplicate keys, both
//     places named),
//   - what each command says of its references (Command::CheckContent),
//   - a Say line whose term id has no term (a warning: the flowchart's text is shown), or whose
//     term exists under another speaker (the speaker changed, so the translations are lost),
//   - a Say line by a speaker the game does not know (a warning: it plays as narration) or with
//     a portrait its speaker lacks (a warning: no picture), with the near name meant,
//   - unbalanced style tags in a line or in a line's translations,
//   - as warnings only: blocks no command calls and that are no entry, and texts that overflow
//     the box they are shown in.
// Known speakers are what the game tells (its cast and the barista); without the game, the
// records of data/characters.json (their id is the record key lower-cased) and the speakers of
// narrative/speakers.json ({"speakers": {"Name": "id"}}).
#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/localization/Localization.h"
#include "engine/narrative/CommandFactory.h"

namespace engine::narrative {

class Flowchart;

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
// What the game tells the check, installed at its start-up (game/content/QL_DataManifestCheck.cpp).
struct ContentCheckSpeaker {
    std::string id;                       // the dialogue name id line ids end in
    std::vector<std::string> portraits;   // the pictures a line may show beside it
};
struct ContentCheckTerm {
    std::string key, file;
    int line = 0;
    std::array<std::string, Localization::kLanguageCount> texts;
};
struct GameContentCheck {
    // Before the flowcharts: loads the data files of dataDir with the readers the game starts with
    // and reports what those report, with file and line; from then until `end` the game's
    // commands look their records up in that folder's content.
    std::function<void(const std::string& dataDir, std::vector<ContentProblem>& problems)> begin;
    std::function<void()> end;
    // The names a line's speaker may be given, each with what the game knows of it; a name not
    // there plays its line as narration.
    std::function<std::map<std::string, ContentCheckSpeaker>()> speakers;
    // The game's checks of the term families it reads by building keys (the newspaper's days).
    std::function<void(const std::vector<ContentCheckTerm>& terms, std::vector<ContentProblem>& problems)> terms;
};
void SetGameContentCheck(GameContentCheck check);
// Every text shown in a box, measured against it (line, name, headline and button texts); the
// flowcharts come with their files. The scenes install it: they know the boxes.
using TextFitCheck = std::function<void(const std::vector<ContentCheckTerm>& terms,
                                        const std::vector<std::pair<std::string, const Flowchart*>>& flowcharts,
                                        std::vector<ContentProblem>& problems)>;
void SetTextFitCheck(TextFitCheck check);
// Prints each problem and a summary; 0 when there is no error (warnings allowed), 1 otherwise.
int RunContentCheck(const std::string& assetsDir = {});

}  // namespace engine::narrative

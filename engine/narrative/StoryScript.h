#pragma once
// Story scripts: the writer's source of a flowchart, one command a line, compiled into the
// flowchart file the game loads (assets/story/Day1.story -> assets/flowcharts/Day1.json) and the
// lines' English terms (assets/localization/narrative.csv).
//
//   // A note for writers; not compiled.
//   flowchart Day1
//   description "The first night."
//   variable barista_name string ""
//   last id 3
//
//   == Chapter1 entry "The day's chapter."
//   "Night 1. The cafe opens at midnight."     #1
//   Corrin: Evening, {$barista_name}.           #2
//   brew Brew1-1                                #3
//   call EndOfDay1
//
// A line with a name and a colon is said by that character, a line in double quotes is
// narration, anything else is a command: its short form (see ScriptFormOf) or its registered
// type, then its values in the form's order, then name=value for any parameter. The first compile
// gives each command the next unused id and writes it back as the "#N" tag at the line's end;
// "last id" records the highest id ever given, so the id of a deleted line is never given again.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/narrative/CommandFactory.h"

namespace engine::narrative {

// How a command is written in a script: its short name and, in order, the parameters written by
// value alone; a slot with a fixed value is implied by the short name (show sets display Show).
struct ScriptSlot {
    std::string parameter;
    std::string fixedValue;  // empty: the writer gives the value
};
struct ScriptForm {
    std::string shortName;
    std::vector<ScriptSlot> slots;
};

// Declares a command's short form (several short forms may share a type: show and hide).
void RegisterScriptForm(std::string type, ScriptForm form);
// The short forms of a registered command: the declared ones, or one derived from its name
// ("QL_PlaySFXCommand" -> "playSFX") with every parameter written by name.
std::vector<ScriptForm> ScriptFormsOf(const std::string& type);

struct StoryTerm {
    std::string key;  // SAY.<localizationId>.<id>.<speaker id>
    std::string english;
    int id = 0;
};

struct StoryCompile {
    std::string flowchartName;
    std::string localizationId;
    std::string json;            // the flowchart file
    std::vector<StoryTerm> terms;  // the lines' terms, by id
    std::string source;          // the script with the ids given out written in
    std::map<int, int> lineOfId;               // command id -> script line
    std::map<std::string, int> lineOfBlock;    // block name -> script line
    std::vector<ContentProblem> problems;      // with the script's file name and line
    bool ok() const;
};

// A speaker's id in its lines' term ids, by name: the game's characters are their name in lower
// case; assets/narrative/speakers.json ({"speakers": {"Name": "id"}}) may name others.
using SpeakerIds = std::map<std::string, std::string>;
SpeakerIds ReadSpeakerIds(const std::string& assetsDir);

// Compiles one script; `fileName` labels problems and gives the flowchart's name when the script
// names none. Nothing of a script with an error is to be written.
StoryCompile CompileStoryScript(std::string_view source, const std::string& fileName,
                                const SpeakerIds& speakers = {});

// The term table text with the compiled lines' English in place: rows of these flowcharts are
// updated where they stand (other columns kept, a line whose speaker changed keeps its
// translations under the new key), rows of deleted lines go, new lines go in id order among their
// flowchart's rows. Rows of other flowcharts are left as they are.
std::string UpdateTermTable(std::string_view table, const std::vector<const StoryCompile*>& compiled);

struct StoryBuild {
    int scripts = 0;
    std::vector<std::string> changedFiles;  // written (or, checking only, out of date)
    std::vector<ContentProblem> problems;
    size_t Errors() const;
};

// Compiles every assets/story/*.story into assets/flowcharts and the narrative term table.
// With write false nothing is written: changedFiles lists what a compile would change.
StoryBuild BuildStory(const std::string& assetsDir, bool write);
// For the content check: problems told of a compiled flowchart file are pointed at its script (the
// script's file name, the command's or block's line there) when the file is up to date with it;
// a script's own mistakes are added, and a flowchart out of date with its script is warned of.
void PointAtStoryScripts(const std::string& assetsDir, std::vector<ContentProblem>& problems);

// `nightcafe --compile-story [DIR]`: prints the problems and what changed; 0 when there is no error.
// DIR, when given, becomes the assets folder of the run, so commands check what they name there.
int RunStoryCompile(const std::string& assetsDir);

}  // namespace engine::narrative

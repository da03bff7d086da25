#pragma once
// The data manifest's readers of the story's drink orders ("brewEvents"), custom branches
// ("customBranches") and arc endings ("storyArcEndings"), and what they share with the manifest's other readers: the references
// resolved once every file is read, and errors that name the file and the line.
//
// An order, by its brew id:
//   "Brew1-1": {"targetCharacterBrew": "Odalys", "disableIngredientsList": ["tea", "mint"],
//               "theBarista": "Zephan",
//               "branchingRules": [{"targetBlock": "SpecificOrder1-1", "targetCharacter": "Odalys",
//                                   "affectionPoints": 2, "rules": [{"specific_drink": "Espresso"}]}]}
// A drink condition is one member, its kind and its value: {"specific_drink": "<drink id>"},
// {"must_contain_base": "<ingredient>"}, {"must_contain_x": ...}, {"must_not_contain_x": ...},
// {"latte_art": true}, {"specific_stat": [sweet, bitter, warm, cool]} (-1 asks nothing of a stat),
// {"previous_order": "<brew id>"}; or the text "no_rule".
// A custom branch, by its id:
//   "CustomBranch11-Odalys": {"branchingRules": [{"targetBlock": "Chapter11-3a-Espresso",
//       "gameCompletedRequirement": "ANY", "rules": [<branch conditions>]}]}
// with the branch conditions {"affection": {"characterKey": "Mirel", "comparator":
// "GreaterThanOrEquals", "affection": 8}}, {"drink": {"brewId": "Brew11-2", "rules": [<drink
// conditions>]}}, {"storyarc": {"storyArcData": "OsricBrannocArc", "storyArcStatus": "GOOD"}}
// and the text "no_rule".
//
// A record or rule that cannot be read is dropped with an error (the rest goes on); a name that
// names nothing is an error with the nearest known name offered, and the game plays on with
// that condition never holding, as it always has.
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/JsonRead.h"
#include "game/content/QL_ContentLibrary.h"

namespace nc::content {

// "data manifest FILE:LINE: KIND "KEY" problem" (no ":LINE" when the line is unknown).
void LogDataError(const std::string& file, int line, const std::string& kind, const std::string& key,
                  const std::string& problem);

// A name in a data file that is looked up once every file is read (a drink, a brew event, a
// weather defined in a later file).
struct QL_DataReference {
    std::string file;
    std::string kind, key;  // the record that names it
    std::string what;       // "drink", "brew event", ...
    std::string target;     // the name written
    std::function<bool(const QL_ContentLibrary&)> apply;  // false: it names nothing
    int line = 0;
    // The names it could have meant, for "did you mean"; none when empty.
    std::function<std::vector<std::string>(const QL_ContentLibrary&)> known;
};

struct QL_DataFile {
    const std::string& file;
    const engine::platform::JsonText& doc;
    QL_ContentLibrary& lib;
    std::vector<QL_DataReference>& references;
    int LineOf(const engine::platform::JsonValue& v) const { return doc.LineOf(v); }
};

void QL_ReadBrewEvents(QL_DataFile& data, const engine::platform::JsonValue& records);
void QL_ReadCustomBranches(QL_DataFile& data, const engine::platform::JsonValue& records);
// Arc endings, by name: {"flag": "GOOD", "storyArcData": "<arc>", "unlockGallerySOList": [...],
// "unlockAchivementSOList": [...], "executeUnlockGalleryWhenRun": false,
// "executeUnlockAchievementWhenRun": false}.
void QL_ReadStoryArcEndings(QL_DataFile& data, const engine::platform::JsonValue& records);
// Resolves every reference, logging those that name nothing.
void QL_ResolveDataReferences(QL_ContentLibrary& lib, const std::vector<QL_DataReference>& references);

// The known names of each kind a data file refers to, for "did you mean".
std::vector<std::string> QL_KnownCharacters(const QL_ContentLibrary& lib);
std::vector<std::string> QL_KnownDrinks(const QL_ContentLibrary& lib);
std::vector<std::string> QL_KnownBrewEvents(const QL_ContentLibrary& lib);
std::vector<std::string> QL_KnownStoryArcs(const QL_ContentLibrary& lib);
std::vector<std::string> QL_KnownWeathers(const QL_ContentLibrary& lib);
std::vector<std::string> QL_KnownGalleryItems(const QL_ContentLibrary& lib);

}  // namespace nc::content

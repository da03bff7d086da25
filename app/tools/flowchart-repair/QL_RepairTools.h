#pragma once
// Brings older flowchart files up to the current command set, in place: plain portraits to
// skeletal ones, animation renames, "(Drink)" lines to a slurp sound, removals and camera
// toggles. The operations work on one parsed flowchart file; RepairToolMain is the command line
// (read, change, write atomically or, in a dry run, only print what would change).
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

// What the tool knows of a cast member: its speaker id, skeleton asset and the skeleton's
// animation names in file order. None for a character without a skeleton.
struct QL_RepairCastMember {
    std::string dialogueNameId;
    std::string skeleton;
    std::vector<std::string> animations;
};
using QL_RepairCast = std::function<std::optional<QL_RepairCastMember>(const std::string& character)>;

class QL_RepairTools {
public:
    // A removal moved the commands after it: quick saves keep command indices, so each such
    // block is reported.
    struct Shift {
        std::string block;
        int firstIndex = 0;  // index of the first command removed
        int removed = 0;
    };

    // Given to plain portrait commands that lack a character.
    std::string character;
    // The clip that replaces "(Drink)" lines.
    std::string slurpClip1;
    QL_RepairCast cast;

    // Works on `doc`, a parsed flowchart file. New commands take ids from the file's next
    // item id, counted once here so an id removed in this run is never given out again.
    explicit QL_RepairTools(rapidjson::Document& doc);

    void RunSetSayCharacterMissing();
    void RunSetportraitCharacterMissing();
    void RefreshportraitSpineCharacter();
    void ChangeAnimationNameSetportraitSpineCharacter();
    static std::string CheckAnimationContain(const std::vector<std::string>& animations, std::string_view name);
    void ConvertPortraitToPortraitSpine();
    void ChangeDrinkToAudio();
    void RemoveSayDrink();
    void RemoveActivePortrait();
    void SetActiveTrueCameraCommand();
    void SetActiveFalseCameraCommand();
    // Takes every raise-affection command out of its block. In our files a command is only its
    // entry in a block, so destroying it and taking it out of the list are the same edit.
    void RemoveraiseAffection();

    // One line per change or finding, in order.
    const std::vector<std::string>& Log() const { return log_; }
    int Changes() const { return changes_; }
    const std::vector<Shift>& Shifted() const { return shifted_; }
    int NextItemId() const { return nextId_; }

private:
    using Visit = std::function<void(const std::string& block, int index, rapidjson::Value& command)>;
    void ForEachCommand(const Visit& visit);
    // Removes each command the predicate picks; every block that lost one is listed as shifted.
    void RemoveWhere(const std::function<bool(const rapidjson::Value&)>& pick, const char* what);
    void SetCameraEnabled(bool enabled);
    void Note(const std::string& block, int index, const rapidjson::Value& command, const std::string& what);
    void Changed(const std::string& block, int index, const rapidjson::Value& command, const std::string& what);

    rapidjson::Document& doc_;
    std::vector<std::string> log_;
    std::vector<Shift> shifted_;
    int changes_ = 0;
    int nextId_ = 0;
};

// The command line: flowchart-repair [options] <operation> <file>...; returns the exit code.
int RepairToolMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

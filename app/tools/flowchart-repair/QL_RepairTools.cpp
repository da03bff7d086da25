/*
 * Edits flowchart files in bulk from the command line: one named operation is run over each file
 * given. A file is parsed into an editable document, the operation walks its blocks and rewrites,
 * replaces or removes commands, and a log of what it did is printed. Commands replaced in place
 * keep their index; removals move the later ones up, so the blocks they touch are recorded and
 * checked against the quick saves that point into the flowchart. Operations take no arguments and
 * read their settings from fields that must be set before the run. A file is rewritten only when
 * something changed, and neither a dry run nor a refusal stopped it.
 */
#include "app/tools/flowchart-repair/QL_RepairTools.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "engine/core/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/JsonRead.h"
#include "engine/skeletal/SkeletonData.h"
#include "game/content/QL_ContentLibrary.h"
#include "game/persistence/QL_PersistenceJson.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/persistence/QL_SaveStateData.h"

namespace {

using rapidjson::Value;
namespace pf = engine::platform;

// A missing member and one that is not a string both give "", so callers cannot tell them from an
// empty text. The length is passed on, so a zero byte inside the text does not cut it.
std::string Str(const Value& command, const char* key) {
    const Value* v = pf::JsonMember(command, key);
    return v && v->IsString() ? std::string(v->GetString(), v->GetStringLength()) : std::string();
}
bool IsType(const Value& command, std::string_view type) { return Str(command, "type") == type; }
// Only an explicit false disables a command; a missing member or one of another type counts as
// enabled. SetCameraEnabled relies on this when it enables by deleting the member.
bool Enabled(const Value& command) {
    const Value* v = pf::JsonMember(command, "enabled");
    return !(v && v->IsBool() && !v->GetBool());
}
int IdOf(const Value& command) {
    // Stays -1 for a command without an id, which the constructor's search for the highest id then
    // passes over.
    int id = -1;
    if (const Value* v = pf::JsonMember(command, "id")) pf::JsonToInt(*v, id);
    return id;
}

void Set(Value& object, const char* key, Value value, rapidjson::Document::AllocatorType& a) {
    // An existing member is overwritten where it stands, so the order of members in the file is
    // kept; a new one goes to the end. The const_cast is there because the lookup returns a const
    // pointer, though the document itself is editable.
    if (Value* old = const_cast<Value*>(pf::JsonMember(object, key))) {
        *old = std::move(value);
        return;
    }
    // The key is copied with the document's allocator, so the member does not depend on how long
    // the caller's string lives.
    object.AddMember(Value(key, a), std::move(value), a);
}
// Copies the characters into the document's memory. RapidJSON would otherwise keep a pointer to
// the string, which is often a temporary here.
Value Text(const std::string& s, rapidjson::Document::AllocatorType& a) {
    return Value(s.c_str(), static_cast<rapidjson::SizeType>(s.size()), a);
}

// The piece after the last "-" or "_" (empty pieces dropped); empty when there is none.
std::string LastPiece(const std::string& name) {
    // "girl_front-happy" gives "happy", and "happy_" gives "happy" too, because an empty piece
    // does not replace the last one. A name without a separator comes back whole.
    std::string last, cur;
    for (char c : name) {
        if (c == '-' || c == '_') {
            if (!cur.empty()) last = cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) last = cur;
    return last;
}

// The whole type is compared, so a "PortraitSpine" command is not taken for a "Portrait" one.
bool IsPlainPortrait(const Value& c) { return IsType(c, "Portrait"); }
bool IsSpinePortrait(const Value& c) { return IsType(c, "PortraitSpine"); }

}  // namespace

// Keeps a reference: the document must outlive the tool. Ids for new commands start above the
// highest one in any block, so they clash with none: a highest id of 41 gives 42, and a flowchart
// without ids starts at 0.
QL_RepairTools::QL_RepairTools(rapidjson::Document& doc) : doc_(doc) {
    int maxId = -1;
    ForEachCommand([&](const std::string&, int, Value& c) { maxId = std::max(maxId, IdOf(c)); });
    nextId_ = maxId + 1;
}

// The visitor gets the command itself and may change it or put another value in its place, but
// must not add to or remove from the list being walked. Removals go through RemoveWhere for that
// reason.
void QL_RepairTools::ForEachCommand(const Visit& visit) {
    Value* blocks = const_cast<Value*>(pf::JsonMember(doc_, "blocks"));
    if (!blocks || !blocks->IsArray()) return;
    for (auto& block : blocks->GetArray()) {
        Value* commands = const_cast<Value*>(pf::JsonMember(block, "commands"));
        if (!commands || !commands->IsArray()) continue;
        const std::string name = Str(block, "name");
        // The index counts every entry, also those that are not objects and are not visited, so a
        // logged index is the position in the file.
        for (rapidjson::SizeType i = 0; i < commands->Size(); ++i)
            if ((*commands)[i].IsObject()) visit(name, static_cast<int>(i), (*commands)[i]);
    }
}

// Reads the id and type from the command as it is now. An operation that replaces a command must
// therefore log first, or the line would describe the new one.
void QL_RepairTools::Note(const std::string& block, int index, const Value& command, const std::string& what) {
    log_.push_back("block " + block + " command " + std::to_string(index) + " (id " + std::to_string(IdOf(command)) +
                   ", " + Str(command, "type") + "): " + what);
}

// Counts edits, not commands: a portrait with three animations changed adds three. A count of 0
// later means that the file is not written.
void QL_RepairTools::Changed(const std::string& block, int index, const Value& command, const std::string& what) {
    Note(block, index, command, what);
    ++changes_;
}

void QL_RepairTools::RunSetSayCharacterMissing() {
    ForEachCommand([&](const std::string& block, int index, Value& c) {
        // Reported with Note and not Changed: this operation lists and edits nothing, so the file
        // is left as it was.
        if (IsType(c, "Say") && Str(c, "character").empty()) Note(block, index, c, "no character");
    });
}

void QL_RepairTools::RunSetportraitCharacterMissing() {
    if (character.empty()) return;
    auto& a = doc_.GetAllocator();
    ForEachCommand([&](const std::string& block, int index, Value& c) {
        // Fills gaps only. A character already set is kept, even when it differs from the one
        // given.
        if (!IsPlainPortrait(c) || !Str(c, "character").empty()) return;
        Set(c, "character", Text(character, a), a);
        Changed(block, index, c, "character set to " + character);
    });
}

void QL_RepairTools::RefreshportraitSpineCharacter() {
    auto& a = doc_.GetAllocator();
    ForEachCommand([&](const std::string& block, int index, Value& c) {
        if (!IsSpinePortrait(c)) return;
        Value* list = const_cast<Value*>(pf::JsonMember(c, "animations"));
        if (!list || !list->IsArray()) return;
        // The cast is a function that may be empty, so it is tested before the call. Without a
        // known character there is no skeleton to set, and the command is left alone.
        auto member = cast ? cast(Str(c, "character")) : std::nullopt;
        if (!member) return;
        for (auto& entry : list->GetArray()) {
            // An entry that already has the right skeleton is passed over, so a second run over
            // the same file finds nothing to change.
            if (!entry.IsObject() || Str(entry, "skeleton") == member->skeleton) continue;
            Set(entry, "skeleton", Text(member->skeleton, a), a);
            Changed(block, index, c, "skeleton of " + Str(entry, "name") + " set to " + member->skeleton);
        }
    });
}

// Returns the first animation, in the skeleton's order, that contains the name anywhere, with case
// respected: "idle" among "front_idle" and "left_idle" gives "front_idle". An empty name would
// match the first entry, which is why the caller skips those.
std::string QL_RepairTools::CheckAnimationContain(const std::vector<std::string>& animations, std::string_view name) {
    for (const auto& n : animations)
        if (n.find(name) != std::string::npos) return n;
    return {};
}

// Traces a name such as "girl_left" in steps: its last piece is "left", which stands for
// "left_idle", and the first animation containing that becomes the new name. Commands whose
// display is not "Show" are skipped.
void QL_RepairTools::ChangeAnimationNameSetportraitSpineCharacter() {
    auto& a = doc_.GetAllocator();
    ForEachCommand([&](const std::string& block, int index, Value& c) {
        if (!IsSpinePortrait(c) || Str(c, "display") != "Show") return;
        Value* list = const_cast<Value*>(pf::JsonMember(c, "animations"));
        if (!list || !list->IsArray()) return;
        auto member = cast ? cast(Str(c, "character")) : std::nullopt;
        for (auto& entry : list->GetArray()) {
            if (!entry.IsObject()) continue;
            const std::string old = Str(entry, "name");
            std::string wanted = LastPiece(old);
            if (wanted.empty()) continue;
            // A bare pose name is widened to its idle animation before the search. "left" alone
            // would match the first animation with that word in it, which need not be the idle
            // one.
            if (wanted == "default") wanted = "front_idle";
            else if (wanted == "left") wanted = "left_idle";
            else if (wanted == "right") wanted = "right_idle";
            // An unknown character and an animation missing from the skeleton both give an empty
            // result, and both are handled as not found.
            const std::string found = member ? CheckAnimationContain(member->animations, wanted) : std::string();
            if (found.empty()) {
                // Logged without counting as a change, and the entry keeps its old name. The line
                // shows the cast's name id when the character is known and the name from the
                // command otherwise.
                log_.push_back(std::string(19, ' ') + (member ? member->dialogueNameId : Str(c, "character")) + " " + old);
                continue;
            }
            if (found == old) continue;
            Set(entry, "name", Text(found, a), a);
            Changed(block, index, c, "animation " + old + " renamed " + found);
        }
    });
}

// Each enabled Portrait is rebuilt as a new PortraitSpine command: a skeletal one when the cast
// knows its character, otherwise one that goes on showing the flat picture. Disabled ones are left
// as they are.
void QL_RepairTools::ConvertPortraitToPortraitSpine() {
    auto& a = doc_.GetAllocator();
    // Matches "Sigh" or "sigh" at any place in a picture name. It is static so that the expression
    // is built once and not for each file.
    static const std::regex sigh("^.*[Ss]igh");
    ForEachCommand([&](const std::string& block, int index, Value& c) {
        if (!IsPlainPortrait(c) || !Enabled(c)) return;
        log_.push_back("display " + Str(c, "display"));
        const std::string who = Str(c, "character");
        auto member = cast ? cast(who) : std::nullopt;
        Value spine(rapidjson::kObjectType);
        // The new command takes a new id and the old one is dropped; the log line below names
        // both.
        const int id = nextId_++;
        spine.AddMember("id", id, a);
        spine.AddMember("type", "PortraitSpine", a);
        if (!member) {
            // A flat portrait keeps every setting, so it shows exactly what it showed before.
            for (auto it = c.MemberBegin(); it != c.MemberEnd(); ++it) {
                // These two are already in the new object with their new values; copying them as
                // well would give it duplicate members.
                std::string_view k(it->name.GetString(), it->name.GetStringLength());
                if (k == "id" || k == "type") continue;
                // Name and value are deep copies, since the old command is destroyed when the new
                // one takes its place.
                spine.AddMember(Value(it->name, a), Value(it->value, a), a);
            }
            spine.AddMember("portraitType", "Image", a);
        } else {
            spine.AddMember("portraitType", "Spine", a);
            // The listed settings carry over when present and the rest are dropped; the picture
            // name is not copied as a member but becomes the animation entry below.
            spine.AddMember("character", Text(who, a), a);
            for (const char* k : {"fadeDuration", "display", "useDefaultSettings", "overideSorting", "sortingLayerName",
                                  "waitUntilFinished"})
                if (const Value* v = pf::JsonMember(c, k)) spine.AddMember(Value(k, a), Value(*v, a), a);
            // Kept only when the cast knows that character as well; a replaced character without a
            // skeleton is left out.
            const std::string replaced = Str(c, "replacedCharacter");
            if (!replaced.empty() && cast && cast(replaced)) spine.AddMember("replacedCharacter", Text(replaced, a), a);
            if (const Value* v = pf::JsonMember(c, "toPosition")) spine.AddMember("toPosition", Value(*v, a), a);
            // Without a picture name the entry would have no animation to play: the list stays
            // empty and the stage plays the character's last animations.
            const std::string picture = Str(c, "portrait");
            Value list(rapidjson::kArrayType);
            if (!picture.empty()) {
                Value entry(rapidjson::kObjectType);
                entry.AddMember("skeleton", Text(member->skeleton, a), a);
                entry.AddMember("name", Text(picture, a), a);
                // A sigh plays once and other animations repeat: "girl_sigh" gets loop false and
                // "girl_happy" gets loop true.
                entry.AddMember("loop", !std::regex_search(picture, sigh), a);
                entry.AddMember("track", 0, a);
                list.PushBack(entry, a);
            }
            spine.AddMember("animations", list, a);
        }
        Changed(block, index, c,
                "becomes PortraitSpine id " + std::to_string(id) + (member ? " (skeletal)" : " (flat picture)"));
        // Takes the old command's place at the same index, so nothing after it moves and no shift
        // needs recording.
        c = std::move(spine);
    });
}

void QL_RepairTools::ChangeDrinkToAudio() {
    auto& a = doc_.GetAllocator();
    int replaced = 0;
    ForEachCommand([&](const std::string& block, int index, Value& c) {
        // The text must be exactly "(Drink)", and a disabled line stays a Say. RemoveSayDrink
        // differs here: it takes the disabled ones too.
        if (!IsType(c, "Say") || !Enabled(c) || Str(c, "text") != "(Drink)") return;
        Value sfx(rapidjson::kObjectType);
        const int id = nextId_++;
        sfx.AddMember("id", id, a);
        sfx.AddMember("type", "QL_PlaySFXCommand", a);
        sfx.AddMember("clip", Text(slurpClip1, a), a);
        // The flow holds until the sound has ended, as it held at the line that stood here.
        sfx.AddMember("waitUntilFinish", true, a);
        Changed(block, index, c, "becomes QL_PlaySFXCommand id " + std::to_string(id) + " playing " + slurpClip1);
        c = std::move(sfx);
        ++replaced;
    });
    log_.push_back(std::to_string(replaced) + " \"(Drink)\" lines replaced");
}

// Walks each block once and sorts its commands into removed and kept. Of commands 0 to 4, taking
// out 1 and 3 records a first index of 1 and a count of 2, and the old command 4 ends at index 2.
void QL_RepairTools::RemoveWhere(const std::function<bool(const Value&)>& pick, const char* what) {
    Value* blocks = const_cast<Value*>(pf::JsonMember(doc_, "blocks"));
    if (!blocks || !blocks->IsArray()) return;
    for (auto& block : blocks->GetArray()) {
        Value* commands = const_cast<Value*>(pf::JsonMember(block, "commands"));
        if (!commands || !commands->IsArray()) continue;
        const std::string name = Str(block, "name");
        Value kept(rapidjson::kArrayType);
        // -1 marks that nothing has been removed yet. The first index is where positions begin to
        // differ from those a save may hold.
        Shift shift{name, -1, 0};
        // A pass that builds the kept list never skips the neighbour of a removed command.
        for (rapidjson::SizeType i = 0; i < commands->Size(); ++i) {
            Value& c = (*commands)[i];
            if (c.IsObject() && pick(c)) {
                // Logged with the index in the file as it was read, not the position after earlier
                // removals.
                Changed(name, static_cast<int>(i), c, what);
                if (shift.firstIndex < 0) shift.firstIndex = static_cast<int>(i);
                ++shift.removed;
            } else {
                // RapidJSON moves the value and leaves a null in the old list, so from here on the
                // old list is not usable.
                kept.PushBack(std::move(c), doc_.GetAllocator());
            }
        }
        // The pass moved every command into kept: the block takes them back even when none went.
        *commands = std::move(kept);
        if (shift.removed == 0) continue;
        // Removing the last commands of a block moves nothing after them, but a save at the end
        // of the block still resumes elsewhere: every block that lost a command is listed.
        shifted_.push_back(shift);
    }
}

void QL_RepairTools::RemoveSayDrink() {
    RemoveWhere([](const Value& c) { return IsType(c, "Say") && Str(c, "text") == "(Drink)"; }, "removed");
}

void QL_RepairTools::RemoveActivePortrait() {
    // Takes disabled portraits as well, while the conversion to PortraitSpine leaves those in
    // place.
    RemoveWhere([](const Value& c) { return IsPlainPortrait(c); }, "removed");
}

void QL_RepairTools::RemoveraiseAffection() {
    RemoveWhere([](const Value& c) { return IsType(c, "QL_RaiseAffectionCommand"); }, "removed");
}

void QL_RepairTools::SetCameraEnabled(bool enabled) {
    auto& a = doc_.GetAllocator();
    ForEachCommand([&](const std::string& block, int index, Value& c) {
        // A command already in the wanted state is skipped, so it is neither logged nor counted.
        if (!IsType(c, "QL_CameraZoomCommand") || Enabled(c) == enabled) return;
        // Enabling deletes the member, since a command without it counts as enabled; disabling
        // writes an explicit false.
        if (enabled) c.RemoveMember("enabled");
        else Set(c, "enabled", Value(false), a);
        Changed(block, index, c, enabled ? "enabled" : "disabled");
    });
}

void QL_RepairTools::SetActiveTrueCameraCommand() { SetCameraEnabled(true); }
void QL_RepairTools::SetActiveFalseCameraCommand() { SetCameraEnabled(false); }

// ---- The command line ---------------------------------------------------------------------

namespace {

// Holds a pointer to a member function without parameters, so one call in RepairToolMain runs any
// of the operations.
struct Operation {
    const char* name;
    void (QL_RepairTools::*run)();
    const char* help;
};

// Both the parser and the help read this table, so a new row is enough to offer an operation. One
// that needs an option or the cast must also be named in the checks of RepairToolMain.
const Operation kOperations[] = {
    {"say-missing-character", &QL_RepairTools::RunSetSayCharacterMissing, "list Say lines without a character"},
    {"portrait-missing-character", &QL_RepairTools::RunSetportraitCharacterMissing,
     "give --character to Portrait commands without one"},
    {"refresh-skeletons", &QL_RepairTools::RefreshportraitSpineCharacter,
     "set each PortraitSpine animation's skeleton to its character's"},
    {"rename-animations", &QL_RepairTools::ChangeAnimationNameSetportraitSpineCharacter,
     "rename shown PortraitSpine animations to the skeleton's names"},
    {"convert-portraits", &QL_RepairTools::ConvertPortraitToPortraitSpine, "replace Portrait by PortraitSpine"},
    {"drink-to-sfx", &QL_RepairTools::ChangeDrinkToAudio, "replace active \"(Drink)\" lines by --clip"},
    {"remove-drink-lines", &QL_RepairTools::RemoveSayDrink, "remove every \"(Drink)\" line"},
    {"remove-plain-portraits", &QL_RepairTools::RemoveActivePortrait, "remove every Portrait command"},
    {"enable-camera", &QL_RepairTools::SetActiveTrueCameraCommand, "enable every QL_CameraZoomCommand"},
    {"disable-camera", &QL_RepairTools::SetActiveFalseCameraCommand, "disable every QL_CameraZoomCommand"},
    {"remove-raise-affection", &QL_RepairTools::RemoveraiseAffection, "remove every QL_RaiseAffectionCommand"},
};

void Usage(std::ostream& out) {
    out << "usage: flowchart-repair [--dry-run] [--force] [--saves DIR] [--assets DIR] [--character NAME]\n"
           "                        [--clip NAME] <operation> <flowchart.json>...\n"
           "  --dry-run        print what would change; write nothing\n"
           "  --saves DIR      a save folder: refuse removals in a flowchart a quick save there points into\n"
           "  --force          remove even so\n"
           "  --assets DIR     cast and skeletons from DIR (default: the game's assets)\n"
           "operations:\n";
    // Names are padded to 28 columns with an unsigned subtraction, so a name must not be longer
    // than that: "portrait-missing-character" has 26 characters and gets 2 spaces.
    for (const auto& op : kOperations) out << "  " << op.name << std::string(28 - std::string(op.name).size(), ' ') << op.help << "\n";
}

// Where one quick save will resume: the flowchart's id, the block and the command index. The file
// is kept for the message alone.
struct SavePoint {
    std::string file, flowchart, block;
    int index = 0;
};

void AddPoint(std::vector<SavePoint>& points, const std::string& file, const QL_SaveStateData& s) {
    // A save without a running flowchart or block points nowhere and cannot be broken by a
    // removal, so it is left out.
    if (!s.runningFlowchartLocID || !s.runningBlockName || s.runningFlowchartLocID->empty()) return;
    points.push_back({file, *s.runningFlowchartLocID, *s.runningBlockName, s.runningCommandIdx});
}

// Every quick save of the folder: the profiles' (enciphered) and the older numbered files.
std::vector<SavePoint> ReadSavePoints(const std::string& folder, std::ostream& err) {
    std::vector<SavePoint> points;
    std::vector<std::string> profiles;
    for (int i = 0; i < QL_SaveLoadManager::MAX_PROFILE_DATA; ++i)
        profiles.push_back(std::string(QL_SaveLoadManager::PROFILE_DATA_FILENAME) + std::to_string(i));
    // The temporary profile is kept under a text id in place of a number and can hold a quick save
    // like the others.
    profiles.push_back(std::string(QL_SaveLoadManager::PROFILE_DATA_FILENAME) + QL_SaveLoadManager::TEMPORARY_PROFILE_ID);
    for (const auto& name : profiles) {
        const std::string path = (std::filesystem::path(folder) / name).string();
        // Profile slots that were never used are normal and pass without a word; a file that
        // exists but cannot be read is warned about.
        if (!pf::FileExists(path)) continue;
        std::string error;
        auto text = pf::ReadAllText(path, &error);
        // Each step runs only when the one before it gave a result, so error holds the reason of
        // the step that failed: reading, deciphering or parsing.
        auto plain = text ? QL_SaveLoadManager::Decrypt(*text, error) : std::nullopt;
        auto profile = plain ? ql_json::ParseProfile(*plain, error) : nullptr;
        if (!profile) {
            err << "warning: " << path << " cannot be read (" << error << "); its quick save is not checked\n";
            continue;
        }
        if (profile->quickSaveData) AddPoint(points, path, *profile->quickSaveData);
    }
    for (int i = 0; i < QL_SaveLoadManager::MAX_SAVE_DATA; ++i) {
        const std::string path =
            (std::filesystem::path(folder) / (QL_SaveLoadManager::STATE_DATA_FILENAME + std::to_string(i))).string();
        if (!pf::FileExists(path)) continue;
        std::string error;
        auto text = pf::ReadAllText(path, &error);
        // Unlike the profiles, these files are parsed as they are read, without the deciphering
        // step.
        auto state = text ? ql_json::ParseSaveState(*text, error) : nullptr;
        if (!state) {
            err << "warning: " << path << " cannot be read (" << error << "); it is not checked\n";
            continue;
        }
        AddPoint(points, path, *state);
    }
    return points;
}

// The cast from the content and the skeleton files of an assets folder.
QL_RepairCast CastFrom(const std::string& assets) {
    engine::Application::SetStreamingAssetsPath(assets);
    // Shared, because the returned function is copied into the tool of each file; the library
    // lives as long as one copy does.
    auto lib = std::make_shared<QL_ContentLibrary>(QL_BuildContentLibrary(assets + "/data"));
    return [lib](const std::string& name) -> std::optional<QL_RepairCastMember> {
        // Compares byte by byte without regard to case. The cast to unsigned char is needed
        // because tolower is undefined for the negative values a plain char can have.
        auto same = [](const std::string& x, const std::string& y) {
            return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](char p, char q) {
                       return std::tolower(static_cast<unsigned char>(p)) == std::tolower(static_cast<unsigned char>(q));
                   });
        };
        for (const auto& c : lib->characters) {
            // A character without a skeleton is passed over as if unknown, which is what makes the
            // conversion keep its portrait as a flat picture.
            if (!c || c->skeletonDataCharacter.empty()) continue;
            if (!same(c->characterNameKey, name) && !same(c->characterName, name)) continue;
            QL_RepairCastMember m;
            m.dialogueNameId = c->characterNameKey;
            std::transform(m.dialogueNameId.begin(), m.dialogueNameId.end(), m.dialogueNameId.begin(),
                           [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
            m.skeleton = c->skeletonDataCharacter;
            // When the skeleton cannot be had, the member is still returned with an empty
            // animation list: its skeleton can be set, but a rename finds no match and logs each
            // name.
            if (auto data = engine::skeletal::SkeletonLibrary::Get(m.skeleton))
                for (const auto& anim : data->animations) m.animations.push_back(anim.name);
            return m;
        }
        return std::nullopt;
    };
}

// The file's own indent (spaces before the first indented line), so a rewrite changes only
// what the operation changed.
unsigned IndentOf(const std::string& text) {
    // "{" followed by a line starting with two spaces gives 2. Text on one line, an unindented
    // second line, a tab or more than 8 spaces gives 4.
    size_t nl = text.find('\n');
    if (nl == std::string::npos) return 4;
    size_t n = 0;
    while (nl + 1 + n < text.size() && text[nl + 1 + n] == ' ') ++n;
    return n == 0 || n > 8 ? 4 : static_cast<unsigned>(n);
}

}  // namespace

// Returns 0 when every file went through, 1 when at least one failed or was refused, and 2 for a
// wrong command line, before any flowchart is opened. One file's failure does not stop the ones
// after it.
int RepairToolMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool dryRun = false, force = false;
    std::string saves, assets = engine::Application::streamingAssetsPath(), character, clip;
    const Operation* op = nullptr;
    std::vector<std::string> files;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves the loop past it, so a value is not read again as an
        // operation or a file. It fails when the option stands last.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            Usage(out);
            return 0;
        } else if (a == "--dry-run") {
            dryRun = true;
        } else if (a == "--force") {
            force = true;
        } else if (a == "--saves" || a == "--assets" || a == "--character" || a == "--clip") {
            std::string& into = a == "--saves" ? saves : a == "--assets" ? assets : a == "--character" ? character : clip;
            if (!value(into)) {
                err << "error: " << a << " needs a value\n";
                return 2;
            }
        } else if (a.rfind("--", 0) == 0) {
            err << "error: unknown option " << a << "\n";
            Usage(err);
            return 2;
        } else if (!op) {
            // The first argument that is not an option names the operation and the later ones are
            // files. Options may stand before, between or after them.
            for (const auto& o : kOperations)
                if (a == o.name) op = &o;
            if (!op) {
                err << "error: unknown operation " << a << "\n";
                Usage(err);
                return 2;
            }
        } else {
            files.push_back(a);
        }
    }
    if (!op || files.empty()) {
        Usage(err);
        return 2;
    }
    // The operation is recognised by its member pointer. Checking here stops the run before files
    // are opened; with no clip, each "(Drink)" line would become a sound command without a sound.
    if (op->run == &QL_RepairTools::ChangeDrinkToAudio && clip.empty()) {
        err << "error: drink-to-sfx needs --clip NAME (the slurp sound)\n";
        return 2;
    }
    if (op->run == &QL_RepairTools::RunSetportraitCharacterMissing && character.empty()) {
        err << "error: portrait-missing-character needs --character NAME\n";
        return 2;
    }
    // These three look characters up. The others skip loading the content library, so they also
    // work where no assets folder is at hand.
    const bool needsCast = op->run == &QL_RepairTools::RefreshportraitSpineCharacter ||
                           op->run == &QL_RepairTools::ChangeAnimationNameSetportraitSpineCharacter ||
                           op->run == &QL_RepairTools::ConvertPortraitToPortraitSpine;
    QL_RepairCast cast = needsCast ? CastFrom(assets) : QL_RepairCast{};
    // Read once before the first flowchart. Without --saves the list is empty and removals are not
    // checked.
    const std::vector<SavePoint> points = saves.empty() ? std::vector<SavePoint>{} : ReadSavePoints(saves, err);

    int failures = 0;
    for (const auto& file : files) {
        std::string error;
        pf::JsonText checked;  // size and nesting caps before the editable parse
        rapidjson::Document doc;
        // The text is kept beside the parsed document, because the rewrite takes its indent and
        // its final newline from it.
        std::optional<std::string> text = pf::ReadTextFileCapped(file, pf::kMaxAssetFileBytes, error);
        if (!text || !pf::ParseJson(*text, checked, error) || !pf::ParseJson(*text, doc, error)) {
            err << "error: " << file << ": " << error << "\n";
            ++failures;
            continue;
        }
        const Value* blocks = pf::JsonMember(doc, "blocks");
        if (!doc.IsObject() || !blocks || !blocks->IsArray()) {
            err << "error: " << file << ": not a flowchart (no \"blocks\" list)\n";
            ++failures;
            continue;
        }
        // A new tool for each file, so the log, the change count, the shifts and the next id start
        // fresh.
        QL_RepairTools tools(doc);
        tools.character = character;
        tools.slurpClip1 = clip;
        tools.cast = cast;
        (tools.*(op->run))();
        for (const auto& line : tools.Log()) out << file << ": " << line << "\n";
        // A save names a flowchart by its localization id; one without an id is matched by its
        // name.
        std::string locId = Str(doc, "localizationId");
        if (locId.empty()) locId = Str(doc, "name");
        bool refused = false;
        for (const auto& s : tools.Shifted())
            out << file << ": shifted block " << s.block << ": " << s.removed << " command(s) removed from index "
                << s.firstIndex << "; the commands after them moved up\n";
        // Any shift is refused while a quick save points into the flowchart: besides the saved
        // block, a Call's start index into a shifted block would move too.
        for (const auto& p : points) {
            // Operations that replace commands in place record no shift and so pass whatever the
            // saves say.
            if (tools.Shifted().empty() || p.flowchart != locId) continue;
            err << (force ? "warning: " : "error: ") << file << ": the quick save in " << p.file << " resumes block "
                << p.block << " at command " << p.index
                << (force ? "; it may now resume elsewhere\n" : "; not written (--force to write anyway)\n");
            // The loop goes on after a refusal, so that each save in the way is named and not just
            // the first.
            refused = refused || !force;
        }
        if (tools.Changes() == 0) {
            out << file << ": nothing to change\n";
            continue;
        }
        // Tested before the refusal: a dry run still prints the save's message, but it does not
        // count as a failure.
        if (dryRun) {
            out << file << ": " << tools.Changes() << " change(s); dry run, not written\n";
            continue;
        }
        if (refused) {
            ++failures;
            continue;
        }
        rapidjson::StringBuffer buffer;
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        // The document is written out whole, so the file's own indent is used again to keep
        // unchanged lines the same.
        writer.SetIndent(' ', IndentOf(*text));
        doc.Accept(writer);
        std::string result(buffer.GetString(), buffer.GetSize());
        // The writer adds no newline at the end; it is put back when the file had one, so that the
        // last line does not differ.
        if (!text->empty() && text->back() == '\n') result += '\n';
        if (!pf::WriteAllTextAtomic(file, result, &error)) {
            err << "error: " << file << ": not written: " << error << "\n";
            ++failures;
            continue;
        }
        out << file << ": " << tools.Changes() << " change(s) written\n";
    }
    return failures == 0 ? 0 : 1;
}

/*
 * Turns the active profile, the settings and the quick-save states into files and back. A profile
 * save copies the active profile, writes the copy as enciphered, Base64-coded JSON and makes it
 * the active one. Saves made inside a frame are merged and sent to the writer thread at its end;
 * outside a frame the call waits for the disk. Loading finishes writes to the same path first,
 * then reverses the steps and tries to move a damaged file aside. The static buffers and the
 * single pending record are shared between calls, so the steps that use them must not overlap.
 */
#include "game/persistence/QL_SaveLoadManager.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Files.h"
#include "engine/store/SteamClient.h"
#include "game/cafe/brewing/QL_ScriptablePredefinedDrink.h"
#include "game/core/boot/QL_PlatformManager.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/records/QL_ScriptableGalleryData.h"
#include "game/core/boot/QL_FrontEndHooks.h"
#include "game/persistence/GogGalaxyManager.h"
#include "game/persistence/QL_AchievementManager.h"
#include "game/persistence/QL_KeySettings.h"
#include "game/persistence/QL_PersistenceJson.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SettingData.h"

namespace fsx = engine::platform;

namespace {
// Without a platform manager, as early in start-up, the game counts as the Steam build.
PCPlatform Flavour() {
    QL_PlatformManager* manager = QL_PlatformManager::Instance();
    return manager ? manager->pcPlatform : PCPlatform::Steam;
}

// The signed-in account id as the store writes it, or empty when that store's client is not
// initialised (or no user is signed in yet).
std::string StoreUserId() {
    switch (Flavour()) {
        case PCPlatform::Steam: {
            auto& steam = engine::store::SteamClient::Get();
            // An id of 0 means no user is signed in yet, so it must not become a folder name.
            if (steam.IsInitialized() && steam.GetSteamID() != 0) return std::to_string(steam.GetSteamID());
            return {};
        }
        case PCPlatform::GOG:
            if (GogGalaxyManager::IsInitialized() && GogGalaxyManager::MyGalaxyID() != 0)
                return std::to_string(GogGalaxyManager::MyGalaxyID());
            return {};
        default:
            return {};
    }
}

// Profile files written to the disk for good since start-up.
int& ProfileWrites() {
    static int writes = 0;
    return writes;
}
// Profile files handed to the writer thread since start-up.
int& ProfileWritesSent() {
    static int sent = 0;
    return sent;
}

bool IsBlank(const std::string& text) {
    // An empty text counts as blank too. The characters are taken as unsigned because isspace is
    // undefined for negative values, which bytes above 127 would give where char is signed.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void MoveAsideDamaged(const std::string& path, const std::string& reason) {
    // Called through the replaceable moveAside member. It yields the new path, or nothing when the
    // move failed, and the log tells the two apart.
    const auto aside = QL_SaveLoadManager::moveAside(path, ".damaged");
    if (aside) {
        engine::Log::Error("Profile file " + path + " cannot be read (" + reason + "); moved aside as " + *aside);
    } else {
        engine::Log::Error("Profile file " + path + " cannot be read (" + reason +
                           ") and could not be moved aside; it is not written over");
    }
}

// Something stands at the path that cannot be read as a file (a folder, no permission): like a
// file that cannot be parsed, it is the player's and is never written over. Empty when readable
// or absent.
std::string UnreadableEntry(const std::string& path) {
    if (!fsx::PathExists(path)) return {};
    if (!fsx::FileExists(path)) return "not a file";
    // Opening the file is the real test, as a file can exist and still be closed to this user. The
    // handle is closed at once.
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::strerror(errno);
    std::fclose(f);
    return {};
}
}  // namespace

// Held as a function object so that another routine can be put in its place; by default it is the
// platform's own.
std::function<std::optional<std::string>(const std::string&, const std::string&)> QL_SaveLoadManager::moveAside =
    fsx::MoveAside;

std::string QL_SaveLoadManager::FOLDER_PATH() { return engine::Application::persistentDataPath() + "/Data/"; }

// Worked out anew on each call, because the folder depends on who is signed in. On Steam with id
// 42 it ends in "Data/Steam/42/", and with no user in "Data/Steam/".
std::string QL_SaveLoadManager::FOLDER_SAVEDATA_PATH() {
    const std::string base = engine::Application::persistentDataPath() + "/Data/";
    const std::string id = StoreUserId();
    switch (Flavour()) {
        case PCPlatform::Steam: return base + "Steam/" + (id.empty() ? "" : id + "/");
        case PCPlatform::GOG: return base + "GOG/" + (id.empty() ? "" : id + "/");
        default: return base;
    }
}

std::string QL_SaveLoadManager::PLAYERID() { return StoreUserId(); }

// Switches off file access for profiles and settings when the feature is off or an exhibition
// runs. Profiles and settings then live in memory only.
bool QL_SaveLoadManager::SaveLoadAllowed() {
    return QL_Static::activeSaveLoadFeature && !QL_FrontEndHooks::ExhibitionRunning();
}

// An id of "1" gives the file of slot 1, while "Anna", "3" or an absent id gives the temporary
// profile's file.
std::string QL_SaveLoadManager::ProfileFileName(const QL_Text& id) {
    // Only a slot number names a slot file; anything else is the temporary profile, so no text
    // from a file or from the player ever becomes part of a path.
    if (id && (*id == "0" || *id == "1" || *id == "2")) return std::string(PROFILE_DATA_FILENAME) + *id;
    return std::string(PROFILE_DATA_FILENAME) + TEMPORARY_PROFILE_ID;
}

std::string QL_SaveLoadManager::ProfilePath(int slot) {
    return FOLDER_SAVEDATA_PATH() + PROFILE_DATA_FILENAME + std::to_string(slot);
}

void QL_SaveLoadManager::InitSaveDirectory() {
    if (!SaveLoadAllowed()) return;
    std::string error;
    // A failure is only logged here; the write routines create their folder again and report their
    // own result.
    if (!fsx::CreateDirectories(FOLDER_PATH(), &error)) engine::Log::Error(error);
    SweepStaleTemporaries();
}

void QL_SaveLoadManager::SweepStaleTemporaries() {
    if (!SaveLoadAllowed()) return;
    // A write killed half-way leaves its temporary file; a write sweeps only its own folder, and
    // the settings are written seldom, so both save folders are swept at start.
    fsx::RemoveStaleTempFiles(FOLDER_PATH());
    // The profile folder is made by the first profile write, so it may not exist yet.
    if (fsx::DirectoryExists(FOLDER_SAVEDATA_PATH())) fsx::RemoveStaleTempFiles(FOLDER_SAVEDATA_PATH());
}

namespace {
// Reused from save to save: a profile's text is large and saved often.
std::string& JsonBuffer() {
    static std::string buffer;
    return buffer;
}
// Used by both EncryptInto and DecryptInto, so its content lasts only until the next call of
// either.
engine::crypto::Bytes& CipherBuffer() {
    static engine::crypto::Bytes buffer;
    return buffer;
}
std::string& FileBuffer() {
    static std::string buffer;
    return buffer;
}
// On failure the output is left as it was, so the caller must go by the returned value and not by
// the text.
bool EncryptInto(const std::string& plainText, std::string& out) {
    std::string error;
    auto& cipher = CipherBuffer();
    if (!engine::crypto::AesCbcEncrypt(QL_KeySettings::ProfileKey(), QL_KeySettings::ProfileInitVector(), plainText,
                                       cipher, error)) {
        engine::Log::Error(error);
        return false;
    }
    engine::crypto::Base64Encode(cipher, out);
    return true;
}
}  // namespace

std::optional<std::string> QL_SaveLoadManager::Encrypt(const std::string& plainText) {
    std::string out;
    if (!EncryptInto(plainText, out)) return std::nullopt;
    return out;
}

namespace {
engine::crypto::Bytes& PlainBuffer() {
    static engine::crypto::Bytes buffer;
    return buffer;
}
// Base64 and decipher into buffers kept from read to read; the text stays valid until the next.
bool DecryptInto(const std::string& fileText, std::string_view& plain, std::string& error) {
    auto& cipher = CipherBuffer();
    if (!engine::crypto::Base64Decode(fileText, cipher)) {
        error = "The input is not a valid Base-64 string";
        return false;
    }
    auto& out = PlainBuffer();
    if (!engine::crypto::AesCbcDecrypt(QL_KeySettings::ProfileKey(), QL_KeySettings::ProfileInitVector(), cipher, out,
                                       error)) {
        return false;
    }
    plain = std::string_view(reinterpret_cast<const char*>(out.data()), out.size());
    return true;
}
}  // namespace

std::optional<std::string> QL_SaveLoadManager::Decrypt(const std::string& fileText, std::string& error) {
    std::string_view plain;
    if (!DecryptInto(fileText, plain, error)) return std::nullopt;
    // Copied out of the shared buffer, so the caller's text survives the next read.
    return std::string(plain);
}

void QL_SaveLoadManager::SaveProfileData(SaveDone done) {
    auto active = QL_Static::profileData;
    if (!active) {
        engine::Log::Warning("SaveProfileData: no active profile, nothing saved");
        return;
    }
    // The copy has its own lists and tables, so code still walking the old profile's containers is
    // not disturbed by later changes to the active one.
    auto copy = std::make_shared<QL_ProfileData>(*active);
    if (SaveLoadAllowed()) {
        // Inside a frame the write is put off to its end, so several saves in one frame cost one
        // file. Outside a frame there may be no later moment, so it is written now.
        if (engine::Engine::InFrame()) QueueProfileWrite(copy, std::move(done));
        else {
            SendPendingProfileWrite();  // an older copy still waiting goes first, never after
            WriteProfileFile(*copy, done ? std::vector<SaveDone>{std::move(done)} : std::vector<SaveDone>{});
        }
    }
    // Installed even when saving is off, so callers see the same replacement of the active profile
    // either way. A queued write holds this same object, so changes made to it before the end of
    // the frame still reach the file.
    QL_Static::profileData = copy;
}

int QL_SaveLoadManager::ProfileFilesWritten() { return ProfileWrites(); }
int QL_SaveLoadManager::ProfileFilesSent() { return ProfileWritesSent(); }

namespace {
// Empty callbacks are skipped, so a save without one needs no special case.
void Tell(std::vector<QL_SaveLoadManager::SaveDone>& done, bool written) {
    for (auto& d : done)
        if (d) d(written);
}

// Hands a copy of the bytes to the writer thread: the frame goes on at once, and the save is told
// its result when the file is on the disk for good. Outside a frame (start-up, quitting, tools)
// the write is waited for, so the caller finds the file written when the call returns.
void WriteOffTheFrame(const std::string& path, const std::string& bytes, std::string what,
                      std::vector<QL_SaveLoadManager::SaveDone> done, bool profile) {
    auto& writer = fsx::FileWriter::Shared();
    // The callback owns the name and the list of waiting saves, as this function may have returned
    // long before the result arrives. It is mutable because Tell takes the list by non-const
    // reference.
    const auto ticket = writer.Write(
        path, bytes, [what = std::move(what), done = std::move(done), profile](const fsx::FileWriter::Result& r) mutable {
            if (!r.ok) {
                engine::Log::Error(what + " " + r.path + " not written: " + r.error);
            } else if (profile) {
                ++ProfileWrites();
            } else {
                engine::Log::Info("setting data saved");
            }
            Tell(done, r.ok);
        });
    // Waits for this one write only, not for others in the writer's queue.
    if (!engine::Engine::InFrame()) writer.Finish(ticket);
}
}  // namespace

// Serialises and enciphers first and touches the disk last, so a failure on the way leaves the
// previous file as it was. The saves waiting for it are told the result by the writer's callback,
// or at once when nothing was sent.
void QL_SaveLoadManager::WriteProfileFile(const QL_ProfileData& copy, std::vector<SaveDone> done) {
    bool encrypted = false;
    std::string& text = FileBuffer();
    // An exception from the serialiser leaves the encrypted flag false, which leads to the first
    // refusal below.
    try {
        ql_json::WriteText(copy, JsonBuffer());
        encrypted = EncryptInto(JsonBuffer(), text);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Profile could not be serialised: ") + e.what());
    }
    const std::string folder = FOLDER_SAVEDATA_PATH();
    const std::string path = folder + ProfileFileName(copy.idProfileData);
    std::string error;
    if (!encrypted) {
        engine::Log::Error("Profile " + path + " not written; the previous file is kept");
    } else if (const std::string why = UnreadableEntry(path); !why.empty()) {
        engine::Log::Error("Profile " + path + " not written: what stands there cannot be read (" + why +
                           ") and is kept");
    } else if (!fsx::CreateDirectories(folder, &error)) {
        engine::Log::Error("Profile " + path + " not written: " + error);
    } else {
        // Counted on hand-over; ProfileWrites goes up only when the writer reports success, so the
        // two can differ while a write is on its way.
        ++ProfileWritesSent();
        WriteOffTheFrame(path, text, "Profile", std::move(done), true);
        return;
    }
    // Reached only when nothing was handed to the writer, so the callbacks are still here and are
    // told that the save failed.
    Tell(done, false);
}

// ---- one profile write a frame

namespace {
// The one write that can wait for the end of the frame. A null copy means nothing is waiting.
struct PendingProfileWrite {
    std::shared_ptr<QL_ProfileData> copy;  // the last copy saved this frame
    std::vector<QL_SaveLoadManager::SaveDone> done;  // every save it stands for
    std::string path;
    // The frame of the latest save, used to notice a write left over from an earlier frame.
    std::uint64_t frame = 0;
    // 0 means that no end-of-frame hook is registered.
    engine::Engine::HookId hook = 0;
};
PendingProfileWrite& Pending() {
    static PendingProfileWrite pending;
    return pending;
}
}  // namespace

// Merges the saves of one profile within a frame. Three saves in a row replace the copy twice,
// keep three callbacks and lead to one file holding the last copy.
void QL_SaveLoadManager::QueueProfileWrite(const std::shared_ptr<QL_ProfileData>& copy, SaveDone done) {
    PendingProfileWrite& p = Pending();
    const std::string path = FOLDER_SAVEDATA_PATH() + ProfileFileName(copy->idProfileData);
    // Another profile's file, or a write whose frame never ended (the world was reset), goes
    // out first: nothing saved is ever dropped.
    if (p.copy && (p.path != path || p.frame != engine::Time::frameCount())) SendPendingProfileWrite();
    p.copy = copy;
    if (done) p.done.push_back(std::move(done));
    p.path = path;
    p.frame = engine::Time::frameCount();
    // Registered once per waiting write; later saves in the same frame find the hook already set.
    if (p.hook == 0) p.hook = engine::Engine::AddHook(engine::FramePhase::EndOfFrame, [] { SendPendingProfileWrite(); });
}

void QL_SaveLoadManager::SendPendingProfileWrite() {
    PendingProfileWrite& p = Pending();
    // Removed even when nothing waits, so the hook does not run again in the next frame.
    if (p.hook != 0) engine::Engine::RemoveHook(p.hook);
    p.hook = 0;
    if (!p.copy) return;
    // The record is emptied before the write starts, because a refused write calls the callbacks
    // straight away. One that saves again then finds a clean record instead of changing the one
    // being sent.
    auto copy = std::move(p.copy);
    auto done = std::move(p.done);
    p.copy.reset();
    p.done.clear();
    p.path.clear();
    WriteProfileFile(*copy, std::move(done));
}

// Hands over the waiting write first and then waits for the writer; the other way round, the
// waiting save would still be unwritten on return.
void QL_SaveLoadManager::FlushPendingProfileWrite() {
    SendPendingProfileWrite();
    fsx::FileWriter::Shared().FinishAll();
}

void QL_SaveLoadManager::FlushPendingProfileWrite(const std::string& path) {
    // A waiting write for another path is left to its normal end-of-frame turn.
    if (Pending().copy && Pending().path == path) SendPendingProfileWrite();
    fsx::FileWriter::Shared().FinishPath(path);
}

void QL_SaveLoadManager::CancelPendingProfileWrite(const std::string& path) {
    PendingProfileWrite& p = Pending();
    if (p.copy && p.path == path) {
        // The callbacks are taken out and the record cleared before they are told, so one that
        // starts a new save does not have it wiped here.
        auto done = std::move(p.done);
        p.copy.reset();
        p.done.clear();
        p.path.clear();
        if (p.hook != 0) engine::Engine::RemoveHook(p.hook);
        p.hook = 0;
        Tell(done, false);  // the file is going: that save is not kept
    }
    // A write already on its way lands before the delete, never after it.
    fsx::FileWriter::Shared().FinishPath(path);
}

// True in both stages: while a copy waits for the end of the frame and while the writer thread is
// still at work.
bool QL_SaveLoadManager::HasPendingProfileWrite() {
    return Pending().copy != nullptr || fsx::FileWriter::Shared().Busy();
}

// Returns null for an empty slot as well as for a damaged file; a damaged file is also moved aside
// where possible, so the slot can be used again. The profile is only read here, not made active.
std::shared_ptr<QL_ProfileData> QL_SaveLoadManager::LoadProfileData(int slot) {
    if (!SaveLoadAllowed()) return nullptr;
    if (slot < 0 || slot >= MAX_PROFILE_DATA) {
        engine::Log::Warning("LoadProfileData: no profile slot " + std::to_string(slot));
        return nullptr;
    }
    const std::string path = ProfilePath(slot);
    // Without this, a save made earlier in the frame would be missed and the older file read.
    FlushPendingProfileWrite(path);
    if (const std::string why = UnreadableEntry(path); !why.empty()) {
        MoveAsideDamaged(path, why);
        return nullptr;
    }
    if (!fsx::FileExists(path)) return nullptr;
    std::string error;
    auto text = fsx::ReadAllText(path, &error);
    if (!text) {
        MoveAsideDamaged(path, error);
        return nullptr;
    }
    // A file holding nothing but white space counts as an empty slot and is left in place.
    if (IsBlank(*text)) return nullptr;
    std::string_view plain;
    if (!DecryptInto(*text, plain, error)) {
        engine::Log::Error(error);
        MoveAsideDamaged(path, error);
        return nullptr;
    }
    // The text is a view into a shared buffer, so it must be parsed before anything else is
    // deciphered.
    auto profile = ql_json::ParseProfile(plain, error);
    if (!profile) {
        MoveAsideDamaged(path, error);
        return nullptr;
    }
    const std::string slotId = std::to_string(slot);
    // The id decides where the next save goes: a file in slot 1 that names "2" would be saved over
    // slot 2. An absent id also differs and is filled in.
    if (profile->idProfileData != slotId) {
        engine::Log::Warning("Profile file " + path + " names another profile id; repaired to " + slotId);
        profile->idProfileData = slotId;
    }
    return profile;
}

// There is an active profile afterwards even when the slot gives none: the temporary profile takes
// its place.
void QL_SaveLoadManager::LoadProfile(int slot) {
    auto profile = LoadProfileData(slot);
    if (!profile) {
        CreateDefaultTemporaryProfileData();
        return;
    }
    // Done before activation, so the active profile already has a record for each known arc.
    profile->InitStoryArcData();
    SetActiveProfile(profile, false);
}

void QL_SaveLoadManager::SetActiveProfile(const std::shared_ptr<QL_ProfileData>& profile, bool save) {
    if (!profile) return;
    // Comes first, since SaveProfileData writes whichever profile is active, and the achievement
    // manager is brought up to date before that save.
    QL_Static::SetProfileData(*profile);
    QL_AchievementManager::UpdateAchievmentCurrentProfileData();
    if (save) {
        SaveProfileData();
        SaveSettingData();
    }
}

// Builds a starting profile, makes it active and, when asked, saves it. A negative index means no
// slot, and the name then serves as the id.
std::shared_ptr<QL_ProfileData> QL_SaveLoadManager::CreateNewProfileData(const std::string& name, int index, bool save) {
    auto profile = std::make_shared<QL_ProfileData>();
    profile->playerIdProfileData = PLAYERID();
    profile->idProfileData = index < 0 ? name : std::to_string(index);
    profile->baristaPoint = 0;
    profile->maxDayReached = 0;
    profile->profileName = name;
    for (const auto& character : QL_Static::characterDataFirstTimeUnlock) {
        if (!character) continue;
        // The last argument marks the character as introduced, so starting characters count as
        // unlocked friends.
        profile->unlockedCharacterDataList.push_back(
            std::make_shared<QL_CharacterUnlockedData>(character->characterNameKey, std::vector<int32_t>{}, true));
    }
    for (const auto& drink : QL_Static::predefinedDrinkFirstTimeUnlock) {
        if (!drink) continue;
        profile->unlockedDrinkList.push_back(std::make_shared<QL_DrinkSaveData>(drink->drinkID, true));
    }
    for (const auto& gallery : QL_Static::galleyDataFirstTimeUnlock) {
        if (!gallery) continue;
        const std::string& key = gallery->galleryItemKey;
        // An item listed twice in the starting gallery is stored once.
        if (!profile->unlockedGalleryDictionary.ContainsKey(key))
            profile->unlockedGalleryDictionary.Add(key, std::make_shared<QL_GallerySaveData>(key, false, true));
    }
    profile->buildVersion = engine::Application::version();
    profile->InitStoryArcData();
    profile->profileCreationTime = QL_Static::ConvertDateTimeToString(QL_Static::CurrentDateTime());
    // Runs only for a real slot. The result is dropped, as a readable profile there is meant to be
    // replaced by the new one.
    if (save && index >= 0 && index < MAX_PROFILE_DATA) {
        // A damaged file in this slot is set aside (by the read) before the new one replaces it.
        (void)LoadProfileData(index);
    }
    SetActiveProfile(profile, save);
    // With save set, the active profile is by now a further copy, so changes meant for it should
    // go through QL_Static::profileData and not through this pointer.
    return profile;
}

// Not saved here, so no file appears until something saves the active profile.
void QL_SaveLoadManager::CreateDefaultTemporaryProfileData() {
    CreateNewProfileData(TEMPORARY_PROFILE_ID, -1, false);
}

// The path comes from the profile's id, so a profile without a slot number leads to the temporary
// profile's file.
void QL_SaveLoadManager::DeleteProfileData(const QL_ProfileData& profile) {
    const std::string path = FOLDER_SAVEDATA_PATH() + ProfileFileName(profile.idProfileData);
    // A write still waiting for the end of the frame must not bring the file back.
    CancelPendingProfileWrite(path);
    if (fsx::FileExists(path) && !fsx::DeleteFile(path)) engine::Log::Error("Profile file " + path + " could not be deleted");
}

void QL_SaveLoadManager::DeleteProfileData(int slot) {
    const std::string path = ProfilePath(slot);
    CancelPendingProfileWrite(path);
    if (fsx::FileExists(path) && !fsx::DeleteFile(path)) engine::Log::Error("Profile file " + path + " could not be deleted");
}

// Order matters: a cleared game wins over a stored position. With both flowchart and block the
// position is VALID; without them, day 3 gives JUMP_TO_DAY_START and day -1 gives
// JUMP_TO_FARTHEST_REACHED_DAY.
QuickSaveDataStatus QL_SaveLoadManager::ValidateQuickSaveData(const std::shared_ptr<QL_SaveStateData>& data) {
    if (!data) return QuickSaveDataStatus::NULL_;
    if (data->gameCleared) return QuickSaveDataStatus::GAME_CLEARED;
    if (QL_HasText(data->runningFlowchartLocID) && QL_HasText(data->runningBlockName)) return QuickSaveDataStatus::VALID;
    return data->currentDay < 0 ? QuickSaveDataStatus::JUMP_TO_FARTHEST_REACHED_DAY : QuickSaveDataStatus::JUMP_TO_DAY_START;
}

void QL_SaveLoadManager::SaveSettingData() {
    auto active = QL_Static::userSettingsData;
    // With no active settings, a set with the type's own starting values is saved, not the one
    // from CreateDefaultSettingData.
    auto copy = active ? CreateSettingData(*active) : std::make_shared<QL_SettingData>();
    if (SaveLoadAllowed()) {
        // Settings lie in the common data folder, not in the store's folder, so they are shared by
        // the accounts that play here.
        const std::string folder = FOLDER_PATH();
        const std::string path = folder + SETTING_DATA_FILENAME;
        std::string error;
        if (!fsx::CreateDirectories(folder, &error)) engine::Log::Error("Settings file " + path + " not written: " + error);
        else WriteOffTheFrame(path, ql_json::Text(*copy), "Settings file", {}, false);
    } else {
        engine::Log::Info("setting data saved");  // in memory only: saving is off
    }
    // The copy becomes active whether or not the file could be written, so the running game keeps
    // its settings.
    QL_Static::userSettingsData = copy;
}

void QL_SaveLoadManager::LoadSetting() {
    auto settings = LoadSettingData(false);
    if (settings) {
        QL_Static::SetSettingsData(*settings);
        return;
    }
    // No usable settings is taken as the sign of a first start; this also happens when saving is
    // off, as loading then gives null.
    QL_Static::isFirstPlay = true;
    QL_Static::SetSettingsData(*CreateDefaultSettingData());
}

std::shared_ptr<QL_SettingData> QL_SaveLoadManager::LoadSettingData(bool) {
    if (!SaveLoadAllowed()) return nullptr;
    const std::string path = FOLDER_PATH() + SETTING_DATA_FILENAME;
    fsx::FileWriter::Shared().FinishPath(path);  // a write on its way is what the file holds
    if (!fsx::FileExists(path)) return nullptr;
    std::string error;
    auto text = fsx::ReadAllText(path, &error);
    if (!text) {
        engine::Log::Error("Load Setting Data Error: " + error);
        // A file that could not be read is left in place; only one that was read but not
        // understood is moved aside below.
        return nullptr;
    }
    if (IsBlank(*text)) return nullptr;
    auto settings = ql_json::ParseSettings(*text, error);
    if (!settings) {
        // Kept aside so the first-run settings written later do not replace the player's file.
        const auto aside = fsx::MoveAside(path, ".damaged");
        engine::Log::Error("Load Setting Data Error: " + path + " (" + error + ")" +
                           (aside ? "; moved aside as " + *aside : std::string()));
        return nullptr;
    }
    return settings;
}

std::shared_ptr<QL_SettingData> QL_SaveLoadManager::CreateDefaultSettingData() {
    auto s = std::make_shared<QL_SettingData>();
    s->currentLanguage = "English";
    // Built from the current screen, for example "1920 X 1080", with the capital X and the spaces
    // as part of the text.
    s->resolutionString = std::to_string(engine::Screen::width()) + " X " + std::to_string(engine::Screen::height());
    s->fullScreen = engine::Screen::fullScreen();
    s->sFXVolume = 0.8f;
    s->bGMVolume = 0.8f;
    s->ambienceVolume = 0.8f;
    s->autoDialogue = false;
    s->skipAllText = false;
    s->dialogueSpeed = DialogueSpeed::DEFAULT;
    return s;
}

std::shared_ptr<QL_SettingData> QL_SaveLoadManager::CreateSettingData(const QL_SettingData& settings) {
    return std::make_shared<QL_SettingData>(settings);
}

void QL_SaveLoadManager::CreateAndSaveSettingData() {
    // Puts the active settings through SetSettingsData once more before they are written. With
    // none active, only the save runs.
    if (QL_Static::userSettingsData) QL_Static::SetSettingsData(*QL_Static::userSettingsData);
    SaveSettingData();
}

// Tells whether the saved version is the same as or newer than the other. Parts are compared as
// numbers, so "1.10" beats "1.9", where a text comparison would say the opposite.
bool QL_SaveLoadManager::CompareVersion(const std::string& saved, const std::string& lastStable) {
    // An unknown version on either side is accepted as new enough.
    if (saved.empty() || lastStable.empty()) return true;
    auto parts = [](const std::string& v) {
        std::vector<long> out;
        std::stringstream ss(v);
        std::string part;
        while (std::getline(ss, part, '.')) {
            long n = 0;
            for (char c : part) {
                // Reading stops at the first character that is not a digit, so "2b" counts as 2
                // and "b2" as 0.
                if (c < '0' || c > '9') break;
                n = n * 10 + (c - '0');
                if (n > 1000000000L) break;
            }
            out.push_back(n);
        }
        return out;
    };
    auto a = parts(saved);
    auto b = parts(lastStable);
    const size_t n = std::max(a.size(), b.size());
    // Missing parts count as 0, which makes "1.2" equal to "1.2.0" and keeps the loop within both
    // lists.
    a.resize(n, 0);
    b.resize(n, 0);
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) return a[i] > b[i];
    }
    return true;
}

// Quick-save states are parsed straight from the file, without the deciphering used for profiles.
// Null means absent or unreadable, and only the latter is logged.
std::shared_ptr<QL_SaveStateData> QL_SaveLoadManager::LoadGameState(int slot) {
    const std::string path = FOLDER_PATH() + STATE_DATA_FILENAME + std::to_string(slot);
    if (!fsx::FileExists(path)) return nullptr;
    std::string error;
    auto text = fsx::ReadAllText(path, &error);
    if (!text) {
        engine::Log::Error("Quick save " + path + " cannot be opened: " + error);
        return nullptr;
    }
    auto state = ql_json::ParseSaveState(*text, error);
    if (!state) engine::Log::Error("Quick save " + path + " cannot be read: " + error);
    return state;
}

bool QL_SaveLoadManager::CheckSaveData(int slot) {
    // Looks only at whether the file exists, so a slot can be reported as used although
    // LoadGameState gives null for it.
    return fsx::FileExists(FOLDER_PATH() + STATE_DATA_FILENAME + std::to_string(slot));
}

bool QL_SaveLoadManager::IsSaveDataExist() {
    for (int i = 0; i < MAX_SAVE_DATA; ++i)
        if (CheckSaveData(i)) return true;
    return false;
}

void QL_SaveLoadManager::DeleteGameData(int slot) {
    fsx::DeleteFile(FOLDER_PATH() + STATE_DATA_FILENAME + std::to_string(slot));
}

void QL_SaveLoadManager::DeleteGameData(const std::string& fileName) {
    // A file of the data folder itself, never a path elsewhere.
    if (fileName.empty() || fileName.find('/') != std::string::npos || fileName.find('\\') != std::string::npos ||
        fileName == "." || fileName == "..") {
        engine::Log::Warning("DeleteGameData: refused file name \"" + fileName + "\"");
        return;
    }
    fsx::DeleteFile(FOLDER_PATH() + fileName);
}

int QL_SaveLoadManager::GetAutoSaveSlot() {
    // Slots below MAX_MANUAL_SAVE_DATA belong to manual saves and are never chosen here. The first
    // free automatic slot is taken before any used one.
    for (int i = MAX_MANUAL_SAVE_DATA; i < MAX_SAVE_DATA; ++i)
        if (!CheckSaveData(i)) return i;
    auto timeOf = [](int slot) {
        auto state = LoadGameState(slot);
        return QL_Static::ConvertStringToDateTime(state ? state->saveTime.value_or("") : std::string());
    };
    int best = MAX_MANUAL_SAVE_DATA;
    auto bestTime = timeOf(best);
    for (int i = MAX_MANUAL_SAVE_DATA + 1; i < MAX_SAVE_DATA; ++i) {
        const auto t = timeOf(i);
        // Keeps the oldest save as the one to overwrite. On equal times the later slot wins:
        // 10:00, 09:00 and 09:00 give the third slot.
        if (t <= bestTime) {
            best = i;
            bestTime = t;
        }
    }
    return best;
}

// Returns the slot with the newest save time. It also returns 0 when there is no save, so ask
// IsSaveDataExist first if that matters.
int QL_SaveLoadManager::GetMostRecentDaveData() {
    int best = 0;
    // Slot 0 is the starting candidate. If it has no readable state, the smallest time stands in,
    // so a readable later slot takes over.
    auto bestState = LoadGameState(0);
    // Stands for "5/16/1000 11:14:27 AM", a time before any save; that year does not fit the clock.
    auto bestTime = bestState ? QL_Static::ConvertStringToDateTime(bestState->saveTime.value_or(""))
                              : QL_Static::DateTime::min();
    for (int i = 1; i < MAX_SAVE_DATA; ++i) {
        if (!CheckSaveData(i)) continue;
        auto state = LoadGameState(i);
        if (!state) continue;  // unreadable: skipped
        const auto t = QL_Static::ConvertStringToDateTime(state->saveTime.value_or(""));
        // On equal times the higher slot wins, since a tie also replaces the candidate.
        if (t >= bestTime) {
            best = i;
            bestTime = t;
        }
    }
    return best;
}

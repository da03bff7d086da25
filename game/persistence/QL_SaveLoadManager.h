#pragma once
// The storage service: the plain settings file, one enciphered file per profile slot, and read
// access to the older numbered quick saves. It keeps no state of its own.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_Text.h"

class QL_ProfileData;
class QL_SaveStateData;
class QL_SettingData;

// NULL is a macro in C++, hence NULL_.
enum class QuickSaveDataStatus : int32_t {
    UNCHECKED = 0,
    VALID = 1,
    JUMP_TO_DAY_START = 2,
    JUMP_TO_FARTHEST_REACHED_DAY = 3,
    GAME_CLEARED = 4,
    NULL_ = 5,
};

class QL_SaveLoadManager {
public:
    static constexpr int keysize = 256;
    static constexpr const char* SETTING_DATA_FILENAME = "SettingsData";
    static constexpr const char* PROFILE_DATA_FILENAME = "ProfileData";
    static constexpr const char* MAINDATA_DATA_FILENAME = "ProfileData";
    static constexpr const char* STATE_DATA_FILENAME = "GameSaveData";
    static constexpr int MAX_PROFILE_DATA = 3;
    static constexpr int MAX_SAVE_DATA = 20;
    static constexpr int MAX_MANUAL_SAVE_DATA = 15;
    static constexpr int STATE_DATA_IDX = 100;
    static constexpr int MAX_DAY = 14;
    static constexpr const char* TEMPORARY_PROFILE_ID = "Barista";

    static std::string FOLDER_PATH();
    static std::string FOLDER_SAVEDATA_PATH();
    static std::string PLAYERID();

    // Saving and loading run only with the save switch on and no exhibition manager.
    static bool SaveLoadAllowed();

    static void InitSaveDirectory();
    // Removes what writes killed half-way left in the save folders (their temporary files). The
    // profiles' folder is the signed-in account's, known only once the store has signed in: the
    // store sweeps again then.
    static void SweepStaleTemporaries();
    // Told true once a save's file is on the disk for good (flushed, renamed, folder flushed),
    // false when it could not be written (the file saved before stays). Never told when saving
    // is off, as nothing is written then.
    using SaveDone = std::function<void(bool written)>;
    // In a frame the file is written off the frame: the bytes go to the writer thread at the
    // end of the frame and `done` hears in a later frame. Outside a frame the call returns once
    // the file is written.
    static void SaveProfileData(SaveDone done = nullptr);
    static std::shared_ptr<QL_ProfileData> LoadProfileData(int slot);
    static void LoadProfile(int slot);
    static void SetActiveProfile(const std::shared_ptr<QL_ProfileData>& profile, bool save);
    static std::shared_ptr<QL_ProfileData> CreateNewProfileData(const std::string& name, int index, bool save);
    static void CreateDefaultTemporaryProfileData();
    static void DeleteProfileData(const QL_ProfileData& profile);
    // By slot: the card's slot names the file, whatever the profile inside says.
    static void DeleteProfileData(int slot);
    static QuickSaveDataStatus ValidateQuickSaveData(const std::shared_ptr<QL_SaveStateData>& data);

    static void SaveSettingData();
    static void LoadSetting();
    static std::shared_ptr<QL_SettingData> LoadSettingData(bool unused = false);
    static std::shared_ptr<QL_SettingData> CreateDefaultSettingData();
    static std::shared_ptr<QL_SettingData> CreateSettingData(const QL_SettingData& settings);
    static void CreateAndSaveSettingData();
    static bool CompareVersion(const std::string& savedVersion, const std::string& lastStableVersion);

    static std::shared_ptr<QL_SaveStateData> LoadGameState(int slot);
    static bool CheckSaveData(int slot);
    static bool IsSaveDataExist();
    static void DeleteGameData(int slot);
    static void DeleteGameData(const std::string& fileName);
    static int GetAutoSaveSlot();
    static int GetMostRecentDaveData();

    // The file a profile is written to: its slot ("0" to "2"), or the temporary profile's file.
    static std::string ProfileFileName(const QL_Text& idProfileData);
    static std::string ProfilePath(int slot);
    // How a damaged profile is set aside; replaceable so a test can make the move fail (the
    // tests run as root, who may move anything).
    static std::function<std::optional<std::string>(const std::string& path, const std::string& suffix)> moveAside;

    // The cipher steps (JSON text in, file text out; and back). Errors are logged, none returned.
    static std::optional<std::string> Encrypt(const std::string& plainText);
    static std::optional<std::string> Decrypt(const std::string& fileText, std::string& error);

    // Profile saves asked for during a frame write the file once, at the end of the frame (the
    // copy and its activation stay immediate), off the frame. A load of the same file and a quit
    // wait until the waiting write is on the disk (a scene change holds its scene until then,
    // its frames going on); a delete of the same file
    // cancels the write that waits for the end of the frame and lets the one on its way land
    // first.
    static void FlushPendingProfileWrite();
    static void FlushPendingProfileWrite(const std::string& path);
    static void CancelPendingProfileWrite(const std::string& path);
    // A write waiting for the end of the frame, or one not yet on the disk and told.
    static bool HasPendingProfileWrite();
    // Sends the write waiting for the end of the frame to the writer thread now.
    static void SendPendingProfileWrite();
    // Profile files written since start-up (a measure for tests and benchmarks).
    static int ProfileFilesWritten();
    // Profile files handed to the writer thread since start-up: exact to the frame of the save in
    // a scripted run, where the disk's own pace decides when each is written.
    static int ProfileFilesSent();

private:
    static void QueueProfileWrite(const std::shared_ptr<QL_ProfileData>& copy, SaveDone done);
    static void WriteProfileFile(const QL_ProfileData& copy, std::vector<SaveDone> done);
};

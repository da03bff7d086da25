/*
 * Declares the profile as public fields, accessors that hand out references to those fields, and
 * methods that look up, unlock and count. Writing through an accessor changes the profile
 * directly, with no statistic counted and no save made. Lists and tables hold shared records,
 * while texts are QL_Text values that can be absent. SaveProfileData uses the copy constructor to
 * make the object it writes and then installs as the active profile.
 */
#pragma once
// The root record of a profile: everything one player has achieved. A profile object lives until
// the next save, which installs a fresh copy (new containers, same member records): reach the
// active profile through QL_Static::profileData each time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/persistence/QL_AchievementSaveData.h"
#include "game/persistence/QL_DrinkSaveData.h"
#include "game/persistence/QL_ProfileRecords.h"
#include "game/persistence/QL_SaveStateData.h"

// Methods that may save keep this object alive while they run: a save replaces the active
// profile, and `QL_Static::profileData->AddGameStatisticProgress(...)` must not lose its object.
class QL_ProfileData : public std::enable_shared_from_this<QL_ProfileData> {
public:
    // Filled from PLAYERID() when the profile is created; that text is empty when no store user is
    // signed in.
    QL_Text playerIdProfileData;
    // Decides the file the profile is saved to: "0", "1" and "2" name slots, and any other value
    // leads to the temporary profile's file. LoadProfileData sets it to the slot that was read.
    QL_Text idProfileData;
    QL_Text profileName;
    QL_Text profileCreationTime;
    // New profiles start with the first-time characters, already marked as introduced. Null
    // entries are tolerated by the lookups.
    std::vector<std::shared_ptr<QL_CharacterUnlockedData>> unlockedCharacterDataList;
    std::vector<std::shared_ptr<QL_DrinkSaveData>> unlockedDrinkList;
    // CheckGalleryUnlocked goes by the presence of a key here and does not read the record's own
    // isUnlocked flag.
    QL_Dictionary_string_QL_GallerySaveData unlockedGalleryDictionary;
    // Keyed by day number. An entry means the day is unlocked; whether it was finished is the
    // record's dayFinished flag.
    QL_Dictionary_int_QL_DayUnlockedSaveData unlockedDayList;
    // Holds a record for each known arc once InitStoryArcData has run; before that,
    // GetStoryArcData can return null.
    QL_Dictionary_string_QL_StoryArcData storyArcList;
    std::vector<std::string> dialoguesList;
    // Copied as a pointer, so a profile and its saved copies share one state. It may be null,
    // which ValidateQuickSaveData reports as NULL_.
    std::shared_ptr<QL_SaveStateData> quickSaveData;
    bool showContinue = false;
    bool gameCleared = false;
    int32_t maxDayReached = 0;
    int32_t baristaPoint = 0;
    QL_Dictionary_string_QL_BrewData brewData;
    // A song enters on its first play, and the number of entries is compared with the number of
    // songs in the game.
    QL_Dictionary_string_bool musicSongPlayedSaveData;
    // AddGameStatisticProgress raises records that are already here and does not create new ones.
    QL_Dictionary_string_QL_GameStatisticSaveData gameStatisticSaveDataDictionary;
    QL_Dictionary_string_QL_AchievementSaveData achievementSaveDataDictionary;
    QL_Text buildVersion;

    QL_ProfileData() = default;
    // A new profile object sharing the source's records: containers are new, records are not.
    QL_ProfileData(const QL_ProfileData& source);
    // A profile is replaced by installing another object, not by overwriting it in place, so code
    // still holding the old one keeps a consistent view of it.
    QL_ProfileData& operator=(const QL_ProfileData&) = delete;

    // Properties.
    QL_Text& IdProfileData() { return idProfileData; }
    QL_Text& ProfileName() { return profileName; }
    QL_Text& ProfileCreationTime() { return profileCreationTime; }
    bool& ShowContinue() { return showContinue; }
    bool& GameCleared() { return gameCleared; }
    std::shared_ptr<QL_SaveStateData>& QuickSaveData() { return quickSaveData; }
    int32_t& MaxDayReached() { return maxDayReached; }
    int32_t& BaristaPoint() { return baristaPoint; }
    std::vector<std::shared_ptr<QL_CharacterUnlockedData>>& UnlockedCharacterDataList() { return unlockedCharacterDataList; }
    std::vector<std::shared_ptr<QL_DrinkSaveData>>& UnlockedDrinkList() { return unlockedDrinkList; }
    std::vector<std::string>& DialoguesList() { return dialoguesList; }
    QL_Dictionary_int_QL_DayUnlockedSaveData& UnlockedDayList() { return unlockedDayList; }
    QL_Dictionary_string_QL_BrewData& BrewData() { return brewData; }
    QL_Dictionary_string_QL_StoryArcData& StoryArcList() { return storyArcList; }
    QL_Dictionary_string_QL_GallerySaveData& UnlockedGalleryDictionary() { return unlockedGalleryDictionary; }
    QL_Dictionary_string_QL_AchievementSaveData& AchievementSaveDataDictionary() { return achievementSaveDataDictionary; }
    QL_Dictionary_string_QL_GameStatisticSaveData& GameStatisticSaveDataDictionary() { return gameStatisticSaveDataDictionary; }
    QL_Dictionary_string_bool& MusicSongPlayedSaveData() { return musicSongPlayedSaveData; }
    QL_Text& BuildVersion() { return buildVersion; }
    QL_Text& PlayerIdProfileData() { return playerIdProfileData; }

    // Queries and changes.
    std::shared_ptr<QL_CharacterUnlockedData> GetCharacterDataById(const std::string& characterKey) const;
    std::shared_ptr<QL_BrewSaveData> GetBrewDataByBrewId(const std::string& brewId) const;
    bool CheckDrinkUnlockedContain(const std::string& drinkKey) const;
    std::shared_ptr<QL_DrinkSaveData> CheckAndGetDrinkUnlocked(const std::string& drinkKey) const;
    void AddDrinkUnlocked(const std::string& drinkKey);
    void AddGameStatisticProgress(const std::string& key, float amount);
    float GetGameStatisticProgress(const std::string& key) const;
    void UnlockhDay(int32_t day, bool finished);
    void AddCharacterMeeted(int32_t day, const std::string& characterKey);
    // The day's character keys, or none when the day is not unlocked.
    const std::vector<std::string>* GetCharaterMetList(int32_t day) const;
    bool CheckUnlockedDay(int32_t day) const;
    bool CheckDayFinished(int32_t day) const;
    void AddPlayedMusic(const std::string& songKey);
    bool CheckAllFriendUnlocked() const;
    bool CheckAllFriendUnlockedMaxAffection() const;
    bool GetAchievmentStatusCompleted(const std::string& achievementId) const;
    std::shared_ptr<QL_AchievementSaveData> GetAchievmentSaveData(const std::string& achievementId) const;
    float CalculateGameProgression() const;
    void SetGalleyUnlockDataViewed(const std::string& galleryKey, bool viewed);
    std::shared_ptr<QL_GallerySaveData> GetGalleyUnlockData(const std::string& galleryKey);
    bool CheckGalleryUnlocked(const std::string& galleryKey) const;
    void InitStoryArcData();
    std::shared_ptr<QL_StoryArcData> GetStoryArcData(const std::string& arcKey) const;
};

/*
 * Defines the plain records a profile is built from, each with public fields and accessors that
 * return references to them. Affection is nested: a character holds days, a day holds keyed
 * entries, and an entry holds the points. The default constructors leave valid starting values, so
 * a record can be made first and filled afterwards. Totals and levels are computed on request
 * instead of being stored, except for lastLevel, which is kept for comparison.
 */
#pragma once
// Member records of a profile: characters with their per-day affection, days, gallery items and
// story arcs. Records are shared by std::shared_ptr between a profile and its copies.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/records/ArcEndingStatus.h"
#include "game/persistence/QL_Text.h"
#include "game/persistence/SerializableDictionary.h"


// Text speed in characters per second.
enum class DialogueSpeed : int32_t { INSTANT = 0, DEFAULT = 60, FAST = 120 };

// The points given under one key within a day.
class QL_AffectionData {
public:
    QL_Text affectionKey;
    int32_t affectionValue = 0;

    QL_AffectionData() = default;
    QL_AffectionData(std::string key, int32_t value) : affectionKey(std::move(key)), affectionValue(value) {}
    QL_Text& AffectionKey() { return affectionKey; }
    int32_t& AffectionValue() { return affectionValue; }
};

// One day's points. The keys are brew ids, or a brew id followed by "_" and a flowchart, and a new
// key triggers a sort.
class QL_AffectionDayData {
public:
    QL_Dictionary_string_QL_AffectionData affectionDayDataDictionary;

    QL_Dictionary_string_QL_AffectionData& AffectionDayDataDictionary() { return affectionDayDataDictionary; }
    // Sets (does not add to) the value of the key.
    void AddAffection(const std::string& key, int32_t points);
    void SortData();
    // An empty boundKey counts the whole day.
    int32_t GetTotalAffection(const std::string& boundKey) const;
};

// A character the player has unlocked. AddAffection is the entry point for new points, as it also
// runs the unlock and notification checks; writing to affectionData directly skips them.
class QL_CharacterUnlockedData {
public:
    QL_Text key;
    // Description numbers 0 to 2 for levels 1 to 3, added by CheckUnlockDescription without
    // repeats.
    std::vector<int32_t> unlockedDescriptionIndex;
    // The level seen at the last check, needed to notice a rise.
    int32_t lastLevel = 0;
    // Must be true for the character to count in CheckAllFriendUnlocked.
    bool introducedSelf = false;
    int32_t photoProfileSocialMediaIndex = 0;
    // Starts true, so a newly unlocked character is flagged before gaining any affection.
    bool notification = true;
    // Keyed by day number; SetAffection keeps its value under day -1.
    QL_Dictionary_int_QL_AffectionDayData affectionData;

    QL_CharacterUnlockedData() = default;
    QL_CharacterUnlockedData(std::string characterKey, std::vector<int32_t> descriptionIndex, bool introduced)
        : key(std::move(characterKey)), unlockedDescriptionIndex(std::move(descriptionIndex)), introducedSelf(introduced) {}

    QL_Text& Key() { return key; }
    std::vector<int32_t>& UnlockedDescriptionIndex() { return unlockedDescriptionIndex; }
    bool& IntroducedSelf() { return introducedSelf; }
    int32_t& PhotoProfileSocialMediaIndex() { return photoProfileSocialMediaIndex; }
    bool& Notification() { return notification; }
    QL_Dictionary_int_QL_AffectionDayData& AffectionData() { return affectionData; }
    int32_t LastLevel() const { return lastLevel; }

    void AddAffection(int32_t day, const std::string& affectionKey, int32_t points);
    void SetAffection(int32_t points);
    int32_t GetTotalAffection(int32_t day, const std::string& boundKey) const;
    bool GetIsMaxAffection() const;
    int32_t GetTotalAffectionLevel() const;
    void UnlockedDescription(int32_t index);
    void CheckUnlockDescription();
    void CheckNotificationAffection();
    void CheckedUnlockedAllCharacterMaxAfffection();
    void SortAffectionData();

    // Level 0 to 3 of an affection total (thresholds 3, 7, 10).
    static int32_t LevelOf(int32_t total);
};

// State of one unlocked day; the default is an unlocked but unfinished day with nobody met.
class QL_DayUnlockedSaveData {
public:
    bool dayFinished = false;
    // Characters in the order they were first met that day. Add through AddCharacterKey, which
    // keeps out repeats.
    std::vector<std::string> characterKeyList;

    QL_DayUnlockedSaveData() = default;
    QL_DayUnlockedSaveData(bool finished, std::vector<std::string> keys)
        : dayFinished(finished), characterKeyList(std::move(keys)) {}
    bool& DayFinished() { return dayFinished; }
    std::vector<std::string>& CharacterKeyList() { return characterKeyList; }
    void AddCharacterKey(const std::string& key);
};

// Whether a gallery item is unlocked and has been looked at; items granted to a new profile start
// unlocked and not viewed.
class QL_GallerySaveData {
public:
    QL_Text galleryKey;
    bool viewed = false;
    bool isUnlocked = false;

    QL_GallerySaveData() = default;
    QL_GallerySaveData(std::string key, bool isViewed, bool unlocked)
        : galleryKey(std::move(key)), viewed(isViewed), isUnlocked(unlocked) {}
    QL_Text& GalleryKey() { return galleryKey; }
    bool& Viewed() { return viewed; }
    bool& IsUnlocked() { return isUnlocked; }
};

// The ending reached in one story arc; NORMAL also stands for an arc that has no recorded outcome
// yet.
class QL_StoryArcData {
public:
    QL_Text arcKey;
    ArcEndingStatus endingStatus = ArcEndingStatus::NORMAL;

    QL_StoryArcData() = default;
    QL_StoryArcData(std::string key, ArcEndingStatus status) : arcKey(std::move(key)), endingStatus(status) {}
    QL_Text& ArcKey() { return arcKey; }
    ArcEndingStatus& EndingStatus() { return endingStatus; }
};

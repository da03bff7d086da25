/*
 * Implements copying, lookups and progress changes for a profile. The records sit behind shared
 * pointers in lists and keyed tables, so a change made through a looked-up record shows in other
 * profile objects that share it. Progress that counts towards achievements goes through
 * AddGameStatisticProgress, which raises the stored statistic and then passes the same amount to
 * the achievement manager. Some lookups and counts use QL_Static::profileData instead of this
 * object, so their result depends on which profile is active at that moment.
 */
#include "game/persistence/QL_ProfileData.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/core/records/QL_CharacterKey.h"
#include "game/core/records/QL_ScriptableGalleryData.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_AchievementManager.h"

namespace {
template <class Table>
void CopyPairs(const Table& from, Table& to) {
    for (const auto& [key, value] : from) to.Add(key, value);
}
std::string StatisticKey(QL_GameStatisticType type, const std::string& extra = {}) {
    return QL_GameStatisticData::ConvertToKey(type, extra);
}
// Counts one step on whichever profile is active now, which need not be the object whose method
// called this. The local shared pointer holds that profile through the call; with no active
// profile the step is dropped.
void CountOnActiveProfile(const std::string& key) {
    if (auto profile = QL_Static::profileData) profile->AddGameStatisticProgress(key, 1.0f);
}
}  // namespace

// The shared-from-this base is built fresh, so the copy does not take over the source's owner and
// gets its own once a shared pointer holds it. The build version comes from the running
// application, not from the source, so a saved copy carries the version that saved it.
QL_ProfileData::QL_ProfileData(const QL_ProfileData& source)
    : std::enable_shared_from_this<QL_ProfileData>(),
      playerIdProfileData(source.playerIdProfileData),
      idProfileData(source.idProfileData),
      profileName(source.profileName),
      profileCreationTime(source.profileCreationTime),
      unlockedCharacterDataList(source.unlockedCharacterDataList),
      unlockedDrinkList(source.unlockedDrinkList),
      dialoguesList(source.dialoguesList),
      quickSaveData(source.quickSaveData),
      showContinue(source.showContinue),
      gameCleared(source.gameCleared),
      maxDayReached(source.maxDayReached),
      baristaPoint(source.baristaPoint),
      buildVersion(engine::Application::version()) {
    CopyPairs(source.unlockedGalleryDictionary, unlockedGalleryDictionary);
    CopyPairs(source.unlockedDayList, unlockedDayList);
    CopyPairs(source.brewData, brewData);
    CopyPairs(source.musicSongPlayedSaveData, musicSongPlayedSaveData);
    CopyPairs(source.gameStatisticSaveDataDictionary, gameStatisticSaveDataDictionary);
    CopyPairs(source.achievementSaveDataDictionary, achievementSaveDataDictionary);
    try {
        for (const auto& [key, value] : source.storyArcList) {
            if (!storyArcList.ContainsKey(key)) storyArcList.Add(key, value);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("story arcs of the profile could not be copied: ") + e.what());
        // The half-filled table is thrown away and rebuilt from the known story arcs. An arc the
        // source has a record for keeps that record, and one it lacks starts with the NORMAL
        // ending.
        storyArcList = QL_Dictionary_string_QL_StoryArcData();
        for (const auto& entry : QL_Static::allStoryArcData) {
            const std::string& arcKey = entry.first;
            if (storyArcList.ContainsKey(arcKey)) continue;
            auto record = source.storyArcList.Item(arcKey, nullptr);
            storyArcList.Add(arcKey, record ? record : std::make_shared<QL_StoryArcData>(arcKey, ArcEndingStatus::NORMAL));
        }
    }
}

std::shared_ptr<QL_CharacterUnlockedData> QL_ProfileData::GetCharacterDataById(const std::string& characterKey) const {
    // Looks in the active profile, as the rules that call it do.
    const QL_ProfileData* profile = QL_Static::profileData ? QL_Static::profileData.get() : this;
    for (const auto& character : profile->unlockedCharacterDataList) {
        // The first match wins. QL_DayUnlockedSaveData::AddCharacterKey uses the same comparison,
        // so both agree on which keys name one character.
        if (character && character->key && QL_SameCharacterKey(*character->key, characterKey)) return character;
    }
    return nullptr;
}

// Reads the active profile when there is one and falls back to this object otherwise, as
// GetCharacterDataById does.
std::shared_ptr<QL_BrewSaveData> QL_ProfileData::GetBrewDataByBrewId(const std::string& brewId) const {
    const QL_ProfileData* profile = QL_Static::profileData ? QL_Static::profileData.get() : this;
    return profile->brewData.Item(brewId, nullptr);
}

bool QL_ProfileData::CheckDrinkUnlockedContain(const std::string& drinkKey) const {
    return CheckAndGetDrinkUnlocked(drinkKey) != nullptr;
}

// Searches this object, not the active profile. The record returned is the stored one, so changing
// it changes the profile.
std::shared_ptr<QL_DrinkSaveData> QL_ProfileData::CheckAndGetDrinkUnlocked(const std::string& drinkKey) const {
    for (const auto& drink : unlockedDrinkList) {
        if (drink && drink->drinkKey == drinkKey) return drink;
    }
    return nullptr;
}

void QL_ProfileData::AddDrinkUnlocked(const std::string& drinkKey) {
    // lock() gives null instead of throwing when no shared pointer owns this object, so the method
    // also works on a profile that is not shared.
    const auto keepAlive = weak_from_this().lock();
    unlockedDrinkList.push_back(std::make_shared<QL_DrinkSaveData>(drinkKey, true));
    // The size is compared after the append: with 30 predefined drinks, the step is counted as the
    // list reaches 30 entries.
    if (unlockedDrinkList.size() == QL_Static::allPredefinedDrinkList.size()) {
        CountOnActiveProfile(StatisticKey(QL_GameStatisticType::UNLOCK_ALL_DRINK));
    }
}

void QL_ProfileData::AddGameStatisticProgress(const std::string& key, float amount) {
    const auto keepAlive = weak_from_this().lock();
    std::shared_ptr<QL_GameStatisticSaveData> record;
    // A key without a record gets none here, but the amount still goes to the achievement manager
    // below.
    if (gameStatisticSaveDataDictionary.TryGetValue(key, record) && record) record->value += amount;
    QL_AchievementManager::AddProgress(key, amount);
}

// Returns -1 for a key without a record, so a caller can tell a missing statistic from one that
// stands at 0.
float QL_ProfileData::GetGameStatisticProgress(const std::string& key) const {
    auto record = gameStatisticSaveDataDictionary.Item(key, nullptr);
    return record ? record->value : -1.0f;
}

void QL_ProfileData::UnlockhDay(int32_t day, bool finished) {
    const auto keepAlive = weak_from_this().lock();
    auto record = unlockedDayList.Item(day, nullptr);
    if (record) {
        // Only the flag changes, so the characters already met that day stay listed. Passing false
        // marks a finished day as unfinished again.
        record->dayFinished = finished;
    } else {
        unlockedDayList.SetItem(day, std::make_shared<QL_DayUnlockedSaveData>(finished, std::vector<std::string>{}));
    }
    if (finished) CountOnActiveProfile(StatisticKey(QL_GameStatisticType::FINISH_DAY, std::to_string(day)));
}

// Meeting a character creates a missing day record, and from then on CheckUnlockedDay reports that
// day as unlocked, though not finished.
void QL_ProfileData::AddCharacterMeeted(int32_t day, const std::string& characterKey) {
    auto record = unlockedDayList.Item(day, nullptr);
    if (!record) {
        record = std::make_shared<QL_DayUnlockedSaveData>();
        unlockedDayList.SetItem(day, record);
    }
    record->AddCharacterKey(characterKey);
}

const std::vector<std::string>* QL_ProfileData::GetCharaterMetList(int32_t day) const {
    auto record = unlockedDayList.Item(day, nullptr);
    // The pointer leads into the record held by the table, not into a copy. It stays good only
    // while something still owns that record, so use it at once and do not store it.
    return record ? &record->characterKeyList : nullptr;
}

bool QL_ProfileData::CheckUnlockedDay(int32_t day) const { return unlockedDayList.ContainsKey(day); }

bool QL_ProfileData::CheckDayFinished(int32_t day) const {
    auto record = unlockedDayList.Item(day, nullptr);
    return record && record->dayFinished;
}

void QL_ProfileData::AddPlayedMusic(const std::string& songKey) {
    const auto keepAlive = weak_from_this().lock();
    // A song already in the table returns before the statistics, so replaying it does not count
    // again.
    if (musicSongPlayedSaveData.ContainsKey(songKey)) {
        musicSongPlayedSaveData.SetItem(songKey, true);
        return;
    }
    musicSongPlayedSaveData.Add(songKey, true);
    AddGameStatisticProgress(StatisticKey(QL_GameStatisticType::PLAY_MUSIC), 1.0f);
    // Counted after the new song is in: with 12 songs in the game, the twelfth different one also
    // counts towards PLAY_ALL_MUSIC.
    if (static_cast<size_t>(musicSongPlayedSaveData.Count()) == QL_Static::allMusicSongDataList.size()) {
        AddGameStatisticProgress(StatisticKey(QL_GameStatisticType::PLAY_ALL_MUSIC), 1.0f);
    }
}

bool QL_ProfileData::CheckAllFriendUnlocked() const {
    // Compares sizes, not keys. With 10 social media characters, 9 unlocked ones fail here without
    // a look at their flags.
    if (unlockedCharacterDataList.size() < QL_Static::allSosmedCharacterDataList.size()) return false;
    for (const auto& character : unlockedCharacterDataList) {
        if (!character || !character->introducedSelf) return false;
    }
    return true;
}

bool QL_ProfileData::CheckAllFriendUnlockedMaxAffection() const {
    // Must come first: it has turned away null entries, so the loop below can use each pointer
    // without a check.
    if (!CheckAllFriendUnlocked()) return false;
    for (const auto& character : unlockedCharacterDataList) {
        if (!character->GetIsMaxAffection()) return false;
    }
    return true;
}

bool QL_ProfileData::GetAchievmentStatusCompleted(const std::string& achievementId) const {
    auto state = achievementSaveDataDictionary.Item(achievementId, nullptr);
    return state && state->completed;
}

std::shared_ptr<QL_AchievementSaveData> QL_ProfileData::GetAchievmentSaveData(const std::string& achievementId) const {
    return achievementSaveDataDictionary.Item(achievementId, nullptr);
}

// The result is a number of completed achievements, not a fraction: 5 completed out of 20 gives
// 5.0.
float QL_ProfileData::CalculateGameProgression() const {
    float completed = 0;
    for (const auto& [id, state] : achievementSaveDataDictionary) {
        if (state && state->completed) completed += 1.0f;
    }
    return completed;
}

void QL_ProfileData::SetGalleyUnlockDataViewed(const std::string& galleryKey, bool viewed) {
    // A key with no gallery record is ignored; no record is made for it.
    if (auto record = unlockedGalleryDictionary.Item(galleryKey, nullptr)) record->viewed = viewed;
}

std::shared_ptr<QL_GallerySaveData> QL_ProfileData::GetGalleyUnlockData(const std::string& galleryKey) {
    const auto keepAlive = weak_from_this().lock();
    // Asking for a locked item unlocks it, which is why this getter is not const. The table is
    // then read again for the record.
    if (!unlockedGalleryDictionary.ContainsKey(galleryKey)) QL_Static::UnlockGallery(galleryKey);
    // None for a key the gallery content does not know (callers take keys from that content).
    return unlockedGalleryDictionary.Item(galleryKey, nullptr);
}

// An item counts as unlocked if the profile has an entry for it or if its content record says it
// is open from the start, in which case no entry is needed.
bool QL_ProfileData::CheckGalleryUnlocked(const std::string& galleryKey) const {
    if (unlockedGalleryDictionary.ContainsKey(galleryKey)) return true;
    auto record = QL_Static::allGalleryList.Get(galleryKey);
    return record && record->immediatelyUnlocked;
}

// Adds only the arcs that are absent, so endings already reached are kept and the call can be
// repeated. LoadProfile runs it so that a file lacking some arcs gets them filled in.
void QL_ProfileData::InitStoryArcData() {
    for (const auto& entry : QL_Static::allStoryArcData) {
        if (!storyArcList.ContainsKey(entry.first)) {
            storyArcList.Add(entry.first, std::make_shared<QL_StoryArcData>(entry.first, ArcEndingStatus::NORMAL));
        }
    }
}

std::shared_ptr<QL_StoryArcData> QL_ProfileData::GetStoryArcData(const std::string& arcKey) const {
    return storyArcList.Item(arcKey, nullptr);
}

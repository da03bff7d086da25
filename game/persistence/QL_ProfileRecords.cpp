/*
 * Keeps the affection points of characters and works out totals, levels and unlocks from them.
 * Points are stored per day and, within a day, per order key; totals add them up to a given day
 * and order. After a change, QL_CharacterUnlockedData::AddAffection unlocks descriptions, looks at
 * the all-friends achievement and raises the notification, in that order. Those checks partly read
 * through QL_Static and the active profile, so they rely on the new points already being stored.
 */
#include "game/persistence/QL_ProfileRecords.h"

#include <algorithm>
#include <string_view>

#include "game/core/records/QL_CharacterKey.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_AchievementManager.h"
#include "game/persistence/QL_ProfileData.h"

namespace {
// Rebuilds a table with its entries in ascending key order (same record objects).
template <class Table>
void SortTable(Table& table) {
    // A table with no entry or a single one is already in order.
    if (table.Count() < 2) return;
    auto keys = table.Keys();
    std::sort(keys.begin(), keys.end());
    Table sorted;
    // The sorted order lasts because the new table is filled in that order. The records themselves
    // are carried over, so pointers to them stay good.
    for (const auto& key : keys) sorted.Add(key, table.Item(key));
    table = std::move(sorted);
}
}  // namespace

void QL_AffectionDayData::AddAffection(const std::string& key, int32_t points) {
    std::shared_ptr<QL_AffectionData> record;
    if (affectionDayDataDictionary.TryGetValue(key, record) && record) {
        // Replaces the old points, so an order rated 2 and then 1 ends at 1, not 3. The key keeps
        // its place, so no sorting is needed.
        record->affectionValue = points;
        return;
    }
    affectionDayDataDictionary.SetItem(key, std::make_shared<QL_AffectionData>(key, points));
    SortData();
}

void QL_AffectionDayData::SortData() { SortTable(affectionDayDataDictionary); }

namespace {
// Gives "B2" for both "B2_F1" and "B2": without an underscore, find returns npos and the whole key
// is kept.
std::string_view OrderPart(std::string_view key) { return key.substr(0, key.find('_')); }
}  // namespace

// With "A1"=2, "A1_F"=1 and "A2"=3, the bound "A1" gives 3 and an empty bound gives the whole day,
// 6. The beginning-of-day key gives 0, as no order has been served yet. Keys are compared as text,
// so "A10" comes before "A2".
int32_t QL_AffectionDayData::GetTotalAffection(const std::string& boundKey) const {
    if (boundKey == QL_Static::AFFECTION_BIGININGDAY_BOUNDKEY) return 0;
    int32_t total = 0;
    for (const auto& [key, record] : affectionDayDataDictionary) {
        if (!record) continue;
        // A bound key is the brew id of the order just served: the day counts up to and including
        // that order, in the same ordinal order the records are sorted by. A raise key is the order
        // it follows plus "_" and its flowchart, so only the part before the first "_" is compared.
        if (!boundKey.empty() && OrderPart(key) > OrderPart(boundKey)) continue;
        total += record->affectionValue;
    }
    return total;
}

// Tested from the highest threshold down, so the first hit is the level: 8 points miss 10 but
// reach 7, giving level 2. Totals below the first threshold, negative ones included, give 0.
int32_t QL_CharacterUnlockedData::LevelOf(int32_t total) {
    if (total >= QL_Static::AFFECTION_LEVEL_3) return 3;
    if (total >= QL_Static::AFFECTION_LEVEL_2) return 2;
    if (total >= QL_Static::AFFECTION_LEVEL_1) return 1;
    return 0;
}

void QL_CharacterUnlockedData::AddAffection(int32_t day, const std::string& affectionKey, int32_t points) {
    std::shared_ptr<QL_AffectionDayData> dayRecord;
    if (affectionData.TryGetValue(day, dayRecord) && dayRecord) {
        dayRecord->AddAffection(affectionKey, points);
    } else {
        dayRecord = std::make_shared<QL_AffectionDayData>();
        affectionData.SetItem(day, dayRecord);
        dayRecord->AddAffection(affectionKey, points);
        // Needed only when a day was added; a change within an existing day leaves the order of
        // days as it was.
        SortAffectionData();
    }
    // These run after the points are stored, since they compare the new total with the thresholds.
    CheckUnlockDescription();
    CheckedUnlockedAllCharacterMaxAfffection();
    CheckNotificationAffection();
}

void QL_CharacterUnlockedData::SetAffection(int32_t points) {
    // Uses day -1 and one fixed key, so a repeated call replaces the earlier value. As the day
    // lies below 0, it is part of the total for day 0 and later.
    AddAffection(-1, "DebugMode", std::clamp(points, QL_Static::MIN_AFFECTION, QL_Static::MAX_AFFECTION));
}

int32_t QL_CharacterUnlockedData::GetTotalAffection(int32_t day, const std::string& boundKey) const {
    int32_t total = 0;
    // Days are kept ascending; a day above the asked one is skipped rather than ending the walk,
    // so a table read unsorted from a file still sums correctly.
    for (const auto& [d, record] : affectionData) {
        if (!record || d > day) continue;
        // Earlier days count in full and the asked day only up to the bound key. With 2 points on
        // day 1, 1 of day 2's points within the bound and 4 on day 3, asking for day 2 gives 3.
        total += record->GetTotalAffection(d == day ? boundKey : std::string());
    }
    return total;
}

bool QL_CharacterUnlockedData::GetIsMaxAffection() const {
    return GetTotalAffection(QL_Static::AFFECTION_DAY_CHECK, "") >= QL_Static::AFFECTION_LEVEL_3;
}

int32_t QL_CharacterUnlockedData::GetTotalAffectionLevel() const {
    return LevelOf(QL_Static::GetCharacterAllAffection(key.value_or(""), true));
}

// An index is stored once, and the notification is raised only when it is new.
void QL_CharacterUnlockedData::UnlockedDescription(int32_t index) {
    if (std::find(unlockedDescriptionIndex.begin(), unlockedDescriptionIndex.end(), index) !=
        unlockedDescriptionIndex.end()) {
        return;
    }
    unlockedDescriptionIndex.push_back(index);
    notification = true;
}

void QL_CharacterUnlockedData::CheckUnlockDescription() {
    const int32_t total = QL_Static::GetCharacterAllAffection(key.value_or(""), true);
    // The tests are independent, so a jump from 2 to 8 points unlocks both 0 and 1.
    if (total >= QL_Static::AFFECTION_LEVEL_1) UnlockedDescription(0);
    if (total >= QL_Static::AFFECTION_LEVEL_2) UnlockedDescription(1);
    if (total >= QL_Static::AFFECTION_LEVEL_3) UnlockedDescription(2);
}

void QL_CharacterUnlockedData::CheckNotificationAffection() {
    const int32_t level = GetTotalAffectionLevel();
    if (level > lastLevel) notification = true;
    // Follows the level down as well as up, so a character who drops a level and regains it raises
    // the notification again.
    lastLevel = level;
}

void QL_CharacterUnlockedData::CheckedUnlockedAllCharacterMaxAfffection() {
    auto profile = QL_Static::profileData;
    if (!profile || !GetIsMaxAffection()) return;
    if (!profile->CheckAllFriendUnlockedMaxAffection()) return;
    // Stops the statistic from being counted again on later affection changes once the achievement
    // is completed.
    if (profile->GetAchievmentStatusCompleted("ACH_UNLOCK_ALL_CHARCTER_MAX")) return;
    profile->AddGameStatisticProgress(QL_GameStatisticData::ConvertToKey(QL_GameStatisticType::UNLOCK_ALL_FRIEND, "Max"),
                                      1.0f);
}

void QL_CharacterUnlockedData::SortAffectionData() { SortTable(affectionData); }

void QL_DayUnlockedSaveData::AddCharacterKey(const std::string& key) {
    // A key that names a character already listed is ignored, and the spelling stored first is
    // kept.
    if (std::none_of(characterKeyList.begin(), characterKeyList.end(),
                     [&](const std::string& k) { return QL_SameCharacterKey(k, key); })) {
        characterKeyList.push_back(key);
    }
}

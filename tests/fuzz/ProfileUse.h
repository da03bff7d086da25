#pragma once
// Uses a profile that was read as the game would: copies it, writes it out, asks it questions
// and changes every table, which must stay sound.
#include <memory>
#include <string>

#include "game/persistence/QL_PersistenceJson.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"

namespace nc::fuzz {

template <class Table, class Key>
void Exercise(Table& table, const Key& probe) {
    (void)table.ContainsKey(probe);
    for (const auto& entry : table) (void)entry;
    table.SetItem(probe, {});
    table.Remove(probe);
    std::string reason;
    if (!table.Validate(reason)) __builtin_trap();  // the table's own changes keep it sound
}

inline void UseProfile(const std::shared_ptr<QL_ProfileData>& profile) {
    QL_Static::profileData = profile;
    QL_ProfileData copy(*profile);
    (void)ql_json::Text(copy);
    (void)QL_SaveLoadManager::ValidateQuickSaveData(copy.quickSaveData);
    (void)copy.CalculateGameProgression();
    (void)copy.CheckUnlockedDay(1);
    (void)copy.GetStoryArcData("arc");
    for (const auto& character : copy.unlockedCharacterDataList) {
        (void)character->GetTotalAffection(100, "");
        (void)character->GetTotalAffection(3, "BIGININGDAY");
        Exercise(character->affectionData, 2);
        for (const auto& [day, record] : character->affectionData)
            if (record) Exercise(record->affectionDayDataDictionary, std::string("k"));
    }
    Exercise(copy.unlockedGalleryDictionary, std::string("g"));
    Exercise(copy.unlockedDayList, 4);
    Exercise(copy.storyArcList, std::string("arc"));
    Exercise(copy.brewData, std::string("b"));
    Exercise(copy.musicSongPlayedSaveData, std::string("s"));
    Exercise(copy.gameStatisticSaveDataDictionary, std::string("x"));
    Exercise(copy.achievementSaveDataDictionary, std::string("a"));
    QL_Static::profileData.reset();
}

}  // namespace nc::fuzz

// The profile reader on hostile input: the first byte picks the JSON reader or the whole file path
// (Base64, decipher, JSON); whatever reads back is then used as the game would use it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/persistence/QL_PersistenceJson.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
template <class Table, class Key>
void Exercise(Table& table, const Key& probe) {
    (void)table.ContainsKey(probe);
    for (const auto& entry : table) (void)entry;
    table.SetItem(probe, {});
    table.Remove(probe);
    std::string reason;
    if (!table.Validate(reason)) __builtin_trap();  // the table's own changes keep it sound
}

void Use(const std::shared_ptr<QL_ProfileData>& profile) {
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
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nc::fuzz::InitOnce();
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string error;
    std::shared_ptr<QL_ProfileData> profile;
    if (data[0] & 1) {
        auto plain = QL_SaveLoadManager::Decrypt(text, error);
        if (plain) profile = ql_json::ParseProfile(*plain, error);
    } else {
        profile = ql_json::ParseProfile(text, error);
    }
    if (profile) Use(profile);
    return 0;
}

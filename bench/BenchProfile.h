/*
 * Builds a fixed profile in memory from the game's own content library plus generated keys. Lines,
 * statistics and brews are numbered by loop counters, while characters and achievements follow the
 * library, so their number grows with the content. The two counts travel with the profile so that
 * a caller can relate its results to them.
 */
#pragma once
// A well-played profile for the storage benchmarks: 5,000 read lines, every character's
// affection over 14 days, 50 statistics, every achievement, 14 days and 60 served drinks.
#include <memory>
#include <string>

#include "game/content/QL_ContentLibrary.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/persistence/QL_ProfileData.h"

namespace bench {

struct BenchProfile {
    std::shared_ptr<QL_ProfileData> profile;
    size_t characters = 0;
    size_t achievements = 0;
};

// Each call builds the whole content library again, so the cost of a call is more than filling the
// profile.
inline BenchProfile MakeBenchProfile() {
    auto library = QL_BuildContentLibrary();
    BenchProfile out;
    auto profile = std::make_shared<QL_ProfileData>();
    profile->idProfileData = "0";
    profile->profileName = "Bench";
    profile->profileCreationTime = "2026-12-26 10:00:00,000";
    for (int i = 0; i < 5000; ++i) profile->dialoguesList.push_back("day_" + std::to_string(i / 400) + "/line_" + std::to_string(i));
    for (const auto& c : library.characters) {
        auto record = std::make_shared<QL_CharacterUnlockedData>(c->characterNameKey, std::vector<int32_t>{0, 1}, true);
        for (int day = 0; day < 14; ++day) {
            auto dayRecord = std::make_shared<QL_AffectionDayData>();
            for (int order = 0; order < 3; ++order) {
                const std::string key = "brew_d" + std::to_string(day) + "_o" + std::to_string(order);
                // The three orders of a day get -1, 0 and 1, so negative, zero and positive values
                // are all stored. That makes 42 entries per character.
                dayRecord->affectionDayDataDictionary.Add(key, std::make_shared<QL_AffectionData>(key, order - 1));
            }
            record->affectionData.Add(day, dayRecord);
        }
        profile->unlockedCharacterDataList.push_back(record);
    }
    out.characters = library.characters.size();
    for (int i = 0; i < 50; ++i) {
        const std::string key = "STAT_" + std::to_string(i);
        // Values run from 0.0 for STAT_0 to 24.5 for STAT_49.
        profile->gameStatisticSaveDataDictionary.Add(key, std::make_shared<QL_GameStatisticSaveData>(key, "", 0.5f * i));
    }
    for (const auto& a : library.achievements) {
        auto state = std::make_shared<QL_AchievementSaveData>(*a);
        for (auto& p : state->progressList) p = 1.25f;
        profile->achievementSaveDataDictionary.Add(a->achievementId, state);
    }
    out.achievements = library.achievements.size();
    // Days count from 1 to 14 here, while the affection days above count from 0 to 13.
    for (int day = 1; day <= 14; ++day)
        profile->unlockedDayList.Add(day, std::make_shared<QL_DayUnlockedSaveData>(true, std::vector<std::string>{"Anselm"}));
    for (int i = 0; i < 60; ++i) {
        auto brew = std::make_shared<QL_BrewSaveData>();
        brew->brewID = "brew_" + std::to_string(i);
        brew->ingredients = {QL_Static::Ingredients::milk, QL_Static::Ingredients::coffee, QL_Static::Ingredients::sugar};
        profile->brewData.Add(*brew->brewID, brew);
    }
    out.profile = profile;
    return out;
}

}  // namespace bench

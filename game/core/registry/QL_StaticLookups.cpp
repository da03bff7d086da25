// The registry's lookups over the content records; they need the complete record types.
#include "engine/core/Log.h"
#include "game/cafe/brewing/QL_ScriptableIngredient.h"
#include "game/cafe/brewing/QL_ScriptablePredefinedDrink.h"
#include "game/core/records/QL_CharacterKey.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/records/QL_ScriptableDailyData.h"
#include "game/core/records/QL_ScriptableMusicSongApp.h"
#include "game/core/registry/QL_Static.h"

// The exact key is tried first, so it wins over an entry that only QL_SameCharacterKey accepts.
// The scan then takes the first such entry in list order, and an unknown key gives null.
std::shared_ptr<QL_ScriptableCharacterData> QL_Static::GetCharacterDataScriptableObject(const std::string& key) {
    if (auto exact = allCharacterDataList.Get(key)) return exact;
    for (const auto& [k, character] : allCharacterDataList)
        if (QL_SameCharacterKey(k, key)) return character;
    return nullptr;
}

std::shared_ptr<QL_ScriptableIngredient> QL_Static::GetIngredientScriptableObject(Ingredients kind) {
    return ingredientList.Get(kind);
}

std::shared_ptr<QL_ScriptablePredefinedDrink> QL_Static::GetPredefinedDrinkScriptableObject(
    const std::string& drinkId) {
    return allPredefinedDrinkList.Get(drinkId);
}

// Searches by recipe instead of by id, skipping null records. If two drinks list the same
// ingredients in the same order, the one met first in the list is returned.
std::shared_ptr<QL_ScriptablePredefinedDrink> QL_Static::GetPredefinedDrinkScriptableOject(
    const std::vector<Ingredients>& ingredients) {
    for (const auto& [id, drink] : allPredefinedDrinkList)
        if (drink && CompareIngredientList(drink->GetIngredientList(), ingredients)) return drink;
    return nullptr;
}

bool QL_Static::CompareIngredientList(const std::vector<Ingredients>& a, const std::vector<Ingredients>& b) {
    return a == b;  // same count, equal at every index: order matters
}

std::vector<std::shared_ptr<QL_ScriptableCharacterData>> QL_Static::GetDailyCharacterData(int day) {
    // The day is a zero-based index: with three entries, days 0 to 2 are accepted and any other
    // gives an empty list, as does a day without a record or without appearing characters.
    if (day < 0 || static_cast<size_t>(day) >= dailyDataList.size()) return {};
    const auto& daily = dailyDataList[static_cast<size_t>(day)];
    if (!daily || !daily->appearingCharacter) return {};
    return daily->appearingCharacter->charactersAppearing;
}

void QL_Static::AddMusicSongSOToStatic(const std::vector<std::shared_ptr<QL_ScriptableMusicSongApp>>& songs) {
    // Only the first call fills the list; later calls return here even with different songs. An
    // empty first list also sets the flag.
    if (musicSongAdded) return;
    for (const auto& song : songs) {
        if (!song) continue;
        // Song names are keys; a repeated name keeps the first song rather than failing the list.
        if (!allMusicSongDataList.insert(song->songName, song))
            engine::Log::Warning("song \"" + song->songName + "\" is listed twice; the first one is kept");
    }
    musicSongAdded = true;
}

// Builds a running total of daysPassed: records with 1, 0 and 3 give 1, 1 and 4.
void QL_Static::SetDayGapValue() {
    std::vector<int> gaps;
    gaps.reserve(dailyDataList.size());
    int sum = 0;
    for (const auto& daily : dailyDataList) {
        // A null record adds nothing but still gets an entry, so index i of the gaps keeps
        // matching index i of dailyDataList.
        sum += daily ? daily->daysPassed : 0;
        gaps.push_back(sum);
    }
    // The finished list replaces the old one, so calling this again recomputes the totals instead
    // of appending to them.
    dayGapList = std::move(gaps);
}

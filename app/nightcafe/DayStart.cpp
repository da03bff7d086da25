/*
 * Makes the profile that a run needs to begin the story at a given day. PrepareDayStart checks the
 * day against the registry and the block against that day's flowchart first, so a bad request
 * returns false before a new profile is made. It then marks the earlier days on a fresh profile,
 * with ApplyUnlocks for what their flowcharts give, saves it and leaves the day and block in
 * QL_Static. The daily list must be filled before the call, as its length is the range of days.
 */
#include "app/nightcafe/DayStart.h"

#include <filesystem>
#include <vector>

#include "engine/narrative/Block.h"
#include "engine/narrative/Flowchart.h"
#include "engine/narrative/FlowchartLoader.h"
#include "game/cafe/brewing/QL_BrewingCommands.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/records/QL_ScriptableDailyData.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/story/controller/QL_StoryCommands.h"

namespace nightcafe {

namespace {

// What the unlock commands of one earlier day's flowchart leave in the profile.
// Saving replaces the active profile by a fresh copy, so each step takes the active one anew.
void ApplyUnlocks(const engine::narrative::Flowchart& day) {
    for (const auto& block : day.Blocks())
        for (const auto& command : block->CommandList()) {
            if (const auto* c = dynamic_cast<const QL_UnlockCharacterCommand*>(command.get()); c && c->characterToUnlock) {
                // Only the lines flagged statusUnlock are passed on. The list may end up empty,
                // and the character is unlocked all the same.
                std::vector<int> keys;
                for (const auto& d : c->unlockedDescriptionKey)
                    if (d.statusUnlock) keys.push_back(d.key);
                QL_Static::UnlockCharacter(c->characterToUnlock->characterNameKey, keys, true);
            } else if (const auto* d = dynamic_cast<const QL_UnlockDrinkCommand*>(command.get())) {
                // The check before the add keeps a recipe that several commands name from being
                // added twice.
                for (const auto& recipe : d->drinkToUnlock)
                    if (auto profile = QL_Static::profileData; recipe && profile && !profile->CheckDrinkUnlockedContain(recipe->drinkID))
                        profile->AddDrinkUnlocked(recipe->drinkID);
            } else if (const auto* g = dynamic_cast<const QL_UnlockGalleryCommand*>(command.get())) {
                QL_Static::UnlockGallery(g->unlockKey);
            }
        }
}

}  // namespace

bool PrepareDayStart(int day, const std::string& block, std::string& why) {
    const int days = static_cast<int>(QL_Static::dailyDataList.size());
    // With 5 days, 5 passes and 6 does not; an empty list refuses every day.
    if (day < 1 || day > days) {
        why = "--day " + std::to_string(day) + ": the story has days 1 to " + std::to_string(days);
        return false;
    }
    if (!block.empty()) {
        // This chart serves the check alone and is dropped with the scope; only the block's name
        // is handed on.
        engine::narrative::Flowchart chart;
        std::vector<engine::narrative::ContentProblem> problems;
        const std::string file = "Day" + std::to_string(day) + ".json";
        if (!engine::narrative::LoadFlowchartFile((std::filesystem::path(engine::narrative::FlowchartFolder()) / file).string(),
                                                  chart, problems)) {
            why = "--block: " + file + " cannot be read" + (problems.empty() ? "" : ": " + problems.front().ToString());
            return false;
        }
        if (!chart.HasBlock(block)) {
            why = "--block: " + file + " has no block '" + block + "'";
            return false;
        }
    }
    QL_SaveLoadManager::CreateNewProfileData(QL_Static::PLAYERDEFAULT_NAME, 0, false);
    if (!QL_Static::profileData) {
        why = "--day: no profile could be made";
        return false;
    }
    // Day 3 runs this for days 1 and 2, day 1 not at all.
    for (int earlier = 1; earlier < day; ++earlier) {
        auto profile = QL_Static::profileData;
        profile->UnlockhDay(earlier, true);
        // Days count from 1 and the list from 0, so day 1 reads entry 0. The range check above
        // keeps the index inside the list.
        if (const auto& data = QL_Static::dailyDataList[static_cast<size_t>(earlier - 1)]; data && data->appearingCharacter)
            for (const auto& c : data->appearingCharacter->charactersAppearing)
                if (c) profile->AddCharacterMeeted(earlier, c->characterNameKey);
        engine::narrative::Flowchart chart;
        std::vector<engine::narrative::ContentProblem> problems;
        const std::string file = "Day" + std::to_string(earlier) + ".json";
        if (engine::narrative::LoadFlowchartFile((std::filesystem::path(engine::narrative::FlowchartFolder()) / file).string(),
                                                 chart, problems))
            ApplyUnlocks(chart);
    }
    // Taken again after the loop, since an unlock may have put another copy in play and marks on
    // the older one would be lost.
    auto profile = QL_Static::profileData;
    profile->maxDayReached = day - 1;  // the story scene raises it to this day as the day starts
    profile->showContinue = true;
    QL_SaveLoadManager::SaveProfileData();
    // The day is handed over counted from 0: day 3 gives 2.
    QL_Static::isLoadGame = day - 1;
    QL_Static::startBlockName = block;
    return true;
}

}  // namespace nightcafe

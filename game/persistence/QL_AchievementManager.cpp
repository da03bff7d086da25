/*
 * Tracks achievement progress for the active profile and unlocks achievements when their
 * conditions and prerequisites hold. InitAchivment builds the map of dependents and picks a store
 * back end, so the authored list must be filled before it. UpdateAchievmentCurrentProfileData then
 * builds the list of open achievements from the profile, and must run again when the profile
 * changes. AddProgress works on that list, and UnlockAchievement removes entries from it and
 * follows the dependents. All state is static, and the back end may be null.
 */
#include "game/persistence/QL_AchievementManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/narrative/CommandFactory.h"
#include "engine/platform/JsonNumber.h"
#include "engine/store/SteamClient.h"
#include "game/core/boot/QL_PlatformManager.h"
#include "game/core/records/QL_ScriptableGalleryData.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/GogGalaxyManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"

std::vector<std::shared_ptr<QL_AchievementData>> QL_AchievementManager::achievementDataList;
std::unique_ptr<QL_AchievementPlatformBase> QL_AchievementManager::achievementPlatform;
// Each entry holds the state object that was taken from or put into the profile's dictionary, so
// progress written here is progress in the profile.
std::vector<std::shared_ptr<QL_AchievementProgressData>> QL_AchievementManager::achievementProgressNotCompletedList;
// Maps a prerequisite's id to the achievements that wait for it, the reverse of the authored
// dependencies.
std::map<std::string, std::vector<std::shared_ptr<QL_AchievementData>>> QL_AchievementManager::achievementAffectorImpactedDictionary;

namespace {
// A state read from a file may hold fewer (or more) progress entries than the achievement has
// conditions; one entry per condition keeps every index in range.
void FitProgress(const QL_AchievementData& a, QL_AchievementSaveData& s) {
    // Resizing keeps the front entries: a stored list of one value 3 with three conditions becomes
    // 3, 0, 0, and surplus values are cut from the end.
    if (s.progressList.size() != a.unlockCondition.size()) s.progressList.resize(a.unlockCondition.size(), 0.0f);
}
}  // namespace

void QL_AchievementManager::InitAchivment() {
    InitAchievementData();
    InitAchievementPlatform();
}

// Rebuilds the reverse map from scratch: if B lists A as a dependency, B is stored under A's id.
// Clearing first keeps a second call from leaving old links behind.
void QL_AchievementManager::InitAchievementData() {
    achievementAffectorImpactedDictionary.clear();
    for (const auto& a : achievementDataList) {
        if (!a) continue;
        for (const auto& d : a->dependencies) {
            if (d) AddAchievementAffector(d->achievementId, a);
        }
    }
}

void QL_AchievementManager::AddAchievementAffector(const std::string& achievementId,
                                                   const std::shared_ptr<QL_AchievementData>& achievement) {
    auto& list = achievementAffectorImpactedDictionary[achievementId];
    if (std::find(list.begin(), list.end(), achievement) == list.end()) list.push_back(achievement);
}

std::vector<std::shared_ptr<QL_AchievementData>> QL_AchievementManager::GetAcievementAffector(const std::string& achievementId) {
    // Uses find because operator[] would insert an empty list for each id without dependents.
    auto it = achievementAffectorImpactedDictionary.find(achievementId);
    return it == achievementAffectorImpactedDictionary.end() ? std::vector<std::shared_ptr<QL_AchievementData>>{} : it->second;
}

void QL_AchievementManager::InitAchievementPlatform() {
    // Dropped first so that every path that picks no back end leaves the pointer null, which the
    // callers test for.
    achievementPlatform.reset();
    if (QL_Static::currentPlatform != QL_Static::Platform::DEKSTOP) return;
    QL_PlatformManager* platform = QL_PlatformManager::Instance();
    // Without a platform manager the Steam flavour is assumed.
    const PCPlatform flavour = platform ? platform->pcPlatform : PCPlatform::Steam;
    if (flavour == PCPlatform::Steam && engine::store::SteamClient::Get().IsInitialized()) {
        achievementPlatform = std::make_unique<QL_AchievementSteam>();
    } else if (flavour == PCPlatform::GOG && GogGalaxyManager::IsInitialized()) {
        achievementPlatform = std::make_unique<QL_AchievementGOG>();
    }
}

// Sorts the achievements into completed, satisfied and open. Satisfied ones are unlocked only
// after the loop, when the open list is full: if B waits for A, B is already listed when A
// unlocks, and the cascade can find it. Without a profile the open list stays empty and
// AddProgress has nothing to advance.
void QL_AchievementManager::UpdateAchievmentCurrentProfileData() {
    achievementProgressNotCompletedList.clear();
    auto profile = QL_Static::profileData;
    if (!profile) return;
    std::vector<std::shared_ptr<QL_AchievementProgressData>> satisfied;
    for (const auto& a : achievementDataList) {
        if (!a) continue;
        // AddProgress matches on this key, so it is refreshed before the entry can be counted
        // towards.
        for (auto& c : a->unlockCondition) c.gameStatisticData.UpdateGameStatisticKey();
        auto state = profile->achievementSaveDataDictionary.Item(a->achievementId, nullptr);
        if (!state) {
            state = std::make_shared<QL_AchievementSaveData>(*a);
            profile->achievementSaveDataDictionary.SetItem(a->achievementId, state);
        }
        FitProgress(*a, *state);
        if (state->completed) {
            // Reports an earlier unlock again, in case the store did not receive it at the time;
            // the Steam and GOG back ends do not set an achievement they already read as unlocked.
            if (achievementPlatform) achievementPlatform->UnlockAchievment(*state);
        } else if (CheckIfAchievementCompleted(*a, *state)) {
            satisfied.push_back(std::make_shared<QL_AchievementProgressData>(a, state));
        } else {
            achievementProgressNotCompletedList.push_back(std::make_shared<QL_AchievementProgressData>(a, state));
        }
    }
    // Progress already stored satisfies these: mark them completed as an unlock would, so their
    // dependents can follow and their gallery pictures arrive (reported to the store as well).
    for (const auto& entry : satisfied) {
        // Authored achievements with the same id share one state, so an earlier turn of this loop
        // may already have completed it.
        if (entry->achievementSaveData->completed) continue;
        achievementProgressNotCompletedList.push_back(entry);
        UnlockAchievement(entry);
    }
}

// An empty list counts as fulfilled. Without a profile the first non-null prerequisite makes the
// result false.
bool QL_AchievementManager::CheckDepedenciesAchievementCompleted(
    const std::vector<std::shared_ptr<QL_AchievementData>>& achievements) {
    auto profile = QL_Static::profileData;
    for (const auto& d : achievements) {
        if (!d) continue;
        if (!profile || !profile->GetAchievmentStatusCompleted(d->achievementId)) return false;
    }
    return true;
}

// Prerequisites and all conditions must hold together. An achievement without conditions therefore
// depends on its prerequisites alone, and a missing progress entry counts as 0.
bool QL_AchievementManager::CheckIfAchievementCompleted(const QL_AchievementData& a, const QL_AchievementSaveData& s) {
    if (!CheckDepedenciesAchievementCompleted(a.dependencies)) return false;
    for (size_t i = a.unlockCondition.size(); i-- > 0;) {
        const float progress = i < s.progressList.size() ? s.progressList[i] : 0.0f;
        if (!a.unlockCondition[i].CheckActivation(engine::platform::GeneralFloatText(progress))) return false;
    }
    return true;
}

std::shared_ptr<QL_AchievementProgressData> QL_AchievementManager::GetAchievementProgressNotCompletedData(
    const std::string& achievementId) {
    for (const auto& e : achievementProgressNotCompletedList) {
        if (e->achievementData->achievementId == achievementId) return e;
    }
    return nullptr;
}

void QL_AchievementManager::AddProgress(const std::string& key, float amount) {
    // UnlockAchievement erases from the live list, and its cascade can remove several entries, so
    // the loop runs over a copy whose shared pointers also keep the entries alive.
    const auto entries = achievementProgressNotCompletedList;  // as they stand now
    for (size_t n = entries.size(); n-- > 0;) {
        const auto& entry = entries[n];
        // An earlier unlock in this same call may have cascaded to this entry, so membership is
        // tested against the live list.
        const bool stillListed = std::find(achievementProgressNotCompletedList.begin(),
                                           achievementProgressNotCompletedList.end(),
                                           entry) != achievementProgressNotCompletedList.end();
        if (!stillListed || entry->achievementSaveData->completed) continue;
        QL_AchievementData& a = *entry->achievementData;
        QL_AchievementSaveData& s = *entry->achievementSaveData;
        FitProgress(a, s);
        bool touched = false;
        for (size_t i = a.unlockCondition.size(); i-- > 0;) {
            const auto& condition = a.unlockCondition[i];
            if (condition.MissionKey() != key) continue;
            s.progressList[i] += amount;
            touched = true;
            // The condition just advanced is tested first, and the full check runs only if it
            // holds. With a MORE_EQUAL target of 3, progress 2 plus 1 passes, but the unlock still
            // waits for the other conditions.
            if (condition.CheckActivation(engine::platform::GeneralFloatText(s.progressList[i])) &&
                CheckIfAchievementCompleted(a, s)) {
                UnlockAchievement(entry);
                break;
            }
        }
        // The store stat is the sum over all conditions with the fraction cut off: 2.5 and 1.75
        // give 4.25, sent as 4. The final true keeps a lower total, for instance after a run
        // reset, from replacing a higher stored one.
        if (touched && !a.statsID.empty() && achievementPlatform) {
            achievementPlatform->AddStatsProgress(a.statsID, static_cast<int32_t>(std::trunc(s.CalculateTotalProgress())),
                                                  true);
        }
    }
}

// Completes the achievement, then recurses into dependents that have become ready, so a chain from
// A to B to C can unlock in one call. The completed flag must be set before the dependents are
// checked, because their prerequisite test reads it from the profile. Completed dependents are
// skipped, which ends the recursion.
void QL_AchievementManager::UnlockAchievement(const std::shared_ptr<QL_AchievementProgressData>& entry) {
    if (!entry) return;
    QL_AchievementData& a = *entry->achievementData;
    entry->achievementSaveData->completed = true;
    if (achievementPlatform) achievementPlatform->UnlockAchievment(*entry->achievementSaveData);
    for (const auto& gallery : a.unlockGallery) {
        if (gallery) QL_Static::UnlockGallery(gallery->galleryItemKey);
    }
    const auto dependents = GetAcievementAffector(a.achievementId);
    // The parameter must not refer to an element inside this list, as erasing shifts the elements;
    // the callers here pass entries held elsewhere.
    std::erase(achievementProgressNotCompletedList, entry);
    engine::Log::Info("Unlock Achievement : " + a.achievementId + " Remaning : " +
                      std::to_string(achievementProgressNotCompletedList.size()));
    auto profile = QL_Static::profileData;
    for (const auto& d : dependents) {
        if (!d || (profile && profile->GetAchievmentStatusCompleted(d->achievementId))) continue;
        auto dependentEntry = GetAchievementProgressNotCompletedData(d->achievementId);
        if (dependentEntry && !dependentEntry->achievementSaveData->completed &&
            CheckIfAchievementCompleted(*d, *dependentEntry->achievementSaveData)) {
            UnlockAchievement(dependentEntry);
        }
    }
    // Each cascaded unlock also saves, the innermost first, so the outer call saves once more
    // after its dependents are done.
    QL_SaveLoadManager::SaveProfileData();
}

// Forces through the statistics instead of setting the completed flag: each numeric target is
// added in full to its statistic.
void QL_AchievementManager::UnlockAchievment(const QL_AchievementData& achievement) {
    auto profile = QL_Static::profileData;
    if (!profile) return;
    for (const auto& c : achievement.unlockCondition) {
        float target = 0.0f;
        // A plain-text target cannot be counted towards; such conditions are left as they are.
        if (!engine::platform::ParseFloat(c.targetVarValue, target)) {
            engine::Log::Warning("Achievement " + achievement.achievementId + ": target \"" + c.targetVarValue +
                                 "\" is not a number and cannot be forced");
            continue;
        }
        QL_Static::profileData->AddGameStatisticProgress(c.MissionKey(), target);
    }
}

// Touches only open achievements: progress 4 and 7, where just the first condition is per run,
// becomes 0 and 7.
void QL_AchievementManager::ResetAchievementDataForOneLevel() {
    for (const auto& e : achievementProgressNotCompletedList) {
        const auto& a = *e->achievementData;
        auto& s = *e->achievementSaveData;
        FitProgress(a, s);
        for (size_t i = 0; i < a.unlockCondition.size(); ++i) {
            if (a.unlockCondition[i].isOnOneRun) s.progressList[i] = 0.0f;
        }
    }
}

// Resets the store side only; the profile's progress and completed flags stay as they are.
void QL_AchievementManager::ResetAchievementFromPlatform() {
    if (achievementPlatform) achievementPlatform->ResetAllStatusAndAchievement();
}

void QL_AchievementManager::ResetForTests() {
    achievementDataList.clear();
    achievementPlatform.reset();
    achievementProgressNotCompletedList.clear();
    achievementAffectorImpactedDictionary.clear();
}

namespace {
engine::narrative::RegisterCommand<QL_UnlockAchievementCommand> regUnlockAchievement("QL_UnlockAchievementCommand");
}

std::shared_ptr<QL_AchievementData> QL_UnlockAchievementCommand::Find(const std::string& id) {
    for (const auto& a : QL_AchievementManager::achievementDataList)
        if (a && a->achievementId == id) return a;
    return nullptr;
}

// Tries the lookup again if loading did not find the achievement. Continue runs in every case, so
// an unknown id logs a warning but does not stall the block.
void QL_UnlockAchievementCommand::OnEnter() {
    if (!achievementData && !achievementId.empty()) {
        achievementData = Find(achievementId);
        if (!achievementData)
            engine::Log::Warning("QL_UnlockAchievementCommand: unknown achievement '" + achievementId + "'");
    }
    if (achievementData) QL_AchievementManager::UnlockAchievment(*achievementData);
    Continue();
}

std::string QL_UnlockAchievementCommand::GetSummary() const {
    return achievementData ? achievementData->achievementId : achievementId;
}

void QL_UnlockAchievementCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    achievementId = args.String("achievement");
    // A missing id is not an error; the command then does nothing but continue.
    if (achievementId.empty()) return;
    achievementData = Find(achievementId);
    // Before the boot has read the achievements (the content check) the id is looked up at entry.
    if (!achievementData && !QL_AchievementManager::achievementDataList.empty())
        args.Error("unknown achievement '" + achievementId + "'");
}

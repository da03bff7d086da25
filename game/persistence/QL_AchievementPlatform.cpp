/*
 * Carries unlocks and stats from the achievement manager to the GOG or Steam client. The GOG
 * methods first obtain the stats helper through GogStats and return false when it is not
 * available, while the Steam methods call the client directly. Both read the stored state before
 * changing it, so repeated reports do no harm.
 */
#include "game/persistence/QL_AchievementPlatform.h"

#include "engine/store/SteamClient.h"
#include "game/persistence/GogGalaxyManager.h"
#include "game/persistence/QL_AchievementSaveData.h"

namespace {
// The GOG back end acts only with an initialised client and a signed-in user.
StatsAndAchievements* GogStats() {
    // Tested before Instance, which would otherwise create a manager when there is none.
    if (!GogGalaxyManager::IsInitialized()) return nullptr;
    GogGalaxyManager* manager = GogGalaxyManager::Instance();
    if (!manager->IsSignedIn()) return nullptr;
    if (!manager->_StatsAndAchievements) manager->InitHelpers();
    return manager->_StatsAndAchievements.get();
}
// Reads the stat without the fallback, so a failed read can be told from a stored 0.
bool ReadGogStat(const std::string& name, int32_t& value) {
    // An empty error text means the read succeeded; the value may be used only when this function
    // returns true.
    std::string error;
    value = engine::store::GalaxyClient::Get().GetStatInt(name, &error);
    if (!error.empty()) {
        engine::Log::Warning("GOG store client: GetStatInt " + name + " failed: " + error);
        return false;
    }
    return true;
}
}  // namespace

// With keepHighest, a stored 7 against a new 5 returns true without writing, while a stored 5
// against a new 7 writes 7 through the second call. True does not confirm the write, since
// SetStatInt returns nothing.
bool QL_AchievementGOG::AddStatsProgress(const std::string& statName, int32_t value, bool keepHighest) {
    StatsAndAchievements* stats = GogStats();
    if (!stats) return false;
    if (keepHighest) {
        int32_t stored = 0;
        // A failed read stops here: the fallback 0 must never overwrite a higher stored value.
        if (!ReadGogStat(statName, stored)) return false;
        if (stored < value) return AddStatsProgress(statName, value, false);
        return true;
    }
    stats->SetStatInt(statName, value);
    return true;
}

bool QL_AchievementGOG::CheckIfAchievmentComplete(const QL_AchievementData&, const QL_AchievementSaveData& state) {
    StatsAndAchievements* stats = GogStats();
    if (!stats) return false;
    return stats->GetAchievement(state.id.value_or(""));
}

bool QL_AchievementGOG::UnlockAchievment(const QL_AchievementSaveData& state) {
    StatsAndAchievements* stats = GogStats();
    if (!stats) return false;
    const std::string id = state.id.value_or("");
    // An achievement already unlocked at the store is not set again, and the call still counts as
    // a success.
    if (!stats->GetAchievement(id)) stats->SetAchievement(id);
    return true;
}

bool QL_AchievementGOG::ResetAllStatusAndAchievement() {
    StatsAndAchievements* stats = GogStats();
    if (!stats) return false;
    stats->ResetStatsAndAchievements();
    return true;
}

// In Steam, setting a stat changes the local copy and StoreStats sends it. With keepHighest,
// StoreStats is called even if nothing was raised, and its result is returned.
bool QL_AchievementSteam::AddStatsProgress(const std::string& statName, int32_t value, bool keepHighest) {
    auto& steam = engine::store::SteamClient::Get();
    if (keepHighest) {
        int32_t stored = 0;
        if (!steam.GetStat(statName, stored)) return false;
        if (stored < value) AddStatsProgress(statName, value, false);
        return steam.StoreStats();
    }
    steam.SetStat(statName, value);
    return steam.StoreStats();
}

bool QL_AchievementSteam::CheckIfAchievmentComplete(const QL_AchievementData&, const QL_AchievementSaveData& state) {
    bool achieved = false;
    // A failed read gives the same answer as an achievement not yet unlocked.
    return engine::store::SteamClient::Get().GetAchievement(state.id.value_or(""), achieved) && achieved;
}

bool QL_AchievementSteam::UnlockAchievment(const QL_AchievementSaveData& state) {
    auto& steam = engine::store::SteamClient::Get();
    const std::string id = state.id.value_or("");
    bool achieved = false;
    // When the state cannot be read nothing is set, and the caller gets false.
    if (!steam.GetAchievement(id, achieved)) return false;
    if (achieved) return true;
    steam.SetAchievement(id);
    return steam.StoreStats();
}

// The argument true makes Steam clear the achievements along with the stats.
bool QL_AchievementSteam::ResetAllStatusAndAchievement() { return engine::store::SteamClient::Get().ResetAllStats(true); }

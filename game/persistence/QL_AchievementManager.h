#pragma once
// Statistics advance achievement progress: every count reaches AddProgress, which advances the
// not-yet-completed achievements watching that key, unlocks those whose conditions and
// prerequisites hold, cascades to their dependents, unlocks their gallery pictures and reports
// to the store back end.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/persistence/QL_AchievementData.h"
#include "game/persistence/QL_AchievementPlatform.h"
#include "game/persistence/QL_AchievementSaveData.h"

class QL_AchievementManager {
public:
    static std::vector<std::shared_ptr<QL_AchievementData>> achievementDataList;
    static std::unique_ptr<QL_AchievementPlatformBase> achievementPlatform;
    static std::vector<std::shared_ptr<QL_AchievementProgressData>> achievementProgressNotCompletedList;
    static std::map<std::string, std::vector<std::shared_ptr<QL_AchievementData>>> achievementAffectorImpactedDictionary;

    static void InitAchivment();
    static void InitAchievementData();
    static void AddAchievementAffector(const std::string& achievementId, const std::shared_ptr<QL_AchievementData>& achievement);
    static std::vector<std::shared_ptr<QL_AchievementData>> GetAcievementAffector(const std::string& achievementId);
    static void InitAchievementPlatform();
    static void UpdateAchievmentCurrentProfileData();
    static bool CheckIfAchievementCompleted(const QL_AchievementData& achievement, const QL_AchievementSaveData& state);
    static bool CheckDepedenciesAchievementCompleted(const std::vector<std::shared_ptr<QL_AchievementData>>& achievements);
    static std::shared_ptr<QL_AchievementProgressData> GetAchievementProgressNotCompletedData(const std::string& achievementId);
    static void AddProgress(const std::string& key, float amount);
    static void UnlockAchievement(const std::shared_ptr<QL_AchievementProgressData>& entry);
    static void UnlockAchievment(const QL_AchievementData& achievement);
    static void ResetAchievementDataForOneLevel();
    static void ResetAchievementFromPlatform();

    static void ResetForTests();
};

// The narrative command that forces an achievement.
class QL_UnlockAchievementCommand {
public:
    std::shared_ptr<QL_AchievementData> achievementData;

    // Forces the achievement when one is set; the block then continues at once.
    void OnEnter();
    std::string GetSummary() const { return achievementData ? achievementData->achievementId : std::string(); }
    struct Color32 {
        unsigned char r, g, b, a;
    };
    static constexpr Color32 GetButtonColor() { return {200, 178, 97, 255}; }
};

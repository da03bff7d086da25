#pragma once
// Statistics advance achievement progress: every count reaches AddProgress, which advances the
// not-yet-completed achievements watching that key, unlocks those whose conditions and
// prerequisites hold, cascades to their dependents, unlocks their gallery pictures and reports
// to the store back end.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/narrative/Command.h"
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
class QL_UnlockAchievementCommand : public engine::narrative::Command {
public:
    std::shared_ptr<QL_AchievementData> achievementData;
    // The achievement id from the flowchart file; looked up at entry when the achievements were
    // not there yet at load.
    std::string achievementId;

    // Forces the achievement when one is set; the block then continues at once.
    void OnEnter() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override { return {200 / 255.0f, 178 / 255.0f, 97 / 255.0f, 1.0f}; }
    // "achievement": the id of the achievement to force.
    void ReadParameters(engine::narrative::CommandArgs& args) override;

private:
    static std::shared_ptr<QL_AchievementData> Find(const std::string& id);
};

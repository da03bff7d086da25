/*
 * Holds what a profile remembers about achievements and statistics, and the runtime pair that
 * links an authored achievement to its saved state. The manager creates a state for each
 * achievement the profile lacks, then changes it in place through the pair.
 */
#pragma once
// Per-profile state of achievements and statistics.
#include <memory>
#include <vector>

#include "game/persistence/QL_AchievementData.h"
#include "game/persistence/QL_Text.h"

class QL_AchievementSaveData {
public:
    QL_Text id;
    // One value per unlock condition, in the same order as unlockCondition; the manager resizes it
    // when the counts differ.
    std::vector<float> progressList;
    bool completed = false;

    QL_AchievementSaveData() = default;
    // Zero progress per condition, not completed.
    explicit QL_AchievementSaveData(const QL_AchievementData& achievement)
        : id(achievement.achievementId), progressList(achievement.unlockCondition.size(), 0.0f) {}

    QL_Text& Id() { return id; }
    std::vector<float>& ProgressList() { return progressList; }
    bool& Completed() { return completed; }
    // Adds up all conditions whatever they measure: 2.5 and 3 give 5.5, and an empty list gives 0.
    float CalculateTotalProgress() const {
        float total = 0;
        for (float p : progressList) total += p;
        return total;
    }
};

class QL_GameStatisticSaveData {
public:
    QL_Text gameStatisticType;
    QL_Text targetAdditionalVarKey;
    float value = 0;

    QL_GameStatisticSaveData() = default;
    QL_GameStatisticSaveData(QL_Text type, QL_Text additionalKey, float v)
        : gameStatisticType(std::move(type)), targetAdditionalVarKey(std::move(additionalKey)), value(v) {}
};

// A not-yet-completed achievement of the active profile (runtime only).
class QL_AchievementProgressData {
public:
    std::shared_ptr<QL_AchievementData> achievementData;
    // Shared with the profile's dictionary, so changes made through this entry need no copying
    // back.
    std::shared_ptr<QL_AchievementSaveData> achievementSaveData;

    QL_AchievementProgressData(std::shared_ptr<QL_AchievementData> data, std::shared_ptr<QL_AchievementSaveData> save)
        : achievementData(std::move(data)), achievementSaveData(std::move(save)) {}
};

#pragma once
// Achievement rows: the watched statistic, target and comparison of each condition, and the
// achievements each one waits for.
#include <vector>

#include "game/persistence/QL_AchievementConditionUnlockData.h"
#include "game/persistence/QL_GameStatisticData.h"

namespace nc::content {

struct AchievementConditionRow {
    QL_GameStatisticType type;
    const char* additionalKey;  // "" for none
    bool oneRun;
    const char* target;
    QL_AchievementConditionUnlockData::ActivationType activation;
};

struct AchievementRow {
    const char* id;
    const char* statsId;  // "" for none
    bool oneRun;
    std::vector<AchievementConditionRow> conditions;
    std::vector<const char*> dependencies;
};

const std::vector<AchievementRow>& AchievementRows();

}  // namespace nc::content

/*
 * Ties a statistic key to a target and the comparison that decides whether progress is enough. The
 * achievement manager matches MissionKey against the statistic being counted, then passes the
 * stored progress to CheckActivation. The progress itself is not kept here but in the save data,
 * at the same index as the condition.
 */
#pragma once
// One unlock condition of an achievement: a watched statistic key, a target and a comparison.
#include <cstdint>
#include <string>

#include "game/persistence/QL_GameStatisticData.h"

class QL_AchievementConditionUnlockData {
public:
    enum class ActivationType : int32_t {
        NOT_EQUAL = 0,
        LESS = 1,
        LESS_EQUAL = 2,
        EQUAL = 3,
        MORE_EQUAL = 4,
        MORE = 5,
    };

    static constexpr const char* TAG_ADDITIONAL_KEY = "[ADDITIONAL_KEY]";
    static constexpr const char* TAG_VALUE = "[VAL]";

    QL_GameStatisticData gameStatisticData;
    // When true, ResetAchievementDataForOneLevel sets this condition's progress back to zero; when
    // false, progress carries over between runs.
    bool isOnOneRun = true;
    // Kept as text so that a condition can also be tested for equality with a word; numeric
    // targets are parsed at each check.
    std::string targetVarValue;
    ActivationType activationType = ActivationType::EQUAL;

    QL_AchievementConditionUnlockData();
    QL_AchievementConditionUnlockData(QL_GameStatisticType type, std::string additionalKey, bool oneRun,
                                      std::string targetValue, ActivationType activation);
    QL_AchievementConditionUnlockData(const QL_AchievementConditionUnlockData& other);
    QL_AchievementConditionUnlockData& operator=(const QL_AchievementConditionUnlockData& other) = default;

    void SetUnlockCondition(QL_GameStatisticType type, std::string additionalKey, bool oneRun,
                            std::string targetValue, ActivationType activation);

    const std::string& TargetVarValue() const { return targetVarValue; }
    bool IsOnOneRun() const { return isOnOneRun; }
    const std::string& MissionKey() const { return gameStatisticData.GameStatisticKey(); }
    ActivationType MissionActivationType() const { return activationType; }

    // Numeric comparison when both texts are numbers; otherwise only EQUAL / NOT_EQUAL compare text.
    bool CheckActivation(const std::string& checkText) const;
    // For callers that already hold a number; a target that does not parse is never met.
    bool CheckActivationNumber(float value) const;
};

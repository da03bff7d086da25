/*
 * Evaluates one unlock condition by comparing a progress value with a target that is stored as
 * text. Every constructor goes through SetUnlockCondition, which replaces all four fields
 * together. The two check methods parse the target on each call and hand the numbers to Compare,
 * so a changed target takes effect at the next check.
 */
#include "game/persistence/QL_AchievementConditionUnlockData.h"

#include "engine/platform/JsonNumber.h"

namespace {
// The progress value is on the left and the target on the right: with LESS, progress 3 against
// target 5 holds. EQUAL and NOT_EQUAL compare floats exactly, with no tolerance.
bool Compare(QL_AchievementConditionUnlockData::ActivationType type, float c, float t) {
    using A = QL_AchievementConditionUnlockData::ActivationType;
    switch (type) {
        case A::NOT_EQUAL: return c != t;
        case A::LESS: return c < t;
        case A::LESS_EQUAL: return c <= t;
        case A::EQUAL: return c == t;
        case A::MORE_EQUAL: return c >= t;
        case A::MORE: return c > t;
    }
    // Reached only when the enum holds a number outside its named values; the condition then
    // counts as not met.
    return false;
}
}  // namespace

QL_AchievementConditionUnlockData::QL_AchievementConditionUnlockData() {
    SetUnlockCondition(QL_GameStatisticType::FINISH_DAY, "", true, "", ActivationType::EQUAL);
}

QL_AchievementConditionUnlockData::QL_AchievementConditionUnlockData(QL_GameStatisticType type, std::string additionalKey,
                                                                     bool oneRun, std::string targetValue,
                                                                     ActivationType activation) {
    SetUnlockCondition(type, std::move(additionalKey), oneRun, std::move(targetValue), activation);
}

// Passes on only the type and additional key of the statistic and builds a new
// QL_GameStatisticData from them, while the defaulted assignment operator copies that member
// whole.
QL_AchievementConditionUnlockData::QL_AchievementConditionUnlockData(const QL_AchievementConditionUnlockData& other) {
    SetUnlockCondition(other.gameStatisticData.gameStatisticType, other.gameStatisticData.targetAdditionalVarKey,
                       other.isOnOneRun, other.targetVarValue, other.activationType);
}

void QL_AchievementConditionUnlockData::SetUnlockCondition(QL_GameStatisticType type, std::string additionalKey,
                                                           bool oneRun, std::string targetValue,
                                                           ActivationType activation) {
    gameStatisticData = QL_GameStatisticData(type, std::move(additionalKey));
    isOnOneRun = oneRun;
    targetVarValue = std::move(targetValue);
    activationType = activation;
}

// Both texts must parse before numbers are compared, because text order would mislead: "9" sorts
// after "10". If either fails to parse, the ordering comparisons return false.
bool QL_AchievementConditionUnlockData::CheckActivation(const std::string& checkText) const {
    float target = 0.0f;
    float check = 0.0f;
    if (engine::platform::ParseFloat(targetVarValue, target) && engine::platform::ParseFloat(checkText, check)) {
        return Compare(activationType, check, target);
    }
    if (activationType == ActivationType::EQUAL) return checkText == targetVarValue;
    if (activationType == ActivationType::NOT_EQUAL) return checkText != targetVarValue;
    return false;
}

// There is no text fallback here: with a target that is not a number even NOT_EQUAL gives false,
// where CheckActivation would compare the texts.
bool QL_AchievementConditionUnlockData::CheckActivationNumber(float value) const {
    float target = 0.0f;
    if (!engine::platform::ParseFloat(targetVarValue, target)) return false;
    return Compare(activationType, value, target);
}

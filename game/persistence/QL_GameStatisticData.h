#pragma once
// Statistic keys: a statistic type plus an optional additional text. Achievements watch these
// keys; the profile forwards every count to the achievement engine.
#include <cstdint>
#include <string>
#include <string_view>

enum class QL_GameStatisticType : int32_t {
    FINISH_DAY = 0,
    FINISH_ALL_DAY = 1,
    UNLOCK_DRINK = 2,
    UNLOCK_ALL_DRINK = 3,
    UNLOCK_FRIEND = 4,
    UNLOCK_ALL_FRIEND = 5,
    SERVE_DRINK = 6,
    SERVE_DRINK_NORMAL = 7,
    SERVE_DRINK_LATTEART = 8,
    TRASH_DRINK = 9,
    FINISH_GAME = 10,
    LATTE_ART = 11,
    PLAY_MUSIC = 12,
    PLAY_ALL_MUSIC = 13,
    PLAY_NEW_GAME = 14,
    UNLOCK_ALL_GALLERY = 15,
};

// Member name of a statistic type ("FINISH_DAY"); the decimal value for one out of range.
std::string QL_GameStatisticTypeName(QL_GameStatisticType type);

class QL_GameStatisticData {
public:
    QL_GameStatisticType gameStatisticType = QL_GameStatisticType::FINISH_DAY;
    std::string targetAdditionalVarKey;
    std::string gameStatisticKey = "FINISH_DAY";

    QL_GameStatisticData() = default;
    QL_GameStatisticData(QL_GameStatisticType type, std::string additionalKey);

    static std::string ConvertToKey(QL_GameStatisticType type, std::string_view additionalKey);

    QL_GameStatisticType GameStatisticType() const { return gameStatisticType; }
    void SetGameStatisticType(QL_GameStatisticType type);
    const std::string& TargetAdditionalVarKey() const { return targetAdditionalVarKey; }
    void SetTargetAdditionalVarKey(std::string additionalKey);
    const std::string& GameStatisticKey() const { return gameStatisticKey; }
    void UpdateGameStatisticKey();
};

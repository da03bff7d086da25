/*
 * Builds the text keys under which game statistics are counted: a type's name, joined to an
 * additional text when there is one. The constructor and both setters finish in
 * UpdateGameStatisticKey, so the stored key follows its two parts. The fields are public, so code
 * that writes a part directly must call UpdateGameStatisticKey itself.
 */
#include "game/persistence/QL_GameStatisticData.h"

#include <array>

std::string QL_GameStatisticTypeName(QL_GameStatisticType type) {
    // Indexed by the enum's number, so a new type needs its name at the matching position and a
    // larger array size.
    static constexpr std::array<const char*, 16> kNames = {
        "FINISH_DAY",        "FINISH_ALL_DAY",       "UNLOCK_DRINK",  "UNLOCK_ALL_DRINK",
        "UNLOCK_FRIEND",     "UNLOCK_ALL_FRIEND",    "SERVE_DRINK",   "SERVE_DRINK_NORMAL",
        "SERVE_DRINK_LATTEART", "TRASH_DRINK",       "FINISH_GAME",   "LATTE_ART",
        "PLAY_MUSIC",        "PLAY_ALL_MUSIC",       "PLAY_NEW_GAME", "UNLOCK_ALL_GALLERY"};
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= static_cast<int32_t>(kNames.size())) return std::to_string(index);
    return kNames[static_cast<size_t>(index)];
}

QL_GameStatisticData::QL_GameStatisticData(QL_GameStatisticType type, std::string additionalKey)
    : gameStatisticType(type), targetAdditionalVarKey(std::move(additionalKey)) {
    UpdateGameStatisticKey();
}

std::string QL_GameStatisticData::ConvertToKey(QL_GameStatisticType type, std::string_view additionalKey) {
    std::string key = QL_GameStatisticTypeName(type);
    // SERVE_DRINK with "mocha" gives "SERVE_DRINK_mocha"; an empty text gives plain "SERVE_DRINK",
    // without a trailing underscore.
    if (!additionalKey.empty()) {
        key += '_';
        key += additionalKey;
    }
    return key;
}

void QL_GameStatisticData::SetGameStatisticType(QL_GameStatisticType type) {
    gameStatisticType = type;
    UpdateGameStatisticKey();
}

void QL_GameStatisticData::SetTargetAdditionalVarKey(std::string additionalKey) {
    targetAdditionalVarKey = std::move(additionalKey);
    UpdateGameStatisticKey();
}

void QL_GameStatisticData::UpdateGameStatisticKey() {
    gameStatisticKey = ConvertToKey(gameStatisticType, targetAdditionalVarKey);
}

// The record operations of QL_Static that belong to persistence.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/JsonNumber.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveStateData.h"
#include "game/persistence/QL_SettingData.h"
#include "game/persistence/QL_CharacterSmartPhoneReaction.h"

namespace {
std::string Number(float v) { return engine::platform::ShortestFloatText(v); }

// Values a hand-edited or damaged settings file may hold are brought into range, one warning
// each. A volume that is not a number at all takes the default volume: no bound is nearer.
void ClampVolume(const char* field, float& volume) {
    // NaN is tested first because std::clamp would hand it back unchanged. For example, 1.7
    // becomes 1, -0.2 becomes 0 and NaN becomes 0.8.
    const float fixed = std::isnan(volume) ? QL_SettingData().sFXVolume : std::clamp(volume, 0.0f, 1.0f);
    // NaN equals nothing, so it cannot leave here; a volume already in range does, without a
    // warning.
    if (fixed == volume) return;
    engine::Log::Warning(std::string("Settings: ") + field + " " + Number(volume) + " is out of range (0 to 1); " +
                         Number(fixed) + " is used");
    volume = fixed;
}
}  // namespace

// The registry's slots for the save system's records live here, with the records they hold.
std::shared_ptr<QL_SettingData> QL_Static::userSettingsData = std::make_shared<QL_SettingData>();
// Starts null, unlike the records beside it, and is null again after ResetRecords.
std::shared_ptr<QL_ProfileData> QL_Static::profileData;
std::shared_ptr<QL_CharacterSmartPhoneReaction> QL_Static::smartPhoneReactionData =
    std::make_shared<QL_CharacterSmartPhoneReaction>();

// Installs new objects instead of clearing the old ones, so a shared pointer taken earlier still
// refers to the old record.
void QL_Static::ResetRecords() {
    userSettingsData = std::make_shared<QL_SettingData>();
    profileData.reset();
    smartPhoneReactionData = std::make_shared<QL_CharacterSmartPhoneReaction>();
}

// All corrections are made on a copy, so the caller's record stays as it was.
void QL_Static::SetSettingsData(const QL_SettingData& record) {
    auto copy = std::make_shared<QL_SettingData>(record);
    // The language must be present before it is dereferenced; none counts as not offered.
    const bool offered = copy->currentLanguage &&
                         std::find(languageList.begin(), languageList.end(), *copy->currentLanguage) != languageList.end();
    if (!offered) {
        const std::string fallback = languageList.empty() ? std::string("English") : languageList.front();
        // With an empty language list, a saved "English" is not offered yet equals the fallback,
        // so no warning is logged.
        if (copy->currentLanguage != fallback) {
            engine::Log::Warning("Settings: currentLanguage " +
                                 (copy->currentLanguage ? "\"" + *copy->currentLanguage + "\"" : std::string("none")) +
                                 " is not offered; " + fallback + " is used");
        }
        copy->currentLanguage = fallback;
    }
    ClampVolume("sFXVolume", copy->sFXVolume);
    ClampVolume("bGMVolume", copy->bGMVolume);
    ClampVolume("ambienceVolume", copy->ambienceVolume);
    // Only the bounds are enforced: 500 becomes 120, while a number between the named speeds is
    // kept.
    const auto speed = static_cast<int32_t>(copy->dialogueSpeed);
    const auto fixedSpeed = std::clamp(speed, static_cast<int32_t>(DialogueSpeed::INSTANT), static_cast<int32_t>(DialogueSpeed::FAST));
    if (fixedSpeed != speed) {
        engine::Log::Warning("Settings: dialogueSpeed " + std::to_string(speed) + " is out of range (0 to 120); " +
                             std::to_string(fixedSpeed) + " is used");
        copy->dialogueSpeed = static_cast<DialogueSpeed>(fixedSpeed);
    }
    // Installed last, so the registry never points to a half-corrected record.
    userSettingsData = copy;
}

void QL_Static::SetProfileData(const QL_ProfileData& record) { profileData = std::make_shared<QL_ProfileData>(record); }

// Starts a fresh quick save. The character list is made present but empty, which differs from
// none, while chatLog stays none until set.
void QL_Static::SaveDataInit() {
    stateData = std::make_shared<QL_SaveStateData>();
    stateData->characterSaveDataList.emplace();
}

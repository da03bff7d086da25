// The record operations of QL_Static that belong to persistence.
#include <algorithm>

#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveStateData.h"
#include "game/persistence/QL_SettingData.h"

void QL_Static::SetSettingsData(const QL_SettingData& record) {
    auto copy = std::make_shared<QL_SettingData>(record);
    const bool offered = copy->currentLanguage &&
                         std::find(languageList.begin(), languageList.end(), *copy->currentLanguage) != languageList.end();
    if (!offered) copy->currentLanguage = languageList.empty() ? std::string("English") : languageList.front();
    userSettingsData = copy;
}

void QL_Static::SetProfileData(const QL_ProfileData& record) { profileData = std::make_shared<QL_ProfileData>(record); }

void QL_Static::SaveDataInit() {
    stateData = std::make_shared<QL_SaveStateData>();
    stateData->characterSaveDataList.emplace();
}

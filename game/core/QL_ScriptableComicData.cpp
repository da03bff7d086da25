// The comic's preview for the language of the settings in use.
#include "game/core/QL_ScriptableComicData.h"

#include "game/core/QL_Static.h"
#include "game/persistence/QL_SettingData.h"

std::shared_ptr<engine::Sprite> QL_ScriptableComicData::GetPreviewPicture() const {
    const auto& settings = QL_Static::userSettingsData;
    return GetPreviewPicture(settings ? settings->currentLanguage.value_or("") : std::string());
}

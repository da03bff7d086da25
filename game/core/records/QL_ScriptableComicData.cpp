// The comic's preview and title for the language in use.
#include "game/core/records/QL_ScriptableComicData.h"

#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/registry/QL_SettingsAccess.h"

// Uses the language stored in the settings, not the one Localization currently has in use.
std::shared_ptr<engine::Sprite> QL_ScriptableComicData::GetPreviewPicture() const {
    return GetPreviewPicture(QL_SettingsAccess::CurrentLanguage());
}

std::string QL_ScriptableComicData::GetTitleComic() const {
    const auto& localizer = QL_Static::localizer;
    // Without a localizer the empty string makes the overload return the stored title.
    return GetTitleComic(localizer ? localizer->DirectLocalization("comicUI/" + comicTitleTermId) : std::string());
}

#include "game/core/registry/QL_SettingsAccess.h"

#include <memory>

#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_SettingData.h"

namespace {
// Reads fall back to the record's defaults before start-up installs one; a write installs it,
// so a volume set that early is not lost.
const QL_SettingData& Read() {
    static const QL_SettingData defaults;
    return QL_Static::userSettingsData ? *QL_Static::userSettingsData : defaults;
}
QL_SettingData& Write() {
    if (!QL_Static::userSettingsData) QL_Static::userSettingsData = std::make_shared<QL_SettingData>();
    return *QL_Static::userSettingsData;
}
}  // namespace

namespace QL_SettingsAccess {

float BGMVolume() { return Read().bGMVolume; }
float SFXVolume() { return Read().sFXVolume; }
float AmbienceVolume() { return Read().ambienceVolume; }
void SetBGMVolume(float v) { Write().bGMVolume = v; }
void SetSFXVolume(float v) { Write().sFXVolume = v; }
void SetAmbienceVolume(float v) { Write().ambienceVolume = v; }
std::string CurrentLanguage() { return Read().currentLanguage.value_or(""); }
bool HasCurrentLanguage() { return QL_Static::userSettingsData && QL_Static::userSettingsData->currentLanguage.has_value(); }
void SetCurrentLanguage(const std::string& language) { Write().currentLanguage = language; }
void ResetForTests() { QL_Static::userSettingsData = std::make_shared<QL_SettingData>(); }

}  // namespace QL_SettingsAccess

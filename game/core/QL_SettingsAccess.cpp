#include "game/core/QL_SettingsAccess.h"

// The settings record is not part of the game yet; until it is, the values are kept here with
// the record's defaults.
namespace {
struct Values {
    float bgm = 1, sfx = 1, ambience = 1;
    std::string language;
};
Values& V() {
    static Values v;
    return v;
}
}  // namespace

namespace QL_SettingsAccess {

float BGMVolume() { return V().bgm; }
float SFXVolume() { return V().sfx; }
float AmbienceVolume() { return V().ambience; }
void SetBGMVolume(float v) { V().bgm = v; }
void SetSFXVolume(float v) { V().sfx = v; }
void SetAmbienceVolume(float v) { V().ambience = v; }
std::string CurrentLanguage() { return V().language; }
void SetCurrentLanguage(const std::string& language) { V().language = language; }
void ResetForTests() { V() = {}; }

}  // namespace QL_SettingsAccess

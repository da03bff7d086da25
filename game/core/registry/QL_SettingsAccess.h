#pragma once
// The few settings values the localiser and the audio manager read and write, in the active
// settings record (QL_Static::userSettingsData); the one place these two reach it. The
// settings record belongs to the save system, so these are defined beside it in game/persistence.
#include <string>

namespace QL_SettingsAccess {

float BGMVolume();
float SFXVolume();
float AmbienceVolume();
void SetBGMVolume(float v);
void SetSFXVolume(float v);
void SetAmbienceVolume(float v);

// The chosen language, or empty; HasCurrentLanguage tells an unset one from an empty one.
std::string CurrentLanguage();
bool HasCurrentLanguage();
void SetCurrentLanguage(const std::string& language);

// Forgets the active record (tests).
void ResetForTests();

}  // namespace QL_SettingsAccess

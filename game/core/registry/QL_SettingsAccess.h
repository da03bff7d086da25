#pragma once
// The few settings values the localiser and the audio manager read and write, in the active
// settings record (QL_Static::userSettingsData); the one place these two reach it.
#include <string>

namespace QL_SettingsAccess {

float BGMVolume();
float SFXVolume();
float AmbienceVolume();
void SetBGMVolume(float v);
void SetSFXVolume(float v);
void SetAmbienceVolume(float v);

std::string CurrentLanguage();
void SetCurrentLanguage(const std::string& language);

// Forgets the active record (tests).
void ResetForTests();

}  // namespace QL_SettingsAccess

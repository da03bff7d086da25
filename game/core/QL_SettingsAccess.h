#pragma once
// The few settings values the localiser and the audio manager read and write. They live in the
// settings record QL_SettingData; this is the one place that reaches it, so a change in how the
// record is held touches only this file.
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

// Back to the record's defaults (tests).
void ResetForTests();

}  // namespace QL_SettingsAccess

/*
 * Holds the player's settings in a record whose initialisers are the defaults. The accessors hand
 * out references to the fields themselves, so a write through them takes effect at once and passes
 * no range check. The checks run in QL_Static::SetSettingsData, which corrects a copy and installs
 * that.
 */
#pragma once
// The settings record (the plain "SettingsData" file) and two small records kept beside it.
#include <cstdint>

#include "game/persistence/QL_AchievementSaveData.h"
#include "game/persistence/QL_ProfileRecords.h"
#include "game/persistence/QL_Text.h"

class QL_SettingData {
public:
    QL_Text currentLanguage;
    QL_Text resolutionString;
    bool fullScreen = true;
    // Volumes run from 0 to 1. This default also replaces a volume of any of the three kinds that
    // is not a number.
    float sFXVolume = 0.8f;
    float bGMVolume = 0.8f;
    float ambienceVolume = 0.8f;
    bool autoDialogue = false;
    bool skipAllText = false;
    QL_Text buildVersion;  // never set
    ::DialogueSpeed dialogueSpeed = ::DialogueSpeed::DEFAULT;

    // Spelled out because declaring the copy constructor below removes the implicit default one.
    QL_SettingData() = default;
    // Copies every field but buildVersion.
    QL_SettingData(const QL_SettingData& other)
        : currentLanguage(other.currentLanguage),
          resolutionString(other.resolutionString),
          fullScreen(other.fullScreen),
          sFXVolume(other.sFXVolume),
          bGMVolume(other.bGMVolume),
          ambienceVolume(other.ambienceVolume),
          autoDialogue(other.autoDialogue),
          skipAllText(other.skipAllText),
          dialogueSpeed(other.dialogueSpeed) {}
    // A record is replaced by installing a new object. A field added to the class must also join
    // the copy constructor's list, or copies silently take its default.
    QL_SettingData& operator=(const QL_SettingData&) = delete;

    QL_Text& CurrentLanguage() { return currentLanguage; }
    QL_Text& ResolutionString() { return resolutionString; }
    bool& FullScreen() { return fullScreen; }
    float& SFXVolume() { return sFXVolume; }
    float& BGMVolume() { return bGMVolume; }
    float& AmbienceVolume() { return ambienceVolume; }
    bool& AutoDialogue() { return autoDialogue; }
    bool& SkipAllText() { return skipAllText; }
    ::DialogueSpeed& DialogueSpeed() { return dialogueSpeed; }
};

struct QL_ResolutionData {
    int32_t width = 0;
    int32_t height = 0;
};

// A whole-game record of achievements and statistics; nothing writes or reads it.
class QL_MainData {
public:
    QL_Dictionary_string_QL_AchievementSaveData achievementSaveDataDictionary;
    QL_Dictionary_string_QL_GameStatisticSaveData gameStatisticSaveDataDictionary;  // not saved
    QL_Text buildVersion;
};

#pragma once
// A story day: its cast, weather and newspaper.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Sprite.h"

#include "game/core/registry/QL_Static.h"

class QL_ScriptableCharacterData;

class QL_WeatherDataScriptableObject {
public:
    std::string name;  // asset name, the key the days name it by
    float smallRainEmission = 0.0f;  // 0: no rain
    bool activeMist = false;
    int mistEmission = 0;
    QL_Static::MoonType moon = QL_Static::MoonType::no_moon;
    std::shared_ptr<engine::Sprite> moonSprite;
};

class QL_ScriptableDailyCharacterData {
public:
    std::string name;
    std::vector<std::shared_ptr<QL_ScriptableCharacterData>> charactersAppearing;
};

class QL_ScriptableDailyData {
public:
    std::string name;  // "Day1" ... in the shipped content
    std::shared_ptr<QL_ScriptableDailyCharacterData> appearingCharacter;
    std::shared_ptr<QL_WeatherDataScriptableObject> weatherData;
    std::shared_ptr<engine::Sprite> newspaperImage;  // none: the first day's picture is used
    std::shared_ptr<engine::Sprite> newspaperAppImage;
    std::string newspaperLayout;    // template name of the day's paper; none: a random template
    bool isDayLoadable = true;
    bool overrideDailyCutsceneText = false;
    std::string overrideTextKey;
    int daysPassed = 0;
};

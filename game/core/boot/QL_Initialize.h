#pragma once
// The boot object of "InitScene": fills the registry from the authored data, prepares languages,
// settings, volumes and a temporary profile, then copies the data libraries one entry per frame,
// creates the localiser and hands over to the start-up screen.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
class Sprite;
}
class QL_AchievementLibrarySO;
class QL_BrewLibrarySO;
class QL_StoryArcLibrarySO;
class QL_GalleryLibrarySO;
class QL_ScriptableIngredient;
class QL_ScriptableCharacterData;
class QL_ScriptablePredefinedDrink;
class QL_ScriptableDailyData;
class QL_ScriptableMusicSongApp;
class QL_InitScreen;

class QL_Initialize : public engine::Behaviour {
public:
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    // Content sources, set in the scene.
    std::shared_ptr<QL_AchievementLibrarySO> achievementLibrarySO;
    std::shared_ptr<QL_BrewLibrarySO> brewLibrarySO;
    std::shared_ptr<QL_StoryArcLibrarySO> storyArcLibrarySO;
    std::shared_ptr<QL_GalleryLibrarySO> galleryLibrarySO;
    List<QL_ScriptableIngredient> ingredientList;
    List<QL_ScriptableCharacterData> allCharacterDataList;
    List<QL_ScriptableCharacterData> sosmedCharacterDataList;
    List<QL_ScriptablePredefinedDrink> predefinedDrinkList;
    List<QL_ScriptableDailyData> dailyDataList;
    List<QL_ScriptableMusicSongApp> musicList;
    std::vector<std::string> monthList;
    std::vector<std::string> dayList;

    bool activeSaveLoadFeature = true;
    std::string defaultLanguage = "English";

    SpritePtr engFlag, japFlag, chnFlag, twnFlag, korFlag, rusFlag, germanFlag, frenchFlag, spanishFlag,
        turkishFlag, brazilFlag, polishFlag;
    bool japanese = false, korean = false, chinese = false, chineseTradisional = false, russian = false,
         german = false, france = false, spanish = false, turkish = false, brazil = false, polish = false;

    engine::Ref<QL_InitScreen> initScreen;

    void Awake() override;

    void InitListSetting();
    void InitResolutionList();
    void InitLanguage();
    engine::Routine DoInit();
    engine::Routine InitializeInGameLibrary();
    void InitLocalization();
    void InitDebugMode();

private:
    void AddLanguages();
    void AddLanguageKey(const std::string& key);
    SpritePtr FlagOf(const std::string& key) const;
};

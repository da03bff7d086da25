#pragma once
// The process-wide registry: scene names, gameplay constants, shared enumerations, the content
// lookups filled at start-up, the active settings, profile and quick-save records, the scene
// hand-off values and the in-game calendar. Everything is static and lives for the whole run.
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/core/registry/QL_OrderedMap.h"
#include "game/core/boot/QL_PCPlatform.h"

namespace engine {
class Sprite;
}
class QL_Updater;
class CharacterSpine;
class QL_CharacterNameLocalizationData;
class QL_BrewEventScriptableObject;
class QL_ScriptableIngredient;
class QL_ScriptablePredefinedDrink;
class QL_ScriptableCharacterData;
class QL_ScriptableMusicSongApp;
class QL_ScriptableStoryArcData;
class QL_ScriptableGalleryData;
class QL_ScriptableDailyData;
class QL_SettingData;
class QL_SaveStateData;
class QL_ProfileData;
class QL_CharacterSmartPhoneReaction;
class QL_Localizer;
class QL_CharacterUnlockedData;

class QL_Static {
public:
    // Date-times are wall-clock values of the player's local time.
    using DateTime = std::chrono::system_clock::time_point;

    // ---- scene names
    static constexpr const char* SCENE_INIT = "InitScene";
    static constexpr const char* SCENE_SPLASH_SCENE = "SplashScene";
    static constexpr const char* SCENE_MAIN_MENU = "MainMenuScene";
    static constexpr const char* SCENE_OPENING_SCENE = "OpeningCutScene";
    static constexpr const char* SCENE_DAILYCUTSCENE_SCENE = "DailyCutScene";
    static constexpr const char* SCENE_INGAME = "InGameScene";
    static constexpr const char* SCENE_INGAME_DEMO = "InGameDemoScene";
    static constexpr const char* SCENE_ENDING_SCENE = "EndingCutScene";
    static constexpr const char* SCENE_ENDLESSMODE = "EndlessModeScene";
    static constexpr const char* SCENE_EXPO_VIDEO = "ExpoVideoScene";

    // ---- gameplay constants
    static constexpr int AFFECTION_LEVEL_1 = 3;
    static constexpr int AFFECTION_LEVEL_2 = 7;
    static constexpr int AFFECTION_LEVEL_3 = 10;
    static constexpr int BAD_ENDING_BARISTA_POINT = -100;
    static constexpr int MAX_AFFECTION = 99999;
    static constexpr int MIN_AFFECTION = -99999;
    static constexpr int QUICKSAVE_IDX = 100;
    static constexpr int MAX_TRASH_PER_DAY = 5;
    static constexpr const char* BARISTA_VAR_FLOWCHART = "barista_name";
    static constexpr const char* AFFECTION_VAR_FLOWCHART = "affection";
    static constexpr const char* DEFAULT_UNKNOWN_NAME = "????";
    static constexpr const char* TAG_PLAYER = "Player";
    static constexpr int AFFECTION_DAY_CHECK = 100;
    static constexpr const char* AFFECTION_BIGININGDAY_BOUNDKEY = "BIGININGDAY";
    static constexpr float minLess = 1.0f, maxLess = 3.0f;
    static constexpr float minNormal = 4.0f, maxNormal = 5.0f;
    static constexpr float minVery = 6.0f;
    static constexpr int MAX_TIER_DRINK = 4;

    // ---- shared enumerations
    enum class Ingredients : int32_t {
        none = 0, sugar = 1, mint = 2, greentea = 3, chocolate = 4, milk = 5,
        tea = 6, ginger = 7, cinnamon = 8, lemon = 9, coffee = 10, honey = 11
    };
    enum class DrinkRulesets : int32_t {
        must_not_contain_x = 0, must_contain_x = 1, must_contain_base = 2, specific_drink = 3,
        specific_stat = 4, no_rule = 5, latte_art = 6, previous_order = 7
    };
    enum class MoonType : int32_t {
        no_moon = 0, crescent_moon = 1, full_moon = 2, half_moon = 3, quarter_moon = 4, three_quarter_moon = 5
    };
    enum class BranchRulesets : int32_t { affection = 0, drink = 1, no_rule = 2, storyarc = 3 };
    enum class Comparator : int32_t {
        Equals = 0, NotEquals = 1, GreaterThanOrEquals = 2, GreaterThan = 3, LessThanOrEquals = 4, LessThan = 5
    };
    enum class Platform : int32_t { DEKSTOP = 0, ANDROID = 1, IOS = 2, SWITCH = 3, PS4 = 4, XBOXONE = 5 };

    // ---- static fields (start values as the game starts)
    static std::string currentScene;  // empty: none yet
    static std::string lastScene;
    static bool fromSplashScreen;
    static engine::Ref<CharacterSpine> characterSpineSP;
    static bool saveLastAnimation;
    static std::vector<int> dayGapList;
    static std::string PLAYERDEFAULT_NAME;

    struct UpdaterEntry {
        QL_Updater* updater;
        std::weak_ptr<char> alive;  // controllers die with their scene
    };
    static std::vector<UpdaterEntry> baseUpdaterList;

    static std::map<std::string, std::shared_ptr<engine::Sprite>> flagImageList;
    static std::map<std::string, std::string> statsLocalization;
    static std::map<std::string, std::shared_ptr<QL_CharacterNameLocalizationData>> characterNameLocaliztionDictionary;
    static std::vector<std::string> socialMediaLockedStatusLocalization;

    // Content lookups, enumerated in authored order.
    static QL_OrderedMap<std::string, std::shared_ptr<QL_BrewEventScriptableObject>> brewLibrary;
    static QL_OrderedMap<Ingredients, std::shared_ptr<QL_ScriptableIngredient>> ingredientList;
    static QL_OrderedMap<std::string, std::shared_ptr<QL_ScriptablePredefinedDrink>> allPredefinedDrinkList;
    static QL_OrderedMap<std::string, std::shared_ptr<QL_ScriptableCharacterData>> allCharacterDataList;
    static QL_OrderedMap<std::string, std::shared_ptr<QL_ScriptableCharacterData>> allSosmedCharacterDataList;
    static QL_OrderedMap<std::string, std::shared_ptr<QL_ScriptableMusicSongApp>> allMusicSongDataList;
    static QL_OrderedMap<std::string, std::shared_ptr<QL_ScriptableMusicSongApp>> allMusicSongDataListFull;
    static QL_OrderedMap<std::string, std::shared_ptr<QL_ScriptableStoryArcData>> allStoryArcData;
    static std::vector<std::string> allStoryArcKeyList;
    static std::vector<std::shared_ptr<QL_ScriptableCharacterData>> characterDataFirstTimeUnlock;
    static std::vector<std::shared_ptr<QL_ScriptablePredefinedDrink>> predefinedDrinkFirstTimeUnlock;
    static std::vector<std::shared_ptr<QL_ScriptableGalleryData>> galleyDataFirstTimeUnlock;
    static QL_OrderedMap<std::string, std::shared_ptr<QL_ScriptableGalleryData>> allGalleryList;
    static std::vector<std::shared_ptr<QL_ScriptableDailyData>> dailyDataList;

    static bool haveBeenInitialized;
    static bool activeSaveLoadFeature;
    static std::vector<std::string> monthList;
    static std::vector<std::string> dayList;
    static int inGameDay;
    static int isLoadGame;
    static int showEnding;
    // With a day chosen (isLoadGame), the block of that day's flowchart to start instead of the
    // day's opening; a writer's test run (--block) sets it. Empty: the opening.
    static std::string startBlockName;
    static DateTime firstInGameDate;
    static DateTime inGameDate;
    static std::string dateFormat;
    static int MAX_DAY;
    static Platform currentPlatform;
    // Created with the record's defaults at start-up (the boot installs the defaults first).
    static std::shared_ptr<QL_SettingData> userSettingsData;
    static std::shared_ptr<QL_SaveStateData> stateData;
    static bool isFirstPlay;
    static std::vector<std::string> languageList;
    static std::vector<engine::Resolution> resolutionList;
    static bool drmFreeLoad;
    static bool loadDialogueLocalizationFromFile;
    static std::shared_ptr<QL_Localizer> localizer;
    static std::shared_ptr<QL_ProfileData> profileData;
    static std::shared_ptr<QL_CharacterSmartPhoneReaction> smartPhoneReactionData;
    static bool musicSongAdded;
    // The phone music player's shuffle: one sequence for the whole run, so each visit to a scene
    // with the player deals a new order; off the shared sequence, so shuffling moves nothing the
    // story or the brewing draws.
    static engine::RandomStream musicShuffleRandom;

    // ---- lookups (none when the key is absent or the record is gone)
    static std::shared_ptr<QL_ScriptableCharacterData> GetCharacterDataScriptableObject(const std::string& key);
    static std::shared_ptr<QL_ScriptableIngredient> GetIngredientScriptableObject(Ingredients kind);
    static std::shared_ptr<QL_ScriptablePredefinedDrink> GetPredefinedDrinkScriptableObject(const std::string& drinkId);
    static std::shared_ptr<QL_ScriptablePredefinedDrink> GetPredefinedDrinkScriptableOject(
        const std::vector<Ingredients>& ingredients);
    static bool CompareIngredientList(const std::vector<Ingredients>& a, const std::vector<Ingredients>& b);
    static std::vector<std::shared_ptr<QL_ScriptableCharacterData>> GetDailyCharacterData(int day);
    static void AddMusicSongSOToStatic(const std::vector<std::shared_ptr<QL_ScriptableMusicSongApp>>& songs);
    static void AddLanguage(const std::string& key, std::shared_ptr<engine::Sprite> flag);

    // ---- records
    static void SetSettingsData(const QL_SettingData& record);
    static void SetProfileData(const QL_ProfileData& record);
    static void SaveDataInit();

    // ---- per-frame controllers
    static void RegisterUpdater(QL_Updater* updater, std::weak_ptr<char> alive);
    static void DisableAllUpdater();
    static bool CheckInitialized();

    // ---- calendar
    static DateTime CalculateInGameDate(int days);
    static DateTime CalculateInGameStoryDate(int day, bool setIngameValue);
    static void ResetDate();
    static void SetDayGapValue();

    // ---- date-time texts
    static DateTime CurrentDateTime();
    static std::string ConvertDateTimeToString(DateTime value);
    static DateTime ConvertStringToDateTime(const std::string& text);
    // A civil date-time at midnight plus the given clock time (local wall clock).
    static DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                 int millisecond = 0);
    struct CivilTime {
        int year, month, day, hour, minute, second, millisecond, weekday;  // weekday: Sunday 0
    };
    static CivilTime ToCivil(DateTime value);
    // monthList entry for a month number, checked against the list's length.
    static std::string MonthName(int month);
    // The clock in the pattern "hh:mm:ss tt": 12-hour, two-digit fields, a blank and the English
    // designator ("12:05:09 AM" just after midnight, "01:30:00 PM").
    static std::string FormatClock12(DateTime value);
    // The English full weekday name in lower case ("tuesday"), the name the weekday terms use.
    static std::string WeekdayTermName(DateTime value);
    // The translated full weekday name of a date (term "dateFormat/" and the name above).
    static std::string GetWeekdayLocalization(DateTime value);

    // ---- localised date texts
    static std::string GetLongDateFormatLocalization();
    static std::string GetShortDateFormatLocalization();
    static std::string GetClockFormatLocaliztion();
    static std::string GetMonthLocalization(const std::string& month);
    static std::string GetDayLocalization(const std::string& day);
    static std::string GetDayNumberFormatLocalization(int day);
    static std::string SetOrdinalNumber(int number);

    // ---- unlock and affection rules (on the active profile; most save it afterwards)
    static int CheckContainsUnlockedCharacterDataIdx(const std::string& key);
    static std::shared_ptr<QL_CharacterUnlockedData> GetCheckContainsUnlockedCharacterData(const std::string& key);
    static int CheckContainsUnlockedCharacterDataAndUnlock(const std::string& key);
    static void UnlockCharacter(const std::string& key, const std::vector<int>& descriptionKeys, bool introduceSelf);
    static void SetPhotoProfileSocialMediaCharacter(const std::string& key, int imageIndex);
    static void UnlockGallery(const std::string& key);
    static void RaiseCharacterAffection(int day, const std::string& brewId, const std::string& key, int raiseBy);
    static int GetCharacterAffection(int day, const std::string& key, const std::string& keyBound,
                                     bool withBaseAffection);
    static int GetCharacterAllAffection(const std::string& key, bool withBaseAffection);
    static bool CheckUnlockDrink(const std::vector<Ingredients>& ingredients);
    static bool CheckAllStoryArcGood();

    // Back to the start values (tests; a run never needs it).
    static void ResetForTests();
    // The settings, profile and phone-reaction records back to a fresh start; defined with the
    // records in game/persistence.
    static void ResetRecords();
};

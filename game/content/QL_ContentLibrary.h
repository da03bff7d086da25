#pragma once
// The content records filled from the content tables and the data manifest, one list per kind in
// authored order, ready for the boot's copy into the registry.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/cafe/brewing/QL_BrewEventScriptableObject.h"
#include "game/cafe/brewing/QL_ScriptableIngredient.h"
#include "game/cafe/brewing/QL_ScriptablePredefinedDrink.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/records/QL_ScriptableComicData.h"
#include "game/core/records/QL_ScriptableDailyData.h"
#include "game/core/records/QL_ScriptableGalleryData.h"
#include "game/core/records/QL_ScriptableMusicSongApp.h"
#include "game/core/records/QL_ScriptableObjectComicLayout.h"
#include "game/core/records/QL_ScriptableStoryArcData.h"
#include "game/persistence/QL_AchievementData.h"
#include "game/story/controller/QL_CustomBranchingEventScriptableObject.h"

// A place in a data file: its name and a line (0 when unknown).
struct QL_DataPlace {
    std::string file;
    int line = 0;
};

struct QL_ContentLibrary {
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    List<QL_ScriptableIngredient> ingredients;
    List<QL_ScriptablePredefinedDrink> predefinedDrinks;
    List<QL_ScriptableCharacterData> characters;             // cast table order, then "NekoAnselm"
    List<QL_ScriptableCharacterData> socialMediaCharacters;  // the social-media cast, manifest order
    List<QL_ScriptableDailyCharacterData> dailyCharacters;   // one per story day
    List<QL_ScriptableDailyData> dailyData;                  // story days in order
    List<QL_WeatherDataScriptableObject> weathers;
    List<QL_ScriptableObjectComicLayout> comicLayouts;
    List<QL_BrewEventScriptableObject> brewEvents;
    List<QL_CustomBranchingEventScriptableObject> customBranches;
    List<QL_ScriptableStoryArcData> storyArcs;
    List<QL_StoryArcCommandScriptableObject> storyArcEndings;
    List<QL_AchievementData> achievements;
    List<QL_ScriptableGalleryData> galleryItems;  // gallery order
    List<QL_ScriptableMusicSongApp> songs;
    List<QL_ScriptableComicData> comics;
    // Where the data files define each order and custom branch, by "brewEvents/<id>" and
    // "customBranches/<id>", and each of their rules, by "<that>/<index>" (0-based, as read), so
    // later checks can point a writer at the line.
    std::map<std::string, QL_DataPlace> dataPlaces;

    // Lookups by the key other content names a record by; none when absent.
    std::shared_ptr<QL_ScriptableIngredient> FindIngredient(QL_Static::Ingredients kind) const;
    std::shared_ptr<QL_ScriptablePredefinedDrink> FindDrink(std::string_view drinkId) const;
    std::shared_ptr<QL_ScriptableCharacterData> FindCharacter(std::string_view key) const;
    std::shared_ptr<QL_BrewEventScriptableObject> FindBrewEvent(std::string_view id) const;
    std::shared_ptr<QL_CustomBranchingEventScriptableObject> FindCustomBranch(std::string_view id) const;
    std::shared_ptr<QL_ScriptableStoryArcData> FindStoryArc(std::string_view name) const;
    std::shared_ptr<QL_StoryArcCommandScriptableObject> FindStoryArcEnding(std::string_view name) const;
    std::shared_ptr<QL_ScriptableGalleryData> FindGalleryItem(std::string_view key) const;
    std::shared_ptr<QL_WeatherDataScriptableObject> FindWeather(std::string_view name) const;
    std::shared_ptr<QL_ScriptableMusicSongApp> FindSong(std::string_view songName) const;
    std::shared_ptr<QL_ScriptableComicData> FindComic(std::string_view name) const;
    std::shared_ptr<QL_AchievementData> FindAchievement(std::string_view id) const;
};

// The content sources as the boot object holds them (its libraries and lists), each in authored
// order; the boot copies them into the registry one entry per frame.
struct QL_ContentSources {
    QL_AchievementLibrarySO achievementLibrarySO;
    QL_BrewLibrarySO brewLibrarySO;
    QL_StoryArcLibrarySO storyArcLibrarySO;
    QL_GalleryLibrarySO galleryLibrarySO;
    QL_ContentLibrary::List<QL_ScriptableIngredient> ingredientList;
    QL_ContentLibrary::List<QL_ScriptableCharacterData> allCharacterDataList;
    QL_ContentLibrary::List<QL_ScriptableCharacterData> sosmedCharacterDataList;
    QL_ContentLibrary::List<QL_ScriptablePredefinedDrink> predefinedDrinkList;
    QL_ContentLibrary::List<QL_ScriptableDailyData> dailyDataList;
    QL_ContentLibrary::List<QL_ScriptableMusicSongApp> musicList;
};
QL_ContentSources QL_MakeContentSources(const QL_ContentLibrary& library);

// The folder of the shipped data manifest (assets/data).
std::string QL_DefaultDataManifestDir();

// Fills every record from the content tables, then merges the data manifest files
// (dataDir/*.json, in file-name order) by key; the drink orders and custom branches come from
// those files alone. Unknown keys, bad fields and references that resolve to nothing are logged
// as errors naming the file and the key (and the line, for orders and branches); nothing throws.
QL_ContentLibrary QL_BuildContentLibrary(const std::string& dataDir = QL_DefaultDataManifestDir());

// The shipped content, built once: flowcharts checked or loaded before the boot has filled the
// registry (the content check, tests) look records up here.
const QL_ContentLibrary& QL_ShippedContent();
// The content check of another folder points those lookups at that folder's content while it
// runs; none puts the shipped content back.
void QL_SetCheckedContent(std::shared_ptr<const QL_ContentLibrary> library);

// Merges the manifest files of dataDir into the library (used by QL_BuildContentLibrary).
void QL_MergeDataManifest(QL_ContentLibrary& library, const std::string& dataDir);
// The same over texts already read: (file name for messages, its text), merged in that order.
void QL_MergeDataManifestTexts(QL_ContentLibrary& library, const std::vector<std::pair<std::string, std::string>>& files);

// Logs, at the line of its rule, every outcome block of an order or custom branch that is none
// of blockNames (the blocks of every flowchart), with the nearest block offered.
void QL_CheckOutcomeBlocks(const QL_ContentLibrary& library, const std::vector<std::string>& blockNames);

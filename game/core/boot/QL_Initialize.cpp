/*
 * Boots the game in two stages and leaves the results in QL_Static. Awake first does the work that
 * needs no waiting: save hooks, resolutions, languages, settings and volumes. The DoInit coroutine
 * then fills the registry over many frames, creates the localizer, sets haveBeenInitialized and
 * starts the start-up screen. Persistence and front-end hooks are optional, and an unset one is
 * skipped.
 */
#include "game/core/boot/QL_Initialize.h"

#include <algorithm>

#include "engine/core/Sprite.h"
#include "engine/localization/Localization.h"
#include "game/cafe/brewing/QL_BrewEventScriptableObject.h"
#include "game/cafe/brewing/QL_ScriptableIngredient.h"
#include "game/cafe/brewing/QL_ScriptablePredefinedDrink.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/boot/QL_FrontEndHooks.h"
#include "game/core/boot/QL_InitScreen.h"
#include "game/core/boot/QL_PersistenceHooks.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/records/QL_ScriptableDailyData.h"
#include "game/core/records/QL_ScriptableGalleryData.h"
#include "game/core/records/QL_ScriptableMusicSongApp.h"
#include "game/core/records/QL_ScriptableStoryArcData.h"
#include "game/core/registry/QL_SettingsAccess.h"
#include "game/core/registry/QL_Static.h"

void QL_Initialize::Awake() {
    engine::Application::vSyncCount = 1;
    engine::Application::targetFrameRate = 60;
    InitListSetting();
    StartCoroutine(DoInit());
}

// The order counts: the save feature switch is published before any hook runs, the languages are
// registered before the settings load, and the volumes come after it because they are read from
// those settings.
void QL_Initialize::InitListSetting() {
    QL_Static::activeSaveLoadFeature = activeSaveLoadFeature;
    auto& save = QL_PersistenceHooks::Get();
    if (save.initSaveSystem) save.initSaveSystem(achievementLibrarySO);
    InitResolutionList();
    InitLanguage();
    if (save.loadSettings) save.loadSettings();
    if (auto* audio = QL_AudioManager::Instance()) audio->SetAllVolumeFromSettingData();
    if (save.createDefaultTemporaryProfile) save.createDefaultTemporaryProfile();
}

void QL_Initialize::InitResolutionList() {
    QL_Static::resolutionList.clear();
    for (const auto& r : engine::Screen::resolutions()) {
        // The third field is forced to 0 so that only width and height tell entries apart. If the
        // screen reports 1920 by 1080 twice with different third values, the list gets it once, at
        // the place where it was first seen.
        engine::Resolution wh{r.width, r.height, 0};
        if (std::find(QL_Static::resolutionList.begin(), QL_Static::resolutionList.end(), wh) ==
            QL_Static::resolutionList.end())
            QL_Static::resolutionList.push_back(wh);
    }
}

// Keys must match the table exactly, including case. An unknown key, or a flag not set in the
// scene, gives null, and AddLanguageKey still offers the language, only without a picture.
QL_Initialize::SpritePtr QL_Initialize::FlagOf(const std::string& key) const {
    const std::pair<const char*, const SpritePtr*> table[] = {
        {"English", &engFlag},    {"Japanese", &japFlag},    {"Chinese", &chnFlag},
        {"TraditionalChinese", &twnFlag}, {"Korean", &korFlag}, {"Russian", &rusFlag},
        {"German", &germanFlag},  {"French", &frenchFlag},   {"Spanish", &spanishFlag},
        {"Turkish", &turkishFlag}, {"Brazil", &brazilFlag},  {"Polish", &polishFlag}};
    for (const auto& [name, flag] : table)
        if (key == name) return *flag;
    return nullptr;
}

void QL_Initialize::AddLanguageKey(const std::string& key) {
    // Dropping keys that already have a flagImageList entry lets AddLanguages name the default,
    // English and the switches without checking them for overlap.
    if (key.empty() || QL_Static::flagImageList.count(key)) return;
    // Offered only where every term table can show it; else whole screens would read empty.
    if (!engine::Localization::EveryTableHasColumn(key)) {
        engine::Log::Warning("language \"" + key + "\" is not offered: a term table has no column for it");
        return;
    }
    QL_Static::AddLanguage(key, FlagOf(key));
}

void QL_Initialize::InitLanguage() {
    // The term tables have to be loaded first, since AddLanguageKey asks them which columns exist.
    engine::Localization::EnsureLoaded();
    AddLanguages();
    // The pickers never stay empty: the default language is offered as a last resort.
    if (QL_Static::languageList.empty()) QL_Static::AddLanguage(defaultLanguage, FlagOf(defaultLanguage));
}

void QL_Initialize::AddLanguages() {
    const auto& exhibition = QL_FrontEndHooks::Get().exhibitionLanguages;
    // A list from the hook replaces the default and all the switches, even when it is empty;
    // InitLanguage then falls back to defaultLanguage. Only an unset hook or a nullopt result goes
    // on to the normal choice below.
    if (auto fromFile = exhibition ? exhibition() : std::nullopt) {
        for (const auto& key : *fromFile) AddLanguageKey(key);
        return;
    }
    AddLanguageKey(defaultLanguage);
    AddLanguageKey("English");
    // Table order is the order in which the switched languages are offered, after the default and
    // English.
    const std::pair<bool, const char*> switches[] = {
        {japanese, "Japanese"}, {korean, "Korean"},   {chinese, "Chinese"}, {chineseTradisional, "TraditionalChinese"},
        {russian, "Russian"},   {german, "German"},   {france, "French"},   {spanish, "Spanish"},
        {turkish, "Turkish"},   {brazil, "Brazil"},   {polish, "Polish"}};
    for (const auto& [on, key] : switches)
        if (on) AddLanguageKey(key);
}

engine::Routine QL_Initialize::DoInit() {
    // Once initialization has finished, a further boot object stops here, so the lists built with
    // push_back are not filled a second time. The start-up screen is not started from this path
    // either.
    if (QL_Static::haveBeenInitialized) co_return;
    co_await InitializeInGameLibrary();
    co_await engine::NextFrame{};
    InitLocalization();
    co_await engine::NextFrame{};
    InitDebugMode();
    // Set only after the registry and localizer are ready, because DoSplash waits on this flag,
    // and before InitScreenStart so that the splash routine finds it already true.
    QL_Static::haveBeenInitialized = true;
    co_await engine::NextFrame{};
    if (auto* screen = initScreen.get()) screen->InitScreenStart();
}

engine::Routine QL_Initialize::InitializeInGameLibrary() {
    // Static, because the references bound below are used across co_await and an absent library
    // still needs an empty list that outlives each suspension.
    static const QL_BrewLibrarySO::List noBrews;
    static const QL_GalleryLibrarySO::List noGallery;
    const auto& brews = brewLibrarySO && brewLibrarySO->brewEventDataList ? *brewLibrarySO->brewEventDataList : noBrews;
    const auto& gallery =
        galleryLibrarySO && galleryLibrarySO->galleryDataList ? *galleryLibrarySO->galleryDataList : noGallery;
    static const std::vector<std::shared_ptr<QL_ScriptableStoryArcData>> noArcs;
    const auto& arcs = storyArcLibrarySO ? storyArcLibrarySO->storyArcDataArray : noArcs;

    // The longest list sets the number of passes, and each list drops out when its own end is
    // reached. With 3 drinks and 31 days as the longest list, there are 31 passes and so 31
    // frames, not 34; the drinks are done after the third.
    size_t count = std::max({brews.size(), predefinedDrinkList.size(), ingredientList.size(),
                             allCharacterDataList.size(), gallery.size(), dailyDataList.size(), monthList.size(),
                             dayList.size(), musicList.size(), arcs.size(), sosmedCharacterDataList.size()});
    for (size_t i = 0; i < count; ++i) {
        if (i < predefinedDrinkList.size() && predefinedDrinkList[i]) {
            const auto& drink = predefinedDrinkList[i];
            if (drink->unlock) QL_Static::predefinedDrinkFirstTimeUnlock.push_back(drink);
            QL_Static::allPredefinedDrinkList.insert(drink->drinkID, drink);
        }
        if (i < ingredientList.size() && ingredientList[i])
            QL_Static::ingredientList.insert(ingredientList[i]->ingredientType, ingredientList[i]);
        if (i < allCharacterDataList.size() && allCharacterDataList[i]) {
            const auto& character = allCharacterDataList[i];
            if (character->unlock) QL_Static::characterDataFirstTimeUnlock.push_back(character);
            QL_Static::allCharacterDataList.insert(character->characterNameKey, character);
        }
        if (i < sosmedCharacterDataList.size() && sosmedCharacterDataList[i])
            QL_Static::allSosmedCharacterDataList.insert(sosmedCharacterDataList[i]->characterNameKey,
                                                        sosmedCharacterDataList[i]);
        // Days are copied even when null, unlike the keyed records, so an empty slot keeps its
        // place in the order and counts towards MAX_DAY.
        if (i < dailyDataList.size()) QL_Static::dailyDataList.push_back(dailyDataList[i]);
        if (i < musicList.size() && musicList[i]) {
            const auto& clip = musicList[i]->MusicFile();
            QL_Static::allMusicSongDataListFull.insert(clip ? clip->name : std::string(), musicList[i]);
        }
        if (i < arcs.size() && arcs[i]) {
            QL_Static::allStoryArcData.insert(arcs[i]->arcKey, arcs[i]);
            // The separate key list keeps the arcs in their authored order.
            QL_Static::allStoryArcKeyList.push_back(arcs[i]->arcKey);
        }
        if (i < gallery.size() && gallery[i]) {
            if (gallery[i]->immediatelyUnlocked) QL_Static::galleyDataFirstTimeUnlock.push_back(gallery[i]);
            // A repeated gallery key keeps its first item.
            QL_Static::allGalleryList.insert(gallery[i]->galleryItemKey, gallery[i]);
        }
        if (i < monthList.size()) QL_Static::monthList.push_back(monthList[i]);
        if (i < dayList.size()) QL_Static::dayList.push_back(dayList[i]);
        if (i < brews.size() && brews[i]) QL_Static::brewLibrary.insert(brews[i]->Id(), brews[i]);
        co_await engine::NextFrame{};
    }
    // Taken after the loop because dailyDataList grows by at most one entry per pass; an earlier
    // count would be too small.
    QL_Static::MAX_DAY = static_cast<int>(QL_Static::dailyDataList.size());
    QL_Static::SetDayGapValue();
}

void QL_Initialize::InitLocalization() {
    // The localizer must exist before a language can be applied. With no language in the settings
    // it starts in English, and InitScreenStart may change it again on a first play.
    QL_Static::localizer = std::make_shared<QL_Localizer>();
    QL_Static::localizer->ChangeLanguage(QL_SettingsAccess::HasCurrentLanguage() ? QL_SettingsAccess::CurrentLanguage()
                                                                               : std::string("English"));
}

void QL_Initialize::InitDebugMode() {
    if (const auto& atStartUp = QL_FrontEndHooks::Get().debugModeAtStartUp) atStartUp();
}

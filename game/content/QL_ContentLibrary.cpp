// Fills the content records from the literal rows, in authored order, and resolves the keys the
// rows name each other by; the data files then add what the rows leave open, and the orders and
// custom branches.
#include "game/content/QL_ContentLibrary.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/core/records/QL_CharacterKey.h"
#include "game/content/QL_ContentRows.h"

using namespace nc::content;

namespace {

// Scans from the front, so with duplicate keys the earliest record in the list wins. Null entries
// are skipped before the predicate sees them. The result shares ownership of the record instead of
// copying it, so a change made through it shows in the library.
template <class T, class Key>
std::shared_ptr<T> FindBy(const std::vector<std::shared_ptr<T>>& list, Key&& matches) {
    for (const auto& r : list)
        if (r && matches(*r)) return r;
    return nullptr;
}

// Appends to the lists, so it must run once on an empty library; a second run would double every
// record made here.
void FillTables(QL_ContentLibrary& lib) {
    for (const auto& row : IngredientRows()) {
        auto r = std::make_shared<QL_ScriptableIngredient>();
        // The id comes from the enumerator's name, not from the row's own name text, so rewording
        // that text leaves lookups by id intact.
        r->ingredientID = std::string(IngredientName(row.id));
        r->name = r->ingredientID;
        r->ingredientType = row.id;
        r->ingredientName = row.name;
        r->base_allow = row.baseAllow;
        r->mix_allow = row.mixAllow;
        r->description = row.description;
        r->warmth = row.warmth;
        r->coolness = row.coolness;
        r->sweetness = row.sweetness;
        r->bitterness = row.bitterness;
        lib.ingredients.push_back(std::move(r));
    }
    for (const auto& row : CharacterRows()) {
        auto r = std::make_shared<QL_ScriptableCharacterData>();
        r->name = row.key;
        r->characterNameKey = row.key;
        r->generalInfoKey = row.generalInfoKey;
        r->correctAnimation = row.correctAnimation;
        r->wrongAnimation = row.wrongAnimation;
        r->baseAffectionPoint = row.baseAffection;
        r->unlock = row.unlock;
        lib.characters.push_back(std::move(r));
    }
    // "NekoAnselm" is named by the day-12 cast and two orders but has no cast row: a cast member
    // of its own with the record defaults and Anselm's affection values.
    {
        auto neko = std::make_shared<QL_ScriptableCharacterData>();
        neko->name = "NekoAnselm";
        neko->characterNameKey = "NekoAnselm";
        // Works only after the cast loop above, which puts Anselm in the list. Without an Anselm
        // row the record defaults stay. The values are copied now, before the data files are
        // merged, so a later change to Anselm does not reach this record through this copy.
        if (auto anselm = lib.FindCharacter("Anselm")) {
            neko->baseAffectionPoint = anselm->baseAffectionPoint;
            neko->unlock = anselm->unlock;
        }
        lib.characters.push_back(std::move(neko));
    }
    for (const auto& row : DailyCastRows()) {
        auto cast = std::make_shared<QL_ScriptableDailyCharacterData>();
        const std::string day = "Day" + std::to_string(row.day);
        cast->name = day;  // its cast comes with the data files
        auto daily = std::make_shared<QL_ScriptableDailyData>();
        daily->name = day;
        // Share the cast before the move two lines down; after it the pointer would be null. The
        // day and the dailyCharacters list then hold the same cast record, so a cast filled in
        // later shows through both.
        daily->appearingCharacter = cast;
        lib.dailyCharacters.push_back(std::move(cast));
        lib.dailyData.push_back(std::move(daily));
    }
    for (const auto& row : ComicLayoutRows()) {
        auto r = std::make_shared<QL_ScriptableObjectComicLayout>();
        r->comicPanelID = row.id;
        r->comicPanelLayoutUIPrefab = row.layoutTemplate;
        r->postionLayout.assign(row.positions.begin(), row.positions.end());
        lib.comicLayouts.push_back(std::move(r));
    }
}

}  // namespace

// Declared outside the unnamed namespace, since inside it the name would mean a different,
// file-local function and fail to link.
void QL_FillAchievements(QL_ContentLibrary& lib);  // QL_AchievementDatabase.cpp

// The ingredient, character, drink, day and song lists are new vectors over the same records:
// later edits to a record show in both, later additions to the library do not. The brew and
// gallery lists are assigned through a dereference, so a default-made library object must already
// hold its list. Daily casts travel inside dailyData.
QL_ContentSources QL_MakeContentSources(const QL_ContentLibrary& lib) {
    QL_ContentSources s;
    s.achievementLibrarySO.achievementDataList = lib.achievements;
    *s.brewLibrarySO.brewEventDataList = lib.brewEvents;
    s.storyArcLibrarySO.storyArcDataArray = lib.storyArcs;
    *s.galleryLibrarySO.galleryDataList = lib.galleryItems;
    s.ingredientList = lib.ingredients;
    s.allCharacterDataList = lib.characters;
    s.sosmedCharacterDataList = lib.socialMediaCharacters;
    s.predefinedDrinkList = lib.predefinedDrinks;
    s.dailyDataList = lib.dailyData;
    s.musicList = lib.songs;
    return s;
}

std::string QL_DefaultDataManifestDir() { return engine::Application::streamingAssetsPath() + "/data"; }

// The steps depend on each other: the tables create the records, and the merge comes last so that
// it finds them by key, for instance "Day1" waiting for its cast.
QL_ContentLibrary QL_BuildContentLibrary(const std::string& dataDir) {
    QL_ContentLibrary lib;
    FillTables(lib);
    QL_FillAchievements(lib);
    QL_MergeDataManifest(lib, dataDir);  // the orders, custom branches, arcs and arc endings among them
    return lib;
}

std::shared_ptr<QL_ScriptableIngredient> QL_ContentLibrary::FindIngredient(QL_Static::Ingredients kind) const {
    return FindBy(ingredients, [&](const auto& r) { return r.ingredientType == kind; });
}
std::shared_ptr<QL_ScriptablePredefinedDrink> QL_ContentLibrary::FindDrink(std::string_view id) const {
    return FindBy(predefinedDrinks, [&](const auto& r) { return r.drinkID == id; });
}
// Uses the shared key comparison instead of ==, so the rule for when two character keys are equal
// lives in one place.
std::shared_ptr<QL_ScriptableCharacterData> QL_ContentLibrary::FindCharacter(std::string_view key) const {
    return FindBy(characters, [&](const auto& r) { return QL_SameCharacterKey(r.characterNameKey, key); });
}
std::shared_ptr<QL_BrewEventScriptableObject> QL_ContentLibrary::FindBrewEvent(std::string_view id) const {
    return FindBy(brewEvents, [&](const auto& r) { return r.id == id; });
}
std::shared_ptr<QL_CustomBranchingEventScriptableObject> QL_ContentLibrary::FindCustomBranch(
    std::string_view id) const {
    return FindBy(customBranches, [&](const auto& r) { return r.id == id; });
}
std::shared_ptr<QL_ScriptableStoryArcData> QL_ContentLibrary::FindStoryArc(std::string_view name) const {
    return FindBy(storyArcs, [&](const auto& r) { return r.name == name; });
}
std::shared_ptr<QL_StoryArcCommandScriptableObject> QL_ContentLibrary::FindStoryArcEnding(
    std::string_view name) const {
    return FindBy(storyArcEndings, [&](const auto& r) { return r.name == name; });
}
std::shared_ptr<QL_ScriptableGalleryData> QL_ContentLibrary::FindGalleryItem(std::string_view key) const {
    return FindBy(galleryItems, [&](const auto& r) { return r.galleryItemKey == key; });
}
std::shared_ptr<QL_WeatherDataScriptableObject> QL_ContentLibrary::FindWeather(std::string_view name) const {
    return FindBy(weathers, [&](const auto& r) { return r.name == name; });
}
std::shared_ptr<QL_ScriptableMusicSongApp> QL_ContentLibrary::FindSong(std::string_view songName) const {
    return FindBy(songs, [&](const auto& r) { return r.songName == songName; });
}
std::shared_ptr<QL_ScriptableComicData> QL_ContentLibrary::FindComic(std::string_view name) const {
    return FindBy(comics, [&](const auto& r) { return r.name == name; });
}

namespace {
// Holds the override, null until one is set. It is returned as a mutable reference so that the
// setter can replace it.
std::shared_ptr<const QL_ContentLibrary>& CheckedContent() {
    static std::shared_ptr<const QL_ContentLibrary> checked;
    return checked;
}
}  // namespace

// The override is tested first, so while one is set this call does not build the shipped library.
// A reference to override content lasts only while someone owns it; do not keep one across
// QL_SetCheckedContent.
const QL_ContentLibrary& QL_ShippedContent() {
    if (const auto& checked = CheckedContent()) return *checked;
    static const QL_ContentLibrary library = QL_BuildContentLibrary();
    return library;
}

// Passing null brings back the shipped library as first built, without reading the data files
// again. There is no lock, so do not call it while another thread looks content up.
void QL_SetCheckedContent(std::shared_ptr<const QL_ContentLibrary> library) { CheckedContent() = std::move(library); }

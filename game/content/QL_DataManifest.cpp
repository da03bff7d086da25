// The data manifest: what the content tables leave open (pictures, sounds, colours, names,
// description lists, days with their cast, weather and paper layout, gallery items, songs, comics and the
// social-media cast), and the story's own records, as JSON files merged by key into the content
// records.
//
// Each file is an object whose members are kinds; each kind maps a record key to an object of
// fields ("socialMediaCast" is a list of character keys). Records of the content tables
// (ingredients, characters, days, achievements) must exist; records of the manifest's own kinds
// (weather, gallery, songs, comics, storyArcs, drinks) are created by their first mention (a
// story arc by the one that gives its "arcKey", a drink by the one that gives its name and
// recipe) and merged by later ones. Later files override earlier
// fields. The story's drink orders ("brewEvents"), custom branches ("customBranches") and arc
// endings ("storyArcEndings") are records of the files alone, read by QL_OrderData.cpp once every
// other kind is in: each is defined once, and a second definition is an error.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>


#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/NearName.h"
#include "engine/core/Sprite.h"
#include "engine/platform/JsonRead.h"
#include "game/content/QL_ContentLibrary.h"
#include "game/content/QL_ContentRows.h"
#include "game/content/QL_OrderData.h"
#include "game/persistence/QL_AchievementData.h"

namespace {

using Json = engine::platform::JsonValue;
namespace pj = engine::platform;
using Setter = std::function<bool(const Json&)>;
using Fields = std::vector<std::pair<std::string, Setter>>;

// Records of a kind read after every file's other kinds.
struct Late {
    std::string file;
    // This and records point into a parsed document they do not own. They hold only while
    // QL_MergeDataManifestTexts keeps that document in its docs list, which it does until the late
    // records are read.
    const pj::JsonText* doc;
    std::string kind;
    const Json* records;
};

// One Context serves one file and is gone when that file has been merged, while pending and late
// are shared by the whole run. Setters may hold the Context by reference because Apply runs them
// at once; a resolver put into pending must not, since it runs after the last file.
struct Context {
    std::string file;  // file name, as the errors name it
    QL_ContentLibrary& lib;
    const pj::JsonText& doc;
    // References resolved once every file is merged.
    using Pending = nc::content::QL_DataReference;
    // An entry carries the file, kind and key for the error text, what sort of thing is named, the
    // name itself, and a resolver that stores the result and returns false when the name finds
    // nothing.
    std::vector<Pending>& pending;
    std::vector<Late>* late;
};

// The problem text continues the sentence, so it starts with a verb: kind characters, key Bob and
// "names no record" give: characters "Bob" names no record. This only logs; the caller decides
// what is skipped.
void Error(const std::string& file, const std::string& kind, const std::string& key, const std::string& problem) {
    engine::Log::Error("data manifest " + file + ": " + kind + " \"" + key + "\" " + problem);
}

// A setter keeps a reference to the field, not a copy, so the record must outlive it. Its result
// tells Apply whether the JSON value had a usable kind; the setter itself reports nothing, as it
// knows neither file nor key.
Setter Str(std::string& f) {
    return [&f](const Json& j) {
        return pj::JsonToString(j, f);
    };
}
Setter Bool(bool& f) {
    return [&f](const Json& j) {
        return pj::JsonToBool(j, f);
    };
}
Setter Int(int& f) {
    return [&f](const Json& j) {
        return pj::JsonToInt(j, f);
    };
}
Setter Float(float& f) {
    return [&f](const Json& j) {
        return pj::JsonToFloat(j, f);
    };
}
Setter StrList(std::vector<std::string>& f) {
    return [&f](const Json& j) {
        if (!j.IsArray()) return false;
        // The list is built aside and moved in only when each element was read, so one bad element
        // leaves the field's earlier list whole. An empty array is accepted and clears the list,
        // and a good list replaces the old one instead of adding to it.
        std::vector<std::string> items;
        for (const auto& e : j.GetArray()) {
            if (!pj::JsonToString(e, items.emplace_back())) return false;
        }
        f = std::move(items);
        return true;
    };
}
// Pictures are named; the first use of a name registers it. An empty name is no picture.
Setter Picture(std::shared_ptr<engine::Sprite>& f) {
    return [&f](const Json& j) {
        if (!j.IsString()) return false;
        f = engine::Sprite::Get(std::string(pj::JsonStringView(j)));
        return true;
    };
}
Setter PictureList(std::vector<std::shared_ptr<engine::Sprite>>& f) {
    return [&f](const Json& j) {
        if (!j.IsArray()) return false;
        std::vector<std::shared_ptr<engine::Sprite>> items;
        for (const auto& e : j.GetArray()) {
            // One empty name refuses the whole list, where a single Picture takes an empty name as
            // no picture: a list has no use for a gap, and a shorter array says the same.
            if (pj::JsonStringView(e).empty()) return false;
            items.push_back(engine::Sprite::Get(std::string(pj::JsonStringView(e))));
        }
        f = std::move(items);
        return true;
    };
}

// Colours are written in 8-bit channels [r, g, b, a].
Setter Colour(engine::Color& f) {
    return [&f](const Json& j) {
        // Alpha is not optional: a list of three channels is refused.
        if (!j.IsArray() || j.Size() != 4) return false;
        float c[4];
        for (rapidjson::SizeType i = 0; i < 4; ++i) {
            float v = 0;
            if (!pj::JsonToFloat(j[i], v) || v < 0 || v > 255) return false;
            // Channels are scaled to 0..1, so [255, 128, 0, 255] becomes about (1, 0.502, 0, 1).
            // They are gathered in c first, so that a bad fourth channel does not leave a colour
            // that is half new.
            c[i] = v / 255.0f;
        }
        f = engine::Color(c[0], c[1], c[2], c[3]);
        return true;
    };
}
Setter Moon(QL_Static::MoonType& f) {
    return [&f](const Json& j) {
        using M = QL_Static::MoonType;
        static const std::pair<const char*, M> kMoons[] = {
            {"no_moon", M::no_moon},         {"crescent_moon", M::crescent_moon},
            {"full_moon", M::full_moon},     {"half_moon", M::half_moon},
            {"quarter_moon", M::quarter_moon}, {"three_quarter_moon", M::three_quarter_moon}};
        // Names are compared exactly, case included. An unlisted name falls through to false and
        // leaves the field as it was, so a new moon type needs its entry in this table as well as
        // in the enum.
        for (const auto& [name, m] : kMoons)
            if (j.IsString() && pj::JsonStringView(j) == name) {
                f = m;
                return true;
            }
        return false;
    };
}

// Clips come from the audio clip list, which may be read after this file: resolved at the end.
Setter Clip(engine::AudioClipPtr& f, Context& ctx, const std::string& kind, const std::string& key) {
    return [&f, &ctx, kind, key](const Json& j) {
        if (!j.IsString()) return false;
        const std::string target(pj::JsonStringView(j));
        // The old clip is dropped before the new name is looked up, so a name that is not found
        // later leaves no clip rather than the one from an earlier file. An empty name stops here
        // and queues nothing.
        f = nullptr;
        if (target.empty()) return true;
        // The resolver runs when this setter and its Context are gone, so it takes a plain pointer
        // to the field and its own copy of the name. The pointer stays good because the library
        // holds its records by shared_ptr: they do not move when its lists grow.
        engine::AudioClipPtr* slot = &f;
        ctx.pending.push_back({ctx.file, kind, key, "audio clip", target, [slot, target](const QL_ContentLibrary&) {
                                   *slot = engine::AudioClips::Find(target);
                                   return *slot != nullptr;
                               },
                               0, {}});
        return true;
    };
}

// Walks the members of the JSON object, not the field table, so fields the file leaves out keep
// their values; that is what lets a later file override just a part of a record. A bad or unknown
// field is reported and the rest are still applied, so an error costs one field and not the
// record.
void Apply(const std::string& file, const std::string& kind, const std::string& key, const Json& obj,
           const Fields& fields) {
    if (!obj.IsObject()) {
        Error(file, kind, key, "is not an object");
        return;
    }
    for (const auto& m : obj.GetObject()) {
        const std::string name(pj::JsonStringView(m.name));
        auto it = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == name; });
        if (it == fields.end())
            Error(file, kind, key, "has unknown field \"" + name + "\"");
        else if (!it->second(m.value))
            Error(file, kind, key, "field \"" + name + "\" has a value of the wrong kind (" + pj::JsonDescribe(m.value) + ")");
    }
}

Fields IngredientFields(QL_ScriptableIngredient& r, Context& ctx, const std::string& key) {
    // The brewing records keep asset names; the station resolves them when it shows them.
    (void)ctx;
    (void)key;
    // The names on the left are the data format. They have to match the JSON files letter by
    // letter, decorationTransparntBaseSprite included; respelling one here turns the field in
    // existing files into an unknown one.
    return {{"icon", Str(r.icon)},
            {"ingredientAnimationImage", Str(r.ingredientAnimationImage)},
            {"ingredientWaterImage", Str(r.ingredientWaterImage)},
            {"ingredientsAnimationSFX", Str(r.ingredientsAnimationSFX)},
            {"baseDrinkImage", Str(r.baseDrinkImage)},
            {"drinkColor", Colour(r.drinkColor)},
            {"isDecoration", Bool(r.isDecoration)},
            {"decorationSprite", Str(r.decorationSprite)},
            {"decorationTransparntBaseSprite", Str(r.decorationTransparntBaseSprite)}};
}

// An ingredient of a recipe: one that has a record.
Setter IngredientKind(QL_Static::Ingredients& f, const QL_ContentLibrary& lib) {
    return [&f, &lib](const Json& j) {
        const auto kind = nc::content::IngredientFromName(pj::JsonStringView(j));
        // The ingredient is looked up at once and not queued, because ingredient records come from
        // the content tables and no file can add one. The value none is refused too, so a recipe
        // field can be changed to another ingredient but not emptied.
        if (!j.IsString() || kind == QL_Static::Ingredients::none || !lib.FindIngredient(kind)) return false;
        f = kind;
        return true;
    };
}

// The record's key is not a field here: MergeFile copies it into drinkID and name when it makes
// the drink, and no later mention can change them. The library is passed only for the check on
// ingredients.
Fields DrinkFields(QL_ScriptablePredefinedDrink& r, const QL_ContentLibrary& lib) {
    return {{"drinkName", Str(r.drinkName)},
            {"baseIngredient", IngredientKind(r.baseIngredient, lib)},
            {"primaryIngredient", IngredientKind(r.primaryIngredient, lib)},
            {"secondaryIngredient", IngredientKind(r.secondaryIngredient, lib)},
            {"enableLatteArt", Bool(r.enableLatteArt)},
            {"unlock", Bool(r.unlock)},
            {"description", Str(r.description)},
            {"drinkColorImage", Str(r.drinkColorImage)},
            {"fillFull", Bool(r.fillFull)}};
}

// The returned table refers to r and ctx and is meant to be used at once by Apply. The key is
// copied into the clip and picture setters, which pass it on with their references so that a
// failure at the end can still name the character.
Fields CharacterFields(QL_ScriptableCharacterData& r, Context& ctx, const std::string& key) {
    Fields f = {{"characterName", Str(r.characterName)},
                {"skeletonDataCharacter", Str(r.skeletonDataCharacter)},
                {"characterSaveIcon", Picture(r.characterSaveIcon)},
                {"characterSpineEventHandler", Str(r.characterSpineEventHandler)},
                {"drinkEffect", Clip(r.drinkEffect, ctx, "characters", key)},
                {"ringtoneEffect", Clip(r.ringtoneEffect, ctx, "characters", key)},
                {"vibrateIntensity", Float(r.vibrateIntensity)},
                {"durationVibrate", Float(r.durationVibrate)},
                {"comeInEffect", Clip(r.comeInEffect, ctx, "characters", key)},
                {"comeOutEffect", Clip(r.comeOutEffect, ctx, "characters", key)},
                {"comeInRunEffect", Clip(r.comeInRunEffect, ctx, "characters", key)},
                {"comeOutRunEffect", Clip(r.comeOutRunEffect, ctx, "characters", key)},
                {"description", StrList(r.description)},
                {"baristaHandSprite", Picture(r.baristaHandSprite)},
                {"pitchValue", Float(r.pitchValue)},
                {"randomizedPitch", Bool(r.randomizedPitch)}};
    // A list of {"profilePictureSprite", "galleryDataSO"}; the gallery key is resolved at the end.
    f.emplace_back("characterProfilePicture", [&r, &ctx, key](const Json& j) {
        if (!j.IsArray()) return false;
        std::vector<std::shared_ptr<QL_CharacterProfilePictureScriptableObject>> pictures;
        std::vector<Context::Pending> refs;  // kept only when the whole list is sound
        for (const auto& e : j.GetArray()) {
            if (!e.IsObject()) return false;
            auto pic = std::make_shared<QL_CharacterProfilePictureScriptableObject>();
            for (const auto& m : e.GetObject()) {
                // Both known members hold strings, so one test covers them. Any false in these
                // loops refuses the whole list, unknown member names included, and not just the
                // entry at fault.
                if (!m.value.IsString()) return false;
                const std::string_view name = pj::JsonStringView(m.name);
                if (name == "profilePictureSprite") {
                    pic->profilePictureSprite = engine::Sprite::Get(std::string(pj::JsonStringView(m.value)));
                } else if (name == "galleryDataSO") {
                    const std::string target(pj::JsonStringView(m.value));
                    // The resolver shares ownership of the picture. If a later file replaces the
                    // character's list before references are resolved, it still writes to a live
                    // object, which a raw pointer would not promise.
                    refs.push_back({ctx.file, "characters", key, "gallery item", target,
                                           [pic, target](const QL_ContentLibrary& lib) {
                                               pic->galleryDataSO = lib.FindGalleryItem(target);
                                               return pic->galleryDataSO != nullptr;
                                           },
                                    ctx.doc.LineOf(e), nc::content::QL_KnownGalleryItems});
                } else {
                    return false;
                }
            }
            pictures.push_back(std::move(pic));
        }
        // Up to here neither the character nor ctx.pending has been touched, so a refused list
        // leaves the earlier pictures in place and queues no reference for pictures that were
        // thrown away.
        r.characterProfilePicture = std::move(pictures);
        for (auto& ref : refs) ctx.pending.push_back(std::move(ref));
        return true;
    });
    return f;
}

Fields DayFields(QL_ScriptableDailyData& r, Context& ctx, const std::string& key) {
    Fields f = {{"newspaperImage", Picture(r.newspaperImage)},
                {"newspaperAppImage", Picture(r.newspaperAppImage)},
                {"newspaperLayout", Str(r.newspaperLayout)},
                {"isDayLoadable", Bool(r.isDayLoadable)},
                {"overrideDailyCutsceneText", Bool(r.overrideDailyCutsceneText)},
                {"overrideTextKey", Str(r.overrideTextKey)},
                {"daysPassed", Int(r.daysPassed)}};
    // Who comes in that night; a name that is no cast member is reported and left out.
    f.emplace_back("charactersAppearing", [&r, &ctx, key](const Json& j) {
        // The cast is kept in a separate record that the day points to. A day without that record
        // has nowhere to store the names, so the field is refused.
        if (!j.IsArray() || !r.appearingCharacter) return false;
        std::vector<std::shared_ptr<QL_ScriptableCharacterData>> cast;
        for (const auto& e : j.GetArray()) {
            const std::string name(pj::JsonStringView(e));
            // Characters come from the content tables, so the lookup can be done now, whatever the
            // file order. Unlike the other lists, a bad element does not refuse the field: of
            // three names with one misspelt, the other two still come in.
            if (auto c = e.IsString() ? ctx.lib.FindCharacter(name) : nullptr)
                cast.push_back(std::move(c));
            else
                nc::content::LogDataError(ctx.file, ctx.doc.LineOf(j), "days", key,
                                          "character " + (e.IsString() ? "\"" + name + "\"" : pj::JsonDescribe(e)) +
                                              " in \"charactersAppearing\" resolves to nothing and is left out" +
                                              engine::DidYouMean(name, nc::content::QL_KnownCharacters(ctx.lib)));
        }
        // The new cast replaces the old one whole, so a file that wants to add one character has
        // to list the full night. Names are not checked for repeats, and their order in the file
        // is kept.
        r.appearingCharacter->charactersAppearing = std::move(cast);
        return true;
    });
    f.emplace_back("weatherData", [&r, &ctx, key](const Json& j) {
        if (!j.IsString()) return false;
        const std::string target(pj::JsonStringView(j));
        QL_ScriptableDailyData* day = &r;
        // Weather records are made by the manifest itself, perhaps in a file that sorts after this
        // one, so the name is only queued here. The day keeps its earlier weather until the
        // resolver runs; a name that is not found then sets it to null.
        ctx.pending.push_back({ctx.file, "days", key, "weather", target, [day, target](const QL_ContentLibrary& lib) {
                                   day->weatherData = lib.FindWeather(target);
                                   return day->weatherData != nullptr;
                               },
                               0, nc::content::QL_KnownWeathers});
        return true;
    });
    return f;
}

Fields WeatherFields(QL_WeatherDataScriptableObject& r) {
    return {{"smallRainEmission", Float(r.smallRainEmission)},
            {"activeMist", Bool(r.activeMist)},
            {"mistEmission", Int(r.mistEmission)},
            {"moon", Moon(r.moon)},
            {"moonSprite", Picture(r.moonSprite)}};
}

// The arcKey is an ordinary field that later files may override, while the record's own name stays
// the key it was created under. Lookups by that key are therefore not affected by a changed
// arcKey.
Fields StoryArcFields(QL_ScriptableStoryArcData& r) {
    return {{"arcKey", Str(r.arcKey)},
            {"bgEndingSprite", Picture(r.bgEndingSprite)},
            {"normalEndingSprite", Picture(r.normalEndingSprite)},
            {"goodEndingSprite", Picture(r.goodEndingSprite)},
            {"animateSprite", Bool(r.animateSprite)}};
}

Fields GalleryFields(QL_ScriptableGalleryData& r) {
    return {{"galleryPicture", Picture(r.galleryPicture)},
            {"immediatelyUnlocked", Bool(r.immediatelyUnlocked)},
            {"description", Str(r.description)}};
}

// The song's name is missing from the table because it is the record key, stored in songName on
// creation. Writing "songName" in a file is reported as an unknown field.
Fields SongFields(QL_ScriptableMusicSongApp& r, Context& ctx, const std::string& key) {
    return {{"artistName", Str(r.artistName)},
            {"albumName", Str(r.albumName)},
            {"musicFile", Clip(r.musicFile, ctx, "songs", key)},
            {"coverImage", Picture(r.coverImage)}};
}

Fields ComicFields(QL_ScriptableComicData& r) {
    return {{"comicTitleTermId", Str(r.comicTitleTermId)},
            {"comicTitle", Str(r.comicTitle)},
            {"previewPicture", Picture(r.previewPicture)},
            {"comicPicturesEn", PictureList(r.comicPicturesEn)},
            {"comicPicturesJp", PictureList(r.comicPicturesJp)},
            {"description", Str(r.description)}};
}

Fields AchievementFields(QL_AchievementData& r) {
    return {{"hiddenAchievement", Bool(r.hiddenAchievement)},
            {"achievementAchievedSprite", Picture(r.achievementAchievedSprite)},
            {"achievementUnachievedSprite", Picture(r.achievementUnachievedSprite)},
            {"achievementName", Str(r.achievementName)},
            {"achievementDescription", Str(r.achievementDescription)},
            {"achievementDescriptionHowToUnlock", Str(r.achievementDescriptionHowToUnlock)}};
}

// Kinds whose records the content tables made: the key must name one.
template <class T, class Find, class MakeFields>
void MergeExisting(Context& ctx, const std::string& kind, const Json& members, Find find, MakeFields make) {
    // GetObject may only be called on an object; MergeFile has turned away other values before it
    // calls this.
    for (const auto& m : members.GetObject()) {
        const std::string key(pj::JsonStringView(m.name));
        const Json& obj = m.value;
        std::shared_ptr<T> rec = find(key);
        // No record is made for an unknown key, so a misspelt key gives an error and not a stray
        // record that no content table knows.
        if (!rec) {
            Error(ctx.file, kind, key, "names no record");
            continue;
        }
        Apply(ctx.file, kind, key, obj, make(*rec, key));
    }
}

// Kinds the manifest makes: the first mention creates the record, later ones merge into it.
template <class T, class Find, class Create, class MakeFields>
void MergeOwn(Context& ctx, const std::string& kind, const Json& members, Find find, Create create, MakeFields make) {
    for (const auto& m : members.GetObject()) {
        const std::string key(pj::JsonStringView(m.name));
        const Json& obj = m.value;
        if (!obj.IsObject()) {  // no half-made record for a malformed entry
            Error(ctx.file, kind, key, "is not an object");
            continue;
        }
        std::shared_ptr<T> rec = find(key);
        // The create function must both store the key in the field that find searches and add the
        // record to the library. If it left out either, the next mention would not find the record
        // and would make a second one instead of merging into the first.
        if (!rec) rec = create(key);
        Apply(ctx.file, kind, key, obj, make(*rec, key));
    }
}

// Sends each member of the file to the handling of its kind. A problem is logged and skipped at
// the smallest level possible: a kind of the wrong shape does not stop the other kinds, and a bad
// record does not stop its neighbours.
void MergeFile(Context& ctx, const Json& doc) {
    auto& lib = ctx.lib;
    if (!doc.IsObject()) {
        engine::Log::Error("data manifest " + ctx.file + ": the file is not a JSON object");
        return;
    }
    for (const auto& member : doc.GetObject()) {
        const std::string kind(pj::JsonStringView(member.name));
        const Json& members = member.value;
        if (kind == "socialMediaCast") {
            if (!members.IsArray()) {
                engine::Log::Error("data manifest " + ctx.file + ": socialMediaCast is not a list of character keys");
                continue;
            }
            for (const auto& e : members.GetArray()) {
                // This text serves as lookup key only for a string. For anything else it just lets
                // the error show what stood in the list: the number 7 is reported as "7" but never
                // looked up.
                const std::string key = e.IsString() ? std::string(pj::JsonStringView(e))
                                      : e.IsInt64() ? std::to_string(e.GetInt64()) : pj::JsonDescribe(e);
                // The cast collects over all files in the order of first mention. A character
                // listed again, in the same file or a later one, is passed over without an error,
                // so files can add to the cast but not remove or reorder it.
                auto c = e.IsString() ? lib.FindCharacter(key) : nullptr;
                if (!c)
                    Error(ctx.file, kind, key, "names no character");
                else if (std::find(lib.socialMediaCharacters.begin(), lib.socialMediaCharacters.end(), c) ==
                         lib.socialMediaCharacters.end())
                    lib.socialMediaCharacters.push_back(std::move(c));
            }
            continue;
        }
        // This test guards each branch below, since they all call GetObject or hand the value on
        // as an object. It also comes before the kind is known, so an unknown kind that holds a
        // number is reported for its shape and not for its name.
        if (!members.IsObject()) {
            engine::Log::Error("data manifest " + ctx.file + ": " + kind + " is not an object of records by key");
            continue;
        }
        if (kind == "brewEvents" || kind == "customBranches" || kind == "storyArcEndings") {
            // Only pointers are put aside, not copies of the records, so the document must stay
            // alive and unmoved until the late pass.
            ctx.late->push_back({ctx.file, &ctx.doc, kind, &members});
        } else if (kind == "ingredients") {
            MergeExisting<QL_ScriptableIngredient>(
                ctx, kind, members,
                [&](const std::string& k) {
                    const auto kindOf = nc::content::IngredientFromName(k);
                    // A name that maps to none counts as no record, so MergeExisting reports it
                    // and an entry for none itself cannot be edited from a file.
                    return kindOf == QL_Static::Ingredients::none ? nullptr : lib.FindIngredient(kindOf);
                },
                [&](auto& r, const std::string& k) { return IngredientFields(r, ctx, k); });
        } else if (kind == "drinks") {
            // A new drink is made by the mention that gives its name and its three ingredients.
            for (const auto& m : members.GetObject()) {
                const std::string key(pj::JsonStringView(m.name));
                auto rec = lib.FindDrink(key);
                if (!rec) {
                    bool recipe = m.value.IsObject();
                    // Only the presence of the four fields is tested. Their values are judged by
                    // Apply further down, with the usual field errors. A mention of an existing
                    // drink skips this test and may give a single field.
                    for (const char* f : {"drinkName", "baseIngredient", "primaryIngredient", "secondaryIngredient"})
                        recipe = recipe && pj::JsonMember(m.value, f);
                    if (!recipe) {
                        Error(ctx.file, kind, key,
                              "names no drink; a new one needs its \"drinkName\", \"baseIngredient\", "
                              "\"primaryIngredient\" and \"secondaryIngredient\"" +
                                  engine::DidYouMean(key, nc::content::QL_KnownDrinks(lib)));
                        continue;
                    }
                    rec = std::make_shared<QL_ScriptablePredefinedDrink>();
                    rec->drinkID = key;
                    rec->name = key;
                    // The drink joins the library before its fields are read, so a second mention
                    // of the key, here or in a later file, finds it and merges into it.
                    lib.predefinedDrinks.push_back(rec);
                }
                Apply(ctx.file, kind, key, m.value, DrinkFields(*rec, lib));
            }
        } else if (kind == "characters") {
            MergeExisting<QL_ScriptableCharacterData>(
                ctx, kind, members, [&](const std::string& k) { return lib.FindCharacter(k); },
                [&](auto& r, const std::string& k) { return CharacterFields(r, ctx, k); });
        } else if (kind == "days") {
            MergeExisting<QL_ScriptableDailyData>(
                ctx, kind, members,
                [&](const std::string& k) {
                    for (const auto& d : lib.dailyData)
                        if (d->name == k) return d;
                    // The empty pointer is spelt with its type because both returns of the lambda
                    // must have the same type; a bare nullptr would not compile.
                    return std::shared_ptr<QL_ScriptableDailyData>();
                },
                [&](auto& r, const std::string& k) { return DayFields(r, ctx, k); });
        } else if (kind == "storyArcs") {
            // A new arc is made by the mention that gives its "arcKey".
            for (const auto& m : members.GetObject()) {
                const std::string key(pj::JsonStringView(m.name));
                auto rec = lib.FindStoryArc(key);
                if (!rec) {
                    const Json* arcKey = pj::JsonMember(m.value, "arcKey");
                    // An arc is made only from a non-empty string arcKey, a stricter test than the
                    // one for drinks, which looks at presence alone. A bad one is reported once
                    // here and leaves no record behind.
                    if (!arcKey || !arcKey->IsString() || arcKey->GetStringLength() == 0) {
                        Error(ctx.file, kind, key,
                              "names no story arc; a new one needs its \"arcKey\"" +
                                  engine::DidYouMean(key, nc::content::QL_KnownStoryArcs(lib)));
                        continue;
                    }
                    rec = std::make_shared<QL_ScriptableStoryArcData>();
                    rec->name = key;
                    lib.storyArcs.push_back(rec);
                }
                Apply(ctx.file, kind, key, m.value, StoryArcFields(*rec));
            }
        } else if (kind == "achievements") {
            MergeExisting<QL_AchievementData>(
                ctx, kind, members, [&](const std::string& k) { return lib.FindAchievement(k); },
                [](auto& r, const std::string&) { return AchievementFields(r); });
        } else if (kind == "weather") {
            MergeOwn<QL_WeatherDataScriptableObject>(
                ctx, kind, members, [&](const std::string& k) { return lib.FindWeather(k); },
                [&](const std::string& k) {
                    auto r = std::make_shared<QL_WeatherDataScriptableObject>();
                    r->name = k;
                    // The library and the merge share the record, so the fields that Apply sets
                    // after this are seen through the library too. The gallery, song and comic
                    // creators work the same way and differ in the field that takes the key.
                    lib.weathers.push_back(r);
                    return r;
                },
                [](auto& r, const std::string&) { return WeatherFields(r); });
        } else if (kind == "gallery") {
            MergeOwn<QL_ScriptableGalleryData>(
                ctx, kind, members, [&](const std::string& k) { return lib.FindGalleryItem(k); },
                [&](const std::string& k) {
                    auto r = std::make_shared<QL_ScriptableGalleryData>();
                    // Gallery items keep their key in galleryItemKey, not in a name field; it is
                    // what FindGalleryItem is asked for when a character's profile picture is
                    // resolved.
                    r->galleryItemKey = k;
                    lib.galleryItems.push_back(r);
                    return r;
                },
                [](auto& r, const std::string&) { return GalleryFields(r); });
        } else if (kind == "songs") {
            MergeOwn<QL_ScriptableMusicSongApp>(
                ctx, kind, members, [&](const std::string& k) { return lib.FindSong(k); },
                [&](const std::string& k) {
                    auto r = std::make_shared<QL_ScriptableMusicSongApp>();
                    r->songName = k;
                    lib.songs.push_back(r);
                    return r;
                },
                [&](auto& r, const std::string& k) { return SongFields(r, ctx, k); });
        } else if (kind == "comics") {
            MergeOwn<QL_ScriptableComicData>(
                ctx, kind, members, [&](const std::string& k) { return lib.FindComic(k); },
                [&](const std::string& k) {
                    auto r = std::make_shared<QL_ScriptableComicData>();
                    r->name = k;
                    lib.comics.push_back(r);
                    return r;
                },
                [](auto& r, const std::string&) { return ComicFields(r); });
        } else {
            engine::Log::Error("data manifest " + ctx.file + ": unknown kind \"" + kind + "\"");
        }
    }
}

}  // namespace

// Reads the files of one folder and passes their texts on in a fixed order; the merging itself
// works on texts alone and needs no file system. Subfolders are not entered, and the extension has
// to be exactly ".json".
void QL_MergeDataManifest(QL_ContentLibrary& library, const std::string& dataDir) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(dataDir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    // The error code covers both opening the folder and stepping through it. Either failure ends
    // the call before anything is merged, since half a file list would quietly lose overrides.
    if (ec) {
        engine::Log::Error("data manifest " + dataDir + ": the folder cannot be read (" + ec.message() + ")");
        return;
    }
    // A directory is listed in no set order, and later files win, so without the sort the result
    // could differ between machines. The order is by text and not by number: 10-a.json comes
    // before 2-b.json, so the second overrides the first.
    std::sort(files.begin(), files.end());
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& path : files) {
        std::string error;
        auto text = pj::ReadTextFileCapped(path.string(), pj::kMaxAssetFileBytes, error);
        if (!text) {
            // A file that cannot be read, or is over the size cap, costs only its own records; the
            // remaining files are still merged.
            engine::Log::Error("data manifest " + path.filename().string() + ": " + error + "; the file is skipped");
            continue;
        }
        texts.emplace_back(path.filename().string(), std::move(*text));
    }
    QL_MergeDataManifestTexts(library, texts);
}

// Works in three passes whose order matters: merge the ordinary kinds of all files, read the late
// kinds, then resolve the queued names. Files are taken in the order given, which decides whose
// fields win.
void QL_MergeDataManifestTexts(QL_ContentLibrary& library, const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<Context::Pending> pending;
    // The story's records (orders, branches, arc endings) name drinks, characters, arcs, gallery
    // items and achievements of any file, so they are read once every file's other kinds are in.
    std::vector<std::unique_ptr<pj::JsonText>> docs;
    std::vector<Late> late;
    for (const auto& [label, text] : files) {
        auto doc = std::make_unique<pj::JsonText>();
        Context ctx{label, library, *doc, pending, &late};
        std::string error;
        if (!pj::ParseJson(text, *doc, error)) {
            engine::Log::Error("data manifest " + ctx.file + ": the file is not valid JSON and is skipped; " + error);
            // Nothing points into a document that failed to parse, because MergeFile has not seen
            // it, so it can be dropped here.
            continue;
        }
        MergeFile(ctx, doc->root());
        // The document is kept because late may point into it. Moving the unique_ptr hands over
        // ownership and leaves the document at its address, so those pointers stay good as docs
        // grows.
        docs.push_back(std::move(doc));
    }
    // Late records are read in the order they were met, by file and then by place in the file, not
    // grouped by kind. A branch may thus be read before the orders of a later file.
    for (const auto& l : late) {
        // The late readers get the same pending list, so the references they add are resolved
        // together with those of the first pass. The last else below stands for storyArcEndings,
        // the only other kind MergeFile puts aside; a new late kind needs its own case here.
        nc::content::QL_DataFile data{l.file, *l.doc, library, pending};
        if (l.kind == "brewEvents")
            nc::content::QL_ReadBrewEvents(data, *l.records);
        else if (l.kind == "customBranches")
            nc::content::QL_ReadCustomBranches(data, *l.records);
        else
            nc::content::QL_ReadStoryArcEndings(data, *l.records);
    }
    // This has to come last: only now are the weather and gallery records of all files in the
    // library, so a name that finds nothing is truly unknown and not just defined further on.
    nc::content::QL_ResolveDataReferences(library, pending);
}

#include "game/persistence/QL_PersistenceJson.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/platform/JsonNumber.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SettingData.h"

namespace ql_json {
namespace {

// ------------------------------------------------------------------ writing
Json Text(const QL_Text& text) { return text ? Json(*text) : Json(nullptr); }
Json Float(float value) { return Json(engine::platform::FloatForJson(value)); }
Json Vec3(const engine::Vector3& v) {
    Json j = Json::object();
    j["x"] = Float(v.x);
    j["y"] = Float(v.y);
    j["z"] = Float(v.z);
    return j;
}
Json ColorJson(const engine::Color& c) {
    Json j = Json::object();
    j["r"] = Float(c.r);
    j["g"] = Float(c.g);
    j["b"] = Float(c.b);
    j["a"] = Float(c.a);
    return j;
}

Json W(const QL_AffectionData& r);
Json W(const QL_AffectionDayData& r);
Json W(const QL_CharacterUnlockedData& r);
Json W(const QL_DrinkSaveData& r);
Json W(const QL_GallerySaveData& r);
Json W(const QL_DayUnlockedSaveData& r);
Json W(const QL_StoryArcData& r);
Json W(const QL_BrewSaveData& r);
Json W(const QL_GameStatisticSaveData& r);
Json W(const QL_AchievementSaveData& r);
Json W(const QL_SaveStateData& r);
Json W(const QL_CharacterSmartPhoneReaction& r);
Json W(const QL_CharacterSaveData& r);
Json W(const PortraitSpineAnimation& r);
Json W(const QL_ChatLogEntry& r);

Json Elem(int32_t v) { return Json(v); }
Json Elem(const std::string& v) { return Json(v); }
template <class T>
Json Elem(const std::shared_ptr<T>& v) {
    return v ? W(*v) : Json(nullptr);
}

template <class T>
Json List(const std::vector<T>& list) {
    Json j = Json::array();
    for (const auto& e : list) j.push_back(Elem(e));
    return j;
}
Json List(const std::vector<std::string>& list) {
    Json j = Json::array();
    for (const auto& e : list) j.push_back(e);
    return j;
}
Json List(const std::vector<int32_t>& list) {
    Json j = Json::array();
    for (int32_t e : list) j.push_back(e);
    return j;
}
Json List(const std::vector<float>& list) {
    Json j = Json::array();
    for (float e : list) j.push_back(Float(e));
    return j;
}
template <class T>
Json Records(const std::vector<T>& list) {
    Json j = Json::array();
    for (const auto& e : list) j.push_back(W(e));
    return j;
}

template <class K, class V>
Json Table(const SerializableDictionary<K, V>& t) {
    Json j = Json::object();
    j["_Buckets"] = List(t._Buckets);
    j["_HashCodes"] = List(t._HashCodes);
    j["_Next"] = List(t._Next);
    j["_Count"] = t._Count;
    j["_Version"] = t._Version;
    j["_FreeList"] = t._FreeList;
    j["_FreeCount"] = t._FreeCount;
    Json keys = Json::array();
    for (const auto& k : t._Keys) keys.push_back(Elem(k));
    j["_Keys"] = std::move(keys);
    Json values = Json::array();
    for (size_t i = 0; i < t._Values.size(); ++i) {
        if constexpr (std::is_same_v<V, bool>) {
            values.push_back(static_cast<bool>(t._Values[i]));
        } else {
            values.push_back(Elem(t._Values[i]));
        }
    }
    j["_Values"] = std::move(values);
    return j;
}

Json W(const QL_AffectionData& r) {
    Json j = Json::object();
    j["affectionKey"] = Text(r.affectionKey);
    j["affectionValue"] = r.affectionValue;
    return j;
}
Json W(const QL_AffectionDayData& r) {
    Json j = Json::object();
    j["affectionDayDataDictionary"] = Table(r.affectionDayDataDictionary);
    return j;
}
Json W(const QL_CharacterUnlockedData& r) {
    Json j = Json::object();
    j["key"] = Text(r.key);
    j["unlockedDescriptionIndex"] = List(r.unlockedDescriptionIndex);
    j["lastLevel"] = r.lastLevel;
    j["introducedSelf"] = r.introducedSelf;
    j["photoProfileSocialMediaIndex"] = r.photoProfileSocialMediaIndex;
    j["notification"] = r.notification;
    j["affectionData"] = Table(r.affectionData);
    return j;
}
Json W(const QL_DrinkSaveData& r) {
    Json j = Json::object();
    j["drinkKey"] = Text(r.drinkKey);
    j["newDrink"] = r.newDrink;
    return j;
}
Json W(const QL_GallerySaveData& r) {
    Json j = Json::object();
    j["galleryKey"] = Text(r.galleryKey);
    j["viewed"] = r.viewed;
    j["isUnlocked"] = r.isUnlocked;
    return j;
}
Json W(const QL_DayUnlockedSaveData& r) {
    Json j = Json::object();
    j["dayFinished"] = r.dayFinished;
    j["characterKeyList"] = List(r.characterKeyList);
    return j;
}
Json W(const QL_StoryArcData& r) {
    Json j = Json::object();
    j["arcKey"] = Text(r.arcKey);
    j["endingStatus"] = static_cast<int32_t>(r.endingStatus);
    return j;
}
Json W(const QL_BrewSaveData& r) {
    Json j = Json::object();
    j["brewID"] = Text(r.brewID);
    Json ingredients = Json::array();
    for (auto i : r.ingredients) ingredients.push_back(static_cast<int32_t>(i));
    j["ingredients"] = std::move(ingredients);
    j["latteArtMade"] = r.latteArtMade;
    return j;
}
Json W(const QL_GameStatisticSaveData& r) {
    Json j = Json::object();
    j["gameStatisticType"] = Text(r.gameStatisticType);
    j["targetAdditionalVarKey"] = Text(r.targetAdditionalVarKey);
    j["value"] = Float(r.value);
    return j;
}
Json W(const QL_AchievementSaveData& r) {
    Json j = Json::object();
    j["id"] = Text(r.id);
    j["progressList"] = List(r.progressList);
    j["completed"] = r.completed;
    return j;
}
Json W(const QL_CharacterSmartPhoneReaction& r) {
    Json j = Json::object();
    j["lastActiveAnimation"] = Text(r.lastActiveAnimation);
    j["loopLastActive"] = r.loopLastActive;
    j["lastActiveID"] = r.lastActiveID;
    j["characterName"] = Text(r.characterName);
    j["blockName"] = Text(r.blockName);
    return j;
}
Json W(const PortraitSpineAnimation& r) {
    Json j = Json::object();
    j["skeletonDataAsset"] = Text(r.skeletonDataAsset);
    j["trackID"] = r.trackID;
    j["animationName"] = Text(r.animationName);
    j["loop"] = r.loop;
    return j;
}
Json W(const QL_CharacterSaveData& r) {
    Json j = Json::object();
    j["charaName"] = Text(r.charaName);
    j["charaPortraitName"] = Text(r.charaPortraitName);
    j["charaPosition"] = Text(r.charaPosition);
    j["animationList"] = Records(r.animationList);
    j["showDrink"] = r.showDrink;
    j["showPhone"] = r.showPhone;
    return j;
}
Json W(const QL_ChatLogEntry& r) {
    Json j = Json::object();
    j["stringId"] = Text(r.stringId);
    j["characterName"] = Text(r.characterName);
    j["characterKey"] = Text(r.characterKey);
    j["nameColor"] = ColorJson(r.nameColor);
    return j;
}
Json W(const QL_SaveStateData& r) {
    Json j = Json::object();
    j["runningCommandIdx"] = r.runningCommandIdx;
    j["runningFlowchartLocID"] = Text(r.runningFlowchartLocID);
    j["runningBlockName"] = Text(r.runningBlockName);
    j["currentDay"] = r.currentDay;
    j["isBrewingDrink"] = r.isBrewingDrink;
    j["chatLog"] = r.chatLog ? Records(*r.chatLog) : Json(nullptr);
    j["characterSaveDataList"] = r.characterSaveDataList ? Records(*r.characterSaveDataList) : Json(nullptr);
    j["currentGameState"] = r.currentGameState;
    j["loopingBgm"] = r.loopingBgm;
    j["playingBgmKey"] = Text(r.playingBgmKey);
    j["cameraZoomSize"] = Float(r.cameraZoomSize);
    j["cameraPosition"] = Vec3(r.cameraPosition);
    j["cameraState"] = r.cameraState;
    j["startZoomBeforeBrewing"] = Float(r.startZoomBeforeBrewing);
    j["screenWidth"] = Float(0.0f);
    j["screenHeight"] = Float(0.0f);
    j["saveTime"] = Text(r.saveTime);
    j["charaPhone"] = Elem(r.charaPhone);
    j["trashCount"] = r.trashCount;
    j["affectionCalculationBoundKey"] = Text(r.affectionCalculationBoundKey);
    j["gameCleared"] = r.gameCleared;
    return j;
}

// ------------------------------------------------------------------ reading
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads members of one object; a missing member keeps its default, a wrong type is an error.
class Obj {
public:
    Obj(const Json& j, std::string path) : j_(j), path_(std::move(path)) {
        if (!j_.is_object()) throw ReadError(path_ + ": expected an object");
    }
    const Json* Find(const char* name) const {
        auto it = j_.find(name);
        return it == j_.end() ? nullptr : &*it;
    }
    std::string Path(const char* name) const { return path_ + "." + name; }

    void Text(const char* name, QL_Text& out) const {
        if (const Json* v = Find(name)) out = ReadText(*v, Path(name));
    }
    void Int(const char* name, int32_t& out) const {
        if (const Json* v = Find(name)) out = ReadInt(*v, Path(name));
    }
    void Float(const char* name, float& out) const {
        if (const Json* v = Find(name)) out = ReadFloat(*v, Path(name));
    }
    void Bool(const char* name, bool& out) const {
        if (const Json* v = Find(name)) out = ReadBool(*v, Path(name));
    }
    template <class E>
    void Enum(const char* name, E& out) const {
        if (const Json* v = Find(name)) out = static_cast<E>(ReadInt(*v, Path(name)));
    }

    static QL_Text ReadText(const Json& v, const std::string& path) {
        if (v.is_null()) return std::nullopt;
        if (!v.is_string()) throw ReadError(path + ": expected a text");
        return v.get<std::string>();
    }
    static int32_t ReadInt(const Json& v, const std::string& path) {
        if (v.is_number_integer()) {
            if (v.is_number_unsigned()) {
                const auto u = v.get<uint64_t>();
                if (u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(u);
            } else {
                const auto i = v.get<int64_t>();
                if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
                    return static_cast<int32_t>(i);
            }
            throw ReadError(path + ": number out of range");
        }
        if (v.is_number_float()) {
            const double d = v.get<double>();
            if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int32_t>::min() &&
                d <= std::numeric_limits<int32_t>::max())
                return static_cast<int32_t>(d);
        }
        throw ReadError(path + ": expected a whole number");
    }
    static float ReadFloat(const Json& v, const std::string& path) {
        if (v.is_null()) return 0.0f;  // a non-finite value is written as null
        if (!v.is_number()) throw ReadError(path + ": expected a number");
        const double d = v.get<double>();
        if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
            throw ReadError(path + ": number out of range");
        return static_cast<float>(d);
    }
    static bool ReadBool(const Json& v, const std::string& path) {
        if (!v.is_boolean()) throw ReadError(path + ": expected true or false");
        return v.get<bool>();
    }

private:
    const Json& j_;
    std::string path_;
};

const Json& ArrayAt(const Obj& o, const char* name, const Json& member) {
    if (!member.is_array()) throw ReadError(o.Path(name) + ": expected a list");
    return member;
}

void R(const Json& j, const std::string& path, QL_AffectionData& r);
void R(const Json& j, const std::string& path, QL_AffectionDayData& r);
void R(const Json& j, const std::string& path, QL_CharacterUnlockedData& r);
void R(const Json& j, const std::string& path, QL_DrinkSaveData& r);
void R(const Json& j, const std::string& path, QL_GallerySaveData& r);
void R(const Json& j, const std::string& path, QL_DayUnlockedSaveData& r);
void R(const Json& j, const std::string& path, QL_StoryArcData& r);
void R(const Json& j, const std::string& path, QL_BrewSaveData& r);
void R(const Json& j, const std::string& path, QL_GameStatisticSaveData& r);
void R(const Json& j, const std::string& path, QL_AchievementSaveData& r);
void R(const Json& j, const std::string& path, QL_SaveStateData& r);
void R(const Json& j, const std::string& path, QL_CharacterSmartPhoneReaction& r);
void R(const Json& j, const std::string& path, QL_CharacterSaveData& r);
void R(const Json& j, const std::string& path, PortraitSpineAnimation& r);
void R(const Json& j, const std::string& path, QL_ChatLogEntry& r);

template <class T>
std::shared_ptr<T> Record(const Json& j, const std::string& path) {
    if (j.is_null()) return nullptr;
    auto r = std::make_shared<T>();
    R(j, path, *r);
    return r;
}

void ReadElem(const Json& j, const std::string& path, int32_t& out) { out = Obj::ReadInt(j, path); }
void ReadElem(const Json& j, const std::string& path, std::string& out) {
    // Unused slots may hold null; live slots are checked by the table's validation.
    auto t = Obj::ReadText(j, path);
    out = t ? *t : std::string();
}
template <class T>
void ReadElem(const Json& j, const std::string& path, std::shared_ptr<T>& out) {
    out = Record<T>(j, path);
}

void ReadIntList(const Obj& o, const char* name, std::vector<int32_t>& out) {
    const Json* v = o.Find(name);
    if (!v) return;
    if (v->is_null()) {
        out.clear();
        return;
    }
    const Json& a = ArrayAt(o, name, *v);
    out.clear();
    out.reserve(a.size());
    for (size_t i = 0; i < a.size(); ++i) out.push_back(Obj::ReadInt(a[i], o.Path(name)));
}
void ReadTextList(const Obj& o, const char* name, std::vector<std::string>& out) {
    const Json* v = o.Find(name);
    if (!v) return;
    out.clear();
    if (v->is_null()) return;
    const Json& a = ArrayAt(o, name, *v);
    out.reserve(a.size());
    for (size_t i = 0; i < a.size(); ++i) {
        auto t = Obj::ReadText(a[i], o.Path(name));
        out.push_back(t ? *t : std::string());
    }
}
template <class T>
void ReadRecordList(const Obj& o, const char* name, std::vector<T>& out) {
    const Json* v = o.Find(name);
    if (!v) return;
    out.clear();
    if (v->is_null()) return;
    const Json& a = ArrayAt(o, name, *v);
    out.resize(a.size());
    for (size_t i = 0; i < a.size(); ++i) R(a[i], o.Path(name), out[i]);
}
template <class T>
void ReadSharedList(const Obj& o, const char* name, std::vector<std::shared_ptr<T>>& out) {
    const Json* v = o.Find(name);
    if (!v) return;
    out.clear();
    if (v->is_null()) return;
    const Json& a = ArrayAt(o, name, *v);
    out.reserve(a.size());
    for (size_t i = 0; i < a.size(); ++i) {
        auto r = Record<T>(a[i], o.Path(name));
        if (!r) throw ReadError(o.Path(name) + ": a record is missing");
        out.push_back(std::move(r));
    }
}

template <class K, class V>
void ReadTable(const Obj& o, const char* name, SerializableDictionary<K, V>& t) {
    const Json* v = o.Find(name);
    if (!v) return;
    const std::string path = o.Path(name);
    if (v->is_null()) {
        t = SerializableDictionary<K, V>();
        return;
    }
    Obj d(*v, path);
    SerializableDictionary<K, V> read;
    ReadIntList(d, "_Buckets", read._Buckets);
    ReadIntList(d, "_HashCodes", read._HashCodes);
    ReadIntList(d, "_Next", read._Next);
    d.Int("_Count", read._Count);
    d.Int("_Version", read._Version);
    d.Int("_FreeList", read._FreeList);
    d.Int("_FreeCount", read._FreeCount);
    auto readArray = [&](const char* member, auto& out) {
        const Json* a = d.Find(member);
        if (!a) return;
        out.clear();
        if (a->is_null()) return;
        ArrayAt(d, member, *a);
        out.resize(a->size());
        for (size_t i = 0; i < a->size(); ++i) {
            if constexpr (std::is_same_v<std::decay_t<decltype(out)>, std::vector<bool>>) {
                out[i] = (*a)[i].is_null() ? false : Obj::ReadBool((*a)[i], d.Path(member));
            } else {
                ReadElem((*a)[i], d.Path(member), out[i]);
            }
        }
    };
    readArray("_Keys", read._Keys);
    readArray("_Values", read._Values);
    std::string reason;
    if (!read.Validate(reason)) throw ReadError(path + ": " + reason);
    if constexpr (!std::is_same_v<V, bool> && !std::is_same_v<V, int32_t>) {
        for (int32_t i = 0; i < read._Count; ++i) {
            const auto s = static_cast<size_t>(i);
            if (read._HashCodes[s] >= 0 && !read._Values[s]) throw ReadError(path + ": a live entry has no record");
        }
    }
    static_cast<SerializableDictionary<K, V>&>(t) = std::move(read);
}

void R(const Json& j, const std::string& path, QL_AffectionData& r) {
    Obj o(j, path);
    o.Text("affectionKey", r.affectionKey);
    o.Int("affectionValue", r.affectionValue);
}
void R(const Json& j, const std::string& path, QL_AffectionDayData& r) {
    Obj o(j, path);
    ReadTable(o, "affectionDayDataDictionary", r.affectionDayDataDictionary);
}
void R(const Json& j, const std::string& path, QL_CharacterUnlockedData& r) {
    Obj o(j, path);
    o.Text("key", r.key);
    ReadIntList(o, "unlockedDescriptionIndex", r.unlockedDescriptionIndex);
    o.Int("lastLevel", r.lastLevel);
    o.Bool("introducedSelf", r.introducedSelf);
    o.Int("photoProfileSocialMediaIndex", r.photoProfileSocialMediaIndex);
    o.Bool("notification", r.notification);
    ReadTable(o, "affectionData", r.affectionData);
}
void R(const Json& j, const std::string& path, QL_DrinkSaveData& r) {
    Obj o(j, path);
    o.Text("drinkKey", r.drinkKey);
    o.Bool("newDrink", r.newDrink);
}
void R(const Json& j, const std::string& path, QL_GallerySaveData& r) {
    Obj o(j, path);
    o.Text("galleryKey", r.galleryKey);
    o.Bool("viewed", r.viewed);
    o.Bool("isUnlocked", r.isUnlocked);
}
void R(const Json& j, const std::string& path, QL_DayUnlockedSaveData& r) {
    Obj o(j, path);
    o.Bool("dayFinished", r.dayFinished);
    ReadTextList(o, "characterKeyList", r.characterKeyList);
}
void R(const Json& j, const std::string& path, QL_StoryArcData& r) {
    Obj o(j, path);
    o.Text("arcKey", r.arcKey);
    o.Enum("endingStatus", r.endingStatus);
}
void R(const Json& j, const std::string& path, QL_BrewSaveData& r) {
    Obj o(j, path);
    o.Text("brewID", r.brewID);
    std::vector<int32_t> ingredients;
    ReadIntList(o, "ingredients", ingredients);
    r.ingredients.clear();
    for (int32_t i : ingredients) r.ingredients.push_back(static_cast<QL_Static::Ingredients>(i));
    o.Bool("latteArtMade", r.latteArtMade);
}
void R(const Json& j, const std::string& path, QL_GameStatisticSaveData& r) {
    Obj o(j, path);
    o.Text("gameStatisticType", r.gameStatisticType);
    o.Text("targetAdditionalVarKey", r.targetAdditionalVarKey);
    o.Float("value", r.value);
}
void R(const Json& j, const std::string& path, QL_AchievementSaveData& r) {
    Obj o(j, path);
    o.Text("id", r.id);
    if (const Json* v = o.Find("progressList")) {
        r.progressList.clear();
        if (!v->is_null()) {
            const Json& a = ArrayAt(o, "progressList", *v);
            for (size_t i = 0; i < a.size(); ++i) r.progressList.push_back(Obj::ReadFloat(a[i], o.Path("progressList")));
        }
    }
    o.Bool("completed", r.completed);
}
void R(const Json& j, const std::string& path, QL_CharacterSmartPhoneReaction& r) {
    Obj o(j, path);
    o.Text("lastActiveAnimation", r.lastActiveAnimation);
    o.Bool("loopLastActive", r.loopLastActive);
    o.Int("lastActiveID", r.lastActiveID);
    o.Text("characterName", r.characterName);
    o.Text("blockName", r.blockName);
}
void R(const Json& j, const std::string& path, PortraitSpineAnimation& r) {
    Obj o(j, path);
    o.Text("skeletonDataAsset", r.skeletonDataAsset);
    o.Int("trackID", r.trackID);
    o.Text("animationName", r.animationName);
    o.Bool("loop", r.loop);
}
void R(const Json& j, const std::string& path, QL_CharacterSaveData& r) {
    Obj o(j, path);
    o.Text("charaName", r.charaName);
    o.Text("charaPortraitName", r.charaPortraitName);
    o.Text("charaPosition", r.charaPosition);
    ReadRecordList(o, "animationList", r.animationList);
    o.Bool("showDrink", r.showDrink);
    o.Bool("showPhone", r.showPhone);
}
void R(const Json& j, const std::string& path, QL_ChatLogEntry& r) {
    Obj o(j, path);
    o.Text("stringId", r.stringId);
    o.Text("characterName", r.characterName);
    o.Text("characterKey", r.characterKey);
    if (const Json* c = o.Find("nameColor")) {
        Obj co(*c, o.Path("nameColor"));
        co.Float("r", r.nameColor.r);
        co.Float("g", r.nameColor.g);
        co.Float("b", r.nameColor.b);
        co.Float("a", r.nameColor.a);
    }
}
template <class T>
void ReadOptionalList(const Obj& o, const char* name, std::optional<std::vector<T>>& out) {
    const Json* v = o.Find(name);
    if (!v) return;
    if (v->is_null()) {
        out.reset();
        return;
    }
    out.emplace();
    ReadRecordList(o, name, *out);
}
void R(const Json& j, const std::string& path, QL_SaveStateData& r) {
    Obj o(j, path);
    o.Int("runningCommandIdx", r.runningCommandIdx);
    o.Text("runningFlowchartLocID", r.runningFlowchartLocID);
    o.Text("runningBlockName", r.runningBlockName);
    o.Int("currentDay", r.currentDay);
    o.Bool("isBrewingDrink", r.isBrewingDrink);
    ReadOptionalList(o, "chatLog", r.chatLog);
    ReadOptionalList(o, "characterSaveDataList", r.characterSaveDataList);
    o.Int("currentGameState", r.currentGameState);
    o.Bool("loopingBgm", r.loopingBgm);
    o.Text("playingBgmKey", r.playingBgmKey);
    o.Float("cameraZoomSize", r.cameraZoomSize);
    if (const Json* c = o.Find("cameraPosition")) {
        Obj co(*c, o.Path("cameraPosition"));
        co.Float("x", r.cameraPosition.x);
        co.Float("y", r.cameraPosition.y);
        co.Float("z", r.cameraPosition.z);
    }
    o.Int("cameraState", r.cameraState);
    o.Float("startZoomBeforeBrewing", r.startZoomBeforeBrewing);
    o.Text("saveTime", r.saveTime);
    if (const Json* c = o.Find("charaPhone")) r.charaPhone = Record<QL_CharacterSmartPhoneReaction>(*c, o.Path("charaPhone"));
    o.Int("trashCount", r.trashCount);
    o.Text("affectionCalculationBoundKey", r.affectionCalculationBoundKey);
    o.Bool("gameCleared", r.gameCleared);
}

void R(const Json& j, const std::string& path, QL_ProfileData& r) {
    Obj o(j, path);
    o.Text("playerIdProfileData", r.playerIdProfileData);
    o.Text("idProfileData", r.idProfileData);
    o.Text("profileName", r.profileName);
    o.Text("profileCreationTime", r.profileCreationTime);
    ReadSharedList(o, "unlockedCharacterDataList", r.unlockedCharacterDataList);
    ReadSharedList(o, "unlockedDrinkList", r.unlockedDrinkList);
    ReadTable(o, "unlockedGalleryDictionary", r.unlockedGalleryDictionary);
    ReadTable(o, "unlockedDayList", r.unlockedDayList);
    ReadTable(o, "storyArcList", r.storyArcList);
    ReadTextList(o, "dialoguesList", r.dialoguesList);
    if (const Json* q = o.Find("quickSaveData")) r.quickSaveData = Record<QL_SaveStateData>(*q, o.Path("quickSaveData"));
    o.Bool("showContinue", r.showContinue);
    o.Bool("gameCleared", r.gameCleared);
    o.Int("maxDayReached", r.maxDayReached);
    o.Int("baristaPoint", r.baristaPoint);
    ReadTable(o, "brewData", r.brewData);
    ReadTable(o, "musicSongPlayedSaveData", r.musicSongPlayedSaveData);
    ReadTable(o, "gameStatisticSaveDataDictionary", r.gameStatisticSaveDataDictionary);
    ReadTable(o, "achievementSaveDataDictionary", r.achievementSaveDataDictionary);
    o.Text("buildVersion", r.buildVersion);
}

void R(const Json& j, const std::string& path, QL_SettingData& r) {
    Obj o(j, path);
    o.Text("currentLanguage", r.currentLanguage);
    o.Text("resolutionString", r.resolutionString);
    o.Bool("fullScreen", r.fullScreen);
    o.Float("sFXVolume", r.sFXVolume);
    o.Float("bGMVolume", r.bGMVolume);
    o.Float("ambienceVolume", r.ambienceVolume);
    o.Bool("autoDialogue", r.autoDialogue);
    o.Bool("skipAllText", r.skipAllText);
    o.Text("buildVersion", r.buildVersion);
    o.Enum("dialogueSpeed", r.dialogueSpeed);
}

std::string_view StripBom(std::string_view text) {
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
        static_cast<unsigned char>(text[2]) == 0xBF)
        text.remove_prefix(3);
    return text;
}

template <class T>
std::shared_ptr<T> Parse(std::string_view text, std::string& error) {
    try {
        text = StripBom(text);
        // The parser and the document's destruction are iterative, so deep nesting is safe.
        Json j = Json::parse(text.begin(), text.end());
        if (j.is_null()) {
            error = "no record in the text";
            return nullptr;
        }
        auto record = std::make_shared<T>();
        R(j, "$", *record);
        return record;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace

Json ToJson(const QL_ProfileData& r) {
    Json j = Json::object();
    j["playerIdProfileData"] = Text(r.playerIdProfileData);
    j["idProfileData"] = Text(r.idProfileData);
    j["profileName"] = Text(r.profileName);
    j["profileCreationTime"] = Text(r.profileCreationTime);
    j["unlockedCharacterDataList"] = List(r.unlockedCharacterDataList);
    j["unlockedDrinkList"] = List(r.unlockedDrinkList);
    j["unlockedGalleryDictionary"] = Table(r.unlockedGalleryDictionary);
    j["unlockedDayList"] = Table(r.unlockedDayList);
    j["storyArcList"] = Table(r.storyArcList);
    j["dialoguesList"] = List(r.dialoguesList);
    j["quickSaveData"] = Elem(r.quickSaveData);
    j["showContinue"] = r.showContinue;
    j["gameCleared"] = r.gameCleared;
    j["maxDayReached"] = r.maxDayReached;
    j["baristaPoint"] = r.baristaPoint;
    j["brewData"] = Table(r.brewData);
    j["musicSongPlayedSaveData"] = Table(r.musicSongPlayedSaveData);
    j["gameStatisticSaveDataDictionary"] = Table(r.gameStatisticSaveDataDictionary);
    j["achievementSaveDataDictionary"] = Table(r.achievementSaveDataDictionary);
    j["buildVersion"] = Text(r.buildVersion);
    return j;
}

Json ToJson(const QL_SettingData& r) {
    Json j = Json::object();
    j["currentLanguage"] = Text(r.currentLanguage);
    j["resolutionString"] = Text(r.resolutionString);
    j["fullScreen"] = r.fullScreen;
    j["sFXVolume"] = Float(r.sFXVolume);
    j["bGMVolume"] = Float(r.bGMVolume);
    j["ambienceVolume"] = Float(r.ambienceVolume);
    j["autoDialogue"] = r.autoDialogue;
    j["skipAllText"] = r.skipAllText;
    j["buildVersion"] = Text(r.buildVersion);
    j["dialogueSpeed"] = static_cast<int32_t>(r.dialogueSpeed);
    return j;
}

Json ToJson(const QL_SaveStateData& state) { return W(state); }

std::string Dump(const Json& json) {
    // Invalid UTF-8 in a text is replaced rather than failing the whole save.
    return json.dump(4, ' ', false, Json::error_handler_t::replace);
}

std::shared_ptr<QL_ProfileData> ParseProfile(std::string_view text, std::string& error) {
    return Parse<QL_ProfileData>(text, error);
}
std::shared_ptr<QL_SettingData> ParseSettings(std::string_view text, std::string& error) {
    return Parse<QL_SettingData>(text, error);
}
std::shared_ptr<QL_SaveStateData> ParseSaveState(std::string_view text, std::string& error) {
    return Parse<QL_SaveStateData>(text, error);
}

}  // namespace ql_json

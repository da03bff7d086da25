#include "game/persistence/QL_PersistenceJson.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "engine/platform/JsonDocument.h"
#include "engine/platform/JsonNumber.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SettingData.h"

namespace ql_json {
namespace {

// ------------------------------------------------------------------ writing
// Records are written straight to text (no document in between): the same pretty form as the
// JSON library's four-space dump, at a fraction of the cost for a large profile.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    // The member name of the next value of an object.
    void Key(std::string_view name) {
        Separate();
        String(name);
        out_ += ": ";
        keyed_ = true;
    }

    void Null() { Value("null"); }
    void Bool(bool v) { Value(v ? "true" : "false"); }
    void Int(int32_t v) {
        char buffer[16];
        auto r = std::to_chars(buffer, buffer + sizeof(buffer), v);
        Value(std::string_view(buffer, static_cast<size_t>(r.ptr - buffer)));
    }
    void Float(float v) {
        if (!std::isfinite(v)) return Null();  // JSON has no form for these; read back as 0
        char buffer[32];
        auto r = std::to_chars(buffer, buffer + sizeof(buffer) - 2, v);
        size_t n = static_cast<size_t>(r.ptr - buffer);
        if (std::string_view(buffer, n).find_first_of(".e") == std::string_view::npos) {
            buffer[n++] = '.';
            buffer[n++] = '0';
        }
        Value(std::string_view(buffer, n));
    }
    void Text(std::string_view v) {
        Separate();
        String(v);
    }
    void Text(const QL_Text& v) {
        if (v)
            Text(std::string_view(*v));
        else
            Null();
    }

private:
    void Indent() { out_.append(static_cast<size_t>(depth_) * 4, ' '); }
    // Places the next value: after a key nothing; in a list a line break, comma and indent.
    void Separate() {
        if (keyed_) {
            keyed_ = false;
            return;
        }
        if (depth_ == 0) return;
        out_ += first_.back() ? "\n" : ",\n";
        first_.back() = false;
        Indent();
    }
    void Value(std::string_view text) {
        Separate();
        out_ += text;
    }
    void Open(char c) {
        Separate();
        out_ += c;
        first_.push_back(true);
        ++depth_;
    }
    void Close(char c) {
        --depth_;
        const bool empty = first_.back();
        first_.pop_back();
        if (!empty) {
            out_ += '\n';
            Indent();
        }
        out_ += c;
    }
    void String(std::string_view s) {
        out_ += '"';
        size_t i = 0;
        const size_t n = s.size();
        while (i < n) {
            const auto c = static_cast<unsigned char>(s[i]);
            if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
                size_t j = i + 1;
                while (j < n) {
                    const auto d = static_cast<unsigned char>(s[j]);
                    if (d < 0x20 || d >= 0x80 || d == '"' || d == '\\') break;
                    ++j;
                }
                out_.append(s.data() + i, j - i);
                i = j;
                continue;
            }
            if (c < 0x80) {
                switch (c) {
                    case '"': out_ += "\\\""; break;
                    case '\\': out_ += "\\\\"; break;
                    case '\b': out_ += "\\b"; break;
                    case '\f': out_ += "\\f"; break;
                    case '\n': out_ += "\\n"; break;
                    case '\r': out_ += "\\r"; break;
                    case '\t': out_ += "\\t"; break;
                    default: {
                        char u[8];
                        std::snprintf(u, sizeof(u), "\\u%04x", c);
                        out_ += u;
                    }
                }
                ++i;
                continue;
            }
            // A well-formed UTF-8 sequence is copied; a malformed byte becomes U+FFFD.
            const size_t len = engine::platform::Utf8SequenceLength(reinterpret_cast<const unsigned char*>(s.data()) + i, s.size() - i);
            if (len == 0) {
                out_ += "\xEF\xBF\xBD";
                ++i;
            } else {
                out_.append(s.data() + i, len);
                i += len;
            }
        }
        out_ += '"';
    }

    std::string& out_;
    int depth_ = 0;
    bool keyed_ = false;
    std::vector<bool> first_;
};

void W(Writer& w, const QL_AffectionData& r);
void W(Writer& w, const QL_AffectionDayData& r);
void W(Writer& w, const QL_CharacterUnlockedData& r);
void W(Writer& w, const QL_DrinkSaveData& r);
void W(Writer& w, const QL_GallerySaveData& r);
void W(Writer& w, const QL_DayUnlockedSaveData& r);
void W(Writer& w, const QL_StoryArcData& r);
void W(Writer& w, const QL_BrewSaveData& r);
void W(Writer& w, const QL_GameStatisticSaveData& r);
void W(Writer& w, const QL_AchievementSaveData& r);
void W(Writer& w, const QL_SaveStateData& r);
void W(Writer& w, const QL_CharacterSmartPhoneReaction& r);
void W(Writer& w, const QL_CharacterSaveData& r);
void W(Writer& w, const PortraitSpineAnimation& r);
void W(Writer& w, const QL_ChatLogEntry& r);

void Elem(Writer& w, int32_t v) { w.Int(v); }
void Elem(Writer& w, const std::string& v) { w.Text(std::string_view(v)); }
template <class T>
void Elem(Writer& w, const std::shared_ptr<T>& v) {
    if (v)
        W(w, *v);
    else
        w.Null();
}
void Elem(Writer& w, float v) { w.Float(v); }
template <class T>
void List(Writer& w, const std::vector<T>& list) {
    w.BeginArray();
    for (const auto& e : list) Elem(w, e);
    w.EndArray();
}
template <class T>
void Records(Writer& w, const std::vector<T>& list) {
    w.BeginArray();
    for (const auto& e : list) W(w, e);
    w.EndArray();
}

template <class K, class V>
void Table(Writer& w, const SerializableDictionary<K, V>& t) {
    w.BeginObject();
    w.Key("_Buckets");
    List(w, t._Buckets);
    w.Key("_HashCodes");
    List(w, t._HashCodes);
    w.Key("_Next");
    List(w, t._Next);
    w.Key("_Count");
    w.Int(t._Count);
    w.Key("_Version");
    w.Int(t._Version);
    w.Key("_FreeList");
    w.Int(t._FreeList);
    w.Key("_FreeCount");
    w.Int(t._FreeCount);
    w.Key("_Keys");
    List(w, t._Keys);
    w.Key("_Values");
    w.BeginArray();
    for (size_t i = 0; i < t._Values.size(); ++i) {
        if constexpr (std::is_same_v<V, bool>)
            w.Bool(static_cast<bool>(t._Values[i]));
        else
            Elem(w, t._Values[i]);
    }
    w.EndArray();
    w.EndObject();
}

void Vec3(Writer& w, const engine::Vector3& v) {
    w.BeginObject();
    w.Key("x");
    w.Float(v.x);
    w.Key("y");
    w.Float(v.y);
    w.Key("z");
    w.Float(v.z);
    w.EndObject();
}

void W(Writer& w, const QL_AffectionData& r) {
    w.BeginObject();
    w.Key("affectionKey");
    w.Text(r.affectionKey);
    w.Key("affectionValue");
    w.Int(r.affectionValue);
    w.EndObject();
}
void W(Writer& w, const QL_AffectionDayData& r) {
    w.BeginObject();
    w.Key("affectionDayDataDictionary");
    Table(w, r.affectionDayDataDictionary);
    w.EndObject();
}
void W(Writer& w, const QL_CharacterUnlockedData& r) {
    w.BeginObject();
    w.Key("key");
    w.Text(r.key);
    w.Key("unlockedDescriptionIndex");
    List(w, r.unlockedDescriptionIndex);
    w.Key("lastLevel");
    w.Int(r.lastLevel);
    w.Key("introducedSelf");
    w.Bool(r.introducedSelf);
    w.Key("photoProfileSocialMediaIndex");
    w.Int(r.photoProfileSocialMediaIndex);
    w.Key("notification");
    w.Bool(r.notification);
    w.Key("affectionData");
    Table(w, r.affectionData);
    w.EndObject();
}
void W(Writer& w, const QL_DrinkSaveData& r) {
    w.BeginObject();
    w.Key("drinkKey");
    w.Text(r.drinkKey);
    w.Key("newDrink");
    w.Bool(r.newDrink);
    w.EndObject();
}
void W(Writer& w, const QL_GallerySaveData& r) {
    w.BeginObject();
    w.Key("galleryKey");
    w.Text(r.galleryKey);
    w.Key("viewed");
    w.Bool(r.viewed);
    w.Key("isUnlocked");
    w.Bool(r.isUnlocked);
    w.EndObject();
}
void W(Writer& w, const QL_DayUnlockedSaveData& r) {
    w.BeginObject();
    w.Key("dayFinished");
    w.Bool(r.dayFinished);
    w.Key("characterKeyList");
    List(w, r.characterKeyList);
    w.EndObject();
}
void W(Writer& w, const QL_StoryArcData& r) {
    w.BeginObject();
    w.Key("arcKey");
    w.Text(r.arcKey);
    w.Key("endingStatus");
    w.Int(static_cast<int32_t>(r.endingStatus));
    w.EndObject();
}
void W(Writer& w, const QL_BrewSaveData& r) {
    w.BeginObject();
    w.Key("brewID");
    w.Text(r.brewID);
    w.Key("ingredients");
    w.BeginArray();
    for (auto i : r.ingredients) w.Int(static_cast<int32_t>(i));
    w.EndArray();
    w.Key("latteArtMade");
    w.Bool(r.latteArtMade);
    w.EndObject();
}
void W(Writer& w, const QL_GameStatisticSaveData& r) {
    w.BeginObject();
    w.Key("gameStatisticType");
    w.Text(r.gameStatisticType);
    w.Key("targetAdditionalVarKey");
    w.Text(r.targetAdditionalVarKey);
    w.Key("value");
    w.Float(r.value);
    w.EndObject();
}
void W(Writer& w, const QL_AchievementSaveData& r) {
    w.BeginObject();
    w.Key("id");
    w.Text(r.id);
    w.Key("progressList");
    List(w, r.progressList);
    w.Key("completed");
    w.Bool(r.completed);
    w.EndObject();
}
void W(Writer& w, const QL_CharacterSmartPhoneReaction& r) {
    w.BeginObject();
    w.Key("lastActiveAnimation");
    w.Text(r.lastActiveAnimation);
    w.Key("loopLastActive");
    w.Bool(r.loopLastActive);
    w.Key("lastActiveID");
    w.Int(r.lastActiveID);
    w.Key("characterName");
    w.Text(r.characterName);
    w.Key("blockName");
    w.Text(r.blockName);
    w.EndObject();
}
void W(Writer& w, const PortraitSpineAnimation& r) {
    w.BeginObject();
    w.Key("skeletonDataAsset");
    w.Text(r.skeletonDataAsset);
    w.Key("trackID");
    w.Int(r.trackID);
    w.Key("animationName");
    w.Text(r.animationName);
    w.Key("loop");
    w.Bool(r.loop);
    w.EndObject();
}
void W(Writer& w, const QL_CharacterSaveData& r) {
    w.BeginObject();
    w.Key("charaName");
    w.Text(r.charaName);
    w.Key("charaPortraitName");
    w.Text(r.charaPortraitName);
    w.Key("charaPosition");
    w.Text(r.charaPosition);
    w.Key("animationList");
    Records(w, r.animationList);
    w.Key("showDrink");
    w.Bool(r.showDrink);
    w.Key("showPhone");
    w.Bool(r.showPhone);
    w.EndObject();
}
void W(Writer& w, const QL_ChatLogEntry& r) {
    w.BeginObject();
    w.Key("stringId");
    w.Text(r.stringId);
    w.Key("characterName");
    w.Text(r.characterName);
    w.Key("characterKey");
    w.Text(r.characterKey);
    w.Key("nameColor");
    w.BeginObject();
    w.Key("r");
    w.Float(r.nameColor.r);
    w.Key("g");
    w.Float(r.nameColor.g);
    w.Key("b");
    w.Float(r.nameColor.b);
    w.Key("a");
    w.Float(r.nameColor.a);
    w.EndObject();
    w.EndObject();
}
template <class T>
void OptionalRecords(Writer& w, const std::optional<std::vector<T>>& list) {
    if (list)
        Records(w, *list);
    else
        w.Null();
}
void W(Writer& w, const QL_SaveStateData& r) {
    w.BeginObject();
    w.Key("runningCommandIdx");
    w.Int(r.runningCommandIdx);
    w.Key("runningFlowchartLocID");
    w.Text(r.runningFlowchartLocID);
    w.Key("runningBlockName");
    w.Text(r.runningBlockName);
    w.Key("currentDay");
    w.Int(r.currentDay);
    w.Key("isBrewingDrink");
    w.Bool(r.isBrewingDrink);
    w.Key("chatLog");
    OptionalRecords(w, r.chatLog);
    w.Key("characterSaveDataList");
    OptionalRecords(w, r.characterSaveDataList);
    w.Key("currentGameState");
    w.Int(r.currentGameState);
    w.Key("loopingBgm");
    w.Bool(r.loopingBgm);
    w.Key("playingBgmKey");
    w.Text(r.playingBgmKey);
    w.Key("cameraZoomSize");
    w.Float(r.cameraZoomSize);
    w.Key("cameraPosition");
    Vec3(w, r.cameraPosition);
    w.Key("cameraState");
    w.Int(r.cameraState);
    w.Key("startZoomBeforeBrewing");
    w.Float(r.startZoomBeforeBrewing);
    w.Key("screenWidth");
    w.Float(0.0f);
    w.Key("screenHeight");
    w.Float(0.0f);
    w.Key("saveTime");
    w.Text(r.saveTime);
    w.Key("charaPhone");
    Elem(w, r.charaPhone);
    w.Key("trashCount");
    w.Int(r.trashCount);
    w.Key("affectionCalculationBoundKey");
    w.Text(r.affectionCalculationBoundKey);
    w.Key("gameCleared");
    w.Bool(r.gameCleared);
    w.EndObject();
}

void W(Writer& w, const QL_ProfileData& r) {
    w.BeginObject();
    w.Key("playerIdProfileData");
    w.Text(r.playerIdProfileData);
    w.Key("idProfileData");
    w.Text(r.idProfileData);
    w.Key("profileName");
    w.Text(r.profileName);
    w.Key("profileCreationTime");
    w.Text(r.profileCreationTime);
    w.Key("unlockedCharacterDataList");
    List(w, r.unlockedCharacterDataList);
    w.Key("unlockedDrinkList");
    List(w, r.unlockedDrinkList);
    w.Key("unlockedGalleryDictionary");
    Table(w, r.unlockedGalleryDictionary);
    w.Key("unlockedDayList");
    Table(w, r.unlockedDayList);
    w.Key("storyArcList");
    Table(w, r.storyArcList);
    w.Key("dialoguesList");
    List(w, r.dialoguesList);
    w.Key("quickSaveData");
    Elem(w, r.quickSaveData);
    w.Key("showContinue");
    w.Bool(r.showContinue);
    w.Key("gameCleared");
    w.Bool(r.gameCleared);
    w.Key("maxDayReached");
    w.Int(r.maxDayReached);
    w.Key("baristaPoint");
    w.Int(r.baristaPoint);
    w.Key("brewData");
    Table(w, r.brewData);
    w.Key("musicSongPlayedSaveData");
    Table(w, r.musicSongPlayedSaveData);
    w.Key("gameStatisticSaveDataDictionary");
    Table(w, r.gameStatisticSaveDataDictionary);
    w.Key("achievementSaveDataDictionary");
    Table(w, r.achievementSaveDataDictionary);
    w.Key("buildVersion");
    w.Text(r.buildVersion);
    w.EndObject();
}

void W(Writer& w, const QL_SettingData& r) {
    w.BeginObject();
    w.Key("currentLanguage");
    w.Text(r.currentLanguage);
    w.Key("resolutionString");
    w.Text(r.resolutionString);
    w.Key("fullScreen");
    w.Bool(r.fullScreen);
    w.Key("sFXVolume");
    w.Float(r.sFXVolume);
    w.Key("bGMVolume");
    w.Float(r.bGMVolume);
    w.Key("ambienceVolume");
    w.Float(r.ambienceVolume);
    w.Key("autoDialogue");
    w.Bool(r.autoDialogue);
    w.Key("skipAllText");
    w.Bool(r.skipAllText);
    w.Key("buildVersion");
    w.Text(r.buildVersion);
    w.Key("dialogueSpeed");
    w.Int(static_cast<int32_t>(r.dialogueSpeed));
    w.EndObject();
}

// ------------------------------------------------------------------ reading
using RJson = engine::platform::JsonDocument::Value;

struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads members of one object; a missing member keeps its default, a wrong type is an error.
class Obj {
public:
    Obj(const RJson& j, std::string path) : j_(j), path_(std::move(path)) {
        if (!j_.is_object()) throw ReadError(path_ + ": expected an object");
    }
    std::optional<RJson> Find(const char* name) const { return j_.find(name); }
    std::string Path(const char* name) const { return path_ + "." + name; }

    void Text(const char* name, QL_Text& out) const {
        if (auto v = Find(name)) out = ReadText(*v, Path(name));
    }
    void Int(const char* name, int32_t& out) const {
        if (auto v = Find(name)) out = ReadInt(*v, Path(name));
    }
    void Float(const char* name, float& out) const {
        if (auto v = Find(name)) out = ReadFloat(*v, Path(name));
    }
    void Bool(const char* name, bool& out) const {
        if (auto v = Find(name)) out = ReadBool(*v, Path(name));
    }
    template <class E>
    void Enum(const char* name, E& out) const {
        if (auto v = Find(name)) out = static_cast<E>(ReadInt(*v, Path(name)));
    }

    static QL_Text ReadText(const RJson& v, const std::string& path) {
        if (v.is_null()) return std::nullopt;
        if (!v.is_string()) throw ReadError(path + ": expected a text");
        return v.AsString();
    }
    static int32_t ReadInt(const RJson& v, const std::string& path) {
        if (v.is_number_integer()) {
            if (v.is_number_unsigned()) {
                const auto u = v.AsUInt64();
                if (u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(u);
            } else {
                const auto i = v.AsInt64();
                if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
                    return static_cast<int32_t>(i);
            }
            throw ReadError(path + ": number out of range");
        }
        if (v.is_number_float()) {
            const double d = v.AsDouble();
            if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int32_t>::min() &&
                d <= std::numeric_limits<int32_t>::max())
                return static_cast<int32_t>(d);
        }
        throw ReadError(path + ": expected a whole number");
    }
    static float ReadFloat(const RJson& v, const std::string& path) {
        if (v.is_null()) return 0.0f;  // a non-finite value is written as null
        if (!v.is_number()) throw ReadError(path + ": expected a number");
        const double d = v.AsDouble();
        if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
            throw ReadError(path + ": number out of range");
        return static_cast<float>(d);
    }
    static bool ReadBool(const RJson& v, const std::string& path) {
        if (!v.is_boolean()) throw ReadError(path + ": expected true or false");
        return v.AsBool();
    }

private:
    RJson j_;
    std::string path_;
};

RJson ArrayAt(const Obj& o, const char* name, const RJson& member) {
    if (!member.is_array()) throw ReadError(o.Path(name) + ": expected a list");
    return member;
}

void R(const RJson& j, const std::string& path, QL_AffectionData& r);
void R(const RJson& j, const std::string& path, QL_AffectionDayData& r);
void R(const RJson& j, const std::string& path, QL_CharacterUnlockedData& r);
void R(const RJson& j, const std::string& path, QL_DrinkSaveData& r);
void R(const RJson& j, const std::string& path, QL_GallerySaveData& r);
void R(const RJson& j, const std::string& path, QL_DayUnlockedSaveData& r);
void R(const RJson& j, const std::string& path, QL_StoryArcData& r);
void R(const RJson& j, const std::string& path, QL_BrewSaveData& r);
void R(const RJson& j, const std::string& path, QL_GameStatisticSaveData& r);
void R(const RJson& j, const std::string& path, QL_AchievementSaveData& r);
void R(const RJson& j, const std::string& path, QL_SaveStateData& r);
void R(const RJson& j, const std::string& path, QL_CharacterSmartPhoneReaction& r);
void R(const RJson& j, const std::string& path, QL_CharacterSaveData& r);
void R(const RJson& j, const std::string& path, PortraitSpineAnimation& r);
void R(const RJson& j, const std::string& path, QL_ChatLogEntry& r);

template <class T>
std::shared_ptr<T> Record(const RJson& j, const std::string& path) {
    if (j.is_null()) return nullptr;
    auto r = std::make_shared<T>();
    R(j, path, *r);
    return r;
}

void ReadElem(const RJson& j, const std::string& path, int32_t& out) { out = Obj::ReadInt(j, path); }
void ReadElem(const RJson& j, const std::string& path, std::string& out) {
    // Unused slots may hold null; live slots are checked by the table's validation.
    auto t = Obj::ReadText(j, path);
    out = t ? *t : std::string();
}
template <class T>
void ReadElem(const RJson& j, const std::string& path, std::shared_ptr<T>& out) {
    out = Record<T>(j, path);
}

void ReadIntList(const Obj& o, const char* name, std::vector<int32_t>& out) {
    std::optional<RJson> v = o.Find(name);
    if (!v) return;
    if (v->is_null()) {
        out.clear();
        return;
    }
    const RJson a = ArrayAt(o, name, *v);
    out.clear();
    out.reserve(a.size());
    for (size_t i = 0; i < a.size(); ++i) out.push_back(Obj::ReadInt(a[i], o.Path(name)));
}
void ReadTextList(const Obj& o, const char* name, std::vector<std::string>& out) {
    std::optional<RJson> v = o.Find(name);
    if (!v) return;
    out.clear();
    if (v->is_null()) return;
    const RJson a = ArrayAt(o, name, *v);
    out.reserve(a.size());
    for (size_t i = 0; i < a.size(); ++i) {
        auto t = Obj::ReadText(a[i], o.Path(name));
        out.push_back(t ? *t : std::string());
    }
}
template <class T>
void ReadRecordList(const Obj& o, const char* name, std::vector<T>& out) {
    std::optional<RJson> v = o.Find(name);
    if (!v) return;
    out.clear();
    if (v->is_null()) return;
    const RJson a = ArrayAt(o, name, *v);
    out.resize(a.size());
    for (size_t i = 0; i < a.size(); ++i) R(a[i], o.Path(name), out[i]);
}
template <class T>
void ReadSharedList(const Obj& o, const char* name, std::vector<std::shared_ptr<T>>& out) {
    std::optional<RJson> v = o.Find(name);
    if (!v) return;
    out.clear();
    if (v->is_null()) return;
    const RJson a = ArrayAt(o, name, *v);
    out.reserve(a.size());
    for (size_t i = 0; i < a.size(); ++i) {
        auto r = Record<T>(a[i], o.Path(name));
        if (!r) throw ReadError(o.Path(name) + ": a record is missing");
        out.push_back(std::move(r));
    }
}

template <class K, class V>
void ReadTable(const Obj& o, const char* name, SerializableDictionary<K, V>& t) {
    std::optional<RJson> v = o.Find(name);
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
        std::optional<RJson> a = d.Find(member);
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

void R(const RJson& j, const std::string& path, QL_AffectionData& r) {
    Obj o(j, path);
    o.Text("affectionKey", r.affectionKey);
    o.Int("affectionValue", r.affectionValue);
}
void R(const RJson& j, const std::string& path, QL_AffectionDayData& r) {
    Obj o(j, path);
    ReadTable(o, "affectionDayDataDictionary", r.affectionDayDataDictionary);
}
void R(const RJson& j, const std::string& path, QL_CharacterUnlockedData& r) {
    Obj o(j, path);
    o.Text("key", r.key);
    ReadIntList(o, "unlockedDescriptionIndex", r.unlockedDescriptionIndex);
    o.Int("lastLevel", r.lastLevel);
    o.Bool("introducedSelf", r.introducedSelf);
    o.Int("photoProfileSocialMediaIndex", r.photoProfileSocialMediaIndex);
    o.Bool("notification", r.notification);
    ReadTable(o, "affectionData", r.affectionData);
}
void R(const RJson& j, const std::string& path, QL_DrinkSaveData& r) {
    Obj o(j, path);
    o.Text("drinkKey", r.drinkKey);
    o.Bool("newDrink", r.newDrink);
}
void R(const RJson& j, const std::string& path, QL_GallerySaveData& r) {
    Obj o(j, path);
    o.Text("galleryKey", r.galleryKey);
    o.Bool("viewed", r.viewed);
    o.Bool("isUnlocked", r.isUnlocked);
}
void R(const RJson& j, const std::string& path, QL_DayUnlockedSaveData& r) {
    Obj o(j, path);
    o.Bool("dayFinished", r.dayFinished);
    ReadTextList(o, "characterKeyList", r.characterKeyList);
}
void R(const RJson& j, const std::string& path, QL_StoryArcData& r) {
    Obj o(j, path);
    o.Text("arcKey", r.arcKey);
    o.Enum("endingStatus", r.endingStatus);
}
void R(const RJson& j, const std::string& path, QL_BrewSaveData& r) {
    Obj o(j, path);
    o.Text("brewID", r.brewID);
    std::vector<int32_t> ingredients;
    ReadIntList(o, "ingredients", ingredients);
    r.ingredients.clear();
    for (int32_t i : ingredients) r.ingredients.push_back(static_cast<QL_Static::Ingredients>(i));
    o.Bool("latteArtMade", r.latteArtMade);
}
void R(const RJson& j, const std::string& path, QL_GameStatisticSaveData& r) {
    Obj o(j, path);
    o.Text("gameStatisticType", r.gameStatisticType);
    o.Text("targetAdditionalVarKey", r.targetAdditionalVarKey);
    o.Float("value", r.value);
}
void R(const RJson& j, const std::string& path, QL_AchievementSaveData& r) {
    Obj o(j, path);
    o.Text("id", r.id);
    if (auto v = o.Find("progressList")) {
        r.progressList.clear();
        if (!v->is_null()) {
            const RJson a = ArrayAt(o, "progressList", *v);
            for (size_t i = 0; i < a.size(); ++i) r.progressList.push_back(Obj::ReadFloat(a[i], o.Path("progressList")));
        }
    }
    o.Bool("completed", r.completed);
}
void R(const RJson& j, const std::string& path, QL_CharacterSmartPhoneReaction& r) {
    Obj o(j, path);
    o.Text("lastActiveAnimation", r.lastActiveAnimation);
    o.Bool("loopLastActive", r.loopLastActive);
    o.Int("lastActiveID", r.lastActiveID);
    o.Text("characterName", r.characterName);
    o.Text("blockName", r.blockName);
}
void R(const RJson& j, const std::string& path, PortraitSpineAnimation& r) {
    Obj o(j, path);
    o.Text("skeletonDataAsset", r.skeletonDataAsset);
    o.Int("trackID", r.trackID);
    o.Text("animationName", r.animationName);
    o.Bool("loop", r.loop);
}
void R(const RJson& j, const std::string& path, QL_CharacterSaveData& r) {
    Obj o(j, path);
    o.Text("charaName", r.charaName);
    o.Text("charaPortraitName", r.charaPortraitName);
    o.Text("charaPosition", r.charaPosition);
    ReadRecordList(o, "animationList", r.animationList);
    o.Bool("showDrink", r.showDrink);
    o.Bool("showPhone", r.showPhone);
}
void R(const RJson& j, const std::string& path, QL_ChatLogEntry& r) {
    Obj o(j, path);
    o.Text("stringId", r.stringId);
    o.Text("characterName", r.characterName);
    o.Text("characterKey", r.characterKey);
    if (auto c = o.Find("nameColor")) {
        Obj co(*c, o.Path("nameColor"));
        co.Float("r", r.nameColor.r);
        co.Float("g", r.nameColor.g);
        co.Float("b", r.nameColor.b);
        co.Float("a", r.nameColor.a);
    }
}
template <class T>
void ReadOptionalList(const Obj& o, const char* name, std::optional<std::vector<T>>& out) {
    std::optional<RJson> v = o.Find(name);
    if (!v) return;
    if (v->is_null()) {
        out.reset();
        return;
    }
    out.emplace();
    ReadRecordList(o, name, *out);
}
void R(const RJson& j, const std::string& path, QL_SaveStateData& r) {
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
    if (auto c = o.Find("cameraPosition")) {
        Obj co(*c, o.Path("cameraPosition"));
        co.Float("x", r.cameraPosition.x);
        co.Float("y", r.cameraPosition.y);
        co.Float("z", r.cameraPosition.z);
    }
    o.Int("cameraState", r.cameraState);
    o.Float("startZoomBeforeBrewing", r.startZoomBeforeBrewing);
    o.Text("saveTime", r.saveTime);
    if (auto c = o.Find("charaPhone")) r.charaPhone = Record<QL_CharacterSmartPhoneReaction>(*c, o.Path("charaPhone"));
    o.Int("trashCount", r.trashCount);
    o.Text("affectionCalculationBoundKey", r.affectionCalculationBoundKey);
    o.Bool("gameCleared", r.gameCleared);
}

void R(const RJson& j, const std::string& path, QL_ProfileData& r) {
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
    if (auto q = o.Find("quickSaveData")) r.quickSaveData = Record<QL_SaveStateData>(*q, o.Path("quickSaveData"));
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

void R(const RJson& j, const std::string& path, QL_SettingData& r) {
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
        engine::platform::JsonDocument doc;
        if (!doc.Parse(text, error)) return nullptr;
        RJson j = doc.root();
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

void WriteText(const QL_ProfileData& profile, std::string& out) {
    out.clear();
    Writer w(out);
    W(w, profile);
}
std::string Text(const QL_ProfileData& profile) {
    std::string out;
    WriteText(profile, out);
    return out;
}
std::string Text(const QL_SettingData& settings) {
    std::string out;
    Writer w(out);
    W(w, settings);
    return out;
}
std::string Text(const QL_SaveStateData& state) {
    std::string out;
    Writer w(out);
    W(w, state);
    return out;
}

Json ToJson(const QL_ProfileData& r) { return Json::parse(Text(r)); }
Json ToJson(const QL_SettingData& r) { return Json::parse(Text(r)); }
Json ToJson(const QL_SaveStateData& r) { return Json::parse(Text(r)); }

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

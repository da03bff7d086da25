/*
 * Turns the saved records into JSON text and back, using one field list per record for both
 * directions. Fields hands the members to a walker: Writer puts them out through JsonWriter, while
 * Reader's Members looks them up in the parsed object and reads them. Nested records, lists and
 * tables recurse through the same overloads. A value that does not fit is thrown as ReadError,
 * gains its path as it passes outward, and is turned into the caller's error text by Parse, which
 * returns a record only when the whole text was read.
 */
#include "game/persistence/QL_PersistenceJson.h"

#include <cmath>
#include <concepts>
#include <cstring>
#include <limits>
#include <type_traits>

#include "engine/platform/Json.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SettingData.h"

namespace ql_json {
namespace {

using engine::platform::JsonValue;

// ------------------------------------------------------------------ the records' fields
// Each record lists its members once, in file order, for both directions: the writer and the
// reader below walk the same list. v(name, member) is written and read; v.WriteOnly(name,
// member) is written and ignored when read; v.Slots(name, array, table) is a table's per-slot
// array, where a slot that holds no entry is written and read as the element's default.

template <class R, class T>
concept Is = std::same_as<std::remove_const_t<R>, T>;

// Overload choice does the detection: a pointer to a table, or to a class derived from one,
// prefers this overload, and other pointers fall to the const void* one. Only the return type
// matters, read through decltype.
template <class K, class V>
constexpr std::true_type TableProbe(const SerializableDictionary<K, V>*) {
    return {};
}
constexpr std::false_type TableProbe(const void*) { return {}; }
template <class T>
concept IsTable = decltype(TableProbe(static_cast<const T*>(nullptr)))::value;

// R is deduced as const when Writer walks a table and as plain when Reader does, which lets one
// list serve both. The table is stored as its raw arrays and counters, not as key and value pairs,
// so a loaded table has the same slot layout as the saved one.
template <class V, class R>
    requires IsTable<R>
void Fields(V& v, R& t) {
    v("_Buckets", t._Buckets);
    v("_HashCodes", t._HashCodes);
    v("_Next", t._Next);
    v("_Count", t._Count);
    v("_Version", t._Version);
    v("_FreeList", t._FreeList);
    v("_FreeCount", t._FreeCount);
    v.Slots("_Keys", t._Keys, t);
    v.Slots("_Values", t._Values, t);
}

template <class V, class R>
    requires Is<R, engine::Vector3>
void Fields(V& v, R& r) {
    v("x", r.x);
    v("y", r.y);
    v("z", r.z);
}

template <class V, class R>
    requires Is<R, engine::Color>
void Fields(V& v, R& r) {
    v("r", r.r);
    v("g", r.g);
    v("b", r.b);
    v("a", r.a);
}

template <class V, class R>
    requires Is<R, QL_AffectionData>
void Fields(V& v, R& r) {
    v("affectionKey", r.affectionKey);
    v("affectionValue", r.affectionValue);
}

template <class V, class R>
    requires Is<R, QL_AffectionDayData>
void Fields(V& v, R& r) {
    v("affectionDayDataDictionary", r.affectionDayDataDictionary);
}

template <class V, class R>
    requires Is<R, QL_CharacterUnlockedData>
void Fields(V& v, R& r) {
    v("key", r.key);
    v("unlockedDescriptionIndex", r.unlockedDescriptionIndex);
    v("lastLevel", r.lastLevel);
    v("introducedSelf", r.introducedSelf);
    v("photoProfileSocialMediaIndex", r.photoProfileSocialMediaIndex);
    v("notification", r.notification);
    v("affectionData", r.affectionData);
}

template <class V, class R>
    requires Is<R, QL_DrinkSaveData>
void Fields(V& v, R& r) {
    v("drinkKey", r.drinkKey);
    v("newDrink", r.newDrink);
}

template <class V, class R>
    requires Is<R, QL_GallerySaveData>
void Fields(V& v, R& r) {
    v("galleryKey", r.galleryKey);
    v("viewed", r.viewed);
    v("isUnlocked", r.isUnlocked);
}

template <class V, class R>
    requires Is<R, QL_DayUnlockedSaveData>
void Fields(V& v, R& r) {
    v("dayFinished", r.dayFinished);
    v("characterKeyList", r.characterKeyList);
}

template <class V, class R>
    requires Is<R, QL_StoryArcData>
void Fields(V& v, R& r) {
    v("arcKey", r.arcKey);
    v("endingStatus", r.endingStatus);
}

template <class V, class R>
    requires Is<R, QL_BrewSaveData>
void Fields(V& v, R& r) {
    v("brewID", r.brewID);
    v("ingredients", r.ingredients);
    v("latteArtMade", r.latteArtMade);
}

template <class V, class R>
    requires Is<R, QL_GameStatisticSaveData>
void Fields(V& v, R& r) {
    v("gameStatisticType", r.gameStatisticType);
    v("targetAdditionalVarKey", r.targetAdditionalVarKey);
    v("value", r.value);
}

template <class V, class R>
    requires Is<R, QL_AchievementSaveData>
void Fields(V& v, R& r) {
    v("id", r.id);
    v("progressList", r.progressList);
    v("completed", r.completed);
}

template <class V, class R>
    requires Is<R, QL_CharacterSmartPhoneReaction>
void Fields(V& v, R& r) {
    v("lastActiveAnimation", r.lastActiveAnimation);
    v("loopLastActive", r.loopLastActive);
    v("lastActiveID", r.lastActiveID);
    v("characterName", r.characterName);
    v("blockName", r.blockName);
}

template <class V, class R>
    requires Is<R, PortraitSpineAnimation>
void Fields(V& v, R& r) {
    v("skeletonDataAsset", r.skeletonDataAsset);
    v("trackID", r.trackID);
    v("animationName", r.animationName);
    v("loop", r.loop);
}

template <class V, class R>
    requires Is<R, QL_CharacterSaveData>
void Fields(V& v, R& r) {
    v("charaName", r.charaName);
    v("charaPortraitName", r.charaPortraitName);
    v("charaPosition", r.charaPosition);
    v("animationList", r.animationList);
    v("showDrink", r.showDrink);
    v("showPhone", r.showPhone);
}

template <class V, class R>
    requires Is<R, QL_ChatLogEntry>
void Fields(V& v, R& r) {
    v("stringId", r.stringId);
    v("characterName", r.characterName);
    v("characterKey", r.characterKey);
    v("nameColor", r.nameColor);
}

template <class V, class R>
    requires Is<R, QL_SaveStateData>
void Fields(V& v, R& r) {
    v("runningCommandIdx", r.runningCommandIdx);
    v("runningFlowchartLocID", r.runningFlowchartLocID);
    v("runningBlockName", r.runningBlockName);
    v("currentDay", r.currentDay);
    v("isBrewingDrink", r.isBrewingDrink);
    v("chatLog", r.chatLog);
    v("characterSaveDataList", r.characterSaveDataList);
    v("currentGameState", r.currentGameState);
    v("loopingBgm", r.loopingBgm);
    v("playingBgmKey", r.playingBgmKey);
    v("cameraZoomSize", r.cameraZoomSize);
    v("cameraPosition", r.cameraPosition);
    v("cameraState", r.cameraState);
    v("startZoomBeforeBrewing", r.startZoomBeforeBrewing);
    // After loading, the two screen sizes hold the defaults of a new record, whatever the file
    // says.
    v.WriteOnly("screenWidth", r.screenWidth);
    v.WriteOnly("screenHeight", r.screenHeight);
    v("saveTime", r.saveTime);
    v("charaPhone", r.charaPhone);
    v("trashCount", r.trashCount);
    v("affectionCalculationBoundKey", r.affectionCalculationBoundKey);
    v("gameCleared", r.gameCleared);
}

template <class V, class R>
    requires Is<R, QL_ProfileData>
void Fields(V& v, R& r) {
    // These names are the file format. After a rename, the member in an existing file is passed
    // over as unknown and the field keeps its default without an error.
    v("playerIdProfileData", r.playerIdProfileData);
    v("idProfileData", r.idProfileData);
    v("profileName", r.profileName);
    v("profileCreationTime", r.profileCreationTime);
    v("unlockedCharacterDataList", r.unlockedCharacterDataList);
    v("unlockedDrinkList", r.unlockedDrinkList);
    v("unlockedGalleryDictionary", r.unlockedGalleryDictionary);
    v("unlockedDayList", r.unlockedDayList);
    v("storyArcList", r.storyArcList);
    v("dialoguesList", r.dialoguesList);
    v("quickSaveData", r.quickSaveData);
    v("showContinue", r.showContinue);
    v("gameCleared", r.gameCleared);
    v("maxDayReached", r.maxDayReached);
    v("baristaPoint", r.baristaPoint);
    v("brewData", r.brewData);
    v("musicSongPlayedSaveData", r.musicSongPlayedSaveData);
    v("gameStatisticSaveDataDictionary", r.gameStatisticSaveDataDictionary);
    v("achievementSaveDataDictionary", r.achievementSaveDataDictionary);
    v("buildVersion", r.buildVersion);
}

template <class V, class R>
    requires Is<R, QL_SettingData>
void Fields(V& v, R& r) {
    v("currentLanguage", r.currentLanguage);
    v("resolutionString", r.resolutionString);
    v("fullScreen", r.fullScreen);
    v("sFXVolume", r.sFXVolume);
    v("bGMVolume", r.bGMVolume);
    v("ambienceVolume", r.ambienceVolume);
    v("autoDialogue", r.autoDialogue);
    v("skipAllText", r.skipAllText);
    v("buildVersion", r.buildVersion);
    v("dialogueSpeed", r.dialogueSpeed);
}

// Stands in for a walker when asking whether a type has a field list.
struct AnyWalker {
    // Declarations without bodies are enough, because the concept below only asks whether the call
    // would compile and never runs it.
    template <class T>
    void operator()(std::string_view, T&);
    template <class T>
    void WriteOnly(std::string_view, T&);
    template <class T, class Table>
    void Slots(std::string_view, T&, Table&);
};
// Tables have a field list too, but are excluded so that reading one can only choose the overload
// that validates it. Writer accepts both kinds through a single overload.
template <class T>
concept IsRecord = !IsTable<T> && requires(AnyWalker& v, T& r) { Fields(v, r); };

// A table slot that holds no entry: at or past the high-water mark, or on the free list.
template <class Table>
bool Unused(const Table& t, size_t slot) {
    // With _Count 5, slot 5 is past the mark, and slot 3 is unused if its hash code is negative. A
    // negative _Count is raised to 0 first, since the cast to size_t would make it huge. The size
    // test must stand before the indexing it protects.
    return slot >= static_cast<size_t>(std::max(t._Count, 0)) || slot >= t._HashCodes.size() || t._HashCodes[slot] < 0;
}

// ------------------------------------------------------------------ writing
class Writer {
public:
    explicit Writer(engine::platform::JsonWriter& w) : w_(w) {}

    void Write(bool v) { w_.Bool(v); }
    void Write(int32_t v) { w_.Int(v); }
    void Write(float v) { w_.Float(v); }
    void Write(const std::string& v) { w_.String(v); }
    void Write(const QL_Text& v) {
        // An absent text and an empty one are different states: the first is written as null, the
        // second as "", and the reader keeps them apart.
        if (v)
            w_.String(*v);
        else
            w_.Null();
    }
    template <class E>
        requires std::is_enum_v<E>
    void Write(E v) {
        // Enums are stored as numbers, so inserting or reordering enumerators changes what
        // existing files mean; add new ones with unused values.
        w_.Int(static_cast<int32_t>(v));
    }
    template <class T>
    void Write(const std::vector<T>& list) {
        w_.StartArray();
        for (const auto& e : list) Write(e);
        w_.EndArray();
    }
    template <class T>
    void Write(const std::optional<std::vector<T>>& list) {
        // An absent list becomes null and a present but empty one becomes [], so the difference
        // survives a round trip.
        if (list)
            Write(*list);
        else
            w_.Null();
    }
    template <class T>
    void Write(const std::shared_ptr<T>& record) {
        if (record)
            Write(*record);
        else
            w_.Null();
    }
    template <class T>
        requires IsRecord<T> || IsTable<T>
    void Write(const T& record) {
        w_.StartObject();
        // Fields calls back into operator(), WriteOnly or Slots below, and those call Write for
        // the member, which returns here for a nested record or table.
        Fields(*this, record);
        w_.EndObject();
    }

    // The walker's side of the field lists.
    template <class T>
    void operator()(std::string_view name, const T& member) {
        w_.Key(name);
        Write(member);
    }
    template <class T>
    void WriteOnly(std::string_view name, const T& member) {
        (*this)(name, member);
    }
    template <class T, class Table>
    void Slots(std::string_view name, const std::vector<T>& slots, const Table& table) {
        w_.Key(name);
        w_.StartArray();
        // Unused slots are written as well, because a key, its value and its hash code belong
        // together by slot index. Leaving one out would shift the slots after it.
        for (size_t i = 0; i < slots.size(); ++i) {
            // A text key's default is null, not the empty text (a live key may be "").
            if constexpr (std::is_same_v<T, std::string>) {
                if (Unused(table, i)) {
                    w_.Null();
                    continue;
                }
            }
            // For a bool table the slots are a vector<bool>, whose element access need not give a
            // plain bool. The cast makes sure that Write sees one and picks the right overload.
            Write(static_cast<const T&>(slots[i]));
        }
        w_.EndArray();
    }

private:
    engine::platform::JsonWriter& w_;
};

template <class T>
void WriteRecord(const T& record, std::string& out) {
    engine::platform::JsonWriter json(out);
    Writer(json).Write(record);
}

// ------------------------------------------------------------------ reading
// Thrown where a value does not fit its field; the path ("$.a.b[2]") is added on the way out,
// so reading builds no path text unless it fails.
struct ReadError {
    std::string what;
    std::string path;
};

class Reader {
public:
    static void Read(const JsonValue& j, bool& out) {
        // The check is strict: 1 and "true" are refused, not converted.
        if (!j.IsBool()) throw ReadError{"expected true or false", {}};
        out = j.GetBool();
    }
    static void Read(const JsonValue& j, int32_t& out) {
        if (j.IsInt()) {
            out = j.GetInt();
            return;
        }
        // 3000000000 is whole but too large for 32 bits, so it is reported as out of range here
        // instead of failing below with the less exact message.
        if (j.IsInt64() || j.IsUint64()) throw ReadError{"number out of range", {}};
        if (j.IsDouble()) {
            const double d = j.GetDouble();
            // A whole number in floating form is accepted: 3.0 reads as 3, while 2.5 is refused.
            // The range is tested before the cast, as casting a double that int32_t cannot hold is
            // undefined.
            if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int32_t>::min() &&
                d <= std::numeric_limits<int32_t>::max()) {
                out = static_cast<int32_t>(d);
                return;
            }
        }
        throw ReadError{"expected a whole number", {}};
    }
    static void Read(const JsonValue& j, float& out) {
        if (j.IsNull()) {  // a value JSON cannot hold is written as null
            out = 0.0f;
            return;
        }
        if (!j.IsNumber()) throw ReadError{"expected a number", {}};
        const double d = j.GetDouble();
        // Tested as a double before narrowing, so 1e39 is refused instead of overflowing a float.
        // The negated comparison also refuses NaN, which a plain "greater than" would let through.
        if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
            throw ReadError{"number out of range", {}};
        out = static_cast<float>(d);
    }
    static void Read(const JsonValue& j, QL_Text& out) {
        if (j.IsNull()) {
            out.reset();
            return;
        }
        if (!j.IsString()) throw ReadError{"expected a text", {}};
        // The length is passed along so that a text with an embedded zero character is not cut
        // short there.
        out.emplace(j.GetString(), j.GetStringLength());
    }
    // An element of a list of texts: null reads as the empty text.
    static void Read(const JsonValue& j, std::string& out) {
        if (j.IsNull()) {
            out.clear();
            return;
        }
        if (!j.IsString()) throw ReadError{"expected a text", {}};
        out.assign(j.GetString(), j.GetStringLength());
    }
    template <class E>
        requires std::is_enum_v<E>
    static void Read(const JsonValue& j, E& out) {
        int32_t v = 0;
        // Only the number's form and 32-bit range are checked, not whether an enumerator has that
        // value. Code that switches on a loaded enum needs a branch for unknown numbers.
        Read(j, v);
        out = static_cast<E>(v);
    }
    template <class T>
    static void Read(const JsonValue& j, std::vector<T>& out) {
        out.clear();
        // Null reads as an empty list. The clear above runs first, so nothing from the field's
        // default is mixed with the file's elements.
        if (j.IsNull()) return;
        if (!j.IsArray()) throw ReadError{"expected a list", {}};
        out.resize(j.Size());
        for (rapidjson::SizeType i = 0; i < j.Size(); ++i) {
            try {
                Element(j[i], out[i]);
            } catch (ReadError& e) {
                // Each level puts its part in front. If ingredients[1] holds a text, the path
                // becomes "[1]" here and ".ingredients[1]" in the enclosing Field, and Parse adds
                // the "$".
                e.path.insert(0, "[" + std::to_string(i) + "]");
                throw;
            }
        }
    }
    template <class T>
    static void Read(const JsonValue& j, std::optional<std::vector<T>>& out) {
        if (j.IsNull()) {
            out.reset();
            return;
        }
        // The empty list is put in place first and filled there. If an element fails, a partly
        // filled list remains, but Parse discards the whole record then.
        Read(j, out.emplace());
    }
    template <class T>
    static void Read(const JsonValue& j, std::shared_ptr<T>& out) {
        if (j.IsNull()) {
            out.reset();
            return;
        }
        // Filled separately and moved into the field only on success, so a failure leaves the
        // earlier pointer as it was.
        auto record = std::make_shared<T>();
        Read(j, *record);
        out = std::move(record);
    }
    template <class T>
        requires IsRecord<T>
    static void Read(const JsonValue& j, T& record) {
        if (!j.IsObject()) throw ReadError{"expected an object", {}};
        Members members(j);
        Fields(members, record);
    }
    // A table is read whole and checked before it replaces the field's table.
    template <class K, class V>
    static void Read(const JsonValue& j, SerializableDictionary<K, V>& table) {
        if (j.IsNull()) {
            table = SerializableDictionary<K, V>();
            return;
        }
        if (!j.IsObject()) throw ReadError{"expected an object", {}};
        SerializableDictionary<K, V> read;
        Members members(j);
        Fields(members, read);
        std::string reason;
        if (!read.Validate(reason)) throw ReadError{reason, {}};
        // Slots accepts null because unused slots hold it, so a live entry without its record can
        // only be found here, once the hash codes are read. Bool and int32_t values have no absent
        // state and skip the test; a further plain value type must be added to this condition.
        if constexpr (!std::is_same_v<V, bool> && !std::is_same_v<V, int32_t>) {
            for (size_t s = 0; s < read._Values.size(); ++s)
                if (!Unused(read, s) && !read._Values[s]) throw ReadError{"a live entry has no record", {}};
        }
        table = std::move(read);
    }

private:
    template <class T>
    static void Element(const JsonValue& j, T& out) {
        Read(j, out);
    }
    template <class T>
    static void Element(const JsonValue& j, std::shared_ptr<T>& out) {
        // A record that is a direct member may be null, but one inside a list may not, so code
        // that walks a loaded list finds a record in each place.
        if (j.IsNull()) throw ReadError{"a record is missing", {}};
        Read(j, out);
    }

    // The walker's side of the field lists over one object's members. A missing member keeps
    // the field's default; members the record does not know are passed over.
    class Members {
    public:
        explicit Members(const JsonValue& object)
            : begin_(object.MemberBegin()), end_(object.MemberEnd()), next_(begin_) {}

        template <class T>
        void operator()(std::string_view name, T& member) {
            // Read is called inside Field so that an error from deep within the member still gets
            // this member's name in its path.
            if (const JsonValue* v = Find(name)) Field(name, [&] { Read(*v, member); });
        }
        template <class T>
        void WriteOnly(std::string_view, T&) {}
        template <class T, class Table>
        void Slots(std::string_view name, std::vector<T>& slots, Table&) {
            const JsonValue* v = Find(name);
            if (!v) return;
            Field(name, [&] {
                slots.clear();
                if (v->IsNull()) return;
                if (!v->IsArray()) throw ReadError{"expected a list", {}};
                slots.resize(v->Size());
                for (rapidjson::SizeType i = 0; i < v->Size(); ++i) {
                    // Read into a local first, because an element of a vector<bool> cannot bind to
                    // the bool& that Read takes. A null slot skips Read and keeps T{}: false, 0,
                    // an empty text or a null pointer. Passing null on would fail for a bool or
                    // number.
                    T value{};
                    if (!(*v)[i].IsNull()) {
                        try {
                            Read((*v)[i], value);
                        } catch (ReadError& e) {
                            e.path.insert(0, "[" + std::to_string(i) + "]");
                            throw;
                        }
                    }
                    slots[i] = std::move(value);
                }
            });
        }

    private:
        template <class F>
        static void Field(std::string_view name, F&& read) {
            try {
                read();
            } catch (ReadError& e) {
                e.path.insert(0, "." + std::string(name));
                throw;
            }
        }
        static bool Named(const JsonValue& key, std::string_view name) {
            // The lengths are compared first, so memcmp stays within both texts and a name that is
            // only the beginning of another does not match.
            return key.GetStringLength() == name.size() && std::memcmp(key.GetString(), name.data(), name.size()) == 0;
        }
        // Files hold the members in field order, so the next member is looked at first.
        const JsonValue* Find(std::string_view name) {
            // For fields x, y, z and a file holding x and z, x matches at once. Looking for y
            // scans the file, finds nothing and leaves next_ on z, so z matches at once again.
            // Files in another order still read correctly, only with more scanning.
            if (next_ != end_ && Named(next_->name, name)) return &(next_++)->value;
            for (auto it = begin_; it != end_; ++it) {
                if (Named(it->name, name)) {
                    next_ = it + 1;
                    return &it->value;
                }
            }
            return nullptr;
        }

        // The order matters: members are initialised as declared, and next_ is copied from begin_.
        JsonValue::ConstMemberIterator begin_, end_, next_;
    };
};

template <class T>
std::shared_ptr<T> Parse(std::string_view text, std::string& error) {
    try {
        rapidjson::Document doc;
        if (!engine::platform::ParseJson(text, doc, error)) return nullptr;
        // A text holding just null is valid JSON, so it passes the parser and gets its own message
        // here.
        if (doc.IsNull()) {
            error = "no record in the text";
            return nullptr;
        }
        auto record = std::make_shared<T>();
        Reader::Read(doc, *record);
        return record;
    } catch (const ReadError& e) {
        // ReadError does not derive from std::exception, so it needs its own handler. A wrong
        // newDrink in a drink record read by itself would give "$.newDrink: expected true or
        // false".
        error = "$" + e.path + ": " + e.what;
    } catch (const std::exception& e) {
        // Covers failures of the standard library, such as running out of memory while a list
        // grows, so these also end as a null result with a reason.
        error = e.what();
    }
    return nullptr;
}

}  // namespace

void WriteText(const QL_ProfileData& profile, std::string& out) { WriteRecord(profile, out); }
std::string Text(const QL_ProfileData& profile) {
    std::string out;
    WriteRecord(profile, out);
    return out;
}
std::string Text(const QL_SettingData& settings) {
    std::string out;
    WriteRecord(settings, out);
    return out;
}
std::string Text(const QL_SaveStateData& state) {
    std::string out;
    WriteRecord(state, out);
    return out;
}

// The templates are private to this source file, so callers reach them through one plain function
// per record type. A further top-level record needs a Fields list and its own Text and Parse
// functions like these.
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

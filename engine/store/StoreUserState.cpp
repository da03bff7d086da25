/*
 * Turns a user's achievements and stats into JSON text and back. Load is all or nothing: it fills
 * the maps section by section, and the first bad value throws a Damage that ends in an empty state
 * and the file moved aside. Save and SaveOffTheFrame write the same text; the first does it
 * directly and the second goes through the shared file writer, reporting by callback.
 */
#include "engine/store/StoreUserState.h"

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/JsonNumber.h"

namespace engine::store {

std::string StoreUserState::PathFor(const std::string& storeName, const std::string& userId) {
    return Application::persistentDataPath() + "/Store/" + storeName + "/" + userId + ".json";
}

void StoreUserState::Clear() {
    achievements.clear();
    intStats.clear();
    floatStats.clear();
}

namespace {
// Thrown and caught within Load; what becomes the reason in its log line.
struct Damage {
    std::string what;
};

// Calls read(name, value) for each member of the section (absent: nothing).
template <class F>
void Section(const platform::JsonValue& root, const char* name, F&& read) {
    const auto it = root.FindMember(name);
    if (it == root.MemberEnd()) return;
    if (!it->value.IsObject()) throw Damage{std::string(name) + " is not an object"};
    // The name is copied by its length, so a key holding a zero character is not cut short.
    for (const auto& m : it->value.GetObject()) read(std::string(m.name.GetString(), m.name.GetStringLength()), m.value);
}
}  // namespace

bool StoreUserState::Load(const std::string& path) {
    Clear();
    // A run killed while it wrote this file left its temporary beside it (the file itself is
    // whole): it goes when the state is read, not only at the next write.
    if (const auto slash = path.find_last_of('/'); slash != std::string::npos) platform::RemoveStaleTempFiles(path.substr(0, slash));
    if (!platform::FileExists(path)) return true;
    std::string reason;
    auto text = platform::ReadAllText(path, &reason);
    rapidjson::Document doc;
    if (text && platform::ParseJson(*text, doc, reason)) {
        // Entries go straight into the maps, so a throw halfway leaves them partly filled. The
        // Clear after the catch is what drops, say, achievements already read when a later stat
        // turns out bad.
        try {
            if (!doc.IsObject()) throw Damage{"not an object"};
            Section(doc, "achievements", [&](const std::string& key, const platform::JsonValue& v) {
                if (!v.IsBool()) throw Damage{"achievement " + key + " is not true/false"};
                achievements[key] = v.GetBool();
            });
            Section(doc, "stats", [&](const std::string& key, const platform::JsonValue& v) {
                // Two steps give two reasons: 3000000000 fits 64 bits but not an int, so it is out
                // of range, while 2.5 is not a whole number.
                if (v.IsInt64() || v.IsUint64()) {
                    if (!v.IsInt()) throw Damage{"stat " + key + " out of range"};
                } else {
                    throw Damage{"stat " + key + " is not a whole number"};
                }
                intStats[key] = v.GetInt();
            });
            Section(doc, "floatStats", [&](const std::string& key, const platform::JsonValue& v) {
                if (!v.IsNumber()) throw Damage{"stat " + key + " is not a number"};
                const double d = v.GetDouble();
                // Written as a negated comparison so that a NaN, for which every comparison is
                // false, is refused along with values too large for a float.
                if (!(std::fabs(d) <= std::numeric_limits<float>::max())) throw Damage{"stat " + key + " out of range"};
                floatStats[key] = static_cast<float>(d);
            });
            return true;
        } catch (const Damage& e) {
            reason = e.what;
        }
    }
    Clear();
    const auto aside = platform::MoveAside(path, ".damaged");
    Log::Error("Store state file " + path + " cannot be read (" + reason + ")" +
               (aside ? "; moved aside as " + *aside : std::string()) + "; starting empty");
    return false;
}

// The maps are ordered by key, so equal states give equal text. The section names here must match
// those Load looks for, because Load treats an absent section as empty and reports nothing.
std::string StoreUserState::Json() const {
    std::string text;
    {
        platform::JsonWriter w(text);
        w.StartObject();
        w.Key("achievements");
        w.StartObject();
        for (const auto& [k, v] : achievements) {
            w.Key(k);
            w.Bool(v);
        }
        w.EndObject();
        w.Key("stats");
        w.StartObject();
        for (const auto& [k, v] : intStats) {
            w.Key(k);
            w.Int(v);
        }
        w.EndObject();
        w.Key("floatStats");
        w.StartObject();
        for (const auto& [k, v] : floatStats) {
            w.Key(k);
            w.Double(platform::FloatForJson(v));
        }
        w.EndObject();
        w.EndObject();
    }
    return text;
}

namespace {
bool MakeFolderOf(const std::string& path, std::string* error) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos || platform::CreateDirectories(path.substr(0, slash), error);
}
}  // namespace

bool StoreUserState::Save(const std::string& path, std::string* error) const {
    return MakeFolderOf(path, error) && platform::WriteAllTextAtomic(path, Json(), error);
}

bool StoreUserState::SaveOffTheFrame(const std::string& path, Done done) const {
    std::string error;
    if (!MakeFolderOf(path, &error)) {
        // With no folder there is nothing to hand to the writer, so done runs here, before the
        // function returns.
        done(false, error);
        return false;
    }
    // Shared with the callback, which may run after this function has returned and its locals are
    // gone.
    auto written = std::make_shared<bool>(true);  // until the writer says otherwise
    auto& writer = platform::FileWriter::Shared();
    const auto ticket = writer.Write(path, Json(), [done = std::move(done), written](const platform::FileWriter::Result& r) {
        *written = r.ok;
        done(r.ok, r.error);
    });
    // Outside a frame the wait makes the return value the real outcome. In a frame there is no
    // wait, so true means no more than that no failure is known yet.
    if (!Engine::InFrame()) writer.Finish(ticket);
    return *written;
}

}  // namespace engine::store

/*
 * Holds one lazily loaded state for the run: the settings with the key and initialisation vector
 * made from them. Load starts from the built-in values, lays the file over them and then the
 * environment, and a value must pass its form check to replace what is there. The getters go
 * through Ensure, which loads on the first call, so no separate start-up step is needed.
 */
#include "game/persistence/QL_KeySettings.h"

#include <cstdlib>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

namespace {
// The key and vector are kept beside the settings they come from, so replacing the state changes
// them together.
struct KeySettingsState {
    QL_KeySettings settings;
    engine::crypto::Bytes key;
    engine::crypto::Bytes iv;
};
// A function-local static is built on first call, so the getters also work from another file's
// static initialiser.
std::unique_ptr<KeySettingsState>& Current() {
    static std::unique_ptr<KeySettingsState> state;
    return state;
}

bool ValidPassPhrase(const std::string& v) { return !v.empty(); }
// Counts bytes, not letters: sixteen letters of which one takes two bytes in UTF-8 make 17 and are
// refused.
bool ValidInitVector(const std::string& v) { return v.size() == 16; }
bool ValidClientId(const std::string& v) { return !v.empty(); }
bool ValidClientSecret(const std::string& v) { return !v.empty(); }

// Takes a value from the file or environment when it has the right form; names only the setting.
void Take(std::string& target, const std::string& value, bool (*valid)(const std::string&), const char* name,
          const std::string& source) {
    if (valid(value)) {
        target = value;
    } else {
        engine::Log::Error("Key setting \"" + std::string(name) + "\" from " + source +
                           " has the wrong form; the built-in value is used");
    }
}

std::unique_ptr<KeySettingsState> Load() {
    auto state = std::make_unique<KeySettingsState>();
    QL_KeySettings& s = state->settings;
    s = QL_KeySettings::Defaults();

    const char* fileEnv = std::getenv(QL_KeySettings::ENV_FILE);
    // A file variable that is set but empty counts as unset and leads to the default path.
    const std::string path = fileEnv && *fileEnv ? std::string(fileEnv)
                                                 : engine::Application::persistentDataPath() + "/Config/keys.json";
    if (engine::platform::FileExists(path)) {
        std::string error;
        auto text = engine::platform::ReadAllText(path, &error);
        rapidjson::Document j;
        // A failed parse already has its reason in error; only text that parsed to something else,
        // such as a list, needs one here.
        if (text && engine::platform::ParseJson(*text, j, error) && !j.IsObject()) error = "not an object";
        if (!text || !j.IsObject()) {
            // The reason names a place in the file, never its content.
            engine::Log::Error("Key settings file " + path + " cannot be read (" + error + "); the built-in values are used");
        } else {
            auto field = [&](const char* name, std::string& target, bool (*valid)(const std::string&)) {
                const auto it = j.FindMember(name);
                // A member left out of the file is not an error, so a file may set just one of the
                // four values.
                if (it == j.MemberEnd()) return;
                if (!it->value.IsString()) {
                    engine::Log::Error("Key setting \"" + std::string(name) + "\" in " + path +
                                       " is not a text; the built-in value is used");
                    return;
                }
                Take(target, std::string(it->value.GetString(), it->value.GetStringLength()), valid, name, path);
            };
            field("passPhrase", s.passPhrase, ValidPassPhrase);
            field("initVector", s.initVector, ValidInitVector);
            field("storeClientId", s.storeClientId, ValidClientId);
            field("storeClientSecret", s.storeClientSecret, ValidClientSecret);
        }
    }
    auto env = [](const char* name, std::string& target, bool (*valid)(const std::string&)) {
        const char* v = std::getenv(name);
        // A variable that is set but empty does reach Take, where the form check refuses it and
        // logs the setting's name.
        if (v) Take(target, v, valid, name, "the environment");
    };
    env(QL_KeySettings::ENV_PASS_PHRASE, s.passPhrase, ValidPassPhrase);
    env(QL_KeySettings::ENV_INIT_VECTOR, s.initVector, ValidInitVector);
    env(QL_KeySettings::ENV_CLIENT_ID, s.storeClientId, ValidClientId);
    env(QL_KeySettings::ENV_CLIENT_SECRET, s.storeClientSecret, ValidClientSecret);

    // Derived only after the file and environment have been applied, so the key matches the final
    // pass phrase.
    state->key = engine::crypto::DerivePasswordBytes(s.passPhrase, 100, 32);
    state->iv.assign(s.initVector.begin(), s.initVector.end());
    return state;
}

KeySettingsState& Ensure() {
    auto& state = Current();
    if (!state) state = Load();
    return *state;
}
}  // namespace

QL_KeySettings QL_KeySettings::Defaults() {
    QL_KeySettings s;
    s.passPhrase = "n1yinn8g0r2i2ji2";
    s.initVector = "m00nl1ght-l4tt3s";
    s.storeClientId = "58239104736291047";
    s.storeClientSecret = "3f93fca86a758450a10d63e174c58db36b9c102dac1ef5150b8a65b234b9ba12";
    return s;
}

const QL_KeySettings& QL_KeySettings::Get() { return Ensure().settings; }
const engine::crypto::Bytes& QL_KeySettings::ProfileKey() { return Ensure().key; }
const engine::crypto::Bytes& QL_KeySettings::ProfileInitVector() { return Ensure().iv; }
// The new state is loaded before the old one is destroyed. References handed out earlier by the
// getters are invalid afterwards and must be fetched again.
void QL_KeySettings::Reload() { Current() = Load(); }

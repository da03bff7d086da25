/*
 * Keeps a process-wide table of audio clips by name and runs the playback clock and volume fades
 * of the sources that play them. The table fills from a JSON clip list on the first lookup, or
 * from clips created in code. A source only does bookkeeping here: Update passes the frame's
 * scaled and unscaled time to Advance, which moves the position, wraps or stops at the clip's end,
 * and then steps the fade.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/JsonRead.h"

namespace engine {
namespace {

struct AudioState {
    std::unordered_map<std::string, AudioClipPtr> clips;
    bool manifestLoaded = false;
};

// Past these a clip list entry is a typing mistake (and its sample count would not fit an int).
constexpr float kMaxClipSeconds = 3600.0f;
// With the limit on seconds, this keeps a clip given by its length to 3600 * 192000 = 691,200,000
// samples, which fits an int.
constexpr int kMaxFrequency = 192000;
constexpr int kMaxChannels = 16;

AudioState& A() {
    static AudioState a;
    return a;
}

}  // namespace

// Samples are counted per channel: 0.5 seconds at 44100 Hz gives 22050 whatever the channels. A
// clip of the same name is replaced in the table, while holders of the old pointer keep the old
// clip.
AudioClipPtr AudioClips::Create(const std::string& name, float lengthSeconds, int frequency, int channels) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->frequency = frequency > 0 ? frequency : 44100;
    clip->channels = channels > 0 ? channels : 1;
    clip->samples = static_cast<int>(std::lround(std::max(0.0f, lengthSeconds) * static_cast<float>(clip->frequency)));
    A().clips[name] = clip;
    return clip;
}

AudioClipPtr AudioClips::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    EnsureLoaded();
    auto it = A().clips.find(name);
    if (it != A().clips.end()) return it->second;
    Log::Warning("audio: unknown clip \"" + name + "\"");
    return nullptr;
}

bool AudioClips::LoadManifest(const std::string& path) {
    // Set before reading, so a missing or broken list is reported once and not read again at each
    // Find.
    A().manifestLoaded = true;
    std::string error;
    auto text = platform::ReadTextFileCapped(path, platform::kMaxAssetFileBytes, error);
    if (!text) {
        Log::Error("audio: cannot read the clip list " + path + ": " + error);
        return false;
    }
    return LoadManifestText(*text, path);
}

// A bad entry is logged and skipped, and the result is still true; false means the text did not
// parse or has no list. Entries are added to the table without clearing it.
bool AudioClips::LoadManifestText(std::string_view text, const std::string& path) {
    A().manifestLoaded = true;
    platform::JsonText doc;
    std::string error;
    if (!platform::ParseJson(text, doc, error)) {
        Log::Error("audio: " + path + ": " + error);
        return false;
    }
    const platform::JsonValue* list = platform::JsonMember(doc.root(), "clips");
    if (!list || !list->IsArray()) {
        Log::Error("audio: " + path + ": expected an object with a \"clips\" list");
        return false;
    }
    size_t i = 0;
    for (const auto& entry : list->GetArray()) {
        std::string where = "audio: " + path + ": clip " + std::to_string(i++);
        std::string name;
        const platform::JsonValue* nameValue = platform::JsonMember(entry, "name");
        if (!nameValue || !platform::JsonToString(*nameValue, name) || name.empty()) {
            Log::Error(where + ": needs a \"name\"; skipped");
            continue;
        }
        where += " \"" + name + "\"";
        platform::JsonEntry e(entry, where, [](const std::string& m) { Log::Error(m + "; skipped"); });
        (void)e.String("name");
        // The full int range is accepted here so that zero, negative and too large values reach
        // the check below, whose message states the limits.
        const auto frequency = e.Int("frequency", INT32_MIN, INT32_MAX);
        const auto channels = e.Int("channels", INT32_MIN, INT32_MAX);
        const auto samples = e.Int("samples", 0, INT32_MAX);
        const auto length = e.Float("length", -3.4e38f, 3.4e38f);
        const auto file = e.String("file");
        e.ReportUnused();
        if (e.errors() > 0) continue;
        const int hz = frequency.value_or(44100), ch = channels.value_or(2);
        if (hz <= 0 || ch <= 0 || hz > kMaxFrequency || ch > kMaxChannels) {
            Log::Error(where + ": frequency and channels must be positive (at most " + std::to_string(kMaxFrequency) +
                       " Hz and " + std::to_string(kMaxChannels) + " channels); skipped");
            continue;
        }
        float seconds = 0;
        // Samples win when both are given: 88200 at 44100 Hz makes 2 seconds, and "length" is then
        // ignored.
        if (samples) seconds = static_cast<float>(*samples) / static_cast<float>(hz);
        else if (length && *length >= 0 && *length <= kMaxClipSeconds) seconds = *length;
        else {
            Log::Error(where + ": needs a non-negative \"length\" (at most " + std::to_string(int(kMaxClipSeconds)) +
                       " seconds) or \"samples\"; skipped");
            continue;
        }
        if (A().clips.contains(name)) Log::Warning(where + ": listed twice; the last one is kept");
        // Create has already stored a clip under this name; the copy, which can still take the
        // file, replaces it.
        auto clip = std::make_shared<AudioClip>(*Create(name, seconds, hz, ch));
        if (file) clip->file = *file;
        A().clips[name] = clip;
    }
    return true;
}

std::string AudioClips::DefaultManifest() { return Application::streamingAssetsPath() + "/audio/clips.json"; }

void AudioClips::EnsureLoaded() {
    if (!A().manifestLoaded) LoadManifest(DefaultManifest());
}

void AudioClips::Clear() {
    A().clips.clear();
    A().manifestLoaded = false;
}

void AudioSource::Update() { Advance(Time::deltaTime(), Time::unscaledDeltaTime()); }

void AudioSource::SetVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }

// Restarts from zero even when already playing. Without a clip the source stays stopped, yet the
// play is counted. A running fade is left alone, as it is in Stop.
void AudioSource::Play() {
    ++playCount_;
    time_ = 0;
    paused_ = false;
    playing_ = clip != nullptr;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

// NaN and infinity become 0, and without a clip the position can only be 0. Each call counts as a
// seek, even to the same position.
void AudioSource::SetTime(float t) {
    float len = clip ? clip->length() : 0;
    time_ = std::isfinite(t) ? std::clamp(t, 0.0f, len) : 0.0f;
    ++seekCount_;
}

// A fade already running is replaced from the current volume, and its callback is dropped without
// being called.
void AudioSource::FadeVolume(float to, float duration, std::function<void()> onComplete, bool realTime) {
    fading_ = true;
    fadeRealTime_ = realTime;
    fadeFrom_ = volume_;
    fadeTo_ = std::clamp(to, 0.0f, 1.0f);
    fadeDuration_ = std::max(0.0f, duration);
    fadeElapsed_ = 0;
    fadeDone_ = std::move(onComplete);
}

void AudioSource::KillFade(bool complete) {
    if (!fading_) return;
    fading_ = false;
    // The callback is moved out and the fade marked as over before the call, so the callback can
    // start a new fade that nothing here then overwrites.
    auto done = std::move(fadeDone_);
    fadeDone_ = nullptr;
    if (complete) {
        volume_ = fadeTo_;
        if (done) done();
    }
}

void AudioSource::Advance(float dt, float unscaledDt) {
    if (playing_ && !paused_ && clip) {
        // A negative pitch moves the position forward too, at its absolute speed.
        time_ += static_cast<double>(dt) * std::fabs(pitch);
        double len = clip->length();
        if (time_ + 1e-6 >= len) {
            if (loop && len > 0) {
                // Keeps the overshoot: in a 2 second loop, 2.01 goes on at 0.01. A position just
                // short of the end, such as 1.9999995, passes the tolerance but is unchanged by
                // fmod, so the next line sets it to 0.
                time_ = std::fmod(time_, len);
                if (len - time_ < 1e-6) time_ = 0;
            } else {
                Stop();
            }
        }
    }
    // Fades run on while the source is paused or stopped. From 1 to 0.2 over 2 seconds, the volume
    // is 0.8 after half a second.
    if (fading_) {
        fadeElapsed_ += fadeRealTime_ ? unscaledDt : dt;
        // A zero-length fade completes on its first update.
        float t = fadeDuration_ > 0 ? std::min(1.0f, fadeElapsed_ / fadeDuration_) : 1.0f;
        volume_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * t;
        if (t >= 1.0f) KillFade(true);
    }
}

// The returned source goes with its object once the clip's length has passed, so callers must not
// keep the pointer longer.
AudioSource* Audio::PlayClipAtPoint(const AudioClipPtr& clip, Vector3 position, float volume) {
    if (!clip) return nullptr;
    GameObject* go = GameObject::Create("One shot audio");
    go->transform().SetPosition(position);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = clip;
    s->SetVolume(volume);
    s->Play();
    Destroy(go, clip->length());
    return s;
}

void Audio::Reset() { AudioClips::Clear(); }

}  // namespace engine

#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct AudioState {
    std::unordered_map<std::string, AudioClipPtr> clips;
    bool manifestLoaded = false;
};

AudioState& A() {
    static AudioState a;
    return a;
}

}  // namespace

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
    A().manifestLoaded = true;
    std::ifstream in(path);
    if (!in) {
        Log::Error("audio: cannot read the clip list " + path);
        return false;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        Log::Error("audio: " + path + ": not valid JSON: " + e.what());
        return false;
    }
    if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_array()) {
        Log::Error("audio: " + path + ": expected an object with a \"clips\" list");
        return false;
    }
    size_t i = 0;
    for (const auto& entry : doc["clips"]) {
        std::string where = "audio: " + path + ": clip " + std::to_string(i++);
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            entry["name"].get<std::string>().empty()) {
            Log::Error(where + ": needs a \"name\"; skipped");
            continue;
        }
        std::string name = entry["name"].get<std::string>();
        int frequency = entry.value("frequency", 44100);
        int channels = entry.value("channels", 2);
        if (frequency <= 0 || channels <= 0) {
            Log::Error(where + " \"" + name + "\": frequency and channels must be positive; skipped");
            continue;
        }
        float length = 0;
        if (entry.contains("samples") && entry["samples"].is_number_integer() && entry["samples"].get<long long>() >= 0) {
            length = static_cast<float>(entry["samples"].get<long long>()) / static_cast<float>(frequency);
        } else if (entry.contains("length") && entry["length"].is_number() && entry["length"].get<double>() >= 0) {
            length = entry["length"].get<float>();
        } else {
            Log::Error(where + " \"" + name + "\": needs a non-negative \"length\" or \"samples\"; skipped");
            continue;
        }
        if (A().clips.contains(name)) Log::Warning(where + ": \"" + name + "\" is listed twice; the last one is kept");
        auto clip = std::make_shared<AudioClip>(*Create(name, length, frequency, channels));
        if (entry.contains("file") && entry["file"].is_string()) clip->file = entry["file"].get<std::string>();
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

void AudioSource::SetTime(float t) {
    float len = clip ? clip->length() : 0;
    time_ = std::clamp(t, 0.0f, len);
}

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
    auto done = std::move(fadeDone_);
    fadeDone_ = nullptr;
    if (complete) {
        volume_ = fadeTo_;
        if (done) done();
    }
}

void AudioSource::Advance(float dt, float unscaledDt) {
    if (playing_ && !paused_ && clip) {
        time_ += static_cast<double>(dt) * std::fabs(pitch);
        double len = clip->length();
        if (time_ + 1e-6 >= len) {
            if (loop && len > 0) {
                time_ = std::fmod(time_, len);
                if (len - time_ < 1e-6) time_ = 0;
            } else {
                Stop();
            }
        }
    }
    if (fading_) {
        fadeElapsed_ += fadeRealTime_ ? unscaledDt : dt;
        // A zero-length fade completes on its first update.
        float t = fadeDuration_ > 0 ? std::min(1.0f, fadeElapsed_ / fadeDuration_) : 1.0f;
        volume_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * t;
        if (t >= 1.0f) KillFade(true);
    }
}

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

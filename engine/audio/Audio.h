#pragma once
// Audio: named clips listed in assets/audio/clips.json, sources that play them, and a volume
// fade with a completion (what crossfades and resets tween). Nothing is heard headless: a
// source only keeps time, advancing with game time and stopping at its clip's end.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct AudioClip {
    std::string name;
    int samples = 0;
    int frequency = 44100;
    int channels = 2;
    float length() const { return frequency > 0 ? static_cast<float>(samples) / static_cast<float>(frequency) : 0; }
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClips {
public:
    // Registers (or replaces) a clip of the given length in seconds.
    static AudioClipPtr Create(const std::string& name, float lengthSeconds, int frequency = 44100, int channels = 2);
    // The clip of that name; an empty name is none, an unknown one is none with a warning.
    static AudioClipPtr Find(const std::string& name);
    // Reads a clip list: {"clips": [{"name": ..., "length": seconds | "samples": n, "frequency": hz,
    // "channels": n}]}. Faults are logged with the file and the entry; good entries still load.
    static bool LoadManifest(const std::string& path);
    static void EnsureLoaded();
    static std::string DefaultManifest();
    static void Clear();
};

class AudioSource {
public:
    AudioSource();
    virtual ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    AudioClipPtr clip;
    bool loop = false;
    float pitch = 1;

    float volume() const { return volume_; }
    void SetVolume(float v);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // False while paused or stopped, and for a source without a clip.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    float time() const { return static_cast<float>(time_); }
    void SetTime(float t);

    // Moves the volume to `to` over `duration` seconds (game time unless `realTime`), then calls
    // `onComplete`. A new fade replaces the running one without completing it.
    void FadeVolume(float to, float duration, std::function<void()> onComplete = nullptr, bool realTime = false);
    // Kills the running fade; with `complete` it jumps to the end and calls its completion.
    void KillFade(bool complete = false);
    bool IsFading() const { return fading_; }

    // The audio update calls this once a frame.
    void Advance(float dt, float unscaledDt);

private:
    float volume_ = 1;
    bool playing_ = false, paused_ = false;
    double time_ = 0;  // double: sixty 1/60 s steps must add up to a whole second
    bool fading_ = false, fadeRealTime_ = false;
    float fadeFrom_ = 0, fadeTo_ = 0, fadeDuration_ = 0, fadeElapsed_ = 0;
    std::function<void()> fadeDone_;
};

class Audio {
public:
    // Advances every source: play time by game time, fades by their clock.
    static void Update(float dt, float unscaledDt);
    // A temporary source that plays the clip once and goes away.
    static void PlayClipAtPoint(const AudioClipPtr& clip, Vector3 position, float volume = 1);
    static int temporarySourceCount();
    static const std::vector<AudioSource*>& Sources();
    // Stops and forgets temporary sources and clears the clip list (tests).
    static void Reset();

    static void Register(AudioSource* s);
    static void Unregister(AudioSource* s);
};

}  // namespace engine

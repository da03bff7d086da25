#pragma once
// Audio: named clips listed in assets/audio/clips.json, sources (components, so they can be
// added at run time) that play them, and a volume fade with a completion (what crossfades and
// resets tween). Nothing is heard headless: a source only keeps time, advancing with game time
// in its Update and stopping at its clip's end.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

struct AudioClip {
    std::string name;
    int samples = 0;
    int frequency = 44100;
    int channels = 2;
    std::string file;  // the sound file, under assets/audio unless absolute; empty: none listed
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
    // "channels": n, "file": optional sound file}]}. Faults are logged with the file and the entry; good entries still load.
    static bool LoadManifest(const std::string& path);
    // The same from text; `label` names the list in messages.
    static bool LoadManifestText(std::string_view text, const std::string& label);
    static void EnsureLoaded();
    static std::string DefaultManifest();
    static void Clear();
};

class AudioSource : public Behaviour {
public:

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
    // Counts Play calls, so a player that mixes real sound can tell a restart from a long play.
    uint64_t playCount() const { return playCount_; }
    float time() const { return static_cast<float>(time_); }
    // Moves the play position (clamped to the clip); a playing source goes on from there.
    void SetTime(float t);
    // Counts SetTime calls, so a mixer can tell a seek from the time running on.
    uint64_t seekCount() const { return seekCount_; }

    // Moves the volume to `to` over `duration` seconds (game time unless `realTime`), then calls
    // `onComplete`. A new fade replaces the running one without completing it.
    void FadeVolume(float to, float duration, std::function<void()> onComplete = nullptr, bool realTime = false);
    // Kills the running fade; with `complete` it jumps to the end and calls its completion.
    void KillFade(bool complete = false);
    bool IsFading() const { return fading_; }

    void Update() override;
    // One frame of play time and fade (Update passes the engine's times).
    void Advance(float dt, float unscaledDt);

private:
    float volume_ = 1;
    uint64_t playCount_ = 0, seekCount_ = 0;
    bool playing_ = false, paused_ = false;
    double time_ = 0;  // double: sixty 1/60 s steps must add up to a whole second
    bool fading_ = false, fadeRealTime_ = false;
    float fadeFrom_ = 0, fadeTo_ = 0, fadeDuration_ = 0, fadeElapsed_ = 0;
    std::function<void()> fadeDone_;
};

class Audio {
public:
    // A temporary object that plays the clip once and is destroyed when it ends.
    static AudioSource* PlayClipAtPoint(const AudioClipPtr& clip, Vector3 position, float volume = 1);
    // Clears the clip list (tests).
    static void Reset();
};

}  // namespace engine

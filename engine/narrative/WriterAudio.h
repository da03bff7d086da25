#pragma once
// Typing sounds for a writer: a short beep per glyph while the source is idle, or one looping
// sound effect for the whole line. The volume follows the effects volume smoothly.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/narrative/Writer.h"

namespace engine::narrative {

class WriterAudio : public Behaviour, public WriterListener {
public:
    enum class AudioMode { Beeps, SoundEffect };

    AudioMode audioMode = AudioMode::Beeps;
    std::vector<std::string> beepSounds;   // clip names; one is picked per beep
    std::string soundEffect;               // clip for SoundEffect mode
    std::string inputSound;                // played on input
    float beepLength = 0.05f;              // seconds a beep keeps the source busy
    // Every beep gets a random pitch from 1 to 3 when set.
    bool randomizePitch = false;

    // The source the writer plays through (on the same object; added when missing).
    AudioSource* targetAudioSource = nullptr;
    float volume = 1;
    float targetVolume = 1;
    float pitch = 1;
    bool playing = false;

    // Called for every sound played (tests and tools listen; the source plays it as well).
    static std::function<void(const std::string& clip, float volume, float pitch)> playClip;
    // The effects volume the source moves toward (the game points it at its settings).
    static std::function<float()> effectsVolume;

    int beepCount = 0;
    int inputSoundCount = 0;

    void Awake() override;
    void Update() override;
    void OnWriterInput() override;
    void OnWriterStart(const std::string& audioClip) override;
    void OnWriterPause() override;
    void OnWriterResume() override;
    void OnWriterEnd(bool stopAudio) override;
    void OnWriterGlyph() override;

private:
    void PlayOnSource(const std::string& clip, bool loop);
    double busyUntil_ = -1;
    bool paused_ = false;
    std::string lineClip_;
    // The beeps' pitches and picks: a sequence of their own, so how many beeps a line makes never
    // moves the game's shared draws.
    RandomStream random_{0xbee9u};
};

}  // namespace engine::narrative

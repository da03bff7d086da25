/*
 * Plays typing sounds in answer to the writer's notifications. In Beeps mode a glyph may start a
 * short clip; in SoundEffect mode the line's start begins one looping clip, which its end may
 * stop. Update runs apart from both and moves volume toward the effects volume, and PlayOnSource
 * gives the current volume and pitch to the clip it starts.
 */
#include "engine/narrative/WriterAudio.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine::narrative {

std::function<void(const std::string&, float, float)> WriterAudio::playClip;
std::function<float()> WriterAudio::effectsVolume;

void WriterAudio::Awake() {
    if (!gameObject()) return;
    targetAudioSource = gameObject()->GetComponent<AudioSource>();
    if (!targetAudioSource) targetAudioSource = gameObject()->AddComponent<AudioSource>();
}

// playClip is told first, even when there is no live source or the clip is not found.
void WriterAudio::PlayOnSource(const std::string& clip, bool loop) {
    if (playClip) playClip(clip, volume, pitch);
    if (!targetAudioSource || !targetAudioSource->IsAlive()) return;
    if (auto c = AudioClips::Find(clip)) {
        targetAudioSource->clip = c;
        targetAudioSource->loop = loop;
        targetAudioSource->pitch = pitch;
        targetAudioSource->SetVolume(volume);
        targetAudioSource->Play();
    }
}

void WriterAudio::Update() {
    float fx = effectsVolume ? effectsVolume() : 1.0f;
    if (fx != targetVolume) targetVolume = fx;
    // Move toward the target at 5 units a second so a settings change never clicks.
    float step = 5.0f * Time::deltaTime();
    // min and max stop the move at the target instead of overshooting. At 60 frames a second a
    // step is about 0.083, so going from 1 to 0 takes about 12 frames.
    if (volume < targetVolume) volume = std::min(targetVolume, volume + step);
    else if (volume > targetVolume) volume = std::max(targetVolume, volume - step);
    if (targetAudioSource && targetAudioSource->IsAlive()) targetAudioSource->SetVolume(volume);
}

void WriterAudio::OnWriterInput() {
    ++inputSoundCount;
    if (inputSound.empty()) return;
    float fx = effectsVolume ? effectsVolume() : 1.0f;
    if (playClip) playClip(inputSound, fx, 1.0f);
    // Played apart from targetAudioSource, so input does not cut off a typing sound.
    if (auto c = AudioClips::Find(inputSound)) Audio::PlayClipAtPoint(c, Vector3::zero(), fx);
}

void WriterAudio::OnWriterStart(const std::string& audioClip) {
    paused_ = false;
    lineClip_ = audioClip;
    if (audioMode == AudioMode::SoundEffect) {
        // A line's own clip takes precedence over soundEffect; with neither, nothing is started.
        const std::string& clip = !audioClip.empty() ? audioClip : soundEffect;
        playing = !clip.empty();
        if (playing) PlayOnSource(clip, true);
    }
}

void WriterAudio::OnWriterPause() { paused_ = true; }
void WriterAudio::OnWriterResume() { paused_ = false; }

void WriterAudio::OnWriterEnd(bool stopAudio) {
    paused_ = false;
    // Without stopAudio a looping clip plays on after the line has ended.
    if (stopAudio) {
        playing = false;
        if (audioMode == AudioMode::SoundEffect && targetAudioSource && targetAudioSource->IsAlive())
            targetAudioSource->Stop();
    }
}

void WriterAudio::OnWriterGlyph() {
    if (audioMode != AudioMode::Beeps || paused_) return;
    // A beep plays only when the previous one has ended.
    double now = Time::time();
    if (now < busyUntil_) return;
    if (targetAudioSource && targetAudioSource->IsAlive() && targetAudioSource->isPlaying()) return;
    if (randomizePitch) pitch = random_.Range(1.0f, 3.0f);
    ++beepCount;
    // Holds beeps back even when no source is playing: with beepLength 0.05, a beep at 2.00 s
    // silences glyphs before 2.05 s.
    busyUntil_ = now + beepLength;
    if (!beepSounds.empty()) {
        const std::string& clip = beepSounds[static_cast<size_t>(random_.Range(0, static_cast<int>(beepSounds.size())))];
        PlayOnSource(clip, false);
    }
}

}  // namespace engine::narrative

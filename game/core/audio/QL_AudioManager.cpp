/*
 * Plays music, effects and ambience, each through its own pool of sources and at its own settings
 * volume. Music moves around a ring: a crossfade brings the next source up while the old one
 * sinks, and one crossfade at most is tracked, so a new start first ends the earlier one. Effects
 * and ambience take an idle source, and the pool may grow up to a limit. Fades run as routines
 * over several frames, so sources and settings can change between their steps.
 */
#include "game/core/audio/QL_AudioManager.h"

#include <algorithm>

#include "engine/tween/Tweening.h"
#include "game/core/registry/QL_SettingsAccess.h"

using engine::AudioClipPtr;
using engine::AudioSource;

// ---- music

void QL_AudioManager::PlayMenuBgm(const Clips& clips, float crossFadeDuration) {
    if (clips.empty()) {
        engine::Log::Warning("audio: music asked with an empty clip list; nothing plays");
        return;
    }
    if (normalBgmSources.empty()) {
        engine::Log::Warning("audio: no music sources; nothing plays");
        return;
    }
    // The music playing is the one a crossfade brings in, not the one it is fading out: the
    // title opened during a phone song's long crossfade in the endless scene kept that song.
    AudioSource* playing = nullptr;
    // Takes the first source that is playing and is not on its way out; during a crossfade two
    // sources play at once.
    for (AudioSource* s : normalBgmSources)
        if (s->isPlaying() && s != fadingOut_) {
            playing = s;
            break;
        }
    if (playing) {
        // The same list carries on across scenes.
        if (std::find(clips.begin(), clips.end(), playing->clip) != clips.end()) return;
        StartCrossFade(crossFadeDuration, 0, true, true, clips);
        return;
    }
    // Only a source being faded out, or none, can still be playing here, so the crossfade is ended
    // before the first source is taken over.
    EndCrossFade();
    PlayRandomBgm(true, normalBgmSources.front(), clips, true);
}

void QL_AudioManager::CrossFadeBgm(float fadeTime, float delayStartTime, bool isRandom, bool isLooping,
                                   const Clips& clips) {
    StartCrossFade(fadeTime, delayStartTime, isRandom, isLooping, clips);
}

void QL_AudioManager::StartCrossFade(float fadeTime, float delayStartTime, bool isRandom, bool isLooping,
                                     const Clips& clips) {
    // Ending the earlier crossfade first keeps the stored handle and the fading source belonging
    // to one routine.
    EndCrossFade();
    crossfade_ = StartCoroutine(DOCrossFadeBgm(fadeTime, delayStartTime, isRandom, isLooping, clips));
}

void QL_AudioManager::EndCrossFade() {
    // A crossfade still running ends before new music starts, its fading music silenced: two at
    // once pulled the ring's sources both ways, and the earlier could stop the later's music.
    StopCoroutine(crossfade_);
    // During a crossfade's starting delay no source is marked yet, so only the routine stops and
    // the old music plays on.
    if (fadingOut_) StopBgmSource(fadingOut_);
    fadingOut_ = nullptr;
}

// Serves both a direct start and a crossfade. With setVolume the source starts silent and rises by
// itself; without it the volume is left to the crossfade.
void QL_AudioManager::PlayRandomBgm(bool isLooping, AudioSource* source, const Clips& clips, bool setVolume) {
    if (!source || clips.empty()) {
        engine::Log::Warning("audio: random music needs a source and a clip list; nothing plays");
        return;
    }
    // Silenced before it plays, so the new clip is not heard at the source's former level.
    if (setVolume) source->SetVolume(0);
    AudioClipPtr clip = GetRandomClip(clips);
    PlayAudioClip(isLooping, source, clip);
    currentBGMAudioClip = clip;
    LogStart("music", clip);
    if (setVolume && QL_SettingsAccess::BGMVolume() > 0) StartCoroutine(FadeInBgm(source));
    currentBGMAudioSource = source;
}

engine::Routine QL_AudioManager::FadeInBgm(AudioSource* source) {
    // Real time, so the music still rises while the game is paused: 0.3 s from silence to 1.
    engine::Ref<AudioSource> s(source);
    // The source is tested each round because it may be gone after a frame's wait, and the setting
    // is read again so that a volume changed during the rise is followed.
    while (s && s->volume() < QL_SettingsAccess::BGMVolume()) {
        float target = QL_SettingsAccess::BGMVolume();
        // The step is about 3.33 per second, so a setting of 0.6 is reached in 0.18 s; the clamp
        // stops the last step from overshooting.
        s->SetVolume(std::clamp(s->volume() + 3.3333f * engine::Time::unscaledDeltaTime(), 0.0f, target));
        if (s->volume() >= target) break;
        co_await engine::NextFrame{};
    }
}

AudioClipPtr QL_AudioManager::GetRandomClip(const Clips& clips) {
    if (clips.empty()) return nullptr;
    // A choice between themes (the title's) draws from the music's own sequence; a one-clip list
    // has nothing to choose and draws nothing.
    const int count = static_cast<int>(clips.size());
    return clips[count > 1 ? static_cast<size_t>(musicRandom_.Range(0, count)) : 0];
}

void QL_AudioManager::PauseCurrentBGM() {
    if (currentBGMAudioSource) currentBGMAudioSource->Pause();
}

void QL_AudioManager::UnpauseCurrentBGM() {
    if (currentBGMAudioSource) currentBGMAudioSource->UnPause();
}

// Forgetting the source makes pausing and resuming do nothing until music starts again.
void QL_AudioManager::StopCurrentBGM() {
    StopBgmSource(currentBGMAudioSource);
    currentBGMAudioSource = nullptr;
}

// Leaves the source at volume 0, so whoever plays on it next has to set the volume.
void QL_AudioManager::StopBgmSource(AudioSource* source) {
    if (!source) return;
    source->Stop();
    source->clip = nullptr;
    source->SetVolume(0);
}

void QL_AudioManager::StopAllBGMSources() {
    // The music fades out over the following frames, while the current clip is forgotten at once.
    ResetSource(normalBgmSources, QL_SettingsAccess::BGMVolume());
    currentBGMAudioClip = nullptr;
}

// With nothing playing, the first source's volume stands in, or 0 if there are no sources.
float QL_AudioManager::GetBgmVolume() const {
    for (AudioSource* s : normalBgmSources)
        if (s->isPlaying()) return s->volume();
    return normalBgmSources.empty() ? 0.0f : normalBgmSources.front()->volume();
}

AudioClipPtr QL_AudioManager::FindBGMByName(const Clips& list, const std::string& name) const {
    for (const auto& c : list)
        if (c && c->name == name) return c;
    return nullptr;
}

engine::Routine QL_AudioManager::DOCrossFadeBgm(float fadeTime, float delayStartTime, bool isRandom, bool isLooping,
                                                Clips clips) {
    // The clip list is a copy because the routine outlives the call that started it.
    size_t n = normalBgmSources.size();
    size_t i = 0;
    while (i < n && !normalBgmSources[i]->isPlaying()) ++i;
    // A crossfade needs music to fade from: with every source idle it ends here and the new clips
    // are not started.
    if (i == n) co_return;
    AudioSource* oldSource = normalBgmSources[i];
    // The next source round the ring: with two sources and the second playing, (1 + 1) % 2 gives
    // the first. With a single source, old and new are the same.
    AudioSource* newSource = normalBgmSources[(i + 1) % n];
    // Read once, so the whole crossfade heads for the level set at its start.
    const float volume = QL_SettingsAccess::BGMVolume();

    oldSource->SetVolume(volume);
    newSource->SetVolume(0);
    // The delay runs in real time, with the old music at full level until it ends.
    co_await engine::WaitForSecondsRealtime{delayStartTime};

    if (isRandom) {
        PlayRandomBgm(isLooping, newSource, clips, false);
    } else {
        if (clips.empty()) {
            engine::Log::Warning("audio: crossfade asked with an empty clip list; the music carries on");
            co_return;
        }
        PlayAudioClip(isLooping, newSource, clips.front());
        currentBGMAudioClip = clips.front();
        LogStart("music", clips.front());
        currentBGMAudioSource = newSource;
    }
    // One music source cannot fade into itself: the new music simply takes over.
    if (volume <= 0 || newSource == oldSource || fadeTime <= 0) {
        if (newSource != oldSource) StopBgmSource(oldSource);
        newSource->SetVolume(volume);
        co_return;
    }
    // Marked from here on, so that a new request does not mistake the sinking source for the music
    // playing and can silence it.
    fadingOut_ = oldSource;
    for (;;) {
        // Both sides have to arrive, as they move at different speeds; the old source usually
        // arrives last.
        if (oldSource->volume() <= 0 && newSource->volume() >= volume) {
            fadingOut_ = nullptr;
            StopBgmSource(oldSource);
            newSource->SetVolume(volume);
            co_return;
        }
        float dt = engine::Time::unscaledDeltaTime();
        // The old music sinks at a third of the speed at which the new one rises. At volume 1 with
        // a fade time of 2 s, the new music is full after 2 s and the old silent after 6 s, so the
        // two overlap without a gap.
        if (oldSource->volume() > 0)
            oldSource->SetVolume(std::clamp(oldSource->volume() - dt / (3 * fadeTime), 0.0f, volume));
        if (newSource->volume() < volume)
            newSource->SetVolume(std::clamp(newSource->volume() + dt / fadeTime, 0.0f, volume));
        co_await engine::NextFrame{};
    }
}

// ---- effects and ambience

AudioSource* QL_AudioManager::PickFrom(Sources& pool) {
    // An idle source comes first, then a newly added one, and last the pool's first source even
    // though it is busy, whose sound the next clip replaces.
    for (AudioSource* s : pool)
        if (!s->isPlaying()) return s;
    if (expandSfxSource && static_cast<int>(pool.size()) < maxExpandedSource) {
        AudioSource* added = gameObject()->AddComponent<AudioSource>();
        // Joining the pool lets later picks reuse the source and lets volume changes and stops
        // reach it. The limit is counted for each pool separately.
        pool.push_back(added);
        return added;
    }
    if (pool.empty()) {
        engine::Log::Warning("audio: a source pool is empty; nothing plays");
        return nullptr;
    }
    return pool.front();
}

AudioSource* QL_AudioManager::GetAvailableSfxSource() { return PickFrom(sfxSources); }
AudioSource* QL_AudioManager::GetAvailableAmbientBgmSource() { return PickFrom(ambientBgmSources); }

void QL_AudioManager::PlaySfx(const AudioClipPtr& clip, bool loop, bool randomizePitch, float volumeLevel) {
    AudioSource* source = GetAvailableSfxSource();
    if (!source) return;
    float volume = QL_SettingsAccess::SFXVolume();
    // Exactly -1 means no scaling. Any other level multiplies the setting: 0.5 with effects at 0.8
    // plays at 0.4.
    if (volumeLevel != -1) volume *= volumeLevel;
    source->SetVolume(volume);
    // Only a varied pitch draws, and from the effects' own sequence.
    source->pitch = randomizePitch ? sfxRandom_.Range(0.9f, 1.1f) : 1.0f;
    PlayAudioClip(loop, source, clip);
}

// Plays at the volume handed in, not at the one in the settings.
void QL_AudioManager::PlaySliderSFX(float volume) {
    AudioSource* source = GetAvailableSfxSource();
    if (!source) return;
    source->SetVolume(volume);
    source->clip = sliderAudioSFX;
    source->Play();
}

void QL_AudioManager::PlayAmbientBgm(bool isLooping, const AudioClipPtr& clip) {
    // A loop already looping carries on, as music of the same list does: the rain a rainy day
    // starts with is not doubled when the story asks for rain again.
    if (isLooping && clip && IsAmbienceLooping(clip)) return;
    AudioSource* source = GetAvailableAmbientBgmSource();
    if (!source) return;
    source->SetVolume(QL_SettingsAccess::AmbienceVolume());
    PlayAudioClip(isLooping, source, clip);
    if (isLooping) LogStart("ambience", clip);
}

bool QL_AudioManager::IsAmbienceLooping(const AudioClipPtr& clip) const {
    for (const AudioSource* s : ambientBgmSources)
        if (s->isPlaying() && s->loop && s->clip == clip) return true;
    return false;
}

// Stops every source playing this clip, looping or not, and leaves them idle for the next pick.
void QL_AudioManager::StopAmbience(const AudioClipPtr& clip) {
    for (AudioSource* s : ambientBgmSources)
        if (s->isPlaying() && s->clip == clip) s->Stop();
}

void QL_AudioManager::LogStart(const char* kind, const AudioClipPtr& clip) {
    // Only a verbose run names what starts, so a player's run builds no text here.
    if (clip && engine::Log::Verbose()) engine::Log::Info(std::string("audio: ") + kind + " \"" + clip->name + "\" plays");
}

void QL_AudioManager::PlayAudioClip(bool isLooping, AudioSource* source, const AudioClipPtr& clip) {
    if (!source) return;
    // Set on every start, because a pooled source still carries the loop flag and clip of its last
    // use.
    source->loop = isLooping;
    source->clip = clip;
    source->Play();
}

float QL_AudioManager::GetSfxVolume() const { return sfxSources.empty() ? 0.0f : sfxSources.front()->volume(); }

// ---- volumes and stopping

void QL_AudioManager::SetBgmVolume(float v) {
    // Idle sources get the level too, and the stored setting follows, so later starts and a
    // running fade-in use it.
    for (AudioSource* s : normalBgmSources) s->SetVolume(v);
    QL_SettingsAccess::SetBGMVolume(v);
}

void QL_AudioManager::SetSfxVolume(float v) {
    for (AudioSource* s : sfxSources) s->SetVolume(v);
    QL_SettingsAccess::SetSFXVolume(v);
}

void QL_AudioManager::SetAmbienceVolume(float v) {
    for (AudioSource* s : ambientBgmSources) s->SetVolume(v);
    QL_SettingsAccess::SetAmbienceVolume(v);
}

// Brings the sources in line with the stored settings; each setter writes the same value back, so
// the settings do not change.
void QL_AudioManager::SetAllVolumeFromSettingData() {
    SetBgmVolume(QL_SettingsAccess::BGMVolume());
    SetSfxVolume(QL_SettingsAccess::SFXVolume());
    SetAmbienceVolume(QL_SettingsAccess::AmbienceVolume());
}

void QL_AudioManager::StopAllSources() {
    StopAllBGMSources();
    StopAllSFXSources();
    StopAllAmbientSources();
}

void QL_AudioManager::StopAllSFXSources() { ResetSource(sfxSources, QL_SettingsAccess::SFXVolume()); }
void QL_AudioManager::StopAllAmbientSources() { ResetSource(ambientBgmSources, QL_SettingsAccess::AmbienceVolume()); }

void QL_AudioManager::ResetSource(const Sources& sources, float volume) {
    StartCoroutine(ResetSourceRoutine(sources, volume));
}

// Takes a copy of the list, since the pool may grow while the routine waits. One source is handled
// per frame, so the last of five begins its fade four frames after the first.
engine::Routine QL_AudioManager::ResetSourceRoutine(Sources sources, float volume) {
    for (AudioSource* source : sources) {
        engine::Ref<AudioSource> s(source);
        if (s) {
            // A fade still running on the source would pull its volume against the new one.
            engine::tween::DOKill(source);
            // Back at the settings level once silent, so the next start plays at the right volume.
            engine::tween::DOFade(source, 0.0f, 0.3f).OnComplete([s, volume] {
                // The source may be gone by the time its 0.3 s fade completes.
                if (!s) return;
                s->Stop();
                s->SetVolume(volume);
            });
        }
        co_await engine::NextFrame{};
    }
}

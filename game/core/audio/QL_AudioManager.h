#pragma once
// Everything the game hears: music on a small ring of sources with crossfades, effects on a
// pool that may grow, ambience on a second pool; volumes come from the player's settings.
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "game/core/registry/QL_GenericSingelton.h"

class QL_AudioManager : public QL_GenericSingelton<QL_AudioManager> {
public:
    using Clips = std::vector<engine::AudioClipPtr>;
    using Sources = std::vector<engine::AudioSource*>;

    Sources ambientBgmSources;
    Sources normalBgmSources;
    Sources sfxSources;
    bool expandSfxSource = false;
    int maxExpandedSource = 25;
    engine::AudioClipPtr rainAmbience;
    Clips bgmList;
    Clips openingCutsceneBgmList;
    Clips dailyCutsceneBgmList;
    engine::AudioClipPtr currentBGMAudioClip;
    engine::AudioSource* currentBGMAudioSource = nullptr;
    engine::AudioClipPtr doorBellSfx, drinkAudio, ringtoneAudio, poofAudioSFX, carPassingAudio, sliderAudioSFX,
        buttonHoverSFX, buttonClickSFX;

    // ---- music
    void PlayMenuBgm(const Clips& clips, float crossFadeDuration);
    void PlayMainMenuBGM() { PlayMenuBgm(bgmList, 0.3f); }
    void PlayOpeningCutsceneBGM() { PlayMenuBgm(openingCutsceneBgmList, 0.3f); }
    void PlayDailyCutsceneBGM() { PlayMenuBgm(dailyCutsceneBgmList, 0.3f); }
    void CrossFadeBgm(float fadeTime, float delayStartTime, bool isRandom, bool isLooping, const Clips& clips);
    void PlayRandomBgm(bool isLooping, engine::AudioSource* source, const Clips& clips, bool setVolume);
    engine::AudioClipPtr GetRandomClip(const Clips& clips);
    void PauseCurrentBGM();
    void UnpauseCurrentBGM();
    void StopCurrentBGM();
    void StopBgmSource(engine::AudioSource* source);
    void StopAllBGMSources();
    float GetBgmVolume() const;
    engine::AudioClipPtr FindBGMByName(const Clips& list, const std::string& name) const;

    // ---- effects and ambience
    void PlaySfx(const engine::AudioClipPtr& clip, bool loop, bool randomizePitch, float volumeLevel);
    void PlayDoorBell() { PlaySfx(doorBellSfx, false, false, -1); }
    void PlayDrinkSFX() { PlaySfx(drinkAudio, false, false, -1); }
    void PlayPoofSFX() { PlaySfx(poofAudioSFX, false, false, -1); }
    void PlayRingtoneSFX() { PlaySfx(ringtoneAudio, false, false, -1); }
    void PlayButtonHoverSFX() { PlaySfx(buttonHoverSFX, false, false, -1); }
    void PlayButtonClickSFX() { PlaySfx(buttonClickSFX, false, false, -1); }
    void PlaySliderSFX(float volume);
    void PlayAmbientBgm(bool isLooping, const engine::AudioClipPtr& clip);
    // True while an ambience source loops this clip.
    bool IsAmbienceLooping(const engine::AudioClipPtr& clip) const;
    // Stops every ambience source playing this clip (the weather's rain when a day is dry).
    void StopAmbience(const engine::AudioClipPtr& clip);
    void PlayCarAmbient() { PlayAmbientBgm(false, carPassingAudio); }
    void PlayAudioClip(bool isLooping, engine::AudioSource* source, const engine::AudioClipPtr& clip);
    engine::AudioSource* GetAvailableSfxSource();
    engine::AudioSource* GetAvailableAmbientBgmSource();
    float GetSfxVolume() const;

    // ---- volumes and stopping
    void SetBgmVolume(float v);
    void SetSfxVolume(float v);
    void SetAmbienceVolume(float v);
    void SetAllVolumeFromSettingData();
    void StopAllSources();
    void StopAllSFXSources();
    void StopAllAmbientSources();
    void ResetSource(const Sources& sources, float volume);

private:
    engine::AudioSource* PickFrom(Sources& pool);
    static void LogStart(const char* kind, const engine::AudioClipPtr& clip);
    // Music picks and effect pitches draw from sequences of their own, seeded the same in every
    // run: a sound played or left out never moves what the game deals (orders, customers).
    engine::RandomStream musicRandom_{1};
    engine::RandomStream sfxRandom_{0x5f0c4a7u};
    void StartCrossFade(float fadeTime, float delayStartTime, bool isRandom, bool isLooping, const Clips& clips);
    void EndCrossFade();
    engine::Routine DOCrossFadeBgm(float fadeTime, float delayStartTime, bool isRandom, bool isLooping, Clips clips);
    // The crossfade running, and the music it is fading out (none before its new music starts).
    engine::RoutineHandle crossfade_;
    engine::AudioSource* fadingOut_ = nullptr;
    engine::Routine FadeInBgm(engine::AudioSource* source);
    engine::Routine ResetSourceRoutine(Sources sources, float volume);
};

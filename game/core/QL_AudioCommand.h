#pragma once
// Base of the audio story commands: play a clip through the audio manager, then continue the
// block at once or after the clip (or a custom time) has run in game time.
#include "engine/audio/Audio.h"
#include "game/core/QL_AudioCommandBase.h"

class QL_AudioManager;

class QL_AudioCommand : public QL_AudioCommandBase {
public:
    engine::Ref<QL_AudioManager> audioManager;
    engine::AudioClipPtr clip;
    bool loop = false;
    bool waitUntilFinish = false;
    bool useCustomTime = false;
    float customWaitTimer = 0;

    const engine::AudioClipPtr& _Audioclip() const { return clip; }
    void Set_Audioclip(engine::AudioClipPtr c) { clip = std::move(c); }
    bool _Loop() const { return loop; }
    void Set_Loop(bool on) { loop = on; }
    bool _WaitUntilFinish() const { return waitUntilFinish; }
    void Set_WaitUntilFinish(bool on) { waitUntilFinish = on; }

    void OnEnter() override;
    void OnExit() override {}
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override;

    virtual void PlayAudio() {}
    virtual void OnComplate() {}
    virtual engine::Routine WaitUntilFinished(float wait, std::function<void()> onComplete);

protected:
    // The manager, or none with a warning naming the command.
    QL_AudioManager* Manager(const char* command) const;

private:
    engine::RoutineHandle wait_;
};

class QL_MusicApp;

// What the music command asks of the story scene. The in-game controller installs itself here
// while it exists; the in-game save manager installs the music-key recorder.
class QL_StoryMusicLink {
public:
    virtual ~QL_StoryMusicLink() = default;
    virtual QL_MusicApp* MusicApp() = 0;
    virtual void StopShuffledMusicPlayer() = 0;
    virtual void PlayShuffledMusicPlayer(float waitTime) = 0;
};

class QL_PlayAudioCommand : public QL_AudioCommand {
public:
    static QL_StoryMusicLink* storyLink;                                   // none outside the story scene
    static std::function<void(const std::string&)> recordPlayingBgmKey;  // the quick save's music key
    void PlayAudio() override;
};

class QL_PlayAmbienceCommand : public QL_AudioCommand {
public:
    void PlayAudio() override;
};

class QL_PlaySFXCommand : public QL_AudioCommand {
public:
    bool randomizePitch = false;
    void PlayAudio() override;
};

#pragma once
// Base of the audio story commands: play a clip through the audio manager, then continue the
// block at once or after the clip (or a custom time) has run in game time.
#include <functional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/narrative/Command.h"

class QL_AudioManager;

class QL_AudioCommand : public engine::narrative::Command {
public:
    ~QL_AudioCommand() override;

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
    void OnExit() override { Command::OnExit(); }
    void OnStopExecuting() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override;

    virtual void PlayAudio() {}
    virtual void OnComplate() {}
    virtual engine::Routine WaitUntilFinished(float wait, std::function<void()> onComplete);

    // File entry: "clip" (a clip name), "loop", "waitUntilFinish", "useCustomTime",
    // "customWaitTimer" (seconds, 0 or more).
    void ReadParameters(engine::narrative::CommandArgs& args) override;
    // A command that waits on its clip's length but can have no clip is reported.
    void Validate(engine::narrative::CommandArgs& args) const override;

protected:
    // Whether a clip can be there at entry (the footstep command may take its character's).
    virtual bool HasClipSource() const { return clip != nullptr; }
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
    // Puts the phone's music app under maintenance (a looping story track) or back.
    virtual void SetMusicAppMaintenance(bool maintenance) = 0;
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
    // Adds "randomizePitch" to the common parameters.
    void ReadParameters(engine::narrative::CommandArgs& args) override;
};

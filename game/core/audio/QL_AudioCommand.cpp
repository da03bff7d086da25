/*
 * Runs the audio commands of the story: entering one plays its clip through the audio manager,
 * then either continues the block at once or starts a routine that counts down the wait and
 * continues it. The kinds differ in how they play, and the music command also tells the story
 * scene whether the phone's music may run. Parameters are read and checked from the story's data,
 * with bad values reported there.
 */
#include "game/core/audio/QL_AudioCommand.h"

#include <cmath>

#include "engine/narrative/CommandFactory.h"
#include "game/core/audio/QL_AudioManager.h"

namespace {
engine::narrative::RegisterCommand<QL_PlayAudioCommand> regMusic("QL_PlayAudioCommand");
engine::narrative::RegisterCommand<QL_PlayAmbienceCommand> regAmbience("QL_PlayAmbienceCommand");
engine::narrative::RegisterCommand<QL_PlaySFXCommand> regSfx("QL_PlaySFXCommand");
}  // namespace

QL_StoryMusicLink* QL_PlayAudioCommand::storyLink = nullptr;
std::function<void(const std::string&)> QL_PlayAudioCommand::recordPlayingBgmKey;

// The wait's routine runs on the flowchart's object and calls back into this command.
QL_AudioCommand::~QL_AudioCommand() { wait_.Stop(); }

QL_AudioManager* QL_AudioCommand::Manager(const char* command) const {
    QL_AudioManager* m = audioManager.get();
    if (!m) engine::Log::Warning(std::string("audio: ") + command + " has no audio manager; nothing plays");
    return m;
}

void QL_AudioCommand::OnEnter() {
    if (!audioManager) audioManager = QL_AudioManager::Instance();
    // Must come before the wait is worked out, since an override may choose the clip while playing
    // it and the wait reads that clip's length.
    PlayAudio();
    if (!waitUntilFinish) {
        Continue();
        return;
    }
    if (!useCustomTime && !clip) {
        engine::Log::Warning("audio: a command waits on its clip but has none; the block goes on");
        Continue();
        return;
    }
    // A custom time wins over the clip's length, and also lets a command without a clip wait.
    float wait = useCustomTime ? customWaitTimer : clip->length();
    // Entering the command again drops the earlier wait, which would otherwise continue the block
    // a second time.
    wait_.Stop();
    wait_ = StartCoroutine(WaitUntilFinished(wait, [this] { OnComplate(); }));
}

// A stopped block must not be continued later by a wait still counting.
void QL_AudioCommand::OnStopExecuting() { wait_.Stop(); }

engine::Routine QL_AudioCommand::WaitUntilFinished(float wait, std::function<void()> onComplete) {
    // Game time: a paused game holds the block. Counted in double so that 120 steps of 1/60 s
    // make 2 s exactly and do not cost an extra frame.
    double left = wait;
    while (left > 0) {
        left -= engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // Even a wait of 0, which skips the loop, ends only at the end of the frame. The completion
    // hook runs before the block moves on.
    co_await engine::EndOfFrame{};
    if (onComplete) onComplete();
    Continue();
}

std::string QL_AudioCommand::GetSummary() const { return clip ? "Play " + clip->name : "Play "; }

engine::Color QL_AudioCommand::GetButtonColor() const { return {26 / 255.0f, 161 / 255.0f, 28 / 255.0f, 1.0f}; }

void QL_AudioCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    std::string name = args.String("clip");
    if (!name.empty()) {
        clip = engine::AudioClips::Find(name);
        if (!clip) args.Error("unknown clip '" + name + "'");
    }
    loop = args.Bool("loop", false);
    waitUntilFinish = args.Bool("waitUntilFinish", false);
    useCustomTime = args.Bool("useCustomTime", false);
    customWaitTimer = args.Float("customWaitTimer", 0);
    // Written as a negated comparison so that NaN fails too. An infinite wait would never count
    // down and would hold the block for good.
    if (!(customWaitTimer >= 0) || !std::isfinite(customWaitTimer)) {
        args.Error("parameter 'customWaitTimer' must be 0 or more seconds");
        customWaitTimer = 0;
    }
}

void QL_AudioCommand::Validate(engine::narrative::CommandArgs& args) const {
    // A named clip that is unknown was reported when it was read.
    if (waitUntilFinish && !useCustomTime && !HasClipSource() && !args.Has("clip"))
        args.Error("waits until its clip finishes but names no clip (set 'clip' or 'useCustomTime')");
}

void QL_PlayAudioCommand::PlayAudio() {
    QL_AudioManager* m = Manager("QL_PlayAudioCommand");
    if (!m || !clip) {
        if (!clip) engine::Log::Warning("audio: QL_PlayAudioCommand has no clip; the music carries on");
        return;
    }
    // The manager keeps the music going if this clip is already playing, but the key is recorded
    // either way. The loop flag is not passed on: it only steers the phone's music below.
    m->PlayMenuBgm({clip}, 0.3f);
    if (recordPlayingBgmKey) recordPlayingBgmKey(clip->name);
    if (!storyLink) return;
    // The story's own music holds: no auto-advance and the music app closed while it loops.
    storyLink->SetMusicAppMaintenance(loop);
    if (loop) storyLink->StopShuffledMusicPlayer();
    else storyLink->PlayShuffledMusicPlayer(-1);
}

void QL_PlayAmbienceCommand::PlayAudio() {
    if (QL_AudioManager* m = Manager("QL_PlayAmbienceCommand")) m->PlayAmbientBgm(loop, clip);
}

void QL_PlaySFXCommand::PlayAudio() {
    if (QL_AudioManager* m = Manager("QL_PlaySFXCommand")) m->PlaySfx(clip, false, randomizePitch, -1);
}

void QL_PlaySFXCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    // The common parameters are read first by the base; leaving this call out would drop the clip
    // and the wait settings.
    QL_AudioCommand::ReadParameters(args);
    randomizePitch = args.Bool("randomizePitch", false);
}

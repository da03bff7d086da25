/*
 * Runs the story's black-screen fades through the camera manager's overlay, where alpha 1 is fully
 * black and 0 is clear. The two single fades continue the block from the fade's completion, while
 * the interlude is a coroutine that times its steps itself.
 */
#include "game/story/controller/QL_FadeCommands.h"

#include <algorithm>
#include <cmath>

#include "engine/narrative/CameraManager.h"
#include "engine/narrative/CommandFactory.h"
#include "game/core/audio/QL_AudioManager.h"

using engine::narrative::CameraManager;

namespace {
engine::narrative::RegisterCommand<QL_FadeInCommand> regIn("QL_FadeInCommand");
engine::narrative::RegisterCommand<QL_FadeOutCommand> regOut("QL_FadeOutCommand");
engine::narrative::RegisterCommand<QL_FadingCommand> regFading("QL_FadingCommand");

constexpr float kFade = QL_FadeInCommand::kFadeTime;

// The black texture is set again before each fade, so the overlay does not show one set elsewhere.
CameraManager* BlackOverlay() {
    CameraManager* cm = CameraManager::Instance();
    cm->SetScreenFadeTexture(CameraManager::CreateColorTexture(engine::Color::black()));
    return cm;
}
}  // namespace

// The raw pointer is used only after the weak flag proves the command still exists; a late
// completion otherwise does nothing.
std::function<void()> QL_FadeCommandBase::ContinueIfAlive() {
    return [this, alive = std::weak_ptr<bool>(alive_)] {
        if (auto a = alive.lock(); a && *a) Continue();
    };
}

void QL_FadeInCommand::OnEnter() { BlackOverlay()->Fade(1, kFade, ContinueIfAlive()); }
void QL_FadeInCommand::ReadParameters(engine::narrative::CommandArgs& args) { description = args.String("description"); }

void QL_FadeOutCommand::OnEnter() { BlackOverlay()->Fade(0, kFade, ContinueIfAlive()); }
void QL_FadeOutCommand::ReadParameters(engine::narrative::CommandArgs& args) { description = args.String("description"); }

void QL_FadingCommand::OnEnter() { StartCoroutine(Interlude()); }

engine::Routine QL_FadingCommand::Interlude() {
    BlackOverlay()->Fade(1, kFade, [clip = audioClip] {
        if (QL_AudioManager* audio = QL_AudioManager::Instance(); audio && clip) audio->PlaySfx(clip, false, false, -1);
    });
    co_await engine::WaitForSeconds{kFade};
    // The hold lasts for the longer of the setting and the clip. With 3 s and a 4.5 s clip, the
    // whole interlude takes 0.9 + 4.5 + 0.9 = 6.3 s.
    co_await engine::WaitForSeconds{std::max(fadingTime, audioClip ? audioClip->length() : 0.0f)};
    BlackOverlay()->Fade(0, kFade, nullptr);
    co_await engine::WaitForSeconds{kFade};
    Continue();
}

void QL_FadingCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    description = args.String("description");
    fadingTime = args.Float("fadingTime", 3);
    // The negated comparison also catches NaN, which fails any ordering test; infinity needs the
    // second check.
    if (!(fadingTime >= 0) || !std::isfinite(fadingTime)) {
        args.Error("parameter 'fadingTime' must be 0 or more seconds");
        fadingTime = 3;
    }
    std::string name = args.String("audioClip");
    if (!name.empty()) {
        audioClip = engine::AudioClips::Find(name);
        // An unknown clip is reported and stays null, so the interlude runs silently for the set
        // time.
        if (!audioClip) args.Error("unknown clip '" + name + "'");
    }
}

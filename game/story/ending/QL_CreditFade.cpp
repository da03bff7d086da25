/*
 * Asks the credit card manager for a card, then either continues the story at once or holds it for
 * a timed wait. The wait is a plain countdown and does not watch the card itself.
 */
#include "game/story/ending/QL_CreditFade.h"

#include "engine/core/Engine.h"
#include "engine/narrative/CommandFactory.h"
#include "game/story/ending/QL_CreditsEndGameManager.h"

namespace {
engine::narrative::RegisterCommand<QL_CreditFade> regCreditFade("QL_CreditFade");
}  // namespace

void QL_CreditFade::ReadParameters(engine::narrative::CommandArgs& args) {
    description = args.String("description");
    // Remembers whether the script gave a time at all, so that an explicit 0 differs from a
    // missing value.
    useCustomtweenTime = args.Has("tweenTime");
    tweenTime = args.Float("tweenTime", 0);
    if (tweenTime < 0) args.Error("parameter 'tweenTime' must be 0 or more seconds");
    waitUntilFinish = args.Bool("waitUntilFinish", true);
}

void QL_CreditFade::OnEnter() {
    if (auto* cards = QL_CreditsEndGameManager::Instance()) cards->CreditFadeIn();
    else engine::Log::Warning("QL_CreditFade: the scene has no credit cards");
    if (!waitUntilFinish) {
        Continue();
        return;
    }
    // Without tweenTime the wait is 4 seconds. An explicit 0 skips the countdown loop and only
    // waits for the end of the frame.
    StartCoroutine(WaitUntilFinished(useCustomtweenTime ? tweenTime : 4, [this] { OnComplate(); }));
}

engine::Routine QL_CreditFade::WaitUntilFinished(float duration, std::function<void()> onComplete) {
    // Counted down by the game's frame time, so the wait stops while the game is paused.
    float left = duration;
    while (left > 0) {
        co_await engine::NextFrame{};
        left -= engine::Time::deltaTime();
    }
    co_await engine::EndOfFrame{};
    if (onComplete) onComplete();
    Continue();
}

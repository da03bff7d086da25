/*
 * Animates image alpha in two independent ways. Each lamp repeats through its own tween's
 * completion callback, while one coroutine works through rounds of light sources. Both fade back
 * to the alpha remembered in ownAlpha_ and stop renewing themselves once running_ is false.
 */
#include "game/story/cutscene/QL_Cutscene4Animation.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/tween/Tweening.h"

namespace tw = engine::tween;

void QL_Cutscene4Animation::OnEnable() {
    lightSourceImagesLength = static_cast<int>(lightSourceImages.size());
    StartAnimation();
}

void QL_Cutscene4Animation::OnDisable() { StopAnimation(); }

// Must be called before an image is first dimmed, because the alpha found on the first call is
// kept for good. LampLoop and DoLights both ask for it before they write color.a.
float QL_Cutscene4Animation::OwnAlpha(engine::ui::Image* image) {
    // The alpha each light had when it was first seen is the one it comes back to.
    for (const auto& [img, a] : ownAlpha_)
        if (img == image) return a;
    ownAlpha_.emplace_back(image, image->color.a);
    return image->color.a;
}

float QL_Cutscene4Animation::RandomDuration() {
    // The max keeps the range valid when the maximum is set below the minimum; the minimum is then
    // used for both ends.
    return random_.Range(minDurationAnimation, std::max(minDurationAnimation, maxDurationAnimation));
}

void QL_Cutscene4Animation::StartAnimation() {
    StopAnimation();
    running_ = true;
    // Without a light source there is nothing to flicker; the lamps still breathe.
    if (lightSourceImagesLength > 0) AnimationCorutine = StartCoroutine(DoLights());
    LampLoop(lamp1);
    LampLoop(lamp2);
}

void QL_Cutscene4Animation::StopAnimation() {
    // Cleared before the tweens are killed, so a completion callback that runs during the kill
    // does not start LampLoop again.
    running_ = false;
    AnimationCorutine.Stop();
    for (auto* lamp : {lamp1, lamp2})
        if (lamp) tw::DOKill(lamp, true);
}

void QL_Cutscene4Animation::LampLoop(engine::ui::Image* lamp) {
    if (!lamp || !running_) return;
    const float own = OwnAlpha(lamp);
    lamp->color.a = 0.1f;
    tw::DOFade(lamp, own, RandomDuration()).OnComplete([this, lamp] {
        if (running_ && IsAlive()) LampLoop(lamp);
    });
}

engine::Routine QL_Cutscene4Animation::DoLights() {
    const int n = static_cast<int>(lightSourceImages.size());
    while (running_ && n > 0) {
        const int count = std::min(random_.Range(1, 3), n);
        // Two distinct sources: the second is drawn among the others.
        std::vector<int> picked{random_.Range(0, n)};
        // Steps 1 to n - 1 places on from the first pick and wraps round. With n = 4 and a first
        // pick of 3, the draw of 0 to 2 gives 0, 1 or 2, never 3 again.
        if (count > 1) picked.push_back((picked[0] + 1 + random_.Range(0, n - 1)) % n);
        float longest = 0;
        for (int i : picked) {
            engine::ui::Image* light = lightSourceImages[static_cast<size_t>(i)];
            if (!light) continue;
            const float own = OwnAlpha(light);
            const float t = RandomDuration();
            longest = std::max(longest, t);
            light->color.a = random_.Range(minFadeAnimation, std::max(minFadeAnimation, maxFadeAnimation));
            tw::DOFade(light, own, t);
        }
        // Waiting for the longer fade means no light is dimmed again while its last fade is still
        // running.
        co_await engine::WaitForSecondsRealtime{longest};
    }
}

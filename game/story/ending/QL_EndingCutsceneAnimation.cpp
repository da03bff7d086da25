/*
 * Tweens an arc's two photos; the arc record forwards to whichever animation it names. The tweens
 * are started and not awaited, so callers do their own timing.
 */
#include "game/story/ending/QL_EndingCutsceneAnimation.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweening.h"
#include "game/story/ending/QL_EndingCutsceneItemImage.h"

namespace tw = engine::tween;

void QL_EndingCutsceneAnimation::SlideIn(QL_EndingCutsceneItemImage* panel, float rotation, float slide) {
    if (!panel || !panel->imagePanel) return;
    auto* rt = panel->imagePanel;
    // Starts one full height below its resting place: a photo 400 high begins at y -400 and slides
    // to 0. The tilt is drawn between 0 and maxAngleRotaion, so it leans one way only.
    rt->SetAnchoredPosition({0, -rt->rect().height});
    const float angle = tiltRandom_.Range(0.0f, maxAngleRotaion);
    tw::DOLocalRotate(rt->transform(), {0, 0, angle}, rotation);
    tw::DOAnchorPosY(rt, 0, slide);
}

void QL_EndingCutsceneAnimation::StartAnimationNormal(QL_EndingCutsceneItemImage* panel) {
    SlideIn(panel, photoRotationTime, moveTime);
}

void QL_EndingCutsceneAnimation::StartAnimationGood(QL_EndingCutsceneItemImage* panel) {
    if (panel && panel->endingGoodImage) tw::DOFade(panel->endingGoodImage, 1, fadingImageAnimationTime);
}

void QL_EndingCutsceneZephanAnimation::StartAnimationNormal(QL_EndingCutsceneItemImage* panel) {
    // Fixed times: this variant does not read photoRotationTime or moveTime.
    SlideIn(panel, 0.3f, 0.6f);
}

void QL_EndingCutsceneZephanAnimation::StartAnimationGood(QL_EndingCutsceneItemImage* panel) {
    if (!panel || !panel->endingGoodImage) return;
    engine::ui::Image* good = panel->endingGoodImage;
    engine::ui::Image* normal = panel->endingNormalImage;
    const float turn = rotationTime;
    // The callback copies the image pointers and the turn time, so it needs the images alive but
    // not this animation object.
    tw::DOFade(good, 1, fadingImageAnimationTime).OnComplete([good, normal, turn] {
        // The normal photo is hidden once covered, or its corners would show behind the turning
        // one.
        if (normal) normal->color.a = 0;
        // Goes the long way round, nearly a full turn per rotationTime, then restarts without end.
        tw::DOLocalRotate(good->transform(), {0, 0, 359}, turn, tw::RotateMode::FastBeyond360)
            .SetLoops(-1, tw::LoopType::Restart)
            .SetEase(tw::Ease::Linear);
    });
}

// The arc-ending record's forwards: each plays only when the record names an animation.
void QL_EndingCutsceneScriptableObject::StartAnimationNormal(QL_EndingCutsceneItemImage* panel) const {
    if (endingCutsceneAnimation) endingCutsceneAnimation->StartAnimationNormal(panel);
}
void QL_EndingCutsceneScriptableObject::StartAnimationGood(QL_EndingCutsceneItemImage* panel) const {
    if (endingCutsceneAnimation) endingCutsceneAnimation->StartAnimationGood(panel);
}
void QL_EndingCutsceneScriptableObject::FinishAnimation(QL_EndingCutsceneItemImage* panel) const {
    if (endingCutsceneAnimation) endingCutsceneAnimation->FinishAnimation(panel);
}

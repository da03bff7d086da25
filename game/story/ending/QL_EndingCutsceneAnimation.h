#pragma once
// How an arc's photos arrive: the normal photo slides up from below at a slight tilt, the good
// photo fades in over it. One arc's variant keeps its good photo turning slowly.
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

class QL_EndingCutsceneItemImage;

class QL_EndingCutsceneAnimation {
public:
    virtual ~QL_EndingCutsceneAnimation() = default;
    float maxAngleRotaion = 6;
    float fadingImageAnimationTime = 0.9f;
    float photoRotationTime = 0.3f;
    float moveTime = 0.6f;

    virtual void StartAnimationNormal(QL_EndingCutsceneItemImage* panel);
    virtual void StartAnimationGood(QL_EndingCutsceneItemImage* panel);
    virtual void FinishAnimation(QL_EndingCutsceneItemImage* /*panel*/) {}

protected:
    void SlideIn(QL_EndingCutsceneItemImage* panel, float rotationTime, float slideTime);

private:
    // A photo's tilt is a look: drawn from a sequence of its own, not the game's shared one.
    engine::RandomStream tiltRandom_{0x7117u};
};

class QL_EndingCutsceneZephanAnimation : public QL_EndingCutsceneAnimation {
public:
    float rotationTime = 20;

    void StartAnimationNormal(QL_EndingCutsceneItemImage* panel) override;
    void StartAnimationGood(QL_EndingCutsceneItemImage* panel) override;
};

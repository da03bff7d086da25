#pragma once
// A cast member's drawn stand-in: the skeleton itself is only bones and named boxes, so a child
// of the skeleton's object shows the cast picture drawn for that skeleton (art key
// "cast/<skeleton name>") in the skeleton's colour, and a name tag on its chest. Being a child it
// moves, turns and flips with the stage; taking the skeleton's colour it fades with it.
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/render/FrameBuilder.h"
#include "engine/skeletal/SkeletonAnimation.h"

class QL_CastStandIn : public engine::Behaviour, public engine::render::Drawable {
public:
    // The picture is 1.6 by 2.4 world units standing on the skeleton's root.
    static constexpr float kWidth = 1.6f, kHeight = 2.4f, kFoot = 0.2f;

    engine::Ref<engine::skeletal::SkeletonAnimation> skeleton;
    engine::SpriteRenderer* picture = nullptr;

    // Adds the stand-in under the object holding the skeleton.
    static QL_CastStandIn* AttachTo(engine::GameObject* skeletonObject);

    void LateUpdate() override;
    void Draw(engine::render::DrawContext& context) override;

private:
    const engine::skeletal::SkeletonData* shownData_ = nullptr;
};

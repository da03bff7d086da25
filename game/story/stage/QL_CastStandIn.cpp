/*
 * Draws a picture and a name tag in place of a character's bare skeleton. AttachTo builds the
 * child object once; after that LateUpdate copies the skeleton's picture key, colour and sorting
 * order to the sprite, and Draw adds the tag on top. Both read the skeleton through a checked
 * reference and show nothing while it is not loaded.
 */
#include "game/story/stage/QL_CastStandIn.h"

#include <algorithm>

#include "engine/skeletal/SkeletonData.h"
#include "engine/ui/UI.h"

using engine::skeletal::SkeletonAnimation;

// The given object must already carry its SkeletonAnimation, because the reference is taken here
// and not looked up again.
QL_CastStandIn* QL_CastStandIn::AttachTo(engine::GameObject* skeletonObject) {
    engine::GameObject* go = engine::GameObject::Create("StandIn", skeletonObject);
    // Half the height above the foot: 0.2 + 1.2 puts the picture's centre at 1.4.
    go->transform().localPosition = {0, kFoot + kHeight / 2, 0};
    auto* standIn = go->AddComponent<QL_CastStandIn>();
    standIn->skeleton = engine::Ref<SkeletonAnimation>(skeletonObject->GetComponent<SkeletonAnimation>());
    // The picture is the character: the skeleton's boxes would show around it.
    if (SkeletonAnimation* anim = standIn->skeleton.get()) anim->drawBones = false;
    standIn->picture = go->AddComponent<engine::SpriteRenderer>();
    standIn->picture->SetEnabled(false);  // until a skeleton is loaded
    return standIn;
}

void QL_CastStandIn::LateUpdate() {
    const SkeletonAnimation* anim = skeleton.get();
    const engine::skeletal::Skeleton* sk = anim ? anim->skeleton() : nullptr;
    if (!picture) return;
    // Set before the early return, so the picture also goes off when a skeleton is lost.
    picture->SetEnabled(sk != nullptr);
    if (!sk) return;
    const engine::skeletal::SkeletonData* data = anim->skeletonDataAsset.get();
    // Comparing with the last data seen limits the sprite lookup to real changes instead of every
    // frame.
    if (data != shownData_) {  // a reused customer object gets the next cast member's picture
        shownData_ = data;
        const std::string key = "cast/" + (data ? data->name : std::string());
        picture->sprite = engine::Sprite::Find(key);
        // With no sprite under the key, one is registered at 160 by 240, the same 2:3 shape as the
        // 1.6 by 2.4 unit picture.
        if (!picture->sprite) picture->sprite = engine::Sprite::Register(key, 160, 240);
    }
    // Copied every frame, so a fade on the skeleton shows on the picture as it runs.
    picture->color = sk->color;
    picture->sortingOrder = anim->sortingOrder;
}

void QL_CastStandIn::Draw(engine::render::DrawContext& ctx) {
    const SkeletonAnimation* anim = skeleton.get();
    const engine::skeletal::Skeleton* sk = anim ? anim->skeleton() : nullptr;
    if (!sk || !picture || !picture->enabled()) return;
    // Both alphas multiply: 0.5 on the skeleton under a tint of 0.5 gives 0.25, and the tag's box
    // then takes 0.7 of that.
    const float alpha = sk->color.a * ctx.tint.a;
    const std::string& name = anim->gameObject()->name;
    if (alpha <= 0 || name.empty()) return;
    // The tag across the chest, upright even when the stage flips the cast member.
    const engine::Vector3 centre = transform().TransformPoint({0, -0.25f, 0});
    const engine::Vector2 c = ctx.ToScreen(centre), edge = ctx.ToScreen(centre + engine::Vector3{0.6f, 0.14f, 0});
    // A flipped parent makes these differences negative; the absolute values keep the box and its
    // text the right way round.
    const float hw = std::fabs(edge.x - c.x), hh = std::fabs(edge.y - c.y);
    if (hw <= 0 || hh <= 0) return;
    const std::array<engine::Vector2, 4> box{engine::Vector2{c.x - hw, c.y - hh}, {c.x + hw, c.y - hh},
                                             {c.x + hw, c.y + hh}, {c.x - hw, c.y + hh}};
    ctx.builder.AddQuad(box, engine::Color{0.08f, 0.06f, 0.11f, 0.7f * alpha});
    // The text follows the tag's size but never drops below 8: a half height of 20 gives 24, while
    // 5 would give 6 and is raised to 8.
    ctx.builder.AddText(box, name, engine::Color{1, 1, 1, alpha}, std::max(8, static_cast<int>(hh * 1.2f)),
                        static_cast<uint8_t>(engine::ui::Text::Alignment::MiddleCenter));
}

/*
 * Drives a skeleton from the frame loop and pins other objects to its bones. Each Advance runs the
 * animation state, applies it to the skeleton and then refreshes the world transforms, which Draw
 * and BoneFollower read. The followers move in LateUpdate so that they see this frame's pose.
 * Callbacks raised while the state updates may call Initialize, so a state that is still
 * dispatching is parked in retired_ instead of being destroyed under its own feet.
 */
#include "engine/skeletal/SkeletonAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::skeletal {

void SkeletonAnimation::Initialize(bool overwrite) {
    if (!skeletonDataAsset) {
        if (state_ && state_->IsDispatching()) retired_ = std::move(state_);
        skeleton_.reset();
        state_.reset();
        return;
    }
    // The same data object, compared by pointer, keeps the present pose, state and listeners.
    if (!overwrite && skeleton_ && skeleton_->dataPtr() == skeletonDataAsset) return;
    if (state_ && state_->IsDispatching()) retired_ = std::move(state_);  // still running its callbacks
    skeleton_ = std::make_unique<Skeleton>(skeletonDataAsset);
    state_ = std::make_unique<AnimationState>(skeletonDataAsset);
}

void SkeletonAnimation::Awake() { Initialize(false); }

void SkeletonAnimation::Advance(float seconds) {
    // Frees a parked state only once its callbacks have returned.
    if (retired_ && !retired_->IsDispatching()) retired_.reset();
    if (!state_) return;
    state_->Update(seconds * timeScale);
    // A callback may have re-initialised this component.
    if (!state_ || !skeleton_) return;
    state_->Apply(*skeleton_);
    // Has to follow Apply, or bone positions would lag behind the pose just applied.
    skeleton_->UpdateWorldTransform();
}

void SkeletonAnimation::Update() { Advance(Time::deltaTime()); }

Vector3 SkeletonAnimation::GetBoneWorldPosition(std::string_view boneName, bool* found) const {
    const Bone* b = FindBone(boneName);
    if (found) *found = b != nullptr;
    // Also taken when there is no skeleton, since FindBone then gives null.
    if (!b) return gameObject()->transform().position();
    return b->GetWorldPosition(gameObject()->transform());
}

void SkeletonAnimation::Draw(render::DrawContext& ctx) {
    if (!skeleton_ || !drawBones) return;
    const Color sk = skeleton_->color;
    // Alphas multiply: 0.5 on the skeleton and 0.5 in the tint draw bones at 0.25, and a slot at
    // 0.5 brings its box to 0.125.
    const float alpha = sk.a * ctx.tint.a;
    if (alpha <= 0) return;
    const Transform& t = transform();
    for (const Bone& b : skeleton_->bones()) {
        Vector2 tip = b.LocalToWorld({0.25f, 0});
        ctx.builder.AddLine(ctx.ToScreen(t.TransformPoint({b.worldX, b.worldY, 0})),
                            ctx.ToScreen(t.TransformPoint({tip.x, tip.y, 0})), 2, Color(0.8f * sk.r, 0.8f * sk.g, 0.9f * sk.b, alpha));
    }
    for (const Slot& s : skeleton_->slots()) {
        float a = alpha * s.color.a;
        if (!s.HasAttachment() || a <= 0) continue;
        const Bone& b = s.bone();
        std::array<Vector3, 4> box;
        // Corners in bone space, 0.4 units a side, so the box turns and scales with its bone.
        const Vector2 corners[4] = {{-0.2f, -0.2f}, {-0.2f, 0.2f}, {0.2f, 0.2f}, {0.2f, -0.2f}};
        for (size_t i = 0; i < 4; ++i) {
            Vector2 w = b.LocalToWorld(corners[i]);
            box[i] = t.TransformPoint({w.x, w.y, 0});
        }
        ctx.builder.AddPlaceholder(ctx.builder.WorldQuad(ctx.camera, box), *s.attachment(), a);
    }
}

Bone* BoneFollower::bone() const {
    SkeletonAnimation* anim = skeletonRenderer.get();
    Skeleton* sk = anim ? anim->skeleton() : nullptr;
    if (!sk) return nullptr;
    if (sk != boundTo_) {  // re-initialised: find the bone again in the new skeleton
        boundTo_ = sk;
        bone_ = boneName.empty() ? nullptr : sk->FindBone(boneName);
    }
    return bone_;
}

bool BoneFollower::SetBone(std::string_view name) {
    boneName = std::string(name);
    // Forces bone() to search again, because an unchanged skeleton pointer would otherwise keep
    // the old bone.
    boundTo_ = nullptr;
    if (!bone()) {
        SkeletonAnimation* anim = skeletonRenderer.get();
        Log::Warning("BoneFollower: no bone '" + boneName + "' on skeleton '" +
                     (anim && anim->skeleton() ? anim->skeleton()->data().name : std::string("none")) + "'");
        return false;
    }
    Follow();
    return true;
}

void BoneFollower::Follow() {
    const Bone* b = bone();
    SkeletonAnimation* anim = skeletonRenderer.get();
    if (!b || !anim) return;
    Transform& self = transform();
    const Transform& skel = anim->gameObject()->transform();
    Vector3 p = b->GetWorldPosition(skel);
    if (!followZPosition) p.z = self.position().z;
    self.SetPosition(p);
    if (followBoneRotation) {
        // The world angle minus the parent's gives the local one: skeleton 10, bone 30 and parent
        // 15 degrees give 25.
        float parentRot = self.parent() ? self.parent()->rotationZ() : 0;
        self.localEulerAngles.z = skel.rotationZ() + b->WorldRotation() - parentRot;
    }
}

void BoneFollower::Start() { Follow(); }
void BoneFollower::LateUpdate() { Follow(); }

}  // namespace engine::skeletal

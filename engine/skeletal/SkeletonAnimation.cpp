#include "engine/skeletal/SkeletonAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::skeletal {

void SkeletonAnimation::Initialize(bool overwrite) {
    if (!skeletonDataAsset) {
        skeleton_.reset();
        state_.reset();
        return;
    }
    if (!overwrite && skeleton_ && skeleton_->dataPtr() == skeletonDataAsset) return;
    skeleton_ = std::make_unique<Skeleton>(skeletonDataAsset);
    state_ = std::make_unique<AnimationState>(skeletonDataAsset);
}

void SkeletonAnimation::Awake() { Initialize(false); }

void SkeletonAnimation::Advance(float seconds) {
    if (!state_) return;
    state_->Update(seconds * timeScale);
    // A callback may have re-initialised this component.
    if (!state_ || !skeleton_) return;
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

void SkeletonAnimation::Update() { Advance(Time::deltaTime()); }

Vector3 SkeletonAnimation::GetBoneWorldPosition(std::string_view boneName, bool* found) const {
    const Bone* b = FindBone(boneName);
    if (found) *found = b != nullptr;
    if (!b) return gameObject()->transform().position();
    return b->GetWorldPosition(gameObject()->transform());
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
        float parentRot = self.parent() ? self.parent()->rotationZ() : 0;
        self.localEulerAngles.z = skel.rotationZ() + b->WorldRotation() - parentRot;
    }
}

void BoneFollower::Start() { Follow(); }
void BoneFollower::LateUpdate() { Follow(); }

}  // namespace engine::skeletal

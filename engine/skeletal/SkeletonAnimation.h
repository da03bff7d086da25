#pragma once
// The component that animates a skeleton on a scene object. Give it skeleton data (usually
// SkeletonLibrary::Get(name)) and Initialize it; every frame it advances its animation state on
// game time (times its own timeScale), poses the skeleton and updates the bone world
// transforms. Headless nothing is drawn, but time, events and bone positions are all real.
//
//   auto* anim = go->AddComponent<SkeletonAnimation>();
//   anim->skeletonDataAsset = SkeletonLibrary::Get("Spine/mirel/mirel_skeleton");
//   anim->Initialize(true);
//   anim->state()->SetAnimation(0, "mirel-look_front_idle", true);
//   anim->state()->OnEvent([](TrackEntry&, const Event& e) { ... e.name() ... });
//   Vector3 face = anim->GetBoneWorldPosition("bonecameraFace");
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/FrameBuilder.h"
#include "engine/skeletal/AnimationState.h"
#include "engine/skeletal/Skeleton.h"

namespace engine::skeletal {

class SkeletonAnimation : public Behaviour, public render::Drawable {
public:
    SkeletonDataPtr skeletonDataAsset;
    float timeScale = 1;
    // Drawing order of the skeleton's mesh (the renderer reads these).
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    // The bones and named boxes stand in for art that is not there; off when something else
    // draws the character.
    bool drawBones = true;

    // Builds the skeleton (setup pose) and a fresh animation state from skeletonDataAsset.
    // Without overwrite an already built skeleton of the same data is kept. A fresh state has
    // no listeners: subscribe again after re-initialising.
    void Initialize(bool overwrite = false);
    bool valid() const { return skeleton_ != nullptr; }

    Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState* state() const { return state_.get(); }

    Bone* FindBone(std::string_view boneName) const { return skeleton_ ? skeleton_->FindBone(boneName) : nullptr; }
    Slot* FindSlot(std::string_view slotName) const { return skeleton_ ? skeleton_->FindSlot(slotName) : nullptr; }
    // The bone's world point in the scene; `found` tells whether the bone exists (when it does
    // not, the object's own position is returned).
    Vector3 GetBoneWorldPosition(std::string_view boneName, bool* found = nullptr) const;

    // Advances by seconds now (Update does this with the frame's game time).
    void Advance(float seconds);

    void Awake() override;
    void Update() override;
    // Until the characters' art exists: each bone as a short line, each shown attachment as a
    // labelled box on its bone, tinted by the skeleton and slot colours.
    void Draw(render::DrawContext& context) override;

private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::unique_ptr<AnimationState> retired_;  // replaced from inside one of its own callbacks
};

// Puts its own object on a bone of a skeleton every frame (late in the frame, after the
// skeleton was posed), e.g. steam over a cup or smoke at a cigarette.
class BoneFollower : public Behaviour {
public:
    Ref<SkeletonAnimation> skeletonRenderer;
    std::string boneName;
    bool followBoneRotation = false;
    bool followZPosition = true;  // off: the object keeps its own z

    // Binds to the bone of that name and moves there at once. False (with a warning) when the
    // skeleton has no such bone; the follower then stays where it is until a valid bone is set.
    bool SetBone(std::string_view name);
    Bone* bone() const;
    bool valid() const { return bone() != nullptr; }
    // Moves the object onto the bone now.
    void Follow();

    void Start() override;
    void LateUpdate() override;

private:
    mutable Bone* bone_ = nullptr;
    mutable const Skeleton* boundTo_ = nullptr;
};

}  // namespace engine::skeletal

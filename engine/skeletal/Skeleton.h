#pragma once
// One posed instance of a skeleton: bones with their current local values and world
// transforms, slots with colour and attachment, and a colour for the whole skeleton (its alpha
// fades a character in and out). Nothing here allocates after construction.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/skeletal/SkeletonData.h"

namespace engine::skeletal {

class Skeleton;

class Bone {
public:
    const BoneData& data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    Bone* parent() const { return parent_; }

    // Current local values (the setup pose plus whatever the animations applied).
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

    // World transform in skeleton space, valid after Skeleton::UpdateWorldTransform.
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
    float WorldRotation() const;  // degrees
    float WorldScaleX() const;
    float WorldScaleY() const;
    Vector2 LocalToWorld(Vector2 local) const;
    Vector2 WorldToLocal(Vector2 world) const;
    // The bone's world point in the scene through the skeleton object's transform.
    Vector3 GetWorldPosition(const Transform& skeletonTransform) const;

    void SetToSetupPose();

private:
    friend class Skeleton;
    const BoneData* data_ = nullptr;
    Bone* parent_ = nullptr;
};

class Slot {
public:
    const SlotData& data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    Bone& bone() const { return *bone_; }

    Color color = Color::white();
    // The attachment shown, none when empty. Points into the skeleton data's skins.
    const std::string* attachment() const { return attachment_; }
    bool HasAttachment() const { return attachment_ != nullptr; }

    void SetToSetupPose();

private:
    friend class Skeleton;
    friend class AnimationState;
    const SlotData* data_ = nullptr;
    Bone* bone_ = nullptr;
    const Skeleton* skeleton_ = nullptr;
    const std::string* attachment_ = nullptr;
};

class Skeleton {
public:
    explicit Skeleton(SkeletonDataPtr data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& data() const { return *data_; }
    const SkeletonDataPtr& dataPtr() const { return data_; }

    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }  // draw order
    const std::vector<Slot>& slots() const { return slots_; }

    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);
    Bone* RootBone() { return bones_.empty() ? nullptr : &bones_.front(); }

    Color color = Color::white();  // tints every slot; its alpha fades the whole character
    float x = 0, y = 0;            // origin of the root bones in skeleton space

    // Bones and slots back to the setup pose (attachments included).
    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // World transforms of every bone, parents first.
    void UpdateWorldTransform();

    // The active skin (the default skin when none was set or the name is unknown).
    const Skin* skin() const { return skin_; }
    bool SetSkin(std::string_view name);
    // Shows the attachment of that name on the slot (from the active or the default skin);
    // an empty name hides the slot's attachment. False when the slot or attachment is unknown.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
    const std::string* FindAttachment(int slot, std::string_view attachmentName) const;

private:
    SkeletonDataPtr data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    const Skin* skin_ = nullptr;
};

}  // namespace engine::skeletal

/*
 * Turns local bone values into world matrices and tracks what each slot shows. The constructor
 * wires bones and slots to the shared data by pointer, applies the setup pose and computes the
 * first world transforms. After that, callers change local values and then run
 * UpdateWorldTransform, since LocalToWorld, WorldRotation and the like read only its last result.
 * Attachment names resolve through the active skin first, then the default one.
 */
#include "engine/skeletal/Skeleton.h"

#include <cmath>

namespace engine::skeletal {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
}  // namespace

// The direction of the bone's x axis, between -180 and 180: a rotation of 270 gives a = 0, c = -1
// and reads back as -90.
float Bone::WorldRotation() const { return std::atan2(c, a) * kRadToDeg; }
float Bone::WorldScaleX() const { return std::sqrt(a * a + c * c); }
float Bone::WorldScaleY() const { return std::sqrt(b * b + d * d); }

Vector2 Bone::LocalToWorld(Vector2 local) const {
    return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY};
}

Vector2 Bone::WorldToLocal(Vector2 world) const {
    // The determinant is zero when the bone is scaled flat on an axis; there is no inverse then
    // and the result is (0, 0).
    float det = a * d - b * c;
    if (det == 0) return {0, 0};
    float inv = 1.0f / det;
    float px = world.x - worldX, py = world.y - worldY;
    return {(px * d - py * b) * inv, (py * a - px * c) * inv};
}

Vector3 Bone::GetWorldPosition(const Transform& skeletonTransform) const {
    return skeletonTransform.TransformPoint(Vector3(worldX, worldY, 0));
}

void Bone::SetToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

void Slot::SetToSetupPose() {
    color = data_->color;
    // A name that neither skin offers also ends as null, so the slot shows nothing.
    attachment_ = data_->attachment.empty() ? nullptr : skeleton_->FindAttachment(data_->index, data_->attachment);
}

Skeleton::Skeleton(SkeletonDataPtr data) : data_(std::move(data)) {
    if (!data_) data_ = SkeletonData::Fallback("none");
    // Must not be resized later: parent_ and bone_ hold addresses of its elements.
    bones_.resize(data_->bones.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        bones_[i].data_ = &data_->bones[i];
        int p = data_->bones[i].parent;
        bones_[i].parent_ = p >= 0 ? &bones_[static_cast<size_t>(p)] : nullptr;
    }
    slots_.resize(data_->slots.size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].data_ = &data_->slots[i];
        slots_[i].bone_ = &bones_[static_cast<size_t>(data_->slots[i].bone)];
        slots_[i].skeleton_ = this;
    }
    // Has to come before SetToSetupPose, whose slots look up their attachments through skin_.
    skin_ = data_->DefaultSkin();
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (auto& b : bones_)
        if (b.name() == name) return &b;
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (auto& s : slots_)
        if (s.name() == name) return &s;
    return nullptr;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (auto& s : slots_) s.SetToSetupPose();
}

void Skeleton::UpdateWorldTransform() {
    // One pass is enough only because a parent stands before its children, so p is already up to
    // date. With a parent turned 90 degrees (a = 0, b = -1, c = 1, d = 0) at the origin, a child
    // at x = 2, y = 0 lands on (0, 2).
    for (auto& bone : bones_) {
        float r = bone.rotation * kDegToRad;
        float cs = std::cos(r), sn = std::sin(r);
        float la = cs * bone.scaleX, lb = -sn * bone.scaleY;
        float lc = sn * bone.scaleX, ld = cs * bone.scaleY;
        if (const Bone* p = bone.parent_) {
            bone.a = p->a * la + p->b * lc;
            bone.b = p->a * lb + p->b * ld;
            bone.c = p->c * la + p->d * lc;
            bone.d = p->c * lb + p->d * ld;
            bone.worldX = p->a * bone.x + p->b * bone.y + p->worldX;
            bone.worldY = p->c * bone.x + p->d * bone.y + p->worldY;
        } else {
            bone.a = la;
            bone.b = lb;
            bone.c = lc;
            bone.d = ld;
            bone.worldX = bone.x + x;
            bone.worldY = bone.y + y;
        }
    }
}

bool Skeleton::SetSkin(std::string_view name) {
    // An unknown name leaves the old skin active. Slots keep what they show; only later lookups
    // use the new skin.
    const Skin* s = data_->FindSkin(name);
    if (!s) return false;
    skin_ = s;
    return true;
}

const std::string* Skeleton::FindAttachment(int slot, std::string_view attachmentName) const {
    if (skin_)
        if (const std::string* a = skin_->Find(slot, attachmentName)) return a;
    if (const Skin* def = data_->DefaultSkin()) return def->Find(slot, attachmentName);
    return nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (!slot) return false;
    if (attachmentName.empty()) {
        slot->attachment_ = nullptr;
        return true;
    }
    const std::string* a = FindAttachment(slot->data().index, attachmentName);
    if (!a) return false;
    slot->attachment_ = a;
    return true;
}

}  // namespace engine::skeletal

#include "engine/gpu/TransformMath.h"

namespace engine::gpu {

Quaternion LocalRotation(const engine::Transform& t) {
    return Quaternion::Euler(t.localEulerAngles.x, t.localEulerAngles.y, t.localEulerAngles.z);
}

Quaternion WorldRotation(const engine::Transform& t) {
    const engine::Transform* parent = t.parent();
    Quaternion local = LocalRotation(t);
    return parent ? WorldRotation(*parent) * local : local;
}

Matrix4x4 LocalToWorldMatrix(const engine::Transform& t) {
    Matrix4x4 local = Matrix4x4::TRS(t.localPosition, LocalRotation(t), t.localScale);
    const engine::Transform* parent = t.parent();
    return parent ? LocalToWorldMatrix(*parent) * local : local;
}

Vec3 TransformPoint(const engine::Transform& t, Vec3 p) {
    Vec3 scaled{p.x * t.localScale.x, p.y * t.localScale.y, p.z * t.localScale.z};
    Vec3 inParent = LocalRotation(t).Rotate(scaled) + t.localPosition;
    const engine::Transform* parent = t.parent();
    return parent ? TransformPoint(*parent, inParent) : inParent;
}

Vec3 InverseTransformPoint(const engine::Transform& t, Vec3 world) {
    const engine::Transform* parent = t.parent();
    Vec3 inParent = parent ? InverseTransformPoint(*parent, world) : world;
    Vec3 v = LocalRotation(t).Inverse().Rotate(inParent - t.localPosition);
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(v.x, t.localScale.x), div(v.y, t.localScale.y), div(v.z, t.localScale.z)};
}

Vec3 TransformDirection(const engine::Transform& t, Vec3 local) { return WorldRotation(t).Rotate(local); }

Vec3 InverseTransformDirection(const engine::Transform& t, Vec3 world) {
    return WorldRotation(t).Inverse().Rotate(world);
}

Vec3 WorldPosition(const engine::Transform& t) {
    const engine::Transform* parent = t.parent();
    return parent ? TransformPoint(*parent, t.localPosition) : t.localPosition;
}

}  // namespace engine::gpu

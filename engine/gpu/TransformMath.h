#pragma once
// Full 3D placement of scene objects for the passes that need it (the core transform turns the
// 2D world about z only; the fluid surface lies in its local x-z plane and turns about y).
// Rotation is the local Euler angles applied z, then x, then y, parent by parent.
#include "engine/core/GameObject.h"
#include "engine/gpu/GpuMath.h"

namespace engine::gpu {

Quaternion LocalRotation(const engine::Transform& t);
Quaternion WorldRotation(const engine::Transform& t);
Matrix4x4 LocalToWorldMatrix(const engine::Transform& t);
Vec3 TransformPoint(const engine::Transform& t, Vec3 local);
// Inverse of TransformPoint; a zero scale axis maps to 0.
Vec3 InverseTransformPoint(const engine::Transform& t, Vec3 world);
// Directions turn with the rotation only.
Vec3 TransformDirection(const engine::Transform& t, Vec3 local);
Vec3 InverseTransformDirection(const engine::Transform& t, Vec3 world);
Vec3 WorldPosition(const engine::Transform& t);

}  // namespace engine::gpu

#pragma once
#include <bit>
// Small value types of the image-pass layer: colours, vectors, quaternions and 4x4 matrices.
// They live in engine::gpu so they never collide with the core's own math types.
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine::gpu {

// The core's Vector2, Vector3 and Color serve here too; the pass layer adds the rest.
using engine::Color;
using engine::Vector2;
using Vec3 = engine::Vector3;

inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vector4&) const = default;
};

inline constexpr Vector4 ToVector4(Color c) { return {c.r, c.g, c.b, c.a}; }
inline constexpr Color ColorFromVector4(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

// 0..1 float to a byte by rounding; NaN and out-of-range values are clamped while still floats.
inline std::uint8_t FloatToByte(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}
inline Color32 ToColor32(Color c) { return {FloatToByte(c.r), FloatToByte(c.g), FloatToByte(c.b), FloatToByte(c.a)}; }
inline Color ToColor(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    static constexpr Quaternion Identity() { return {}; }
    static Quaternion AngleAxis(float degrees, Vec3 axis);
    // Rotation about z, then x, then y (degrees), the usual order of scene objects.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    Quaternion operator*(const Quaternion& o) const;
    Vec3 Rotate(Vec3 v) const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
};

// Column-vector convention: p' = M * p, element m[row][col].
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 TRS(Vec3 translation, Quaternion rotation, Vec3 scale);
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vec3 MultiplyPoint(Vec3 p) const;
    Vec3 MultiplyVector(Vec3 v) const;
    bool operator==(const Matrix4x4& o) const;
};

using engine::Clamp01;
using engine::Lerp;

// Half precision round trip (round to nearest even), so emulated half-float targets keep the
// precision a real one would.
float ToHalfPrecision(float v);
// ToHalfPrecision with the common case (a normal half, or zero) inline: same bits.
inline float ToHalfPrecisionFast(float v) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(v);
    const std::uint32_t m = bits & 0x7fffffffu;
    // Normal halves: 2^-14 <= |v| < 65520 (0x38800000 .. 0x477ff000).
    if (m >= 0x38800000u && m < 0x477ff000u) {
        const std::uint32_t r = (m + 0x0fffu + ((m >> 13) & 1u)) & ~0x1fffu;
        return std::bit_cast<float>((bits & 0x80000000u) | r);
    }
    if (m == 0) return v;
    return ToHalfPrecision(v);
}

}  // namespace engine::gpu

/*
 * Does the rotation, matrix and half-float rounding arithmetic of the image-pass layer.
 * Quaternions and matrices both compose right to left, so in a * b the right operand acts first.
 * TRS turns a quaternion into matrix columns through Rotate, and points and vectors are then
 * multiplied as columns.
 */
#include "engine/gpu/GpuMath.h"

#include <bit>
#include <cstring>

namespace engine::gpu {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

Quaternion Quaternion::AngleAxis(float degrees, Vec3 axis) {
    float len = axis.Magnitude();
    // Written as a negation so that a NaN length also gives the identity.
    if (!(len > 0.0f)) return Identity();
    float half = degrees * kDegToRad * 0.5f;
    // Dividing by the length here normalises the axis; 90 degrees about z gives z and w of about
    // 0.707 each.
    float s = std::sin(half) / len;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    Quaternion qx = AngleAxis(xDeg, {1, 0, 0});
    Quaternion qy = AngleAxis(yDeg, {0, 1, 0});
    Quaternion qz = AngleAxis(zDeg, {0, 0, 1});
    return qy * qx * qz;
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quaternion::Rotate(Vec3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vec3 q{x, y, z};
    // Here t is 2(q x v) and c is q x t; the short form holds for unit quaternions.
    Vec3 t{2 * (q.y * v.z - q.z * v.y), 2 * (q.z * v.x - q.x * v.z), 2 * (q.x * v.y - q.y * v.x)};
    Vec3 c{q.y * t.z - q.z * t.y, q.z * t.x - q.x * t.z, q.x * t.y - q.y * t.x};
    return {v.x + w * t.x + c.x, v.y + w * t.y + c.y, v.z + w * t.z + c.z};
}

Matrix4x4 Matrix4x4::TRS(Vec3 t, Quaternion r, Vec3 s) {
    Matrix4x4 out;
    // Each column is where a scaled axis lands, so a point is scaled, then rotated, then moved.
    Vec3 cx = r.Rotate({1, 0, 0}) * s.x;
    Vec3 cy = r.Rotate({0, 1, 0}) * s.y;
    Vec3 cz = r.Rotate({0, 0, 1}) * s.z;
    const Vec3 cols[3] = {cx, cy, cz};
    for (int c = 0; c < 3; ++c) {
        out.m[0][c] = cols[c].x;
        out.m[1][c] = cols[c].y;
        out.m[2][c] = cols[c].z;
        out.m[3][c] = 0;
    }
    out.m[0][3] = t.x;
    out.m[1][3] = t.y;
    out.m[2][3] = t.z;
    out.m[3][3] = 1;
    return out;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[r][k] * o.m[k][c];
            out.m[r][c] = sum;
        }
    return out;
}

// The bottom row is ignored and nothing is divided by w, so this suits affine matrices, not
// projections.
Vec3 Matrix4x4::MultiplyPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vec3 Matrix4x4::MultiplyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// Compares bits, not values: 0 and -0 differ, and identical NaN patterns match.
bool Matrix4x4::operator==(const Matrix4x4& o) const { return std::memcmp(m, o.m, sizeof m) == 0; }

float ToHalfPrecision(float v) {
    if (std::isnan(v)) return v;
    std::uint32_t bits = std::bit_cast<std::uint32_t>(v);
    std::uint32_t sign = bits & 0x80000000u;
    float mag = std::fabs(v);
    // 65520 lies midway between 65504, the largest finite half, and 65536, and the tie goes up.
    if (mag >= 65520.0f) return std::bit_cast<float>(sign | 0x7f800000u);  // overflows to infinity
    if (mag < 6.103515625e-05f) {
        // Subnormal half: a fixed step of 2^-24, rounded to nearest even by the FPU.
        float q = std::nearbyint(mag * 16777216.0f) / 16777216.0f;
        return std::bit_cast<float>(sign | std::bit_cast<std::uint32_t>(q));
    }
    // Keep 10 mantissa bits, round to nearest even.
    std::uint32_t m = bits & 0x7fffffffu;
    // Of the 13 dropped bits, more than 0x1000 carries upwards; exactly 0x1000 carries only when
    // lsb is 1, which makes the result even. ToHalfPrecisionFast repeats this sum and must change
    // with it.
    std::uint32_t lsb = (m >> 13) & 1u;
    m += 0x0fffu + lsb;
    m &= ~0x1fffu;
    return std::bit_cast<float>(sign | m);
}

}  // namespace engine::gpu

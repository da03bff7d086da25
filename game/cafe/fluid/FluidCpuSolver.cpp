#include "game/cafe/fluid/FluidCpuSolver.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <atomic>
#include <cstdint>
#include <cassert>
#include <cmath>
#include <cstring>
#include <thread>
#include <type_traits>
#include <utility>

#include "engine/core/Jobs.h"

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif
// The AVX2 paths need a compiler that takes a target for a stretch of code through GCC's pragma;
// another compiler (the fuzz build's clang ignores that pragma) builds the SSE2 and plain paths.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define NC_FLUID_AVX2 1
#else
#define NC_FLUID_AVX2 0
#endif

using engine::gpu::Color;
using engine::gpu::Color32;
using engine::gpu::Vector2;

namespace {

// floor() without the library call; exact for every finite float (large values are integral).
inline float FastFloor(float v) {
    if (!(std::fabs(v) < 8388608.0f)) return v;
    float t = static_cast<float>(static_cast<int>(v));
    return t > v ? t - 1.0f : t;
}

// The bilinear footprint of a back-traced point. Positions are clamped while still floats;
// a non-finite trace (a broken velocity) stays at its own cell instead of reaching an index.
struct Footprint {
    int a, b, c, d;
    float fx, fy;
};

inline Footprint Trace(int x, int y, Vector2 v, float scale, int n, int last) {
    float sx = static_cast<float>(x) - scale * v.x;
    float sy = static_cast<float>(y) - scale * v.y;
    if (!std::isfinite(sx) || !std::isfinite(sy)) {
        sx = static_cast<float>(x);
        sy = static_cast<float>(y);
    }
    const float flx = FastFloor(sx);
    const float fly = FastFloor(sy);
    const float nf = static_cast<float>(n);
    const int tx = static_cast<int>(std::clamp(flx, 0.0f, nf - 1.0f));
    const int r = static_cast<int>(std::clamp(fly * nf, 0.0f, static_cast<float>(last)));
    const int tx1 = std::min(tx + 1, n - 1);
    Footprint f;
    f.a = std::min(tx + r, last);
    f.b = std::min(tx1 + r, last);
    f.c = std::min(tx + r + n, last);
    f.d = std::min(tx1 + r + n, last);
    f.fx = sx - flx;
    f.fy = sy - fly;
    return f;
}

// Four consecutive cells of a row traced at once. The float work is vectorised lane by lane
// with the very operations of Trace, so every lane gives the bits Trace gives; a group with a
// non-finite or huge trace falls back to Trace.
struct Footprint4 {
    alignas(16) int a[4], b[4], c[4], d[4];
    alignas(16) float fx[4], fy[4], wx[4], wy[4];
};

inline void Trace4(int x, int y, const Vector2* v, float scale, int n, int last, Footprint4& out) {
#if defined(__SSE2__)
    const __m128 v01 = _mm_loadu_ps(&v[0].x);
    const __m128 v23 = _mm_loadu_ps(&v[2].x);
    const __m128 vx = _mm_shuffle_ps(v01, v23, _MM_SHUFFLE(2, 0, 2, 0));
    const __m128 vy = _mm_shuffle_ps(v01, v23, _MM_SHUFFLE(3, 1, 3, 1));
    const __m128 sc = _mm_set1_ps(scale);
    const __m128 xs = _mm_set_ps(static_cast<float>(x + 3), static_cast<float>(x + 2), static_cast<float>(x + 1),
                                 static_cast<float>(x));
    const __m128 ys = _mm_set1_ps(static_cast<float>(y));
    const __m128 sx = _mm_sub_ps(xs, _mm_mul_ps(sc, vx));
    const __m128 sy = _mm_sub_ps(ys, _mm_mul_ps(sc, vy));
    const __m128 big = _mm_set1_ps(8388608.0f);
    const __m128 absMask = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    // Lanes that are NaN, infinite or too large for the integer floor.
    const __m128 okX = _mm_cmplt_ps(_mm_and_ps(sx, absMask), big);
    const __m128 okY = _mm_cmplt_ps(_mm_and_ps(sy, absMask), big);
    if (_mm_movemask_ps(_mm_and_ps(okX, okY)) == 0xF) {
        const __m128 one = _mm_set1_ps(1.0f);
        __m128 tX = _mm_cvtepi32_ps(_mm_cvttps_epi32(sx));
        __m128 tY = _mm_cvtepi32_ps(_mm_cvttps_epi32(sy));
        const __m128 flx = _mm_sub_ps(tX, _mm_and_ps(_mm_cmpgt_ps(tX, sx), one));
        const __m128 fly = _mm_sub_ps(tY, _mm_and_ps(_mm_cmpgt_ps(tY, sy), one));
        const float nf = static_cast<float>(n);
        const __m128 txf = _mm_min_ps(_mm_max_ps(flx, _mm_setzero_ps()), _mm_set1_ps(nf - 1.0f));
        const __m128 rf =
            _mm_min_ps(_mm_max_ps(_mm_mul_ps(fly, _mm_set1_ps(nf)), _mm_setzero_ps()), _mm_set1_ps(static_cast<float>(last)));
        alignas(16) int tx[4], r[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(tx), _mm_cvttps_epi32(txf));
        _mm_store_si128(reinterpret_cast<__m128i*>(r), _mm_cvttps_epi32(rf));
        const __m128 fx = _mm_sub_ps(sx, flx);
        const __m128 fy = _mm_sub_ps(sy, fly);
        _mm_store_ps(out.fx, fx);
        _mm_store_ps(out.fy, fy);
        _mm_store_ps(out.wx, _mm_sub_ps(one, fx));
        _mm_store_ps(out.wy, _mm_sub_ps(one, fy));
        for (int j = 0; j < 4; ++j) {
            const int tx1 = std::min(tx[j] + 1, n - 1);
            out.a[j] = std::min(tx[j] + r[j], last);
            out.b[j] = std::min(tx1 + r[j], last);
            out.c[j] = std::min(tx[j] + r[j] + n, last);
            out.d[j] = std::min(tx1 + r[j] + n, last);
        }
        return;
    }
#endif
    for (int j = 0; j < 4; ++j) {
        const Footprint f = Trace(x + j, y, v[j], scale, n, last);
        out.a[j] = f.a;
        out.b[j] = f.b;
        out.c[j] = f.c;
        out.d[j] = f.d;
        out.fx[j] = f.fx;
        out.fy[j] = f.fy;
        out.wx[j] = 1.0f - f.fx;
        out.wy[j] = 1.0f - f.fy;
    }
}

#if defined(__SSE2__)
inline __m128 BytesToFloats(Color32 c) {
    int bits;
    std::memcpy(&bits, &c, 4);
    const __m128i zero = _mm_setzero_si128();
    const __m128i w = _mm_unpacklo_epi8(_mm_cvtsi32_si128(bits), zero);
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(w, zero));
}
#endif


#if defined(__SSE2__)
// The four samples of four cells, as one lane a cell.
inline __m128i Gather4(const Color32* src, const int* at) {
    int v[4];
    for (int j = 0; j < 4; ++j) std::memcpy(&v[j], &src[at[j]], 4);
    return _mm_set_epi32(v[3], v[2], v[1], v[0]);
}
inline __m128 Channel(__m128i px, int shift) {
    return _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(px, shift), _mm_set1_epi32(0xff)));
}

// Colour advection of four cells, channel by channel with a lane a cell: every lane does the
// operations of the one-cell form, in its order.
inline void ColorCells4(const Footprint4& f, const Color32* src, const float* coll, float base, float toR, float toG,
                        float toB, Color32* dst) {
    const __m128i A = Gather4(src, f.a), B = Gather4(src, f.b), C = Gather4(src, f.c), D = Gather4(src, f.d);
    const __m128 wx = _mm_load_ps(f.wx), fx = _mm_load_ps(f.fx), wy = _mm_load_ps(f.wy), fy = _mm_load_ps(f.fy);
    const __m128 c = _mm_add_ps(_mm_set1_ps(base), _mm_mul_ps(_mm_sub_ps(_mm_set1_ps(1.0f), _mm_loadu_ps(coll)),
                                                              _mm_set1_ps(0.01f)));
    const __m128 keep = _mm_sub_ps(_mm_set1_ps(1.0f), c);
    const float to[3] = {toR, toG, toB};
    __m128i out = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (int ch = 0; ch < 3; ++ch) {
        const int shift = ch * 8;
        const __m128 top = _mm_add_ps(_mm_mul_ps(Channel(C, shift), wx), _mm_mul_ps(Channel(D, shift), fx));
        const __m128 bottom = _mm_add_ps(_mm_mul_ps(Channel(A, shift), wx), _mm_mul_ps(Channel(B, shift), fx));
        const __m128 value = _mm_add_ps(_mm_mul_ps(top, fy), _mm_mul_ps(bottom, wy));
        __m128 v = _mm_add_ps(_mm_mul_ps(value, keep), _mm_mul_ps(c, _mm_set1_ps(to[ch])));
        // FluidDyeByte lane by lane: NaN and negatives to 0, at most 255, nearest whole.
        v = _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(255.0f));
        const __m128i q = _mm_cvttps_epi32(_mm_add_ps(v, _mm_set1_ps(0.5f)));
        out = _mm_or_si128(out, _mm_slli_epi32(q, shift));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), out);
}
#endif

#if NC_FLUID_AVX2
#pragma GCC push_options
#pragma GCC target("avx2")
namespace advect_avx2 {

// Eight consecutive cells of a row traced at once, lane by lane with Trace's operations; false
// when a lane's trace is non-finite or too large for the integer floor (Trace handles those).
struct Trace8 {
    __m256i a, b, c, d;
    __m256 fx, fy, wx, wy;
};

inline bool TraceCells(int x, int y, const Vector2* v, float scale, int n, int last, Trace8& out) {
    const __m256 v0 = _mm256_loadu_ps(&v[0].x), v1 = _mm256_loadu_ps(&v[4].x);
    // Deinterleave: the shuffle leaves lanes as 0 1 4 5 2 3 6 7, the permute puts them in order.
    const __m256 vx = _mm256_castpd_ps(
        _mm256_permute4x64_pd(_mm256_castps_pd(_mm256_shuffle_ps(v0, v1, _MM_SHUFFLE(2, 0, 2, 0))), 0xD8));
    const __m256 vy = _mm256_castpd_ps(
        _mm256_permute4x64_pd(_mm256_castps_pd(_mm256_shuffle_ps(v0, v1, _MM_SHUFFLE(3, 1, 3, 1))), 0xD8));
    const __m256 sc = _mm256_set1_ps(scale);
    const __m256 xs = _mm256_add_ps(_mm256_set1_ps(static_cast<float>(x)), _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256 sx = _mm256_sub_ps(xs, _mm256_mul_ps(sc, vx));
    const __m256 sy = _mm256_sub_ps(_mm256_set1_ps(static_cast<float>(y)), _mm256_mul_ps(sc, vy));
    const __m256 big = _mm256_set1_ps(8388608.0f);
    const __m256 absMask = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    const __m256 okX = _mm256_cmp_ps(_mm256_and_ps(sx, absMask), big, _CMP_LT_OQ);
    const __m256 okY = _mm256_cmp_ps(_mm256_and_ps(sy, absMask), big, _CMP_LT_OQ);
    if (_mm256_movemask_ps(_mm256_and_ps(okX, okY)) != 0xFF) return false;
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 tX = _mm256_cvtepi32_ps(_mm256_cvttps_epi32(sx));
    const __m256 tY = _mm256_cvtepi32_ps(_mm256_cvttps_epi32(sy));
    const __m256 flx = _mm256_sub_ps(tX, _mm256_and_ps(_mm256_cmp_ps(tX, sx, _CMP_GT_OQ), one));
    const __m256 fly = _mm256_sub_ps(tY, _mm256_and_ps(_mm256_cmp_ps(tY, sy, _CMP_GT_OQ), one));
    const float nf = static_cast<float>(n);
    const __m256 txf = _mm256_min_ps(_mm256_max_ps(flx, _mm256_setzero_ps()), _mm256_set1_ps(nf - 1.0f));
    const __m256 rf = _mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(fly, _mm256_set1_ps(nf)), _mm256_setzero_ps()),
                                    _mm256_set1_ps(static_cast<float>(last)));
    const __m256i tx = _mm256_cvttps_epi32(txf), r = _mm256_cvttps_epi32(rf);
    const __m256i lastV = _mm256_set1_epi32(last), nV = _mm256_set1_epi32(n);
    const __m256i tx1 = _mm256_min_epi32(_mm256_add_epi32(tx, _mm256_set1_epi32(1)), _mm256_set1_epi32(n - 1));
    const __m256i a = _mm256_add_epi32(tx, r), b = _mm256_add_epi32(tx1, r);
    out.a = _mm256_min_epi32(a, lastV);
    out.b = _mm256_min_epi32(b, lastV);
    out.c = _mm256_min_epi32(_mm256_add_epi32(a, nV), lastV);
    out.d = _mm256_min_epi32(_mm256_add_epi32(b, nV), lastV);
    out.fx = _mm256_sub_ps(sx, flx);
    out.fy = _mm256_sub_ps(sy, fly);
    out.wx = _mm256_sub_ps(one, out.fx);
    out.wy = _mm256_sub_ps(one, out.fy);
    return true;
}

inline __m256 Bilinear(const Trace8& f, __m256 A, __m256 B, __m256 C, __m256 D) {
    const __m256 top = _mm256_add_ps(_mm256_mul_ps(C, f.wx), _mm256_mul_ps(D, f.fx));
    const __m256 bottom = _mm256_add_ps(_mm256_mul_ps(A, f.wx), _mm256_mul_ps(B, f.fx));
    return _mm256_add_ps(_mm256_mul_ps(top, f.fy), _mm256_mul_ps(bottom, f.wy));
}

// One cell of either advection the one-cell way, for a group whose trace Trace8 refused.
inline void VelocityCell(int x, int y, int n, int last, float scale, float k, const Vector2* vel, const float* coll,
                         Vector2* dst) {
    const int i = y * n + x;
    const Footprint g = Trace(x, y, vel[i], scale, n, last);
    const float wx = 1.0f - g.fx, wy = 1.0f - g.fy;
    const Vector2 A = vel[g.a], B = vel[g.b], C = vel[g.c], D = vel[g.d];
    const float ox = (C.x * wx + D.x * g.fx) * g.fy + (A.x * wx + B.x * g.fx) * wy;
    const float oy = (C.y * wx + D.y * g.fx) * g.fy + (A.y * wx + B.y * g.fx) * wy;
    dst[i] = Vector2{ox * coll[i] * k, oy * coll[i] * k};
}
inline void ColorCell(int x, int y, int n, int last, float scale, float base, const float* to, const Vector2* vel,
                      const Color32* src, const float* coll, Color32* dst) {
    const int i = y * n + x;
    const Footprint g = Trace(x, y, vel[i], scale, n, last);
    const float wx = 1.0f - g.fx, wy = 1.0f - g.fy;
    const Color32 A = src[g.a], B = src[g.b], C = src[g.c], D = src[g.d];
    const float c = base + (1.0f - coll[i]) * 0.01f;
    const float keep = 1.0f - c;
    const float r = (C.r * wx + D.r * g.fx) * g.fy + (A.r * wx + B.r * g.fx) * wy;
    const float gg = (C.g * wx + D.g * g.fx) * g.fy + (A.g * wx + B.g * g.fx) * wy;
    const float b = (C.b * wx + D.b * g.fx) * g.fy + (A.b * wx + B.b * g.fx) * wy;
    dst[i] = Color32{FluidDyeByte(r * keep + c * to[0]), FluidDyeByte(gg * keep + c * to[1]),
                     FluidDyeByte(b * keep + c * to[2]), 255};
}

// The advected velocities of eight cells from i0, blocked and damped, into dst.
inline void VelocityOut(__m256 ox, __m256 oy, int i0, float k, const float* coll, Vector2* dst) {
    const __m256 cl = _mm256_loadu_ps(coll + i0);
    const __m256 kv = _mm256_set1_ps(k);
    const __m256 rx = _mm256_mul_ps(_mm256_mul_ps(ox, cl), kv);
    const __m256 ry = _mm256_mul_ps(_mm256_mul_ps(oy, cl), kv);
    const __m256 lo = _mm256_unpacklo_ps(rx, ry), hi = _mm256_unpackhi_ps(rx, ry);
    _mm256_storeu_ps(&dst[i0].x, _mm256_permute2f128_ps(lo, hi, 0x20));
    _mm256_storeu_ps(&dst[i0 + 4].x, _mm256_permute2f128_ps(lo, hi, 0x31));
}

// Velocity advection of eight traced cells from i0: the four samples gathered a component at a
// time (Vector2 is two floats: cell i's x is float 2i, its y float 2i + 1).
inline void VelocityGroup(const Trace8& f, int i0, float k, const Vector2* vel, const float* coll, Vector2* dst) {
    const float* vx = &vel[0].x;
    const float* vy = &vel[0].y;
    const __m256 ox = Bilinear(f, _mm256_i32gather_ps(vx, f.a, 8), _mm256_i32gather_ps(vx, f.b, 8),
                               _mm256_i32gather_ps(vx, f.c, 8), _mm256_i32gather_ps(vx, f.d, 8));
    const __m256 oy = Bilinear(f, _mm256_i32gather_ps(vy, f.a, 8), _mm256_i32gather_ps(vy, f.b, 8),
                               _mm256_i32gather_ps(vy, f.c, 8), _mm256_i32gather_ps(vy, f.d, 8));
    VelocityOut(ox, oy, i0, k, coll, dst);
}

inline __m256 ChannelOf(__m256i px, int shift) {
    return _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(px, shift), _mm256_set1_epi32(0xff)));
}

// Colour advection of eight traced cells from i0, given each sample's four bytes as one word a
// lane: a lane a cell and a pass a channel, with the one-cell form's operations.
inline void ColorMix(const Trace8& f, int i0, float base, const float* to, __m256i A, __m256i B, __m256i C, __m256i D,
                     const float* coll, Color32* dst) {
    const __m256 c = _mm256_add_ps(
        _mm256_set1_ps(base),
        _mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(1.0f), _mm256_loadu_ps(coll + i0)), _mm256_set1_ps(0.01f)));
    const __m256 keep = _mm256_sub_ps(_mm256_set1_ps(1.0f), c);
    __m256i out = _mm256_set1_epi32(static_cast<int>(0xff000000u));
#pragma GCC unroll 3
    for (int ch = 0; ch < 3; ++ch) {
        const int shift = ch * 8;
        const __m256 value =
            Bilinear(f, ChannelOf(A, shift), ChannelOf(B, shift), ChannelOf(C, shift), ChannelOf(D, shift));
        __m256 v = _mm256_add_ps(_mm256_mul_ps(value, keep), _mm256_mul_ps(c, _mm256_set1_ps(to[ch])));
        // FluidDyeByte lane by lane: NaN and negatives to 0, at most 255, nearest whole.
        v = _mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(255.0f));
        const __m256i q = _mm256_cvttps_epi32(_mm256_add_ps(v, _mm256_set1_ps(0.5f)));
        out = _mm256_or_si256(out, _mm256_slli_epi32(q, shift));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i0), out);
}

// Colour advection of eight traced cells, each sample's word gathered.
inline void ColorGroup(const Trace8& f, int i0, float base, const float* to, const Color32* src, const float* coll,
                       Color32* dst) {
    const int* words = reinterpret_cast<const int*>(src);
    const __m256i A = _mm256_i32gather_epi32(words, f.a, 4), B = _mm256_i32gather_epi32(words, f.b, 4);
    const __m256i C = _mm256_i32gather_epi32(words, f.c, 4), D = _mm256_i32gather_epi32(words, f.d, 4);
    ColorMix(f, i0, base, to, A, B, C, D, coll, dst);
}

// True when every lane's footprint is a whole 2 x 2 block (no clamp folded a sample onto
// another): then b = a + 1, c = a + n, d = a + n + 1, and a cell's samples are two pairs of
// neighbours that plain loads fetch, far cheaper than gathers.
inline bool WholeBlocks(const Trace8& f, int n) {
    const __m256i one = _mm256_set1_epi32(1), nV = _mm256_set1_epi32(n);
    const __m256i c = _mm256_add_epi32(f.a, nV);
    const __m256i ok = _mm256_and_si256(
        _mm256_and_si256(_mm256_cmpeq_epi32(f.b, _mm256_add_epi32(f.a, one)), _mm256_cmpeq_epi32(f.c, c)),
        _mm256_cmpeq_epi32(f.d, _mm256_add_epi32(c, one)));
    return _mm256_movemask_epi8(ok) == -1;
}

// The two samples of a pair for eight cells, as the lanes of two vectors: cell j's pair is the
// two Vector2s from float 2 * at[j]; (x, y) of the first and of the second sample.
struct Pair8 {
    __m256 x0, y0, x1, y1;
};
inline Pair8 LoadPairs(const float* v, const int* at) {
    auto two = [&](int j) {
        return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(v + 2 * at[j])), _mm_loadu_ps(v + 2 * at[j + 4]),
                                    1);
    };
    // Rows of a 4 x 4 transpose in each half: cells j and j + 4 share a register.
    const __m256 r0 = two(0), r1 = two(1), r2 = two(2), r3 = two(3);
    const __m256 t0 = _mm256_unpacklo_ps(r0, r1), t1 = _mm256_unpackhi_ps(r0, r1);
    const __m256 t2 = _mm256_unpacklo_ps(r2, r3), t3 = _mm256_unpackhi_ps(r2, r3);
    return Pair8{_mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(1, 0, 1, 0)), _mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(3, 2, 3, 2)),
                 _mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(1, 0, 1, 0)), _mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(3, 2, 3, 2))};
}

// Velocity advection of eight traced cells whose footprints are whole blocks.
inline void VelocityBlocks(const Trace8& f, const int* a, const int* c, int i0, float k, const Vector2* vel,
                           const float* coll, Vector2* dst) {
    const Pair8 ab = LoadPairs(&vel[0].x, a), cd = LoadPairs(&vel[0].x, c);
    const __m256 ox = Bilinear(f, ab.x0, ab.x1, cd.x0, cd.x1);
    const __m256 oy = Bilinear(f, ab.y0, ab.y1, cd.y0, cd.y1);
    VelocityOut(ox, oy, i0, k, coll, dst);
}

// The colour words of a pair for eight cells: first and second sample, a lane a cell.
inline void LoadWordPairs(const Color32* src, const int* at, __m256i& first, __m256i& second) {
    auto pair = [&](int j, int k) {
        return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + at[j])),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + at[k])));
    };
    // q holds cells 0, 1 | 4, 5 and q2 cells 2, 3 | 6, 7, each as (first, second) word pairs.
    const __m256 q = _mm256_castsi256_ps(_mm256_inserti128_si256(_mm256_castsi128_si256(pair(0, 1)), pair(4, 5), 1));
    const __m256 q2 = _mm256_castsi256_ps(_mm256_inserti128_si256(_mm256_castsi128_si256(pair(2, 3)), pair(6, 7), 1));
    first = _mm256_castps_si256(_mm256_shuffle_ps(q, q2, _MM_SHUFFLE(2, 0, 2, 0)));
    second = _mm256_castps_si256(_mm256_shuffle_ps(q, q2, _MM_SHUFFLE(3, 1, 3, 1)));
}

// The advection of rows [y0, y1), n a multiple of 8: colour (when dye is given) and velocity
// (when vdst is given) from one trace of each group of eight cells.
struct AdvectRows {
    int n, last;
    float scale, base, k;
    const float* to;
    const Vector2* vel;
    const float* coll;
    const Color32* src;
    Color32* dye;
    Vector2* vdst;

    void operator()(int y0, int y1) const {
        Trace8 f;
        for (int y = y0; y < y1; ++y)
            for (int x0 = 0; x0 < n; x0 += 8) {
                const int i0 = y * n + x0;
                if (!TraceCells(x0, y, vel + i0, scale, n, last, f)) {
                    for (int x = x0; x < x0 + 8; ++x) {
                        if (dye) ColorCell(x, y, n, last, scale, base, to, vel, src, coll, dye);
                        if (vdst) VelocityCell(x, y, n, last, scale, k, vel, coll, vdst);
                    }
                    continue;
                }
                if (WholeBlocks(f, n)) {
                    alignas(32) int a[8], c[8];
                    _mm256_store_si256(reinterpret_cast<__m256i*>(a), f.a);
                    _mm256_store_si256(reinterpret_cast<__m256i*>(c), f.c);
                    if (dye) {
                        __m256i A, B, C, D;
                        LoadWordPairs(src, a, A, B);
                        LoadWordPairs(src, c, C, D);
                        ColorMix(f, i0, base, to, A, B, C, D, coll, dye);
                    }
                    if (vdst) VelocityBlocks(f, a, c, i0, k, vel, coll, vdst);
                    continue;
                }
                if (dye) ColorGroup(f, i0, base, to, src, coll, dye);
                if (vdst) VelocityGroup(f, i0, k, vel, coll, vdst);
            }
    }
};

}  // namespace advect_avx2
#pragma GCC pop_options
#endif


// A team member waiting for the rows of the member before: a short spin covers the usual
// hand-off, then it sleeps on the counter, so a member the system holds back costs the others
// no spinning core. Only a wait that does not pass at once is timed.
inline void FluidWaitRows(const FluidTeamCounter& counter, int need, FluidRelaxMemberTimes* times = nullptr) {
    const std::atomic<int>& rows = counter.rows;
    if (rows.load(std::memory_order_acquire) >= need) return;
    using clock = std::chrono::steady_clock;
    const auto t0 = clock::now();
    struct Timed {
        FluidRelaxMemberTimes* times;
        clock::time_point t0;
        int sleeps = 0;
        ~Timed() {
            if (!times) return;
            times->waits += 1;
            times->sleeps += sleeps;
            times->waitUs += std::chrono::duration<double, std::micro>(clock::now() - t0).count();
        }
    } timed{times, t0};
    for (int i = 0; i < 2048; ++i) {
        if (rows.load(std::memory_order_acquire) >= need) return;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    // Counted asleep before the count is looked at again, and the teller looks at the sleepers
    // after its count is out (both in one total order), so one of the two sees the other.
    counter.sleepers.fetch_add(1, std::memory_order_seq_cst);
    for (int seen; (seen = rows.load(std::memory_order_seq_cst)) < need;) {
        ++timed.sleeps;
        rows.wait(seen, std::memory_order_acquire);
    }
    counter.sleepers.fetch_sub(1, std::memory_order_relaxed);
}
// A wait for rows that are only worth following, not worth waking for: a member with nothing
// else to do spins a little, then looks again every few tens of microseconds, never counted
// asleep, so the member telling the rows makes no system call for it (each told row would cost
// it one while anyone slept, and the teller is the one the step waits for).
inline void FluidFollowRows(const FluidTeamCounter& counter, int need, FluidRelaxMemberTimes* times) {
    const std::atomic<int>& rows = counter.rows;
    if (rows.load(std::memory_order_acquire) >= need) return;
    using clock = std::chrono::steady_clock;
    const auto t0 = clock::now();
    for (int i = 0; i < 2048 && rows.load(std::memory_order_acquire) < need; ++i) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    while (rows.load(std::memory_order_acquire) < need) std::this_thread::sleep_for(std::chrono::microseconds(20));
    times->waits += 1;
    times->waitUs += std::chrono::duration<double, std::micro>(clock::now() - t0).count();
}
inline void FluidPublishRows(FluidTeamCounter& counter, int done) {
    counter.rows.store(done, std::memory_order_seq_cst);
    if (counter.sleepers.load(std::memory_order_seq_cst) != 0) counter.rows.notify_all();
}

}  // namespace

// Work a relaxation member may do instead of waiting for the rows it needs: run() does one piece
// and says whether there was any.
struct FluidRelaxIdle {
    bool (*run)(void* context) = nullptr;
    void* context = nullptr;
};
namespace {
// FluidWaitRows, doing the idle work, a piece at a time, for as long as there is some and the
// rows are not there.
inline void FluidWaitRowsOr(const FluidTeamCounter& counter, int need, FluidRelaxMemberTimes* times,
                            const FluidRelaxIdle* idle) {
    if (idle)
        while (counter.rows.load(std::memory_order_acquire) < need && idle->run(idle->context)) {
        }
    FluidWaitRows(counter, need, times);
}
}  // namespace

// A relaxation whose rows are split by columns between members that each run every sweep:
// member `part` owns the columns [x0, x1) of one shared wavefront state. A row's chains run on
// from member to member, so a member's time waits for the member before to have finished it, and
// for the member after to have finished the time two before (the right neighbour read is that
// member's first column as it was then, which its own time overwrites). The top row's lanes read
// the sweep before's last cell, so they wait for the last member as well.
struct FluidRelaxSplit {
    int part = 0, parts = 1, x0 = 0, x1 = 0;
    FluidTeamCounter* done = nullptr;  // each member's count: `base` plus the times it has finished
    float* shares = nullptr;           // row 0's first cells, kRelaxLanes floats for each sweep
    int base = 0;                      // the count that tells this chunk's state cleared

    // A chunk's state may have another layout than the one before, so every member must have
    // finished the chunk before (the last has when it has) before any clears its columns.
    void BeforeClear() const {
        if (part < parts - 1 && base > 1) FluidWaitRows(done[parts - 1], base - 1);
    }
    void Ready() const { FluidPublishRows(done[part], base); }
    void Before(int t, bool top, FluidRelaxMemberTimes* times) const {
        if (part > 0) FluidWaitRows(done[part - 1], base + t + 1, times);
        if (part == parts - 1) return;
        const int need = base + std::max(t - 1, 0);
        FluidWaitRows(done[part + 1], need, times);
        if (top) FluidWaitRows(done[parts - 1], need, times);
    }
    void Done(int t) const { FluidPublishRows(done[part], base + t + 1); }
    float* Share(int q0) const { return q0 >= 0 ? shares + static_cast<size_t>(q0) * FluidCpuSolver::kRelaxLanes : nullptr; }
};

namespace {

#if defined(__SSE2__)
namespace lanes_sse2 {
using V = __m128;
constexpr int W = 4;
constexpr int kMaxVectors = FluidCpuSolver::kRelaxLanes / W;
inline V Load(const float* p) { return _mm_load_ps(p); }
inline V Bcast(const float* p) { return _mm_set1_ps(*p); }
inline void Store(float* p, V v) { _mm_store_ps(p, v); }
inline V Set1(float f) { return _mm_set1_ps(f); }
inline V Add(V a, V b) { return _mm_add_ps(a, b); }
inline V Sub(V a, V b) { return _mm_sub_ps(a, b); }
inline V Mul(V a, V b) { return _mm_mul_ps(a, b); }
// (prev[3], cur[0], cur[1], cur[2])
inline V ShiftIn(V prev, V cur) {
    const V x = _mm_shuffle_ps(prev, cur, _MM_SHUFFLE(0, 0, 3, 3));
    return _mm_shuffle_ps(x, cur, _MM_SHUFFLE(2, 1, 2, 0));
}
inline V Select(V mask, V yes, V no) { return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no)); }
inline V LaneMask(int lane) { return _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_set1_epi32(lane), _mm_setr_epi32(0, 1, 2, 3))); }
inline V LoadU(const float* p) { return _mm_loadu_ps(p); }
inline V Less(V a, V b) { return _mm_cmplt_ps(a, b); }
inline V And(V a, V b) { return _mm_and_ps(a, b); }
inline V AndNot(V a, V b) { return _mm_andnot_ps(a, b); }
inline V Or(V a, V b) { return _mm_or_ps(a, b); }
// The x and the y components of W consecutive Vector2s, and their store.
inline V Xs(const Vector2* v) { return _mm_shuffle_ps(_mm_loadu_ps(&v[0].x), _mm_loadu_ps(&v[2].x), _MM_SHUFFLE(2, 0, 2, 0)); }
inline V Ys(const Vector2* v) { return _mm_shuffle_ps(_mm_loadu_ps(&v[0].x), _mm_loadu_ps(&v[2].x), _MM_SHUFFLE(3, 1, 3, 1)); }
inline void StoreXY(Vector2* out, V x, V y) {
    _mm_storeu_ps(&out[0].x, _mm_unpacklo_ps(x, y));
    _mm_storeu_ps(&out[2].x, _mm_unpackhi_ps(x, y));
}
#include "game/cafe/fluid/FluidRelaxKernel.inc"
#include "game/cafe/fluid/FluidGradientKernel.inc"
}  // namespace lanes_sse2
#endif

#if NC_FLUID_AVX2
#pragma GCC push_options
#pragma GCC target("avx2")
namespace lanes_avx2 {
using V = __m256;
constexpr int W = 8;
constexpr int kMaxVectors = FluidCpuSolver::kRelaxLanes / W;
inline V Load(const float* p) { return _mm256_load_ps(p); }
inline V Bcast(const float* p) { return _mm256_broadcast_ss(p); }
inline void Store(float* p, V v) { _mm256_store_ps(p, v); }
inline V Set1(float f) { return _mm256_set1_ps(f); }
inline V Add(V a, V b) { return _mm256_add_ps(a, b); }
inline V Sub(V a, V b) { return _mm256_sub_ps(a, b); }
inline V Mul(V a, V b) { return _mm256_mul_ps(a, b); }
// (prev[7], cur[0], ..., cur[6]): the middle pair across the halves, then a byte shift per half.
inline V ShiftIn(V prev, V cur) {
    const V mid = _mm256_permute2f128_ps(prev, cur, 0x21);
    return _mm256_castsi256_ps(_mm256_alignr_epi8(_mm256_castps_si256(cur), _mm256_castps_si256(mid), 12));
}
inline V Select(V mask, V yes, V no) { return _mm256_blendv_ps(no, yes, mask); }
inline V LaneMask(int lane) {
    return _mm256_castsi256_ps(_mm256_cmpeq_epi32(_mm256_set1_epi32(lane), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
}
inline V LoadU(const float* p) { return _mm256_loadu_ps(p); }
inline V Less(V a, V b) { return _mm256_cmp_ps(a, b, _CMP_LT_OQ); }
inline V And(V a, V b) { return _mm256_and_ps(a, b); }
inline V AndNot(V a, V b) { return _mm256_andnot_ps(a, b); }
inline V Or(V a, V b) { return _mm256_or_ps(a, b); }
// The x and the y components of W consecutive Vector2s (the shuffle leaves lanes as 0 1 4 5 2 3
// 6 7, the permute puts them in order), and their store.
inline V Xs(const Vector2* v) {
    const V s = _mm256_shuffle_ps(_mm256_loadu_ps(&v[0].x), _mm256_loadu_ps(&v[4].x), _MM_SHUFFLE(2, 0, 2, 0));
    return _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(s), 0xD8));
}
inline V Ys(const Vector2* v) {
    const V s = _mm256_shuffle_ps(_mm256_loadu_ps(&v[0].x), _mm256_loadu_ps(&v[4].x), _MM_SHUFFLE(3, 1, 3, 1));
    return _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(s), 0xD8));
}
inline void StoreXY(Vector2* out, V x, V y) {
    const V lo = _mm256_unpacklo_ps(x, y), hi = _mm256_unpackhi_ps(x, y);
    _mm256_storeu_ps(&out[0].x, _mm256_permute2f128_ps(lo, hi, 0x20));
    _mm256_storeu_ps(&out[4].x, _mm256_permute2f128_ps(lo, hi, 0x31));
}
#include "game/cafe/fluid/FluidRelaxKernel.inc"
#include "game/cafe/fluid/FluidGradientKernel.inc"
}  // namespace lanes_avx2
#pragma GCC pop_options
#endif

#if NC_FLUID_AVX2
#pragma GCC push_options
#pragma GCC target("avx2")
namespace pass_avx2 {

// Divergence of the interior cells i .. i + 7 of a row (every neighbour inside the grid).
inline void DivergenceCells8(int i, int n, const float* coll, const Vector2* vel, float* div) {
    const __m256 vB = _mm256_mul_ps(_mm256_loadu_ps(coll + i - n), lanes_avx2::Ys(vel + i - n));
    const __m256 vT = _mm256_mul_ps(_mm256_loadu_ps(coll + i + n), lanes_avx2::Ys(vel + i + n));
    const __m256 vL = _mm256_mul_ps(_mm256_loadu_ps(coll + i - 1), lanes_avx2::Xs(vel + i - 1));
    const __m256 vR = _mm256_mul_ps(_mm256_loadu_ps(coll + i + 1), lanes_avx2::Xs(vel + i + 1));
    _mm256_storeu_ps(div + i, _mm256_mul_ps(_mm256_set1_ps(0.5f),
                                            _mm256_add_ps(_mm256_sub_ps(vR, vL), _mm256_sub_ps(vT, vB))));
}

// The interior cells [x0, x1) of row a (x0 >= 1, x1 <= n - 1): as many groups of eight as fit;
// returns where the one-cell form takes over.
inline int DivergenceRow(int a, int x0, int x1, int n, const float* coll, const Vector2* vel, float* div) {
    int x = x0;
    for (; x + 8 <= x1; x += 8) DivergenceCells8(a + x, n, coll, vel, div);
    return x;
}

}  // namespace pass_avx2
#pragma GCC pop_options
#endif

// The wide paths this machine can run, chosen once: one binary serves every x86-64.
FluidSimdPath DetectSimdPath() {
#if NC_FLUID_AVX2
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return FluidSimdPath::Avx2;
#endif
#if defined(__SSE2__)
    return FluidSimdPath::Sse2;
#else
    return FluidSimdPath::Plain;
#endif
}
const FluidSimdPath kBestPath = DetectSimdPath();
std::atomic<FluidSimdPath> activePath{kBestPath};

// Runs f(y0, y1) over the rows [0, n), split over the team when there is one.
template <class F>
inline void ForRows(engine::JobPool* pool, int n, F& f) {
    if (pool) pool->ParallelRange(n, f);
    else f(0, n);
}

}  // namespace

void FluidCpuSolver::Allocate(int n) {
    if (n < 2) n = 2;
    resolutionHidden = n;
    resolutionMin1 = n - 1;
    resolution2 = n * n;
    resolution2Min1 = n * n - 1;
    const size_t cells = static_cast<size_t>(resolution2);
    fluidRenderTextureSourceFreeTempSA.assign(cells, Color32{});
    fluidRenderTextureDestinationFreeTempSA.assign(cells, Color32{});
    velocityRenderTextureSourceFreeTempSA.assign(cells, Vector2{});
    velocityRenderTextureDestinationFreeTempSA.assign(cells, Vector2{});
    pressureRenderTextureSourceFreeTempSA.assign(cells, 0.0f);
    divergenceRenderTextureSourceFreeTempSA.assign(cells, 0.0f);
    collisionStaticRenderTextureSourceFreeTempSA.assign(cells, 1.0f);
    collisionDynamicRenderTextureSourceFreeTempSA.assign(cells, 1.0f);
    collisionDynamicVelocityRenderTextureSourceFreeTempSA.assign(cells, Vector2{});
    floatZeroRenderTextureSourceFreeTempSA.assign(cells, 0.0f);
    floatOneRenderTextureSourceFreeTempSA.assign(cells, 1.0f);
    vector2ZeroRenderTextureSourceFreeTempSA.assign(cells, Vector2{});
    SizeRelaxState();
}

void FluidCpuSolver::SwapStorage(FluidCpuSolver& other) {
    std::swap(resolutionHidden, other.resolutionHidden);
    std::swap(resolutionMin1, other.resolutionMin1);
    std::swap(resolution2, other.resolution2);
    std::swap(resolution2Min1, other.resolution2Min1);
    fluidRenderTextureSourceFreeTempSA.swap(other.fluidRenderTextureSourceFreeTempSA);
    fluidRenderTextureDestinationFreeTempSA.swap(other.fluidRenderTextureDestinationFreeTempSA);
    velocityRenderTextureSourceFreeTempSA.swap(other.velocityRenderTextureSourceFreeTempSA);
    velocityRenderTextureDestinationFreeTempSA.swap(other.velocityRenderTextureDestinationFreeTempSA);
    pressureRenderTextureSourceFreeTempSA.swap(other.pressureRenderTextureSourceFreeTempSA);
    divergenceRenderTextureSourceFreeTempSA.swap(other.divergenceRenderTextureSourceFreeTempSA);
    collisionStaticRenderTextureSourceFreeTempSA.swap(other.collisionStaticRenderTextureSourceFreeTempSA);
    collisionDynamicRenderTextureSourceFreeTempSA.swap(other.collisionDynamicRenderTextureSourceFreeTempSA);
    collisionDynamicVelocityRenderTextureSourceFreeTempSA.swap(other.collisionDynamicVelocityRenderTextureSourceFreeTempSA);
    floatZeroRenderTextureSourceFreeTempSA.swap(other.floatZeroRenderTextureSourceFreeTempSA);
    floatOneRenderTextureSourceFreeTempSA.swap(other.floatOneRenderTextureSourceFreeTempSA);
    vector2ZeroRenderTextureSourceFreeTempSA.swap(other.vector2ZeroRenderTextureSourceFreeTempSA);
    relaxState_.swap(other.relaxState_);
    std::swap(relaxStride_, other.relaxStride_);
}

void FluidCpuSolver::advectionColorMatFree(const FluidCpuParams& p) {
    const int n = resolutionHidden;
    if (n <= 0) return;
    const Vector2* vel = velocityRenderTextureSourceFreeTempSA.data();
    auto rows = [&](int y0, int y1) { ColorRows(p, vel, y0, y1); };
    ForRows(pool_, n, rows);
    // The destination becomes the current grid; swapping is the copy-back without the copy.
    fluidRenderTextureSourceFreeTempSA.swap(fluidRenderTextureDestinationFreeTempSA);
}

void FluidCpuSolver::ColorRows(const FluidCpuParams& p, const Vector2* vel, int y0, int y1) {
    const int n = resolutionHidden;
    const int last = resolution2Min1;
    const float scale = p.timeStep * 40.0f * p.simStrength;
    const float base = p.colorDissipation * 0.0005f;
    const float toR = p.colorDissipateTo.r * 255.0f;
    const float toG = p.colorDissipateTo.g * 255.0f;
    const float toB = p.colorDissipateTo.b * 255.0f;
#if defined(__SSE2__)
    const __m128 to = _mm_set_ps(0.0f, toB, toG, toR);
#endif
    const Color32* src = fluidRenderTextureSourceFreeTempSA.data();
    const float* coll = collisionDynamicRenderTextureSourceFreeTempSA.data();
    Color32* dst = fluidRenderTextureDestinationFreeTempSA.data();
    const float toRGB[3] = {toR, toG, toB};
    const bool wide = n % 8 == 0 && SimdPath() == FluidSimdPath::Avx2;
    (void)toRGB;
    (void)wide;
    {
#if NC_FLUID_AVX2
    if (wide) {
        const advect_avx2::AdvectRows job{n, last, scale, base, 0.0f, toRGB, vel, coll, src, dst, nullptr};
        job(y0, y1);
        return;
    }
#endif
    Footprint4 f;
    for (int y = y0; y < y1; ++y) {
        for (int x0 = 0; x0 < n; x0 += 4) {
            // n is a power of two of at least 32 in the game; a short tail is traced one by one.
            const int count = std::min(4, n - x0);
            const int i0 = y * n + x0;
            if (count == 4) {
                Trace4(x0, y, vel + i0, scale, n, last, f);
#if defined(__SSE2__)
                ColorCells4(f, src, coll + i0, base, toR, toG, toB, dst + i0);
                continue;
#endif
            } else {
                for (int j = 0; j < count; ++j) {
                    const Footprint g = Trace(x0 + j, y, vel[i0 + j], scale, n, last);
                    f.a[j] = g.a; f.b[j] = g.b; f.c[j] = g.c; f.d[j] = g.d;
                    f.fx[j] = g.fx; f.fy[j] = g.fy; f.wx[j] = 1.0f - g.fx; f.wy[j] = 1.0f - g.fy;
                }
            }
            for (int j = 0; j < count; ++j) {
                const int i = i0 + j;
                const float c = base + (1.0f - coll[i]) * 0.01f;
                const float keep = 1.0f - c;
#if defined(__SSE2__)
                const __m128 A = BytesToFloats(src[f.a[j]]), B = BytesToFloats(src[f.b[j]]);
                const __m128 C = BytesToFloats(src[f.c[j]]), D = BytesToFloats(src[f.d[j]]);
                const __m128 wx = _mm_set1_ps(f.wx[j]), fx = _mm_set1_ps(f.fx[j]);
                const __m128 wy = _mm_set1_ps(f.wy[j]), fy = _mm_set1_ps(f.fy[j]);
                const __m128 top = _mm_add_ps(_mm_mul_ps(C, wx), _mm_mul_ps(D, fx));
                const __m128 bottom = _mm_add_ps(_mm_mul_ps(A, wx), _mm_mul_ps(B, fx));
                const __m128 value = _mm_add_ps(_mm_mul_ps(top, fy), _mm_mul_ps(bottom, wy));
                __m128 out = _mm_add_ps(_mm_mul_ps(value, _mm_set1_ps(keep)), _mm_mul_ps(_mm_set1_ps(c), to));
                // FluidDyeByte lane by lane: NaN and negatives to 0, at most 255, nearest whole.
                out = _mm_min_ps(_mm_max_ps(out, _mm_setzero_ps()), _mm_set1_ps(255.0f));
                const __m128i q = _mm_cvttps_epi32(_mm_add_ps(out, _mm_set1_ps(0.5f)));
                const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(q, q), _mm_setzero_si128());
                int bits = _mm_cvtsi128_si32(packed) | static_cast<int>(0xff000000u);
                std::memcpy(static_cast<void*>(&dst[i]), &bits, 4);
#else
                const Color32 A = src[f.a[j]], B = src[f.b[j]], C = src[f.c[j]], D = src[f.d[j]];
                const float wx = f.wx[j], wy = f.wy[j], fx = f.fx[j], fy = f.fy[j];
                const float r = (C.r * wx + D.r * fx) * fy + (A.r * wx + B.r * fx) * wy;
                const float g = (C.g * wx + D.g * fx) * fy + (A.g * wx + B.g * fx) * wy;
                const float b = (C.b * wx + D.b * fx) * fy + (A.b * wx + B.b * fx) * wy;
                // Nearest whole number: truncation lost a level every step and emptied a pour.
                dst[i] = Color32{FluidDyeByte(r * keep + c * toR), FluidDyeByte(g * keep + c * toG),
                                 FluidDyeByte(b * keep + c * toB), 255};
#endif
            }
        }
    }
    }
}

// Both advections from one trace of each cell, on AVX2: the colour pass and the velocity pass
// read the same velocity source and trace it alike, so one trace serves both.
bool FluidCpuSolver::advectBothWide(const FluidCpuParams& p) {
    const int n = resolutionHidden;
    if (n <= 0 || n % 8 != 0 || SimdPath() != FluidSimdPath::Avx2) return false;
    const Vector2* vel = velocityRenderTextureSourceFreeTempSA.data();
    Vector2* dst = velocityRenderTextureDestinationFreeTempSA.data();
    auto rows = [&](int y0, int y1) { AdvectBothRows(p, vel, dst, y0, y1); };
    ForRows(pool_, n, rows);
    fluidRenderTextureSourceFreeTempSA.swap(fluidRenderTextureDestinationFreeTempSA);
    velocityRenderTextureSourceFreeTempSA.swap(velocityRenderTextureDestinationFreeTempSA);
    return true;
}

void FluidCpuSolver::advectionVelocityMatFree(const FluidCpuParams& p) {
    const int n = resolutionHidden;
    if (n <= 0) return;
    const Vector2* vel = velocityRenderTextureSourceFreeTempSA.data();
    Vector2* dst = velocityRenderTextureDestinationFreeTempSA.data();
    auto rows = [&](int y0, int y1) { VelocityRows(p, vel, dst, y0, y1); };
    ForRows(pool_, n, rows);
    velocityRenderTextureSourceFreeTempSA.swap(velocityRenderTextureDestinationFreeTempSA);
}

void FluidCpuSolver::VelocityRows(const FluidCpuParams& p, const Vector2* vel, Vector2* dst, int y0, int y1) {
    const int n = resolutionHidden;
    const int last = resolution2Min1;
    const float scale = p.timeStep * 40.0f * p.simStrength;
    const float k = 1.0f - p.velocityDissipation + 0.5f * p.velocityDissipation;
    const float* coll = collisionDynamicRenderTextureSourceFreeTempSA.data();
#if NC_FLUID_AVX2
    if (n % 8 == 0 && SimdPath() == FluidSimdPath::Avx2) {
        const advect_avx2::AdvectRows job{n, last, scale, 0.0f, k, nullptr, vel, coll, nullptr, nullptr, dst};
        job(y0, y1);
        return;
    }
#endif
    Footprint4 f;
    for (int y = y0; y < y1; ++y) {
        for (int x0 = 0; x0 < n; x0 += 4) {
            const int count = std::min(4, n - x0);
            const int i0 = y * n + x0;
            if (count == 4) {
                Trace4(x0, y, vel + i0, scale, n, last, f);
            } else {
                for (int j = 0; j < count; ++j) {
                    const Footprint g = Trace(x0 + j, y, vel[i0 + j], scale, n, last);
                    f.a[j] = g.a; f.b[j] = g.b; f.c[j] = g.c; f.d[j] = g.d;
                    f.fx[j] = g.fx; f.fy[j] = g.fy; f.wx[j] = 1.0f - g.fx; f.wy[j] = 1.0f - g.fy;
                }
            }
            for (int j = 0; j < count; ++j) {
                const int i = i0 + j;
                const float wx = f.wx[j], wy = f.wy[j], fx = f.fx[j], fy = f.fy[j];
                const Vector2 A = vel[f.a[j]], B = vel[f.b[j]], C = vel[f.c[j]], D = vel[f.d[j]];
                const float vx = (C.x * wx + D.x * fx) * fy + (A.x * wx + B.x * fx) * wy;
                const float vy = (C.y * wx + D.y * fx) * fy + (A.y * wx + B.y * fx) * wy;
                dst[i] = Vector2{vx * coll[i] * k, vy * coll[i] * k};
            }
        }
    }
}

void FluidCpuSolver::AdvectBothRows(const FluidCpuParams& p, const Vector2* vel, Vector2* vdst, int y0, int y1) {
#if NC_FLUID_AVX2
    const int n = resolutionHidden;
    if (n % 8 == 0 && SimdPath() == FluidSimdPath::Avx2) {
        const float to[3] = {p.colorDissipateTo.r * 255.0f, p.colorDissipateTo.g * 255.0f,
                             p.colorDissipateTo.b * 255.0f};
        const advect_avx2::AdvectRows job{n,
                                          resolution2Min1,
                                          p.timeStep * 40.0f * p.simStrength,
                                          p.colorDissipation * 0.0005f,
                                          1.0f - p.velocityDissipation + 0.5f * p.velocityDissipation,
                                          to,
                                          vel,
                                          collisionDynamicRenderTextureSourceFreeTempSA.data(),
                                          fluidRenderTextureSourceFreeTempSA.data(),
                                          fluidRenderTextureDestinationFreeTempSA.data(),
                                          vdst};
        job(y0, y1);
        return;
    }
#endif
    ColorRows(p, vel, y0, y1);
    VelocityRows(p, vel, vdst, y0, y1);
}

void FluidCpuSolver::divergenceMatFree() {
    const int n = resolutionHidden;
    if (n <= 0) return;
    auto rows = [&](int y0, int y1) { DivergenceRows(y0, y1); };
    ForRows(pool_, n, rows);
}

void FluidCpuSolver::DivergenceRows(int y0, int y1) {
    const int n = resolutionHidden;
    const int last = resolution2Min1;
    const float* coll = collisionDynamicRenderTextureSourceFreeTempSA.data();
    const Vector2* vel = velocityRenderTextureSourceFreeTempSA.data();
    float* div = divergenceRenderTextureSourceFreeTempSA.data();
    const bool wide = SimdPath() == FluidSimdPath::Avx2;
    (void)wide;
    {
    for (int y = y0; y < y1; ++y) {
        const int a = y * n;
        const bool edgeRow = y == 0 || y == n - 1;
        for (int x = 0; x < n; ++x) {
#if NC_FLUID_AVX2
            // Interior cells in groups of eight; the edges keep the one-cell form.
            if (wide && !edgeRow && x == 1) x = pass_avx2::DivergenceRow(a, 1, n - 1, n, coll, vel, div);
#endif
            const int i = a + x;
            int B = i - n, T = i + n;
            if (edgeRow) {
                B = std::max(B, 0);
                T = std::min(T, last);
            }
            const int L = a + std::max(x - 1, 0);
            const int R = a + std::min(x + 1, n - 1);
            const float vB = coll[B] * vel[B].y;
            const float vT = coll[T] * vel[T].y;
            const float vL = coll[L] * vel[L].x;
            const float vR = coll[R] * vel[R].x;
            div[i] = 0.5f * ((vR - vL) + (vT - vB));
        }
    }
    }
}

void FluidCpuSolver::jacobiRelaxMatFree() {
    const int n = resolutionHidden;
    if (n <= 0) return;
    relaxEdgeRow(0);
    float* p = pressureRenderTextureSourceFreeTempSA.data();
    const float* d = divergenceRenderTextureSourceFreeTempSA.data();
    for (int y = 1; y < n - 1; ++y) {
        float* q = p + y * n;
        const float* dd = d + y * n;
        q[0] = 0.25f * (q[0] + q[1] + q[-n] + q[n] - dd[0]);
        for (int x = 1; x < n - 1; ++x) q[x] = 0.25f * (q[x - 1] + q[x + 1] + q[x - n] + q[x + n] - dd[x]);
        q[n - 1] = 0.25f * (q[n - 2] + q[n - 1] + q[-1] + q[2 * n - 1] - dd[n - 1]);
    }
    if (n > 1) relaxEdgeRow(n - 1);
}

// Bottom and top rows, whose bottom and top neighbours are clamped as flat indices.
void FluidCpuSolver::relaxEdgeRow(int y) {
    const int n = resolutionHidden;
    const int last = resolution2Min1;
    float* p = pressureRenderTextureSourceFreeTempSA.data();
    const float* d = divergenceRenderTextureSourceFreeTempSA.data();
    const int a = y * n;
    for (int x = 0; x < n; ++x) {
        const int i = a + x;
        const int B = std::max(i - n, 0);
        const int T = std::min(i + n, last);
        const int L = a + std::max(x - 1, 0);
        const int R = a + std::min(x + 1, n - 1);
        p[i] = 0.25f * (p[L] + p[R] + p[B] + p[T] - d[i]);
    }
}

FluidSimdPath FluidCpuSolver::BestSimdPath() { return kBestPath; }
FluidSimdPath FluidCpuSolver::SimdPath() { return activePath.load(std::memory_order_relaxed); }
bool FluidCpuSolver::ForceSimdPath(FluidSimdPath path) {
    if (static_cast<int>(path) > static_cast<int>(kBestPath)) return false;
    activePath.store(path, std::memory_order_relaxed);
    return true;
}

void FluidCpuSolver::SizeRelaxState() {
    const int members = pool_ ? std::min(pool_->threads(), kMaxRelaxMembers) : choosing_ ? kMaxRelaxMembers : 1;
    // 32-byte alignment for the widest lanes: one spare vector of floats.
    const size_t perMember = 2 * static_cast<size_t>(resolutionHidden) * 2 * kRelaxLanes + 8;
    // Only grows, so switching teams between steps allocates nothing.
    if (perMember == relaxStride_ && relaxState_.size() >= perMember * static_cast<size_t>(members)) return;
    relaxStride_ = perMember;
    relaxState_.assign(perMember * static_cast<size_t>(members), 0.0f);
}

float* FluidCpuSolver::RelaxStateOf(int member) {
    float* base = relaxState_.data() + relaxStride_ * static_cast<size_t>(member);
    const auto at = reinterpret_cast<std::uintptr_t>(base);
    return base + ((32 - at % 32) % 32) / sizeof(float);
}

void FluidCpuSolver::RelaxSweeps(int member, int sweeps, const FluidTeamCounter* waitOn, FluidTeamCounter* publish,
                                 FluidRelaxMemberTimes* times, FluidRelaxSplit* split, const FluidRelaxIdle* idle) {
    const int n = resolutionHidden;
    float* p = pressureRenderTextureSourceFreeTempSA.data();
    const float* d = divergenceRenderTextureSourceFreeTempSA.data();
    const float* zero = floatZeroRenderTextureSourceFreeTempSA.data();
    float* buf = RelaxStateOf(member);
    const FluidSimdPath path = SimdPath();
    // Chunks of at most kRelaxLanes sweeps in one wavefront; only the first waits for the member
    // before and only the last tells the member after.
    for (int done = 0, chunk = 0; done < sweeps; ++chunk) {
        const int m = std::min(kRelaxLanes, sweeps - done);
        const FluidTeamCounter* w = done == 0 ? waitOn : nullptr;
        FluidTeamCounter* pub = done + m == sweeps ? publish : nullptr;
        if (split) split->shares = relaxShares_.data() + static_cast<size_t>(chunk % 2) * kRelaxLanes * kRelaxLanes;
        switch (path) {
#if NC_FLUID_AVX2
            case FluidSimdPath::Avx2: lanes_avx2::RelaxChunk(p, d, n, m, buf, zero, w, pub, times, split, idle); break;
#endif
#if defined(__SSE2__)
            case FluidSimdPath::Sse2: lanes_sse2::RelaxChunk(p, d, n, m, buf, zero, w, pub, times, split, idle); break;
#endif
            default:
                assert(!split && "rows are split only on the wide paths");
                if (w) FluidWaitRowsOr(*w, n, times, idle);
                for (int k = 0; k < m; ++k) jacobiRelaxMatFree();
                if (pub) FluidPublishRows(*pub, n);
                break;
        }
        // A split chunk's counts: one for its cleared state, one for each of its times.
        if (split) split->base += n + 2 * (m - 1) + 1;
        done += m;
    }
}

int FluidCpuSolver::RelaxMembers(int sweeps) const {
    // A member needs whole vectors of lanes to be worth its hand-off: the sweeps go in runs of the
    // lane width, at most kMaxRelaxMembers of them.
    const int runs = (sweeps + RelaxLanes() - 1) / RelaxLanes();
    return pool_ ? std::max(1, std::min({pool_->threads(), runs, kMaxRelaxMembers})) : 1;
}

int FluidCpuSolver::RelaxParts(int members) const {
    // A member's stretch of a row must outweigh the hand-offs at its ends: each time of the
    // wavefront waits for the member before, and the member after waits for it, every time a
    // cache line or two from another core. Measured, that pays on long rows and large teams
    // only; smaller ones split by sweeps instead.
    constexpr int kMinColumns = 64;
    constexpr int kMinParts = 6;
    if (SimdPath() == FluidSimdPath::Plain) return 1;
    const int parts = std::min({members, resolutionHidden / kMinColumns, kMaxTeam});
    return parts >= kMinParts ? parts : 1;
}

void FluidCpuSolver::RelaxPart(int part, int parts, int sweeps, const FluidTeamCounter* feed,
                               FluidTeamCounter* finished) {
    FluidRelaxMemberTimes& times = StartMemberTimes(part);
    const long n = resolutionHidden;
    FluidRelaxSplit split;
    split.part = part;
    split.parts = parts;
    split.x0 = static_cast<int>(n * part / parts);
    split.x1 = static_cast<int>(n * (part + 1) / parts);
    split.done = progress_.data();
    // The counts start at 0 at the fork.
    split.base = 1;
    // Every member works on member 0's state.
    RelaxSweeps(0, sweeps, feed, part == parts - 1 ? finished : nullptr, &times, &split);
    times.endUs = SinceRelaxFork();
}

FluidRelaxMemberTimes& FluidCpuSolver::StartMemberTimes(int member) {
    FluidRelaxMemberTimes& times = timeline_[static_cast<size_t>(member)];
    times = FluidRelaxMemberTimes{};
    times.startUs = SinceRelaxFork();
    return times;
}

double FluidCpuSolver::SinceRelaxFork() const {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - relaxFork_).count();
}

int FluidCpuSolver::RelaxLanes() {
    return SimdPath() == FluidSimdPath::Avx2 ? 8 : SimdPath() == FluidSimdPath::Sse2 ? 4 : 1;
}

void FluidCpuSolver::StartRelaxTeam(int members) {
    for (int m = 0; m < members; ++m) progress_[static_cast<size_t>(m)].rows.store(0, std::memory_order_relaxed);
    relaxFork_ = std::chrono::steady_clock::now();
    timelineMembers_ = members;
}

// Member m owns a run of consecutive sweeps and follows member m - 1 two rows behind: row y of
// its first sweep waits until the sweep before has finished row y + 1.
void FluidCpuSolver::RelaxMember(int m, int members, int sweeps, const FluidTeamCounter* feed,
                                 FluidTeamCounter* finished, const FluidRelaxIdle* idle) {
    FluidRelaxMemberTimes& times = StartMemberTimes(m);
    const int lanes = RelaxLanes();
    const int runs = (sweeps + lanes - 1) / lanes;
    const int k0 = std::min(sweeps, lanes * (runs * m / members));
    const int k1 = m == members - 1 ? sweeps : std::min(sweeps, lanes * (runs * (m + 1) / members));
    RelaxSweeps(m, k1 - k0, m > 0 ? &progress_[static_cast<size_t>(m - 1)] : feed,
                m < members - 1 ? &progress_[static_cast<size_t>(m)] : finished, &times, nullptr, idle);
    times.endUs = SinceRelaxFork();
}

void FluidCpuSolver::jacobiRelaxSweepsFree(int sweeps) {
    const int n = resolutionHidden;
    if (n <= 0 || sweeps <= 0) return;
    if (n < 8) {
        for (int k = 0; k < sweeps; ++k) jacobiRelaxMatFree();
        return;
    }
    const int parts = pool_ ? RelaxParts(pool_->threads()) : 1;
    if (parts > 1) {
        StartRelaxTeam(parts);
        auto team = [&](int m, int) {
            if (m < parts) RelaxPart(m, parts, sweeps, nullptr, nullptr);
        };
        pool_->RunTeam(team);
        return;
    }
    const int members = RelaxMembers(sweeps);
    if (members <= 1) {
        timelineMembers_ = 0;
        RelaxSweeps(0, sweeps, nullptr, nullptr, nullptr);
        return;
    }
    StartRelaxTeam(members);
    auto team = [&](int m, int) {
        if (m < members) RelaxMember(m, members, sweeps, nullptr, nullptr);
    };
    pool_->RunTeam(team);
}

void FluidCpuSolver::AdvectBlock(const FluidCpuParams& p, const Vector2* vel, Vector2* vdst, int b, int rows) {
    const int n = resolutionHidden;
    AdvectBothRows(p, vel, vdst, b * rows, std::min(n, (b + 1) * rows));
    advectDone_[static_cast<size_t>(b)].store(advectStep_, std::memory_order_seq_cst);
    // Whoever finds the next block in order done moves the count past it. A block's mark is out
    // before its member looks at the count, and the count moves only by a swap that saw it, all
    // in one total order: a block finished out of order is taken in by the member that finishes
    // the block before it, or by itself.
    int done = advected_.rows.load(std::memory_order_seq_cst);
    while (done < n && advectDone_[static_cast<size_t>(done / rows)].load(std::memory_order_seq_cst) == advectStep_) {
        const int to = std::min(n, done + rows);
        if (!advected_.rows.compare_exchange_weak(done, to, std::memory_order_seq_cst)) continue;
        done = to;
        if (advected_.sleepers.load(std::memory_order_seq_cst) != 0) advected_.rows.notify_all();
        if (done == n)
            stepAdvectedUs_ = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - stepStart_).count();
    }
}

bool FluidCpuSolver::StepBesideRelaxation(const FluidCpuParams& p) {
    const int n = resolutionHidden;
    const int sweeps = p.pressureIteration;
    if (!pool_ || n < 8 || sweeps <= 0) return false;
    // Split by columns, the relaxation leaves a quarter of the team spare; by sweeps, what it
    // does not take.
    const int threads = pool_->threads();
    const int parts = RelaxParts(threads - std::max(1, threads / 4));
    const int members = parts > 1 ? parts : RelaxMembers(sweeps);
    if (threads <= members) return false;
    using clock = std::chrono::steady_clock;
    stepStart_ = clock::now();
    auto since = [this] { return std::chrono::duration<double, std::micro>(clock::now() - stepStart_).count(); };
    stepMembers_ = std::min(threads, kMaxTeam);
    // The new velocity is made where the source was; the velocity the step started with, which
    // both advections trace, stays in the other grid.
    velocityRenderTextureSourceFreeTempSA.swap(velocityRenderTextureDestinationFreeTempSA);
    const Vector2* startVelocity = velocityRenderTextureDestinationFreeTempSA.data();
    Vector2* newVelocity = velocityRenderTextureSourceFreeTempSA.data();
    const int blockRows = (n + kAdvectBlocks - 1) / kAdvectBlocks;
    const int blocks = (n + blockRows - 1) / blockRows;
    ++advectStep_;
    if (advectStep_ == 0) advectStep_ = 1;  // 0 is every block's mark before the first step
    advected_.rows.store(0, std::memory_order_relaxed);
    StartRelaxTeam(members);
    finished_.rows.store(0, std::memory_order_relaxed);
    feed_.rows.store(0, std::memory_order_relaxed);
    // Gradient rows are taken a few at a time, so a member the system holds back delays only its
    // own.
    const int chunk = std::max(2, n / 64);
    std::atomic<int> nextBlock{0}, gradientNext{0};
    // The next block of the advection; -1 when none is left.
    auto take = [&nextBlock, blocks] {
        int b = nextBlock.load(std::memory_order_relaxed);
        while (b < blocks && !nextBlock.compare_exchange_weak(b, b + 1, std::memory_order_relaxed)) {
        }
        return b < blocks ? b : -1;
    };
    // A member of the relaxation split by sweeps advects a block whenever it would wait for rows,
    // from the start: the relaxation goes as fast as the divergence is fed to it, and what its
    // members would have waited goes to the advection that feeds it (a head start of advected
    // rows, tried before, left the relaxation later and its members waiting all the same).
    auto advectOne = [&] {
        const int b = take();
        if (b >= 0) AdvectBlock(p, startVelocity, newVelocity, b, blockRows);
        return b >= 0;
    };
    const FluidRelaxIdle idle{[](void* advect) { return (*static_cast<decltype(advectOne)*>(advect))(); }, &advectOne};
    float* pressure = pressureRenderTextureSourceFreeTempSA.data();
    auto team = [&](int m, int) {
        FluidStepMemberTimes untold;
        FluidStepMemberTimes& times = m < kMaxTeam ? stepTimes_[static_cast<size_t>(m)] : untold;
        if (m < members) {
            if (parts > 1) RelaxPart(m, members, sweeps, &feed_, &finished_);
            else RelaxMember(m, members, sweeps, &feed_, &finished_, &idle);
        } else if (m == members) {
            // The first spare member makes the divergence and clears the pressure a few rows at
            // a time ahead of the relaxation's first sweep, which reads row y + 1 on row y, as far
            // as the advected rows allow (a divergence row reads the velocity of the rows beside
            // it); between, it advects.
            constexpr int kFeedRows = 4;
            for (int y = 0; y < n;) {
                const int ready = advected_.rows.load(std::memory_order_acquire);
                const int upTo = ready >= n ? n : ready - 1;
                if (upTo > y) {
                    const int y1 = std::min(y + kFeedRows, upTo);
                    DivergenceRows(y, y1);
                    std::fill(pressure + static_cast<size_t>(y) * n, pressure + static_cast<size_t>(y1) * n, 0.0f);
                    FluidPublishRows(feed_, y1);
                    y = y1;
                    continue;
                }
                if (!advectOne()) FluidWaitRows(advected_, std::min(y + 2, n));
            }
        }
        times.relaxEndUs = since();
        while (advectOne()) {
        }
        times.advectEndUs = since();
        // A gradient row reads the finished pressure of the rows beside it: the rows follow the
        // last sweep as it finishes them.
        FluidRelaxMemberTimes waits;
        for (int y; (y = gradientNext.fetch_add(chunk, std::memory_order_relaxed)) < n;) {
            const int y1 = std::min(y + chunk, n);
            FluidFollowRows(finished_, std::min(y1 + 1, n), &waits);
            GradientRows(y, y1);
        }
        times.gradientWaitUs = waits.waitUs;
        times.endUs = since();
    };
    pool_->RunTeam(team);
    fluidRenderTextureSourceFreeTempSA.swap(fluidRenderTextureDestinationFreeTempSA);
    return true;
}

namespace {

// One gradient cell, by neighbour indices. A later solid neighbour wins, as in the plain order
// bottom, top, left, right.
inline void GradientCell(int i, int B, int T, int L, int R, const float* p, const float* coll, const Vector2* cv,
                         Vector2* vel) {
    float mx = 1.0f, my = 1.0f, ox = 0.0f, oy = 0.0f;
    const float pC = p[i];
    float pB = p[B], pT = p[T], pL = p[L], pR = p[R];
    if (coll[B] < 0.5f) { ox = cv[T].x; pB = pC; mx = 0.0f; }
    if (coll[T] < 0.5f) { ox = cv[B].x; pT = pC; mx = 0.0f; }
    if (coll[L] < 0.5f) { oy = cv[L].y; pL = pC; my = 0.0f; }
    if (coll[R] < 0.5f) { oy = cv[R].y; pR = pC; my = 0.0f; }
    const Vector2 v = vel[i];
    vel[i] = Vector2{ox + mx * (v.x - (pR - pL)), oy + my * (v.y - (pT - pB))};
}


}  // namespace

void FluidCpuSolver::gradientMatFree() {
    const int n = resolutionHidden;
    if (n <= 0) return;
    // Each cell reads only its own velocity, so rows are independent.
    auto rows = [&](int y0, int y1) { GradientRows(y0, y1); };
    ForRows(pool_, n, rows);
}

void FluidCpuSolver::GradientRows(int y0, int y1) {
    const int n = resolutionHidden;
    const int last = resolution2Min1;
    const float* p = pressureRenderTextureSourceFreeTempSA.data();
    const float* coll = collisionDynamicRenderTextureSourceFreeTempSA.data();
    const Vector2* cv = collisionDynamicVelocityRenderTextureSourceFreeTempSA.data();
    Vector2* vel = velocityRenderTextureSourceFreeTempSA.data();
    const bool wide = SimdPath() == FluidSimdPath::Avx2;
    (void)wide;
    {
        for (int y = y0; y < y1; ++y) {
            const int a = y * n;
            if (y == 0 || y == n - 1) {
                for (int x = 0; x < n; ++x) {
                    const int i = a + x;
                    GradientCell(i, std::max(i - n, 0), std::min(i + n, last), a + std::max(x - 1, 0),
                                 a + std::min(x + 1, n - 1), p, coll, cv, vel);
                }
                continue;
            }
            GradientCell(a, a - n, a + n, a, std::min(a + 1, a + n - 1), p, coll, cv, vel);
            int x = 1;
#if NC_FLUID_AVX2
            if (wide) x = lanes_avx2::GradientRow(a, x, n - 1, n, p, coll, cv, vel);
#endif
#if defined(__SSE2__)
            x = lanes_sse2::GradientRow(a, x, n - 1, n, p, coll, cv, vel);
#endif
            for (; x < n; ++x) {
                const int i = a + x;
                GradientCell(i, i - n, i + n, i - 1, a + std::min(x + 1, n - 1), p, coll, cv, vel);
            }
        }
    }
}

namespace {
// One team of each size for the process, made at set-up: teams are kept, never made per step.
engine::JobPool* FluidTeamPool(int members) {
    static std::mutex lock;
    static std::unique_ptr<engine::JobPool> pools[65];
    if (members < 2 || members > 64) return nullptr;
    std::lock_guard<std::mutex> hold(lock);
    auto& pool = pools[members];
    if (!pool) pool = std::make_unique<engine::JobPool>(members);
    return pool.get();
}

// Seconds of an empty fork-join of the team: the median of a few.
double HandoffSeconds(engine::JobPool& pool) {
    using clock = std::chrono::steady_clock;
    double t[15];
    auto nothing = [](int, int) {};
    for (double& s : t) {
        const auto t0 = clock::now();
        pool.RunTeam(nothing);
        s = std::chrono::duration<double>(clock::now() - t0).count();
    }
    std::nth_element(t, t + 7, t + 15);
    return t[7];
}
}  // namespace

std::vector<FluidTeamOffer> FluidCpuSolver::MeasureTeams(int cores) {
    if (cores <= 0) cores = static_cast<int>(std::thread::hardware_concurrency());
    cores = std::min(cores, 64);
    std::vector<FluidTeamOffer> teams;
    for (int k = 2; k <= cores; k = k * 2 > cores && k < cores ? cores : k * 2) {
        engine::JobPool* pool = FluidTeamPool(k);
        if (pool) teams.push_back({k, pool, HandoffSeconds(*pool)});
    }
    return teams;
}

void FluidCpuSolver::ChooseTeam(const std::vector<FluidTeamOffer>& teams) {
    chooser_.Reset();
    for (const FluidTeamOffer& t : teams) chooser_.Add(t.members, t.pool, t.handoff);
    choosing_ = true;
    pool_ = nullptr;
    SizeRelaxState();
}

void FluidCpuSolver::StepSolver(const FluidCpuParams& p) {
    int pick = -1;
    if (choosing_) {
        pick = chooser_.Next();
        pool_ = chooser_.candidates()[static_cast<size_t>(pick)].pool;
    }
    const auto t0 = std::chrono::steady_clock::now();
    if (!StepBesideRelaxation(p)) {
        stepMembers_ = 0;
        if (!advectBothWide(p)) {
            advectionColorMatFree(p);
            advectionVelocityMatFree(p);
        }
        divergenceMatFree();
        clearPressureToValueMatFree();
        jacobiRelaxSweepsFree(p.pressureIteration);
        gradientMatFree();
    }
    if (pick >= 0) chooser_.Took(pick, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
}

void FluidCpuSolver::boundaryOpMatFree(bool useBoundary) {
    const int n = resolutionHidden;
    const float edge = useBoundary ? 0.0f : 1.0f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int i = y * n + x;
            const bool border = x == 0 || y == 0 || x == n - 1 || y == n - 1;
            const float v = border ? edge : 1.0f;
            collisionStaticRenderTextureSourceFreeTempSA[static_cast<size_t>(i)] = v;
            collisionDynamicRenderTextureSourceFreeTempSA[static_cast<size_t>(i)] = v;
        }
}

void FluidCpuSolver::initializeToValueMatFree(Color c) {
    const Color32 c32 = engine::gpu::ToColor32(c);
    std::fill(fluidRenderTextureSourceFreeTempSA.begin(), fluidRenderTextureSourceFreeTempSA.end(), c32);
}

void FluidCpuSolver::clearVelocityToValueMatFree(Vector2 v) {
    if (v.x == 0.0f && v.y == 0.0f) {
        std::copy(vector2ZeroRenderTextureSourceFreeTempSA.begin(), vector2ZeroRenderTextureSourceFreeTempSA.end(),
                  velocityRenderTextureSourceFreeTempSA.begin());
        return;
    }
    std::fill(velocityRenderTextureSourceFreeTempSA.begin(), velocityRenderTextureSourceFreeTempSA.end(), v);
}

void FluidCpuSolver::clearDynamicCollisionToValueMatFree() {
    std::copy(floatOneRenderTextureSourceFreeTempSA.begin(), floatOneRenderTextureSourceFreeTempSA.end(),
              collisionDynamicRenderTextureSourceFreeTempSA.begin());
}

void FluidCpuSolver::clearStaticCollisionToValueMatFree() {
    std::copy(floatOneRenderTextureSourceFreeTempSA.begin(), floatOneRenderTextureSourceFreeTempSA.end(),
              collisionStaticRenderTextureSourceFreeTempSA.begin());
}

void FluidCpuSolver::clearDivergenceToValueMatFree() {
    std::copy(floatZeroRenderTextureSourceFreeTempSA.begin(), floatZeroRenderTextureSourceFreeTempSA.end(),
              divergenceRenderTextureSourceFreeTempSA.begin());
}

void FluidCpuSolver::clearPressureToValueMatFree() {
    std::copy(floatZeroRenderTextureSourceFreeTempSA.begin(), floatZeroRenderTextureSourceFreeTempSA.end(),
              pressureRenderTextureSourceFreeTempSA.begin());
}

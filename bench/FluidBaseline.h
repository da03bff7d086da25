/*
 * Advances the solver's own buffers by one step, in an order that matters: colour is moved by the
 * old velocity, then velocity moves itself, and divergence, pressure and gradient work on the
 * result. Both advection passes find their source cells through Sample; the last three look around
 * a cell through Neighbours. Since results are compared bit for bit, even a rearranged sum can
 * count as a change.
 */
#pragma once
// Reference CPU step of the fluid solver, written the plain way: one loop per pass, neighbours
// clamped per cell, std::floor, destination copied back over the source. The benchmark times
// the game's step against it and the tests check both give the same bits.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/cafe/fluid/FluidCpuSolver.h"

namespace fluid_baseline {

using engine::gpu::Color32;
using engine::gpu::Vector2;

// Traces a cell back along its velocity and returns the four cells around that point, A and B in
// one row, C and D in the next, with the blend fractions. For n = 4, cell (2, 1), v = (1, 0) and
// scale 0.5, sx is 1.5 and sy is 1, so A, B, C, D are 5, 6, 9, 10 with fx 0.5 and fy 0.
inline void Sample(int x, int y, Vector2 v, float scale, int n, int& A, int& B, int& C, int& D, float& fx,
                   float& fy) {
    const int last = n * n - 1;
    float sx = x - scale * v.x;
    float sy = y - scale * v.y;
    // An infinite or NaN position falls back to the cell itself, because converting such a float
    // to int is undefined.
    if (!std::isfinite(sx) || !std::isfinite(sy)) {
        sx = static_cast<float>(x);
        sy = static_cast<float>(y);
    }
    float tx = std::floor(sx);
    if (tx < 0) tx = 0;
    if (tx > n - 1) tx = static_cast<float>(n - 1);
    float r = std::floor(sy) * n;
    if (r < 0) r = 0;
    if (r > last) r = static_cast<float>(last);
    int itx = static_cast<int>(tx), ir = static_cast<int>(r);
    A = std::min(itx + ir, last);
    B = std::min(std::min(itx + 1, n - 1) + ir, last);
    C = std::min(itx + ir + n, last);
    D = std::min(std::min(itx + 1, n - 1) + ir + n, last);
    fx = sx - std::floor(sx);
    fy = sy - std::floor(sy);
}

// Here a is the index where the row starts, so L and R stay inside the row and an edge cell is its
// own neighbour on that side.
inline void Neighbours(int i, int n, int& B, int& T, int& L, int& R) {
    int x = i % n, a = (i / n) * n;
    B = a + x - n;
    if (B < 0) B = 0;
    T = a + x + n;
    if (T > n * n - 1) T = n * n - 1;
    L = a + std::max(x - 1, 0);
    R = a + std::min(x + 1, n - 1);
}

inline void Step(FluidCpuSolver& s, const FluidCpuParams& p) {
    const int n = s.resolutionHidden;
    const int cells = n * n;
    const float scale = p.timeStep * 40.0f * p.simStrength;
    auto& vel = s.velocityRenderTextureSourceFreeTempSA;
    auto& coll = s.collisionDynamicRenderTextureSourceFreeTempSA;

    // Colour advection.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            int i = y * n + x, A, B, C, D;
            float fx, fy;
            Sample(x, y, vel[i], scale, n, A, B, C, D, fx, fy);
            const auto& src = s.fluidRenderTextureSourceFreeTempSA;
            // Share of the target colour mixed in per step. With colorDissipation 1 it is 0.0005
            // where coll is 1 and 0.0105 where coll is 0.
            float c = p.colorDissipation * 0.0005f + (1.0f - coll[i]) * 0.01f;
            float to[3] = {p.colorDissipateTo.r * 255.0f, p.colorDissipateTo.g * 255.0f, p.colorDissipateTo.b * 255.0f};
            const std::uint8_t Ac[3] = {src[A].r, src[A].g, src[A].b}, Bc[3] = {src[B].r, src[B].g, src[B].b},
                               Cc[3] = {src[C].r, src[C].g, src[C].b}, Dc[3] = {src[D].r, src[D].g, src[D].b};
            std::uint8_t out[3];
            for (int ch = 0; ch < 3; ++ch) {
                float value = (Cc[ch] * (1 - fx) + Dc[ch] * fx) * fy + (Ac[ch] * (1 - fx) + Bc[ch] * fx) * (1 - fy);
                out[ch] = FluidDyeByte(value * (1 - c) + c * to[ch]);
            }
            s.fluidRenderTextureDestinationFreeTempSA[i] = Color32{out[0], out[1], out[2], 255};
        }
    // Copied after the whole pass, since later cells may still sample the old colour of earlier
    // ones.
    for (int i = 0; i < cells; ++i) s.fluidRenderTextureSourceFreeTempSA[i] = s.fluidRenderTextureDestinationFreeTempSA[i];

    // Velocity advection.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            int i = y * n + x, A, B, C, D;
            float fx, fy;
            Sample(x, y, vel[i], scale, n, A, B, C, D, fx, fy);
            float vx = (vel[C].x * (1 - fx) + vel[D].x * fx) * fy + (vel[A].x * (1 - fx) + vel[B].x * fx) * (1 - fy);
            float vy = (vel[C].y * (1 - fx) + vel[D].y * fx) * fy + (vel[A].y * (1 - fx) + vel[B].y * fx) * (1 - fy);
            // Equals 1 - 0.5 * velocityDissipation, so 0.2 gives 0.9. The longer form can round
            // differently, so shortening it may change the bits.
            float k = 1 - p.velocityDissipation + 0.5f * p.velocityDissipation;
            s.velocityRenderTextureDestinationFreeTempSA[i] = Vector2{vx * coll[i] * k, vy * coll[i] * k};
        }
    for (int i = 0; i < cells; ++i) vel[i] = s.velocityRenderTextureDestinationFreeTempSA[i];

    // Divergence.
    for (int i = 0; i < cells; ++i) {
        int B, T, L, R;
        Neighbours(i, n, B, T, L, R);
        float vB = coll[B] * vel[B].y, vT = coll[T] * vel[T].y, vL = coll[L] * vel[L].x, vR = coll[R] * vel[R].x;
        s.divergenceRenderTextureSourceFreeTempSA[i] = 0.5f * ((vR - vL) + (vT - vB));
    }

    // Pressure.
    auto& pr = s.pressureRenderTextureSourceFreeTempSA;
    // Pressure starts from zero in each step, so nothing carries over; with no iterations the
    // gradient pass finds no differences to subtract.
    for (int i = 0; i < cells; ++i) pr[i] = 0.0f;
    for (int it = 0; it < p.pressureIteration; ++it)
        for (int i = 0; i < cells; ++i) {
            int B, T, L, R;
            Neighbours(i, n, B, T, L, R);
            // Updated in place: for an inner cell, L and B already hold this sweep's values while
            // R and T hold the previous ones. A second buffer or another cell order would give
            // different numbers.
            pr[i] = 0.25f * (pr[L] + pr[R] + pr[B] + pr[T] - s.divergenceRenderTextureSourceFreeTempSA[i]);
        }

    // Gradient.
    auto& cv = s.collisionDynamicVelocityRenderTextureSourceFreeTempSA;
    // Velocity can be overwritten in place because each cell reads just its own velocity; the
    // neighbour reads go to other buffers.
    for (int i = 0; i < cells; ++i) {
        int B, T, L, R;
        Neighbours(i, n, B, T, L, R);
        float mx = 1, my = 1, ox = 0, oy = 0;
        float pC = pr[i], pB = pr[B], pT = pr[T], pL = pr[L], pR = pr[R];
        if (coll[B] < 0.5f) { ox = cv[T].x; pB = pC; mx = 0; }
        if (coll[T] < 0.5f) { ox = cv[B].x; pT = pC; mx = 0; }
        if (coll[L] < 0.5f) { oy = cv[L].y; pL = pC; my = 0; }
        if (coll[R] < 0.5f) { oy = cv[R].y; pR = pC; my = 0; }
        vel[i] = Vector2{ox + mx * (vel[i].x - (pR - pL)), oy + my * (vel[i].y - (pT - pB))};
    }
}

}  // namespace fluid_baseline

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>

#include "bench/FluidBaseline.h"
#include "engine/core/Jobs.h"
#include "game/cafe/fluid/FluidCpuSolver.h"

using engine::gpu::Color32;
using engine::gpu::Vector2;

namespace {

// Bit for bit, except that any two NaNs count as equal: which NaN operand an operation passes
// on is the compiler's choice and says nothing about the arithmetic.
bool SameFloat(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}
bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!SameFloat(a[i], b[i])) return false;
    return true;
}
bool SameBits(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!SameFloat(a[i].x, b[i].x) || !SameFloat(a[i].y, b[i].y)) return false;
    return true;
}
bool SameBits(const std::vector<Color32>& a, const std::vector<Color32>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Color32)) == 0;
}

void RandomField(FluidCpuSolver& s, int n, unsigned seed, float velRange) {
    s.Allocate(n);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> vel(-velRange, velRange);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_int_distribution<int> byte(0, 255);
    s.boundaryOpMatFree(true);
    for (int i = 0; i < n * n; ++i) {
        s.fluidRenderTextureSourceFreeTempSA[i] = {static_cast<std::uint8_t>(byte(rng)),
                                                   static_cast<std::uint8_t>(byte(rng)),
                                                   static_cast<std::uint8_t>(byte(rng)),
                                                   static_cast<std::uint8_t>(byte(rng))};
        s.velocityRenderTextureSourceFreeTempSA[i] = {vel(rng), vel(rng)};
        float u = unit(rng);
        if (u < 0.1f) s.collisionDynamicRenderTextureSourceFreeTempSA[i] = 0.0f;
        else if (u < 0.2f) s.collisionDynamicRenderTextureSourceFreeTempSA[i] = unit(rng);
        s.collisionDynamicVelocityRenderTextureSourceFreeTempSA[i] = {vel(rng), vel(rng)};
    }
}

// Every wide path this machine runs, each forced in turn; the best is put back at the end.
std::vector<FluidSimdPath> Paths() {
    std::vector<FluidSimdPath> out;
    for (FluidSimdPath p : {FluidSimdPath::Plain, FluidSimdPath::Sse2, FluidSimdPath::Avx2})
        if (static_cast<int>(p) <= static_cast<int>(FluidCpuSolver::BestSimdPath())) out.push_back(p);
    return out;
}
struct RestorePath {
    ~RestorePath() { FluidCpuSolver::ForceSimdPath(FluidCpuSolver::BestSimdPath()); }
};
const char* PathName(FluidSimdPath p) {
    return p == FluidSimdPath::Avx2 ? "avx2" : p == FluidSimdPath::Sse2 ? "sse2" : "plain";
}

}  // namespace

// One team of each size for the whole run, as the game keeps one.
static engine::JobPool* Team(int threads) {
    static std::unique_ptr<engine::JobPool> pools[9];
    if (threads <= 1) return nullptr;
    if (!pools[threads]) pools[threads] = std::make_unique<engine::JobPool>(threads);
    return pools[threads].get();
}

// The game's step is a reordering of the plain step that must not change a single bit, on any
// number of threads and on every instruction set (sizes a power of two and not, the large ones
// with their cache cliff).
TEST(FluidCpuSolver, FastStepMatchesBaselineBitForBit) {
    RestorePath restore;
    struct Case {
        int n;
        unsigned seed;
        float velRange;
        int iterations;
        float simStrength;
        int threads;
        int steps;
    };
    const Case cases[] = {{32, 1, 2.0f, 20, 1.0f, 1, 4},   {64, 2, 6.0f, 20, 1.0f, 2, 4},  {128, 3, 40.0f, 20, 1.0f, 3, 4},
                          {64, 4, 1.0f, 0, 1.0f, 4, 4},    {64, 5, 3.0f, 1, 2.5f, 4, 4},   {256, 6, 3.0f, 20, 1.0f, 1, 4},
                          {256, 6, 3.0f, 20, 1.0f, 4, 4},  {32, 7, 1e9f, 20, 1.0f, 3, 4},  {6, 8, 2.0f, 7, 1.0f, 4, 4},
                          {62, 9, 3.0f, 20, 1.0f, 2, 4},   {130, 12, 3.0f, 3, 1.0f, 4, 4}, {512, 10, 3.0f, 20, 1.0f, 1, 1},
                          {512, 10, 3.0f, 20, 1.0f, 4, 2}, {1024, 11, 3.0f, 20, 1.0f, 4, 1},
                          {9, 13, 3.0f, 20, 1.0f, 1, 3},   {1024, 14, 3.0f, 20, 1.0f, 1, 1}, {96, 15, 3.0f, 30, 1.0f, 8, 2},
                          // Odd sizes split between a full team, and teams larger than the rows give work for.
                          {257, 16, 3.0f, 20, 1.0f, 8, 2}, {1024, 17, 3.0f, 20, 1.0f, 8, 1}, {40, 18, 3.0f, 20, 1.0f, 8, 3},
                          {9, 19, 3.0f, 20, 1.0f, 8, 2},
                          // Long rows on a large team: the relaxation splits each row between members,
                          // over two chunks of sweeps on the second.
                          {512, 20, 3.0f, 20, 1.0f, 8, 2}, {643, 21, 3.0f, 30, 1.0f, 8, 2},
                          // Blocks of rows advected beside the relaxation, several rows a block and a
                          // short last one, with one spare member and with two.
                          {200, 22, 3.0f, 20, 1.0f, 4, 3}, {200, 23, 3.0f, 20, 1.0f, 5, 3},
                          // Relaxation members advecting whenever they would wait: blocks of one row,
                          // and three spare members beside them.
                          {64, 24, 3.0f, 20, 1.0f, 4, 3}, {256, 25, 3.0f, 20, 1.0f, 6, 2}};
    for (FluidSimdPath path : Paths())
    for (const Case& c : cases) {
        ASSERT_TRUE(FluidCpuSolver::ForceSimdPath(path));
        FluidCpuSolver fast, plain;
        RandomField(fast, c.n, c.seed, c.velRange);
        RandomField(plain, c.n, c.seed, c.velRange);
        fast.SetJobPool(Team(c.threads));
        // A few broken cells: non-finite velocities trace from their own cell on both sides.
        for (FluidCpuSolver* s : {&fast, &plain}) {
            s->velocityRenderTextureSourceFreeTempSA[5] = {std::nanf(""), 1.0f};
            s->velocityRenderTextureSourceFreeTempSA[9] = {INFINITY, -INFINITY};
        }
        FluidCpuParams p;
        p.pressureIteration = c.iterations;
        p.simStrength = c.simStrength;
        p.colorDissipateTo = {0.3f, 0.6f, 0.9f, 1.0f};
        for (int step = 0; step < c.steps; ++step) {
            fast.StepSolver(p);
            fluid_baseline::Step(plain, p);
        }
        SCOPED_TRACE("n=" + std::to_string(c.n) + " seed=" + std::to_string(c.seed) +
                     " threads=" + std::to_string(c.threads) + " path=" + PathName(path));
        EXPECT_TRUE(SameBits(fast.fluidRenderTextureSourceFreeTempSA, plain.fluidRenderTextureSourceFreeTempSA));
        EXPECT_TRUE(SameBits(fast.velocityRenderTextureSourceFreeTempSA, plain.velocityRenderTextureSourceFreeTempSA));
        EXPECT_TRUE(SameBits(fast.pressureRenderTextureSourceFreeTempSA, plain.pressureRenderTextureSourceFreeTempSA));
        EXPECT_TRUE(SameBits(fast.divergenceRenderTextureSourceFreeTempSA, plain.divergenceRenderTextureSourceFreeTempSA));
    }
}

TEST(FluidCpuSolver, WavefrontRelaxationEqualsPlainSweeps) {
    RestorePath restore;
    for (FluidSimdPath path : Paths())
    for (int threads : {1, 2, 4, 8}) {
        ASSERT_TRUE(FluidCpuSolver::ForceSimdPath(path));
        for (int n : {4, 5, 8, 9, 32, 64, 97, 131}) {
            for (int sweeps : {1, 2, 3, 9, 20, 25, 70}) {
                FluidCpuSolver a, b;
                RandomField(a, n, 11u + static_cast<unsigned>(n), 1.0f);
                RandomField(b, n, 11u + static_cast<unsigned>(n), 1.0f);
                a.SetJobPool(Team(threads));
                std::mt19937 rng(5);
                std::uniform_real_distribution<float> d(-1, 1);
                for (int i = 0; i < n * n; ++i) {
                    a.divergenceRenderTextureSourceFreeTempSA[i] = b.divergenceRenderTextureSourceFreeTempSA[i] = d(rng);
                    a.pressureRenderTextureSourceFreeTempSA[i] = b.pressureRenderTextureSourceFreeTempSA[i] = d(rng);
                }
                a.jacobiRelaxSweepsFree(sweeps);
                for (int k = 0; k < sweeps; ++k) b.jacobiRelaxMatFree();
                EXPECT_TRUE(SameBits(a.pressureRenderTextureSourceFreeTempSA, b.pressureRenderTextureSourceFreeTempSA))
                    << "n=" << n << " sweeps=" << sweeps << " threads=" << threads << " path=" << PathName(path);
            }
        }
    }
}

// Rows long enough to be split between the members of a large team, each member running every
// sweep on its own columns: one chunk of sweeps and several (one of a single sweep), odd sizes.
TEST(FluidCpuSolver, RelaxationSplitByColumnsEqualsPlainSweeps) {
    RestorePath restore;
    struct Case {
        int n, threads, sweeps;
    };
    const Case cases[] = {{384, 6, 20}, {457, 7, 25}, {517, 8, 70}, {640, 7, 1}, {1024, 8, 24}};
    for (FluidSimdPath path : Paths()) {
        for (const Case& c : cases) {
            ASSERT_TRUE(FluidCpuSolver::ForceSimdPath(path));
            FluidCpuSolver a, b;
            RandomField(a, c.n, 40u + static_cast<unsigned>(c.n), 1.0f);
            RandomField(b, c.n, 40u + static_cast<unsigned>(c.n), 1.0f);
            a.SetJobPool(Team(c.threads));
            std::mt19937 rng(9);
            std::uniform_real_distribution<float> d(-1, 1);
            for (int i = 0; i < c.n * c.n; ++i) {
                a.divergenceRenderTextureSourceFreeTempSA[i] = b.divergenceRenderTextureSourceFreeTempSA[i] = d(rng);
                a.pressureRenderTextureSourceFreeTempSA[i] = b.pressureRenderTextureSourceFreeTempSA[i] = d(rng);
            }
            a.jacobiRelaxSweepsFree(c.sweeps);
            for (int k = 0; k < c.sweeps; ++k) b.jacobiRelaxMatFree();
            // Every member took a stretch of the rows (the plain path splits by sweeps).
            if (path != FluidSimdPath::Plain) {
                EXPECT_EQ(a.relaxTimelineMembers(), c.threads) << "n=" << c.n;
            }
            EXPECT_TRUE(SameBits(a.pressureRenderTextureSourceFreeTempSA, b.pressureRenderTextureSourceFreeTempSA))
                << "n=" << c.n << " sweeps=" << c.sweeps << " threads=" << c.threads << " path=" << PathName(path);
        }
    }
}

// A 3 x 3 grid worked by hand: one sweep in index order, in place, with the flat-index
// clamping of the bottom and top neighbours.
TEST(FluidCpuSolver, RelaxationSweepByHand) {
    FluidCpuSolver s;
    s.Allocate(3);
    // divergence 1 at the centre only, pressure starts at 0
    s.divergenceRenderTextureSourceFreeTempSA[4] = 1.0f;
    s.jacobiRelaxMatFree();
    const auto& p = s.pressureRenderTextureSourceFreeTempSA;
    // Cells 0..3 see only zeros; cell 4 = 0.25 * (0 + 0 + 0 + 0 - 1) = -0.25.
    EXPECT_FLOAT_EQ(p[3], 0.0f);
    EXPECT_FLOAT_EQ(p[4], -0.25f);
    // Cell 5: L = 4 (new), R = 5 (itself), B = 2, T = 8 -> 0.25 * -0.25.
    EXPECT_FLOAT_EQ(p[5], -0.0625f);
    // Cell 6 (top row, x = 0): L = 6, R = 7, B = 3, T = last cell 8 -> 0.
    EXPECT_FLOAT_EQ(p[6], 0.0f);
    // Cell 7: L = 6, R = 8, B = 4 (-0.25), T = 8 -> -0.0625.
    EXPECT_FLOAT_EQ(p[7], -0.0625f);
    // Cell 8: L = 7 (-0.0625), R = 8, B = 5 (-0.0625), T = 8 -> -0.03125.
    EXPECT_FLOAT_EQ(p[8], -0.03125f);
}

TEST(FluidCpuSolver, GradientByHandWithSolidNeighbours) {
    FluidCpuSolver s;
    s.Allocate(3);
    auto& p = s.pressureRenderTextureSourceFreeTempSA;
    for (int i = 0; i < 9; ++i) p[i] = static_cast<float>(i);
    s.velocityRenderTextureSourceFreeTempSA[4] = {10.0f, 20.0f};
    s.gradientMatFree();
    // Centre, all open: (10 - (p5 - p3), 20 - (p7 - p1)) = (8, 14), full difference, no halving.
    EXPECT_FLOAT_EQ(s.velocityRenderTextureSourceFreeTempSA[4].x, 8.0f);
    EXPECT_FLOAT_EQ(s.velocityRenderTextureSourceFreeTempSA[4].y, 14.0f);

    // Solid right neighbour: the y factor goes to 0 and y takes the obstacle velocity of R.
    s.velocityRenderTextureSourceFreeTempSA[4] = {10.0f, 20.0f};
    s.collisionDynamicRenderTextureSourceFreeTempSA[5] = 0.0f;
    s.collisionDynamicVelocityRenderTextureSourceFreeTempSA[5] = {3.0f, 7.0f};
    s.gradientMatFree();
    EXPECT_FLOAT_EQ(s.velocityRenderTextureSourceFreeTempSA[4].x, 10.0f - (4.0f - 3.0f));
    EXPECT_FLOAT_EQ(s.velocityRenderTextureSourceFreeTempSA[4].y, 7.0f);
}

TEST(FluidCpuSolver, ZeroSweepsLeavePressureZero) {
    FluidCpuSolver s;
    RandomField(s, 32, 3, 2.0f);
    FluidCpuParams p;
    p.pressureIteration = 0;
    s.StepSolver(p);
    for (float v : s.pressureRenderTextureSourceFreeTempSA) ASSERT_EQ(v, 0.0f);
}

// Traces ending above, inside and below the grid, checked against hand-picked samples.
TEST(FluidCpuSolver, AdvectionClampsTracesAtTheGridEdges) {
    const int n = 8;
    FluidCpuParams p;
    p.colorDissipation = 0.0f;
    auto run = [&](int x, int y, Vector2 v) {
        FluidCpuSolver s;
        s.Allocate(n);
        for (int i = 0; i < n * n; ++i)
            s.fluidRenderTextureSourceFreeTempSA[i] = {static_cast<std::uint8_t>(i), 0, 0, 0};
        s.velocityRenderTextureSourceFreeTempSA[y * n + x] = v;
        s.advectionColorMatFree(p);
        return static_cast<int>(s.fluidRenderTextureSourceFreeTempSA[y * n + x].r);
    };
    const float perCell = 1.0f / (p.timeStep * 40.0f);  // velocity that moves one cell
    // Far above the top row: all four samples are the last cell.
    EXPECT_EQ(run(2, 6, {0.0f, -10.0f * perCell}), n * n - 1);
    // Inside the top row (y = 7.5): lower pair from the top row, upper pair from the last cell.
    // value = (63 * 1 ... ) -> 0.5 * (58 + 59) / 2 ... computed: (63*0.5+63*0.5)*0.5 + (58*0.5+59*0.5)*0.5
    EXPECT_EQ(run(2, 6, {-0.5f * perCell, -1.5f * perCell}), static_cast<int>(0.5f * 63 + 0.5f * 58.5f + 0.5f));
    // Below the bottom row: rows 0 and 1 of its column with the unchanged weights.
    // source (2, -0.75): floor -1 -> r = 0, fy = 0.25 -> 0.25 * 10 + 0.75 * 2 = 4.
    EXPECT_EQ(run(2, 1, {0.0f, 1.75f * perCell}), 4);
    // Inside: a plain bilinear sample.
    EXPECT_EQ(run(4, 4, {0.5f * perCell, 0.0f}), static_cast<int>((35 + 36) * 0.5f + 0.5f));
}

TEST(FluidCpuSolver, AlphaIs255AfterAStepAndStillDyeKeepsItsLevel) {
    FluidCpuSolver s;
    s.Allocate(16);
    s.boundaryOpMatFree(true);
    s.initializeToValueMatFree({0.5f, 0.8f, 0.2f, 0.0f});
    FluidCpuParams p;  // default fade toward transparent black
    for (int i = 0; i < 250; ++i) s.StepSolver(p);  // ten seconds at 25 steps a second
    const Color32 c = s.fluidRenderTextureSourceFreeTempSA[8 * 16 + 8];
    EXPECT_EQ(c.a, 255);
    EXPECT_EQ(c.r, 128);
    EXPECT_EQ(c.g, 204);
    EXPECT_EQ(c.b, 51);
}

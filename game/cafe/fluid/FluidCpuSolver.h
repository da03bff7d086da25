#pragma once
// The CPU grids of the fluid simulation and the solver passes that run on them. FluidSimScript
// owns one of these; the passes keep the names the simulation uses for them.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/gpu/GpuMath.h"
#include "game/cafe/fluid/FluidTeamChooser.h"

struct FluidCpuParams {
    float timeStep = 0.02f;
    float simStrength = 1.0f;
    float colorDissipation = 0.001f;
    float velocityDissipation = 0.001f;
    engine::Color colorDissipateTo{0, 0, 0, 0};
    int pressureIteration = 20;
};

namespace engine {
class JobPool;
}

// A worker team the step may run on, and the seconds of one empty fork-join of it.
struct FluidTeamOffer {
    int members = 0;
    engine::JobPool* pool = nullptr;
    double handoff = 0;
};

// The instruction sets the solver's wide loops come in, narrowest first. The widest the machine
// runs is chosen at start; tests and benches may force a narrower one.
enum class FluidSimdPath { Plain = 0, Sse2 = 1, Avx2 = 2 };

// What one member of the last team relaxation did, in microseconds from the fork: when it began
// and ended, how long it waited for the member before (and how many waits that took, and how
// many of them slept), so a bench can see where a team loses its time.
struct FluidRelaxMemberTimes {
    double startUs = 0, endUs = 0, waitUs = 0;
    int waits = 0, sleeps = 0;
};

// What one member of the last step run beside the relaxation did, in microseconds from the
// step's start: when its part of the relaxation (or, for the first spare member, the divergence it
// feeds the relaxation) ended, when it found no advection rows left, and when it ended; and how
// long of its gradient it waited for the last sweep's rows.
struct FluidStepMemberTimes {
    double relaxEndUs = 0, advectEndUs = 0, endUs = 0, gradientWaitUs = 0;
};

// A count one team member tells the others, on a cache line of its own, with the number of
// members asleep on it: a count told with none asleep costs no system call (the library's own
// check looks at a slot it shares with every other waiting atomic, the idle teams' among them).
struct alignas(64) FluidTeamCounter {
    std::atomic<int> rows{0};
    mutable std::atomic<int> sleepers{0};
};

struct FluidRelaxSplit;
struct FluidRelaxIdle;

class FluidCpuSolver {
public:
    using Color32 = engine::gpu::Color32;
    using Vector2 = engine::gpu::Vector2;

    // Sizes every grid for an n x n simulation and fills the constant grids. The only place
    // that allocates.
    void Allocate(int n);
    // Trades grids and scratch with another solver, so a new surface takes up the memory of the
    // last one; Allocate of the same size then only fills them.
    void SwapStorage(FluidCpuSolver& other);

    // The worker team the passes are spread over; none runs them on the calling thread. Any
    // team gives the same bits: rows are split only where they are independent, and the
    // relaxation keeps every sum and its order.
    void SetJobPool(engine::JobPool* pool) {
        choosing_ = false;
        pool_ = pool;
        SizeRelaxState();
    }
    // Starts the teams of 2, 4, 8, ... up to `cores` (0: every core the machine has), once for the
    // process, and times an empty fork-join of each. That takes milliseconds (the caller waits
    // for sleeping workers, longer on a busy machine), so it belongs where a scene loads.
    static std::vector<FluidTeamOffer> MeasureTeams(int cores = 0);
    // Lets every step pick its team by measurement: one thread, or one of `teams`. Starts no
    // thread and times nothing. Call after Allocate.
    void ChooseTeam(const std::vector<FluidTeamOffer>& teams);
    // Both, for a solver on its own; set-up time only.
    void ChooseTeam(int cores = 0) { ChooseTeam(MeasureTeams(cores)); }
    const FluidTeamChooser& teamChooser() const { return chooser_; }
    engine::JobPool* jobPool() const { return pool_; }

    int resolutionHidden = 0;
    int resolutionMin1 = 0;
    int resolution2 = 0;
    int resolution2Min1 = 0;

    std::vector<Color32> fluidRenderTextureSourceFreeTempSA;
    std::vector<Color32> fluidRenderTextureDestinationFreeTempSA;
    std::vector<Vector2> velocityRenderTextureSourceFreeTempSA;
    std::vector<Vector2> velocityRenderTextureDestinationFreeTempSA;
    std::vector<float> pressureRenderTextureSourceFreeTempSA;
    std::vector<float> divergenceRenderTextureSourceFreeTempSA;
    std::vector<float> collisionStaticRenderTextureSourceFreeTempSA;
    std::vector<float> collisionDynamicRenderTextureSourceFreeTempSA;
    std::vector<Vector2> collisionDynamicVelocityRenderTextureSourceFreeTempSA;
    std::vector<float> floatZeroRenderTextureSourceFreeTempSA;
    std::vector<float> floatOneRenderTextureSourceFreeTempSA;
    std::vector<Vector2> vector2ZeroRenderTextureSourceFreeTempSA;

    // Solver passes, each over the whole grid.
    void advectionColorMatFree(const FluidCpuParams& p);
    void advectionVelocityMatFree(const FluidCpuParams& p);
    void divergenceMatFree();
    // One relaxation sweep in index order, in place.
    void jacobiRelaxMatFree();
    // `sweeps` relaxation sweeps with exactly the sums of `sweeps` calls of jacobiRelaxMatFree,
    // run as a wavefront so many rows' chains overlap.
    void jacobiRelaxSweepsFree(int sweeps);
    void gradientMatFree();
    // Steps 2 to 7 of a simulation step: advection, divergence, pressure, gradient.
    void StepSolver(const FluidCpuParams& p);

    // Fills.
    void boundaryOpMatFree(bool useBoundary);
    void initializeToValueMatFree(engine::Color c);
    void clearVelocityToValueMatFree(Vector2 v);
    void clearDynamicCollisionToValueMatFree();
    void clearStaticCollisionToValueMatFree();
    void clearDivergenceToValueMatFree();
    void clearPressureToValueMatFree();

    static FluidSimdPath BestSimdPath();
    static FluidSimdPath SimdPath();
    // False (and nothing changes) when the machine cannot run the path.
    static bool ForceSimdPath(FluidSimdPath path);

    // The members of the last relaxation that ran on a team (0: it ran on one thread), and what
    // each did.
    int relaxTimelineMembers() const { return timelineMembers_; }
    const FluidRelaxMemberTimes& relaxTimeline(int member) const { return timeline_[static_cast<size_t>(member)]; }

    // The members of the last step run beside the relaxation (0: it ran pass by pass), when its
    // advection's last rows were done, and what each member did.
    int stepTimelineMembers() const { return stepMembers_; }
    double stepAdvectedUs() const { return stepAdvectedUs_; }
    const FluidStepMemberTimes& stepTimeline(int member) const { return stepTimes_[static_cast<size_t>(member)]; }

    // Sweeps one wavefront of the wide relaxation keeps in flight, in lanes.
    static constexpr int kRelaxLanes = 24;

    // Bytes of solver state per cell (the display side is counted by the simulation).
    static constexpr int kBytesPerCell = 2 * 4 + 2 * 8 + 4 + 4 + 4 + 4 + 8 + 4 + 4 + 8 + 2 * 4;

private:
    static constexpr int kMaxTeam = 64;
    void relaxEdgeRow(int y);
    bool advectBothWide(const FluidCpuParams& p);
    void SizeRelaxState();
    float* RelaxStateOf(int member);
    void RelaxSweeps(int member, int sweeps, const FluidTeamCounter* waitOn, FluidTeamCounter* publish,
                     FluidRelaxMemberTimes* times, FluidRelaxSplit* split = nullptr,
                     const FluidRelaxIdle* idle = nullptr);
    static int RelaxLanes();
    int RelaxMembers(int sweeps) const;
    void StartRelaxTeam(int members);
    // feed: for member 0, the rows of divergence (and cleared pressure) made so far (null: all);
    // finished: where the last member tells the rows its last sweep has finished (null: nowhere);
    // idle: other work the member does instead of waiting for rows (null: none).
    void RelaxMember(int m, int members, int sweeps, const FluidTeamCounter* feed, FluidTeamCounter* finished,
                     const FluidRelaxIdle* idle = nullptr);
    // Members a relaxation on `members` threads splits its rows between by columns, each running
    // every sweep (1: it does not split so).
    int RelaxParts(int members) const;
    // Member `part` of such a relaxation; feed and finished as for RelaxMember, finished told by
    // the last member.
    void RelaxPart(int part, int parts, int sweeps, const FluidTeamCounter* feed, FluidTeamCounter* finished);
    // A relaxation member's times, cleared and begun; microseconds since the relaxation's fork.
    FluidRelaxMemberTimes& StartMemberTimes(int member);
    double SinceRelaxFork() const;
    void DivergenceRows(int y0, int y1);
    void ColorRows(const FluidCpuParams& p, const Vector2* vel, int y0, int y1);
    // The velocity advection of rows [y0, y1) from vel into dst; both advections, the colour's
    // into the colour destination, from one trace where the lanes allow.
    void VelocityRows(const FluidCpuParams& p, const Vector2* vel, Vector2* dst, int y0, int y1);
    void AdvectBothRows(const FluidCpuParams& p, const Vector2* vel, Vector2* vdst, int y0, int y1);
    void GradientRows(int y0, int y1);
    // The step on a team with members the relaxation leaves over, in one fork: the advection in
    // blocks of rows taken in order, the divergence made by the first spare member as the blocks
    // below each row are done, the relaxation following it (split by sweeps, its members advect a
    // block whenever they would wait for rows), and the gradient, whose rows follow the last
    // sweep. False (nothing done) on any other team.
    bool StepBesideRelaxation(const FluidCpuParams& p);
    // Block b of that advection (rows b * rows .. ), then told: the rows advected so far, from the
    // first, grow past every block done in order.
    void AdvectBlock(const FluidCpuParams& p, const Vector2* vel, Vector2* vdst, int b, int rows);

    // Relaxation members at most: sweeps spread only as far as whole vectors of lanes.
    static constexpr int kMaxRelaxMembers = 4;
    engine::JobPool* pool_ = nullptr;
    bool choosing_ = false;
    FluidTeamChooser chooser_;
    // Per team member: the two columns of wavefront state of the wide relaxation.
    std::vector<float> relaxState_;
    size_t relaxStride_ = 0;
    std::array<FluidTeamCounter, kMaxTeam> progress_{};
    FluidTeamCounter finished_, feed_;
    // Row 0's first cells of each sweep, which a relaxation split by columns hands from its first
    // member to the others: a set for each of two chunks in turn.
    alignas(32) std::array<float, 2 * kRelaxLanes * kRelaxLanes> relaxShares_{};
    std::chrono::steady_clock::time_point relaxFork_{};
    std::array<FluidRelaxMemberTimes, kMaxTeam> timeline_{};
    int timelineMembers_ = 0;
    // The blocks of the step's advection: each marked with the step's number once done.
    static constexpr int kAdvectBlocks = 64;
    std::array<std::atomic<unsigned>, kAdvectBlocks> advectDone_{};
    unsigned advectStep_ = 0;
    FluidTeamCounter advected_;
    std::chrono::steady_clock::time_point stepStart_{};
    std::array<FluidStepMemberTimes, kMaxTeam> stepTimes_{};
    double stepAdvectedUs_ = 0;
    int stepMembers_ = 0;
};

// The same rounding the solver stores dye with: nearest whole number, clamped, NaN as 0.
inline std::uint8_t FluidDyeByte(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 255.0f) return 255;
    return static_cast<std::uint8_t>(v + 0.5f);
}

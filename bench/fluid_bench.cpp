// The game's CPU fluid step against the plain reference step, same grids, same arithmetic.
// Goals: one thread at least 2.1x the step before the lanes went across sweeps (see README), the
// chosen team never slower than one thread, quiet or loaded.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Jobs.h"
#include "engine/gpu/Renderer.h"
#include "game/cafe/fluid/FluidSimInfluenceActor.h"
#include "game/cafe/fluid/FluidSimScript.h"
#include "game/cafe/latteart/LatteArtManager.h"
#include "scenes/LatteArtScreen.h"

#include "bench/FluidBaseline.h"
#include "game/cafe/fluid/FluidCpuSolver.h"

namespace {

// A busy field: random dye and velocity, a few solid blobs, the solid border ring.
void Fill(FluidCpuSolver& s, int n, unsigned seed) {
    s.Allocate(n);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> vel(-3.0f, 3.0f);
    std::uniform_int_distribution<int> byte(0, 255);
    s.boundaryOpMatFree(true);
    for (int i = 0; i < n * n; ++i) {
        s.fluidRenderTextureSourceFreeTempSA[i] = {static_cast<std::uint8_t>(byte(rng)),
                                                   static_cast<std::uint8_t>(byte(rng)),
                                                   static_cast<std::uint8_t>(byte(rng)), 255};
        s.velocityRenderTextureSourceFreeTempSA[i] = {vel(rng), vel(rng)};
        if (byte(rng) < 20) s.collisionDynamicRenderTextureSourceFreeTempSA[i] = 0.0f;
    }
}

int Cores() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

// One team per size, made once, as the game keeps one.
engine::JobPool* Team(int threads) {
    static std::unique_ptr<engine::JobPool> pools[257];
    if (threads <= 1 || threads > 256) return nullptr;
    if (!pools[threads]) pools[threads] = std::make_unique<engine::JobPool>(threads);
    return pools[threads].get();
}

// The bench's grid (range 0) on its team (range 1; 0: every core).
void FillOnTeam(FluidCpuSolver& s, const benchmark::State& state) {
    Fill(s, static_cast<int>(state.range(0)), 7);
    s.SetJobPool(Team(state.range(1) == 0 ? Cores() : static_cast<int>(state.range(1))));
}

// Threads spinning on every core while alive: the machine as busy as a build makes it.
class BusyMachine {
public:
    BusyMachine() {
        for (int i = 0; i < Cores(); ++i)
            threads_.emplace_back([this] {
                volatile unsigned sink = 0;
                while (!stop_.load(std::memory_order_relaxed)) sink = sink + 1;
            });
    }
    ~BusyMachine() {
        stop_.store(true);
        for (auto& t : threads_) t.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

void StepCounters(benchmark::State& state, long before) {
    state.counters["allocs_per_step"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
    state.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// threads 0: every core.
void BM_FluidStepGame(benchmark::State& state) {
    FluidCpuSolver s;
    FillOnTeam(s, state);
    FluidCpuParams p;
    s.StepSolver(p);
    const long before = bench::Allocations();
    for (auto _ : state) {
        s.StepSolver(p);
        benchmark::DoNotOptimize(s.pressureRenderTextureSourceFreeTempSA.data());
    }
    StepCounters(state, before);
    state.counters["bytes_per_cell"] = FluidCpuSolver::kBytesPerCell;
}

// The relaxation alone (20 sweeps), by team size: the pass that bounds how a team scales.
void BM_FluidRelax(benchmark::State& state) {
    FluidCpuSolver s;
    FillOnTeam(s, state);
    s.divergenceMatFree();
    for (auto _ : state) {
        s.jacobiRelaxSweepsFree(20);
        benchmark::DoNotOptimize(s.pressureRenderTextureSourceFreeTempSA.data());
    }
}

// One relaxation member's run on its own thread: `sweeps` (range 1) sweeps, a vector of lanes
// for each eight (four on the narrower path). What a member of a team split by sweeps costs.
void BM_FluidRelaxRun(benchmark::State& state) {
    FluidCpuSolver s;
    Fill(s, static_cast<int>(state.range(0)), 7);
    s.divergenceMatFree();
    const int sweeps = static_cast<int>(state.range(1));
    for (auto _ : state) {
        s.jacobiRelaxSweepsFree(sweeps);
        benchmark::DoNotOptimize(s.pressureRenderTextureSourceFreeTempSA.data());
    }
}

// One pass of the step on its own, by team size: 0 velocity advection, 1 colour advection,
// 2 divergence, 3 gradient (range 2). What is left of the step once the relaxation is hidden.
void BM_FluidPass(benchmark::State& state) {
    FluidCpuSolver s;
    FillOnTeam(s, state);
    FluidCpuParams p;
    const int pass = static_cast<int>(state.range(2));
    for (auto _ : state) {
        switch (pass) {
            case 0: s.advectionVelocityMatFree(p); break;
            case 1: s.advectionColorMatFree(p); break;
            case 2: s.divergenceMatFree(); break;
            default: s.gradientMatFree(); break;
        }
        benchmark::DoNotOptimize(s.velocityRenderTextureSourceFreeTempSA.data());
    }
}

// Where a relaxation team's time goes: for each member, averaged over the runs, when it began
// and ended after the fork and how long (how often, how many times asleep) it waited for the
// member before. Wall time as BM_FluidRelax.
void BM_FluidRelaxTimeline(benchmark::State& state) {
    FluidCpuSolver s;
    FillOnTeam(s, state);
    s.divergenceMatFree();
    s.jacobiRelaxSweepsFree(20);
    std::vector<FluidRelaxMemberTimes> sum(static_cast<size_t>(std::max(1, s.relaxTimelineMembers())));
    for (auto _ : state) {
        s.jacobiRelaxSweepsFree(20);
        for (int m = 0; m < s.relaxTimelineMembers(); ++m) {
            const FluidRelaxMemberTimes& t = s.relaxTimeline(m);
            FluidRelaxMemberTimes& a = sum[static_cast<size_t>(m)];
            a.startUs += t.startUs;
            a.endUs += t.endUs;
            a.waitUs += t.waitUs;
            a.waits += t.waits;
            a.sleeps += t.sleeps;
        }
    }
    const double runs = static_cast<double>(state.iterations());
    for (int m = 0; m < s.relaxTimelineMembers(); ++m) {
        const FluidRelaxMemberTimes& a = sum[static_cast<size_t>(m)];
        const std::string at = "m" + std::to_string(m) + "_";
        state.counters[at + "start_us"] = a.startUs / runs;
        state.counters[at + "end_us"] = a.endUs / runs;
        state.counters[at + "wait_us"] = a.waitUs / runs;
        state.counters[at + "waits"] = a.waits / runs;
        state.counters[at + "sleeps"] = a.sleeps / runs;
    }
}

// Where a team's whole step goes, when it runs beside the relaxation: when the advection's last
// rows were done, and for each member, averaged over the runs, when its part of the relaxation
// began and when it (or the divergence the first spare member feeds it) ended, when it found the
// advection rows all taken, and when it ended, in microseconds from the step's start. Wall time.
void BM_FluidStepTimeline(benchmark::State& state) {
    FluidCpuSolver s;
    FillOnTeam(s, state);
    FluidCpuParams p;
    s.StepSolver(p);
    const int members = s.stepTimelineMembers();
    std::vector<FluidStepMemberTimes> sum(static_cast<size_t>(std::max(1, members)));
    std::vector<double> relaxStart(static_cast<size_t>(std::max(1, members)), 0.0);
    std::vector<double> relaxWait(static_cast<size_t>(std::max(1, members)), 0.0);
    double advected = 0;
    for (auto _ : state) {
        s.StepSolver(p);
        advected += s.stepAdvectedUs();
        for (int m = 0; m < s.relaxTimelineMembers() && m < members; ++m)
        {
            relaxStart[static_cast<size_t>(m)] += s.relaxTimeline(m).startUs;
            relaxWait[static_cast<size_t>(m)] += s.relaxTimeline(m).waitUs;
        }
        for (int m = 0; m < members; ++m) {
            const FluidStepMemberTimes& t = s.stepTimeline(m);
            FluidStepMemberTimes& a = sum[static_cast<size_t>(m)];
            a.relaxEndUs += t.relaxEndUs;
            a.advectEndUs += t.advectEndUs;
            a.endUs += t.endUs;
            a.gradientWaitUs += t.gradientWaitUs;
        }
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["advected_us"] = advected / runs;
    for (int m = 0; m < members; ++m) {
        const FluidStepMemberTimes& a = sum[static_cast<size_t>(m)];
        const std::string at = "m" + std::to_string(m) + "_";
        if (m < s.relaxTimelineMembers()) {
            state.counters[at + "relax_start_us"] = relaxStart[static_cast<size_t>(m)] / runs;
            state.counters[at + "relax_wait_us"] = relaxWait[static_cast<size_t>(m)] / runs;
        }
        state.counters[at + "relax_us"] = a.relaxEndUs / runs;
        state.counters[at + "advect_us"] = a.advectEndUs / runs;
        state.counters[at + "end_us"] = a.endUs / runs;
        state.counters[at + "gradient_wait_us"] = a.gradientWaitUs / runs;
    }
}

// The team the game chooses (one thread or a team, by measured step times) against one thread,
// quiet (loaded 0) or with a spinning thread on every core (loaded 1). The two solvers step in
// turn inside one loop, the order swapped every pass, so both meet the same machine: a busy
// machine's scheduler decides which thread shares a core, and runs made apart differed by 2x.
// The reported time is the chosen team's step; `over_one` is its total over one thread's and
// `over_one_median` the median of the pairs' ratios.
void BM_FluidStepChosen(benchmark::State& state) {
    using clock = std::chrono::steady_clock;
    const int n = static_cast<int>(state.range(0));
    std::unique_ptr<BusyMachine> busy;
    if (state.range(1) != 0) busy = std::make_unique<BusyMachine>();
    FluidCpuSolver one, chosen;
    Fill(one, n, 7);
    Fill(chosen, n, 7);
    chosen.ChooseTeam();
    FluidCpuParams p;
    // The trials and a few tries after them, as the first second of a latte-art screen has.
    for (int i = 0; i < 3 * FluidTeamChooser::kProbeEvery; ++i) chosen.StepSolver(p);
    one.StepSolver(p);
    double oneTotal = 0, chosenTotal = 0, triesTotal = 0;
    int tries = 0;
    bool chosenFirst = false;
    // Each pair's ratio as well: on a busy machine a step now and then loses its core for a whole
    // slice, and a few of those move the totals more than the teams do.
    std::vector<double> ratios;
    ratios.reserve(1 << 20);
    const long before = bench::Allocations();
    for (auto _ : state) {
        double took[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            const bool isChosen = (k == 0) == chosenFirst;
            FluidCpuSolver& s = isChosen ? chosen : one;
            const auto& running = chosen.teamChooser().candidates()[static_cast<size_t>(chosen.teamChooser().chosen())];
            const int runningSamples = running.samples;
            const auto t0 = clock::now();
            s.StepSolver(p);
            benchmark::DoNotOptimize(s.pressureRenderTextureSourceFreeTempSA.data());
            took[isChosen ? 1 : 0] = std::chrono::duration<double>(clock::now() - t0).count();
            // A step the running choice did not take was a try of another team.
            if (isChosen && running.samples == runningSamples) {
                ++tries;
                triesTotal += took[1];
            }
        }
        chosenFirst = !chosenFirst;
        oneTotal += took[0];
        chosenTotal += took[1];
        if (ratios.size() < ratios.capacity() && took[0] > 0) ratios.push_back(took[1] / took[0]);
        state.SetIterationTime(took[1]);
    }
    StepCounters(state, before);
    state.counters["one_thread_us"] = 1e6 * oneTotal / static_cast<double>(state.iterations());
    state.counters["over_one"] = oneTotal > 0 ? chosenTotal / oneTotal : 0;
    if (!ratios.empty()) {
        std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(ratios.size() / 2), ratios.end());
        state.counters["over_one_median"] = ratios[ratios.size() / 2];
    }
    state.counters["tries"] = tries;
    state.counters["tries_share"] = chosenTotal > 0 ? triesTotal / chosenTotal : 0;
    state.counters["team"] = chosen.teamChooser().chosenMembers();
}

void BM_FluidStepBaseline(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    FluidCpuSolver s;
    Fill(s, n, 7);
    FluidCpuParams p;
    for (auto _ : state) {
        fluid_baseline::Step(s, p);
        benchmark::DoNotOptimize(s.pressureRenderTextureSourceFreeTempSA.data());
    }
    state.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

// The whole simulation step of the component (solver, the three synced actor passes with a
// pour and an etch actor, display upload), called as its timer calls it.
void BM_FluidSimScriptStep(benchmark::State& state) {
    engine::Engine::Reset();
    engine::GameObject* host = engine::GameObject::Create("FluidSim");
    host->AddComponent<engine::gpu::MeshRenderer>();
    auto* sim = host->AddComponent<FluidSimScript>();
    sim->useGpuMethod = false;
    sim->uniqueColorResOptions = static_cast<FluidSimScript::uniqueResOptionsData>(state.range(0) == 64 ? 1 : 2);
    engine::GameObject* a = engine::GameObject::Create("Pour");
    auto* pour = a->AddComponent<FluidSimInfluenceActor>();
    pour->fluidDetails->dynamicCollision = true;
    engine::Engine::FlushCreation();
    for (int i = 0; i < 30; ++i) engine::Engine::Tick(1.0f / 60.0f);  // sorted, static pass done
    sim->UpdateFluidFree();
    const long before = bench::Allocations();
    for (auto _ : state) sim->UpdateFluidFree();
    state.counters["allocs_per_step"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
    state.counters["bytes_per_cell"] = FluidSimScript::kCpuBytesPerCell;
    engine::Engine::Reset();
}

BENCHMARK(BM_FluidSimScriptStep)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);

// A minute of latte art at 60 frames a second: a pour, and an etch stroke dragged back and forth,
// the step running beside the frame. Reports the worst frame.
void BM_LatteArtMinuteWorstFrame(benchmark::State& state) {
    using clock = std::chrono::steady_clock;
    const int option = state.range(0) == 512 ? 4 : (state.range(0) == 256 ? 3 : 2);
    double worst = 0;
    for (auto _ : state) {
        engine::Engine::Reset();
        engine::GameObject* host = engine::GameObject::Create("FluidSim");
        host->AddComponent<engine::gpu::MeshRenderer>();
        auto* sim = host->AddComponent<FluidSimScript>();
        sim->useGpuMethod = false;
        sim->uniqueColorResOptions = static_cast<FluidSimScript::uniqueResOptionsData>(option);
        auto* pour = engine::GameObject::Create("Pour")->AddComponent<FluidSimInfluenceActor>();
        pour->fluidDetails->addVelocity = false;
        engine::GameObject* etchGo = engine::GameObject::Create("Etch");
        auto* etch = etchGo->AddComponent<FluidSimInfluenceActor>();
        etch->fluidDetails->dynamicCollision = true;
        etch->fluidDetails->addColor = false;
        engine::Engine::FlushCreation();
        for (int frame = 0; frame < 3600; ++frame) {
            etchGo->transform().localPosition = {3.0f * std::sin(frame * 0.02f), 0, 1.0f};
            const auto t0 = clock::now();
            engine::Engine::Tick(1.0f / 60.0f);
            worst = std::max(worst, std::chrono::duration<double, std::milli>(clock::now() - t0).count());
        }
        engine::Engine::Reset();
    }
    state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_LatteArtMinuteWorstFrame)->Arg(256)->Arg(512)->Iterations(1)->Unit(benchmark::kMillisecond);

// The frame in which a latte-art surface sets itself up, in the latte-art screen as the cafe
// scenes build it, visit after visit (the surface goes as the screen closes, a frame before the
// next opens). `shared:1` is the game: the worker teams timed and the grids made from the
// scene's load on; `shared:0` a surface on its own, which times the teams and makes its grids
// as it opens (how every visit opened before). Wall time of the opening frame, and what it
// allocates.
void BM_LatteArtSurfaceOpening(benchmark::State& state) {
    using clock = std::chrono::steady_clock;
    const bool shared = state.range(0) != 0;
    constexpr int kVisits = 12;
    double total = 0, worst = 0;
    long visits = 0, allocations = 0;
    for (auto _ : state) {
        engine::Engine::Reset();
        LatteArtManager* m = scenes::BuildLatteArtScreen();
        if (!shared) m->fluidSimPrefab.shared.reset();
        else m->fluidSimPrefab.shared->Teams();  // done long before a player reaches the screen
        engine::Engine::Tick(1.0f / 60.0f);
        for (int visit = 0; visit < kVisits; ++visit) {
            m->DestroyFluidSim();
            engine::Engine::Tick(1.0f / 60.0f);
            const long a0 = bench::Allocations();
            const auto t0 = clock::now();
            m->CreateFluidSim();
            engine::Engine::Tick(1.0f / 60.0f);
            const double ms = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
            allocations += bench::Allocations() - a0;
            const FluidSimScript* sim = m->LiveSim();
            if (!sim || !sim->IsSetUp()) {
                state.SkipWithError("the surface did not set itself up in its first frame");
                return;
            }
            total += ms;
            worst = std::max(worst, ms);
            ++visits;
        }
        engine::Engine::Reset();
    }
    state.counters["mean_ms"] = visits ? total / static_cast<double>(visits) : 0;
    state.counters["worst_ms"] = worst;
    state.counters["allocations"] = visits ? static_cast<double>(allocations) / static_cast<double>(visits) : 0;
}
BENCHMARK(BM_LatteArtSurfaceOpening)->ArgName("shared")->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

// The emulated image-pass path at 128: how many seconds of simulation one second of work gives
// (at 25 steps a second; 1 or more keeps real time).
void BM_FluidGpuPathStep(benchmark::State& state) {
    engine::Engine::Reset();
    engine::gpu::GpuSettings::SetEmulatedGpuEnabled(true);
    engine::GameObject* host = engine::GameObject::Create("FluidSim");
    host->AddComponent<engine::gpu::MeshRenderer>();
    auto* sim = host->AddComponent<FluidSimScript>();
    sim->resolution = sim->velocityResolution = sim->collisionResolution = static_cast<int>(state.range(0));
    auto* pour = engine::GameObject::Create("Pour")->AddComponent<FluidSimInfluenceActor>();
    pour->fluidDetails->dynamicCollision = true;
    engine::Engine::FlushCreation();
    for (int i = 0; i < 30; ++i) engine::Engine::Tick(1.0f / 60.0f);
    for (auto _ : state) sim->UpdateFluid();
    state.counters["sim_s_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 25.0, benchmark::Counter::kIsRate);
    engine::gpu::GpuSettings::SetEmulatedGpuEnabled(false);
    engine::Engine::Reset();
}
BENCHMARK(BM_FluidGpuPathStep)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FluidStepBaseline)->Arg(64)->Arg(128)->Arg(256)->Arg(512)->Arg(1024)->Unit(benchmark::kMicrosecond);
// Sizes by team size (threads counting the caller; 0: every core). Wall time: the caller sleeps
// while it waits for its team.
BENCHMARK(BM_FluidStepGame)
    ->ArgsProduct({{64, 128, 256, 512, 1024}, {1, 2, 4, 8, 0}})
    ->ArgNames({"n", "threads"})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FluidRelax)
    ->ArgsProduct({{256, 1024}, {1, 2, 4, 8, 0}})
    ->ArgNames({"n", "threads"})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FluidRelaxRun)
    ->ArgsProduct({{256, 512}, {4, 8, 20}})
    ->ArgNames({"n", "sweeps"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FluidPass)
    ->ArgsProduct({{256, 512, 1024}, {1, 4}, {0, 1, 2, 3}})
    ->ArgNames({"n", "threads", "pass"})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FluidRelaxTimeline)
    ->ArgsProduct({{256, 1024}, {2, 4}})
    ->ArgNames({"n", "threads"})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FluidStepTimeline)
    ->ArgsProduct({{256, 512, 1024}, {4, 8, 12, 0}})
    ->ArgNames({"n", "threads"})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FluidStepChosen)
    ->ArgsProduct({{64, 128, 256, 512, 1024}, {0, 1}})
    ->ArgNames({"n", "loaded"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

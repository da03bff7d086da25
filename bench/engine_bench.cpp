// One frame of the engine with 1,000 idle behaviours, 1,000 waiting routines and 100 timers.
// Heap allocations are counted through the global allocator and reported per frame.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include "engine/core/Engine.h"

namespace {

// Overrides nothing, so it shows what the engine spends on a behaviour that has no work.
struct Idle : engine::Behaviour {};

// One wait lasts 216,000 frames at 1/60 second, far beyond the 120 warm-up frames, so the routines
// are still waiting when measuring starts.
struct Waiter : engine::Behaviour {
    engine::Routine Wait() {
        for (;;) co_await engine::WaitForSeconds{3600.0f};
    }
};

struct Clock : engine::Behaviour {
    int fired = 0;
};

void BuildWorld(int behaviours, int routines, int timers) {
    engine::Engine::Reset();
    for (int i = 0; i < behaviours; ++i) engine::GameObject::Create("idle")->AddComponent<Idle>();
    auto* w = engine::GameObject::Create("waiters")->AddComponent<Waiter>();
    auto* c = engine::GameObject::Create("clock")->AddComponent<Clock>();
    engine::Engine::Tick(1.0f / 60.0f);
    for (int i = 0; i < routines; ++i) w->StartCoroutine(w->Wait());
    // A period of 0.04 seconds is 2.4 frames, so 100 timers come to about 42 calls per frame.
    for (int i = 0; i < timers; ++i) c->InvokeRepeating("Tick", 0.0f, 0.04f, [c] { ++c->fired; });
    for (int i = 0; i < 120; ++i) engine::Engine::Tick(1.0f / 60.0f);  // reach steady state
}

// Arguments: idle behaviours, waiting routines, timers.
void BM_Frame(benchmark::State& state) {
    const int behaviours = static_cast<int>(state.range(0));
    BuildWorld(behaviours, static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    // Read after the world is built, so setup and warm-up allocations stay out of the figure.
    long before = bench::Allocations();
    long frames = 0;
    for (auto _ : state) {
        engine::Engine::Tick(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
    // An inverted rate is time divided by count: a 5 microsecond frame with 1000 behaviours gives
    // 5 ns each.
    state.counters["ns/behaviour"] = benchmark::Counter(static_cast<double>(frames) * behaviours,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Engine::Reset();
}
// The second set drops routines and timers, so the difference between the two shows their cost.
BENCHMARK(BM_Frame)->Args({1000, 1000, 100})->Args({1000, 0, 0})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

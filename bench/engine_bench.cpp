// One frame of the engine with 1,000 idle behaviours, 1,000 waiting routines and 100 timers.
// Heap allocations are counted through the global allocator and reported per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Engine.h"

namespace {
std::atomic<long> gAllocations{0};
}

// The replacement pair below is a matched malloc/free pair; the compiler cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Idle : engine::Behaviour {};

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
    for (int i = 0; i < timers; ++i) c->InvokeRepeating("Tick", 0.0f, 0.04f, [c] { ++c->fired; });
    for (int i = 0; i < 120; ++i) engine::Engine::Tick(1.0f / 60.0f);  // reach steady state
}

void BM_FrameMixed(benchmark::State& state) {
    BuildWorld(1000, 1000, 100);
    long before = gAllocations.load();
    long frames = 0;
    for (auto _ : state) {
        engine::Engine::Tick(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames);
    state.counters["ns/behaviour"] = benchmark::Counter(static_cast<double>(frames) * 1000,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameMixed)->Unit(benchmark::kMicrosecond);

void BM_FrameIdleBehavioursOnly(benchmark::State& state) {
    BuildWorld(1000, 0, 0);
    long before = gAllocations.load();
    long frames = 0;
    for (auto _ : state) {
        engine::Engine::Tick(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames);
    state.counters["ns/behaviour"] = benchmark::Counter(static_cast<double>(frames) * 1000,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameIdleBehavioursOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

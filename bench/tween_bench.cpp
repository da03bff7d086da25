// 10,000 running tweens advanced for one frame; the goal is under 200 microseconds a frame
// with no allocation in steady state (counted here through the global allocator).
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <cstdlib>
#include <iterator>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/UI.h"

namespace {
using namespace engine;
using namespace engine::tween;

// The curves the game's screens ask for, the default among them.
constexpr Ease kGameEases[] = {kDefaultEase, Ease::Linear, Ease::InOutBack, Ease::OutQuad,
                               Ease::InOutQuad, Ease::OutBounce, Ease::InOutBounce, Ease::OutBack};

void BM_Advance10kTweens(benchmark::State& state) {
    Engine::Reset();
    const int n = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<size_t>(n));
    auto* go = GameObject::Create("holder");
    auto* group = go->AddComponent<ui::CanvasGroup>();
    TweenManager::Reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        if (i % 2 == 0)
            To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 1.0f + i % 7)
                .SetLoops(-1, LoopType::Yoyo)
                .SetEase(kGameEases[static_cast<size_t>(i / 2) % std::size(kGameEases)]);
        else
            DOFade(group, 0, 2.0f).SetLoops(-1, LoopType::Restart).SetUpdate(i % 3 == 0);
    }
    Engine::Tick(1.0f / 60);  // start them all
    long before = bench::Allocations();
    for (auto _ : state) {
        Engine::Tick(1.0f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(bench::Allocations() - before) / double(state.iterations()));
    state.counters["tweens"] = TweenManager::ActiveCount();
    Engine::Reset();
}
BENCHMARK(BM_Advance10kTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The tween phase alone, without the rest of the frame.
void BM_TweenPhaseOnly(benchmark::State& state) {
    Engine::Reset();
    std::vector<float> values(10000);
    for (size_t i = 0; i < values.size(); ++i) {
        float* v = &values[i];
        To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 2.0f).SetLoops(-1, LoopType::Yoyo);
    }
    Engine::Tick(1.0f / 60);
    for (auto _ : state) {
        TweenManager::Update();
        benchmark::DoNotOptimize(values.data());
    }
    Engine::Reset();
}
BENCHMARK(BM_TweenPhaseOnly)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();

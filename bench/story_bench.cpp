// The story played headless by the scripted player, every line pressed on at once and every
// order brewed and served: one whole day, and the whole story from the first night to the title.
// The goals: a day under 1 s of wall time, the whole story under 10 s.
#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "game/core/registry/QL_Static.h"
// The player is test support; the benchmark builds it in.
#include "tests/support/ScriptedPlayer.cpp"

namespace {

void Fresh() {
    engine::Engine::Reset();
    engine::Application::SetPersistentDataPath("/tmp/nightcafe-story-bench");
    QL_Static::ResetForTests();
    nc::test::ScriptedPlayer::SetUpNewGame("Kai");
}

void BM_OneDay(benchmark::State& state) {
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Fresh();
        QL_Static::inGameDay = static_cast<int>(state.range(0));
        state.ResumeTiming();
        auto r = nc::test::ScriptedPlayer(nc::test::ScriptedPlayer::Policy::Ordered).Play(QL_Static::inGameDay, 1);
        frames = r.frames;
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_OneDay)->Arg(0)->Arg(11)->Unit(benchmark::kMillisecond);

void BM_WholeStory(benchmark::State& state) {
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Fresh();
        state.ResumeTiming();
        auto r = nc::test::ScriptedPlayer(nc::test::ScriptedPlayer::Policy::Ordered).Play();
        frames = r.frames;
        if (!r.reachedTitle) state.SkipWithError("the story did not reach the title");
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_WholeStory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

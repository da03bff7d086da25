// 20 skeletons of 30 bones, each with 3 tracks of animations that key every bone and raise
// events (one track re-queues itself from its completion): the goal is under 50 microseconds a
// frame with no allocation in steady state. And 1,000 live particles: under 20 microseconds.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/skeletal/SkeletonAnimation.h"

namespace {
using namespace engine;
using namespace engine::skeletal;

// The parent of bone i is (i - 1) / 2, which makes the bones a binary tree: b1 and b2 hang from
// b0, and b29 from b14. A parent is thus written before its children.
SkeletonDataPtr ThirtyBones() {
    std::string j = R"({ "bones": [ { "name": "b0" })";
    for (int i = 1; i < 30; ++i)
        j += R"(, { "name": "b)" + std::to_string(i) + R"(", "parent": "b)" + std::to_string((i - 1) / 2) +
             R"(", "x": 0.3, "rotation": 10 })";
    j += R"( ], "slots": [ { "name": "Cup", "bone": "b3", "attachment": "cup" } ],
             "events": { "step": {}, "audioDrink": {} }, "animations": {)";
    const char* names[] = {"a", "b", "c"};
    // The durations come out as 0.5, 1.5 and 2.5 seconds. The last bone key is at 0.5 and the
    // events are at 0.1 and 0.4, so even the shortest animation holds them all.
    for (int a = 0; a < 3; ++a) {
        j += std::string(a ? "," : "") + "\"" + names[a] + "\": { \"duration\": " + std::to_string(0.5 + a) +
             ", \"events\": [ { \"time\": 0.1, \"name\": \"step\" }, { \"time\": 0.4, \"name\": \"audioDrink\" } ], \"bones\": {";
        for (int i = 0; i < 30; ++i)
            j += std::string(i ? "," : "") + "\"b" + std::to_string(i) +
                 "\": { \"rotate\": [ { \"time\": 0, \"value\": 0 }, { \"time\": 0.25, \"value\": 15 }, { \"time\": 0.5, \"value\": 0 } ]," +
                 " \"translate\": [ { \"time\": 0, \"x\": 0, \"y\": 0 }, { \"time\": 0.5, \"x\": 0.1, \"y\": 0 } ] }";
        j += "} }";
    }
    j += "} }";
    std::string error;
    auto d = ReadSkeletonJson(j, "bench.json", error);
    // Abort rather than return null, so that no timing is taken over skeletons without data.
    if (!d) std::abort();
    return d;
}

void BM_TwentySkeletons(benchmark::State& state) {
    Engine::Reset();
    auto data = ThirtyBones();
    long events = 0;
    for (int s = 0; s < 20; ++s) {
        auto* go = GameObject::Create("character" + std::to_string(s));
        auto* anim = go->AddComponent<SkeletonAnimation>();
        anim->skeletonDataAsset = data;
        anim->Initialize(true);
        AnimationState* st = anim->state();
        // The handler keeps a reference to the local counter, so no tick may run after this
        // function returns.
        st->OnEvent([&events](TrackEntry&, const Event&) { ++events; });
        // Track 2 does not loop. It starts with one "c" playing and one queued, and each
        // completion queues another, so the track does not run dry and the queueing path stays
        // under measurement.
        st->OnComplete([st](TrackEntry& e) {
            if (e.trackIndex() == 2) st->AddAnimation(2, "c", false, 0);
        });
        st->SetAnimation(0, "a", true);
        st->SetAnimation(1, "b", true);
        st->SetAnimation(2, "c", false);
        st->AddAnimation(2, "c", false, 0);
        // Speeds run from 1.0 to 1.95, which spreads the skeletons' events and completions over
        // different frames.
        st->timeScale = 1.0f + 0.05f * static_cast<float>(s);
    }
    for (int i = 0; i < 600; ++i) Engine::Tick(1.0f / 60);  // every pool at its high-water mark
    long before = bench::Allocations();
    for (auto _ : state) Engine::Tick(1.0f / 60);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(bench::Allocations() - before) / double(state.iterations()));
    // The counter has been running since before the warm-up, so its 600 frames belong in the
    // divisor; the allocation count above starts after them.
    state.counters["events_per_frame"] = benchmark::Counter(double(events) / double(state.iterations() + 600));
    Engine::Reset();
}
BENCHMARK(BM_TwentySkeletons)->Unit(benchmark::kMicrosecond);

// At 400 particles a second and a lifetime of 4 seconds, 1,600 would be alive without the cap. The
// 1,000 are reached after about 2.5 seconds, well within the 10 seconds of warm-up ticks.
void BM_ThousandParticles(benchmark::State& state) {
    Engine::Reset();
    auto* ps = GameObject::Create("rain")->AddComponent<ParticleSystem>();
    ps->main.maxParticles = 1000;
    ps->main.startLifetime = 4;
    ps->main.gravityModifier = 0.1f;
    ps->emission.rateOverTime = 400;  // past the cap: the count stays at the maximum
    ps->shape.boxSize = Vector3(20, 0, 2);
    ps->shape.direction = Vector3(0, -1, 0);
    ps->shape.spreadDegrees = 10;
    ps->velocityOverLifetime.enabled = true;
    ps->velocityOverLifetime.speedModifier = 1.5f;
    for (int i = 0; i < 600; ++i) Engine::Tick(1.0f / 60);
    long before = bench::Allocations();
    for (auto _ : state) Engine::Tick(1.0f / 60);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(bench::Allocations() - before) / double(state.iterations()));
    state.counters["particles"] = ps->particleCount();
    Engine::Reset();
}
BENCHMARK(BM_ThousandParticles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// One input update with four pads and a keyboard feeding the game's two action sets.
// Goal: under 5 microseconds a frame, and nothing allocated once running.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "game/core/JoystickPlayerActions.h"
#include "game/core/KeyboardPlayerActions.h"

namespace {
std::atomic<long> g_allocations{0};
}

// Counting every allocation; the replaced pair is matched, which GCC cannot see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

static void BM_InputUpdate_FourPadsKeyboardTwoSets(benchmark::State& state) {
    using namespace engine;
    Input::Reset();
    auto& hb = Input::Headless();
    for (auto s : {DeviceStyle::XboxOne, DeviceStyle::PlayStation4, DeviceStyle::NintendoSwitch, DeviceStyle::Xbox360})
        hb.AttachPad(s);
    auto pad = JoystickPlayerActions::CreateWithDefaultBindings();
    auto keys = KeyboardPlayerActions::CreateWithDefaultBindings();
    // Held input so every action and both sticks are live.
    hb.HoldKey(Key::E);
    hb.HoldKey(Key::LeftArrow);
    hb.HoldPad(PadControl::RightTrigger, 0.7f, 0);
    hb.MoveStick(true, 0.6f, -0.4f, 0);
    hb.MoveStick(false, -0.2f, 0.9f, 1);
    for (int i = 0; i < 10; ++i) Input::Update(1.0f / 60.0f);

    long before = g_allocations.load();
    for (auto _ : state) {
        Input::Update(1.0f / 60.0f);
        benchmark::DoNotOptimize(pad->LSStick.Value());
        benchmark::DoNotOptimize(keys->Left.IsPressed());
    }
    long allocs = g_allocations.load() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
    Input::Reset();
}
BENCHMARK(BM_InputUpdate_FourPadsKeyboardTwoSets);

BENCHMARK_MAIN();

// One input update with four pads and a keyboard feeding the game's two action sets.
// Goal: under 5 microseconds a frame, and nothing allocated once running.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <cstdlib>
#include <new>

#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "game/core/input/JoystickPlayerActions.h"
#include "game/core/input/KeyboardPlayerActions.h"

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

    long before = bench::Allocations();
    for (auto _ : state) {
        Input::Update(1.0f / 60.0f);
        benchmark::DoNotOptimize(pad->LSStick.Value());
        benchmark::DoNotOptimize(keys->Left.IsPressed());
    }
    long allocs = bench::Allocations() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
    Input::Reset();
}
BENCHMARK(BM_InputUpdate_FourPadsKeyboardTwoSets);

BENCHMARK_MAIN();

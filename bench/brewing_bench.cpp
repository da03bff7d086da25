// One whole story order headless: the station slides in, three ingredients, brew, serve to a
// recording judge, the station slides out. Timed in processor time over all its frames, minus
// the same number of frames of the idle station. The goal: under 2 ms for the order itself.
#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITestDriver.h"
#include "game/cafe/brewing/QL_BrewingStationUI.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/content/QL_ContentLibrary.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "scenes/BrewingStation.h"
#include "tests/support/BrewingLinkRecorder.h"

namespace {
using namespace engine;
using I = QL_Static::Ingredients;

// Processor time of the whole process, all threads together; time spent sleeping is not counted.
double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Returns the first button of that kind, or null if there is none. Each button in the list must
// carry a QL_IngredientButton, as the component is read without a check.
ui::Button* ButtonOf(QL_DrinkManager* station, I kind) {
    for (auto* b : station->ingredientsButtons)
        if (b->GetComponent<QL_IngredientButton>()->value == kind) return b;
    return nullptr;
}

void BM_WholeOrder(benchmark::State& state) {
    // Static, because the benchmark library may call this function several times while it settles
    // on an iteration count. The tables below are then just assigned the same entries again.
    static const QL_ContentLibrary lib = QL_BuildContentLibrary();
    for (const auto& r : lib.ingredients) QL_Static::ingredientList[r->ingredientType] = r;
    for (const auto& d : lib.predefinedDrinks) QL_Static::allPredefinedDrinkList[d->drinkID] = d;
    for (const auto& e : lib.brewEvents) QL_Static::brewLibrary[e->id] = e;
    double orderCost = 0, total = 0;
    long orders = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Reset();
        QL_Static::profileData = std::make_shared<QL_ProfileData>();
        GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        GameObject::Create("Input")->AddComponent<QL_ControllerInputManager>();
        QL_DrinkManager* station = scenes::BuildBrewingStation();
        nc::test::BrewingLinkRecorder link(station);
        Engine::Tick(1.0f / 60);
        station->Init();
        station->InitPositionBrewingCanvas();
        auto rules = QL_Static::brewLibrary.Get("Brew1-3")->branchingRules;
        // The library's own time runs from here to the end of the iteration, so it includes the
        // idle frames replayed after the order. The cost of the order alone is in the order_cpu_us
        // counter.
        state.ResumeTiming();

        double t0 = CpuSeconds();
        frames = 0;
        // Waits for the latest recorded state. The limit of 2000 frames is shared by the whole
        // order, since frames is not reset between waits, and reaching it just returns; the check
        // on judged then reports an order that was not served.
        auto runUntil = [&](GameState s) {
            while ((link.states.empty() || link.states.back() != s) && frames < 2000) {
                Engine::Tick(1.0f / 60);
                ++frames;
            }
        };
        link.RequestDrink2(nullptr, rules, "Corrin", "Brew1-3");
        // One second for the station to slide in, counted in frames so that the idle replay covers
        // it too.
        for (int i = 0; i < 60; ++i, ++frames) Engine::Tick(1.0f / 60);
        for (I k : {I::coffee, I::milk, I::milk}) ui::driver::Click(ButtonOf(station, k)->gameObject());
        ui::driver::Click(station->brewingButton->gameObject());
        runUntil(GameState::SERVE_OPTIONS_BREW_MODE);
        ui::driver::Click(station->serveGlassButton->gameObject());
        runUntil(GameState::DIALOGUE_INGAME);
        double t1 = CpuSeconds();
        for (int i = 0; i < frames; ++i) Engine::Tick(1.0f / 60);
        double t2 = CpuSeconds();
        if (link.judged.size() != 1) state.SkipWithError("the order was not judged once");
        // If the order took 12 ms and the same number of idle frames 9 ms, 3 ms are added.
        orderCost += (t1 - t0) - (t2 - t1);
        total += t1 - t0;
        ++orders;
    }
    // The frame count is that of the last iteration, while the two costs below are averages over
    // all orders, in microseconds.
    state.counters["frames"] = frames;
    state.counters["order_cpu_us"] = orderCost / double(orders) * 1e6;
    state.counters["with_frames_cpu_us"] = total / double(orders) * 1e6;
    Engine::Reset();
}
BENCHMARK(BM_WholeOrder)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();

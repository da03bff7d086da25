// The UI's per-frame work: the pointer's hit test and enter/exit over a menu screen, and measuring
// a wrapped chat line. Goal: a pointer frame over 300 graphics under 20 microseconds, a chat line
// measured under 5 microseconds, and nothing allocated on either path once running.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

namespace {

using namespace engine;
using namespace engine::ui;

// A title-like screen: 100 buttons with a caption and an icon each, in a masked scroll list.
Pointer& BuildScreen() {
    Engine::Reset();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* view = CreateUIObject("view", canvas, {600, 600});
    view->AddComponent<Image>();
    view->AddComponent<Mask>();
    for (int i = 0; i < 100; ++i) {
        GameObject* b = CreateUIObject("button" + std::to_string(i), view, {180, 50});
        b->GetComponent<RectTransform>()->SetAnchoredPosition({(i % 3) * 200.0f - 200, 280 - (i / 3) * 60.0f});
        b->AddComponent<Image>();
        b->AddComponent<Button>();
        CreateUIObject("caption", b, {160, 40})->AddComponent<Text>()->text = "Option";
        CreateUIObject("icon", b, {30, 30})->AddComponent<Image>();
    }
    Engine::FlushCreation();
    static Pointer pointer;
    return pointer;
}

void BM_PointerFrame_MenuOf300Graphics(benchmark::State& state) {
    Pointer& pointer = BuildScreen();
    Vector2 c{Screen::width() * 0.5f, Screen::height() * 0.5f};
    // Two buttons in turn, so every frame exits one and enters the other.
    Vector2 a{c.x - 200, c.y + 280}, b{c.x, c.y + 280};
    for (int i = 0; i < 4; ++i) pointer.MoveTo(i % 2 ? a : b);
    long before = bench::Allocations();
    bool flip = false;
    for (auto _ : state) {
        pointer.MoveTo(flip ? a : b);
        flip = !flip;
        benchmark::DoNotOptimize(pointer.hovered());
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
    pointer.Reset();
    Engine::Reset();
}
BENCHMARK(BM_PointerFrame_MenuOf300Graphics);

void BM_MeasureWrappedChatLine(benchmark::State& state) {
    const std::string line =
        "<color=#c08040>Mirel</color>: One more cup, please. I have a long night ahead of me, and the rain "
        "will not stop before morning.";
    TextStyle style;
    style.fontSize = 16;
    const TextMetrics& m = CurrentTextMetrics();
    long before = bench::Allocations();
    for (auto _ : state) benchmark::DoNotOptimize(m.Measure(line, style, 280, true));
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MeasureWrappedChatLine);

}  // namespace

BENCHMARK_MAIN();

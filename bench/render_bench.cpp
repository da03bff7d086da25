// The frame builder over 2,000 UI elements and 20 skeletons (goal: under 1 ms), and a frame of
// 300 blended quads and 40 texts drawn on the processor: the game's software drawing (goal:
// under 8 ms at 1280x720 and 16.7 ms at 1920x1080 for the whole frame, under 1 ms for a frame in
// which one line types out) beside SDL's software renderer. The quads (80 by 60 pixels at
// 1280x720) cover the screen about 1.6 times over, a busy UI's overdraw.
// Allocations per frame are reported for the builder, whose steady state allocates nothing.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <SDL.h>

#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/platform/sdl/SdlRenderBackend.h"
#include "engine/platform/sdl/SdlSoftwareBackend.h"
#include "engine/render/FrameBuilder.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/ui/UI.h"

namespace {

using namespace engine;

void BuildUi(int elements, int skeletons) {
    Engine::Reset();
    Screen::SetResolution(1280, 720, false);
    GameObject::Create("Cam")->AddComponent<Camera>();
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    Engine::FlushCreation();
    // Panels of twenty: a group, a mask every other panel, images and a text in each.
    GameObject* panel = nullptr;
    for (int i = 0; i < elements; ++i) {
        if (i % 20 == 0) {
            panel = ui::CreateUIObject("Panel", canvas, {200, 100});
            ui::RectOf(panel)->SetAnchoredPosition({float(i % 600) - 300, float(i % 300) - 150});
            panel->AddComponent<ui::CanvasGroup>()->alpha = 0.9f;
            if (i % 40 == 0) panel->AddComponent<ui::Mask>();
        }
        auto* go = ui::CreateUIObject("Element", panel, {30, 20});
        ui::RectOf(go)->SetAnchoredPosition({float(i % 7) * 10, float(i % 5) * 8});
        if (i % 10 == 0) go->AddComponent<ui::Text>()->SetText("Label " + std::to_string(i));
        else go->AddComponent<ui::Image>()->color = {0.5f, 0.6f, 0.7f, 0.8f};
    }
    for (int i = 0; i < skeletons; ++i) {
        auto* sk = GameObject::Create("Character")->AddComponent<skeletal::SkeletonAnimation>();
        sk->skeletonDataAsset = skeletal::SkeletonLibrary::Get("mirel_skeleton");
        sk->transform().localPosition = {float(i % 5) - 2, float(i / 5) - 2, 0};
        sk->Initialize(true);
        sk->skeleton()->UpdateWorldTransform();
    }
    Engine::FlushCreation();
}

void BM_FrameBuild(benchmark::State& state) {
    BuildUi(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    render::FrameBuilder builder;
    builder.Build();  // the art lookups and the list's room are made once
    long before = bench::Allocations(), frames = 0;
    size_t items = 0;
    for (auto _ : state) {
        items = builder.Build().items.size();
        ++frames;
    }
    state.counters["allocs/frame"] = double(bench::Allocations() - before) / double(frames);
    state.counters["items"] = double(items);
    Engine::Reset();
}
BENCHMARK(BM_FrameBuild)->Args({2000, 20})->Unit(benchmark::kMicrosecond);

// The busy UI frame at a screen size: 300 blended quads (80 by 60 at 1280x720, scaled with the
// screen) and 40 texts.
struct BusyFrame {
    render::DrawList list;
    std::vector<std::string> texts;
    BusyFrame(int w, int h) {
        const float s = float(w) / 1280;
        list.Clear(w, h);
        for (int i = 0; i < 40; ++i) texts.push_back("Text number " + std::to_string(i) + ": a latte at midnight");
        for (int i = 0; i < 300; ++i) {
            render::DrawItem d;
            float x = float((i * 37) % 1200) * s, y = float((i * 53) % 660) * s;
            d.corners = {Vector2{x, y}, {x + 80 * s, y}, {x + 80 * s, y + 60 * s}, {x, y + 60 * s}};
            d.color = {float(i % 3) / 2, 0.5f, 1 - float(i % 5) / 4, 0.6f};
            list.items.push_back(d);
        }
        for (int i = 0; i < 40; ++i) {
            render::DrawItem d;
            d.kind = render::DrawItem::Kind::Text;
            float y = float(i * 17) * s;
            d.corners = {Vector2{20, y}, {620 * s, y}, {620 * s, y + 30 * s}, {20, y + 30 * s}};
            d.label = &texts[static_cast<size_t>(i)];
            d.fontSize = static_cast<int>(18 * s);
            list.items.push_back(d);
        }
    }
};

// SDL's own software renderer drawing the whole frame (texts rasterised once, then copied).
void BM_SdlSoftwareRenderer(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);  // a window's format
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    render::FileArtLibrary art;
    sdl::SdlRenderBackend backend(renderer, &art);
    BusyFrame frame(w, h);
    backend.Draw(frame.list);
    for (auto _ : state) {
        backend.Invalidate();
        backend.Draw(frame.list);
    }
    state.counters["texts made"] = double(backend.textsMade());
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_SdlSoftwareRenderer)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The game's software drawing, the whole frame every time (goal: under 8 ms at 1280x720, under
// 16.7 ms at 1920x1080): what a scene's first frame costs.
void BM_SoftwareFrame(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    render::FileArtLibrary art;
    sdl::SdlSoftwareBackend backend(nullptr, &art);
    BusyFrame frame(w, h);
    backend.Draw(frame.list);  // glyphs rendered and texts laid out once
    for (auto _ : state) {
        backend.Invalidate();
        backend.Draw(frame.list);
    }
    state.counters["texts made"] = double(backend.textsMade());
}
BENCHMARK(BM_SoftwareFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The same frame while one line types out a glyph a frame (goal: under 1 ms at 1920x1080): only
// the line's tiles are drawn again.
void BM_SoftwareFrameTyping(benchmark::State& state) {
    render::FileArtLibrary art;
    sdl::SdlSoftwareBackend backend(nullptr, &art);
    BusyFrame frame(1920, 1080);
    const std::string line = "Evening. Is this place really open? The rain has not stopped since noon, and I could use "
                             "something warm before the last train.";
    std::string typed;
    render::DrawItem d;
    d.kind = render::DrawItem::Kind::Text;
    d.corners = {Vector2{300, 800}, {1600, 800}, {1600, 1000}, {300, 1000}};
    d.label = &typed;
    d.fontSize = 36;
    frame.list.items.push_back(d);
    backend.Draw(frame.list);
    size_t n = 0;
    for (auto _ : state) {
        n = n % line.size() + 1;
        typed.assign(line, 0, n);
        backend.Draw(frame.list);
    }
}
BENCHMARK(BM_SoftwareFrameTyping)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

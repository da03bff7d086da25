// The frame builder over 2,000 UI elements and 20 skeletons (goal: under 1 ms), and the SDL
// software renderer drawing a 1280x720 frame of 300 blended quads and 40 texts (goal: under
// 8 ms; texts are rasterised once and then drawn from their cache). The quads are 80 by 60
// pixels: together they cover the screen about 1.6 times over, a busy UI's overdraw.
// Allocations per frame are
// reported for the builder, whose steady state allocates nothing.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <SDL.h>

#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/platform/sdl/SdlRenderBackend.h"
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

void BM_SoftwareFrame(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);  // a window's format
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    render::FileArtLibrary art;
    sdl::SdlRenderBackend backend(renderer, &art);
    render::DrawList list;
    list.Clear(1280, 720);
    std::vector<std::string> texts;
    for (int i = 0; i < 40; ++i) texts.push_back("Text number " + std::to_string(i) + ": a latte at midnight");
    for (int i = 0; i < 300; ++i) {
        render::DrawItem d;
        float x = float((i * 37) % 1200), y = float((i * 53) % 660);
        d.corners = {Vector2{x, y}, {x + 80, y}, {x + 80, y + 60}, {x, y + 60}};
        d.color = {float(i % 3) / 2, 0.5f, 1 - float(i % 5) / 4, 0.6f};
        list.items.push_back(d);
    }
    for (int i = 0; i < 40; ++i) {
        render::DrawItem d;
        d.kind = render::DrawItem::Kind::Text;
        float y = float(i * 17);
        d.corners = {Vector2{20, y}, {620, y}, {620, y + 30}, {20, y + 30}};
        d.label = &texts[static_cast<size_t>(i)];
        d.fontSize = 18;
        list.items.push_back(d);
    }
    backend.Draw(list);  // texts rasterised once
    for (auto _ : state) backend.Draw(list);
    state.counters["texts rasterised"] = double(backend.textsRasterised());
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

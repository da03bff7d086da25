// One synchronous scene change headless (fades in and out, the extra wait, the load), timed in
// processor time over all its frames, minus the same number of frames of an idle world. The goal:
// under 1 ms for the change itself.
#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/core/ui/QL_ChangeScreen.h"
#include "game/core/registry/QL_Static.h"

namespace {
using namespace engine;

double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

QL_ChangeScreen* BuildChanger() {
    auto* root = GameObject::Create("ChangeScreen");
    auto* changer = root->AddComponent<QL_ChangeScreen>();
    auto* o = ui::CreateUIObject("Overlay", root);
    auto* overlay = o->AddComponent<QL_TransitionController>();
    overlay->blackCanvasGroup = ui::CreateUIObject("Black", o)->AddComponent<ui::CanvasGroup>();
    auto* loading = ui::CreateUIObject("Loading", o);
    overlay->loadingCanvasGroup = loading->AddComponent<ui::CanvasGroup>();
    overlay->loadingProgressPanel = ui::CreateUIObject("Progress", loading);
    overlay->loadingText = ui::CreateUIObject("Text", overlay->loadingProgressPanel)->AddComponent<ui::Text>();
    overlay->bottomTextPanel = ui::CreateUIObject("Bottom", loading);
    overlay->pressAnyKeyPanel = ui::CreateUIObject("PressAny", loading);
    changer->transitionController = overlay;
    o->SetActive(false);
    Engine::FlushCreation();
    return changer;
}

void BM_SynchronousSceneChange(benchmark::State& state) {
    double changeCost = 0, total = 0;
    long changes = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Reset();
        SceneManager::Register("A", [] { GameObject::Create("a"); });
        SceneManager::Register("B", [] { GameObject::Create("b"); });
        SceneManager::LoadScene("A");
        Engine::Tick(1.0f / 60);
        QL_ChangeScreen* changer = BuildChanger();
        state.ResumeTiming();

        double t0 = CpuSeconds();
        changer->ChangeScreen("B", false, true, false, false, 0.6f, 0.3f, QL_ChangeScreen::DEFULT_FAKE_WAITING_TIME);
        frames = 0;
        while (changer->onLoadingTransition && frames < 1000) {
            Engine::Tick(1.0f / 60);
            ++frames;
        }
        double t1 = CpuSeconds();
        // The same number of frames with the change over: what the frames cost by themselves.
        for (int i = 0; i < frames; ++i) Engine::Tick(1.0f / 60);
        double t2 = CpuSeconds();
        changeCost += (t1 - t0) - (t2 - t1);
        total += t1 - t0;
        ++changes;
    }
    state.counters["frames"] = frames;
    state.counters["change_cpu_us"] = changeCost / double(changes) * 1e6;
    state.counters["with_frames_cpu_us"] = total / double(changes) * 1e6;
    Engine::Reset();
}
BENCHMARK(BM_SynchronousSceneChange)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();

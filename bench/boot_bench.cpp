// The boot from a fresh start to "MainMenuScene", headless, first run (clean data folder): the
// frames the boot takes and the processor time it costs, content build included.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/store/GalaxyClient.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/GogGalaxyManager.h"
#include "game/persistence/QL_AchievementManager.h"
#include "scenes/Scenes.h"

namespace {

void FreshProcessState(const std::string& dataDir) {
    engine::Engine::Reset();
    engine::Input::Reset();
    engine::Cursor::Reset();
    engine::Localization::Clear();
    engine::store::GalaxyClient::ResetForTests();
    QL_Static::ResetForTests();
    QL_AchievementManager::ResetForTests();
    GogGalaxyManager::ResetForTests();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    engine::Application::SetPersistentDataPath(dataDir);
}

void BM_BootToTitle(benchmark::State& state) {
    const std::string dataDir = (std::filesystem::temp_directory_path() / "nightcafe-boot-bench").string();
    engine::LogCapture quiet;  // the missing intro video is reported every run
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshProcessState(dataDir);
        state.ResumeTiming();
        scenes::RegisterAll();
        engine::SceneManager::LoadScene(scenes::FirstScene());
        frames = 0;
        while (engine::SceneManager::ActiveSceneName() != QL_Static::SCENE_MAIN_MENU && frames < 100000) {
            engine::Engine::Tick(1.0f / 60.0f);
            ++frames;
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
    FreshProcessState(dataDir);
}
BENCHMARK(BM_BootToTitle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

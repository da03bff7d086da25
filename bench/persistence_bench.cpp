// Saving and loading the well-played profile of BenchProfile.h. Save = copy, JSON, cipher,
// Base64, atomic write; load = read, Base64, decipher, JSON, table checks.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "bench/BenchProfile.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/core/boot/QL_PlatformManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_AchievementManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"

namespace {

struct Setup {
    std::string dir;
    size_t characters = 0;
    size_t achievements = 0;

    Setup() {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        dir = (std::filesystem::temp_directory_path() / ("nightcafe-bench-" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(dir);
        engine::Application::SetPersistentDataPath(dir);
        QL_Static::activeSaveLoadFeature = true;
        auto made = bench::MakeBenchProfile();
        characters = made.characters;
        achievements = made.achievements;
        auto profile = made.profile;
        QL_Static::profileData = profile;
    }
    ~Setup() { std::filesystem::remove_all(dir); }
};

Setup& Get() {
    static Setup setup;
    return setup;
}

void BM_SaveProfile(benchmark::State& state) {
    auto& s = Get();
    for (auto _ : state) QL_SaveLoadManager::SaveProfileData();
    const auto size = std::filesystem::file_size(QL_SaveLoadManager::ProfilePath(0));
    state.counters["file_bytes"] = static_cast<double>(size);
    state.counters["characters"] = static_cast<double>(s.characters);
    state.counters["achievements"] = static_cast<double>(s.achievements);
}
BENCHMARK(BM_SaveProfile)->Unit(benchmark::kMillisecond);

// The same save without the two flushes to the disk (file before the rename, folder after):
// the difference is what durability costs a save, on the frame that saves.
int NoFlush(int) { return 0; }
int NoFolderFlush(const char*) { return 0; }
void BM_SaveProfileWithoutFlush(benchmark::State& state) {
    Get();
    auto& calls = engine::platform::WriteCalls();
    const auto kept = calls;
    calls.syncFile = &NoFlush;
    calls.syncFolder = &NoFolderFlush;
    for (auto _ : state) QL_SaveLoadManager::SaveProfileData();
    calls = kept;
}
BENCHMARK(BM_SaveProfileWithoutFlush)->Unit(benchmark::kMillisecond);

// One frame of the running game in which the player saves: the frame's time is what the player
// feels. The writer is let finish between frames (untimed), as saves are seconds apart in play.
void BM_FrameWithProfileSave(benchmark::State& state) {
    Get();
    bool save = false;
    const auto hook = engine::Engine::AddHook(engine::FramePhase::Input, [&save] {
        if (save) QL_SaveLoadManager::SaveProfileData();
    });
    for (auto _ : state) {
        save = true;
        engine::Engine::Tick(1.0f / 60);
        state.PauseTiming();
        save = false;
        QL_SaveLoadManager::FlushPendingProfileWrite();
        state.ResumeTiming();
    }
    engine::Engine::RemoveHook(hook);
    state.counters["files_written"] = static_cast<double>(QL_SaveLoadManager::ProfileFilesWritten());
}
BENCHMARK(BM_FrameWithProfileSave)->Unit(benchmark::kMillisecond);

// The same frame as saves were before the writer thread: the file written, flushed to the disk
// and renamed, and its folder flushed, all before the frame ends.
void BM_FrameWithProfileSaveDurableInTheFrame(benchmark::State& state) {
    Get();
    bool save = false;
    const auto hook = engine::Engine::AddHook(engine::FramePhase::Input, [&save] {
        if (!save) return;
        QL_SaveLoadManager::SaveProfileData();
        QL_SaveLoadManager::FlushPendingProfileWrite();
    });
    for (auto _ : state) {
        save = true;
        engine::Engine::Tick(1.0f / 60);
        state.PauseTiming();
        save = false;
        state.ResumeTiming();
    }
    engine::Engine::RemoveHook(hook);
}
BENCHMARK(BM_FrameWithProfileSaveDurableInTheFrame)->Unit(benchmark::kMillisecond);

void BM_LoadProfile(benchmark::State& state) {
    Get();
    QL_SaveLoadManager::SaveProfileData();
    for (auto _ : state) {
        auto profile = QL_SaveLoadManager::LoadProfileData(0);
        if (!profile) state.SkipWithError("profile did not load");
        benchmark::DoNotOptimize(profile);
    }
}
BENCHMARK(BM_LoadProfile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

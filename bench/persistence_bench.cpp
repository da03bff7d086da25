// Saving and loading a well-played profile: 5,000 read lines, every character's affection over
// 14 days, 50 statistics and all achievements. Save = copy, JSON, cipher, Base64, atomic write;
// load = read, Base64, decipher, JSON, table checks.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/content/QL_ContentLibrary.h"
#include "game/core/boot/QL_PlatformManager.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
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
        auto library = QL_BuildContentLibrary();

        auto profile = std::make_shared<QL_ProfileData>();
        profile->idProfileData = "0";
        profile->profileName = "Bench";
        profile->profileCreationTime = "2026-12-26 10:00:00,000";
        for (int i = 0; i < 5000; ++i) profile->dialoguesList.push_back("day_" + std::to_string(i / 400) + "/line_" + std::to_string(i));
        for (const auto& c : library.characters) {
            auto record = std::make_shared<QL_CharacterUnlockedData>(c->characterNameKey, std::vector<int32_t>{0, 1}, true);
            for (int day = 0; day < 14; ++day) {
                auto dayRecord = std::make_shared<QL_AffectionDayData>();
                for (int order = 0; order < 3; ++order) {
                    const std::string key = "brew_d" + std::to_string(day) + "_o" + std::to_string(order);
                    dayRecord->affectionDayDataDictionary.Add(key, std::make_shared<QL_AffectionData>(key, order - 1));
                }
                record->affectionData.Add(day, dayRecord);
            }
            profile->unlockedCharacterDataList.push_back(record);
        }
        characters = library.characters.size();
        for (int i = 0; i < 50; ++i) {
            const std::string key = "STAT_" + std::to_string(i);
            profile->gameStatisticSaveDataDictionary.Add(key, std::make_shared<QL_GameStatisticSaveData>(key, "", 0.5f * i));
        }
        for (const auto& a : library.achievements) {
            auto state = std::make_shared<QL_AchievementSaveData>(*a);
            for (auto& p : state->progressList) p = 1.25f;
            profile->achievementSaveDataDictionary.Add(a->achievementId, state);
        }
        achievements = library.achievements.size();
        for (int day = 1; day <= 14; ++day)
            profile->unlockedDayList.Add(day, std::make_shared<QL_DayUnlockedSaveData>(true, std::vector<std::string>{"Anselm"}));
        for (int i = 0; i < 60; ++i) {
            auto brew = std::make_shared<QL_BrewSaveData>();
            brew->brewID = "brew_" + std::to_string(i);
            brew->ingredients = {QL_Static::Ingredients::milk, QL_Static::Ingredients::coffee, QL_Static::Ingredients::sugar};
            profile->brewData.Add(*brew->brewID, brew);
        }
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

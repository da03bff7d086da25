// Term lookups and the localiser's prefix collections over a table of 10,000 terms.
// Goals: a lookup under 200 ns; every collection a scene builds, together, under 10 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/localization/Localization.h"
#include "game/core/localization/QL_Localizer.h"

namespace {

// 10,000 terms spread over the game's categories, in the mixed order real tables have.
void BuildTable() {
    // The library may enter a benchmark function several times while it settles the iteration
    // count, and three benchmarks share the table. The flag keeps it to one build per process.
    static bool built = false;
    if (built) return;
    built = true;
    const char* families[] = {"newspaper/smallNews", "newspaper/bigNews", "newspaper/headlineDay",
                              "openingCutscene/cutscene1_", "openingCutscene/cutscene3_", "openingCutscene/credit",
                              "endingCutscene//cutscene2_", "dailyCutscene/dailyCutscene", "drinkList/drink",
                              "drinkDescription/ingredient", "drinkNameFormula/f", "endlessModeDialog/requestDialog2_",
                              "endlessModeDialog/openingDialogue", "characterName/c", "characterInfo/info",
                              "creditsLocalization/creditData", "generalUI/ui", "popUpUI/popup", "achievements/a",
                              "brewingUI/b"};
    std::string csv = "Key,English,Japanese\n";
    csv.reserve(10000 * 64);
    for (int i = 0; i < 10000; ++i) {
        // The remainder picks the family and the quotient the number, so each family gets 500
        // terms, and terms with one prefix lie 20 rows apart. For example, i = 47 gives family 7
        // and number 2: "dailyCutscene/dailyCutscene2".
        std::string key = std::string(families[i % 20]) + std::to_string(i / 20);
        // Only the two drink families take a suffix: even numbers become names and odd ones
        // descriptions. So i = 8 gives "drinkList/drink0Name" and i = 28 gives
        // "drinkList/drink1Description".
        if (i % 20 == 8 || i % 20 == 9) key += (i % 40 < 20) ? "Name" : "Description";
        // Every third character term gets this ending: i = 13 gives "characterName/c0UnknownName",
        // i = 33 and 53 stay plain, and i = 73 gives "characterName/c3UnknownName".
        if (i % 20 == 13 && i % 60 == 13) key += "UnknownName";
        // No field holds a comma or a quote, so the rows need no CSV quoting.
        csv += key + ",Text number " + std::to_string(i) + ",テキスト\n";
    }
    engine::Localization::Clear();
    engine::Localization::LoadCsvText(csv, "bench.csv");
    engine::Localization::SetCurrentLanguage("English");
}

std::vector<std::string> SomeKeys() {
    const auto& all = engine::Localization::GetTermsList();
    std::vector<std::string> keys;
    // The step of 97 shares no factor with the 20 families, so the sample doesn't keep landing on
    // one of them when the list is in table order. A list of 10,000 gives 104 keys, the last at
    // index 9991.
    for (size_t i = 0; i < all.size(); i += 97) keys.push_back(all[i]);
    // Brings the failed lookup into the mix, and keeps the list from being empty, which the loops
    // rely on when they read keys[0].
    keys.push_back("missing/term");
    return keys;
}

}  // namespace

static void BM_TermLookup(benchmark::State& state) {
    BuildTable();
    auto keys = SomeKeys();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Localization::Find(keys[i]));
        // Wraps by comparison, which spares the timed loop a division. The reported time is the
        // mean over the sampled keys, the missing one included.
        if (++i == keys.size()) i = 0;
    }
}
BENCHMARK(BM_TermLookup);

static void BM_DirectLocalization(benchmark::State& state) {
    BuildTable();
    QL_Localizer loc;
    auto keys = SomeKeys();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(loc.DirectLocalization(keys[i]));
        if (++i == keys.size()) i = 0;
    }
}
BENCHMARK(BM_DirectLocalization);

// Every collection the newspaper, cutscenes, brewing station, endless mode and chat log build.
static void BM_AllSceneCollections(benchmark::State& state) {
    BuildTable();
    QL_Localizer loc;
    // One iteration makes all twenty calls, so the reported time is their sum and compares
    // directly with the 10 ms goal.
    for (auto _ : state) {
        benchmark::DoNotOptimize(loc.SmallNewsLocalization());
        benchmark::DoNotOptimize(loc.BigNewsLocalization());
        benchmark::DoNotOptimize(loc.DailyNewsLocalization());
        benchmark::DoNotOptimize(loc.DrinkDescriptionLocalization());
        benchmark::DoNotOptimize(loc.OpeningCutsceneLocalization());
        benchmark::DoNotOptimize(loc.EndingCutsceneLocalization());
        benchmark::DoNotOptimize(loc.CreditOpeningCutsceneLocalization());
        benchmark::DoNotOptimize(loc.DailyCutsceneLocalization(3));
        benchmark::DoNotOptimize(loc.RequestDrinkDialogueLocalization());
        benchmark::DoNotOptimize(loc.FreeBrewResponseDialogueLocalization());
        benchmark::DoNotOptimize(loc.FreeBrewResponseNewDialogueLocalization());
        benchmark::DoNotOptimize(loc.OpeningEndlessModeDialogueLocalization());
        benchmark::DoNotOptimize(loc.ClosingEndlessModeDialogueLocalization());
        benchmark::DoNotOptimize(loc.CreditsLocalization());
        benchmark::DoNotOptimize(loc.GetLocalizationCharacterName());
        benchmark::DoNotOptimize(loc.GetSocialMediaLockedStatusLocalization());
        benchmark::DoNotOptimize(loc.IngredientsNameLocalization());
        benchmark::DoNotOptimize(loc.PredifiendDrinkNameLocalization());
        benchmark::DoNotOptimize(loc.GetDrinkNameFormulaLocalization());
        benchmark::DoNotOptimize(loc.GetStatsDrinkLocalization());
    }
}
BENCHMARK(BM_AllSceneCollections)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// Narrative layer figures: loading and checking a 14-day story of 2,000 commands (goal: under
// 50 ms) and running a block of 100 instant commands (goal: under 100 microseconds).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/narrative/ContentCheck.h"
#include "engine/narrative/FlowchartLoader.h"

using namespace engine::narrative;

namespace {

// One day of a generated story: blocks of says, branches and variable sets, each block an entry;
// every line's term is appended to `terms`, so the story checks clean.
std::string MakeDay(int day, int commands, std::string& terms) {
    std::string s = "{\"name\":\"Day" + std::to_string(day) + "\",\"variables\":[" +
                    "{\"key\":\"barista_name\",\"type\":\"string\",\"value\":\"\"}," +
                    "{\"key\":\"affection\",\"type\":\"integer\",\"value\":0}],\"blocks\":[";
    // The id runs on through the whole day and doesn't restart with each block, because the term
    // keys are made from day and id alone and would otherwise repeat.
    int id = 1, written = 0, block = 0;
    while (written < commands) {
        if (block > 0) s += ",";
        s += "{\"name\":\"Chapter" + std::to_string(day) + "-" + std::to_string(block + 1) + "\",\"entry\":true,\"commands\":[";
        // Blocks hold up to 20 commands: a day of 145 makes seven full blocks and one of five.
        for (int i = 0; i < 20 && written < commands; ++i, ++written) {
            if (i > 0) s += ",";
            std::string ids = std::to_string(id++);
            // The cycle is Say, SetVariable, If, Say, End. Both 20 and the day's count must be
            // multiples of five, or a block could stop between an If and its End.
            switch (i % 5) {
                case 0:
                    s += "{\"id\":" + ids + ",\"type\":\"Say\",\"character\":\"Rowan\",\"text\":\"Line " + ids +
                         " for {$barista_name}, {i}softly{/i}.\"}";
                    // The last part of the key is the speaker's name as speakers.json maps it:
                    // "SAY.Day1.1.rowan". The narration line below has no speaker, so its key ends
                    // in a dot: "SAY.Day1.4.". The row's text leaves out the comma of the spoken
                    // line and so needs no quoting.
                    terms += "SAY.Day" + std::to_string(day) + "." + ids + ".rowan,Line " + ids + "\n";
                    break;
                case 1: s += "{\"id\":" + ids + ",\"type\":\"SetVariable\",\"variable\":\"affection\",\"operator\":\"+=\",\"value\":1}"; break;
                case 2: s += "{\"id\":" + ids + ",\"type\":\"If\",\"variable\":\"affection\",\"compare\":\">=\",\"value\":3}"; break;
                case 3:
                    s += "{\"id\":" + ids + ",\"type\":\"Say\",\"text\":\"Narration " + ids + ".\"}";
                    terms += "SAY.Day" + std::to_string(day) + "." + ids + ".,Narration " + ids + "\n";
                    break;
                case 4: s += "{\"id\":" + ids + ",\"type\":\"End\"}"; break;
            }
        }
        s += "]}";
        ++block;
    }
    s += "]}";
    return s;
}

std::string StoryFolder() {
    // The story is written once per process, on the first call, and later calls only return the
    // path.
    static std::string folder = [] {
        namespace fs = std::filesystem;
        fs::path root = fs::temp_directory_path() / "nightcafe-narrative-bench";
        // Clears what an earlier run left, so the check reads only the files written below.
        fs::remove_all(root);
        fs::create_directories(root / "flowcharts");
        fs::create_directories(root / "localization");
        fs::create_directories(root / "narrative");
        // The unnamed stream closes at the end of the statement, so the file is complete before it
        // is read. The other files are written the same way.
        std::ofstream(root / "narrative" / "speakers.json") << "{\"speakers\": {\"Rowan\": \"rowan\"}}\n";
        std::string terms = "Key,English\n";
        int total = 0;
        for (int d = 1; d <= 14; ++d) {
            // Thirteen days of 145 make 1,885 commands, and the last day takes the remaining 115.
            int n = d == 14 ? 2000 - total : 145;  // whole If..End groups of five
            total += n;
            std::ofstream(root / "flowcharts" / ("Day" + std::to_string(d) + ".json")) << MakeDay(d, n, terms);
        }
        // Written after the loop, since each MakeDay call adds its own lines to the terms.
        std::ofstream(root / "localization" / "story.csv") << terms;
        return root.string();
    }();
    return folder;
}

void BM_LoadAndCheckStory(benchmark::State& state) {
    std::string folder = StoryFolder();
    for (auto _ : state) {
        ContentCheckResult r = CheckContent(folder);
        if (!r.problems.empty()) state.SkipWithError(r.problems[0].ToString().c_str());
        benchmark::DoNotOptimize(r.flowcharts);
    }
    // Must match the total that StoryFolder spreads over its days.
    state.counters["commands"] = 2000;
}
BENCHMARK(BM_LoadAndCheckStory)->Unit(benchmark::kMillisecond);

void BM_Run100InstantCommands(benchmark::State& state) {
    std::string json = "{\"name\":\"Bench\",\"variables\":[{\"key\":\"n\",\"type\":\"integer\"}],\"blocks\":[{\"name\":\"Main\",\"commands\":[";
    for (int i = 0; i < 100; ++i) {
        if (i > 0) json += ",";
        // Even ids add 1 to n and odd ids are comments, so a run of the block has 50 of each.
        json += i % 2 ? "{\"id\":" + std::to_string(i) + ",\"type\":\"Comment\",\"text\":\"note\"}"
                      : "{\"id\":" + std::to_string(i) + ",\"type\":\"SetVariable\",\"variable\":\"n\",\"operator\":\"+=\",\"value\":1}";
    }
    json += "]}]}";
    Flowchart fc;
    std::vector<ContentProblem> problems;
    if (!LoadFlowchartText(json, "bench.json", fc, problems)) {
        state.SkipWithError("bench flowchart did not load");
        return;
    }
    // Found once, outside the timing. The block is used through this pointer, so the flowchart has
    // to outlive the loop.
    Block* main = fc.FindBlock("Main");
    for (auto _ : state) {
        fc.ExecuteBlock(main);
        // Nothing here sets n back between passes. The pointer is used without a check, which
        // relies on the JSON above declaring n.
        benchmark::DoNotOptimize(fc.GetVariable("n")->integerValue);
    }
}
BENCHMARK(BM_Run100InstantCommands)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

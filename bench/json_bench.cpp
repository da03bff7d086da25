// The JSON stack side by side on the benchmark profile's text (about 0.5 MB): the records'
// writer and reader as the game runs them, and the bare parse of the same text by each library.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchProfile.h"
#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "game/persistence/QL_PersistenceJson.h"

#ifdef NC_BENCH_SIMDJSON
#include <simdjson.h>
#endif

namespace {

// The empty log sink goes in first, so nothing logged while the profile is built or during the
// timed loops reaches the output. It is not put back and stays for the whole run. The text is
// written from the profile, so the writing and reading benchmarks work on the same records.
struct Setup {
    std::shared_ptr<QL_ProfileData> profile;
    std::string text;
    Setup() {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        profile = bench::MakeBenchProfile().profile;
        text = ql_json::Text(*profile);
    }
};

// Built on the first call and shared from then on. Each benchmark calls this before its loop,
// which keeps the cost of making the profile out of the timings.
Setup& Get() {
    static Setup setup;
    return setup;
}

// Called after the loop, when the iteration count is final. Throughput is iterations times the
// length of the shared text, the writers' too, so all the figures have one base.
void Bytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Get().text.size()));
    state.counters["text_bytes"] = static_cast<double>(Get().text.size());
}

void BM_WriteRecords(benchmark::State& state) {
    auto& s = Get();
    std::string out;
    for (auto _ : state) {
        ql_json::WriteText(*s.profile, out);
        benchmark::DoNotOptimize(out.data());
    }
    Bytes(state);
}
BENCHMARK(BM_WriteRecords)->Unit(benchmark::kMillisecond);

void BM_ReadRecords(benchmark::State& state) {
    auto& s = Get();
    std::string error;
    for (auto _ : state) {
        auto profile = ql_json::ParseProfile(s.text, error);
        if (!profile) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(profile);
    }
    Bytes(state);
}
BENCHMARK(BM_ReadRecords)->Unit(benchmark::kMillisecond);

void BM_ParseOnly_RapidJson(benchmark::State& state) {
    auto& s = Get();
    std::string error;
    for (auto _ : state) {
        // A new document each pass, so building and freeing its tree are both part of the measured
        // time.
        rapidjson::Document doc;
        if (!engine::platform::ParseJson(s.text, doc, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(doc);
    }
    Bytes(state);
}
BENCHMARK(BM_ParseOnly_RapidJson)->Unit(benchmark::kMillisecond);

// The library's own pretty writer on the parsed document: the floor of any writer built on it.
void BM_WriteOnly_RapidJsonDocument(benchmark::State& state) {
    auto& s = Get();
    rapidjson::Document doc;
    std::string error;
    if (!engine::platform::ParseJson(s.text, doc, error)) state.SkipWithError(error.c_str());
    for (auto _ : state) {
        rapidjson::StringBuffer out;
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(out);
        doc.Accept(writer);
        benchmark::DoNotOptimize(out.GetString());
    }
    Bytes(state);
}
BENCHMARK(BM_WriteOnly_RapidJsonDocument)->Unit(benchmark::kMillisecond);

#ifdef NC_BENCH_SIMDJSON
void BM_ParseOnly_Simdjson(benchmark::State& state) {
    auto& s = Get();
    // Kept across passes so its buffers are reused. The parsed root points into the parser and
    // holds only until the next parse.
    simdjson::dom::parser parser;
    // simdjson reads past the end of its input, so it needs this padded copy, made once outside
    // the loop.
    const simdjson::padded_string padded(s.text);
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(padded).get(root)) state.SkipWithError("simdjson parse failed");
        benchmark::DoNotOptimize(root);
    }
    Bytes(state);
}
BENCHMARK(BM_ParseOnly_Simdjson)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();

// Parsing outside text: the bounded parse against the library's own, on a wide object (the
// shape of a big table) and on a deep one.
#include "engine/json/JsonUtil.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string WideObject(int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) {
        if (i) text += ",";
        text += "\"" + std::to_string(100000 + i) + "\":{\"Id\":" + std::to_string(i) +
                ",\"Name\":\"row\",\"Value\":1.5}";
    }
    return text + "}";
}

void BM_LibraryParseWideObject(benchmark::State& state) {
    const std::string text = WideObject(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::Json::parse(text));
}
BENCHMARK(BM_LibraryParseWideObject)->Arg(500)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_BoundedParseWideObject(benchmark::State& state) {
    const std::string text = WideObject(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::JsonUtil::Parse(text));
}
BENCHMARK(BM_BoundedParseWideObject)->Arg(500)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_BoundedParseRefusesDeepNesting(benchmark::State& state) {
    const std::string text(200000, '[');
    for (auto _ : state) benchmark::DoNotOptimize(engine::JsonUtil::Parse(text));
}
BENCHMARK(BM_BoundedParseRefusesDeepNesting)->Unit(benchmark::kMicrosecond);

}  // namespace

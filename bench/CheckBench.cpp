// The check of the largest script the generator writes, the most of a
// generation's time (bench_generate times the whole generation).
#include "LargestScript.h"

#include "sim/Compiler.h"

#include <benchmark/benchmark.h>

using namespace brackwell;

static void CheckLargestScript(benchmark::State& state)
{
    const std::vector<std::string>& lines = bench::largestScriptLines();
    state.counters["lines"] = static_cast<double>(lines.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(checkScript(lines));
}
BENCHMARK(CheckLargestScript)->Unit(benchmark::kMicrosecond);

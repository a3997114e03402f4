// The simulated adapter running the largest script the generator writes,
// with every mod switched on in the menu and saved, fire and aim held so
// that the shooting mods work every cycle. Its anchor is real time: the
// adapter's clock against the time the cycles took (the goal: at least
// 5000 times real time).
#include "LargestScript.h"

#include "sim/Adapter.h"
#include "sim/Channels.h"
#include "sim/Compiler.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace brackwell;

namespace {

constexpr double kGoal = 5000;

void reportSize(benchmark::State& state)
{
    const std::string& script = bench::largestScript();
    state.counters["bytes"] = static_cast<double>(script.size());
    state.counters["lines"] = static_cast<double>(std::count(script.begin(), script.end(), '\n'));
}

void cycles(benchmark::State& state, bool shooting)
{
    reportSize(state);
    sim::Adapter adapter(bench::largestProgram(), bench::everyModOn());
    if (shooting) {
        adapter.setInput(sim::kFireChannel, 100);
        adapter.setInput(sim::kAimChannel, 100);
    }
    adapter.step();  // init, and the cycle length the saved speed sets
    const int64_t start = adapter.now();
    for (auto _ : state)
        adapter.step();
    state.counters["cycle ms"] = adapter.cycleLength();
    // The adapter's time that passed against the time it took.
    state.counters["x real time"] =
        benchmark::Counter(static_cast<double>(adapter.now() - start) / 1000.0, benchmark::Counter::kIsRate);
    state.counters["goal x real time"] = kGoal;
}

} // namespace

static void SimulateLargestScriptShooting(benchmark::State& state) { cycles(state, true); }
BENCHMARK(SimulateLargestScriptShooting);

static void SimulateLargestScriptIdle(benchmark::State& state) { cycles(state, false); }
BENCHMARK(SimulateLargestScriptIdle);

static void CompileLargestScript(benchmark::State& state)
{
    reportSize(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(sim::compileScript(bench::largestScript()));
}
BENCHMARK(CompileLargestScript);

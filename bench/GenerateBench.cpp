// A generation of the largest script the generator writes, against its
// anchor: the floor of writing the script's bytes, its lines copied into one
// text. The two are timed in turn within the same run, so that a busy
// machine bends both alike (the goal: a generation within 4 times the floor).
#include "LargestScript.h"

#include "generator/Generator.h"
#include "store/Project.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace brackwell;

namespace {

constexpr double kGoal = 4;

using Clock = std::chrono::steady_clock;

double secondsOf(const auto& work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

// The time reported is the generation's; the floor is timed beside it.
static void GenerateLargestScript(benchmark::State& state)
{
    const Store& store = bench::largestProject().store();
    const std::vector<std::string>& lines = bench::largestScriptLines();
    const std::tm when{};
    double generating = 0, floor = 0;
    for (auto _ : state) {
        const double spent = secondsOf([&] { benchmark::DoNotOptimize(generateScript(store, when)); });
        floor += secondsOf([&] { benchmark::DoNotOptimize(joinLines(lines)); });
        generating += spent;
        state.SetIterationTime(spent);
    }
    state.counters["bytes"] = static_cast<double>(bench::largestScript().size());
    state.counters["floor us"] = floor / static_cast<double>(state.iterations()) * 1e6;
    state.counters["x floor"] = generating / floor;
    state.counters["goal x floor"] = kGoal;
}
BENCHMARK(GenerateLargestScript)->UseManualTime()->Unit(benchmark::kMicrosecond);

static void StoreConstruction(benchmark::State& state)
{
    for (auto _ : state) {
        Project project;
        benchmark::DoNotOptimize(&project);
    }
}
BENCHMARK(StoreConstruction)->Unit(benchmark::kMicrosecond);

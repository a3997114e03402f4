#include "sim/Compiler.h"
#include "generator/Generator.h"
#include "model/Catalogue.h"
#include "model/Project.h"

#include <benchmark/benchmark.h>

using namespace brackwell;

namespace {

// The largest script the device takes: every mod switched on in catalogue
// order, except those that would need more storage slots than it has.
Project& largestProject()
{
    static Project project;
    static const bool filled = [] {
        std::tm when{};
        for (const ModEntry& mod : modCatalogue()) {
            project.store().click(modSwitchName(mod.code));
            try {
                generateScript(project.store(), when);
            } catch (const UserError&) {
                project.store().click(modSwitchName(mod.code));
            }
        }
        return true;
    }();
    (void)filled;
    return project;
}

} // namespace

// Checking has to take less time than generating the same script.
static void GenerateLargestScript(benchmark::State& state)
{
    const Store& store = largestProject().store();
    std::tm when{};
    for (auto _ : state)
        benchmark::DoNotOptimize(generateScript(store, when));
}
BENCHMARK(GenerateLargestScript);

static void CheckLargestScript(benchmark::State& state)
{
    std::tm when{};
    const std::vector<std::string> script = generateScript(largestProject().store(), when);
    state.counters["lines"] = static_cast<double>(script.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(checkScript(script));
}
BENCHMARK(CheckLargestScript);

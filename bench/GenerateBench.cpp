#include "generator/Generator.h"
#include "model/Catalogue.h"
#include "model/Project.h"

#include <benchmark/benchmark.h>

using namespace brackwell;

// A generation with every mod switched on, the largest script there is.
static void GenerateAllMods(benchmark::State& state)
{
    Project project;
    std::vector<std::string> codes;
    for (const ModEntry& mod : modCatalogue())
        codes.push_back(std::to_string(mod.code));
    project.mods().load(codes);
    std::tm when{};
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(generateScript(project.store(), when));
        } catch (const UserError&) {
            // more mods than the device holds: the refusal is what is measured
        }
    }
}
BENCHMARK(GenerateAllMods);

static void StoreConstruction(benchmark::State& state)
{
    for (auto _ : state) {
        Project project;
        benchmark::DoNotOptimize(&project);
    }
}
BENCHMARK(StoreConstruction);

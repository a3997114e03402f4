#include "check/ScriptCheck.h"
#include "generator/Generator.h"
#include "model/Catalogue.h"
#include "model/Project.h"
#include "sim/Adapter.h"
#include "sim/Compiler.h"

#include <benchmark/benchmark.h>

using namespace brackwell;

namespace {

// The largest script the device takes and the check accepts: every mod
// switched on in catalogue order, except those that would need more storage
// slots than the device has or that clash with a mod already on.
const std::string& largestScript()
{
    static const std::string script = [] {
        Project project;
        std::tm when{};
        std::vector<std::string> lines;
        for (const ModEntry& mod : modCatalogue()) {
            if (!project.store().find(modSwitchName(mod.code)))
                continue;
            project.store().click(modSwitchName(mod.code));
            try {
                std::vector<std::string> candidate = generateScript(project.store(), when);
                if (checkScript(candidate).empty()) {
                    lines = std::move(candidate);
                    continue;
                }
            } catch (const UserError&) {
            }
            project.store().click(modSwitchName(mod.code));
        }
        return joinLines(lines);
    }();
    return script;
}

void reportSize(benchmark::State& state, const std::string& script)
{
    state.counters["lines"] = static_cast<double>(std::count(script.begin(), script.end(), '\n'));
}

// Cycles of the largest script with the player's hands off the controller,
// and with aim and fire held so that the shooting mods work every cycle.
void cycles(benchmark::State& state, bool shooting)
{
    const std::string& script = largestScript();
    reportSize(state, script);
    sim::Adapter adapter(sim::compileScript(script));
    if (shooting) {
        adapter.setInput(4, 100);  // fire
        adapter.setInput(7, 100);  // aim
    }
    for (auto _ : state)
        adapter.step();
    state.counters["cycles/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

static void SimulateLargestScriptIdle(benchmark::State& state) { cycles(state, false); }
BENCHMARK(SimulateLargestScriptIdle);

static void SimulateLargestScriptShooting(benchmark::State& state) { cycles(state, true); }
BENCHMARK(SimulateLargestScriptShooting);

static void CompileLargestScript(benchmark::State& state)
{
    const std::string& script = largestScript();
    reportSize(state, script);
    for (auto _ : state)
        benchmark::DoNotOptimize(sim::compileScript(script));
}
BENCHMARK(CompileLargestScript);

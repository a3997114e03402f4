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

// The slots of a device on which every mod of the script was switched on
// in the menu and saved: the toggle of the menu's mod row n lies in slot n,
// and 1 is on for every mod; the script's layout mark lets it load them.
sim::Slots everyModOn(const sim::Program& program)
{
    sim::Slots slots;
    const int rows = program.defines.at("MAX_MODS_COUNT") + 1;
    for (int slot = 1; slot <= rows; ++slot)
        slots.set(slot, 1);
    slots.set(64, program.defines.at("SLOTS_LAYOUT"));
    return slots;
}

void reportSize(benchmark::State& state, const std::string& script)
{
    state.counters["lines"] = static_cast<double>(std::count(script.begin(), script.end(), '\n'));
}

// Cycles of the largest script with every mod switched on, with the
// player's hands off the controller, and with aim and fire held so that the
// shooting mods work every cycle.
void cycles(benchmark::State& state, bool shooting)
{
    const std::string& script = largestScript();
    reportSize(state, script);
    const auto program = sim::compileScript(script);
    sim::Adapter adapter(program, everyModOn(*program));
    if (shooting) {
        adapter.setInput(4, 100);  // fire
        adapter.setInput(7, 100);  // aim
    }
    for (auto _ : state)
        adapter.step();
    state.counters["cycles/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The adapter's time that passed against the time it took: how many
    // times faster than the device the preview runs (the goal: 5000).
    state.counters["x real time"] = benchmark::Counter(static_cast<double>(adapter.now()) / 1000.0,
                                                       benchmark::Counter::kIsRate);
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

#include "Simulate.h"

#include "Check.h"

#include "files/TextFile.h"
#include "sim/Compiler.h"
#include "sim/InputPlan.h"

#include <iostream>
#include <map>

namespace brackwell::cli {

namespace {

constexpr int kScreenScale = 4;
constexpr int kRunAfterLastInputMs = 1000;

// The inputs in the order they were written, so that a later one wins
// where two overlap.
sim::InputPlan planOf(CLI::App& command, const sim::Program& program)
{
    using Adder = void (sim::InputPlan::*)(std::string_view);
    const std::map<std::string, Adder> adders = {
        {"--press", &sim::InputPlan::addPress}, {"--hold", &sim::InputPlan::addHold}, {"--stick", &sim::InputPlan::addStick}};
    sim::InputPlan plan(program);
    std::map<CLI::Option*, size_t> used;
    for (CLI::Option* opt : command.parse_order()) {
        auto adder = adders.find(opt->get_name());
        if (adder == adders.end())
            continue;
        const size_t i = used[opt]++;
        if (i < opt->results().size())
            (plan.*adder->second)(opt->results()[i]);
    }
    return plan;
}

} // namespace

void addSimulate(CLI::App& app, SimulateOptions& options)
{
    CLI::App* cmd = app.add_subcommand("simulate", "Run a script on a simulated adapter and print what it does");
    cmd->add_option("script", options.script, "The script to run")->required()->type_name("SCRIPT");
    cmd->add_option("--press", "Press a button at a time, for DUR ms (100 when left out)")
        ->type_name("CH@MS[+DUR]")->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)->expected(1);
    cmd->add_option("--hold", "Hold a button from one time to another")
        ->type_name("CH@MS-MS")->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)->expected(1);
    cmd->add_option("--stick", "Hold a stick or trigger at a value from one time to another")
        ->type_name("CH=VALUE@MS-MS")->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)->expected(1);
    cmd->add_option("--run", options.runMs, "How long to run (a second past the last input when left out)")
        ->type_name("MS")->check(CLI::NonNegativeNumber);
    cmd->add_option("--slots", options.slotFile, "The persistent slots: read at the start, written at the end")
        ->type_name("FILE");
    cmd->add_option("--screen", options.screen, "Write the screen at the end as a picture, 4 times its size")
        ->type_name("FILE.png");
    cmd->add_option("--trace", options.trace, "Print MS CHANNEL VALUE each time one of these outputs changes")
        ->type_name("CH,...");
    options.command = cmd;
}

int runSimulate(const SimulateOptions& options)
{
    std::shared_ptr<const sim::Program> program;
    try {
        program = sim::compileScript(readBytes(options.script));
    } catch (const sim::ScriptRejected& e) {
        printProblems(std::cerr, options.script, e.problems(), "error");
        return 1;
    }
    const sim::InputPlan plan = planOf(*options.command, *program);
    std::optional<sim::OutputTrace> trace;
    if (!options.trace.empty())
        trace.emplace(*program, options.trace);
    sim::Adapter adapter(program, options.slotFile.empty() ? sim::Slots{} : sim::Slots::load(options.slotFile));

    const int runMs = options.runMs.value_or(plan.end() + kRunAfterLastInputMs);
    int status = 0;
    try {
        while (adapter.now() < runMs) {
            const int ms = adapter.now();
            plan.apply(adapter, ms);
            adapter.step();
            if (trace)
                for (const std::string& line : trace->changes(adapter, ms))
                    std::cout << line << '\n';
        }
    } catch (const sim::ScriptStopped& e) {
        std::cerr << options.script << ':' << e.line() << ": error: the script stopped after " << e.timeMs()
                  << " ms: " << e.reason() << '\n';
        status = 1;
    }
    // What the run left is kept even when the script stopped.
    if (!options.slotFile.empty())
        adapter.storage().save(options.slotFile);
    if (!options.screen.empty())
        writeFileAtomically(options.screen, encodePng(sim::picture(adapter.screen(), kScreenScale)));
    return status;
}

} // namespace brackwell::cli

#include "Simulate.h"

#include "Check.h"

#include "files/TextFile.h"
#include "sim/Compiler.h"
#include "model/Errors.h"
#include "sim/InputPlan.h"

#include <algorithm>
#include <climits>
#include <iostream>
#include <map>
#include <optional>

namespace brackwell::cli {

namespace {

constexpr int kScreenScale = 4;
constexpr int kRunAfterLastInputMs = 1000;

// The inputs in the order they were written, so that a later one wins
// where two overlap.
sim::InputPlan planOf(CLI::App& command, const sim::Program& program)
{
    using Adder = void (sim::InputPlan::*)(std::string_view);
    const std::map<std::string, Adder> adders = {{"--press", &sim::InputPlan::addPress},
                                                 {"--hold", &sim::InputPlan::addHold},
                                                 {"--stick", &sim::InputPlan::addStick},
                                                 {"--rumble", &sim::InputPlan::addRumble}};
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

// A picture of the screen to write: at a moment of the run, or at its end.
struct ScreenShot {
    std::string file;
    std::optional<int64_t> at;
    bool written = false;
};

// "FILE.png@MS": the moment is what follows the last '@', when that is a
// number; otherwise the whole text names the file.
ScreenShot screenShotOf(const std::string& text)
{
    const size_t at = text.rfind('@');
    if (at != std::string::npos && at + 1 < text.size() &&
        text.find_first_not_of("0123456789", at + 1) == std::string::npos && at + 11 >= text.size())
        return {text.substr(0, at), std::stoll(text.substr(at + 1))};
    return {text, std::nullopt};
}

void writeScreen(const sim::Adapter& adapter, ScreenShot& shot)
{
    writeFileAtomically(shot.file, encodePng(sim::picture(adapter.screen(), kScreenScale)));
    shot.written = true;
}

// Nothing the player asks for may lie after the end of the run, where it
// would silently do nothing.
void refuseBeyondTheRun(const sim::InputPlan& plan, const std::vector<ScreenShot>& shots, int64_t runMs)
{
    const std::string end = "the end of the run (" + std::to_string(runMs) + " ms)";
    if (const sim::PlannedInput* last = plan.lastToStart(); last && last->from >= runMs)
        throw UserError("'" + last->text + "' starts at or after " + end + "; give a longer --run");
    for (const ScreenShot& shot : shots)
        if (shot.at && *shot.at > runMs)
            throw UserError("--screen " + shot.file + "@" + std::to_string(*shot.at) + " is after " + end +
                            "; give a longer --run");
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
    cmd->add_option("--rumble", "The console's rumble on a motor from one time to another")
        ->type_name("MOTOR=SPEED@MS-MS")->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)->expected(1);
    cmd->add_option("--run", options.runMs, "How long to run (a second past the last input when left out)")
        ->type_name("MS")->check(CLI::NonNegativeNumber);
    cmd->add_option("--slots", options.slotFile, "The persistent slots: read at the start, written at the end")
        ->type_name("FILE");
    cmd->add_option("--screen", options.screens,
                    "Write the screen as a picture, 4 times its size: at MS, or at the end (repeatable)")
        ->type_name("FILE.png[@MS]")->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)->expected(1);
    cmd->add_option("--trace", options.trace,
                    "Print MS NAME VALUE each time one of these changes: outputs, POLAR_ axes, LED_1 to LED_4, RUMBLE_ motors")
        ->type_name("NAME,...");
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

    std::vector<ScreenShot> shots;
    for (const std::string& text : options.screens)
        shots.push_back(screenShotOf(text));
    // By default a second past the last input, as long as the longest run.
    const int64_t runMs = options.runMs ? int64_t{*options.runMs}
                                        : std::min<int64_t>(plan.end() + kRunAfterLastInputMs, INT32_MAX);
    refuseBeyondTheRun(plan, shots, runMs);
    int status = 0;
    try {
        while (adapter.now() < runMs) {
            const int64_t ms = adapter.now();
            for (ScreenShot& shot : shots)
                if (shot.at && *shot.at <= ms && !shot.written)
                    writeScreen(adapter, shot);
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
    for (ScreenShot& shot : shots)
        if (!shot.written)
            writeScreen(adapter, shot);
    return status;
}

} // namespace brackwell::cli

#include "Simulate.h"

#include "Check.h"
#include "Messages.h"

#include "files/TextFile.h"
#include "sim/Compiler.h"
#include "base/Errors.h"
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

constexpr std::string_view kMilliseconds = "a time from 0 to 2147483647 ms";

// A whole number of milliseconds within 0 to INT32_MAX, or nothing.
std::optional<int64_t> milliseconds(std::string_view text)
{
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const int64_t ms = std::stoll(std::string(text));
    return ms <= INT32_MAX ? std::optional<int64_t>(ms) : std::nullopt;
}

// "FILE.png@MS": the moment is what follows the last '@', when that looks
// like a number (a minus and digits); otherwise the whole text names the file.
ScreenShot screenShotOf(const std::string& text)
{
    const size_t at = text.rfind('@');
    const std::string_view after = at == std::string::npos ? std::string_view() : std::string_view(text).substr(at + 1);
    const std::string_view digits = after.starts_with('-') ? after.substr(1) : after;
    const bool timed = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    const std::string file = timed ? text.substr(0, at) : text;
    if (file.empty())
        throw UserError("--screen takes FILE.png or FILE.png@MS, not '" + text + "'");
    if (!timed)
        return {file, std::nullopt};
    const auto ms = after == digits ? milliseconds(digits) : std::nullopt;
    if (!ms)
        throw UserError("--screen takes FILE.png@MS with " + std::string(kMilliseconds) + ", not '" + text + "'");
    return {file, *ms};
}

// A picture that cannot be written does not stop the run: the rest of what
// was asked for (the other pictures, the slots) is still done, and the
// failure is told at the end.
void writeScreen(const sim::Adapter& adapter, ScreenShot& shot, std::vector<std::string>& failures)
{
    shot.written = true;
    try {
        writeFileAtomically(shot.file, encodePng(sim::picture(adapter.screen(), kScreenScale)));
    } catch (const UserError& e) {
        failures.push_back(e.what());
    }
}

const CLI::Validator& runLength()
{
    static const CLI::Validator validator(
        [](const std::string& text) {
            const auto ms = milliseconds(text);
            return ms && *ms > 0 ? std::string() : "takes 1 to 2147483647 ms, not '" + text + "'";
        },
        "", "MS");
    return validator;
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
        ->type_name("MS")->check(runLength());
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
        // Read as the check reads it: the same encodings and line breaks.
        program = sim::compileScript(joinedLines(readLines(options.script)));
    } catch (const sim::ScriptRejected& e) {
        printProblems(std::cerr, options.script, e.problems(), "error");
        return 1;
    }
    sim::InputPlan plan = planOf(*options.command, *program);
    std::optional<sim::OutputTrace> trace;
    if (options.command->count("--trace") > 0)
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
    std::vector<std::string> failures;
    try {
        while (adapter.now() < runMs) {
            const int64_t ms = adapter.now();
            for (ScreenShot& shot : shots)
                if (shot.at && *shot.at <= ms && !shot.written)
                    writeScreen(adapter, shot, failures);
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
            writeScreen(adapter, shot, failures);
    // An input can start in the last cycle of the run, after that cycle
    // read the controller: the script never saw it.
    if (const sim::PlannedInput* unseen = status == 0 ? plan.firstNeverSeen() : nullptr)
        failures.push_back("'" + unseen->text + "' was never read: the last cycle of the run began before it (the run ends at " +
                           std::to_string(runMs) + " ms); give a longer --run");
    for (const std::string& failure : failures)
        printError(failure);
    return failures.empty() ? status : 1;
}

} // namespace brackwell::cli

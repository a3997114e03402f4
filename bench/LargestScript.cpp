/*
 * Builds what the benchmarks share as a chain: the selection file gives the project, the project
 * the script, the script the compiled program, and the program the slots of a simulated player.
 * Asking for a later link builds the earlier ones on first use; after that the kept object is
 * returned.
 */
#include "LargestScript.h"

#include "description/Catalogue.h"
#include "generator/Generator.h"
#include "sim/Adapter.h"
#include "sim/Compiler.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace brackwell::bench {

namespace {

// The channels of the default button layout that the menu uses.
constexpr int kAim = 7, kOpen = 2, kNext = 14, kForward = 15, kExit = 18;
constexpr int kPressMs = 50;

// Holds the channel for 50 ms, then leaves it released for 50 ms, so that two taps in a row reach
// the script as separate presses.
void tap(sim::Adapter& adapter, int channel)
{
    adapter.setInput(channel, 100);
    adapter.runUntil(adapter.now() + kPressMs);
    adapter.setInput(channel, 0);
    adapter.runUntil(adapter.now() + kPressMs);
}

int32_t toggleOf(const sim::Adapter& adapter, int row)
{
    return adapter.variable("modName_idx", row + 1).value_or(0);
}

// The menu row of the machine speed, whose toggle is its speed; -1 when the
// script has none.
int speedRow(const sim::Program& program)
{
    const sim::Variable* speed = program.global("VM_Speed");
    const sim::Variable* rows = program.global("modName_idx");
    // Row r has its toggle r + 1 places after modName_idx, where toggleOf reads it: with
    // modName_idx at place 10 and VM_Speed at 14, the row is 3.
    return speed && rows ? speed->place - rows->place - 1 : -1;
}

bool wanted(const sim::Program& program, int row, int32_t toggle)
{
    return row == speedRow(program) ? toggle == 1 : toggle != 0;
}

int rowCount(const sim::Program& program) { return program.defines.at("MAX_MODS_COUNT") + 1; }

sim::Slots switchEveryModOn(const std::shared_ptr<const sim::Program>& program)
{
    sim::Adapter adapter(program);
    adapter.runUntil(500);
    adapter.setInput(kAim, 100);
    tap(adapter, kOpen);
    adapter.setInput(kAim, 0);
    adapter.runUntil(adapter.now() + kPressMs);
    for (int row = 0; row < rowCount(*program); ++row) {
        // The toggle is read before each press, so a row already on is left alone. A row still not
        // on after eight presses is passed over here; everyModOn reports it.
        for (int tries = 0; tries < 8 && !wanted(*program, row, toggleOf(adapter, row)); ++tries)
            tap(adapter, kForward);
        tap(adapter, kNext);
    }
    tap(adapter, kExit);
    adapter.runUntil(adapter.now() + 2000);
    return adapter.storage();
}

} // namespace

std::vector<int> largestSelection()
{
    std::ifstream in(BRACKWELL_LARGEST_SELECTION);
    if (!in)
        throw std::runtime_error(std::string("cannot read ") + BRACKWELL_LARGEST_SELECTION);
    std::vector<int> codes;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            codes.push_back(std::stoi(line));
    return codes;
}

void select(Project& project, const std::vector<int>& codes)
{
    for (int code : codes)
        project.store().click(modSwitchName(code));
    // Compared after the last click, since a later code can switch off an earlier one; the order
    // must match too.
    if (project.mods().codes() != codes)
        throw std::runtime_error("the selection switches some of its own mods off");
}

Project& largestProject()
{
    static Project project;
    // The clicks are part of this static's initialisation, so later calls do not click the
    // switches again.
    static const bool selected = (select(project, largestSelection()), true);
    (void)selected;
    return project;
}

const std::vector<std::string>& largestScriptLines()
{
    static const std::vector<std::string> lines = generateScript(largestProject().store(), std::tm{});
    return lines;
}

const std::string& largestScript()
{
    static const std::string text = joinLines(largestScriptLines());
    return text;
}

std::shared_ptr<const sim::Program> largestProgram()
{
    static const std::shared_ptr<const sim::Program> program = sim::compileScript(largestScript());
    return program;
}

const sim::Slots& everyModOn()
{
    static const sim::Slots slots = [] {
        const auto program = largestProgram();
        sim::Slots saved = switchEveryModOn(program);
        // A second adapter starts from the saved slots, so the check covers what was stored, not
        // what the first one held in its variables.
        sim::Adapter check(program, saved);
        check.step();
        for (int row = 0; row < rowCount(*program); ++row)
            if (!wanted(*program, row, toggleOf(check, row)))
                throw std::runtime_error("the menu row " + std::to_string(row) + " did not come on");
        return saved;
    }();
    return slots;
}

} // namespace brackwell::bench

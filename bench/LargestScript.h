#pragma once
#include "sim/Program.h"
#include "sim/Slots.h"
#include "store/Project.h"

#include <memory>
#include <string>
#include <vector>

// The largest script the generator writes, shared by the benchmarks: the
// selection of mods kept in largest-selection.txt (found by
// find_largest_selection), and the slots of a device on which a player
// switched every one of its mods on.
namespace brackwell::bench {

// The codes of the selection file, in its order.
std::vector<int> largestSelection();

// Clicks the codes' switches in order, as a player does; throws
// std::runtime_error when the list does not end up as those codes (a code
// that another one switches off).
void select(Project& project, const std::vector<int>& codes);

// The project with the largest selection and every other setting at its
// design default.
Project& largestProject();

// The script's lines, written at a fixed moment so that its bytes repeat.
const std::vector<std::string>& largestScriptLines();
const std::string& largestScript();
std::shared_ptr<const sim::Program> largestProgram();

// The slots left by a player who opened the menu, stepped every mod to on
// (the machine speed to 8 ms, the first speed beyond the default), and
// left the menu, which saves. Throws std::runtime_error when a mod does not
// come on.
const sim::Slots& everyModOn();

} // namespace brackwell::bench

#pragma once
#include "sim/Program.h"

#include <memory>
#include <string_view>

namespace brackwell::sim {

// Checks a script and compiles it into the form the simulated adapter runs:
// every name resolved to a place, a table entry, a function or a device
// call; defines and other constant expressions folded into numbers.
// Throws ScriptRejected with the check's problems, or with the first thing
// the simulated adapter cannot run.
std::shared_ptr<const Program> compileScript(std::string_view text);

} // namespace brackwell::sim

#pragma once
#include "sim/Program.h"

#include "check/ScriptCheck.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell::sim {

// Checks a script and compiles it into the form the simulated adapter runs:
// every name resolved to a place, a table entry, a function or a device
// call; defines and other constant expressions folded into numbers.
// Throws ScriptRejected with what checkScript finds.
std::shared_ptr<const Program> compileScript(std::string_view text);

} // namespace brackwell::sim

namespace brackwell {

// What the check finds in a script in the device language: the problems of
// reading it (syntax errors, names that nothing declares or declares twice,
// combos and functions used as the other, a second data segment, storage
// slots beyond the device's) and, when there are none, the first thing the
// adapter's compiler refuses (recursion, sizes and values it cannot hold,
// assignments to constants, ...). The check and the simulated adapter judge
// a script alike because this is the one judgement both make. Problems come
// in the order of their places in the text: the first kMaxProblems of them
// and, when there are more, one more at the first left out that tells how many.
std::vector<Problem> checkScript(std::string_view text);
std::vector<Problem> checkScript(const std::vector<std::string>& lines);

} // namespace brackwell::sim

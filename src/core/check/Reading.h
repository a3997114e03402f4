#pragma once
#include "check/ScriptCheck.h"
#include "check/Syntax.h"

#include <string_view>
#include <vector>

namespace brackwell {

// A script read once: its tree and what reading it finds wrong.
// Whatever works on the script afterwards (the simulator's compiler, the
// generator's tools) walks this tree instead of reading the text again. The
// tree points into the text, which must outlive the reading.
struct ScriptReading {
    syntax::Script tree;
    std::vector<Problem> problems;  // syntax errors and names that do not resolve
};

ScriptReading readScript(std::string_view text);

} // namespace brackwell

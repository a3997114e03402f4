#pragma once
#include "check/ScriptCheck.h"

#include <optional>
#include <string>
#include <vector>

namespace brackwell {

// A text of the user's own code stands between lines the generator writes:
// a bracket it leaves open, or closes without opening, or a comment or a
// string it leaves open, upsets the script around it, and the check then
// finds the fault far from the text. Read by itself, the text shows where.
// The first such place, with line and column counted in `lines` (from 1).
std::optional<Problem> unpairedBracket(const std::vector<std::string>& lines);

} // namespace brackwell

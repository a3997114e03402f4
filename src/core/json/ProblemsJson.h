#pragma once
#include "check/ScriptCheck.h"

#include <string>
#include <vector>

namespace brackwell {

// What the check found, as JSON for fronts not written in C++:
// [{line, column, message}] in the order found.
std::string problemsJson(const std::vector<Problem>& problems);

} // namespace brackwell

#pragma once
#include <string>
#include <vector>

namespace brackwell {

struct ScriptContext;

// A name typed into a field (a button role, a toggle or value variable, a
// flag) can clash with another name of the script: another field's, one the
// script declares itself. The check of the finished script finds the clash,
// and the field that holds the name is refused with the check's finding.
// Problems that no such name explains are left to the check's warnings.
// Findings at lines of the user's own code (`userCode`) stay warnings.
void refuseClashingNames(const ScriptContext& ctx, const std::vector<std::string>& script,
                         const std::vector<bool>& userCode);

} // namespace brackwell

#pragma once
#include "Commands.h"
#include "store/Project.h"

namespace brackwell::cli {

// Applies one command-line change to the project. Throws UserError with the
// sentence to print when the name or value does not fit.
void applyChange(Project& project, const Change& change);

// The setting that a change writes: the name it gives, or the selected-mods
// list for a mod set.
std::string changedSetting(const Change& change);

} // namespace brackwell::cli

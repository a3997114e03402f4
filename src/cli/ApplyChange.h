#pragma once
#include "Commands.h"
#include "model/Project.h"

namespace brackwell::cli {

// Applies one command-line change to the project. Throws UserError with the
// sentence to print when the name or value does not fit.
void applyChange(Project& project, const Change& change);

} // namespace brackwell::cli

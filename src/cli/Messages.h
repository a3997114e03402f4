#pragma once
#include "store/Project.h"

#include <CLI/CLI.hpp>

#include <string_view>

namespace brackwell::cli {

// One line on standard error, "brackwell-cli: " first; line breaks inside the
// message become blanks.
void printError(std::string_view message);
void printWarning(std::string_view message);

// The model's warnings (a text cut to its longest length) printed as the window
// shows them in a dialog.
ProjectEvents printedWarnings();

// Refuses an empty file name, which would otherwise mean the program's own
// settings or standard output without the user asking for them.
const CLI::Validator& nonEmptyFileName();

} // namespace brackwell::cli

#pragma once
#include "check/ScriptCheck.h"

#include <CLI/CLI.hpp>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell::cli {

struct CheckOptions {
    CLI::App* command = nullptr;
    std::string file;  // empty: standard input
    bool inputOpen = true;  // whether the program was started with standard input open
};

void addCheck(CLI::App& app, CheckOptions& options);
// Prints every problem of the script; 1 when there is any, 0 when none.
int runCheck(const CheckOptions& options);

// One line per problem: FILE:LINE:COLUMN: SEVERITY: MESSAGE.
void printProblems(std::ostream& out, std::string_view file, const std::vector<Problem>& problems,
                   std::string_view severity);

} // namespace brackwell::cli

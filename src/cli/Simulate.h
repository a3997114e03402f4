#pragma once
#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

namespace brackwell::cli {

struct SimulateOptions {
    CLI::App* command = nullptr;
    std::string script;
    std::optional<int> runMs;  // none: until a second after the last input
    std::string slotFile;
    std::vector<std::string> screens;  // FILE.png or FILE.png@MS
    std::string trace;
};

void addSimulate(CLI::App& app, SimulateOptions& options);
// Runs the script on the simulated adapter; 1 when the script cannot run or
// stops.
int runSimulate(const SimulateOptions& options);

} // namespace brackwell::cli

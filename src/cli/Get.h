#pragma once
#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace brackwell::cli {

struct GetOptions {
    CLI::App* command = nullptr;
    std::string settings;
    std::vector<std::string> names;
};

// `get`: prints the values of settings as the window would show them after
// opening: a switch as on or off, a choice as its index, a text as it is, and
// a list or code text as its lines.
void addGet(CLI::App& app, GetOptions& options);
int runGet(GetOptions& options);

} // namespace brackwell::cli

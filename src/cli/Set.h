#pragma once
#include <CLI/CLI.hpp>

#include <string>

namespace brackwell::cli {

struct SetOptions {
    CLI::App* command = nullptr;
    std::string settings;
    std::string share;  // a setup code, applied before the other changes
};

// `set`: opens the settings as the window does, applies the changes in the
// order given and saves them as the window does when it closes.
void addSet(CLI::App& app, SetOptions& options);
int runSet(SetOptions& options);

} // namespace brackwell::cli

#pragma once
#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace brackwell::cli {

// A change to apply to the project, in command-line order.
struct Change {
    enum Kind { Click, Set, SetFile, Mods } kind;
    std::string argument;
};

// Adds --click, --set, --set-file and --mods to a command.
void addChangeOptions(CLI::App& command);
// The changes given to `command`, in the order they were written.
std::vector<Change> orderedChanges(CLI::App& command);


} // namespace brackwell::cli

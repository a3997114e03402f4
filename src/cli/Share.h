#pragma once
#include <CLI/CLI.hpp>

#include <string>

namespace brackwell::cli {

struct ShareOptions {
    CLI::App* command = nullptr;
    std::string settings;
};

// `share`: prints the setup code of the settings, which `set --share` and
// the window's "Paste setup code" apply.
void addShare(CLI::App& app, ShareOptions& options);
int runShare(ShareOptions& options);

} // namespace brackwell::cli

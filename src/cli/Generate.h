#pragma once
#include <CLI/CLI.hpp>

#include <string>

namespace brackwell::cli {

struct GenerateOptions {
    CLI::App* command = nullptr;
    std::string settings;
    std::string output;
};

void addGenerate(CLI::App& app, GenerateOptions& options);
int runGenerate(GenerateOptions& options);

} // namespace brackwell::cli

#pragma once
#include <CLI/CLI.hpp>

#include <string>

namespace brackwell::cli {

struct GenerateOptions {
    CLI::App* command = nullptr;
    std::string settings;
    std::string output;
    bool anyway = false;  // write a script that the check refuses
};

void addGenerate(CLI::App& app, GenerateOptions& options);
int runGenerate(GenerateOptions& options);

} // namespace brackwell::cli

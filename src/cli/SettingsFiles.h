#pragma once
#include "files/SettingsLocation.h"
#include "store/Project.h"

#include <CLI/CLI.hpp>

#include <string>

namespace brackwell::cli {

// Adds --settings to a command.
void addSettingsOption(CLI::App& command, std::string& settings);

// The settings files a command works on: the file given with --settings and its
// companions beside it, or the program's own files, which the window uses too.
SettingsLocation settingsLocation(const std::string& settingsOption);

// Reads the settings into the project as the window does when it opens. Each
// problem of the start (a file that could not be read, and what was done
// instead) is told once on standard error; the command goes on.
void loadSettingsAtStart(Project& project, const SettingsLocation& where);

} // namespace brackwell::cli

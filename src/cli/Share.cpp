/*
 * Loads the settings and prints their setup code as one line on standard output.
 */
#include "Share.h"

#include "Messages.h"
#include "SettingsFiles.h"

#include "base/Errors.h"
#include "share/SetupCode.h"

#include <iostream>

namespace brackwell::cli {

void addShare(CLI::App& app, ShareOptions& options)
{
    CLI::App* cmd = app.add_subcommand(
        "share", "Print the setup code of the settings: every setting that differs from its default, in one line");
    addSettingsOption(*cmd, options.settings);
    options.command = cmd;
}

int runShare(ShareOptions& options)
{
    Project project(printedWarnings());
    loadSettingsAtStart(project, settingsLocation(options.settings));
    // The flush has to come before the test, or buffered output could fail after the command has
    // returned 0.
    std::cout << setupCodeOf(project) << '\n' << std::flush;
    if (!std::cout)
        throw UserError("Cannot write the setup code to standard output.");
    return 0;
}

} // namespace brackwell::cli

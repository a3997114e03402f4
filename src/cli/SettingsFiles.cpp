/*
 * Gives the commands one way to choose and load settings: the option fills a string, the string
 * becomes a location, and the problems that loading returns are printed without ending the
 * command.
 */
#include "SettingsFiles.h"

#include "Messages.h"

#include "formats/SettingsFile.h"
#include "formats/StartupReport.h"

namespace brackwell::cli {

void addSettingsOption(CLI::App& command, std::string& settings)
{
    command.add_option("--settings", settings, "Use this settings file instead of the program's own")
        ->type_name("FILE")
        ->check(nonEmptyFileName());
}

SettingsLocation settingsLocation(const std::string& settingsOption)
{
    // Empty means the option was not given, since its validator refuses an empty name.
    if (!settingsOption.empty())
        return settingsAt(settingsOption);
    return programSettings(runningExecutable(nullptr));
}

void loadSettingsAtStart(Project& project, const SettingsLocation& where)
{
    for (const std::string& message : distinctProblems(loadSettings(project, where)))
        printError(message);
}

} // namespace brackwell::cli

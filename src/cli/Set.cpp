#include "Set.h"

#include "ApplyChange.h"
#include "Messages.h"
#include "SettingsFiles.h"

#include "model/SettingsFile.h"

namespace brackwell::cli {

void addSet(CLI::App& app, SetOptions& options)
{
    CLI::App* cmd = app.add_subcommand("set", "Change settings and keep them for the window and later commands");
    addSettingsOption(*cmd, options.settings);
    addChangeOptions(*cmd);
    options.command = cmd;
}

int runSet(SetOptions& options)
{
    const SettingsLocation where = settingsLocation(options.settings);
    // From the read to the save no other program saves these settings, so
    // that two changes made at once are both kept.
    const SettingsLock lock(where);
    Project project(printedWarnings());
    loadSettingsAtStart(project, where);
    for (const Change& change : orderedChanges(*options.command))
        applyChange(project, change);
    saveSettings(project, where, lock);
    return 0;
}

} // namespace brackwell::cli

#include "Set.h"

#include "ApplyChange.h"
#include "Messages.h"
#include "SettingsFiles.h"

#include "model/KeptSettings.h"
#include "model/SelectedMods.h"
#include "model/SettingsFile.h"

#include <algorithm>

namespace brackwell::cli {

namespace {

// Names on standard error the changed settings that the settings file does
// not keep; 1 when there are any, as the user's change did not last.
int reportNotKept(const Project& project, const SettingsLocation& where, const std::vector<Change>& changes)
{
    std::vector<std::string> names;
    for (const Change& change : changes)
        names.push_back(changedSetting(change));
    const std::vector<std::string> lost = settingsNotKept(project, where, names);
    if (lost.empty())
        return 0;
    std::string list;
    for (const std::string& name : lost)
        list += (list.empty() ? "" : ", ") + name;
    const bool selection =
        std::any_of(lost.begin(), lost.end(), [](const std::string& name) { return isSelectionSetting(name); });
    printError("The settings file does not keep " + list + ": " +
               (lost.size() == 1 ? "this change is" : "these changes are") + " lost when the command ends." +
               (selection ? " The selected MODs are kept while led_SaveSelctedMODS is on." : ""));
    return 1;
}

} // namespace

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
    const std::vector<Change> changes = orderedChanges(*options.command);
    for (const Change& change : changes)
        applyChange(project, change);
    saveSettings(project, where, lock);
    return reportNotKept(project, where, changes);
}

} // namespace brackwell::cli

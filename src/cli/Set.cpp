#include "Set.h"

#include "ApplyChange.h"
#include "Messages.h"
#include "SettingsFiles.h"

#include "formats/KeptSettings.h"
#include "formats/SettingsFile.h"
#include "share/SetupCode.h"
#include "store/SelectedMods.h"

#include <algorithm>
#include <iostream>

namespace brackwell::cli {

namespace {

// Names on standard error the changed settings that the settings file does
// not keep; 1 when there are any, as the user's change did not last.
int reportNotKept(const Project& project, const SettingsLocation& where, const std::vector<std::string>& names)
{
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
               (selection ? std::string(" The selected MODs are kept while ") + kSaveSelectedMods + " is on." : ""));
    return 1;
}

// Applies a setup code, telling on standard output what it changes, and
// returns the names of the settings it changed.
std::vector<std::string> applySetupCode(Project& project, const std::string& code)
{
    const SetupChange change = readSetupCode(project, code);
    std::cout << describeSetupChange(change) << '\n';
    applySetupChange(project, change);
    std::vector<std::string> names = change.changed;
    if (change.modsChange)
        names.emplace_back("LB_Mods");
    return names;
}

} // namespace

void addSet(CLI::App& app, SetOptions& options)
{
    CLI::App* cmd = app.add_subcommand("set", "Change settings and keep them for the window and later commands");
    addSettingsOption(*cmd, options.settings);
    cmd->add_option("--share", options.share,
                    "Apply a setup code (from share) before the other changes: it replaces the setup and tells what changed")
        ->type_name("CODE");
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
    std::vector<std::string> changed;
    if (options.command->count("--share") > 0)
        changed = applySetupCode(project, options.share);
    for (const Change& change : orderedChanges(*options.command)) {
        applyChange(project, change);
        changed.push_back(changedSetting(change));
    }
    saveSettings(project, where, lock);
    return reportNotKept(project, where, changed);
}

} // namespace brackwell::cli

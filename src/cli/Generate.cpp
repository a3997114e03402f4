/*
 * Builds the script from the loaded settings plus the changes on the command line and writes it to
 * a file or to standard output. The settings are loaded first, the changes are applied in order,
 * and the script is then generated and checked. Writing comes last, so that findings can end the
 * command with status 1 before the output is touched. The command has no step that saves the
 * changed settings.
 */
#include "ApplyChange.h"
#include "Generate.h"
#include "Messages.h"
#include "SettingsFiles.h"
#include "StandardStreams.h"

#include "base/Errors.h"
#include "base/Printable.h"
#include "description/Catalogue.h"
#include "files/TextFile.h"
#include "generator/Generator.h"
#include "store/SelectedMods.h"

#include <iostream>

namespace brackwell::cli {

// The parser writes into options by reference, so options must outlive the parse. The changes have
// no field there: runGenerate reads them back through options.command.
void addGenerate(CLI::App& app, GenerateOptions& options)
{
    CLI::App* cmd = app.add_subcommand("generate", "Write the script for the current settings");
    addSettingsOption(*cmd, options.settings);
    cmd->add_option("-o,--output", options.output, "Write the script to FILE instead of standard output (-)")
        ->type_name("FILE")
        ->check(nonEmptyFileName());
    cmd->add_flag("--write-anyway", options.anyway,
                  "Write the script even when the check finds problems in it (they are then warnings)");
    addChangeOptions(*cmd);
    options.command = cmd;
}

namespace {

// "<script>:LINE:COLUMN: error: User MOD 56, main code, line 3: MESSAGE": the
// line of the written script, then the place the user typed it.
void printFindings(const std::vector<Finding>& findings, std::string_view severity)
{
    for (const Finding& f : findings)
        std::cerr << "<script>:" << f.problem.line << ':' << f.problem.column << ": " << severity << ": "
                  << printable(f.text()) << '\n';
}

} // namespace

int runGenerate(GenerateOptions& options)
{
    Project project(printedWarnings());
    loadSettingsAtStart(project, settingsLocation(options.settings));
    // A change that does not fit throws UserError out of this loop, before there is a script or
    // any output.
    for (const Change& change : orderedChanges(*options.command))
        applyChange(project, change);
    const CheckedScript checked = generateCheckedScript(project.store(), scriptTime());
    // The notice and the findings go to standard error, so that standard output carries nothing
    // but the script.
    if (const std::string notice = switchesOutOfStepNotice(project.store()); !notice.empty())
        printWarning(notice);
    // What the check finds here lies in the user's own texts: the generator
    // refuses everything a setting explains before it writes.
    printFindings(checked.findings, options.anyway ? "warning" : "error");
    // With --write-anyway the same findings are printed as warnings, the script is written and the
    // status is 0.
    if (!checked.findings.empty() && !options.anyway) {
        printError("The script check found " + std::to_string(checked.findings.size()) +
                   (checked.findings.size() == 1 ? " problem" : " problems") +
                   ", so nothing was written. Correct them, or give --write-anyway to write the script as it is.");
        return 1;
    }
    const std::string script = joinLines(checked.lines);
    if (options.output.empty() || options.output == "-") {
        std::cout << script;
        // The flush brings out a failed write, such as on a full disk, as an OutputError; without
        // it the command could return 0 for a script cut short.
        finishStandardOutput();
    } else {
        writeFileAtomically(options.output, script);
    }
    return 0;
}

} // namespace brackwell::cli

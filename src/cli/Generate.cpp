#include "ApplyChange.h"
#include "Check.h"
#include "Generate.h"
#include "Messages.h"
#include "SettingsFiles.h"

#include "files/TextFile.h"
#include "generator/Generator.h"
#include "model/Catalogue.h"
#include "model/Errors.h"

#include <iostream>

namespace brackwell::cli {

void addGenerate(CLI::App& app, GenerateOptions& options)
{
    CLI::App* cmd = app.add_subcommand("generate", "Write the script for the current settings");
    addSettingsOption(*cmd, options.settings);
    cmd->add_option("-o,--output", options.output, "Write the script to FILE instead of standard output (-)")
        ->type_name("FILE")
        ->check(nonEmptyFileName());
    addChangeOptions(*cmd);
    options.command = cmd;
}

int runGenerate(GenerateOptions& options)
{
    Project project(printedWarnings());
    loadSettingsAtStart(project, settingsLocation(options.settings));
    for (const Change& change : orderedChanges(*options.command))
        applyChange(project, change);
    const std::vector<std::string> lines = generateScript(project.store());
    if (const std::string notice = switchesOutOfStepNotice(project.store()); !notice.empty())
        printWarning(notice);
    // What the check finds here lies in the user's own code texts: the
    // generator refuses everything else before it writes.
    printProblems(std::cerr, "<script>", checkScript(lines), "warning");
    const std::string script = joinLines(lines);
    if (options.output.empty() || options.output == "-") {
        std::cout << script << std::flush;
        if (!std::cout)
            throw UserError("Cannot write the script to standard output.");
    } else {
        writeFileAtomically(options.output, script);
    }
    return 0;
}

} // namespace brackwell::cli

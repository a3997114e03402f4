#include "ApplyChange.h"
#include "Generate.h"
#include "SettingsFiles.h"

#include "files/TextFile.h"
#include "generator/Generator.h"

#include <iostream>

namespace brackwell::cli {

void addGenerate(CLI::App& app, GenerateOptions& options)
{
    CLI::App* cmd = app.add_subcommand("generate", "Write the script for the current settings");
    addSettingsOption(*cmd, options.settings);
    cmd->add_option("-o,--output", options.output, "Write the script to FILE instead of standard output")
        ->type_name("FILE");
    addChangeOptions(*cmd);
    options.command = cmd;
}

int runGenerate(GenerateOptions& options)
{
    Project project;
    loadSettingsAtStart(project, settingsLocation(options.settings));
    for (const Change& change : orderedChanges(*options.command))
        applyChange(project, change);
    const std::string script = joinLines(generateScript(project.store()));
    if (options.output.empty())
        std::cout << script;
    else
        writeFileAtomically(options.output, script);
    return 0;
}

} // namespace brackwell::cli

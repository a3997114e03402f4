/*
 * Prints the values of the named settings in the order the names were given. All names are looked
 * up before the first value is printed, and the kind of each setting decides the form of its
 * value.
 */
#include "Get.h"

#include "Messages.h"
#include "SettingsFiles.h"

#include <iostream>

namespace brackwell::cli {

namespace {

void print(std::ostream& out, const Setting& s)
{
    // There is no default case: a kind that is not listed prints nothing, so a new kind needs a
    // case here.
    switch (s.kind()) {
    case Kind::Switch:
        out << (s.on() ? "on" : "off") << '\n';
        break;
    case Kind::TextField:
    case Kind::PlainField:
    case Kind::NameField:
    case Kind::Caption:
        out << s.text() << '\n';
        break;
    case Kind::ChoiceList:
    case Kind::ColourChoice:
    case Kind::PlainChoice:
    case Kind::OptionGroup:
        out << s.index() << '\n';
        break;
    case Kind::CodeText:
    case Kind::PlainText:
    case Kind::ItemList:
    case Kind::PlainList:
        // An empty list prints nothing at all, while an empty text above still prints a blank
        // line.
        for (const std::string& line : s.lines())
            out << line << '\n';
        break;
    }
}

} // namespace

void addGet(CLI::App& app, GetOptions& options)
{
    CLI::App* cmd = app.add_subcommand("get", "Print settings, each value on its own line (a list on one line per item)");
    addSettingsOption(*cmd, options.settings);
    cmd->add_option("NAME", options.names, "Names of the settings to print")->required();
    options.command = cmd;
}

int runGet(GetOptions& options)
{
    Project project(printedWarnings());
    loadSettingsAtStart(project, settingsLocation(options.settings));
    // These point at settings held by the project's store, so project must stay alive until they
    // are printed.
    std::vector<const Setting*> found;
    for (const std::string& name : options.names)
        found.push_back(&project.store().at(name));  // every name is checked before anything is printed
    for (const Setting* s : found)
        print(std::cout, *s);
    return 0;
}

} // namespace brackwell::cli

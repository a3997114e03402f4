#include "ApplyChange.h"

#include "Messages.h"

#include "base/Printable.h"
#include "files/TextFile.h"
#include "model/Errors.h"
#include "model/FieldForm.h"
#include "model/SavedFiles.h"
#include "model/Text.h"

namespace brackwell::cli {

namespace {

std::pair<std::string, std::string> splitAssignment(const std::string& text, const char* option)
{
    auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0)
        throw UserError(std::string(option) + " expects NAME=VALUE, not '" + printable(text) + "'.");
    return {text.substr(0, eq), text.substr(eq + 1)};
}

void setValue(Store& store, const std::string& name, const std::string& value)
{
    Setting& s = store.at(name);
    switch (s.kind()) {
    case Kind::Switch:
        if (value == "on" || value == "1" || value == "true")
            store.setOn(s, true);
        else if (value == "off" || value == "0" || value == "false")
            store.setOn(s, false);
        else
            throw UserError("The switch '" + s.name() + "' takes on or off, not '" + printable(value) + "'.");
        break;
    case Kind::TextField:
    case Kind::PlainField:
    case Kind::NameField:
    case Kind::Caption:
        store.setText(s, value);
        break;
    case Kind::ChoiceList:
    case Kind::ColourChoice:
    case Kind::PlainChoice:
    case Kind::OptionGroup:
    case Kind::ItemList: {
        const int index = toInt(value);
        if (const std::string problem = indexProblem(s.def(), s.items().size(), index); !problem.empty())
            throw UserError("The setting '" + s.name() + "' (" + controlPlace(s.def()) + ") takes " + problem +
                            ", not " + value + ".");
        store.setIndex(s, index);
        break;
    }
    case Kind::CodeText:
    case Kind::PlainText:
    case Kind::PlainList:
        store.setItems(s, split(value, '\n'));
        break;
    }
}

} // namespace

std::string changedSetting(const Change& change)
{
    switch (change.kind) {
    case Change::Click:
        return change.argument;
    case Change::Set:
        return splitAssignment(change.argument, "--set").first;
    case Change::SetFile:
        return splitAssignment(change.argument, "--set-file").first;
    case Change::Mods:
        return "LB_Mods";
    }
    return {};
}

void applyChange(Project& project, const Change& change)
{
    Store& store = project.store();
    switch (change.kind) {
    case Change::Click: {
        Setting& s = store.at(change.argument);
        if (s.kind() != Kind::Switch)
            throw UserError("'" + s.name() + "' is a " + std::string(kindName(s.kind())) + "; only switches can be clicked.");
        store.click(s);
        break;
    }
    case Change::Set: {
        auto [name, value] = splitAssignment(change.argument, "--set");
        setValue(store, name, value);
        project.indexChosen(name);  // a choice on the command line acts as in the window
        break;
    }
    case Change::SetFile: {
        auto [name, path] = splitAssignment(change.argument, "--set-file");
        Setting& s = store.at(name);
        if (s.kind() == Kind::CodeText || s.kind() == Kind::PlainText || s.kind() == Kind::ItemList ||
            s.kind() == Kind::PlainList)
            store.setItems(s, readLines(path));
        else
            throw UserError("'" + s.name() + "' is a " + std::string(kindName(s.kind())) +
                            "; --set-file takes code, text and list settings.");
        break;
    }
    case Change::Mods:
        if (const std::string notice = loadModSet(project, change.argument); !notice.empty())
            printWarning(notice);
        break;
    }
}

} // namespace brackwell::cli

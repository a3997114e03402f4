/*
 * Carries out one command-line change on a project. The kind of the change picks the branch, and
 * for a click, a value or a file the kind of the setting then decides what is accepted. A change
 * refused here throws UserError before the store is altered, while text that must be converted to
 * be kept goes in with a warning. changedSetting reads the same argument but only tells which
 * setting the change names.
 */
#include "ApplyChange.h"

#include "Messages.h"

#include "base/Errors.h"
#include "base/Printable.h"
#include "base/Text.h"
#include "description/FieldForm.h"
#include "files/Encoding.h"
#include "files/IniFile.h"
#include "files/TextFile.h"
#include "formats/SavedFiles.h"

namespace brackwell::cli {

namespace {

// Cuts at the first equals sign, so "a=b=c" gives the name "a" and the value "b=c". The value may
// be empty, the name may not; option serves only the message.
std::pair<std::string, std::string> splitAssignment(const std::string& text, const char* option)
{
    auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0)
        throw UserError(std::string(option) + " expects NAME=VALUE, not '" + printable(text) + "'.");
    return {text.substr(0, eq), text.substr(eq + 1)};
}

// A text given on the command line in the form the settings keep it, with a
// warning that says what is kept when that is not what was given.
std::string keptText(const Setting& s, const std::string& value)
{
    const std::string kept = IniFile::keptForm(value);
    // Valid UTF-8 that still differs from its kept form is put down to line breaks, anything else
    // to the encoding.
    if (kept != value)
        printWarning("The value given for " + s.name() + " is kept as " + quotedForMessage(kept) + ": " +
                     (isValidUtf8(value) ? "a line break cannot be part of it, so each one is a blank."
                                         : "it is not UTF-8, so it was read as Windows-1252."));
    return kept;
}

// Lines given on the command line; text that is not UTF-8 is read as
// Windows-1252, as a file of such lines would be.
std::vector<std::string> keptLines(const Setting& s, const std::string& value)
{
    if (isValidUtf8(value))
        return splitLines(value);
    const std::string text = windows1252ToUtf8(value);
    printWarning("The value given for " + s.name() + " is not UTF-8, so it was read as Windows-1252: " +
                 quotedForMessage(text) + ".");
    return splitLines(text);
}

void setValue(Store& store, const std::string& name, const std::string& value)
{
    Setting& s = store.at(name);
    // There is no default branch: a new Kind needs a case here, or its value would be dropped
    // without an error.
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
        store.setText(s, keptText(s, value));
        break;
    case Kind::ChoiceList:
    case Kind::ColourChoice:
    case Kind::PlainChoice:
    case Kind::OptionGroup:
    case Kind::ItemList: {
        // Choices and lists are set by index, not by the text of an item. An empty answer from
        // indexProblem means that the index fits; otherwise it is the part of the message that
        // says what would.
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
        store.setItems(s, keptLines(s, value));
        break;
    }
}

} // namespace

// The name is not looked up, so it may be one the store does not have. A malformed assignment
// throws UserError here just as in applyChange.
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
        // The value goes in first, so that indexChosen finds it in the store; a refused value
        // throws and never gets that far.
        setValue(store, name, value);
        project.indexChosen(name);  // a choice on the command line acts as in the window
        break;
    }
    case Change::SetFile: {
        auto [name, path] = splitAssignment(change.argument, "--set-file");
        Setting& s = store.at(name);
        // The kind is tested before the file is read. An ItemList has its items replaced here,
        // whereas --set picks one of them by index.
        if (s.kind() == Kind::CodeText || s.kind() == Kind::PlainText || s.kind() == Kind::ItemList ||
            s.kind() == Kind::PlainList)
            store.setItems(s, readPlainTextLines(path));  // a picture or a binary is refused, not saved
        else
            throw UserError("'" + s.name() + "' is a " + std::string(kindName(s.kind())) +
                            "; --set-file takes code, text and list settings.");
        break;
    }
    case Change::Mods:
        // A notice does not stop the command: it is printed as a warning, and an empty one means
        // there is nothing to tell.
        if (const std::string notice = loadModSet(project, change.argument); !notice.empty())
            printWarning(notice);
        break;
    }
}

} // namespace brackwell::cli

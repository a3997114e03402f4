#pragma once
#include "usermods/UserMods.h"

#include <string>
#include <string_view>
#include <vector>

// The one table of what the fronts' own buttons do to the project, by the
// action key that the description's parts name. A front binds a key to its
// own steps around it (a file dialog, the clipboard, a message) and runs it here.
namespace brackwell {

class Project;

// What an action takes beside the project.
struct ActionInput {
    std::string argument;  // the part's: a setting, a weapon slot, a user mod's code, a part of a script
    std::string file;      // the file the user picked
    std::string text;      // the text the user selected
};

struct ActionResult {
    std::string notice;  // what the user should know, such as mods of a loaded set that exclude each other
    ModifyButton modify = ModifyButton::Unchanged;  // what "Modify Current" does next
};

struct Action {
    std::string_view key;
    // Null for a step that is the front's alone: generating and copying the
    // script, opening a link, showing or hiding a setting, working the Preview.
    ActionResult (*run)(Project&, const ActionInput&);
};

// Every action, by key.
const std::vector<Action>& actionTable();
// The action of that key, or null.
const Action* findAction(std::string_view key);
// Runs the action of that key. Errors for the user are UserErrors; a key
// that the table lacks, or that names a front's own step, is a fault of the
// front and raises std::logic_error.
ActionResult runAction(Project& project, std::string_view key, const ActionInput& input);

} // namespace brackwell

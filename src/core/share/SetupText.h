#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

class Project;
class Setting;

// A setup: every setting of the player's that differs from its design
// default, as plain text before it is compressed into a setup code. It holds
// what the settings file and its companions keep (texts, choices, switches,
// the user mods' code and option lists, the selected MODs in their order),
// and not what belongs to this computer (where the window was, the path of
// the last button layout file) or what follows from the list of selected
// MODs (the MOD switches and the list's display).
//
// The text: a first line "Brackwell setup VERSION", then one line per
// setting: its name, a letter for the part of it held ('s' a switch, "1" or
// "0"; 't' a text; 'i' an index; 'l' lines, one field per line), and the
// fields, each after a tab. Backslash, tab and line feed inside a field are
// written "\\", "\t" and "\n".

// Whether a setup carries this setting.
bool inSetup(const Setting& s);

// One setting's value as a setup holds it.
struct SetupValue {
    std::string name;
    char part = 't';
    std::vector<std::string> fields;

    bool operator==(const SetupValue&) const = default;
};

struct SetupText {
    std::string madeBy;  // the version of the program that wrote it
    std::vector<SetupValue> values;
};

// The project's current setup.
std::string setupText(const Project& project);
// Throws UserError when the text is not a setup's.
SetupText parseSetupText(std::string_view text);

// The value a setting holds now, as a setup would hold it.
SetupValue currentValue(const Setting& s);
// Its design default, as a setup would hold it.
SetupValue defaultValue(const Setting& s);

} // namespace brackwell

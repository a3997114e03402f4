#pragma once
#include "share/SetupText.h"

#include <string>
#include <vector>

namespace brackwell {

class Project;
struct PackedSetup;

// What applying a setup does to a project, told before it is done. The setup
// replaces the player's: every setting it carries takes its value, every
// other setting a setup carries takes its design default.
struct SetupChange {
    std::string madeBy;                   // the version that wrote the setup
    std::vector<SetupValue> values;       // each setting's value after the change, the selection apart
    std::vector<int> mods;                // the MODs selected after it, in their order
    std::vector<std::string> changed;     // the settings whose value changes, the selection apart
    bool modsChange = false;              // whether the list of selected MODs changes
    std::vector<std::string> notApplied;  // what of the setup this version has no place for
};

// What the setup would change in the project. A setting or a MOD that this
// version does not have, or a value that does not fit its setting here, is
// named in `notApplied` and left out.
SetupChange setupChange(const Project& project, const SetupText& setup);

// What a setup code would change, its text uncompressed by the caller (the
// page uses the browser's decompressor); `text` is nothing when it did not
// uncompress. Throws UserError, with the sentence for the player, when the
// text is not the one the code was made of or not a setup's.
SetupChange setupChangeOf(const Project& project, const PackedSetup& packed, const std::string* text);

// For the player, before or after: how many settings change, which MODs are
// selected, and what could not be applied.
std::string describeSetupChange(const SetupChange& change);

// Makes the change as one step: the settings, then the list of selected MODs
// (their switches follow it), then the console's buttons in every button
// choice.
void applySetupChange(Project& project, const SetupChange& change);

} // namespace brackwell

#pragma once
#include "generator/ScriptFindings.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace brackwell {

class Store;

// What "G E N E R A T E" gives the user: the script for the clipboard, what
// the check finds in it, and the message that tells the user what to do next.
// A script with findings is not the user's to paste as it is: the fronts show
// the findings and copy it only when the user chooses to anyway.
struct Generation {
    std::vector<std::string> lines;
    std::string script;  // the lines joined
    std::vector<Finding> findings;
    std::string message;  // the confirmation after copying
    int32_t layoutMark = 0;  // of the script's saved slots: kept once the script is copied
};

// Writes the script, checks it, and settles what writing it leaves for the
// next script (the profile colours). Throws NothingToGenerate, or the
// UserError that stopped the generation.
Generation generateForUser(Store& store, const std::tm& when);

// The confirmation after a generation: the copied message, then what the user
// should know: each notice that is not empty, in the order given.
std::string copiedMessage(const std::vector<std::string>& notices);

} // namespace brackwell

#pragma once
#include "check/ScriptCheck.h"

#include <ctime>
#include <string>
#include <vector>

namespace brackwell {

class Store;

// What "G E N E R A T E" gives the user: the script for the clipboard, the
// check's findings in it, and the message that tells the user what to do
// next (listing the first findings).
struct Generation {
    std::vector<std::string> lines;
    std::string script;  // the lines joined
    std::vector<Problem> problems;
    std::string message;
};

// Writes the script, checks it, and settles what writing it leaves for the
// next script (the profile colours). Throws NothingToGenerate, or the
// UserError that stopped the generation.
Generation generateForUser(Store& store, const std::tm& when);

// The confirmation after a generation: what the user should know about the
// mod switches (see switchesOutOfStepNotice), then the first findings of the check.
std::string copiedMessage(const std::string& notice, const std::vector<Problem>& problems);

} // namespace brackwell

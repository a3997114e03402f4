#pragma once
#include <string>
#include <vector>

namespace brackwell {

// The problems met while the program starts (files that could not be read,
// and what was done instead) are told to the user once, together, when the
// start is over, by the window and the command line alike.

// The problems in the order met, each told once.
std::vector<std::string> distinctProblems(const std::vector<std::string>& problems);

// The one message that tells them all; empty when there were none.
std::string startupReport(const std::vector<std::string>& problems);

} // namespace brackwell

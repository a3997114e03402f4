#pragma once
#include "share/SetupChange.h"

#include <string>
#include <string_view>

namespace brackwell {

class Project;

// A setup shared as a short text: the project's setup (share/SetupText.h)
// compressed, checked and written in the URL-safe alphabet (share/SetupFrame.h).
std::string setupCodeOf(const Project& project);

// What the code would change in the project. Throws UserError, with the
// sentence for the player, when the text is not a setup code or is damaged;
// nothing is changed then.
SetupChange readSetupCode(const Project& project, std::string_view code);

} // namespace brackwell

#pragma once
#include <QString>

namespace brackwell {
class Project;
}

namespace brackwell::gui {

class SetupCodePrompt;

// Puts the project's setup code on the clipboard; returns the sentence for
// the status line.
QString copySetupCode(const Project& project);

// Asks for a setup code, the clipboard's text in the field, telling what it
// changes, and applies the one the user chooses as one step. Returns the
// sentence for the status line, empty when the user declined. Throws
// UserError, with the sentence for the player, when the code is refused;
// nothing is changed then.
QString pasteSetupCode(Project& project, SetupCodePrompt& prompt);

} // namespace brackwell::gui

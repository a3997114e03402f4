#pragma once
#include "check/ScriptCheck.h"

#include <string>
#include <vector>

namespace brackwell {

class Store;
struct ScriptContext;
struct WrittenScript;

// A problem of the finished script, told where the user can mend it: at the
// line of the text the user typed (a user mod's code, the merged existing
// script, art, picture data), or, for a line the generator wrote that no
// setting explains, at that line of the script.
struct Finding {
    Problem problem;      // where the check found it in the whole script
    std::string place;    // "User MOD 56, main code, line 3", or "Script, line 812"
    std::string message;  // the check's words; a line they name is told the same way
    // Where the window takes the user: the control, and the line and column
    // in its text (from 1; 0 for the control as a whole).
    std::string setting;
    int line = 0;
    int column = 0;

    // "User MOD 56, main code, line 3: 'ADS_BTN' is not declared"
    std::string text() const { return place + ": " + message; }
};

// Checks the written script. Problems that a name typed into a field
// explains stop the generation with a SettingRefused (see NameClashes);
// the others are returned, told at the lines of the user's texts.
std::vector<Finding> checkWrittenScript(const ScriptContext& ctx, const WrittenScript& script);

// What a front tells when the check refuses the script: how many problems,
// then each of them (the first `shown`), and that nothing was copied.
std::string findingsReport(const std::vector<Finding>& findings, size_t shown = 10);

} // namespace brackwell

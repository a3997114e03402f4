#pragma once
#include "generator/ScriptFindings.h"
#include "base/Errors.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace brackwell {

class Store;

// Raised when the selected list is empty: there is nothing to generate.
class NothingToGenerate : public UserError {
public:
    NothingToGenerate() : UserError("There is no MODS selected so nothing to generate !") {}
};

// The confirmation shown after the script was placed on the clipboard.
inline constexpr const char* kCopiedMessage =
    "Script was copied to the Clipboard memory.\n"
    "Open KESTO Studio and press Ctr+N, then Paste Script - short cut : Ctr+V ";

// The moment written into the header: SOURCE_DATE_EPOCH (UTC) when set,
// so a script can be reproduced byte for byte, otherwise the local clock.
// Throws UserError naming the variable when it is not a number of seconds.
std::tm scriptTime();
// The broken-down time of a count of seconds since 1970, read as UTC. A front
// that has the user's clock at hand passes local seconds (UTC plus the zone's
// offset) and gets the local time.
std::tm timeAt(long long seconds);

// A written script and what the check finds in it, told at the lines of the
// user's own texts (see checkWrittenScript).
struct CheckedScript {
    std::vector<std::string> lines;
    std::vector<Finding> findings;
    int32_t layoutMark = 0;  // of its saved slots (see slotLayoutMark)
};

// Writes the whole script for the current settings and checks it. Reads the
// store only. Throws NothingToGenerate, or a UserError that stops the
// generation: every refusal a setting explains names that setting.
CheckedScript generateCheckedScript(const Store& store, const std::tm& when);

// The lines alone, for callers that check or run the script themselves.
std::vector<std::string> generateScript(const Store& store, const std::tm& when);
inline std::vector<std::string> generateScript(const Store& store) { return generateScript(store, scriptTime()); }

// Lines joined with line feeds, ending with one.
std::string joinLines(const std::vector<std::string>& lines);

} // namespace brackwell

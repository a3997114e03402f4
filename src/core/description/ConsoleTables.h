#pragma once
#include <string>
#include <vector>

namespace brackwell {

// Controller identifiers of each console by position. The same position is
// the same physical button on every console, so a choice survives a change
// of console.
enum class Console { XB360 = 0, XB1 = 1, PS4 = 2, PS3 = 3, Switch = 4 };

const std::vector<std::string>& consoleTable(Console console);
// The settings that hold the tables, by console: LB_XB360, LB_XB1, ...
const char* consoleTableSetting(Console console);
const std::vector<std::string>& consoleNames();

} // namespace brackwell

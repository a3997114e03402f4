#pragma once
#include "files/SettingsLocation.h"

#include <string>
#include <vector>

namespace brackwell {

class Project;
class Setting;

// Whether two settings hold the same value: switch state, text, index and
// items alike.
bool sameValue(const Setting& a, const Setting& b);

// The settings file keeps some settings and not others (most switches, for
// one). After a save to `where`, reads the files back as the next start
// would, and returns those of `names` whose value there differs from their
// value in `project`: changes that the next start would not see.
std::vector<std::string> settingsNotKept(const Project& project, const SettingsLocation& where,
                                         const std::vector<std::string>& names);

} // namespace brackwell

#pragma once
#include "description/SettingDef.h"

#include <string>
#include <vector>

namespace brackwell {

// Every setting of the project in design order: the one list from which the
// store, the settings file and the window are built.
const std::vector<SettingDef>& settingsDescription();

// The top-level tabs and their nested pages, in window order.
struct TabDef {
    std::string caption;
    std::vector<std::string> pages;
};
const std::vector<TabDef>& windowTabs();

} // namespace brackwell

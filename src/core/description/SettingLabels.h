#pragma once
#include "description/SettingDef.h"

#include <string>
#include <string_view>

// How the window names a setting to the user, in plain text: for the search,
// for screen readers and in messages about the setting.
namespace brackwell {

// A caption in the designer's notation as it reads: "&&" is one "&", a
// single "&" only marks a shortcut.
std::string plainCaption(std::string_view caption);

// The plain caption without the blanks around it.
std::string trimmedCaption(std::string_view caption);

// The caption beside the setting's control, with its column heading; for a
// control without one, the text it shows or the tab of the page control it
// sits on.
std::string settingCaption(const SettingDef& def);

// The caption and the panel: "Hold (ms), Rapid Fire".
std::string settingTitle(const SettingDef& def);

// Where the setting sits: tab, page, panel and tab of the panel's page
// control, without the empty ones, joined by " > ".
std::string settingPlace(const SettingDef& def);

} // namespace brackwell

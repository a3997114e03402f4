#pragma once

namespace brackwell {

// The steps from settings to a script on the device, shown on the generate tab.
inline constexpr const char* kInstructions =
    "How to make a script:\n"
    "1. Tab 1: choose the console and match every button with your in-game button.\n"
    "2. Tabs 3 to 8: switch on the MODs you want and set their values.\n"
    "3. Press G E N E R A T E: the script is copied to the clipboard.\n"
    "4. Open KESTO Studio, start a new script with Ctrl+N and paste with Ctrl+V.\n\n"
    "On the device, hold ADS and press the menu button to open the MOD menu.\n"
    "The MODS button on the left shows the order of the MODs in that menu.";

} // namespace brackwell

#pragma once
#include <vector>

// The mods whose code the user writes, each one row that the settings
// description builds the mod's panel from and the script writer reads the
// mod's code from.
namespace brackwell {

struct UserMod {
    int code;
    const char* caption;       // of the panel: "User MOD 56"
    const char* toggleField;   // holds the name of the mod's toggle variable
    const char* toggleName;    // that name at first: "var_mod56_onoff"
    const char* mainCode;      // copied into the main block, guarded by the toggle
    const char* functionCode;  // copied into the combo section as it stands
    const char* number;        // named by the comment that closes the main-block code
};

// The user mods in the order their main-block code is written, which is the
// order of their panels.
const std::vector<UserMod>& userMods();
// The user mod of that code; std::out_of_range when there is none.
const UserMod& userMod(int code);

} // namespace brackwell

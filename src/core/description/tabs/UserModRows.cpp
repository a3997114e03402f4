#include "description/tabs/UserModRows.h"

#include <stdexcept>
#include <string>

namespace brackwell {

const std::vector<UserMod>& userMods()
{
    // clang-format off
    static const std::vector<UserMod> mods = {
        // code  caption                  toggle variable  its first name     main code          function code       closing number
        {56, "User MOD 56",            "edtUserMOD1",   "var_mod56_onoff", "smUserMOD1_Main", "smUserMOD1_Funct", "1"},
        {57, "User MOD 57",            "edtUserMOD2",   "var_mod57_onoff", "smUserMOD2_Main", "smUserMOD2_Funct", "2"},
        {58, "User MOD 58",            "edtUserMOD3",   "var_mod58_onoff", "smUserMOD3_Main", "smUserMOD3_Funct", "3"},
        {59, "User MOD 59",            "edtUserMOD4",   "var_mod59_onoff", "smUserMOD4_Main", "smUserMOD4_Funct", "4"},
        {70, "User MOD 70",            "edtTogg70",     "var_mod70_onoff", "smUserMOD5_Main", "smUserMOD5_Funct", "5"},
        {71, "User MOD 71",            "edtTogg71",     "var_mod71_onoff", "smUserMOD6_Main", "smUserMOD6_Funct", "6"},
        {72, "User MOD 72",            "edtTogg72",     "var_mod72_onoff", "smUserMOD7_Main", "smUserMOD7_Funct", "7"},
        {73, "User MOD 73",            "edtTogg73",     "var_mod73_onoff", "smUserMOD8_Main", "smUserMOD8_Funct", "8"},
        {61, "MOD61 with 1 Variable",  "edtUserVAR1",   "var_mod1_onoff",  "smUserVAR1_Main", "smUserVAR1_Funct", "61"},
        {62, "MOD62 with 2 Variables", "edtMod_2var",   "var_mod62_onoff", "smUserVAR2_Main", "smUserVAR2_Funct", "62"},
        {64, "MOD64 with 3 Variables", "edtVar3_OnOff", "Mod64_onoff",     "smUserM64_Main",  "smM64_Funct",      "64"},
        {65, "MOD65 with 4 Variables", "edtTogVar_M65", "Mod65_onoff",     "smUserM65_Main",  "smUserM65_Funct",  "65"},
        {68, "AFK MOD",                "edtTogVar_M68", "var_mod68_onoff", "smUserM68_Main",  "smUserM68_Funct",  "68"},
    };
    // clang-format on
    return mods;
}

const UserMod& userMod(int code)
{
    for (const UserMod& m : userMods())
        if (m.code == code)
            return m;
    throw std::out_of_range("No user mod has the code " + std::to_string(code) + ".");
}

} // namespace brackwell

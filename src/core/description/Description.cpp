/*
 * Joins the settings of all window parts into one list and lays out the captions of the tabs and
 * their pages. Both lists are built at the first call and returned by reference afterwards, so a
 * setting's address stays valid for the rest of the run.
 */
#include "description/Description.h"

#include "description/tabs/Tabs.h"

namespace brackwell {

const std::vector<SettingDef>& settingsDescription()
{
    // The part functions run inside this initialisation, so none of them may call
    // settingsDescription, directly or through defaultModName: entering it again before it
    // finishes is undefined behaviour.
    static const std::vector<SettingDef> all = [] {
        std::vector<SettingDef> out;
        // The order of this list is the design order of the result; a new part must be added here
        // to appear at all.
        for (auto part : {description::leftPanel, description::buttonLayoutTab, description::oledMenuTab,
                          description::basicModsTab, description::slideCancelTab, description::antiRecoilTab,
                          description::aimAssistTab, description::gamesTab, description::deviceModsTab,
                          description::asciiArtTab, description::appSettingsTab, description::hiddenSettings}) {
            auto defs = part();
            out.insert(out.end(), std::make_move_iterator(defs.begin()), std::make_move_iterator(defs.end()));
        }
        return out;
    }();
    return all;
}

const std::vector<TabDef>& windowTabs()
{
    // An empty page list marks a tab without nested pages.
    static const std::vector<TabDef> tabs = {
        {" 1 BUTTON LAYOUT / TITLE / LOGO PICTURE", {"Title / Logo Picture", "Add Your Script to Generated script"}},
        {" 2 OLED MENU / GENERATE", {}},
        {" 3 BASIC MODs",
         {" 3a SHOT MODS", "3b FIRE MODS", "3c OTHER MODS", "3d USER MODS 1 - 2", "3e USER MODS 3 - 4",
          " USER MODS 5-6", "USER MODS 7-8", "3f USER MOD 1-2 Var", "3h USER MOD 3 Var", "3g USER MOD 4 Var",
          "3q AFK Script"}},
        {" 4 AUTO SLIDE CANCEL/BUTTON LAYOUT", {"AUTO SLIDE CANCEL", "SWITCHABLE IN GAME BUTTON LAYOUT"}},
        {" 5 ANTI RECOIL",
         {"ADVANCED ANTI RECOIL", "ANTI RECOIL  WEAPON PROFILES", "PROGRESIVE AR WEAPON PROFILES",
          "4 AR WEAPON PROFILES"}},
        {" 6 AIM ASSIST", {"6a Aim Assist", "6b Aim Assist"}},
        {"7 GAMES MODS",
         {"7a PUBG MODS", "7b Apex Legend", "7c The Division 2", "7d  FIFA 22 ", "7e  xxxxNFxxxxx", "7f FORTNITE"}},
        {"8 SPECIAL MODS", {}},
        {"9  ADD ASCCI  ART TEXT", {}},
        {"10 APP  SETTINGS ", {}},
    };
    return tabs;
}

} // namespace brackwell

/*
 * Describes the anti recoil tab, from single-value panels to weapon profiles with their own
 * strengths, buttons and light colours. The builder remembers the current page and panel, so a
 * setting belongs to whatever page() and panel() were last given, and withHint or asHidden changes
 * the setting just added. The order of the calls is part of the saved format, because text fields
 * are stored by position. New text fields therefore shift the keys of those after them.
 */
#include "model/description/Tabs.h"

#include "model/DescriptionBuilder.h"
#include "model/description/ModControls.h"
#include "model/description/ModPanels.h"

namespace brackwell::description {

std::vector<SettingDef> antiRecoilTab()
{
    DescriptionBuilder d(" 5 ANTI RECOIL");

    d.page("ADVANCED ANTI RECOIL");
    d.panel("Rumble AR");
    d.modSwitch(29, "Rumble AR");
    d.text("edtMOD_29", "Rumble AR", "Menu name");
    d.options("RGroupRumbleAR",
              {"Disable", "AR MW Normal - Modern Warfare Normal Rumble", "AR CW Normal - ColdWar  Normal Rumble",
               "AR MW Polar   - Modern Warfare Polar Rumble", "AR CW Polar    - ColdWar  Polar Rumble"},
              0, "Default option");
    d.text("edtAR_V", "20", "Vertical").withHint("Strength that pulls the right stick down while firing.");
    d.text("edtAR_H", "0", "Horizontal").withHint("Strength that pulls the right stick sideways while firing.");

    // The text fields keep the window's design order, which the settings
    // file follows: a panel's values may come before its switch.
    d.panel("AR 3 Profls");
    d.text("LMDEdit1", "20", "Profile 1 vertical");
    d.text("LMDEdit2", "0", "Profile 1 horizontal");
    d.text("LMDEdit3", "25", "Profile 2 vertical");
    d.text("LMDEdit4", "0", "Profile 2 horizontal");
    // The default fits the largest profile below: profile 3 pulls with 30, and 30 + 10 = 40 is the
    // least travel the hint allows.
    d.text("LMDEdit7", "40", "Release")
        .withHint("Stick travel at which the anti recoil stops working (min: anti recoil value + 10).");
    d.text("LMDEdit5", "30", "Profile 3 vertical");
    d.text("LMDEdit6", "0", "Profile 3 horizontal");
    // Coming after the values does no harm to the search, which collects the switches of the
    // panels before it indexes their settings.
    d.modSwitch(18, "AR 3 Profls");
    d.text("edtMOD_18", "AR 3 Profls", "Menu name");
    // The six button choices of this panel start on six different indexes (7, 13, 16, 14, 15 and
    // 5), so the defaults do not clash with each other.
    buttonChoice(d, "LMDListComboBox26", 7, "Hold", "Hold this button and press a profile button to choose the profile.");
    buttonChoice(d, "LMDListComboBox27", 13, "Profile 1", "Chooses profile 1 while the hold button is held.");
    buttonChoice(d, "LMDListComboBox28", 16, "Profile 2", "Chooses profile 2 while the hold button is held.");
    buttonChoice(d, "LMDListComboBox29", 14, "Profile 3", "Chooses profile 3 while the hold button is held.");
    buttonChoice(d, "LMDListComboBox30", 15, "All OFF", "Turns every profile off while the hold button is held.");
    buttonChoice(d, "LMDListComboBox48", 5, "Edit / save",
                 "Hold it to edit the active profile with the D-pad and to save with the PS / XBOX button.");
    // Both switches carry group 18, the code of this panel's mod, and only the first starts on.
    // Changing one default means changing the other, or the pair starts with both or neither set.
    d.sw("ledDefault", "Default Y Axis", true, 18);
    d.sw("cyAdvLed2", "Inverted Y Axis", false, 18);
    d.sw("LED_Indication", "LED Indication")
        .withHint("Colour the controller light by the active anti recoil profile.");
    // ProfileColor1 to ProfileColor3 belong to the profiles of the same number; the fourth is the
    // colour for when they are all off.
    for (int n = 1; n <= 4; ++n)
        d.colour("ProfileColor" + std::to_string(n), -1, n < 4 ? "Profile " + std::to_string(n) : "All profiles OFF");

    d.panel("Antirecoil");
    // With the default of 20 the anti recoil stops at 30, by the rule in the hint.
    d.text("edt_vertical", "20", "Vertical")
        .withHint("Strength that pulls the right stick down; the anti recoil stops at this value + 10.");
    d.text("edt_horizontal", "0", "Horizontal").withHint("Strength that pulls the right stick sideways.");
    d.modSwitch(8, "Antirecoil");
    d.text("edtMOD_8", "Antirecoil", "Menu name");
    // The toggle comes from the shared panel table instead of being spelled out here, so a change
    // to kAntiRecoil also changes this tab.
    inGameToggle(d, panels::kAntiRecoil.toggle);
    buttonChoice(d, "LMDListComboBox45", 5, "Edit / save",
                 "Hold it to edit the values with the D-pad and to save with the PS / XBOX button.");
    d.text("edtResetTime", "", "Reset time");

    d.page("ANTI RECOIL  WEAPON PROFILES");
    d.panel("AR Profiles");
    d.modSwitch(24, "AR Profiles");
    d.text("edtMOD_24", "AR Profiles", "Menu name");
    d.options("RGroupAR_PrimSec", {"Disabled", "Automatic", "Manually"}, 0, "Switch method")
        .withHint("Automatic follows the weapon switch button; Manually uses SHARE + TRIANGLE / CIRCLE.");
    d.panel("AR Secondry");
    // The switch is hidden but still has to be declared: the search reads it to tie the menu name
    // field below to mod 25.
    d.modSwitch(25, "AR Secondry").asHidden();
    d.text("edtMOD_25", "AR Secondry", "Menu name");
    // Returns to the earlier panel. Tab, page and panel name are the same as before, so these
    // settings count as part of mod 24 and not of mod 25. A different spelling would split them
    // off into a panel of their own.
    d.panel("AR Profiles");
    d.text("LMDEdit11", "25", "Primary vertical");
    d.text("LMDEdit12", "0", "Primary horizontal");
    d.text("LMDEdit13", "15", "Secondary vertical");
    d.text("LMDEdit14", "0", "Secondary horizontal");
    d.colour("ledARPrimary", -1, "Primary LED colour").withHint(kLightColourHint);
    d.colour("ledARSecond", -1, "Secondary LED colour").withHint(kLightColourHint);
    buttonChoice(d, "LMDListComboBox49", 1, "Hold", "The button to hold for the in-game ON/OFF.");
    buttonChoice(d, "LMDListComboBox50", 4, "Press", "The button to press for the in-game ON/OFF.");
    buttonChoice(d, "LMDListComboBox47", 5, "Edit / save",
                 "Hold it to edit the active weapon's values with the D-pad and to save with the PS / XBOX button.");

    d.page("PROGRESIVE AR WEAPON PROFILES");
    d.panel("PAR WProfis");
    // Only this panel holds the switch of mod 77. The two weapon panels below have none, so a
    // search for "77" does not list their settings, though words from their captions or places do.
    d.modSwitch(77, "PAR WProfis");
    d.text("edtMOD_77", "PAR WProfis", "Menu name");
    d.options("ProgresiveAR_Group", {"Disabled", "Automatic", "Manually"}, 0, "Switch method")
        .withHint("Automatic follows the weapon switch button; Manually uses SHARE + TRIANGLE / CIRCLE.");
    buttonChoice(d, "LMDListComboBox83", 1, "Hold", "The button to hold for the in-game ON/OFF.");
    buttonChoice(d, "LMDListComboBox84", 4, "Press", "The button to press for the in-game ON/OFF.");
    // Times are in tenths of a second; each is split into three phases.
    d.panel("1 Weapon");
    // The numbers in the names do not follow the phases: start, middle and end are LMDEdit48, 50
    // and 42. Go by the captions when changing a default.
    d.text("LMDEdit48", "10", "Vertical start");
    d.text("LMDEdit50", "20", "Vertical middle");
    d.text("LMDEdit42", "30", "Vertical end");
    // The default of 20 tenths is two seconds for start, middle and end together.
    d.text("LMDEdit47", "20", "Vertical time").withHint("Tenths of a second over which start, middle and end follow.");
    // Code 78 appears only in this field's name, and 79 in that of the second weapon; neither has
    // a switch on this page.
    d.text("edtMOD_78", "1Weapon AR", "Menu name");
    d.options("PAR_1W_Group", {"Disabled", "Standard", "Progressive"}, 0, "Default option");
    d.colour("ProgresiveARColor", -1, "LED colour").withHint(kLightColourHint);
    d.text("LMDEdit43", "-10", "Horizontal start");
    d.text("LMDEdit55", "-20", "Horizontal middle");
    d.text("LMDEdit56", "-30", "Horizontal end");
    d.text("LMDEdit57", "20", "Horizontal time").withHint("Tenths of a second over which start, middle and end follow.");
    d.panel("2 Weapon");
    // This panel lists horizontal before vertical, the reverse of the first weapon's. Bringing the
    // two into line would change the positions under which the values are saved.
    d.text("LMDEdit51", "-10", "Horizontal start");
    d.text("LMDEdit52", "-20", "Horizontal middle");
    d.text("LMDEdit53", "-30", "Horizontal end");
    d.text("LMDEdit54", "20", "Horizontal time").withHint("Tenths of a second over which start, middle and end follow.");
    d.text("edtMOD_79", "2Weapon AR", "Menu name");
    d.options("PAR_2W_Group", {"Disabled", "Standard", "Progressive"}, 0, "Default option");
    d.colour("ProgresiveAR2WColor", -1, "LED colour").withHint(kLightColourHint);
    // The starting strengths equal those of the first weapon, 10, 20 and 30 vertically and -10,
    // -20 and -30 horizontally, so the two profiles differ only once the user edits them.
    d.text("LMDEdit58", "10", "Vertical start");
    d.text("LMDEdit59", "20", "Vertical middle");
    d.text("LMDEdit60", "30", "Vertical end");
    d.text("LMDEdit61", "20", "Vertical time").withHint("Tenths of a second over which start, middle and end follow.");

    d.page("4 AR WEAPON PROFILES");
    d.panel("4AR Weapon");
    d.modSwitch(80, "4AR Weapon");
    d.text("edtMOD_80", "4AR Weapon", "Menu name");
    inGameToggle(d, panels::kWeaponList.toggle);
    buttonChoice(d, "LMDListComboBox89", 7, "Hold to choose", "Hold this button and press a weapon's button to choose it.");
    d.plainList("LB_WeaponNames");
    // Each slot: its switch, name, choice button, the ADD step's fields, its
    // lines of script and its light colour.
    static const char* const kWeaponNames[] = {"Kilo_141", " M4A1", "Grau_5_56", "MP7"};
    // Runs parallel to kWeaponNames, both read at n - 1: slot 3 gets "Grau_5_56" and button index
    // 14. A fifth slot needs an entry in both arrays, or the loop reads past their ends.
    static const int kWeaponButtons[] = {13, 16, 14, 15};
    for (int n = 1; n <= 4; ++n) {
        // The slot number completes the setting names below, so slot 2 owns "led_Weapon2",
        // "edtWeapon2", "syProfile2" and "colWeapon2".
        const std::string k = std::to_string(n);
        d.panel("Weapon " + k);
        d.sw("led_Weapon" + k, "Add Weapon " + k).withHint("Use weapon slot " + k + " in the script.");
        d.text("edtWeapon" + k, kWeaponNames[n - 1], "Weapon name")
            .withHint("Blanks and full stops become underscores in the script.");
        // Slots 1 to 4 take LMDListComboBox90 to 93, the numbers right after 89, which is the hold
        // button above.
        buttonChoice(d, "LMDListComboBox" + std::to_string(89 + n), kWeaponButtons[n - 1], "Button",
                     "Chooses this weapon while the hold button is held.");
        d.plain("edtMs" + k, "0", "Hold time (ms)").withHint("ADD: from this fire hold time on, the strengths below apply.");
        d.plain("edtVertical" + k, "0", "Vertical");
        // Slot 1 is "edtHorizontal", while slots 2 to 4 are "edtHorizonta2" to "edtHorizonta4",
        // without the l. Settings are looked up by name, so the spelling has to stay as it is
        // wherever these fields are used.
        d.plain(n == 1 ? "edtHorizontal" : "edtHorizonta" + k, "0", "Horizontal");
        d.code("syProfile" + k, "Paste code for MAIN Block here");
        d.colour("colWeapon" + k, -1, "LED colour").withHint(kLightColourHint);
    }
    // Hands over the finished list, so it has to follow the last setting.
    return d.take();
}

} // namespace brackwell::description

#include "description/tabs/Tabs.h"

#include "description/Catalogue.h"
#include "description/DescriptionBuilder.h"
#include "description/tabs/ModControls.h"
#include "description/tabs/ModPanels.h"
#include "description/tabs/PanelRows.h"

namespace brackwell::description {

namespace {

SettingDef switchMethod(const char* name)
{
    return make::options(name, {"Disabled", "Automatic", "Manually"}, 0, "Switch method")
        .withHint("Automatic follows the weapon switch button; Manually uses SHARE + TRIANGLE / CIRCLE.");
}

// clang-format off
PanelRow rumblePanel()
{
    return {
        .mod = {29, "Rumble AR"},
        .underName = {defaultOption("RGroupRumbleAR",
                                    {"Disable", "AR MW Normal - Modern Warfare Normal Rumble", "AR CW Normal - ColdWar  Normal Rumble",
                                     "AR MW Polar   - Modern Warfare Polar Rumble", "AR CW Polar    - ColdWar  Polar Rumble"}),
                      make::text("edtAR_V", "20", "Vertical").withHint("Strength that pulls the right stick down while firing."),
                      make::text("edtAR_H", "0", "Horizontal").withHint("Strength that pulls the right stick sideways while firing.")},
    };
}

// The text fields keep the window's design order, which the settings file
// follows: a panel's values may come before its switch.
PanelRow profilesPanel()
{
    Controls below = {
        buttonChoice("LMDListComboBox26", 7, "Hold", "Hold this button and press a profile button to choose the profile."),
        buttonChoice("LMDListComboBox27", 13, "Profile 1", "Chooses profile 1 while the hold button is held."),
        buttonChoice("LMDListComboBox28", 16, "Profile 2", "Chooses profile 2 while the hold button is held."),
        buttonChoice("LMDListComboBox29", 14, "Profile 3", "Chooses profile 3 while the hold button is held."),
        buttonChoice("LMDListComboBox30", 15, "All OFF", "Turns every profile off while the hold button is held."),
        buttonChoice("LMDListComboBox48", 5, "Edit / save",
                     "Hold it to edit the active profile with the D-pad and to save with the PS / XBOX button."),
        make::sw("ledDefault", "Default Y Axis", true, 18),
        make::sw("cyAdvLed2", "Inverted Y Axis", false, 18),
        make::sw("LED_Indication", "LED Indication").withHint("Colour the controller light by the active anti recoil profile."),
    };
    for (int n = 1; n <= 4; ++n)
        below.push_back(make::colour("ProfileColor" + std::to_string(n), -1,
                                     n < 4 ? "Profile " + std::to_string(n) : "All profiles OFF"));
    return {
        .mod = {18, "AR 3 Profls"},
        .values = {make::text("LMDEdit1", "20", "Profile 1 vertical"),
                   make::text("LMDEdit2", "0", "Profile 1 horizontal"),
                   make::text("LMDEdit3", "25", "Profile 2 vertical"),
                   make::text("LMDEdit4", "0", "Profile 2 horizontal"),
                   make::text("LMDEdit7", "40", "Release")
                       .withHint("Stick travel at which the anti recoil stops working (min: anti recoil value + 10)."),
                   make::text("LMDEdit5", "30", "Profile 3 vertical"),
                   make::text("LMDEdit6", "0", "Profile 3 horizontal")},
        .underName = std::move(below),
    };
}

PanelRow antiRecoilPanel()
{
    return {
        .mod = panels::kAntiRecoil,
        .values = {make::text("edt_vertical", "20", "Vertical")
                       .withHint("Strength that pulls the right stick down; the anti recoil stops at this value + 10."),
                   make::text("edt_horizontal", "0", "Horizontal").withHint("Strength that pulls the right stick sideways.")},
        .underToggle = {buttonChoice("LMDListComboBox45", 5, "Edit / save",
                                     "Hold it to edit the values with the D-pad and to save with the PS / XBOX button."),
                        make::text("edtResetTime", "", "Reset time")},
    };
}

PanelRow weaponListPanel()
{
    return {
        .mod = panels::kWeaponList,
        .underToggle = {buttonChoice("LMDListComboBox89", 7, "Hold to choose",
                                     "Hold this button and press a weapon's button to choose it."),
                        make::plainList("LB_WeaponNames")},
    };
}
// clang-format on

// The values of mod 24's two weapons, under a panel of their own beside
// the hidden switch of the secondary weapon.
void weaponRecoilValues(DescriptionBuilder& d)
{
    d.panel("AR Secondry");
    d.modSwitch(25, "AR Secondry").asHidden();
    d.text("edtMOD_25", "AR Secondry", "Menu name");
    d.panel("AR Profiles");
    d.text("LMDEdit11", "25", "Primary vertical");
    d.text("LMDEdit12", "0", "Primary horizontal");
    d.text("LMDEdit13", "15", "Secondary vertical");
    d.text("LMDEdit14", "0", "Secondary horizontal");
    d.colour("ledARPrimary", -1, "Primary LED colour").withHint(kLightColourHint);
    d.colour("ledARSecond", -1, "Secondary LED colour").withHint(kLightColourHint);
    inGameToggle(d, panels::kWeaponRecoilToggle);
    buttonChoice(d, "LMDListComboBox47", 5, "Edit / save",
                 "Hold it to edit the active weapon's values with the D-pad and to save with the PS / XBOX button.");
}

// The fields of one axis of a progressive weapon: its start, middle and end
// strength and the time over which they follow.
struct AxisFields {
    const char* start;
    const char* middle;
    const char* end;
    const char* time;
};

Controls progression(const std::string& axis, const AxisFields& f, const char* start, const char* middle,
                     const char* end)
{
    return {make::text(f.start, start, axis + " start"), make::text(f.middle, middle, axis + " middle"),
            make::text(f.end, end, axis + " end"),
            make::text(f.time, "20", axis + " time").withHint("Tenths of a second over which start, middle and end follow.")};
}

Controls vertical(const AxisFields& f) { return progression("Vertical", f, "10", "20", "30"); }
Controls horizontal(const AxisFields& f) { return progression("Horizontal", f, "-10", "-20", "-30"); }

// A weapon of mod 77: the fields of one axis, its menu name, option group
// and colour, then the fields of the other axis.
struct ProgressiveWeapon {
    const char* panel;
    Controls first;
    int code;  // of its menu name
    const char* menuName;
    const char* options;
    const char* colour;
    Controls second;
};

// Times are in tenths of a second; each is split into three phases.
void progressiveWeapons(DescriptionBuilder& d)
{
    const ProgressiveWeapon weapons[] = {
        {"1 Weapon", vertical({"LMDEdit48", "LMDEdit50", "LMDEdit42", "LMDEdit47"}), 78, "1Weapon AR", "PAR_1W_Group",
         "ProgresiveARColor", horizontal({"LMDEdit43", "LMDEdit55", "LMDEdit56", "LMDEdit57"})},
        {"2 Weapon", horizontal({"LMDEdit51", "LMDEdit52", "LMDEdit53", "LMDEdit54"}), 79, "2Weapon AR", "PAR_2W_Group",
         "ProgresiveAR2WColor", vertical({"LMDEdit58", "LMDEdit59", "LMDEdit60", "LMDEdit61"})},
    };
    for (const ProgressiveWeapon& w : weapons) {
        d.panel(w.panel);
        addControls(d, w.first);
        d.text(modNameField(w.code), w.menuName, "Menu name");
        d.options(w.options, {"Disabled", "Standard", "Progressive"}, 0, "Default option");
        d.colour(w.colour, -1, "LED colour").withHint(kLightColourHint);
        addControls(d, w.second);
    }
}

// Each slot of mod 80: its switch, name, choice button, the ADD step's
// fields, its lines of script and its light colour.
void weaponSlots(DescriptionBuilder& d)
{
    const char* const names[] = {"Kilo_141", " M4A1", "Grau_5_56", "MP7"};
    const int buttons[] = {13, 16, 14, 15};
    for (int n = 1; n <= 4; ++n) {
        const std::string k = std::to_string(n);
        d.panel("Weapon " + k);
        d.sw("led_Weapon" + k, "Add Weapon " + k).withHint("Use weapon slot " + k + " in the script.");
        d.text("edtWeapon" + k, names[n - 1], "Weapon name")
            .withHint("Blanks and full stops become underscores in the script.");
        buttonChoice(d, "LMDListComboBox" + std::to_string(89 + n), buttons[n - 1], "Button",
                     "Chooses this weapon while the hold button is held.");
        d.plain("edtMs" + k, "0", "Hold time (ms)").withHint("ADD: from this fire hold time on, the strengths below apply.");
        d.plain("edtVertical" + k, "0", "Vertical");
        d.plain(n == 1 ? "edtHorizontal" : "edtHorizonta" + k, "0", "Horizontal");
        d.code("syProfile" + k, "Paste code for MAIN Block here");
        d.colour("colWeapon" + k, -1, "LED colour").withHint(kLightColourHint);
    }
}

} // namespace

std::vector<SettingDef> antiRecoilTab()
{
    DescriptionBuilder d(" 5 ANTI RECOIL");

    d.page("ADVANCED ANTI RECOIL");
    addPanels(d, {rumblePanel(), profilesPanel(), antiRecoilPanel()});

    d.page("ANTI RECOIL  WEAPON PROFILES");
    addPanel(d, {.mod = {24, "AR Profiles"}, .underName = {switchMethod("RGroupAR_PrimSec")}});
    weaponRecoilValues(d);

    d.page("PROGRESIVE AR WEAPON PROFILES");
    addPanel(d, {.mod = panels::kProgressiveRecoil, .underName = {switchMethod("ProgresiveAR_Group")}});
    progressiveWeapons(d);

    d.page("4 AR WEAPON PROFILES");
    addPanel(d, weaponListPanel());
    weaponSlots(d);
    return d.take();
}

} // namespace brackwell::description

/*
 * Describes the mods made for single games, with one page for each game. Small functions return
 * the panel rows of a page, or a single row where the page has just one panel, and gamesTab()
 * gives them all to tabOfPages(), which returns the finished settings. Controls shared with other
 * tabs, such as fire modes and button choices, come from common helpers so that they read the same
 * everywhere.
 */
#include "description/tabs/Tabs.h"

#include "description/DescriptionBuilder.h"
#include "description/tabs/ModControls.h"
#include "description/tabs/ModPanels.h"
#include "description/tabs/PanelRows.h"

namespace brackwell::description {

namespace {

// clang-format off
std::vector<PanelRow> pubgPanels()
{
    // With the default of 75, a left stick at 80 leans while aiming and one at 70 does not. Crouch
    // Shot, Easy Sprint and Peek Shot have no extra controls here.
    return {
        {.mod = panels::kCrouchShot},
        {.mod = panels::kEasySprint},
        {.mod = panels::kAutoLean,
         .values = {make::text("edtTilt", "75", "Start lean")
                        .withHint("While aiming, the left stick pushed past this value to a side leans to that side.")}},
        {.mod = panels::kPeekShot},
        // The script's pause between the taps is fixed at 500 to 1500 ms;
        // these two fields only show it.
        {.mod = panels::kSneaking,
         .underToggle = {make::text("LMDEdit40", "500", "Pause from (ms)").withHint("Shortest pause after the three taps."),
                         make::text("LMDEdit41", "1500", "Pause to (ms)").withHint("Longest pause after the three taps.")}},
    };
}

// These mods have no values to set, so the switch hint carries the whole explanation, fixed times
// included.
std::vector<PanelRow> apexPanels()
{
    // Both Auto Heal and Fast Reload act on the release of FIRE: a hold of 400 ms passes only the
    // reload's limit of 300 ms, while one of 700 ms passes the 600 ms of the heal as well.
    return {
        {.mod = {35, "Auto Heal"}, .switchHint = "Releasing FIRE after holding it over 600 ms uses a heal item."},
        {.mod = {36, "Fast Reload"}, .switchHint = "Releasing FIRE after holding it over 300 ms reloads."},
        {.mod = {37, "Holster W"},
         .switchHint = "Sprinting without aiming holsters the weapon; aiming or firing draws it again."},
        {.mod = {38, "Easy Batery"}, .switchHint = "While aiming, the GRANADE button uses a battery."},
    };
}

std::vector<PanelRow> divisionPanels()
{
    // Auto Run compares the push of the left stick with a percentage: at 90 a push of 85 does not
    // sprint. Fast Reload waits for its reload time, 800 ms by default, before it swaps the
    // weapon, so the value has to suit the weapon's own reload.
    return {
        {.mod = {44, "Auto Run"},
         .underName = {make::text("edtAutoRunProcent", "90", "LS push %")
                           .withHint("Sprint is held while the left stick is pushed at least this far. Turn the game's hold-to-sprint on.")}},
        {.mod = {45, "Easy MedKit"},
         .switchHint = "Double tap RIGHT on the D-pad to hold it and change an armour plate; move the left stick to cancel."},
        {.mod = {46, "Quick Nade"}},
        {.mod = {48, "Fast Reload"},
         .switchHint = "Double tap RELOAD: after the reload time the weapon is swapped to cut the animation short.",
         .underName = {make::text("edtReloadTime", "800", "Reload time (ms)").withHint("range from 1 to 10000")}},
        {.mod = {49, "Skill Destr"},
         .switchHint = "Hold a skill button (R1/R2, L1/L2) and tap CROSS / A to destroy the skill; tap the skill button to cancel."},
    };
}

// The shot's power and pause, above the switch in the settings file.
Controls shotTiming(const char* power, const char* pause)
{
    // The caller passes the setting names, because both finishes use the same two fields and each
    // needs its own pair. At the defaults the timed tap comes 370 ms after the charge begins: 220
    // ms of power, then 150 ms of pause.
    return {make::text(power, "220", "Power (ms)").withHint("How long the shot is charged."),
            make::text(pause, "150", "Pause (ms)").withHint("How long the shot is released before the timed tap.")};
}

// The shoot button is the button of slot 4 (PRONE_BTN) and the finesse
// modifier that of slot 10 (GRANADE_BTN) in the button layout.
std::vector<PanelRow> fifaPanels()
{
    // The two rows differ in the modifier and in their setting names; captions, hints and defaults
    // of the timing come from shotTiming(), so a change there reaches both.
    return {
        {.mod = panels::kTimedFinish,
         .switchHint = "Press shoot (slot 4 of the button layout) for a timed finish aimed into the corner you point at.",
         .values = shotTiming("LMDEdit15", "LMDEdit16")},
        {.mod = panels::kTimedFinesseFinish,
         .switchHint = "Hold the finesse modifier (slot 10 of the button layout) and press shoot for a timed finesse finish.",
         .values = shotTiming("LMDEdit17", "LMDEdit18")},
    };
}

// MOD 63's text fields keep the window's design order, which the settings
// file follows: its rapid fire values come before its switch.
PanelRow rapidFireAntiRecoilPanel()
{
    // Joins two mods in one panel: the values are the rapid fire's, a cycle of 60 ms at the
    // defaults (30 + 30), and the fields under the name are the anti recoil's. With AR vertical at
    // 20 the anti recoil stops at 30. The start mode uses the shared fire modes and begins at
    // "Disable".
    return {
        .mod = panels::kRapidFireAntiRecoil,
        .values = {make::text("LMDEdit26", "30", "RF hold (ms)").withHint("Time the fire button is pressed in each shot."),
                   make::text("LMDEdit39", "30", "RF rest (ms)").withHint("Time the fire button is released between shots.")},
        .underName = {make::text("LMDEdit45", "20", "AR vertical")
                          .withHint("Strength that pulls the right stick down; the anti recoil stops at this value + 10."),
                      make::text("LMDEdit46", "0", "AR horizontal").withHint("Strength that pulls the right stick sideways."),
                      defaultOption("LMDRadioGroup3", fireModeOptions())},
        .underToggle = {buttonChoice("LMDListComboBox79", 5, "Edit / save",
                                     "Hold it to edit the anti recoil with the D-pad and to save with the PS / XBOX button.")},
    };
}

PanelRow headAssistPanel()
{
    // The step applies to each cycle of firing and the maximum bounds the pull, so the step is
    // meant to be the smaller one, as in the defaults 2 and 30.
    return {
        .mod = {67, "Head Assist"},
        .underName = {defaultOption("RGroup67", {"Disable", "Head Assist", "HHip Assist"}),
                      make::text("edt_67_1", "2", "Head Step")
                          .withHint("How much the aim is pulled up in each cycle of firing (1 - 100)."),
                      make::text("edt_67_2", "30", "Head Max")
                          .withHint("Largest pull; the stick's vertical reading stops the pull beyond it (1 - 100).")},
    };
}
// clang-format on

} // namespace

std::vector<SettingDef> gamesTab()
{
    // The last two pages have one panel each, so their single row stands in braces to make the
    // list of rows that a page takes. Unlike the basic mods tab, nothing follows the pages, so no
    // builder is needed here.
    return tabOfPages("7 GAMES MODS", {
        {"7a PUBG MODS", pubgPanels()},
        {"7b Apex Legend", apexPanels()},
        {"7c The Division 2", divisionPanels()},
        {"7d  FIFA 22 ", fifaPanels()},
        {"7e  xxxxNFxxxxx", {rapidFireAntiRecoilPanel()}},
        {"7f FORTNITE", {headAssistPanel()}},
    });
}

} // namespace brackwell::description

/*
 * Describes the basic mods as tables of panel rows and turns them into the settings of one tab.
 * Three local functions return the rows for shot, fire and other mods; a row names its mod and
 * groups the controls by where they stand around the name and the toggle. basicModsTab() passes
 * the tables to addPages(), lets userModPages() add to the same builder and puts one text field at
 * the end. Order is part of the data here, since the settings file follows the order of the
 * fields.
 */
#include "description/tabs/Tabs.h"

#include "description/DescriptionBuilder.h"
#include "description/tabs/ModControls.h"
#include "description/tabs/ModPanels.h"
#include "description/tabs/PanelRows.h"
#include "description/tabs/UserModPages.h"

namespace brackwell::description {

namespace {

// Start options of the shot mods, as the window captions them ("&&" shows "&").
const std::vector<std::string> kShotOptions = {"Disable", "Fire Only", "ADS && Fire", "ADS Only"};

// clang-format off
std::vector<PanelRow> shotPanels()
{
    // Members left out of a row stay at their defaults, so Scope Shot is nothing but its mod.
    // Designators must follow the member order of PanelRow, with .values before .underName, or the
    // row does not compile. An option group made without an index starts at 0, here "Disable".
    // Strafe Shot adds a fifth option, On Button, and the button choice over its toggle matters
    // for that option alone. Auto Jump at its defaults repeats every 250 ms, a 50 ms press and a
    // 200 ms pause; Drop Shot repeats every 5600 ms, 600 ms prone and 5000 ms rest.
    return {
        {.mod = panels::kJumpShot, .underName = {defaultOption("RGroupJumpShot", kShotOptions)}},
        {.mod = panels::kStrafeShot,
         .values = {make::text("edtStrafeTime", "400", "Strafe time (ms)")
                        .withHint("How long the left stick is pushed to each side.")},
         .underName = {defaultOption("RGroupStrafeShot", {"Disable", "Fire Only", "ADS && Fire", "ADS Only", "On Button"})},
         .overToggle = {buttonChoice("LMDListComboBox46", 4, "On Button",
                                     "With the option On Button, the strafe runs while this button is held.")}},
        {.mod = panels::kAutoJump,
         .values = {make::text("EdtJump", "200", "Start press (ms)")
                        .withHint("A jump press shorter than this starts jumping again and again; the next press of jump stops it.")},
         .underName = {make::text("edtDElayJump", "200", "Jump delay (ms)").withHint("Pause between two jumps, after each 50 ms press.")},
         // A button choice of an earlier auto jump, which the settings file
         // still keeps, and one that no panel shows any more, kept so that
         // every button choice follows the console.
         .underToggle = {buttonChoice("LMDListComboBox57", 1, "Jump button",
                                      "Not used: the script jumps with the JUMP button of the button layout (tab 1)."),
                         buttonChoice("LMDListComboBox64", 13, "Button", "Not used.").asHidden()}},
        {.mod = panels::kDropShot,
         .values = {make::text("edtHoldProne", "600", "Prone hold (ms)").withHint("How long prone is held in each drop."),
                    make::text("edtReleaseProne", "5000", "Rest (ms)").withHint("Time after each drop before the next one.")},
         .underName = {defaultOption("RGroupDropShot", kShotOptions)}},
        {.mod = {4, "Side Shot"},
         .values = {make::text("EdtSideShot", "400", "Strafe time (ms)")
                        .withHint("How long the left stick is pushed to each side; fixed in the script, not in the menu.")}},
        {.mod = {6, "Sniper Shot"},
         .values = {make::text("LMDEdit9", "3000", "Shot time (ms)")
                        .withHint("Letting go of the aim sooner than this after pressing it fires a shot.")}},
        {.mod = {14, "Quick Scope"},
         .values = {make::text("edt_QScopeDelay", "350", "Scope delay (ms)")
                        .withHint("How long the combo aims with the breath held before it fires.")}},
        {.mod = {5, "Scope Shot"}},
        {.mod = {74, "Akimbo Fire"}},
    };
}

// Fire mods. Their text fields come in the window's design order, which the
// settings file keeps: each panel's values come before its switch.
std::vector<PanelRow> firePanels()
{
    // Shared by Rapid, Dynamic and Smart Fire. Burst Fire and Akimbo have their own wording,
    // because one press there covers a whole burst or both triggers.
    const char* const shotHold = "Time the fire button is pressed in each shot.";
    // Not used for Dynamic Fire, whose rest counts in tens of ms: its default 33 means 330 ms,
    // while the 30 of Rapid Fire means 30 ms.
    const char* const shotRest = "Time the fire button is released between shots.";
    // Hold and rest together make one cycle: 60 ms for Rapid Fire (30 + 30), 390 ms for Smart Fire
    // (40 + 350), 860 ms for a burst (510 + 350) and 80 ms for Akimbo (40 + 40). The option groups
    // all take their list from fireModeOptions(), so a position means the same mode in each of
    // them; Akimbo has no such group.
    return {
        {.mod = panels::kRapidFire,
         .values = {make::text("edt_hold", "30", "Hold (ms)").withHint(shotHold),
                    make::text("edt_rest", "30", "Rest (ms)").withHint(shotRest)},
         .underName = {defaultOption("RGroupRF", fireModeOptions())}},
        {.mod = panels::kDynamicFire,
         .values = {make::text("LMDEdit20", "40", "Hold (ms)").withHint(shotHold),
                    make::text("LMDEdit25", "33", "Rest").withHint("Rest in tens of ms; a harder trigger pull shortens it.")},
         .underName = {defaultOption("RGroupDynamicFire", fireModeOptions())}},
        {.mod = panels::kSmartFire,
         .values = {make::text("LMDEdit27", "40", "Hold (ms)").withHint(shotHold),
                    make::text("LMDEdit28", "350", "Rest (ms)").withHint(shotRest)},
         .underName = {defaultOption("RGroupSmartFire", fireModeOptions())}},
        {.mod = panels::kBurstFire,
         .values = {make::text("LMDEdit30", "510", "Hold (ms)").withHint("Time the fire button is pressed in each burst."),
                    make::text("LMDEdit31", "350", "Rest (ms)").withHint("Time the fire button is released between bursts.")},
         .underName = {defaultOption("RGroupBurstFire", fireModeOptions())}},
        {.mod = panels::kAkimboRapidFire,
         .values = {make::text("edtAkimboHold", "40", "Hold (ms)").withHint("Time both triggers are pressed in each shot."),
                    make::text("edtAkimboRest", "40", "Rest (ms)").withHint("Time both triggers are released between shots.")}},
    };
}

// Rows of the mods that are neither shot nor fire mods. Several have no controls of their own and
// consist of the number and name only.
std::vector<PanelRow> otherPanels()
{
    // Auto Spot passes index 1 and so starts at "Fire Only", while Hold Breath keeps the default
    // 0, "Disable". The delay of Hold Breath counts only for its third option, Like PUBG: at 100
    // the breath is held after 100 ms of aiming. Aim Abuse repeats every 215 ms, with the aim held
    // for 200 ms and released for 15 ms. The number given to a button choice is a position in the
    // identifier table and not a button's name, so it stays valid when the console changes.
    return {
        {.mod = {7, "Hold Breath"},
         .underName = {defaultOption("GRoup_HoldBreath", {"Disable", "Like COD", "Like PUBG"})
                           .withHint("Like COD: the breath is held while aiming. Like PUBG: only after the delay of aiming."),
                       make::text("edtHBdelay", "100", "Delay (ms)").withHint("Time of aiming after which the breath is held (Like PUBG).")}},
        {.mod = {12, "Aim Abuse"},
         .values = {make::text("edt_AbuseHold", "200", "Hold (ms)").withHint("Time the aim is held in each cycle."),
                    make::text("edt_AbuseRest", "15", "Rest (ms)").withHint("Time the aim is released in each cycle.")}},
        {.mod = {15, "Auto Mount"}},
        {.mod = {32, "Bunny Hop"}},
        {.mod = {28, "Sensitivity"},
         .values = {make::text("LMDEdit21", "86", "General")
                        .withHint("Right stick sensitivity while neither aiming nor firing (70 - 327)."),
                    make::text("LMDEdit22", "90", "ADS").withHint("Right stick sensitivity while aiming (70 - 327)."),
                    make::text("LMDEdit23", "98", "Fire").withHint("Right stick sensitivity while firing (70 - 327)."),
                    make::text("LMDEdit24", "86", "ADS + Fire")
                        .withHint("Right stick sensitivity while aiming and firing (70 - 327)."),
                    make::text("LMDEdit19", "100", "Grenade")
                        .withHint("Right stick sensitivity while the grenade button is held (70 - 327).")}},
        {.mod = {33, "Fast Melee"}},
        {.mod = {2, "Easy Run"}},
        {.mod = {51, "Easy Melee"}, .underName = {make::label("lblEasyMeleeNeedsEasyRun", "Easy Run must be ON as well.")}},
        {.mod = panels::kAutoSpot,
         .underName = {defaultOption("RGrpAutoSpot", {"Disabled", "Fire Only", "ADS Only", "On Fire", "Always ON"}, 1)
                           .withHint("Always ON: the spot button pauses and resumes the spotting."),
                       buttonChoice("LMDListComboBox71", 3, "Spot button", "The game's button that spots."),
                       make::sw("led_DoubleTapMarkBtn", "Double tap")
                           .withHint("Tap the spot button twice: marks an enemy instead of a place.")}},
        {.mod = {76, "Auto Reload"},
         .underName = {buttonChoice("LMDListComboBox81", 3, "Reload button",
                                    "The game's reload button, tapped at every release of fire.")}},
        {.mod = {86, "ReloadCancl"}},
    };
}
// clang-format on

} // namespace

std::vector<SettingDef> basicModsTab()
{
    DescriptionBuilder d(" 3 BASIC MODs");

    // The pages are added in the order of this list, and the rows of each page in the order of its
    // table.
    addPages(d, {
        {" 3a SHOT MODS", shotPanels()},
        {"3b FIRE MODS", firePanels()},
        {"3c OTHER MODS", otherPanels()},
    });

    // Has to stay between the pages above and the slide time below: that field is numbered right
    // after the AFK flag, so a setting added in between would part the two.
    userModPages(d);
    // The slide time of the slide cancel page, kept here because the settings
    // file numbers it right after the AFK flag.
    d.text("LMDEdit8", "380", "slide time").withHint("Shown only: the easy slide always waits 380 ms.");
    return d.take();
}

} // namespace brackwell::description

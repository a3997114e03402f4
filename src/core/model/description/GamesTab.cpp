/*
 * Builds the description of the games tab, one page for each game or group of mods, as an ordered
 * list that a DescriptionBuilder collects and take() hands over. A panel gathers the entries that
 * follow it, and the mod number links its switch with its menu name field. In contrast to the
 * basic tab, the in-game toggles take their data from the shared panel descriptions in
 * ModPanels.h. Several hints state thresholds or button slots that the scripts work with, so a
 * change in a script's behaviour has to be carried over to the text here.
 */
#include "model/description/Tabs.h"

#include "model/DescriptionBuilder.h"
#include "model/description/ModControls.h"
#include "model/description/ModPanels.h"

namespace brackwell::description {

std::vector<SettingDef> gamesTab()
{
    DescriptionBuilder d("7 GAMES MODS");

    d.page("7a PUBG MODS");
    d.panel("Crouch Shot");
    d.modSwitch(21, "Crouch Shot");
    d.text("edtMOD_21", "Crouch Shot", "Menu name");
    d.colour("cbCrouchShot", 0, "LED colour").withHint(kLightColourHint);
    // Passes the whole toggle description of the panel in place of separate ids and numbers. Its
    // ids and defaults are changed at panels::kCrouchShot, and the same holds for the other
    // toggles of this tab.
    inGameToggle(d, panels::kCrouchShot.toggle);
    d.panel("Easy Sprint");
    d.modSwitch(22, "Easy Sprint");
    d.text("edtMOD_22", "Easy Sprint", "Menu name");
    d.colour("cbEasySprint", 0, "LED colour").withHint(kLightColourHint);
    inGameToggle(d, panels::kEasySprint.toggle);
    d.panel("Auto Lean");
    // Compared with the sideways push of the left stick: at 75, a push of 80 leans and a push of
    // 60 does not. A lower value makes the lean start earlier.
    d.text("edtTilt", "75", "Start lean")
        .withHint("While aiming, the left stick pushed past this value to a side leans to that side.");
    d.modSwitch(23, "Auto Lean");
    d.text("edtMOD_23", "Auto Lean", "Menu name");
    d.colour("cbAutoLean", 0, "LED colour").withHint(kLightColourHint);
    inGameToggle(d, panels::kAutoLean.toggle);
    d.panel("Peek Shot");
    d.modSwitch(43, "Peek Shot");
    d.text("edtMOD_43", "Peek Shot", "Menu name");
    d.colour("cbPeekShot", 0, "LED colour").withHint(kLightColourHint);
    inGameToggle(d, panels::kPeekShot.toggle);
    d.panel("Sneaking");
    d.modSwitch(69, "Sneaking");
    d.text("edtMOD_69", "Sneaking", "Menu name");
    d.colour("cbSneaking", 0, "LED colour").withHint(kLightColourHint);
    inGameToggle(d, panels::kSneaking.toggle);
    // The script's pause between the taps is fixed at 500 to 1500 ms; these
    // two fields only show it.
    d.text("LMDEdit40", "500", "Pause from (ms)").withHint("Shortest pause after the three taps.");
    d.text("LMDEdit41", "1500", "Pause to (ms)").withHint("Longest pause after the three taps.");

    d.page("7b Apex Legend");
    d.panel("Auto Heal");
    d.modSwitch(35, "Auto Heal").withHint("Releasing FIRE after holding it over 600 ms uses a heal item.");
    d.text("edtMOD_35", "Auto Heal", "Menu name");
    d.panel("Fast Reload");
    // The limit is half of the one for Auto Heal. With both mods on, a hold of 700 ms is past both
    // limits, while one of 400 ms is past just this one.
    d.modSwitch(36, "Fast Reload").withHint("Releasing FIRE after holding it over 300 ms reloads.");
    d.text("edtMOD_36", "Fast Reload", "Menu name");
    d.panel("Holster W");
    d.modSwitch(37, "Holster W")
        .withHint("Sprinting without aiming holsters the weapon; aiming or firing draws it again.");
    d.text("edtMOD_37", "Holster W", "Menu name");
    d.panel("Easy Batery");
    d.modSwitch(38, "Easy Batery").withHint("While aiming, the GRANADE button uses a battery.");
    d.text("edtMOD_38", "Easy Batery", "Menu name");

    d.page("7c The Division 2");
    d.panel("Auto Run");
    d.modSwitch(44, "Auto Run");
    d.text("edtMOD_44", "Auto Run", "Menu name");
    // A percentage of the full push, so 90 keeps the sprint held near the edge of the stick's
    // travel and lets it go below that.
    d.text("edtAutoRunProcent", "90", "LS push %")
        .withHint("Sprint is held while the left stick is pushed at least this far. Turn the game's hold-to-sprint on.");
    d.panel("Easy MedKit");
    d.modSwitch(45, "Easy MedKit")
        .withHint("Double tap RIGHT on the D-pad to hold it and change an armour plate; move the left stick to cancel.");
    d.text("edtMOD_45", "Easy MedKit", "Menu name");
    d.panel("Quick Nade");
    d.modSwitch(46, "Quick Nade");
    d.text("edtMOD_46", "Quick Nade", "Menu name");
    // Has the same caption as mod 36 on the Apex page. The number 48 and the id edtMOD_48 keep the
    // two apart, so search by number and not by name.
    d.panel("Fast Reload");
    d.modSwitch(48, "Fast Reload")
        .withHint("Double tap RELOAD: after the reload time the weapon is swapped to cut the animation short.");
    d.text("edtMOD_48", "Fast Reload", "Menu name");
    d.text("edtReloadTime", "800", "Reload time (ms)").withHint("range from 1 to 10000");
    d.panel("Skill Destr");
    d.modSwitch(49, "Skill Destr")
        .withHint("Hold a skill button (R1/R2, L1/L2) and tap CROSS / A to destroy the skill; tap the skill button to cancel.");
    d.text("edtMOD_49", "Skill Destr", "Menu name");

    // The shoot button is the button of slot 4 (PRONE_BTN) and the finesse
    // modifier that of slot 10 (GRANADE_BTN) in the button layout. The power
    // and pause fields come before the mod switch in the settings file.
    d.page("7d  FIFA 22 ");
    d.panel("TimedFinish");
    // The timed tap follows after charge and pause together: 220 + 150 = 370 ms with the defaults.
    // Changing one value moves the tap as well, so the two are tuned as a pair.
    d.text("LMDEdit15", "220", "Power (ms)").withHint("How long the shot is charged.");
    d.text("LMDEdit16", "150", "Pause (ms)").withHint("How long the shot is released before the timed tap.");
    d.modSwitch(52, "TimedFinish")
        .withHint("Press shoot (slot 4 of the button layout) for a timed finish aimed into the corner you point at.");
    d.text("edtMOD_52", "TimedFinish", "Menu name");
    inGameToggle(d, panels::kTimedFinish.toggle);
    d.panel("Timed FF");
    // A pair of fields separate from LMDEdit15 and LMDEdit16, though the defaults are equal, so
    // the finesse finish can be timed without touching the normal one.
    d.text("LMDEdit17", "220", "Power (ms)").withHint("How long the shot is charged.");
    d.text("LMDEdit18", "150", "Pause (ms)").withHint("How long the shot is released before the timed tap.");
    d.modSwitch(53, "Timed FF")
        .withHint("Hold the finesse modifier (slot 10 of the button layout) and press shoot for a timed finesse finish.");
    d.text("edtMOD_53", "Timed FF", "Menu name");
    inGameToggle(d, panels::kTimedFinesseFinish.toggle);

    // MOD 63's text fields keep the window's design order, which the settings
    // file follows: its rapid fire values come before its switch.
    d.page("7e  xxxxNFxxxxx");
    d.panel("RF + AR");
    // The rapid fire half of the mod has times of its own, independent of mod 1: 30 + 30 = 60 ms
    // for each shot.
    d.text("LMDEdit26", "30", "RF hold (ms)").withHint("Time the fire button is pressed in each shot.");
    d.text("LMDEdit39", "30", "RF rest (ms)").withHint("Time the fire button is released between shots.");
    d.modSwitch(63, "RF + AR");
    d.text("edtMOD_63", "RF + AR", "Menu name");
    // The value is both the strength and the base of the cut-off: with 20, the anti recoil stops
    // at 30.
    d.text("LMDEdit45", "20", "AR vertical")
        .withHint("Strength that pulls the right stick down; the anti recoil stops at this value + 10.");
    d.text("LMDEdit46", "0", "AR horizontal").withHint("Strength that pulls the right stick sideways.");
    d.options("LMDRadioGroup3", fireModeOptions(), 0, "Default option");
    d.colour("LMDColorComboBox1", 0, "LED colour").withHint(kLightColourHint);
    inGameToggle(d, panels::kRapidFireAntiRecoil.toggle);
    // The last argument tells the user that one button has two uses, editing and saving, each
    // together with another control.
    buttonChoice(d, "LMDListComboBox79", 5, "Edit / save",
                 "Hold it to edit the anti recoil with the D-pad and to save with the PS / XBOX button.");

    d.page("7f FORTNITE");
    d.panel("Head Assist");
    d.modSwitch(67, "Head Assist");
    d.text("edtMOD_67", "Head Assist", "Menu name");
    // The positions 1 and 2 match the constants HeadAssist = 1 and HeadHipAssist = 2 in the script
    // that writeHeadAssistCombo writes. Keep the order of the choices in step with those
    // constants.
    d.options("RGroup67", {"Disable", "Head Assist", "HHip Assist"}, 0, "Default option");
    // Step and maximum work together: with 2 and 30 the pull reaches the maximum after 30 / 2 = 15
    // cycles of firing. A larger step gets there sooner, a larger maximum lets the pull go on
    // longer.
    d.text("edt_67_1", "2", "Head Step").withHint("How much the aim is pulled up in each cycle of firing (1 - 100).");
    d.text("edt_67_2", "30", "Head Max").withHint("Largest pull; the stick's vertical reading stops the pull beyond it (1 - 100).");
    return d.take();
}

} // namespace brackwell::description

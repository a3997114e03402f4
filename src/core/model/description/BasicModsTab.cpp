/*
 * Builds the description of the basic mods tab as one ordered list of settings. A single
 * DescriptionBuilder collects the entries: a page call, then panel calls, then the switches, text
 * fields, option groups and lists that belong to the panel named last, and take() hands over the
 * finished list. The order of calls therefore carries meaning, both for grouping and for the
 * settings file, which keeps the fields in the order given here. The mod number links a panel's
 * entries, and the id strings are what the script writers use to look values up, as with
 * ctx.text("edtMOD_66") in the aim assist code. The pages run from shot and fire mods through
 * other mods to the user mods and their variables.
 */
#include "model/description/Tabs.h"

#include "model/DescriptionBuilder.h"
#include "model/description/ModControls.h"

namespace brackwell::description {

namespace {

// Start options of the shot mods, as the window captions them ("&&" shows "&").
const std::vector<std::string> kShotOptions = {"Disable", "Fire Only", "ADS && Fire", "ADS Only"};
// Shared by the "Options" switches of the user mod and AFK panels, so a change of wording here
// shows in each of those panels.
const char* const kOptionsHint = "Tick the check  bocks  to Add Options to this MOD";

} // namespace

// Returns a freshly built list on each call and keeps no state between calls. When adding an
// entry, put it inside the right panel and at the right place in the order, since it is position
// and not an argument that ties it to its panel.
std::vector<SettingDef> basicModsTab()
{
    // The tab title is passed with its leading blank, and several page titles below also begin
    // with one; these blanks are part of the strings.
    DescriptionBuilder d(" 3 BASIC MODs");

    d.page(" 3a SHOT MODS");
    d.panel("Jump Shot");
    // The number 3 comes back in the ids of the same panel, edtMOD_3 and led_MOD3_OnOff. A copied
    // panel needs the number changed in the switch and in each id, or two mods would share one
    // setting.
    d.modSwitch(3, "Jump Shot");
    d.text("edtMOD_3", "Jump Shot", "Menu name");
    // The number after the list is the position of the default choice, counted from 0, so 0 starts
    // the mod at "Disable". New choices belong at the end, because inserting one shifts the
    // positions of those after it.
    d.options("RGroupJumpShot", kShotOptions, 0, "Default option");
    d.colour("cbJumpShot", 0, "LED colour").withHint(kLightColourHint);
    // After the switch id come two pairs of list id and number, here LMDListComboBox82 with 5 and
    // LMDListComboBox94 with 15, and then a last id that holds the mod number. Keep each number
    // next to its own list.
    inGameToggle(d, "led_OnOff_MOD3", "LMDListComboBox82", 5, "LMDListComboBox94", 15, "led_MOD3_OnOff");
    d.panel("Strafe Shot");
    d.text("edtStrafeTime", "400", "Strafe time (ms)")
        .withHint("How long the left stick is pushed to each side.");
    // The strafe time stands before the mod switch while the menu name stands after it. Moving
    // either of them changes the order in which the settings file holds the values.
    d.modSwitch(31, "Strafe Shot");
    d.text("edtMOD_31", "Strafe Shot", "Menu name");
    // Writes out its own list because it needs a fifth choice. "On Button" is at position 4, and
    // the first four match kShotOptions, so positions 0 to 3 mean the same for the three shot mods
    // that have options.
    d.options("RGroupStrafeShot", {"Disable", "Fire Only", "ADS && Fire", "ADS Only", "On Button"}, 0, "Default option");
    d.colour("cbStrafeShot", 0, "LED colour").withHint(kLightColourHint);
    // Serves just the choice "On Button" of the group above; the hint says so because the list is
    // there whichever option is picked.
    buttonChoice(d, "LMDListComboBox46", 4, "On Button", "With the option On Button, the strafe runs while this button is held.");
    inGameToggle(d, "led_OnOFFStrafeShot", "LMDListComboBox53", 5, "LMDListComboBox54", 15, "led_MOD31_OnOff");
    d.panel("Auto Jump");
    d.text("EdtJump", "200", "Start press (ms)")
        .withHint("A jump press shorter than this starts jumping again and again; the next press of jump stops it.");
    d.modSwitch(13, "Auto Jump");
    d.text("edtMOD_13", "Auto Jump", "Menu name");
    // With the defaults one jump takes 50 ms of press and 200 ms of pause, so jumps follow each
    // other every 250 ms, four a second. The start press above is a separate limit that decides
    // whether the jumping begins.
    d.text("edtDElayJump", "200", "Jump delay (ms)").withHint("Pause between two jumps, after each 50 ms press.");
    inGameToggle(d, "ledAutoJump", "LMDListComboBox65", 14, "LMDListComboBox66", 18, "led_MOD13_OnOff");
    d.panel("Drop Shot");
    d.text("edtHoldProne", "600", "Prone hold (ms)").withHint("How long prone is held in each drop.");
    // Hold and rest add up to the time between two drops: 600 + 5000 = 5600 ms with the defaults.
    d.text("edtReleaseProne", "5000", "Rest (ms)").withHint("Time after each drop before the next one.");
    d.modSwitch(9, "Drop Shot");
    d.text("edtMOD_9", "Drop Shot", "Menu name");
    d.options("RGroupDropShot", kShotOptions, 0, "Default option");
    d.colour("cbDropSHot", 0, "LED colour").withHint(kLightColourHint);
    inGameToggle(d, "led_DropShotOnOff", "LMDListComboBox55", 14, "LMDListComboBox56", 18, "led_MOD9_OnOff");
    d.panel("Side Shot");
    // Has the same default of 400 ms as edtStrafeTime but is a field of its own, so the side shot
    // and the strafe shot are timed independently.
    d.text("EdtSideShot", "400", "Strafe time (ms)")
        .withHint("How long the left stick is pushed to each side; fixed in the script, not in the menu.");
    d.modSwitch(4, "Side Shot");
    d.text("edtMOD_4", "Side Shot", "Menu name");
    d.panel("Sniper Shot");
    // The limit counts from the press of the aim: with 3000, letting go after 2900 ms fires a shot
    // and letting go after 3100 ms does not.
    d.text("LMDEdit9", "3000", "Shot time (ms)")
        .withHint("Letting go of the aim sooner than this after pressing it fires a shot.");
    d.modSwitch(6, "Sniper Shot");
    d.text("edtMOD_6", "Sniper Shot", "Menu name");
    d.panel("Quick Scope");
    d.text("edt_QScopeDelay", "350", "Scope delay (ms)")
        .withHint("How long the combo aims with the breath held before it fires.");
    d.modSwitch(14, "Quick Scope");
    d.text("edtMOD_14", "Quick Scope", "Menu name");
    d.panel("Scope Shot");
    // Scope Shot and Akimbo Fire have nothing to tune, so their panels hold just the switch and
    // the menu name.
    d.modSwitch(5, "Scope Shot");
    d.text("edtMOD_5", "Scope Shot", "Menu name");
    d.panel("Akimbo Fire");
    d.modSwitch(74, "Akimbo Fire");
    d.text("edtMOD_74", "Akimbo Fire", "Menu name");

    // Fire mods. Their text fields come in the window's design order, which
    // the settings file keeps: each panel's values come before its switch.
    d.page("3b FIRE MODS");
    d.panel("Rapid Fire");
    // Hold and rest together make one shot: 30 + 30 = 60 ms, a little over 16 shots a second.
    // Raising either value slows the fire.
    d.text("edt_hold", "30", "Hold (ms)").withHint("Time the fire button is pressed in each shot.");
    d.text("edt_rest", "30", "Rest (ms)").withHint("Time the fire button is released between shots.");
    d.modSwitch(1, "Rapid Fire");
    d.text("edtMOD_1", "Rapid Fire", "Menu name");
    // The fire mods take their choices from fireModeOptions() and not from kShotOptions, so the
    // list is shared with the "RF + AR" panel of the games tab and a change to it reaches that
    // panel too.
    d.options("RGroupRF", fireModeOptions(), 0, "Default option");
    d.colour("cbRF_On_OFF", 0, "LED colour").withHint(kLightColourHint);
    inGameToggle(d, "led_RF_OnOff", "LMDListComboBox35", 19, "LMDListComboBox36", 13, "led_MOD1_OnOff");
    d.panel("Dynamc Fire");
    d.text("LMDEdit20", "40", "Hold (ms)").withHint("Time the fire button is pressed in each shot.");
    // The unit differs from the other rest fields: 33 stands for 330 ms, which is why the caption
    // leaves out "(ms)". Entering 330 here would ask for 3.3 seconds.
    d.text("LMDEdit25", "33", "Rest").withHint("Rest in tens of ms; a harder trigger pull shortens it.");
    d.modSwitch(40, "Dynamc Fire");
    d.text("edtMOD_40", "Dynamc Fire", "Menu name");
    d.options("RGroupDynamicFire", fireModeOptions(), 0, "Default option");
    d.colour("cbDynaFireColor", 0, "LED colour").withHint(kLightColourHint);
    inGameToggle(d, "led_DF_OnOff", "LMDListComboBox58", 19, "LMDListComboBox59", 16, "led_MOD40_OnOff");
    d.panel("Smart Fire");
    d.text("LMDEdit27", "40", "Hold (ms)").withHint("Time the fire button is pressed in each shot.");
    // 40 ms of press and 350 ms of rest give one shot every 390 ms, about five shots in two
    // seconds.
    d.text("LMDEdit28", "350", "Rest (ms)").withHint("Time the fire button is released between shots.");
    d.modSwitch(41, "Smart Fire");
    d.text("edtMOD_41", "Smart Fire", "Menu name");
    d.options("RGroupSmartFire", fireModeOptions(), 0, "Default option");
    d.colour("cbSmartFireColor", 0, "LED colour").withHint(kLightColourHint);
    inGameToggle(d, "led_SmF_OnOff", "LMDListComboBox60", 19, "LMDListComboBox61", 14, "led_MOD41_OnOff");
    d.panel("Burst Fire");
    // Here the hold covers a whole burst and not a single shot, hence the much larger default; a
    // burst with its rest takes 510 + 350 = 860 ms.
    d.text("LMDEdit30", "510", "Hold (ms)").withHint("Time the fire button is pressed in each burst.");
    d.text("LMDEdit31", "350", "Rest (ms)").withHint("Time the fire button is released between bursts.");
    d.modSwitch(42, "Burst Fire");
    d.text("edtMOD_42", "Burst Fire", "Menu name");
    d.options("RGroupBurstFire", fireModeOptions(), 0, "Default option");
    d.colour("cbBurstFireColor", 0, "LED colour").withHint(kLightColourHint);
    inGameToggle(d, "led_BurstF_OnOff", "LMDListComboBox62", 19, "LMDListComboBox63", 15, "led_MOD42_OnOff");
    d.panel("Akimbo RF");
    // Both triggers share the two times, so the defaults press them together every 40 + 40 = 80
    // ms. This panel has no option group, unlike the other fire mods on the page.
    d.text("edtAkimboHold", "40", "Hold (ms)").withHint("Time both triggers are pressed in each shot.");
    d.text("edtAkimboRest", "40", "Rest (ms)").withHint("Time both triggers are released between shots.");
    d.modSwitch(75, "Akimbo RF");
    d.text("edtMOD_75", "Akimbo RF", "Menu name");
    // The id does not follow the "cb" pattern of the other colour fields. It has to stay as it is,
    // because a value is found by its exact id.
    d.colour("OnOff_AkimboRF", 0, "LED colour").withHint(kLightColourHint);
    inGameToggle(d, "led_AkimboOnOff", "LMDListComboBox78", 19, "LMDListComboBox80", 15, "led_MOD75_OnOff");

    d.page("3c OTHER MODS");
    d.panel("Hold Breath");
    d.modSwitch(7, "Hold Breath");
    d.text("edtMOD_7", "Hold Breath", "Menu name");
    // Position 1 holds the breath as soon as the player aims, position 2 waits for the delay in
    // the next field. With the default of 100, aiming for 80 ms under "Like PUBG" does not hold
    // the breath yet.
    d.options("GRoup_HoldBreath", {"Disable", "Like COD", "Like PUBG"}, 0, "Default option")
        .withHint("Like COD: the breath is held while aiming. Like PUBG: only after the delay of aiming.");
    d.text("edtHBdelay", "100", "Delay (ms)").withHint("Time of aiming after which the breath is held (Like PUBG).");
    d.panel("Aim Abuse");
    // One cycle is 200 + 15 = 215 ms, so the aim is down for about 93 percent of the time and
    // released just briefly.
    d.text("edt_AbuseHold", "200", "Hold (ms)").withHint("Time the aim is held in each cycle.");
    d.text("edt_AbuseRest", "15", "Rest (ms)").withHint("Time the aim is released in each cycle.");
    d.modSwitch(12, "Aim Abuse");
    d.text("edtMOD_12", "Aim Abuse", "Menu name");
    d.panel("Auto Mount");
    d.modSwitch(15, "Auto Mount");
    d.text("edtMOD_15", "Auto Mount", "Menu name");
    d.panel("Bunny Hop");
    d.modSwitch(32, "Bunny Hop");
    d.text("edtMOD_32", "Bunny Hop", "Menu name");
    d.panel("Sensitivity");
    // Five fields cover the cases neither, aim, fire, both, and grenade. The range of 70 to 327 is
    // given in the hints alone; the calls pass no limits. The ids do not run in number order, so
    // pair them by caption and not by number.
    d.text("LMDEdit21", "86", "General").withHint("Right stick sensitivity while neither aiming nor firing (70 - 327).");
    d.text("LMDEdit22", "90", "ADS").withHint("Right stick sensitivity while aiming (70 - 327).");
    d.text("LMDEdit23", "98", "Fire").withHint("Right stick sensitivity while firing (70 - 327).");
    d.text("LMDEdit24", "86", "ADS + Fire").withHint("Right stick sensitivity while aiming and firing (70 - 327).");
    d.text("LMDEdit19", "100", "Grenade").withHint("Right stick sensitivity while the grenade button is held (70 - 327).");
    d.modSwitch(28, "Sensitivity");
    d.text("edtMOD_28", "Sensitivity", "Menu name");
    d.panel("Fast Melee");
    d.modSwitch(33, "Fast Melee");
    d.text("edtMOD_33", "Fast Melee", "Menu name");
    d.panel("Easy Run");
    d.modSwitch(2, "Easy Run");
    d.text("edtMOD_2", "Easy Run", "Menu name");
    d.panel("Easy Melee");
    d.modSwitch(51, "Easy Melee");
    d.text("edtMOD_51", "Easy Melee", "Menu name");
    // Mod 51 depends on mod 2, and the label is how the user learns of it; the two switches are
    // described independently of each other.
    d.label("lblEasyMeleeNeedsEasyRun", "Easy Run must be ON as well.");
    d.panel("Auto Spot");
    d.modSwitch(55, "Auto Spot");
    d.text("edtMOD_55", "Auto Spot", "Menu name");
    // Starts at position 1, "Fire Only", where the other option groups of this tab start at 0.
    // Switching the mod on thus makes it spot without a further choice.
    d.options("RGrpAutoSpot", {"Disabled", "Fire Only", "ADS Only", "On Fire", "Always ON"}, 1, "Default option")
        .withHint("Always ON: the spot button pauses and resumes the spotting.");
    buttonChoice(d, "LMDListComboBox71", 3, "Spot button", "The game's button that spots.");
    // A plain switch with an id of its own, not a mod switch with a number: it changes how mod 55
    // marks and does not select a mod.
    d.sw("led_DoubleTapMarkBtn", "Double tap").withHint("Tap the spot button twice: marks an enemy instead of a place.");
    // Leaves out the last id that the other calls pass, and gives the number 20 for both lists.
    inGameToggle(d, "led_OnOFFAutoSpot", "LMDListComboBox87", 20, "LMDListComboBox88", 20);
    d.panel("Auto Reload");
    d.modSwitch(76, "Auto Reload");
    d.text("edtMOD_76", "Auto Reload", "Menu name");
    buttonChoice(d, "LMDListComboBox81", 3, "Reload button", "The game's reload button, tapped at every release of fire.");
    d.panel("ReloadCancl");
    d.modSwitch(86, "ReloadCancl");
    d.text("edtMOD_86", "ReloadCancl", "Menu name");

    d.page("3d USER MODS 1 - 2");
    d.panel("MOD 56");
    d.modSwitch(56, "MOD 56");
    d.text("edtMOD_56", "MOD 56", "Menu name");
    // The user mod panels repeat one pattern: switch, menu name, the name of the script's on/off
    // variable, an "Options" switch, an option text and the option list. Fields without a caption
    // of their own show their id. The ids edtUserMOD1 to edtUserMOD4 count from 1 and go with mods
    // 56 to 59.
    d.text("edtUserMOD1", "var_mod56_onoff", "edtUserMOD1");
    d.sw("led_OptM56", "Options").withHint(kOptionsHint);
    d.text("edtOptM56", "", "edtOptM56");
    d.itemList("lb_OptionsM56", "Option list");
    d.panel("MOD 57");
    d.modSwitch(57, "MOD 57");
    d.text("edtMOD_57", "MOD 57", "Menu name");
    d.text("edtUserMOD2", "var_mod57_onoff", "edtUserMOD2");
    d.sw("led_OptM57", "Options").withHint(kOptionsHint);
    d.text("edtOptM57", "", "edtOptM57");
    d.itemList("lb_OptionsM57", "Option list");

    d.page("3e USER MODS 3 - 4");
    d.panel("MOD 58");
    d.modSwitch(58, "MOD 58");
    d.text("edtMOD_58", "MOD 58", "Menu name");
    d.text("edtUserMOD3", "var_mod58_onoff", "edtUserMOD3");
    d.sw("led_OptM58", "Options").withHint(kOptionsHint);
    d.text("edtOptM58", "", "edtOptM58");
    d.itemList("lb_OptionsM58", "Option list");
    d.panel("MOD 59");
    d.modSwitch(59, "MOD 59");
    d.text("edtMOD_59", "MOD 59", "Menu name");
    d.text("edtUserMOD4", "var_mod59_onoff", "edtUserMOD4");
    d.sw("led_OptM59", "Options").withHint(kOptionsHint);
    d.text("edtOptM59", "", "edtOptM59");
    d.itemList("lb_OptionsM59", "Option list");

    d.page(" USER MODS 5-6");
    d.panel("MOD 70");
    d.modSwitch(70, "MOD 70");
    d.text("edtMOD_70", "MOD 70", "Menu name");
    // From mod 70 to mod 73 the variable field is named after the mod number, edtTogg70 to
    // edtTogg73, and no longer counted from 1 as edtUserMOD1 was.
    d.text("edtTogg70", "var_mod70_onoff", "edtTogg70");
    d.sw("led_OptM70", "Options").withHint(kOptionsHint);
    d.text("edtOptM70", "", "edtOptM70");
    d.itemList("lb_OptionsM70", "Option list");
    d.panel("MOD 71");
    d.modSwitch(71, "MOD 71");
    d.text("edtMOD_71", "MOD 71", "Menu name");
    d.text("edtTogg71", "var_mod71_onoff", "edtTogg71");
    d.sw("led_OptM71", "Options").withHint(kOptionsHint);
    d.text("edtOptM71", "", "edtOptM71");
    d.itemList("lb_OptionsM71", "Option list");

    d.page("USER MODS 7-8");
    d.panel("MOD 72");
    d.modSwitch(72, "MOD 72");
    d.text("edtMOD_72", "MOD 72", "Menu name");
    d.text("edtTogg72", "var_mod72_onoff", "edtTogg72");
    d.sw("led_OptM72", "Options").withHint(kOptionsHint);
    d.text("edtOptM72", "", "edtOptM72");
    d.itemList("lb_OptionsM72", "Option list");
    d.panel("MOD 73");
    d.modSwitch(73, "MOD 73");
    d.text("edtMOD_73", "MOD 73", "Menu name");
    d.text("edtTogg73", "var_mod73_onoff", "edtTogg73");
    d.sw("led_OptM73", "Options").withHint(kOptionsHint);
    d.text("edtOptM73", "", "edtOptM73");
    d.itemList("lb_OptionsM73", "Option list");

    d.page("3f USER MOD 1-2 Var");
    d.panel("MOD 61");
    d.modSwitch(61, "MOD 61");
    d.text("edtMOD_61", "MOD 61", "Menu name");
    d.text("edtUserVAR1", "var_mod1_onoff", "edtUserVAR1");
    // Five fields describe one user variable: name, smallest value, largest value, default and the
    // name on the display. The default has to lie within the range; here it is the upper end, 200
    // of 0 to 200.
    d.text("edtVarName", "user_var1", "edtVarName");
    d.text("edtVarMin", "0", "edtVarMin");
    d.text("edtVarMax", "200", "edtVarMax");
    d.text("edtVarDefault", "200", "edtVarDefault");
    d.text("edtVarOLEDname", "User Var 1", "edtVarOLEDname");
    d.sw("led_OptM61", "Options").withHint(kOptionsHint);
    d.text("edtOptM61", "", "edtOptM61");
    d.itemList("lb_OptionsM61", "Option list");
    d.panel("MOD 62");
    d.modSwitch(62, "MOD 62");
    d.text("edtMOD_62", "MOD 62", "Menu name");
    d.text("edtMod_2var", "var_mod62_onoff", "edtMod_2var");
    // Two sets of five fields, one for each variable. The display names are in LMDEdit44 and
    // LMDEdit49, whose ids do not say which variable they belong to, so go by their place after
    // edtDefault_var1 and edtDefault_var2.
    d.text("edtVar1_mod62", "mod2_user_var1", "edtVar1_mod62");
    d.text("edtMin_var1", "0", "edtMin_var1");
    d.text("edtMax_var1", "100", "edtMax_var1");
    d.text("edtDefault_var1", "15", "edtDefault_var1");
    d.text("LMDEdit44", "User Var 1", "LMDEdit44");
    d.text("edtVar2_mod62", "mod2_user_var2", "edtVar2_mod62");
    d.text("edtMin_var2", "0", "edtMin_var2");
    d.text("edtMax_var2", "200", "edtMax_var2");
    d.text("edtDefault_var2", "50", "edtDefault_var2");
    d.text("LMDEdit49", "User Var 2", "LMDEdit49");
    d.sw("led_OptM62", "Options").withHint(kOptionsHint);
    d.text("edtOptM62", "", "edtOptM62");
    d.itemList("lb_OptionsM62", "Option list");

    d.page("3h USER MOD 3 Var");
    d.panel("MOD 64");
    d.modSwitch(64, "MOD 64");
    d.text("edtMOD_64", "MOD 64", "Menu name");
    d.text("edtVar3_OnOff", "Mod64_onoff", "edtVar3_OnOff");
    d.text("edtM64_var1", "M64_user_var1", "edtM64_var1");
    d.text("edtM64_Min1", "0", "edtM64_Min1");
    d.text("edtM64_Max1", "100", "edtM64_Max1");
    d.text("edtM64_Def1", "15", "edtM64_Def1");
    d.text("edtOled1", "User Var 1", "edtOled1");
    d.text("edtM64_var2", "M64_user_var2", "edtM64_var2");
    d.text("edtM64_Min2", "0", "edtM64_Min2");
    d.text("edtM64_Max2", "200", "edtM64_Max2");
    d.text("edtM64_Def2", "50", "edtM64_Def2");
    d.text("edtOled2", "User Var 2", "edtOled2");
    // For the third variable the display name comes before the variable name, while for the first
    // two it closes the set. Pair the fields by the digit in the id and not by position.
    d.text("edtOled3", "User Var 3", "edtOled3");
    d.text("edtM64_var3", "M64_user_var3", "edtM64_var3");
    d.text("edtM64_Min3", "0", "edtM64_Min3");
    d.text("edtM64_Max3", "100", "edtM64_Max3");
    d.text("edtM64_Def3", "15", "edtM64_Def3");
    d.sw("led_OptM64", "Options").withHint(kOptionsHint);
    d.text("edtOptM64", "", "edtOptM64");
    d.itemList("lb_OptionsM64", "Option list");

    d.page("3g USER MOD 4 Var");
    d.panel("MOD 65");
    d.modSwitch(65, "MOD 65");
    d.text("edtMOD_65", "MOD 65", "Menu name");
    d.text("edtTogVar_M65", "Mod65_onoff", "edtTogVar_M65");
    d.text("edtM65_Var1", "mod65_user_var1", "edtM65_Var1");
    d.text("edtM65_Min1", "0", "edtM65_Min1");
    d.text("edtM65_Max1", "100", "edtM65_Max1");
    d.text("edtM65_Def1", "15", "edtM65_Def1");
    d.text("edtM65_Oled1", "User Var 1", "edtM65_Oled1");
    d.text("edtM65_Var2", "mod65_user_var2", "edtM65_Var2");
    d.text("edtM65_Min2", "0", "edtM65_Min2");
    d.text("edtM65_Max2", "200", "edtM65_Max2");
    d.text("edtM65_Def2", "50", "edtM65_Def2");
    d.text("edtM65_Oled2", "User Var 2", "edtM65_Oled2");
    // As in the panel of mod 64, the display name leads the set from the third variable on, and
    // the fourth variable below follows the same order.
    d.text("edtM65_Oled3", "User Var 3", "edtM65_Oled3");
    d.text("edtM65_Var3", "mod65_user_var3", "edtM65_Var3");
    d.text("edtM65_Min3", "0", "edtM65_Min3");
    d.text("edtM65_Max3", "100", "edtM65_Max3");
    d.text("edtM65_Def3", "15", "edtM65_Def3");
    d.text("edtM65_Oled4", "User Var 4", "edtM65_Oled4");
    d.text("edtM65_Var4", "mod65_user_var4", "edtM65_Var4");
    d.text("edtM65_Min4", "0", "edtM65_Min4");
    d.text("edtM65_Max4", "100", "edtM65_Max4");
    d.text("edtM65_Def4", "15", "edtM65_Def4");
    d.sw("led_OptM65", "Options").withHint(kOptionsHint);
    d.text("edtOptM65", "", "edtOptM65");
    d.itemList("lb_OptionsM65", "Option list");

    d.page("3q AFK Script");
    d.panel("AFK MOD");
    d.modSwitch(68, "AFK MOD");
    d.text("edtMOD_68", "AFK MOD", "Menu name");
    d.text("edtTogVar_M68", "var_mod68_onoff", "edtTogVar_M68");
    d.sw("led_OptM68", "Options").withHint(kOptionsHint);
    d.text("edtOptM68", "", "edtOptM68");
    d.itemList("lb_OptionsM68", "Option list");
    // The AFK panel has two more text fields after its option list, which no user mod panel has.
    // The first starts with no text.
    d.text("edtAFK_KS_Toggle", "", "edtAFK_KS_Toggle");
    d.text("LMDEdit8", "380", "LMDEdit8");
    return d.take();
}

} // namespace brackwell::description

/*
 * Pins the script text of the movement mods, first each writer on its own and then inside whole
 * scripts. A table holds the lines every mod writes with default settings, together with its row
 * in the main-block table and in the combo table; several tests draw their expectations or their
 * mod codes from it. The other tests change switches, setting texts and button choices and look at
 * the lines these affect. Expected lines carry no indentation or trailing blanks, because the
 * script is trimmed before comparing, but blanks inside a line count.
 */
#include "ModBlocks.h"
#include "ScriptLines.h"

#include "generator/Generator.h"
#include "mods/InGameToggle.h"
#include "mods/MovementMods.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace brackwell;
using namespace modtest;

namespace {

// Ruler lines that the hold breath block writes between its statements; kSlashes does the same for
// easy run. Their length is part of the expected text.
const std::string kDashes = "//-------------------------------------------";
const std::string kSlashes = "/////////////////////////////////////////";

// Toggle block with both buttons in one condition. The press button is zeroed only in the pass
// where the press is seen, because set_val stands inside that condition.
Lines combinedToggle(const std::string& flag, const std::string& id, const std::string& hold,
                     const std::string& press)
{
    return {"if(get_ival(" + hold + ") && event_press(" + press + ")){",
            flag + " = !" + flag + ";",
            "set_rumble_tipe(" + flag + ");",
            "display_MOD_status(" + flag + ",sizeof(" + id + ")- 1," + id + "[0]);",
            "set_val(" + press + ",0);",
            "}"};
}

// Toggle block with the press test nested in the hold test. Here set_val stands outside the inner
// condition, so the press button stays zeroed for as long as the hold button is down, not just in
// the pass that flips the flag.
Lines nestedToggle(const std::string& flag, const std::string& id, const std::string& hold, const std::string& press)
{
    return {"if(get_ival(" + hold + ")){",
            "if(event_press(" + press + ")){",
            flag + " = !" + flag + ";",
            "set_rumble_tipe(" + flag + ");",
            "display_MOD_status(" + flag + ",sizeof(" + id + ")- 1," + id + "[0]);",
            "}",
            "set_val(" + press + ",0);",
            "}"};
}

// One mod alone with the design defaults: its main-block row and, where it
// has one, its combo-section row, with the lines each writes.
struct ModText {
    // Finds the mod's switch through modSwitchName() and is the key textOf() searches by.
    int code;
    // Number of the row in mainBlockTable(), compared with the row's own number and not used as a
    // position in the vector. comboRow works the same way for comboTable().
    int mainRow;
    Lines main;
    // With 0 the combo list stays empty and the row test goes on to the next mod without looking
    // up a writer.
    int comboRow;  // 0: none
    Lines combo;
};

// Built on the first call and kept for the whole run, so the references textOf() hands out stay
// valid.
const std::vector<ModText>& defaultTexts()
{
    // The in-game toggles are off by default, so the mod's own code follows the banner directly,
    // yet the KS_ flags are still declared in the combo lines. An empty string stands for a blank
    // line the writer puts out and must not be dropped. Odd spacing, such as the tab after
    // if(auto_jump_start) or the two blanks in set_val(ADS_BTN,  0), is expected as it stands.
    static const std::vector<ModText> texts = {
        {7, 34,
         concat({banner("//   HOLD BREATH"),
                 {"if(holdbreath_onoff == 1 ) { // Like CoD", kDashes,
                  "if( get_ival(ADS_BTN) ) set_val(SPRINT_BTN, 100);// SPRINT BTN", kDashes, "}",
                  "if(holdbreath_onoff == 2 ) {// Like PUBG", kDashes, "if( get_ival(ADS_BTN) ){",
                  "hbreath_time += get_rtime();", "if(hbreath_time > 100){", "set_val(SPRINT_BTN, 100);// SPRINT BTN",
                  "}", "}", "if(event_release(ADS_BTN)){", "hbreath_time = 0;", "}", kDashes, "}"}}),
         2, {"int hbreath_time;"}},
        {12, 37,
         concat({banner("//   AIM ABUSE"),
                 {"if(aim_abuse_onoff){", "if(get_ival(ADS_BTN) && !get_ival(FIRE_BTN)){",
                  "combo_run(AIM_ABUSE_cmb);", "}", "}"}}),
         31,
         {"combo AIM_ABUSE_cmb {", "set_val(ADS_BTN,100);", "wait(aabuse_hold);", "set_val(ADS_BTN,  0);",
          "wait(aabuse_rest);", "}"}},
        {13, 38,
         concat({banner("//   AUTO JUMP"),
                 {"if(auto_jump_onoff && KS_auto_jump){", "if (event_release(JUMP_BTN)) {",
                  "if(get_ptime(JUMP_BTN) <= 200 ) {", "auto_jump_start = TRUE", "}block(JUMP_BTN, 200);", "}",
                  "if(auto_jump_start)\t{", "combo_run(AUTOJUMP_cmb);",
                  "if(event_press(JUMP_BTN))auto_jump_start = FALSE", "}", "}"}}),
         30,
         {"int KS_auto_jump = TRUE;", "int auto_jump_start;", "combo AUTOJUMP_cmb {", "set_val(JUMP_BTN, 100);",
          "wait(50);", "wait(auto_jump_val);", "}"}},
        {15, 39,
         concat({banner("//   AUTO MOUNT WEAPON"),
                 {"if(automount_onoff){", "if(get_ival(ADS_BTN)) set_val(MELEE_BTN,100);", "", "}"}}),
         0, {}},
        {32, 51,
         concat({banner("//   Bunny Hop"),
                 {"if(ToggleBunnyHop)", "{", "if(get_ival(JUMP_BTN) && get_ptime(JUMP_BTN) > 200)",
                  "combo_run(Bunnyhop);", "}"}}),
         10,
         {"combo Bunnyhop{", "set_val(JUMP_BTN, 100);", "wait(30);", "set_val(JUMP_BTN, 0);", "wait(30);",
          "set_val(JUMP_BTN, 100);", "wait(30);", "set_val(JUMP_BTN, 0);", "wait(30);", "}", ""}},
        {28, 5,
         concat({banner("//   SENSITIVITY"),
                 {"if(sensitivity_on_off)", "{",
                  "if(get_ival(GRANADE_BTN))", "{", "USE_SENS = GRENADE_SENS;", "}",
                  "else if(!get_ival(ADS_BTN) && !get_ival(FIRE_BTN))", "{", "USE_SENS = GEN_SENS;", "}",
                  "else if(get_ival(ADS_BTN) && !get_ival(FIRE_BTN))", "{", "USE_SENS = ADS_SENS;", "}",
                  "else if(!get_ival(ADS_BTN) && get_ival(FIRE_BTN))", "{", "USE_SENS = FIRE_SENS;", "}",
                  "else if(get_ival(ADS_BTN) && get_ival(FIRE_BTN))", "{", "USE_SENS = ADS_FIRE_SENS;", "}",
                  "sensitivity(RY,NOT_USE,USE_SENS);", "sensitivity(RX,NOT_USE,USE_SENS);", "}", "", ""}}),
         0, {}},
        {33, 52,
         concat({banner("//   FAST MELEE"),
                 {"if(ToggleFastMelee)", "{", "if(!get_ival(ADS_BTN)){", "if(get_ival(MELEE_BTN))",
                  "combo_run(FastMelee);", "}", "if(get_ival(ADS_BTN))", "combo_stop(FastMelee);", "}"}}),
         56,
         {"combo FastMelee {", "set_val(MELEE_BTN, 100);", "wait(35);", "set_val(MELEE_BTN, 0);", "wait(30);", "}",
          ""}},
        {2, 25,
         concat({banner("//   EASY RUN"),
                 {"if(easyrun_onoff ) {", kSlashes, "if(get_ival(LY) < -90 ) combo_run(SPRINT_cmb);", kSlashes, "}",
                  ""}}),
         37, {"combo SPRINT_cmb {", "set_val(SPRINT_BTN, 100);", "wait(60);", "wait(200);", "}"}},
        {51, 23,
         concat({banner("//   EASY MELEE ON LS/L3"),
                 {"if(easy_melee_onoff){", "if(!get_ival(ADS_BTN)){",
                  "if (get_ival(SPRINT_BTN)) set_val(MELEE_BTN, 100);", "}", "}"}}),
         0, {}},
        {55, 53,
         concat({banner("//   AUTO SPOT"),
                 {"if(auto_spot_onoff && KS_auto_spot){",
                  "//---Fire Only ADS will block", "if( auto_spot_onoff == 1){",
                  "if ( get_ival(FIRE_BTN) && !get_ival(ADS_BTN)) combo_run (AutoSpot_cmb);", "}",
                  "//---ADS Only  Fire will block", "if( auto_spot_onoff == 2){",
                  "if ( get_ival(ADS_BTN) && !get_ival(FIRE_BTN)) combo_run (AutoSpot_cmb);", "}",
                  "//---On Fire  - ADS is ignored", "if( auto_spot_onoff == 3){",
                  "if ( get_ival(FIRE_BTN)) combo_run (AutoSpot_cmb);", "}",
                  "//---Always On  ( RB/R1 toggles ON/OFF)", "if( auto_spot_onoff == 4){",
                  "if(AlwaysON_ASpot) combo_run (AutoSpot_cmb);",
                  "if(event_press(SPOT_BTN)) AlwaysON_ASpot = !AlwaysON_ASpot;", "}", "}"}}),
         11,
         {"define DoubleTapMarkBtn = FALSE;", "define SPOT_BTN = PS4_R1;// XB1_RB", "int AlwaysON_ASpot = TRUE;",
          "int KS_auto_spot   = TRUE;", "combo AutoSpot_cmb {", "set_val(SPOT_BTN, 100);", "wait(40);", "wait(40);",
          "if(DoubleTapMarkBtn) set_val(SPOT_BTN, 100);", "wait(40);", "set_val(SPOT_BTN, 0);", "wait(960);", "}",
          ""}},
        {76, 58,
         concat({banner("//   AUTO RELOAD"),
                 {"if(auto_reload_onoff){", "if(event_release(FIRE_BTN)) combo_run(AUTO_RELOAD_cmb);", "}"}}),
         12, {"combo AUTO_RELOAD_cmb {", "set_val(PS4_R1,100);// Reload Btn", "wait(100);", "}", ""}},
        {22, 8,
         concat({banner("//   EASY SPRINT ON/OFF"),
                 {"if(Easy_Sprint_MOD && KS_Easy_Sprint){", "if( !get_ival(ADS_BTN) && !get_ival(FIRE_BTN)){",
                  "if(abs(get_ival(PS4_LY))> 90 && !flick_ls_up){", "flick_ls_up = TRUE;",
                  "combo_run(EASY_SPRINT_cmb);", "}", "}", "if(abs(get_ival(PS4_LY))< 20 &&  flick_ls_up){",
                  "flick_ls_up = FALSE;", "}", "}"}}),
         18,
         {"int KS_Easy_Sprint = FALSE;", "// EASY SPRINT VARIABLES", "int flick_ls_up;", "combo EASY_SPRINT_cmb{",
          "set_val(SPRINT_BTN, 100);", "wait(100);", "}", ""}},
        {23, 9,
         concat({banner("//   LEAN LEFT/RIGHT WHEN AIMING"),
                 {"if(Lean_Left_Right_MOD && KS_Lean_Left_Right){",
                  "if(get_ival(ADS_BTN) && (get_ival(XB1_LX)) <= inv(tilt_val)) {", "set_val(XB1_LS, 100)", "}",
                  "if(get_ival(ADS_BTN) && (get_ival(XB1_LX)) >= tilt_val) {", "set_val(XB1_RS, 100)", "}", "}",
                  ""}}),
         17, {"int KS_Lean_Left_Right = FALSE;"}},
        {69, 14,
         concat({banner("//   SNEAKING MOD"),
                 {"if(sneaking_OnOff  && KS_Sneaking){", "if(get_ival(PS4_LY) < -80) sneaking_start = TRUE;",
                  "if(event_press(XB1_LT) || event_press(XB1_RT)){", "sneaking_start = FALSE;", "}",
                  "if(sneaking_start) combo_run(SNEAKING_cmb);", "}"}}),
         44,
         {"int KS_Sneaking = FALSE;", "int sneaking_start;", "combo SNEAKING_cmb {", "set_val(XB1_B,100);",
          "wait(50);", "wait(random(50,150));", "set_val(XB1_B,100);", "wait(30);", "wait(random(50,150));",
          "set_val(XB1_B,100);", "wait(50);", "wait(random(30,80));", "wait(random(500,1500));", "}"}},
        {44, 19,
         concat({banner("//   AUTO RUN"),
                 {"if(auto_run_onoff)", "{",
                  "if((isqrt(pow(abs(get_ival(LX)),2) + pow(abs(get_ival(LY)),2)) >= LS_Push_procent) && "
                  "get_ival(LY) < 20 && !get_ival(ADS_BTN) && !get_ival(FIRE_BTN))",
                  "set_val(SPRINT_BTN, 100);", "}"}}),
         0, {}},
        {46, 21,
         concat({banner("//   QUICK NADE"),
                 {"if(nade_onoff)", "{", "if(!get_ival(MELEE_BTN) && event_press(LEFT) && get_brtime(LEFT) < 200)",
                  "{", "nade_wait = 1000;", "combo_run(GRENADE);", "}", "}", ""}}),
         5,
         {"int nade_wait;", "combo GRENADE {", "if(get_ival(ADS_BTN))", "set_val(LEFT, 100);", "wait(nade_wait);",
          "set_val(LEFT, 0);", "set_val(FIRE_BTN, 100);", "wait(100);", "set_val(ADS_BTN, 0);", "wait(500);", "}"}},
    };
    return texts;
}

// The code must be one that defaultTexts() lists, because the search result is dereferenced
// directly.
const ModText& textOf(int code)
{
    const auto& texts = defaultTexts();
    return *std::find_if(texts.begin(), texts.end(), [code](const ModText& m) { return m.code == code; });
}

// Switches that add the in-game toggle block to auto jump, auto spot, easy sprint, lean and
// sneaking. They are separate from the switches that select the mods. A further mod with such a
// toggle has to be added here for the pair test at the end to cover its block.
const char* const kToggleSwitches[] = {"ledAutoJump", "led_OnOFFAutoSpot", "ledEsySprint", "ledAutoLean",
                                       "led_Sneaking"};

} // namespace

TEST(MovementMods, EachModAloneWritesItsLinesAtItsRows)
{
    for (const ModText& m : defaultTexts()) {
        // A new project for each entry, so the switch of the mod before it is off again and each
        // text is tested with one mod on.
        Project p;
        Store& s = p.store();
        // Needed because written() builds its list of selected mods from the switches in the
        // store.
        s.setOn(modSwitchName(m.code), true);
        SCOPED_TRACE("mod " + std::to_string(m.code));
        const BlockWriter main = rowWriter(mainBlockTable(), m.mainRow);
        // rowWriter() gives nullptr for a number the table does not have. Stopping here keeps the
        // next line from calling through it, and a block moved to another row shows up as a wrong
        // text or a missing writer.
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(written(s, main), m.main);
        if (m.comboRow == 0)
            continue;
        const BlockWriter combo = rowWriter(comboTable(), m.comboRow);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(written(s, combo), m.combo);
    }
}

// The whole script carries each block between its neighbours of the driver's
// tables, and nothing of a mod that is off.
TEST(MovementMods, BlocksLandInTheScriptOnlyWhileTheirModIsOn)
{
    Project p;
    scripttest::select(p, {13, 28});
    // Trimmed like the output of written(), since the texts of the table have no indentation and
    // would otherwise not be found.
    const Lines script = bare(generateScript(p.store()));
    EXPECT_TRUE(trimmedlines::runOf(script, textOf(13).main));
    EXPECT_TRUE(trimmedlines::runOf(script, textOf(13).combo));
    EXPECT_TRUE(trimmedlines::runOf(script, textOf(28).main));
    // The sensitivity mod has no combo row, so this declaration comes from another part of the
    // script, and it must appear just once.
    EXPECT_EQ(count(script, "int USE_SENS;"), 1);
    // This variable belongs to hold breath and the combo in the next check to auto spot. Neither
    // mod is selected, so neither name may turn up anywhere in the script.
    EXPECT_FALSE(contains(script, "hbreath_time"));
    EXPECT_FALSE(contains(script, "AutoSpot_cmb"));
}

// Every mod with an in-game toggle under each setting of its two switches:
// the block is written with the toggle switch, and the flag starts by the
// mod's rule.
TEST(MovementMods, FlagStartFollowsTheRuleOfEachMod)
{
    // R1 starts the flag TRUE when the toggle is off or the default switch is on; R2 follows the
    // default switch alone. With both switches off, KS_auto_jump therefore starts TRUE and
    // KS_Easy_Sprint FALSE. The mod's code is guarded by its flag, so a flag that starts FALSE
    // without a toggle block keeps that code from running.
    const ToggleFlagCase cases[] = {
        {13, writeAutoJump, writeAutoJumpCombo, "ledAutoJump", "led_MOD13_OnOff", "KS_auto_jump", FlagRule::R1},
        {22, writeEasySprint, writeEasySprintCombo, "ledEsySprint", "led_MOD22_OnOff", "KS_Easy_Sprint", FlagRule::R2},
        {23, writeLean, writeLeanFlag, "ledAutoLean", "led_MOD23_OnOff", "KS_Lean_Left_Right", FlagRule::R2},
        {69, writeSneaking, writeSneakingCombo, "led_Sneaking", "led_MOD69_OnOff", "KS_Sneaking", FlagRule::R2},
    };
    for (const ToggleFlagCase& c : cases)
        expectFlagRule(c);

    // Auto spot's flag starts TRUE whatever its toggle switch, in a line of
    // its own spacing.
    for (bool toggle : {false, true}) {
        Project p;
        Store& s = p.store();
        s.setOn("led_OnOFFAutoSpot", toggle);
        // The flip is written only with the toggle switch on. The declaration checked next has
        // three blanks before the equals sign, so the single-blank form that expectFlagRule()
        // searches for would not match it.
        EXPECT_EQ(count(written(s, writeAutoSpot), "KS_auto_spot = !KS_auto_spot;"), toggle ? 1 : 0);
        EXPECT_EQ(count(written(s, writeAutoSpotCombo), "int KS_auto_spot   = TRUE;"), 1);
    }
}

// The toggle block sits between the banner and the mod's code, in the form
// and wrapper of each mod, with the design buttons of its two lists.
TEST(MovementMods, InGameToggleBlocksWithTheirFormAndWrapper)
{
    Project p;
    Store& s = p.store();
    // Only the toggle switches are set, not those of the mods themselves; the writers are called
    // directly below and need no selection.
    for (const char* sw : kToggleSwitches)
        s.setOn(sw, true);
    // One writer with its banner title, the toggle lines expected after the banner, and the line
    // that must come next, which opens the mod's own code.
    struct Case {
        BlockWriter writer;
        const char* title;
        Lines block;
        const char* after;
    };
    // The line in after tests the KS_ flag, so the toggle block has to stand before it and outside
    // it: within that condition a flag that is FALSE could never be flipped back. Auto jump and
    // sneaking wrap the block in a test of their menu variable, so their buttons react only while
    // the mod is on in the menu; the other three have no wrapper. Auto spot has the same button in
    // both lists, so one press meets both conditions.
    const Case cases[] = {
        {writeAutoJump, "//   AUTO JUMP",
         concat({{"if(auto_jump_onoff){"}, nestedToggle("KS_auto_jump", "AUTOJUMP", "PS4_DOWN", "PS4_CIRCLE"), {"}"}}),
         "if(auto_jump_onoff && KS_auto_jump){"},
        {writeEasySprint, "//   EASY SPRINT ON/OFF", nestedToggle("KS_Easy_Sprint", "EASYSPRINT", "PS4_UP", "PS4_L3"),
         "if(Easy_Sprint_MOD && KS_Easy_Sprint){"},
        {writeLean, "//   LEAN LEFT/RIGHT WHEN AIMING",
         nestedToggle("KS_Lean_Left_Right", "AUTOLEAN", "PS4_UP", "PS4_R3"),
         "if(Lean_Left_Right_MOD && KS_Lean_Left_Right){"},
        {writeSneaking, "//   SNEAKING MOD",
         concat({{"if(sneaking_OnOff) {"}, combinedToggle("KS_Sneaking", "SNEAKINGMOD69", "PS4_UP", "PS4_L3"), {"}"}}),
         "if(sneaking_OnOff  && KS_Sneaking){"},
        {writeAutoSpot, "//   AUTO SPOT", combinedToggle("KS_auto_spot", "AUTO_SPOT", "PS4_SQUARE", "PS4_SQUARE"),
         "if(auto_spot_onoff && KS_auto_spot){"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const Lines lines = written(s, c.writer);
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3), banner(c.title));
        // Three banner lines, the block and the line after it must exist before the slice and the
        // index below are taken. A bare nested block has 8 lines, so its following line is at
        // index 11 and at least 12 lines are needed.
        ASSERT_GE(lines.size(), c.block.size() + 4);
        EXPECT_EQ(Lines(lines.begin() + 3, lines.begin() + 3 + static_cast<long>(c.block.size())), c.block);
        EXPECT_EQ(lines.at(3 + c.block.size()), c.after);
    }
}

// Setting texts and chosen buttons go in as they stand; renamed role symbols
// change the code but never a title.
TEST(MovementMods, SettingsAndRoleNamesReachTheirLines)
{
    Project p;
    Store& s = p.store();
    s.setText("EdtJump", "150");
    // The leading blank is deliberate input: it comes through to the script, which is why the line
    // expected below has two blanks after the greater-than sign.
    s.setText("edtHBdelay", " 80");
    s.setOn("led_DoubleTapMarkBtn", true);
    // Entries 6 and 19 of the two lists come out below as PS4_L1 for the spot button and PS4_CROSS
    // for the reload button.
    s.setIndex("LMDListComboBox71", 6);
    s.setIndex("LMDListComboBox81", 19);
    // Replaces the role symbol LEFT, a word that also occurs in the banner of the lean mod and so
    // shows whether titles are left alone.
    s.setText("CurvyEdit14", "DPAD_LEFT");
    s.setText("CurvyEdit13", "DPAD_DOWN");

    // The one setting feeds both lines, the longest press that still counts and the time given to
    // block(), so 150 has to replace the default 200 in each.
    const Lines jump = written(s, writeAutoJump);
    EXPECT_TRUE(trimmedlines::inOrder(jump, {"if(get_ptime(JUMP_BTN) <= 150 ) {", "}block(JUMP_BTN, 150);"}));
    // A whole number is written as typed; an empty one stops the generation.
    EXPECT_EQ(count(written(s, writeHoldBreath), "if(hbreath_time >  80){"), 1);
    // The store takes the empty text, and the refusal comes from the writer. The setting stays
    // empty from here on, so hold breath can't be written again in this test.
    s.setText("edtHBdelay", "");
    EXPECT_THROW(written(s, writeHoldBreath), SettingRefused);
    const Lines spot = written(s, writeAutoSpotCombo);
    EXPECT_EQ(spot.at(0), "define DoubleTapMarkBtn = TRUE;");
    // Only the button name follows the choice; the remark behind it is fixed text and still reads
    // XB1_RB.
    EXPECT_EQ(spot.at(1), "define SPOT_BTN = PS4_L1;// XB1_RB");
    EXPECT_EQ(written(s, writeAutoReloadCombo).at(1), "set_val(PS4_CROSS,100);// Reload Btn");

    // Index 1 is the middle line of the banner, where LEFT must survive the renaming.
    EXPECT_EQ(written(s, writeLean).at(1), "//   LEAN LEFT/RIGHT WHEN AIMING");
    const Lines nade = written(s, writeQuickNade);
    EXPECT_EQ(count(nade, "if(!get_ival(MELEE_BTN) && event_press(DPAD_LEFT) && get_brtime(DPAD_LEFT) < 200)"), 1);
    // The opening bracket makes the search exact: set_val(DPAD_LEFT, 100) does not contain
    // "(LEFT", while a symbol left unrenamed would.
    EXPECT_FALSE(contains(written(s, writeQuickNadeCombo), "(LEFT"));
}

// Every mod of the family, alone and beside each other one it may go with,
// with every in-game toggle and the light indication on: the checker finds
// nothing in the script.
TEST(MovementMods, ScriptsOfTheFamilyAloneAndInPairsPassTheCheck)
{
    // Taken from the table of texts, so a mod added there joins the pairs by itself. Sixteen codes
    // give 16 single scripts and at most 120 pairs, fewer where the catalogue excludes a
    // combination.
    std::vector<int> codes;
    for (const ModText& m : defaultTexts())
        codes.push_back(m.code);
    for (const auto& selection : singlesAndAllowedPairs(codes)) {
        Project p;
        Store& s = p.store();
        scripttest::select(p, selection);
        // Set for every selection, including mods that are not part of it, so each script carries
        // the toggle blocks its mods can have.
        for (const char* sw : kToggleSwitches)
            s.setOn(sw, true);
        s.setOn("LED_Indication", true);
        // Comparing the text with an empty string, instead of testing a bool, makes a failure
        // print every finding with the script line it points at. For a single mod front() and
        // back() are the same element, hence the size test before the second code is added.
        EXPECT_EQ(checkerFindings(generateScript(s)), "")
            << "mods " << selection.front()
            << (selection.size() > 1 ? " + " + std::to_string(selection.back()) : "");
    }
}

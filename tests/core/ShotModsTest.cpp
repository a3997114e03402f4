/*
 * Checks the script text that the shot mods' writers produce, by comparing it line by line with
 * lines spelled out here. A test sets switches and text fields in a project's store, passes the
 * store and one writer to `written`, and compares the returned lines, so a changed space or blank
 * line fails. A mod's main block and its combos come from separate writers that must agree on the
 * names of combos and flags, which is why most tests check both. The later tests step back from
 * the wording: they cover the flag's start value, renamed buttons, the rows of the driver's
 * tables, and whole scripts run through the checker.
 */
#include "ModBlocks.h"

#include "generator/Generator.h"
#include "mods/ShotMods.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace brackwell;
using namespace modtest;

namespace {

// Expected lines are compared whole, so the number of slashes has to match the written separator
// exactly.
const std::string kSlashes = "/////////////////////////////////////////";

// The three branches of jump shot and drop shot on their mode.
Lines modeBranches(const std::string& mode, const std::string& combo)
{
    // The tests exclude one another: with mode 1, holding fire and ADS together runs nothing,
    // while mode 2 needs just that. A mode of 0 has no branch, and the callers' outer `if` on the
    // same variable already shuts it out.
    return {"if(" + mode + " == 1){", "//--- FIRE ONLY",
            "if(get_ival(FIRE_BTN) && !get_ival(ADS_BTN) ) combo_run(" + combo + ");", kSlashes, "}",
            "if(" + mode + " == 2){", "//--- ADS & FIRE",
            "if(get_ival(FIRE_BTN) && get_ival(ADS_BTN) ) combo_run(" + combo + ");", kSlashes, "}",
            "if(" + mode + " == 3){", "//--- ADS ONLY",
            "if(!get_ival(FIRE_BTN) && get_ival(ADS_BTN) ) combo_run(" + combo + ");", kSlashes, "}"};
}

// The nested in-game toggle block on the default console.
Lines nestedToggle(const std::string& flag, const std::string& id, const std::string& hold, const std::string& press)
{
    // The `set_val(...,0)` line stands after the inner `if` but within the outer one. The pressed
    // button is therefore kept from the game for as long as the hold button is down, not just in
    // the cycle that flips the flag.
    return {"if(get_ival(" + hold + ")){", "if(event_press(" + press + ")){", flag + " = !" + flag + ";",
            "set_rumble_tipe(" + flag + ");", "display_MOD_status(" + flag + ",sizeof(" + id + ")- 1," + id + "[0]);",
            "}", "set_val(" + press + ",0);", "}"};
}

// Unlike the jump and drop shot branches, each branch here has an `else` that stops the combo once
// its buttons no longer match. The test line is passed in whole because the one for value 4 is
// spaced differently.
Lines strafeBranch(int value, const std::string& test)
{
    return {"if(ToggleStrafeShot == " + std::to_string(value) + "){", test, "combo_run (StrafeShot);", "else",
            "combo_stop(StrafeShot);", "}"};
}

// Each test gets a new project, so switches never carry over from one test to the next. `s` refers
// into `p`, so `p` has to be declared first.
struct ShotModTest : ::testing::Test {
    Project p;
    Store& s = p.store();
};

} // namespace

TEST_F(ShotModTest, JumpShotAloneAndWithItsInGameToggle)
{
    s.setOn("ledRCode_3", true);
    // Kept apart from the banner because the same lines must reappear unchanged once the in-game
    // toggle is on.
    const Lines run = concat({{"if(jumpshot_onoff && KS_jumpshot) {"}, modeBranches("jumpshot_onoff", "JUMP_SHOT_cmb"),
                              {"}// jump shot"}});
    EXPECT_EQ(written(s, writeJumpShot), concat({banner("//   JUMP SHOT"), run}));
    // The second wait follows no `set_val` of its own, so the jump button is pressed for the first
    // 60 ms only and the combo then idles for 1000 ms.
    const Lines combo = {"combo JUMP_SHOT_cmb {", "set_val(JUMP_BTN, 100);", "wait(60);", "wait(1000);", "}"};
    // With no in-game toggle nothing in the script could raise the flag, so it has to start as
    // TRUE or the mod would never run.
    EXPECT_EQ(written(s, writeShotCombos), concat({{"int KS_jumpshot = TRUE;"}, combo}));

    // Turning on the toggle changes both outputs: the main block gains the toggle lines, and the
    // flag now starts as FALSE until the player flips it.
    s.setOn("led_OnOff_MOD3", true);
    // The toggle has its own `if` on `jumpshot_onoff` alone. Inside the run block, which also
    // tests `KS_jumpshot`, a flag that starts as FALSE could never be flipped on.
    EXPECT_EQ(written(s, writeJumpShot),
              concat({banner("//   JUMP SHOT"), {"if(jumpshot_onoff) {"},
                      nestedToggle("KS_jumpshot", "JUMPSHOT", "PS4_R3", "PS4_LEFT"), {"}// jump shot"}, run}));
    EXPECT_EQ(written(s, writeShotCombos), concat({{"int KS_jumpshot = FALSE;"}, combo}));
}

TEST_F(ShotModTest, DropShotAlone)
{
    s.setOn("ledRCode_9", true);
    EXPECT_EQ(written(s, writeDropShot),
              concat({banner("//   DROP SHOT"), {"if(dropshot_onoff  && KS_drop_shot) {"},
                      modeBranches("dropshot_onoff", "DROP_SHOT_cmb"), {"}"}}));
    // Both waits name script variables where jump shot has fixed numbers. The jump shot combo is
    // absent because its switch is off in this project.
    EXPECT_EQ(written(s, writeShotCombos),
              (Lines{"int KS_drop_shot = TRUE;", "combo DROP_SHOT_cmb {", "set_val(PRONE_BTN, 100);",
                     "wait(drop_shot_hold);", "wait(drop_shot_rest);", "}"}));
}

// Without its in-game toggle strafe shot has no banner; value 4 strafes while
// the button of "On Button" (the right trigger by default) is held.
TEST_F(ShotModTest, StrafeShot)
{
    s.setOn("ledRCode_31", true);
    const Lines run = concat({{"if(ToggleStrafeShot && KS_StrafeShot)", "{"},
                              strafeBranch(1, "if(get_ival(FIRE_BTN) && !get_ival(ADS_BTN))"),
                              strafeBranch(2, "if(get_ival(FIRE_BTN) && get_ival(ADS_BTN))"),
                              strafeBranch(3, "if(!get_ival(FIRE_BTN) && get_ival(ADS_BTN))"),
                              strafeBranch(4, "if(get_ival(PS4_R2) )"), {"}"}});
    EXPECT_EQ(written(s, writeStrafeShot), run);
    // Left stick X goes to one side and then the other for the same `StrafeShotTime`, with unequal
    // pauses of 50 and 20 after the two moves.
    const Lines combo = {"combo StrafeShot{", "set_val(LX, 100);", "wait(StrafeShotTime);", "wait(50);",
                         "set_val(LX, -100);", "wait(StrafeShotTime);", "wait(20);", "}"};
    EXPECT_EQ(written(s, writeStrafeShotCombo), concat({{"int KS_StrafeShot = TRUE;"}, combo}));

    // The second switch sets the default state. With both on, the flag starts as TRUE although a
    // toggle exists; jump shot above, with its toggle switch alone, starts as FALSE.
    s.setOn("led_OnOFFStrafeShot", true);
    s.setOn("led_MOD31_OnOff", true);
    EXPECT_EQ(written(s, writeStrafeShot),
              concat({banner("//   STRAFE SHOT ON/OFF"), nestedToggle("KS_StrafeShot", "STRAFESHOT", "PS4_R3", "PS4_LEFT"),
                      {""}, run}));
    EXPECT_EQ(written(s, writeStrafeShotCombo), concat({{"int KS_StrafeShot = TRUE;"}, combo}));
}

TEST_F(ShotModTest, SideScopeSniperAndQuickScope)
{
    // No mod is switched on yet: the main block writers called in this test write their lines
    // regardless of the mod's own switch. `writeShotCombos` further down does go by those
    // switches.
    const Lines side = concat({banner("//   SIDE SHOT"),
                               {"if(sideshot_onoff ) {", kSlashes,
                                "if(get_ival(FIRE_BTN) && !get_ival(ADS_BTN) ) combo_run(SIDE_SHOT_cmb);", kSlashes,
                                "}", ""}});
    EXPECT_EQ(written(s, writeSideShot), side);
    // Scope shot presses ADS straight from the main block, so it names no combo.
    EXPECT_EQ(written(s, writeScopeShot),
              concat({banner("//   SCOPE SHOT"),
                      {"if(scopeshot_onoff ) {", kSlashes,
                       "if(get_ival(FIRE_BTN) && !get_ival(ADS_BTN) ) set_val(ADS_BTN,100);", kSlashes, "}", ""}}));
    // Sprint is held while aiming without firing. The combo runs on letting go of ADS, and only if
    // the press was shorter than `sniper_hold`.
    EXPECT_EQ(written(s, writeSniper),
              concat({banner("//   SNIPER"),
                      {"if(sniper_onoff ) {", kSlashes,
                       "if(!get_ival(FIRE_BTN) && get_ival(ADS_BTN) ) set_val(SPRINT_BTN, 100);// SPRINT BTN", kSlashes,
                       "if( event_release(ADS_BTN) && get_ptime(ADS_BTN)< sniper_hold ) combo_run(SHOT_cmb);", "}",
                       ""}}));
    // The limit is a fixed number in the script: a tap of 139 ms runs the combo, one of 140 ms
    // does not.
    EXPECT_EQ(written(s, writeQuickScope),
              concat({banner("//   QUICK SCOPE"),
                      {"if (quick_scope_onoff) { //QUICKSCOPE TAP < 140 ms",
                       "if (event_release(ADS_BTN) && (get_ptime(ADS_BTN) < 140)) {", "combo_run(QUICKSCOPE_cmb);",
                       "}", "}"}}));
    // Fire is forced to 0 during the first wait so that aiming comes first, then it is pressed
    // together with ADS and sprint for 40 ms.
    EXPECT_EQ(written(s, writeQuickScopeCombo),
              (Lines{"combo QUICKSCOPE_cmb {", "set_val(FIRE_BTN, 0);", "set_val(ADS_BTN, 100);",
                     "set_val(SPRINT_BTN, 100);", "wait(quick_scope_val);", "set_val(FIRE_BTN, 100);",
                     "set_val(ADS_BTN, 100);", "set_val(SPRINT_BTN, 100);", "wait(40);", "}"}));

    // The side step's time is written as typed, in both waits.
    s.setOn("ledRCode_4", true);
    s.setText("EdtSideShot", "250");
    EXPECT_EQ(written(s, writeShotCombos), (Lines{"combo SIDE_SHOT_cmb {", "set_val(LX, 100);", "wait(250);",
                                                  "set_val(LX,-100);", "wait(250);", "}"}));
    // Side shot has to go off again, or its combo would stand ahead of `SHOT_cmb` and the
    // whole-output comparison would fail.
    s.setOn("ledRCode_4", false);
    s.setOn("ledRCode_6", true);
    EXPECT_EQ(written(s, writeShotCombos),
              (Lines{"combo SHOT_cmb {", "set_val(FIRE_BTN, 100);// FIRE BTN", "set_val(ADS_BTN, 100);// ADS BTN",
                     "set_val(SPRINT_BTN, 100);// SPRINT BTN", "wait(40);", "}"}));
}

TEST_F(ShotModTest, ShotCombosComeInTheirOrder)
{
    // Switched on in an order that differs from the expected one (9, 3, 4, 6), so the output order
    // cannot simply follow the order of switching.
    for (int code : {6, 4, 3, 9})
        s.setOn("ledRCode_" + std::to_string(code), true);
    const Lines combos = written(s, writeShotCombos);
    // Gives the index of the first equal line, or `combos.size()` if there is none.
    const auto at = [&](const std::string& l) { return std::find(combos.begin(), combos.end(), l) - combos.begin(); };
    EXPECT_LT(at("combo DROP_SHOT_cmb {"), at("int KS_jumpshot = TRUE;"));
    EXPECT_LT(at("combo JUMP_SHOT_cmb {"), at("combo SIDE_SHOT_cmb {"));
    EXPECT_LT(at("combo SIDE_SHOT_cmb {"), at("combo SHOT_cmb {"));
    // `SHOT_cmb` is six lines long from its header to its closing brace, so header index plus 6
    // equals the size only if nothing follows it.
    EXPECT_EQ(static_cast<size_t>(at("combo SHOT_cmb {")) + 6, combos.size());
}

TEST_F(ShotModTest, CrouchShotAndPeekShot)
{
    s.setOn("ledCrouchShot", true);
    // `Crouch_is_active` makes the combo run once when ADS goes down and once when it is released,
    // instead of in every cycle while ADS is held.
    EXPECT_EQ(written(s, writeCrouchShot),
              concat({banner("//   CROUCH SHOOT ON/OFF"),
                      nestedToggle("KS_Crouch_Shot", "CROUCHSHOT", "PS4_UP", "PS4_L2"),
                      {"if(Crouch_Shot_OnOff && KS_Crouch_Shot){", "", "if(get_ival(ADS_BTN) && !Crouch_is_active){",
                       "Crouch_is_active = TRUE;", "combo_run(CROUCH_SHOT_cmb);", "}",
                       "if(event_release(ADS_BTN) &&  Crouch_is_active){", "Crouch_is_active = FALSE;",
                       "combo_run(CROUCH_SHOT_cmb);", "}", "}"}}));
    EXPECT_EQ(written(s, writeCrouchShotCombo),
              (Lines{"// CROUCH SHOT VARIABLES", "int KS_Crouch_Shot = FALSE;", "int Crouch_is_active;",
                     "combo CROUCH_SHOT_cmb {", "set_val(PRONE_BTN,100);", "wait(90);", "}", ""}));

    s.setOn("ledPeekShot", true);
    const Lines peek = written(s, writePeekShot);
    // The first three lines are left out here. Peek shot tests hold and press in a single
    // condition, so `nestedToggle` does not fit, and its button is zeroed only in the cycle of the
    // press.
    EXPECT_EQ(Lines(peek.begin() + 3, peek.end()),
              (Lines{"if(get_ival(PS4_UP) && event_press(PS4_L1)){", "KS_peekshot = !KS_peekshot;",
                     "set_rumble_tipe(KS_peekshot);", "display_MOD_status(KS_peekshot,sizeof(PEEKSHOT)- 1,PEEKSHOT[0]);",
                     "set_val(PS4_L1,0);", "}", "if(peekshot_onoff && KS_peekshot)", "{", "if(get_ival(ADS_BTN))", "{",
                     "combo_run(PEEKSHOT_cmb);", "}", "}"}));
    EXPECT_TRUE(peek.at(1).starts_with("//   PEEK SHOT"));
    EXPECT_EQ(written(s, writePeekShotCombo),
              (Lines{"int KS_peekshot = FALSE;", "combo PEEKSHOT_cmb {", "set_val(SPRINT_BTN,100);",
                     "set_led(LED_2, 1);", "wait(50);", "wait(50);", "wait(200);", "set_val(MELEE_BTN,100);",
                     "set_led(LED_2, 0);", "wait(50);", "wait(50);", "wait(200);", "}"}));
}

// Every shot mod with an in-game toggle, under every setting of its toggle
// switch and its default-state switch.
TEST(ShotModFlags, DeclarationFollowsTheRuleOfEachMod)
{
    // Each row gives the mod code, main writer, combo writer, toggle switch, default-state switch,
    // flag name and rule. A mod listed with the wrong rule fails in `expectFlagRule`.
    const ToggleFlagCase cases[] = {
        {3, writeJumpShot, writeShotCombos, "led_OnOff_MOD3", "led_MOD3_OnOff", "KS_jumpshot", FlagRule::R1},
        {9, writeDropShot, writeShotCombos, "led_DropShotOnOff", "led_MOD9_OnOff", "KS_drop_shot", FlagRule::R1},
        {31, writeStrafeShot, writeStrafeShotCombo, "led_OnOFFStrafeShot", "led_MOD31_OnOff", "KS_StrafeShot",
         FlagRule::R1},
        {21, writeCrouchShot, writeCrouchShotCombo, "ledCrouchShot", "led_MOD21_OnOff", "KS_Crouch_Shot", FlagRule::R2},
        {43, writePeekShot, writePeekShotCombo, "ledPeekShot", "led_MOD43_OnOff", "KS_peekshot", FlagRule::R2},
    };
    for (const ToggleFlagCase& c : cases)
        expectFlagRule(c);
}

// Role symbols the user renamed stand in the templates, including the
// button a combo presses.
TEST_F(ShotModTest, RenamedRoleSymbols)
{
    // `CurvyEdit5` names the button that jump shot presses and `CurvyEdit4` the one for drop shot.
    // Each combo presses its button in one line, hence the counts of 1 below.
    s.setText("CurvyEdit5", "HOP");
    s.setText("CurvyEdit4", "CROUCH");
    s.setOn("ledRCode_3", true);
    s.setOn("ledRCode_9", true);
    const Lines combos = written(s, writeShotCombos);
    EXPECT_EQ(count(combos, "set_val(HOP, 100);"), 1);
    EXPECT_EQ(count(combos, "set_val(CROUCH, 100);"), 1);
    EXPECT_FALSE(contains(combos, "_BTN"));
}

TEST(ShotModRows, DriverCallsTheShotWritersAtTheirRows)
{
    const std::pair<int, BlockWriter> mainRows[] = {{6, writeStrafeShot}, {7, writeCrouchShot}, {18, writePeekShot},
                                                    {27, writeDropShot},  {28, writeJumpShot},  {29, writeSideShot},
                                                    {32, writeScopeShot}, {33, writeSniper},    {40, writeQuickScope}};
    for (const auto& [row, writer] : mainRows)
        EXPECT_EQ(rowWriter(mainBlockTable(), row), writer) << row;
    // `writeShotCombos` fills one row for drop, jump, side and sniper shot together, so these mods
    // have separate main rows but share row 39.
    const std::pair<int, BlockWriter> comboRows[] = {{3, writePeekShotCombo}, {16, writeCrouchShotCombo},
                                                     {29, writeQuickScopeCombo}, {39, writeShotCombos},
                                                     {55, writeStrafeShotCombo}};
    for (const auto& [row, writer] : comboRows)
        EXPECT_EQ(rowWriter(comboTable(), row), writer) << row;
}

// Every shot, slide and reload mod alone and beside each other one it may go
// with, in-game toggles off and on: the checker finds nothing in the script.
TEST(ShotAndSlideScripts, EveryAllowedPairPassesTheCheck)
{
    for (bool toggles : {false, true}) {
        for (const auto& selection : singlesAndAllowedPairs({3, 31, 9, 4, 5, 6, 14, 21, 43, 19, 85, 86})) {
            // A new project for each selection keeps the mods of one pair out of the next script.
            Project p;
            Store& s = p.store();
            std::vector<std::string> entries;
            for (int code : selection)
                entries.push_back(std::to_string(code));
            p.mods().load(entries);
            // All six switches are set whichever mods are selected, so a toggle switch whose mod
            // is off must not upset the script either.
            for (const char* sw : {"led_OnOff_MOD3", "led_OnOFFStrafeShot", "led_DropShotOnOff", "ledCrouchShot",
                                   "ledPeekShot", "led_SlideCancelOn"})
                s.setOn(sw, toggles);
            const std::string found = checkerFindings(generateScript(s));
            // For a single mod front and back are the same entry; the size test keeps the message
            // from naming it twice.
            EXPECT_TRUE(found.empty()) << "mods " << entries.front()
                                       << (selection.size() > 1 ? " + " + entries.back() : "")
                                       << (toggles ? ", in-game toggles on" : "") << found;
        }
    }
}

/*
 * Compares the script text of the slide cancel and reload cancel writers with literal line lists.
 * A test sets switches or loads mods in the fixture's store, then `written` runs a single writer
 * on it, or generateScript builds the whole script. The writers work in pairs through names in the
 * output: a main code writer emits combo_run for a combo that its combo writer has to declare. The
 * last test checks that both tables hold these writers at the expected rows.
 */
#include "ModBlocks.h"

#include "generator/Generator.h"
#include "mods/SlideCancel.h"

#include <gtest/gtest.h>

using namespace brackwell;
using namespace modtest;

namespace {

// The order of the members matters: s is bound to the store of p, so p has to be built first. Each
// test gets a new fixture object, so a switch set in one test does not reach the next.
struct SlideCancelTest : ::testing::Test {
    Project p;
    Store& s = p.store();
};

// The part that both forms of the slide cancel share. It has one more closing brace than opening
// ones, because the last closes the `if(...){` that each test puts in front. An axis must pass 80
// in either direction: LY at -81 lets the block run, -80 does not.
const Lines kSlideCancelRun = {
    "if((get_val(LY) < -80) || (get_val(LY) > 80) || (get_val(LX) < -80) || (get_val(LX) > 80))",
    "{",
    "if(ToggleCancelSlide == 1 && event_release(PRONE_BTN))",
    "combo_run(CancelSlideMW)",
    "else if(ToggleCancelSlide == 2 && event_release(PRONE_BTN))",
    "combo_run(CancelSlideCW)",
    "if(ToggleCancelSlide == 1 && combo_running(CancelSlideMW) && (get_val(ADS_BTN) && event_release(PRONE_BTN)))",
    "combo_stop(CancelSlideMW)",
    "if(ToggleCancelSlide == 2 && combo_running(CancelSlideCW) && (get_val(ADS_BTN) && event_release(PRONE_BTN)))",
    "combo_stop(CancelSlideCW)",
    "}",
    "}",
};

} // namespace

// With the default buttons: the easy variant flips with up and circle, the
// plain one with up and cross (on the default console).
TEST_F(SlideCancelTest, AutoSlideCancelMainCode)
{
    // The two variants exclude each other: switching one on sets the flag of the other to FALSE,
    // so one press never leaves both running. The easy one starts ASCE while the prone button is
    // held. The plain one waits for the release and also wants a stick axis beyond 60.
    EXPECT_EQ(written(s, writeAutoSlideCancel),
              concat({banner("//   AUTO SLIDE CANCEL"),
                      {"//--- Auto Slide Cancel with custom slide lenth (recommended for low skill players)ASCE",
                       "if((event_press(PS4_UP) && get_ival(PS4_CIRCLE)) || (event_press(PS4_CIRCLE) && get_ival(PS4_UP))) {//",
                       "AutoSlideCancelEasy = !AutoSlideCancelEasy;", "set_rumble_tipe(AutoSlideCancelEasy);",
                       "display_MOD_status(AutoSlideCancelEasy,sizeof(AUTOSLIDEEASY)- 1,AUTOSLIDEEASY[0]);",
                       "if(AutoSlideCancelEasy)AutoSlideCancel = FALSE;", "}", "if(AutoSlideCancelEasy){",
                       "if(get_ival (PRONE_BTN)){", "combo_run(ASCE);", "}", "}",
                       "//--- Auto Slide Cancel with the ability to choose the length of your slide.",
                       "if((event_press(PS4_UP) && get_ival(PS4_CROSS)) || (event_press(PS4_CROSS) && get_ival(PS4_UP))) {//-",
                       "AutoSlideCancel = !AutoSlideCancel;", "if(AutoSlideCancel)AutoSlideCancelEasy = FALSE;",
                       "set_rumble_tipe(AutoSlideCancel);",
                       "display_MOD_status(AutoSlideCancel,sizeof(AUTOSLIDE)- 1,AUTOSLIDE[0]);", "}",
                       "if(AutoSlideCancel)  {",
                       "if((get_ival(LY) < -60) || (get_ival(LY) > 60) || (get_ival(LX) < -60) || (get_ival(LX) > 60)){",
                       "if(event_release (PRONE_BTN)){", "combo_run(ASC)", "}", "}", "}"}}));
}

TEST_F(SlideCancelTest, AutoSlideCancelCombos)
{
    // The order of waits and values is the timing itself, so moving a line changes the slide. ASC
    // takes 14 + 14 + 12 + 12 = 52 ms. ASCE holds prone for 380, lets go for 60, presses for 50,
    // adds jump for 60 and keeps jump alone for 10, 560 ms in all.
    EXPECT_EQ(written(s, writeAutoSlideCancelCombos),
              concat({banner("//   ASC_PRO_MOD"),
                      {"combo ASC { // Professional Slide Cancel.",
                       "wait(14); // If this becomes an issue, change it to 12 or 15. Worked fine here.",
                       "set_val(PRONE_BTN, 100);",
                       "wait(14); // If this becomes and issue, change to anything between 11-20.",
                       "set_val(PRONE_BTN, 100);", "set_val(JUMP_BTN, 100);", "wait(12);", "set_val(PRONE_BTN, 0);",
                       "set_val(JUMP_BTN, 100);", "wait(12);", "set_val(JUMP_BTN, 0);", "}"},
                      banner("//   ESC"),
                      {"combo ASCE { //--- Easy Slide Cancel.", "set_val(PRONE_BTN, 100);", "wait(380);",
                       "set_val(PRONE_BTN, 0);", "wait(60);", "set_val(PRONE_BTN, 100);", "wait(50);",
                       "set_val(PRONE_BTN, 100);", "set_val(JUMP_BTN, 100);", "wait(60);", "set_val(PRONE_BTN, 0);",
                       "set_val(JUMP_BTN, 100);", "wait(10);", "set_val(JUMP_BTN, 0);", "}"}}));
}

// The page's slide time is shown only: the easy slide always waits 380 ms.
TEST_F(SlideCancelTest, SlideTimeFieldChangesNothing)
{
    p.mods().load({"19"});
    // Taken before the field changes, so that the two scripts differ by this one setting at most.
    const Lines before = bare(generateScript(s));
    s.setText("LMDEdit8", "999");
    const Lines after = bare(generateScript(s));
    // The first line of each script is left out, so a difference there does not fail the test.
    // Both scripts need at least one line for begin() + 1 to be valid.
    EXPECT_EQ(Lines(before.begin() + 1, before.end()), Lines(after.begin() + 1, after.end()));
    // Searches the first line too, which the comparison above skips.
    EXPECT_FALSE(contains(after, "999"));
}

TEST_F(SlideCancelTest, SlideCancelWithoutItsInGameToggle)
{
    // setOn only writes the value and runs no click behaviour, which is enough here because the
    // writers are called directly.
    s.setOn("ledRCode_85", true);
    // Without the in-game block the menu value alone decides: 1 and 2 open the run, 0 skips it.
    EXPECT_EQ(written(s, writeSlideCancel),
              concat({{"if(ToggleCancelSlide == 1 || ToggleCancelSlide == 2){"}, kSlideCancelRun}));
    // The flag is declared even though the main code above does not read it in this setup. With
    // SlideDelay at 120, the MW combo lasts 120 + 60 + 50 + 60 + 10 = 300 ms and the CW combo 120
    // + 20 + 20 + 20 = 180 ms. The empty string at the end is a blank line of the output and
    // counts in the comparison.
    EXPECT_EQ(written(s, writeSlideCancelCombos),
              (Lines{"int KS_slide_cancel = FALSE;", "combo CancelSlideMW {", "set_val(PRONE_BTN, 100);",
                     "wait(SlideDelay);", "set_val(PRONE_BTN, 0);", "wait(60);", "set_val(PRONE_BTN, 100);",
                     "wait(50);", "set_val(PRONE_BTN, 100); // Crouch Btn", "set_val(JUMP_BTN, 100); // Jump Btn",
                     "wait(60);", "set_val(PRONE_BTN, 0);", "set_val(JUMP_BTN, 100);", "wait(10);",
                     "set_val(JUMP_BTN, 0);", "}", "combo CancelSlideCW {", "set_val(PRONE_BTN, 100);",
                     "wait(SlideDelay);", "set_val(PRONE_BTN, 0);", "wait(20);", "set_val(SPRINT_BTN, 0); // Sprint",
                     "set_val(PRONE_BTN, 100);", "set_val(SPRINT_BTN, 100);", "wait(20);", "set_val(PRONE_BTN, 0);",
                     "set_val(SPRINT_BTN, 0);", "wait(20);", "}", ""}));
    // The default-state switch gives the flag even without the block.
    s.setOn("led_OnOffSCancel", true);
    EXPECT_EQ(written(s, writeSlideCancelCombos).at(0), "int KS_slide_cancel = TRUE;");
}

// With the block written, its flag turns the cancel on and off too.
TEST_F(SlideCancelTest, SlideCancelWithItsInGameToggle)
{
    s.setOn("ledRCode_85", true);
    s.setOn("led_SlideCancelOn", true);
    // Left is set to 0 for as long as R3 is held, so the press that flips the flag is not passed
    // on as a normal left press. The flip stands under the menu value: at 0 the flag can't be
    // changed.
    EXPECT_EQ(written(s, writeSlideCancel),
              concat({{"if(ToggleCancelSlide) {", "if(get_ival(PS4_R3)){", "if(event_press(PS4_LEFT)){",
                       "KS_slide_cancel = !KS_slide_cancel;", "set_rumble_tipe(KS_slide_cancel);",
                       "display_MOD_status(KS_slide_cancel,sizeof(SLIDE_CANCEL_MW)- 1,SLIDE_CANCEL_MW[0]);", "}",
                       "set_val(PS4_LEFT,0);", "}", "}// slide cancel",
                       "if((ToggleCancelSlide == 1 || ToggleCancelSlide == 2) && KS_slide_cancel){"},
                      kSlideCancelRun}));
    // Starting from FALSE, the cancel stays idle until R3 with left flips the flag for the first
    // time.
    EXPECT_EQ(written(s, writeSlideCancelCombos).at(0), "int KS_slide_cancel = FALSE;");
}

// The menu starts on the option of the group, Cold War at 2.
TEST_F(SlideCancelTest, SlideCancelStartOption)
{
    p.mods().load({"85"});
    // The index is written into the script as it is, and 2 is the value for which the run starts
    // CancelSlideCW.
    s.setIndex("RGrSlideCancel", 2);
    const Lines script = bare(generateScript(s));
    // Exactly one match: a second declaration of the variable fails as well as a missing one.
    EXPECT_EQ(count(script, "int ToggleCancelSlide = 2 ;"), 1);
}

TEST_F(SlideCancelTest, ReloadCancel)
{
    // A shot arms the cancel, and a reload press uses that up and starts the clock. ReloadTime
    // then grows by get_rtime on each pass, and a shot while it is between 1 and 2000 runs the
    // combo, for example at 600. Past 2000 the reload counts as over and the next pass sets the
    // time back to 0. Holding reload for 250 ms or longer calls the cancel off.
    EXPECT_EQ(written(s, writeReloadCancel),
              (Lines{"if(ToggleCancelReload){", "if(event_press(FIRE_BTN))", "FirstShotBeforeReload = TRUE;",
                     "if(event_press(RELOAD_BTN) && FirstShotBeforeReload)", "{", "ReloadInProgress = TRUE;",
                     "FirstShotBeforeReload = FALSE;", "}", "if(get_val(RELOAD_BTN) && get_ptime(RELOAD_BTN) >= 250)",
                     "{", "ReloadInProgress = FALSE;", "combo_stop(CancelReload);", "}", "if(ReloadInProgress)",
                     "ReloadTime += get_rtime();", "else", "ReloadTime = 0;", "if(ReloadTime > MaxReloadTime)",
                     "ReloadInProgress = FALSE;",
                     "if(ReloadTime > 0 && ReloadTime <= MaxReloadTime && event_press(FIRE_BTN))",
                     "combo_run(CancelReload);", "}"}));
    // The reload window gets a length, so that a shot in it can cancel.
    EXPECT_EQ(written(s, writeReloadCancelCombo),
              (Lines{"int FirstShotBeforeReload,ReloadInProgress,MaxReloadTime = 2000;", "int ReloadTime;",
                     "combo CancelReload {", "set_val(SWITCHWEAPON_BTN,100);", "wait(20);", "wait(20)",
                     "set_val(SWITCHWEAPON_BTN,100);", "wait(20);", "ReloadInProgress = FALSE;", "}"}));
}

TEST(SlideCancelRows, DriverCallsTheSlideWritersAtTheirRows)
{
    // Function pointers are compared, so a row must hold this very writer. When a row is moved in
    // either table, its number here has to follow.
    EXPECT_EQ(rowWriter(mainBlockTable(), 46), writeAutoSlideCancel);
    EXPECT_EQ(rowWriter(mainBlockTable(), 54), writeSlideCancel);
    EXPECT_EQ(rowWriter(mainBlockTable(), 55), writeReloadCancel);
    EXPECT_EQ(rowWriter(comboTable(), 13), writeSlideCancelCombos);
    EXPECT_EQ(rowWriter(comboTable(), 14), writeReloadCancelCombo);
    EXPECT_EQ(rowWriter(comboTable(), 28), writeAutoSlideCancelCombos);
}

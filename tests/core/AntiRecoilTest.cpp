/*
 * Pins the script text of the four kinds of anti-recoil (plain, three profiles, primary and
 * secondary weapon, rumble) and the rule that only one of them is chosen at a time. For each kind
 * the main block, which decides when a combo or function runs, is checked apart from the text that
 * declares the variables and combos it uses; the two must agree on names, since they meet only in
 * the finished script. Settings are changed through the store before a writer is called. The last
 * tests work on the mod list itself, by loading it and by clicking.
 */
#include "ModBlocks.h"

#include "base/Errors.h"
#include "generator/Generator.h"
#include "mods/AntiRecoil.h"

#include <gtest/gtest.h>

using namespace brackwell;
using namespace modtest;

namespace {

// The literals below rest on the settings of a new project, so a changed default shows up here as
// a changed line of script.
struct AntiRecoilTest : ::testing::Test {
    Project p;
    Store& s = p.store();
};


// Shared by both forms of the plain main block. While R3 is held, the D-pad changes the two
// strengths by 1 per press and PS runs the MESSAGE combo. Each set of buttons is set to 0 after it
// is tested, so that adjusting does not also press them in the game.
const Lines kStrengthEdit = {
    "if(get_ival(PS4_R3)){", "if(event_press(PS4_UP)){", "AR_vertical += 1;", "}", "if(event_press(PS4_DOWN)) {",
    "AR_vertical -= 1;", "}", "set_val(PS4_UP,0); set_val(PS4_DOWN,0);", "if(event_press(PS4_LEFT)){",
    "AR_horizontal -= 1;", "}", "if(event_press(PS4_RIGHT)) {", "AR_horizontal +=  1;", "}",
    "set_val(PS4_LEFT,0); set_val(PS4_RIGHT,0);", "//===========================================",
    "//               SAVE ANTI RECOIL", "//===========================================", "if(event_press(PS4_PS)){",
    "combo_run(MESSAGE);", "}", "set_val(PS4_PS,0);", "}"};

} // namespace

TEST_F(AntiRecoilTest, PlainAntiRecoilMainBlock)
{
    // Kept apart from the banner because the in-game toggle, when on, is written between the two
    // and leaves these lines unchanged.
    const Lines active = concat(
        {{"if(antirecoil_onoff && KS_anti_recoil){", "if( get_ival(ADS_BTN) && get_ival(FIRE_BTN )) {",
          "combo_run(AntiRecoil);", "}", "", "if( abs(get_ival(RY)) > AR_Release || abs(get_ival(RX)) > AR_Release) {",
          "combo_stop (AntiRecoil);", "}"},
         kStrengthEdit,
         {"}// end of Anti Recoil"}});
    // KS_anti_recoil is tested even without the toggle, which works because it is declared as TRUE
    // in either case. The run test stands before the stop test here, so a stick pushed past
    // AR_Release ends the combo in the same pass; the three-profile block has the two the other
    // way round.
    EXPECT_EQ(written(s, writeAntiRecoil), concat({banner("//   ANTI RECOIL"), active}));

    // The in-game toggle lets the press reach the console.
    s.setOn("led_AR_OnOff", true);
    EXPECT_EQ(written(s, writeAntiRecoil),
              concat({banner("//   ANTI RECOIL"),
                      {"if(get_ival(PS4_UP) && event_press(PS4_TRIANGLE)){", "KS_anti_recoil = !KS_anti_recoil;",
                       "set_rumble_tipe(KS_anti_recoil);",
                       "display_MOD_status(KS_anti_recoil,sizeof(ANTIRECOIL)- 1,ANTIRECOIL[0]);", "}"},
                      active}));
}

TEST_F(AntiRecoilTest, PlainAntiRecoilReleaseFlagAndCombo)
{
    // The text starts with a tab and is part of the define's line, so the comparisons below need
    // it character for character.
    const std::string comment = "\t// change this value to set when antirecoil stops working (min: antirecoil value + 10)";
    const std::string dashes = "//----------------------------------------";
    // The toggle light must make no difference here: the main block reads KS_anti_recoil with the
    // toggle on or off.
    for (bool toggle : {false, true}) {
        s.setOn("led_AR_OnOff", toggle);
        // The limit of 30 is the default vertical strength of 20 plus 10.
        EXPECT_EQ(written(s, writeAntiRecoilRelease),
                  (Lines{dashes, "define AR_Release = 30;" + comment, "int KS_anti_recoil = TRUE;", dashes}));
    }
    s.setText("edt_vertical", "");
    // An empty box counts as strength 0, which leaves just the margin of 10.
    EXPECT_EQ(written(s, writeAntiRecoilRelease).at(1), "define AR_Release = 10;" + comment);
    // The limit is the strength plus 10: it must stay a number of the device.
    for (const char* refused : {"x", "2147483640"}) {
        // The second value is itself a valid 32-bit number, but adding 10 gives 2147483650, above
        // the highest of 2147483647. The check therefore has to cover the sum, not just the text
        // of the box.
        s.setText("edt_vertical", refused);
        EXPECT_THROW(written(s, writeAntiRecoilRelease), SettingRefused) << refused;
    }
    // The largest strength that is accepted: plus 10 it comes to exactly 2147483647.
    s.setText("edt_vertical", "2147483637");
    EXPECT_EQ(written(s, writeAntiRecoilRelease).at(1), "define AR_Release = 2147483647;" + comment);

    // Both boxes reach the script, the negative sign included. The combo itself adds AR_vertical
    // and AR_horizontal, the variables that the R3 and D-pad lines change. With RY at 90 and
    // AR_vertical at 24 the sum of 114 is cut to 100.
    s.setText("edt_vertical", "24");
    s.setText("edt_horizontal", "-3");
    EXPECT_EQ(written(s, writeAntiRecoilCombo),
              (Lines{"int ANTI_RECOIL   = 24;", "int ANTI_RECOIL_H = -3;", "int anti_recoil;", "int anti_recoil_H;",
                     "//---------------------------------//", "combo AntiRecoil {",
                     "anti_recoil = get_ival(RY) + AR_vertical;", "if(anti_recoil > 100) anti_recoil = 100;",
                     "set_val(RY, anti_recoil);", "anti_recoil_H = get_ival(RX) + AR_horizontal;",
                     "if(anti_recoil_H > 100) anti_recoil_H = 100;", "set_val(RX, anti_recoil_H);", "}"}));
}

TEST_F(AntiRecoilTest, ThreeProfilesDeclarations)
{
    const Lines lines = written(s, writeRecoilProfileFunctions);
    // The declarations carry their remarks and odd spacing into the script, so tidying either in
    // the writer fails this comparison.
    EXPECT_EQ(from(lines, "// ANTI RECOIL VARIABLES", 11),
              (Lines{"// ANTI RECOIL VARIABLES",
                     "int ANTI_RECOIL       =  0; //Set this value to compensate for the recoil vertical (0 to 100)",
                     "int ANTI_RECOIL_H     =  0; //Set this value to compensate for the recoil horizontal (-100 to  +100)",
                     "int AR_Release        = 40; // change this value to determine when antirecoil stops working (min: antirecoil value + 10)",
                     "int anti_recoil;", "int antirecoil_h ;", "int profile_1_on ;", "int profile_2_on ;",
                     "int profile_3_on ;",
                     "int Scope_only  = TRUE; // TRUE  Antirecoil  ON with Ads+FIRE - FALSE If Antirecoil Always ON",
                     "int Invert            =  1; //"}));
    // Invert turns the vertical pull round: with RY at 10 and ANTI_RECOIL at 30 the result is 40
    // for Invert 1 and -20 for Invert -1. The horizontal strength may be negative, hence its limit
    // on both sides.
    EXPECT_EQ(from(lines, "combo AntiRecoil3Profiles {", 9),
              (Lines{"combo AntiRecoil3Profiles {", "anti_recoil = get_ival(RY) + (ANTI_RECOIL * Invert);",
                     "if(anti_recoil > 100) anti_recoil = 100;", "set_val(RY, anti_recoil);",
                     "antirecoil_h = get_ival(RX) + (ANTI_RECOIL_H );", "if(antirecoil_h >100) antirecoil_h=100;",
                     "else if(antirecoil_h < -100) antirecoil_h= -100;", "set_val(RX,antirecoil_h);", "}"}));
    // Each line must occur exactly once. The weapon profiles' text brings a print_QT with the same
    // head, so the two kinds could not share a script without defining it twice; the last test of
    // this file shows that the list does not let them.
    for (const char* line : {"const string Profile4 = \"ALL PROFLS\";", "function print_QT (f_cheract_size ,  f_label ){",
                             "function display_Add_QT(togg_number){", "print( 47 ,30 , OLED_FONT_LARGE , OLED_WHITE , QT_OFF[0] );",
                             "time_to_clear_screen = 500;", "function switch_profiles (prf1, prf2, prf3, qt_message){",
                             "if(qt_message == 4 )recoil_profiles_onoff = FALSE;", "display_Add_QT ( qt_message );"})
        EXPECT_EQ(count(lines, line), 1) << line;

    // The two lights are set as a pair, one on and the other off, and together they give the
    // inverted sign.
    s.setOn("cyAdvLed2", true);
    s.setOn("ledDefault", false);
    EXPECT_EQ(count(written(s, writeRecoilProfileFunctions), "int Invert            = -1; //"), 1);
}

TEST_F(AntiRecoilTest, ThreeProfilesMainBlock)
{
    const Lines lines = written(s, writeRecoilProfiles);
    // Profile 2 with the default buttons: hold L2 (XB1_LT), press RIGHT.
    EXPECT_EQ(from(lines, "if( get_ival(PS4_L2) && event_press(PS4_RIGHT))  {", 5),
              (Lines{"if( get_ival(PS4_L2) && event_press(PS4_RIGHT))  {", "switch_profiles (0, 1, 0, 2) ;",
                     "ANTI_RECOIL       = VRecoil_2;", "ANTI_RECOIL_H     = HRecoil_2;", "}"}));
    // LEFT is the off position: the three profile flags are 0, both strengths are cleared, and
    // message 4 makes switch_profiles turn recoil_profiles_onoff off.
    EXPECT_EQ(from(lines, "if( get_ival(PS4_L2) && event_press(PS4_LEFT))  {", 5),
              (Lines{"if( get_ival(PS4_L2) && event_press(PS4_LEFT))  {", "switch_profiles (0, 0, 0, 4) ;",
                     "ANTI_RECOIL       = 0;", "ANTI_RECOIL_H     = 0;", "}"}));
    // Holding R3 changes only the active profile's own variables, and each press shows the new
    // value on the display.
    EXPECT_EQ(from(lines, "if(profile_3_on && recoil_profiles_onoff){", 10),
              (Lines{"if(profile_3_on && recoil_profiles_onoff){", "if(get_ival(PS4_R3)){", "if(event_press(XB1_UP)){",
                     "VRecoil_3 +=1;",
                     "on_the_fly_display(center_x(sizeof(VRECOIL_3)- 1,OLED_FONT_MEDIUM_WIDTH),VRECOIL_3[0],VRecoil_3);",
                     "}", "if(event_press(XB1_DOWN)){", "VRecoil_3 -=1;",
                     "on_the_fly_display(center_x(sizeof(VRECOIL_3)- 1,OLED_FONT_MEDIUM_WIDTH),VRECOIL_3[0],VRecoil_3);",
                     "}"}));
    // The copy into ANTI_RECOIL and ANTI_RECOIL_H stands after the brace that closes the R3 part,
    // so it happens on every pass with this profile active and a changed value takes effect at
    // once.
    EXPECT_EQ(from(lines, "HRecoil_3     +=1;", 6),
              (Lines{"HRecoil_3     +=1;",
                     "on_the_fly_display(center_x(sizeof(HRECOIL_3)- 1,OLED_FONT_MEDIUM_WIDTH),HRECOIL_3[0],HRecoil_3);",
                     "}", "}", "ANTI_RECOIL       = VRecoil_3;", "ANTI_RECOIL_H     = HRecoil_3;"}));
    // The stop test comes before the run test.
    EXPECT_EQ(Lines(lines.end() - 8, lines.end()),
              (Lines{"if(recoil_profiles_onoff) {",
                     "if( abs(get_ival(RX)) > AR_Release || abs(get_ival(RY)) > AR_Release) {",
                     "combo_stop (AntiRecoil3Profiles);", "}", "if( get_ival(ADS_BTN) && get_ival(FIRE_BTN)) {",
                     "combo_run(AntiRecoil3Profiles);", "}", "}"}));
}

TEST_F(AntiRecoilTest, ProfileColoursSettleAfterWritingTheProfiles)
{
    // One colour is chosen and the others are left alone, to tell apart what settling fills in
    // from what it must keep.
    s.setOn("ledRCode_18", true);
    s.setIndex("ProfileColor2", 6);
    settleProfileColours(s);
    EXPECT_EQ(s.index("ProfileColor1"), -1);  // the light indication is off

    // With the light indication on, a colour without a choice gets its own profile's number (1, 3
    // and 4), while the chosen 6 stays. The -1 checked above stands for no choice, and must
    // survive as long as the indication is off.
    s.setOn("LED_Indication", true);
    settleProfileColours(s);
    EXPECT_EQ(s.index("ProfileColor1"), 1);
    EXPECT_EQ(s.index("ProfileColor2"), 6);
    EXPECT_EQ(s.index("ProfileColor3"), 3);
    EXPECT_EQ(s.index("ProfileColor4"), 4);
}

TEST_F(AntiRecoilTest, RumbleAntiRecoilKeepsItsOffsetApartFromItsFunction)
{
    const Lines lines = written(s, writeRumbleAntiRecoilFunctions);
    // The C++ literal escapes its backslashes, so the script line ends in two of them, not four.
    EXPECT_EQ(from(lines, "// Variables \\\\", 7),
              (Lines{"// Variables \\\\", "int SmartRumble,AntirecoilStrength;", "int SmartSens_side,SmartSens_offset;",
                     "int polar_to_standard;", "int final_val;", "int range_min;", "int range_max;"}));
    EXPECT_EQ(count(lines, "function SmartSens(f_val, f_axis) {"), 1);
    EXPECT_EQ(count(lines, "function RumbleToUse() {"), 1);
    // Searches within every line, since an assignment could stand after other text. The underscore
    // keeps "SmartSens_offset =" from matching.
    for (const std::string& l : lines)
        EXPECT_EQ(l.find("SmartSens ="), std::string::npos) << l;  // only the function bears the bare name
    // The offset is the player's own push, reduced by the strength: a stick at 40 with f_val 25
    // gives 40 * 75 / 100 = 30.
    EXPECT_EQ(count(lines, "SmartSens_offset = ((get_ival(polar_to_standard) * (100 - f_val)) / 100);"), 2);
    // A plain axis is read as it is, while a polar one is first matched to its standard axis. The
    // factor of 327 takes percent to the polar range: 25 + 30 becomes 55 * 327 = 17985, and a full
    // 100 becomes 32700, still within a signed 16-bit value.
    for (const char* line : {"if     (f_axis == POLAR_RX) polar_to_standard = PS4_RX;", "else    polar_to_standard = f_axis;",
                             "final_val = (f_val + SmartSens_offset) * 327;",
                             "if(SmartSens_side == -1 && get_ival(f_axis) >= final_val || SmartSens_side == 1 && get_ival(f_axis) <= final_val)",
                             "set_val(f_axis, clamp(final_val, range_min, range_max));"})
        EXPECT_EQ(count(lines, line), 1) << line;
}

TEST_F(AntiRecoilTest, RumbleAntiRecoilMainBlock)
{
    const Lines lines = written(s, writeRumbleAntiRecoil);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3), banner("//   Legacy Rumble AR / Polar Rumble AR"));
    // Thirty lines reach to the last closing brace of the polar part, so the two resets at its end
    // are included. They have to follow the SmartSens calls: zeroing earlier would throw away the
    // strength those calls use, and leaving them out would carry it into the next pass.
    const Lines polar = from(lines, "/* =========================== POLAR RUMBLE AR ============================*/", 30);
    EXPECT_EQ(polar,
              (Lines{"/* =========================== POLAR RUMBLE AR ============================*/",
                     "if(RumbleAR_toggle == 3 || RumbleAR_toggle == 4)", "{",
                     "if(get_ival(FIRE_BTN) && get_ival(ADS_BTN)) // If Press Fire Btn , Activate Rumble AR", "{",
                     "if(!get_rumble(RUMBLE_A) || !get_rumble(RUMBLE_B))", "SmartSens(VerticalStrength,POLAR_RY);",
                     "else", "{", "if(RumbleAR_toggle == 3)", "SmartRumble = get_rumble(RumbleToUse())",
                     "else if(RumbleAR_toggle == 4)", "AntirecoilStrength = get_rumble(RUMBLE_A)/2;", "}",
                     "if(AntirecoilStrength > 10 && AntirecoilStrength < 90)",
                     "AntirecoilStrength = VerticalStrength + SmartRumble / 4;", "if(AntirecoilStrength < 10)", "{",
                     "SmartSens(VerticalStrength, POLAR_RY);", "SmartSens(HorizontalStrength,POLAR_RX);", "}", "else",
                     "{", "SmartSens(AntirecoilStrength,POLAR_RY);", "SmartSens(HorizontalStrength,POLAR_RX);", "}",
                     "AntirecoilStrength  = 0; // the next shot starts from the menu value",
                     "SmartRumble = 0; // and without rumble", "}", "}"}));
    // Menu values 1 and 2 belong to the legacy part, 3 and 4 to the polar part above, so one value
    // cannot run both.
    EXPECT_EQ(count(lines, "if(RumbleAR_toggle == 1 || RumbleAR_toggle == 2)"), 1);
    // The legacy part passes the plain axis PS4_RX where the polar part passes POLAR_RX; SmartSens
    // handles either.
    EXPECT_EQ(count(lines, "SmartSens(HorizontalStrength,PS4_RX);"), 2);
}

TEST_F(AntiRecoilTest, WeaponProfilesMainBlock)
{
    const Lines lines = written(s, writeWeaponRecoil);
    // Three banner lines and seven of the block. R2 is set to 0 after the toggle, so here the
    // press is kept from the game, unlike the toggle of the plain anti-recoil.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 10),
              concat({banner("//   ANTI RECOIL PRIMARY / SECONDARY WEAPON MOD24"),
                      {"if(AR_Prim_Sec_onoff){", "if(get_ival(PS4_SHARE) && event_press(PS4_R2) ) {",
                       "KS_AR_Prim_Sec = !KS_AR_Prim_Sec;", "set_rumble_tipe(KS_AR_Prim_Sec);",
                       "display_MOD_status(KS_AR_Prim_Sec,sizeof(AR_PRIM_SECOND)- 1,AR_PRIM_SECOND[0]);",
                       "set_val(PS4_R2,0);", "}"}}));
    // With TOUCH or VIEW held, the switch button always selects the primary weapon and is then
    // blocked, which lets the player bring the script back in step with the game. Without them
    // each press swaps the two and reaches the game.
    EXPECT_EQ(from(lines, "if(AR_Prim_Sec_onoff == 1){", 18),
              (Lines{"if(AR_Prim_Sec_onoff == 1){", "if(get_ival(PS4_TOUCH) || get_ival(XB1_VIEW)){",
                     "if(event_press(SWITCHWEAPON_BTN)){", "primary_weapon = TRUE;",
                     "set_profile_notify( PRIMARY_Profile, RUMBLE_A);", "display_ar_profile();", "}",
                     "set_val(SWITCHWEAPON_BTN,0);", "}", "else if(event_press(SWITCHWEAPON_BTN)){",
                     "primary_weapon = !primary_weapon;", "display_ar_profile();", "if(primary_weapon)",
                     "set_profile_notify(PRIMARY_Profile, RUMBLE_A);", "else",
                     "set_profile_notify(SECONDARY_Profile, RUMBLE_A);", "}", "}"}));
    // The space after the parenthesis makes this a different line from the one in the block above,
    // so that one is not counted.
    EXPECT_EQ(count(lines, "set_profile_notify( SECONDARY_Profile, RUMBLE_A);"), 1);
    EXPECT_EQ(count(lines, "//--- end of Anti Recoil Profiles Switch"), 1);

    // The missing space before the last set_val belongs to the written text; both weapon blocks
    // are compared with this one string.
    const std::string dpad = "set_val(PS4_UP,0); set_val(PS4_RIGHT,0); set_val(PS4_DOWN,0);set_val(PS4_LEFT,0);";
    EXPECT_EQ(from(lines, "if(AR_Prim_Sec_onoff  && primary_weapon && KS_AR_Prim_Sec) {", 3).at(2),
              "if(event_press(XB1_UP)){");
    // For the primary weapon the D-pad is blocked after the save lines, just before the R3 part
    // closes. The stop and run tests stand outside that part, so they work whether or not R3 is
    // held.
    EXPECT_EQ(from(lines, "AR_Primary_H     +=1;", 16),
              (Lines{"AR_Primary_H     +=1;",
                     "on_the_fly_display(center_x(sizeof(AR_PRIMARY_H)- 1,OLED_FONT_MEDIUM_WIDTH),AR_PRIMARY_H[0],AR_Primary_H);",
                     "}", "//--- SAVE AR VALUES", "if(event_press(PS4_PS)){", "combo_run(MESSAGE);", "}",
                     "set_val(PS4_PS,0);", dpad, "}// get RS",
                     "if( abs(get_ival(RX)) > AR_Release_Prim || abs(get_ival(RY)) > AR_Release_Prim) {",
                     "combo_stop (AntiRecoilPrimary);", "}", "if( get_ival(ADS_BTN) && get_ival(FIRE_BTN)) {",
                     "combo_run(AntiRecoilPrimary);", "}"}));
    // In the secondary block the D-pad is blocked before the save lines.
    EXPECT_EQ(from(lines, "AR_Second_H     +=1;", 5).at(3), dpad);
    EXPECT_EQ(lines.back(), "}");
    EXPECT_EQ(count(lines, "combo_run(ARSecondary);"), 1);
}

TEST_F(AntiRecoilTest, WeaponProfilesCombos)
{
    const Lines lines = written(s, writeWeaponRecoilCombos);
    // KS_AR_Prim_Sec starts as TRUE, so the mod acts before its toggle is first pressed. The combo
    // adds the strength to the player's own stick and limits the sideways sum on both sides: -90
    // with a strength of -20 is held at -100.
    EXPECT_EQ(from(lines, "int KS_AR_Prim_Sec  = TRUE;", 13),
              (Lines{"int KS_AR_Prim_Sec  = TRUE;", "int AR_Release_Prim = 70;", "int ar_prim_v, ar_prim_h;",
                     "combo AntiRecoilPrimary {", "ar_prim_v = get_ival(RY) + (AR_Primary_V );",
                     "if(ar_prim_v > 100) ar_prim_v = 100;", "set_val(RY, ar_prim_v);",
                     "ar_prim_h = get_ival(RX) + (AR_Primary_H );", "if(ar_prim_h >100) ar_prim_h = 100;",
                     "else if(ar_prim_h < -100) ar_prim_h = -100;", "set_val(RX,ar_prim_h);", "}", ""}));
    // The secondary weapon has its own limit, variables and combo, so adjusting one weapon leaves
    // the other alone.
    EXPECT_EQ(from(lines, "int AR_Release_Second = 70;", 4),
              (Lines{"int AR_Release_Second = 70;", "int ar_second_v, ar_second_h;", "combo ARSecondary {",
                     "ar_second_v = get_ival(RY) + (AR_Second_V );"}));
    // The profile display is guarded by ModMenu and ModEdit, so it does not draw over the menu
    // while that is open.
    for (const char* line : {"const string AR_SECONDARY_LABEL = \"SECOND  AR\";", "if(!ModMenu && !ModEdit ){",
                             "print(sizeof(AR_PRIMARY_LABEL)- 1 ,3,OLED_FONT_MEDIUM,OLED_WHITE,AR_PRIMARY_LABEL[0]);",
                             "print(center_x(sizeof(ON)- 1, OLED_FONT_LARGE_WIDTH),37,OLED_FONT_LARGE,OLED_WHITE, ON[0]);",
                             "time_to_clear_screen = 1500;", "function print_QT (f_cheract_size ,  f_label ){"})
        EXPECT_EQ(count(lines, line), 1) << line;
}

TEST(AntiRecoilRows, DriverCallsTheAntiRecoilWritersAtTheirRows)
{
    // The plain anti-recoil needs three rows: 35 in the main block table and, in the combo table,
    // 38 for the limit and flag and 40 for the combo. Each of the other kinds has one row in each
    // table.
    EXPECT_EQ(rowWriter(mainBlockTable(), 35), writeAntiRecoil);
    EXPECT_EQ(rowWriter(mainBlockTable(), 42), writeRecoilProfiles);
    EXPECT_EQ(rowWriter(mainBlockTable(), 44), writeWeaponRecoil);
    EXPECT_EQ(rowWriter(mainBlockTable(), 50), writeRumbleAntiRecoil);
    EXPECT_EQ(rowWriter(comboTable(), 7), writeWeaponRecoilCombos);
    EXPECT_EQ(rowWriter(comboTable(), 38), writeAntiRecoilRelease);
    EXPECT_EQ(rowWriter(comboTable(), 40), writeAntiRecoilCombo);
    EXPECT_EQ(rowWriter(comboTable(), 51), writeRecoilProfileFunctions);
    EXPECT_EQ(rowWriter(comboTable(), 54), writeRumbleAntiRecoilFunctions);
}

// Code 25 is an old code of the weapon profiles: lists that hold it still
// load, and it writes nothing of mod 24.
TEST_F(AntiRecoilTest, CodeTwentyFiveWritesNothing)
{
    p.mods().load({"25", "1"});
    // Shows that the old code was taken in by the load; if it had been dropped, finding nothing in
    // the script would prove nothing.
    EXPECT_TRUE(s.on("ledRCode_25"));
    const Lines script = bare(generateScript(s));
    EXPECT_FALSE(contains(script, "AR_Prim_Sec_onoff"));
    EXPECT_FALSE(contains(script, "AntiRecoilPrimary"));
}

// Mods 8, 18, 29, 24, 77 and 80 exclude each other.
TEST_F(AntiRecoilTest, OneAntiRecoilModAtATime)
{
    // Returning to 8 between the others tests the exclusion in both directions: 8 gives way to 18,
    // 77 and 80, and itself pushes out 18 and 77. The run ends with 24 giving way to 29.
    const std::pair<const char*, std::vector<std::string>> clicks[] = {
        {"ledRCode_8", {"8"}}, {"ledRCode_18", {"18"}}, {"ledRCode_8", {"8"}}, {"ledRCode_77", {"77"}},
        {"ledRCode_8", {"8"}}, {"ledRCode_80", {"80"}}, {"ledRCode_24", {"24"}}, {"ledRCode_29", {"29"}},
    };
    // Compares the whole list after each click, so a mod left behind fails at the very step that
    // should have removed it, and the light's name tells which.
    for (const auto& [name, list] : clicks) {
        s.click(name);
        EXPECT_EQ(s.items("LB_Mods"), list) << name;
    }
    // The lights are checked apart from the list because the two are separate state. After the
    // last click only 29 may be chosen, so the other five lights must be off.
    for (int code : {8, 18, 24, 77, 80})
        EXPECT_FALSE(s.on("ledRCode_" + std::to_string(code))) << code;
}

/*
 * Checks the script text and window state that the weapon profile functions produce from settings
 * in a store. The tests set switches and fields by control name, run one writer through written(),
 * and compare the lines it gives, often a stretch found by its first line. The weapon list has two
 * writers, one for declarations and display code and one for the main block, and both must agree
 * on names and numbering. The progressive recoil pair is split the same way. The last test ties
 * all four writers to their table rows.
 */
#include "ModBlocks.h"

#include "base/Errors.h"
#include "mods/WeaponProfiles.h"
#include "store/WeaponSlots.h"

#include <gtest/gtest.h>

using namespace brackwell;
using namespace modtest;

namespace {

// GoogleTest builds a new fixture object for every TEST_F, so each test starts from its own
// project and no setting leaks into the next one.
struct WeaponProfilesTest : ::testing::Test {
    Project p;
    // Members are initialised in declaration order, so this reference has to stay below the
    // project whose store it names.
    Store& s = p.store();
};


} // namespace

TEST(WeaponNames, Normalisation)
{
    // Blanks and dots inside a name become underscores, and in these cases the outer blanks go
    // only when such a replacement happens. So "  AK 47 " gives "AK_47", while " M4A1" and a name
    // of blanks alone come back unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"Grau 5.56", "Grau_5_56"}, {" M4A1", " M4A1"},   {"  AK 47 ", "AK_47"}, {"MP7", "MP7"},
        {"   ", "   "},            {"\tUMP.45\t", "UMP_45"}, {"", ""},
    };
    for (const auto& [text, name] : cases)
        EXPECT_EQ(normaliseWeaponName(text), name) << '"' << text << '"';
}

TEST_F(WeaponProfilesTest, SlotsInUseAreNumberedInSlotOrder)
{
    // The slots are switched on as 3, then 1, to show that the order of switching does not matter.
    // Slot 2 stays off and leaves no gap: slot 3 becomes the second weapon, with constant 2 and
    // text index 1, the index being one less than the constant.
    s.setOn("ledRCode_80", true);
    s.setOn("led_Weapon3", true);
    s.setOn("led_Weapon1", true);
    s.setText("edtWeapon3", "Grau 5.56");
    const Lines display = written(s, writeWeaponListDisplay);
    EXPECT_EQ(Lines(display.begin(), display.begin() + 8),
              (Lines{"int KS_5WeaponProfiles = TRUE;", "int AR_5W_Vertical;", "int AR_5W_Horizontal;", "int weapon_name;",
                     "define Kilo_141_Weapon  = 1;", "const string WEAPON_AR_PORFILE_0 = \"Kilo_141\";",
                     "define Grau_5_56_Weapon  = 2;", "const string WEAPON_AR_PORFILE_1 = \"Grau_5_56\";"}));

    const Lines main = written(s, writeWeaponList);
    // The button follows the slot and not the position: slot 3 is chosen with PS4_DOWN although
    // its text is WEAPON_AR_PORFILE_1. No colour or code was set for the slot, so its fire block
    // holds just the two stick lines. The sixteenth line closes the block around all weapons.
    EXPECT_EQ(from(main, "if(get_ival(PS4_L2) && event_press(PS4_DOWN) ) {", 16),
              (Lines{"if(get_ival(PS4_L2) && event_press(PS4_DOWN) ) {", "weapon_name       =  Grau_5_56_Weapon;",
                     "set_rumble_tipe(weapon_name);",
                     "display_MOD_status(weapon_name,sizeof(WEAPON_AR_PORFILE_1)- 1,WEAPON_AR_PORFILE_1[0]);",
                     "WeaponChar = sizeof(WEAPON_AR_PORFILE_1)- 1;", "WeaponText = WEAPON_AR_PORFILE_1[0];",
                     "set_val(PS4_DOWN,0);", "}", "", "if( weapon_name == Grau_5_56_Weapon ){", "if(get_ival(FIRE_BTN)){",
                     "set_val(PS4_RY, SmartSens_func(AR_5W_Vertical  , PS4_RY));",
                     "set_val(PS4_RX, SmartSens_func(AR_5W_Horizontal, PS4_RX));", "}// if FIRE", "}//--- end", "}"}));
}

TEST_F(WeaponProfilesTest, OneWeaponWithItsToggleColourAndCode)
{
    s.setOn("ledRCode_80", true);
    s.setOn("led_5WeaponAR", true);
    s.setOn("led_Weapon2", true);
    s.setIndex("colWeapon2", 2);
    // The outer blanks of these two lines are gone in the expected script, but the run of blanks
    // before the equals sign stays.
    s.setItems("syProfile2", {"AR_5W_Vertical   = 12; ", "  // steady"});
    const std::string sep = "//===========================================";
    // Slot 2 is alone, so it takes text index 0 but keeps its own button, PS4_RIGHT. The three
    // blanks before M4A1_Weapon are the two that Grau_5_56_Weapon also has, plus the leading blank
    // of the default name. Colour index 2 gives the colourled(Red) line, ahead of the fire block.
    EXPECT_EQ(written(s, writeWeaponList),
              (Lines{sep, "//   5 WEAPONS AR PROFILES", sep,
                     "if (weapon_5_profiless_onoff ) {", "if(get_ival(PS4_UP) && event_press(PS4_CIRCLE)){",
                     "KS_5WeaponProfiles = !KS_5WeaponProfiles;", "set_rumble_tipe(KS_5WeaponProfiles);",
                     "display_MOD_status(KS_5WeaponProfiles,sizeof(FIFHTWEAPONPROFILE)- 1,FIFHTWEAPONPROFILE[0]);",
                     "set_val(PS4_CIRCLE,0);", "}", "}",
                     "if (weapon_5_profiless_onoff && KS_5WeaponProfiles ) {",
                     "if(weapon_5_profiless_onoff) combo_run(DISPLAY_ACTIVE_WEAPON);",
                     "if(get_ival(PS4_L2) && event_press(PS4_RIGHT) ) {", "weapon_name       =   M4A1_Weapon;",
                     "set_rumble_tipe(weapon_name);",
                     "display_MOD_status(weapon_name,sizeof(WEAPON_AR_PORFILE_0)- 1,WEAPON_AR_PORFILE_0[0]);",
                     "WeaponChar = sizeof(WEAPON_AR_PORFILE_0)- 1;", "WeaponText = WEAPON_AR_PORFILE_0[0];",
                     "set_val(PS4_RIGHT,0);", "}", "", "if( weapon_name ==  M4A1_Weapon ){", "{colourled(Red);}",
                     "if(get_ival(FIRE_BTN)){", "AR_5W_Vertical   = 12;", "// steady",
                     "set_val(PS4_RY, SmartSens_func(AR_5W_Vertical  , PS4_RY));",
                     "set_val(PS4_RX, SmartSens_func(AR_5W_Horizontal, PS4_RX));", "}// if FIRE", "}//--- end", "}"}));
    // The default " M4A1" keeps its leading blank: two blanks after "define".
    EXPECT_EQ(count(written(s, writeWeaponListDisplay), "define  M4A1_Weapon  = 1;"), 1);
}

TEST_F(WeaponProfilesTest, NoSlotInUse)
{
    s.setOn("ledRCode_80", true);
    const Lines display = written(s, writeWeaponListDisplay);
    EXPECT_FALSE(contains(display, "define"));
    // The main block still runs DISPLAY_ACTIVE_WEAPON without any weapon, so the combo must be
    // there even then. SmartSens_func scales its value by the stick travel left: a value of 25
    // with the stick at 40 adds 25 * 60 / 100 = 15 and returns 55, and at full travel it adds
    // nothing.
    for (const char* line : {"int SmartSens;", "function SmartSens_func(f_val, f_axis) {",
                             "SmartSens = ( (f_val * ( 100 - abs( get_ival(f_axis) ) ) ) / 100);",
                             "return clamp(get_ival(f_axis) + SmartSens, -100, 100);", "int line_print = 3;",
                             "combo DISPLAY_ACTIVE_WEAPON {", "if(line_print > 64 - OLED_FONT_MEDIUM_HEIGHT){"})
        EXPECT_EQ(count(display, line), 1) << line;
    const Lines main = written(s, writeWeaponList);
    // With no slot on, the weapon block opens, runs the display combo and closes at once.
    EXPECT_EQ(Lines(main.end() - 3, main.end()),
              (Lines{"if (weapon_5_profiless_onoff && KS_5WeaponProfiles ) {",
                     "if(weapon_5_profiless_onoff) combo_run(DISPLAY_ACTIVE_WEAPON);", "}"}));
}

TEST_F(WeaponProfilesTest, TwoSlotsForOneWeaponAreRefused)
{
    s.setOn("ledRCode_80", true);
    for (int n : {1, 2, 4})
        s.setOn("led_Weapon" + std::to_string(n), true);
    // Typed with a blank, this normalises to Kilo_141, the name slot 1 has by default. Two equal
    // names would define the same script constant twice.
    s.setText("edtWeapon4", "Kilo 141");
    try {
        written(s, writeWeaponList);
        FAIL() << "a duplicate weapon was written";
    } catch (const SettingRefused& e) {
        // The later slot is named, as its control.
        EXPECT_EQ(e.setting(), "edtWeapon4");
        EXPECT_NE(std::string(e.what()).find("'Kilo 141' in \"Weapon name\" of Weapon 4"), std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("the weapon of slot 1 again"), std::string::npos) << e.what();
    }
    // Blanks around a name vanish in the script.
    s.setText("edtWeapon4", "M4A1");
    // The default of slot 2 is " M4A1", so the comparison has to look past the leading blank to
    // find this pair. The display writer refuses duplicates just as the main block writer does.
    EXPECT_THROW(written(s, writeWeaponListDisplay), UserError);
    s.setText("edtWeapon4", "MP7");
    EXPECT_NO_THROW(written(s, writeWeaponListDisplay));
}

// A name that the normalisation cannot turn into a name of the script stops
// the generation at its slot; names that work keep their normalised form.
TEST_F(WeaponProfilesTest, WeaponNamesThatMakeNoScriptNameAreRefused)
{
    s.setOn("ledRCode_80", true);
    s.setOn("led_Weapon2", true);
    // Each refusal tells what is wrong with the name.
    const std::pair<const char*, const char*> refused[] = {
        {"AK47 ", "ends with a blank"},
        {"9mm", "starts with a digit"},
        {"Kilo-141", "holds '-'"},
        {"M4\"A1", "holds '\"'"},
        {"  ", "is empty"},
        {"AK\n47", "holds '\\n'"},
    };
    // The same field is overwritten in each round, so each refusal must come from the current name
    // alone. A trailing blank is refused because the name stands directly before "_Weapon" and the
    // blank would split the constant in two.
    for (const auto& [name, why] : refused) {
        s.setText("edtWeapon2", name);
        try {
            written(s, writeWeaponListDisplay);
            // ADD_FAILURE records the failure and lets the loop go on to the remaining names,
            // whereas FAIL would leave the test here.
            ADD_FAILURE() << "wrote the weapon '" << name << "'";
        } catch (const SettingRefused& e) {
            EXPECT_EQ(e.setting(), "edtWeapon2");
            EXPECT_NE(std::string(e.what()).find("\"Weapon name\" of Weapon 2"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
        }
    }
    // "AK 47 " passes although "AK47 " is refused: its inner blank triggers the replacement, which
    // also drops the blank at the end. A leading blank does no harm, since it only widens the gap
    // after "define".
    for (const char* works : {" M4A1", "AK 47 ", "Grau 5.56"}) {
        s.setText("edtWeapon2", works);
        EXPECT_NO_THROW(written(s, writeWeaponListDisplay)) << works;
    }
}

TEST_F(WeaponProfilesTest, TheWindowKeepsTheNameList)
{
    s.setOn("led_Weapon3", true);
    s.setOn("led_Weapon1", true);
    s.setText("edtWeapon3", "Grau 5.56");
    // Clicking the mod on fills the list from the slots already in use, in slot order.
    s.click("ledRCode_80");
    EXPECT_EQ(s.items("LB_WeaponNames"), (Lines{"Kilo_141", "Grau_5_56"}));
    // A slot clicked on later is appended at the end, so the list can differ from the slot order
    // that the script uses.
    s.click("led_Weapon2");
    EXPECT_EQ(s.items("LB_WeaponNames"), (Lines{"Kilo_141", "Grau_5_56", " M4A1"}));
    // This slot was on, so the click turns it off and takes out its name alone; the others keep
    // their order.
    s.click("led_Weapon1");
    EXPECT_EQ(s.items("LB_WeaponNames"), (Lines{"Grau_5_56", " M4A1"}));
    s.click("ledRCode_80");
    EXPECT_TRUE(s.items("LB_WeaponNames").empty());
}

TEST_F(WeaponProfilesTest, AddStepAppendsToTheSlotCode)
{
    s.setText("CurvyEdit1", "SHOOT");
    s.setText("edtVertical3", "25");
    s.setText("edtHorizonta3", "-4");
    // The first step gives two plain assignments. The second, added once edtMs3 holds 500, follows
    // a blank separator line and is wrapped in a test of how long the button named in CurvyEdit1
    // has been held.
    addWeaponStep(s, 3);
    s.setText("edtMs3", "500");
    addWeaponStep(s, 3);
    EXPECT_EQ(s.lines("syProfile3"),
              (Lines{"AR_5W_Vertical   = 25; ", "AR_5W_Horizontal = -4; ", "   ", "if(get_ptime(SHOOT) >= 500)   ", "{",
                     "   AR_5W_Vertical   = 25; ", "   AR_5W_Horizontal = -4; ", "}"}));
    s.setText("edtMs3", "half");
    EXPECT_THROW(addWeaponStep(s, 3), ConversionError);
    // Still eight lines: a time that is no number must be rejected before anything is appended, or
    // half a step would stay in the user's code.
    EXPECT_EQ(s.lines("syProfile3").size(), 8u);
    // The field of slot 1 ends in "l" where that of slot 3 ends in its number, so a name built
    // from the slot number alone would miss it.
    s.setText("edtHorizontal", "7");
    addWeaponStep(s, 1);
    EXPECT_EQ(s.lines("syProfile1").at(1), "AR_5W_Horizontal = 7; ");
}

TEST_F(WeaponProfilesTest, ProgressiveMainBlock)
{
    const Lines lines = written(s, writeProgressiveRecoil);
    EXPECT_EQ(from(lines, "if(Progresive_AR_Prim_Sec_onoff) {", 8),
              (Lines{"if(Progresive_AR_Prim_Sec_onoff) {", "if(get_ival(PS4_SHARE) && event_press(PS4_R2) ) {",
                     "KS_ProgresiveAR = !KS_ProgresiveAR;", "set_rumble_tipe(KS_ProgresiveAR);",
                     "display_MOD_status(KS_ProgresiveAR,sizeof(PROGR_AR_PRIM_SECOND)- 1,PROGR_AR_PRIM_SECOND[0]);",
                     "set_val(PS4_R2,0);", "}", "}"}));
    for (const char* line : {"if(Progresive_AR_Prim_Sec_onoff && KS_ProgresiveAR){", "set_profile_notify( 1, RUMBLE_A);",
                             "set_profile_notify( 2 , RUMBLE_A);", "set_profile_notify( 1 , RUMBLE_A);"})
        EXPECT_GE(count(lines, line), 1) << line;
    EXPECT_EQ(count(lines, "set_profile_notify( 2 , RUMBLE_A);"), 2);

    // Both toggles together decide, then the quick toggle.
    const Lines block = from(lines, "if((ToggleProgressive_AR_0 || ToggleProgressive_AR_1) && KS_ProgresiveAR) {", 18);
    // The next check steps past the first line, so an empty result has to end the test here.
    ASSERT_FALSE(block.empty());
    // Index 8 selects the second weapon's half of the shared arrays. The times count in units of
    // 100 ms and CompleteTime is a third of the whole: a VerticalTime_1W of 9 gives 300, while the
    // end strength applies from 900. A rumble of 40 adds 20 to each strength.
    EXPECT_EQ(Lines(block.begin() + 1, block.end()),
              (Lines{"// the second weapon's values follow the first weapon's eight", "if(primary_weapon)",
                     "ProfileIdx = 0;", "else", "ProfileIdx = 8;",
                     "CompleteTime = (VerticalTime_1W[ProfileIdx]   * 100) / 3;",
                     "HorizTime    = (HorizontalTime_1W[ProfileIdx] * 100) / 3;",
                     "if(get_ival(ADS_BTN) && get_ival(FIRE_BTN))", "{", "SmartRumble = get_rumble(RumbleToUse());",
                     "Time += get_rtime();",
                     "if(ToggleProgressive_AR_0 == 2 || ToggleProgressive_AR_1 == 2) { // progressive: rumble adds strength",
                     "if(SmartRumble > 10 && SmartRumble < 90) {",
                     "AntirecoilStart = VerticalStart_1W[ProfileIdx] + SmartRumble / 2;",
                     "AntirecoilMid   = VerticalMid_1W  [ProfileIdx] + SmartRumble / 2;",
                     "AntirecoilEnd   = VerticalEnd_1W  [ProfileIdx] + SmartRumble / 2;", "}"}));
    // The plain strengths serve the standard mode, and the progressive one
    // while the rumble is weak.
    const std::string plain =
        "if(((ToggleProgressive_AR_0 == 2 || ToggleProgressive_AR_1 == 2) && SmartRumble < 10) || "
        "(ToggleProgressive_AR_0 == 1 || ToggleProgressive_AR_1 == 1))";
    EXPECT_EQ(count(lines, plain), 4);
    EXPECT_EQ(from(lines, "if(Time >= VerticalTime_1W[ProfileIdx] * 100){", 6),
              (Lines{"if(Time >= VerticalTime_1W[ProfileIdx] * 100){", plain,
                     "offset_ar_(PS4_RY,VerticalEnd_1W[ProfileIdx]);", "else", "offset_ar_(PS4_RY,AntirecoilEnd);", "}"}));
    // Releasing the fire button clears the time and the computed strengths, so that the next burst
    // begins again with the start phase.
    EXPECT_EQ(from(lines, "if(event_release(FIRE_BTN)){", 8),
              (Lines{"if(event_release(FIRE_BTN)){", "Time            = 0;", "SmartRumble     = 0;",
                     "AntirecoilStart = 0;", "AntirecoilMid   = 0;", "AntirecoilEnd   = 0;", "}", "}"}));
}

TEST_F(WeaponProfilesTest, ProgressiveDeclarationsAndFunctions)
{
    const Lines lines = written(s, writeProgressiveRecoilFunctions);
    // These variables and offset_ar_ are what the progressive main block uses, so the two writers
    // must change together. offset_ar_ also scales by the travel left: a value of 30 with the
    // stick at -50 adds 15 and sets -35.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 9),
              (Lines{"// Progressive Antirecoil Variables \\\\",
                     "int CompleteTime,SmartRumble,ProfileIdx,Time,AntirecoilStart,AntirecoilMid,AntirecoilEnd,HorizTime;",
                     "", "int KS_ProgresiveAR = TRUE;", "function offset_ar_(Stick,Value) {",
                     "set_val(Stick, clamp(Value * (100 - abs(get_val(Stick))) / 100 + get_val(Stick), -100, 100));",
                     "return;", "}", ""}));
    EXPECT_EQ(lines.at(9), "function RumbleToUse() {");
    for (const char* line : {"print(sizeof(ProgrAR_1W)- 1 ,3,OLED_FONT_MEDIUM,OLED_WHITE,ProgrAR_1W[0]);",
                             "print(sizeof(ProgrAR_2W)- 1,3,OLED_FONT_MEDIUM,OLED_WHITE,ProgrAR_2W[0]);",
                             "time_to_clear_screen = 1500;", "return 0;"})
        EXPECT_EQ(count(lines, line), 1) << line;
}

// The other tests call the writers directly and would still pass if a table row pointed to the
// wrong one. Moving a row in either table means changing its number here.
TEST(WeaponProfileRows, DriverCallsTheWeaponWritersAtTheirRows)
{
    EXPECT_EQ(rowWriter(mainBlockTable(), 45), writeProgressiveRecoil);
    EXPECT_EQ(rowWriter(mainBlockTable(), 56), writeWeaponList);
    EXPECT_EQ(rowWriter(comboTable(), 8), writeProgressiveRecoilFunctions);
    EXPECT_EQ(rowWriter(comboTable(), 34), writeWeaponListDisplay);
}

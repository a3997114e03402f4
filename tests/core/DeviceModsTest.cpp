/*
 * Compares the script text of the device mod writers, line by line, with what the device expects.
 * The first test pins the writers to their rows in the main block and combo tables. The fixture
 * tests then run single writers on a new project's store, changing settings between runs where a
 * typed value matters. The last two generate whole scripts, because there the set of selected mods
 * decides which lines appear.
 */
#include "ModBlocks.h"
#include "ScriptLines.h"

#include "generator/Generator.h"
#include "mods/DeviceMods.h"

#include <gtest/gtest.h>

using namespace brackwell;
using namespace modtest;

namespace {

// The store is a reference into the project, so p must stay declared before s. The test framework
// builds a new fixture for each test, so a setting changed in one test does not reach the next.
struct DeviceModTest : ::testing::Test {
    Project p;
    Store& s = p.store();
};

} // namespace

TEST(DeviceModRows, DriverCallsTheDeviceModWritersAtTheirRows)
{
    // Function pointers are compared, so a writer that moves to another row fails here even when
    // its text is unchanged.
    EXPECT_EQ(rowWriter(mainBlockTable(), 1), writeVmSpeed);
    EXPECT_EQ(rowWriter(mainBlockTable(), 22), writeInGameRumble);
    EXPECT_EQ(rowWriter(mainBlockTable(), 57), writeStickNoise);
    EXPECT_EQ(rowWriter(mainBlockTable(), 59), writeHairTriggers);
    EXPECT_EQ(rowWriter(mainBlockTable(), 60), writeJoystickCalibration);
    EXPECT_EQ(rowWriter(comboTable(), 9), writeJoystickCalibrationFunctions);
    EXPECT_EQ(rowWriter(comboTable(), 35), writeStickNoiseFunction);
}

TEST_F(DeviceModTest, SmallBlocks)
{
    // The test switches no mod on, yet the text comes out in full: these writers do not themselves
    // ask whether their mod is selected.
    EXPECT_EQ(written(s, writeVmSpeed),
              (Lines{"//---Virtual Machine Speed", "set_Virtual_Machine_Speed (VM_Speed);", ""}));
    EXPECT_EQ(written(s, writeInGameRumble),
              concat({banner("//   IN GAME RUMBLE"), {"if(!rumble_onoff)", "block_rumble();", ""}}));
    EXPECT_EQ(written(s, writeHairTriggers),
              concat({banner("//   HAIR TRIGGERS"), {"if(USE_HAIR_TRIGGER)", "{", "deadzone(PS4_L2,PS4_R2,99,99);", "}", ""}}));
    EXPECT_EQ(written(s, writeStickNoise),
              concat({banner("//   Stick Noise"), {"if( stick_noise_onoff ) {", "RemoveStickNoise();", "}// end user MOD 4", ""}}));
    // The stick's distance from the centre is compared, not each axis alone. With LX 3 and LY 4
    // the distance is 5, so a DeadZone of 5 sets both axes to 0 and a DeadZone of 4 leaves them.
    EXPECT_EQ(written(s, writeStickNoiseFunction),
              (Lines{"function RemoveStickNoise() {", "",
                     "if(isqrt(pow(abs(get_ival(PS4_LX)),2) + pow(abs(get_ival(PS4_LY)),2)) <= DeadZone) {",
                     "set_val(PS4_LX,0);", "set_val(PS4_LY,0);", "}", "",
                     "if(isqrt(pow(abs(get_ival(PS4_RX)),2) + pow(abs(get_ival(PS4_RY)),2)) <= DeadZone) {",
                     "set_val(PS4_RX,0);", "set_val(PS4_RY,0);", "}", "}", ""}));
}

TEST_F(DeviceModTest, JoystickCalibrationLimitsAreWrittenAsTypedWhenWholeNumbers)
{
    // The order of these declarations matters: the calibration loop reads them as one run through
    // RX_dk_max[i], with each maximum directly before its minimum. Index 2 is RY_dk_max and index
    // 3 is RY_dk_min.
    const Lines limits = {"// Joystick outer edge adjustment", "int RX_dk_max=  100;", "int RX_dk_min= -100;",
                          "int RY_dk_max=  100;", "int RY_dk_min= -100;", "int LX_dk_max=  100;", "int LX_dk_min= -100;",
                          "int LY_dk_max=  100;", "int LY_dk_min= -100;", "", "int temp_j_cal, i_val_j_cal;", "",
                          "int StickDZ[2],"};
    const Lines functions = written(s, writeJoystickCalibrationFunctions);
    EXPECT_EQ(Lines(functions.begin(), functions.begin() + 13), limits);
    // The offset line scales the rest of the travel so that the end stays reachable. With a stored
    // value of 10, an input of 50 gives 50 * 90 / 100 + 10 = 55, and 100 still gives 100.
    EXPECT_EQ(from(functions, "o_j_cal[4],", 9),
              (Lines{"o_j_cal[4],", "i_j_cal;", "function dk_min(a, b) { if(a<=b) return a; return b; }",
                     "function dk_max(a, b) { if(a>=b) return a; return b; }",
                     "function dk_clamp(v, lo, hi) { return dk_min(hi, dk_max(v, lo)); }",
                     "function get_oval(io) { return o_j_cal[io- 9]; }", "function offset(axis, offset_val) {",
                     "set_val(axis, dk_clamp(offset_val * (100 - abs(get_oval(axis))) / 100 + get_oval(axis), -100, 100));",
                     "if(abs(get_ival(axis)) < 2) set_val(axis, 0);"}));

    s.setText("LMDEdit29", "96");
    // The blanks around the number are accepted and reach the script, hence the second blank
    // before -9 and the one before the semicolon.
    s.setText("LMDEdit38", " -9 ");
    const Lines typed = written(s, writeJoystickCalibrationFunctions);
    EXPECT_EQ(typed[1], "int RX_dk_max=  96;");
    EXPECT_EQ(typed[8], "int LY_dk_min=  -9 ;");
    // The whole text has to be a number; a valid start such as -9 is not enough. The refusal
    // carries the setting's name for the program and its label and tab for the user.
    s.setText("LMDEdit38", "-9x");
    try {
        written(s, writeJoystickCalibrationFunctions);
        FAIL() << "wrote a limit that is not a number";
    } catch (const SettingRefused& e) {
        EXPECT_EQ(e.setting(), "LMDEdit38");
        EXPECT_NE(std::string(e.what()).find("\"Left Stick Y axis MIN\" of J Calibrate on tab 8 SPECIAL MODS"),
                  std::string::npos) << e.what();
    }
}

TEST_F(DeviceModTest, JoystickCalibrationLoops)
{
    const Lines main = written(s, writeJoystickCalibration);
    // Each loop ends when the remainder brings i_j_cal back to 0, so the next loop can start
    // without setting the counter again.
    EXPECT_EQ(Lines(main.begin(), main.begin() + 8),
              (concat({banner("//   JOYSTICK CALIBRATION"),
                       {"if(j_calibration_onoff){", "do { o_j_cal[i_j_cal] = get_ival(PS4_RX + i_j_cal);",
                        "} while (i_j_cal = (i_j_cal + 1) % 4);", "", "do {"}})));
    // The last loop takes i_j_cal through 0, 2, 4 and 6, one pair of limits per axis. At 4 the
    // axis is XB1_RX + 2, its maximum is entry 4 and its minimum entry 5.
    EXPECT_EQ(from(main, "} while(i_j_cal = (i_j_cal + 1) % 2);", 13),
              (Lines{"} while(i_j_cal = (i_j_cal + 1) % 2);", "", "do {", "temp_j_cal = (i_j_cal / 2) + XB1_RX;",
                     "i_val_j_cal = get_ival(temp_j_cal);", "",
                     "if(i_val_j_cal >= RX_dk_max[i_j_cal]) set_val(temp_j_cal, 100);",
                     "if(i_val_j_cal <= RX_dk_max[i_j_cal + 1]) set_val(temp_j_cal, -100);", "",
                     "}while(i_j_cal = (i_j_cal + 2) % 8);", "}// JOYSTICK CAZLIBRATION", ""}));
}

TEST_F(DeviceModTest, SpeedFunctionAlwaysAndSpeedBlockOnlyWithItsMod)
{
    const std::string modSection = "combo_run(Blink_MOD_ON);";
    scripttest::select(p, {1});
    Lines script = bare(generateScript(s));
    EXPECT_EQ(count(script, "define VM_Default = 0;"), 1);
    EXPECT_EQ(count(script, "set_Virtual_Machine_Speed (VM_Speed);"), 0);

    // Adding mod 50 brings the speed call into the script; with mod 1 alone only the default value
    // is defined.
    scripttest::select(p, {50, 1});
    script = bare(generateScript(s));
    const auto at = std::find(script.begin(), script.end(), modSection);
    // Stops the test when the line is absent, because the next check reads the element after it.
    ASSERT_NE(at, script.end());
    EXPECT_EQ(*(at + 1), "//---Virtual Machine Speed");
}

TEST_F(DeviceModTest, IntroTimeIsAMenuValueOnlyWhileSelected)
{
    scripttest::select(p, {1});
    EXPECT_TRUE(scripttest::has(bare(generateScript(s)), "define TimeToShowIntroPicture = 30000;"));
    // With mod 84 the name must change from a define to a variable. The search leaves out the
    // value, so a define with another number would be caught too.
    scripttest::select(p, {84});
    const Lines script = bare(generateScript(s));
    EXPECT_FALSE(contains(script, "define TimeToShowIntroPicture"));
    EXPECT_TRUE(scripttest::has(script, "int TimeToShowIntroPicture;"));
}

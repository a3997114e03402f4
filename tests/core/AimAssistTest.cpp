/*
 * Holds the aim-assist writers to the exact script text they produce for given settings. Most
 * tests build a project, change a setting or none, run one writer through `written` and compare
 * the lines with literals, so spacing and line order count as much as content. The cosine table
 * gets its own test first, because the polar writers' tables are then compared with it entry by
 * entry. The tests near the end go through clicks, the loaded mod list, the whole generated script
 * and the checker, to show that the blocks also fit together.
 */
#include "ModBlocks.h"

#include "check/ScriptCheck.h"
#include "description/Catalogue.h"
#include "generator/Generator.h"
#include "mods/AimAssist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace brackwell;
using namespace modtest;

namespace {

struct AimAssistTest : ::testing::Test {
    Project p;
    // Must stay below `p`: members are initialised in the order they are declared, and the
    // reference needs a built project. googletest makes a new fixture for each test, so a setting
    // changed in one test does not reach the next.
    Store& s = p.store();
};

// The numbers of a constant table written from the line `head` to "};".
std::vector<int> tableValues(const Lines& lines, const std::string& head)
{
    std::vector<int> values;
    // The whole line has to match, so `head` must carry the writer's own spacing; compare
    // "Polar_Array[]={" with "ZeltPolar[]= {".
    auto it = std::find(lines.begin(), lines.end(), head);
    // A missing head gives an empty list, which then fails the caller's comparison instead of
    // reading past the end.
    if (it == lines.end())
        return values;
    // Steps over the head line first and also stops at the end of the lines, so a table that lacks
    // its "};" cannot run on.
    for (++it; it != lines.end() && *it != "};"; ++it) {
        std::stringstream row(*it);
        std::string number;
        // Empty pieces between commas are skipped because std::stoi throws on them.
        while (std::getline(row, number, ','))
            if (!number.empty())
                values.push_back(std::stoi(number));
    }
    return values;
}

} // namespace

TEST(AimAssistRows, DriverCallsTheAimAssistWritersAtTheirRows)
{
    // The two tables number their rows independently: 47 is steady aim in the main block table and
    // the head assist's combo in the combo table. Moving a writer to another row means changing
    // its number here as well.
    EXPECT_EQ(rowWriter(mainBlockTable(), 15), writeZeltPolarAssist);
    EXPECT_EQ(rowWriter(mainBlockTable(), 16), writeHeadAssist);
    EXPECT_EQ(rowWriter(mainBlockTable(), 36), writePolarAimAssist);
    EXPECT_EQ(rowWriter(mainBlockTable(), 41), writeSampledAimAssist);
    EXPECT_EQ(rowWriter(mainBlockTable(), 47), writeSteadyAim);
    EXPECT_EQ(rowWriter(mainBlockTable(), 48), writeStickyAim);
    EXPECT_EQ(rowWriter(mainBlockTable(), 49), writeShapedPolarAssist);
    EXPECT_EQ(rowWriter(comboTable(), 19), writeSampledAimAssistCombos);
    EXPECT_EQ(rowWriter(comboTable(), 20), writePolarAimAssistTables);
    EXPECT_EQ(rowWriter(comboTable(), 23), writeStickyAimCombo);
    EXPECT_EQ(rowWriter(comboTable(), 24), writeSteadyAimFunctions);
    EXPECT_EQ(rowWriter(comboTable(), 46), writeZeltPolarAssistCode);
    EXPECT_EQ(rowWriter(comboTable(), 47), writeHeadAssistCombo);
    EXPECT_EQ(rowWriter(comboTable(), 50), writePolarAimAssistCalculate);
    EXPECT_EQ(rowWriter(comboTable(), 53), writeShapedPolarAssistFunctions);
}

TEST(CosineTable, KeepsItsFixedEntriesAndStaysWithinOneOfTheCosine)
{
    const std::vector<int>& t = cosineTable();
    // Fatal on purpose, since the loops below index up to 359.
    ASSERT_EQ(t.size(), 360u);
    // acos(-1) is pi, so `i` is turned from degrees to radians. The tolerance of one is needed: at
    // 7 degrees the cosine gives 99.25 where the table holds 100, and at 188 it gives -99.03 where
    // the table holds -100.
    for (int i = 0; i < 360; ++i)
        EXPECT_LE(std::abs(t[i] - 100.0 * std::cos(i * std::acos(-1.0) / 180.0)), 1.0) << i;
    for (int i : {0, 7, 353, 359})
        EXPECT_EQ(t[i], 100) << i;
    // The flat stretch is not centred on 180: it is pinned from 5 degrees before to 8 degrees
    // after.
    for (int i = 175; i <= 188; ++i)
        EXPECT_EQ(t[i], -100) << i;
    // No single rounding rule yields these values: 91 and 271 degrees give about -1.75 and 1.75,
    // yet the entries are -1 and 2. Recomputing the table from the cosine would therefore break
    // this test and change the scripts.
    const std::pair<int, int> fixed[] = {{8, 99}, {352, 99}, {30, 87}, {45, 71}, {60, 50}, {90, 0}, {270, 0},
                                         {91, -1}, {271, 2}, {120, -50}, {225, -71}, {315, 70}};
    for (auto [i, v] : fixed)
        EXPECT_EQ(t[i], v) << i;
}

TEST_F(AimAssistTest, AllFourTablesCarryTheSameValues)
{
    // The comparison takes in length as well as values, so a table cut short by a row fails too.
    const std::vector<int>& t = cosineTable();
    EXPECT_EQ(tableValues(written(s, writePolarAimAssistTables), "const int8 Polar_Array[]={"), t);
    EXPECT_EQ(tableValues(written(s, writeShapedPolarAssistFunctions), "const int8 Polar_Array[]={"), t);
    EXPECT_EQ(tableValues(written(s, writeZeltPolarAssistCode), "const int8 ZeltPolar[]= {"), t);
    // Steady aim's table is turned by half a circle.
    const std::vector<int> steady = tableValues(written(s, writeSteadyAimFunctions), "const int8 SteadyAim_Polar[]={");
    // Checked before any indexing, as `tableValues` returns an empty list when it does not find
    // the head.
    ASSERT_EQ(steady.size(), 360u);
    EXPECT_EQ(steady[0], t[180]);
    // The modulo wraps the second half round: entry 200 must equal entry (200 + 180) % 360 = 20 of
    // the shared table.
    for (int i = 0; i < 360; ++i)
        EXPECT_EQ(steady[i], t[(i + 180) % 360]) << i;
}

TEST_F(AimAssistTest, PolarAimAssist)
{
    // The script has one table for both axes. The cosine at angle + 270 equals the sine of the
    // angle, so the two lookups stay a quarter turn apart and trace a circle. With angle 0 and
    // radius 20, the Y offset is 100 * 20 / 100 = 20 and the X offset is 0.
    const Lines main = concat({banner("//   POLAR AIM ASSIST"),
        {"if(polar_aim_assist_onoff){", "actual_X = get_ival(X);", "actual_Y = get_ival(Y);",
         "actual_Magnitude = isqrt(pow(actual_X, 2) + pow(actual_Y, 2));", "max_Magnitude = (actual_Magnitude < 100);",
         "if(!(time++ % STEP_INTERVAL)){", "angle += polar_aasist_steps;", "}", "angle = angle % 360;",
         "sin_angle_kelvo = Polar_Array[angle % 360];", "cos_angle_kelvo = Polar_Array[(angle + 270) % 360];",
         "cos_angle_kelvo = (cos_angle_kelvo * polar_aasist_radius) / 100;",
         "sin_angle_kelvo = (sin_angle_kelvo * polar_aasist_radius) / 100;",
         "if((ACTIVE_WHEN_ADS && get_ival(ADS_BTN)) || (ACTIVE_WHEN_FIRING && get_ival(FIRE_BTN))){",
         "if(actual_Magnitude <= polar_aasist_radius){", "sin_angle_kelvo -= actual_Y;", "cos_angle_kelvo -= actual_X;",
         "}else {",
         "sin_angle_kelvo = (sin_angle_kelvo * (200 - ((abs(actual_Y) + actual_Magnitude) / 10) * 10) / 200) * max_Magnitude;",
         "cos_angle_kelvo = (cos_angle_kelvo * (200 - ((abs(actual_X) + actual_Magnitude) / 10) * 10) / 200) * max_Magnitude;",
         "}", "set_val(X, calculate(actual_X + cos_angle_kelvo, -100, 100));",
         "set_val(Y, calculate(actual_Y + sin_angle_kelvo, -100, 100));", "}", "}"}});
    // Inside the radius the stick's own value is subtracted and later added back, so the output is
    // exactly the point on the circle. Outside it the offset shrinks with the push: with Y at 30,
    // a magnitude of 50 and an offset of 20, the factor is (200 - 80) / 200 and 12 remains. From a
    // magnitude of 100 on, max_Magnitude is 0 and the offset vanishes.
    EXPECT_EQ(written(s, writePolarAimAssist), main);

    const Lines tables = written(s, writePolarAimAssistTables);
    // The check of the tail below steps back ten lines from the end, so there must be at least
    // ten.
    ASSERT_GT(tables.size(), 9u);
    EXPECT_EQ(tables.front(), "const int8 Polar_Array[]={");
    EXPECT_EQ(Lines(tables.end() - 10, tables.end()),
              (Lines{"};", "", "define X = RX;", "define Y = RY;", "define ACTIVE_WHEN_ADS    = TRUE;",
                     "define ACTIVE_WHEN_FIRING = TRUE;", "define STEP_INTERVAL =  1;", "int time;",
                     "int angle, cos_angle_kelvo, sin_angle_kelvo;",
                     "int actual_X, actual_Y, actual_Magnitude, max_Magnitude;"}));
    // Keeps the sum of stick and offset within -100 to 100: 95 + 12 comes back as 100.
    EXPECT_EQ(written(s, writePolarAimAssistCalculate),
              (Lines{"function calculate(int v, int lo, int hi) {", "if(v < lo) return lo;", "if(v > hi) return hi;",
                     "return v;", "}"}));

    // The main block speaks only of X and Y, so a new axis name has to change just the define. The
    // shaped assist writes the name into its lines instead, as its own test shows.
    s.setText("CurvyEdit15", "AIM_X");
    EXPECT_TRUE(contains(written(s, writePolarAimAssistTables), "define X = AIM_X;"));
}

TEST_F(AimAssistTest, ShapedPolarAssistActsWhileAimingAndFiring)
{
    const Lines main = written(s, writeShapedPolarAssist);
    EXPECT_EQ(from(main, "if(polar_aim_assist_onoff){", 3),
              (Lines{"if(polar_aim_assist_onoff){", "actual_X = get_ival(RX);", "actual_Y = get_ival(RY);"}));
    // Unlike the plain polar assist, which takes either button under its two ACTIVE_WHEN switches,
    // this one needs aim and fire held together.
    EXPECT_EQ(from(main, "sin_angle_vornel = Polar_Array[angle % 360];", 3),
              (Lines{"sin_angle_vornel = Polar_Array[angle % 360];",
                     "cos_angle_vornel = Polar_Array[(angle + 270) % 360];",
                     "if(get_ival(ADS_BTN) && get_ival(FIRE_BTN)){"}));
    // The main block ends by handing the radius to GetShapes; the lines that move the stick are in
    // the functions' text, checked next.
    EXPECT_EQ(Lines(main.end() - 3, main.end()), (Lines{"GetShapes(polar_aasist_radius);", "}", "}"}));

    // The helix takes X in positions 0 and 1, Y in 2 and 3, and sets the
    // stick directly; the other shapes go through calculate.
    const Lines functions = written(s, writeShapedPolarAssistFunctions);
    EXPECT_EQ(functions.front(), "define STEP_INTERVAL =  1;");
    EXPECT_TRUE(contains(functions, "if(Position == 0 || Position == 1) actual_X = (get_ival(RX)) + ((cos_angle_vornel * f_var))/100;"));
    EXPECT_TRUE(contains(functions, "if(Position == 2 || Position == 3) actual_Y = (get_ival(RY)) + ((sin_angle_vornel * f_var))/100;"));
    EXPECT_EQ(count(functions, "if(polar_aim_assist_onoff == 5){"), 1);
    // Counted rather than just looked for: a second such line would mean one more place that
    // writes the stick without the limits of calculate.
    EXPECT_EQ(count(functions, "set_val(RX, actual_X);"), 1);
    // With a table value of 100 and f_var at 20 the offset is 100 * 20 / 2 / 100 = 10, half of
    // f_var.
    EXPECT_EQ(count(functions, "cos_angle_vornel = (cos_angle_vornel * f_var/2)/100;"), 1);
    EXPECT_EQ(count(functions, "sin_angle_vornel = (sin_angle_vornel * f_var/2)/100;"), 1);
    // The shaped assist brings its own calculate, with the same head as the polar assist's, so the
    // two texts cannot stand in one script.
    EXPECT_EQ(count(functions, "function calculate(int v, int lo, int hi) {"), 1);
    s.setText("CurvyEdit15", "AIM_X");
    EXPECT_TRUE(contains(written(s, writeShapedPolarAssist), "actual_X = get_ival(AIM_X);"));
}

TEST_F(AimAssistTest, ZeltPolarAssistTakesItsTitleFromTheMenuName)
{
    s.setText("edtMOD_66", "My ZP");
    const Lines main = written(s, writeZeltPolarAssist);
    // Six lines are the three of the banner and the first three of the block. Aiming alone starts
    // the assist at any menu value but 0; firing alone does so only at the value of
    // ZELTPolarAAHip, which the code below sets to 3.
    EXPECT_EQ(Lines(main.begin(), main.begin() + 6),
              (concat({banner("//   My ZP"),
                       {"if (ZeltPolarAssist_On_Off) {",
                        "if (get_ival(ADS_BTN) || (ZeltPolarAssist_On_Off == ZELTPolarAAHip && get_ival(FIRE_BTN))) {",
                        "ZeltX = get_ival(RX);"}})));
    // The empty string at the end counts: the block closes with a blank line.
    EXPECT_EQ(Lines(main.end() - 5, main.end()),
              (Lines{"set_val(RX,clamp(ZeltX + ZeltCos, -100,100));", "set_val(RY,clamp(ZeltY + ZeltSin, -100,100));",
                     "}", "}", ""}));
    const Lines code = written(s, writeZeltPolarAssistCode);
    EXPECT_EQ(code.front(), "int ZeltAngle,ZeltCos,ZeltSin,ZeltX,ZeltY,ActualMagnitude,MaxMagnitude,RadiusZelt,AngleZelt;");
    // A boxed comment of five lines titled "Mod Toggles".
    EXPECT_EQ(code.at(1), "/*");
    EXPECT_EQ(code.at(7), "*/");
    EXPECT_NE(code.at(3).find("Mod Toggles"), std::string::npos);
    // The first define is expected to stay commented out, and the table has to open right after
    // the two mode values.
    EXPECT_EQ(from(code, "//define ZeltPolarAssist_On_Off ;", 4),
              (Lines{"//define ZeltPolarAssist_On_Off ;", "define ZeltPolarBoost  = 2;", "define ZELTPolarAAHip  = 3;",
                     "const int8 ZeltPolar[]= {"}));
}

TEST_F(AimAssistTest, SampledAimAssistStopsEverythingWhenNotAiming)
{
    const Lines main = written(s, writeSampledAimAssist);
    EXPECT_EQ(Lines(main.begin(), main.begin() + 5),
              (concat({banner("//   QUILLANE 14 AIM ASSIST"), {"if(quillane_onoff){", "if(get_ival(ADS_BTN)){"}})));
    // Letting go of aim stops all three combos and also clears both pulses and the sampling flag.
    // The pulses grow by 2 with each run of their combo, so without the reset the next aim would
    // start with the strength left over from the last.
    EXPECT_EQ(Lines(main.end() - 9, main.end()),
              (Lines{"else {", "combo_stop(Aim_Assist_Perfection);", "combo_stop(Fine_Tune_Aim);",
                     "combo_stop(spiroide_Aim_Assit);", "spiroide_pulse = 0;", "fine_pulse = 0;",
                     "Sampling_Done = FALSE;", "}", "}"}));

    const Lines combos = written(s, writeSampledAimAssistCombos);
    EXPECT_EQ(Lines(combos.begin(), combos.begin() + 4),
              (Lines{"define Sampling_Time =  10;", "define Aim_Perfection_Limit = 30;", "define POS_Aim_Limit =  70;",
                     "define POS_Micro_MVT_Limit = 25;"}));
    // The second half mirrors RX and LX while RY keeps its sign. With spiroide_pulse at 2 the
    // values are RX 6, LX -13, RY 7, then RX -6, LX 13, RY 7. Each half waits 2 + 4 sampling
    // times, 12 in all, before the pulse grows.
    EXPECT_EQ(from(combos, "combo spiroide_Aim_Assit {", 20),
              (Lines{"combo spiroide_Aim_Assit {", "set_val(RX,(4 + spiroide_pulse));", "set_val(LX,(-15 + spiroide_pulse));",
                     "wait(Sampling_Time);", "wait(Sampling_Time);", "set_val(RY,(5 + spiroide_pulse));",
                     "wait(Sampling_Time);", "wait(Sampling_Time);", "wait(Sampling_Time);", "wait(Sampling_Time);",
                     "set_val(RX,(-4 - spiroide_pulse));", "set_val(LX,(15 - spiroide_pulse));", "wait(Sampling_Time);",
                     "wait(Sampling_Time);", "set_val(RY,(5 + spiroide_pulse));", "wait(Sampling_Time);",
                     "wait(Sampling_Time);", "wait(Sampling_Time);", "wait(Sampling_Time);",
                     "spiroide_pulse = spiroide_pulse + 2;"}));
    // Eight steps of 3, 3, 4, 3, 3, 3, 4 and 2 sampling times.
    const Lines fine = from(combos, "combo Fine_Tune_Aim {", 60);
    // The slice is cut at the pulse's increment so that waits written after it are not counted;
    // the eight steps add up to 25.
    EXPECT_EQ(count(Lines(fine.begin(), std::find(fine.begin(), fine.end(), "fine_pulse = fine_pulse + 2;")),
                    "wait(Sampling_Time);"), 25);
}

TEST_F(AimAssistTest, SteadyStickyAndHeadAssist)
{
    const Lines steady = written(s, writeSteadyAim);
    // Skips the three banner lines. Scaling by STEADY_AIM / 180 in whole numbers draws nearby
    // angles together: at 18, both 90 and 97 give 9. The lower half takes 180 off first and is
    // mapped to 180 to 360. The length passed to Set_polar comes from RX and RY, so only the
    // direction is changed, not how far the stick is pushed.
    EXPECT_EQ(Lines(steady.begin() + 3, steady.end()),
              (Lines{"if(steady_aim_onoff){", "s_val = atan2(get_ival(POLAR_RY)/256, get_ival(POLAR_RX)/256);",
                     "if(get_ival(POLAR_RY) > 0) s_val =  map(0, STEADY_AIM, 0, 180, (s_val * STEADY_AIM) / 180);",
                     "else s_val = map(0, STEADY_AIM, 180, 360, (((s_val - 180) * STEADY_AIM) / 180));",
                     "Set_polar(POLAR_RS, s_val, isqrt((get_ival(RX) * get_ival(RX)) + (get_ival(RY) * get_ival(RY))), FALSE);",
                     "}"}));

    EXPECT_EQ(written(s, writeStickyAim), concat({banner("//   Corvell Sticky Aim"),
              {"if(ToggleCorvellStickyAim){", "if(get_ival(FIRE_BTN))", "combo_run(StickyAim);", "}", ""}}));
    // Starting at the closing brace also pins that the function follows it directly. The offset
    // fades as the stick moves out: a Value of 20 adds 10 at a deflection of 50, giving 60, and
    // nothing at 100.
    EXPECT_EQ(from(written(s, writeStickyAimCombo), "}", 5),
              (Lines{"}", "function offset_Corvell_sticky(Stick,Value) {",
                     "set_val(Stick, clamp(Value * (100 - abs(get_ival(Stick))) / 100 + get_ival(Stick), -100, 100));",
                     "return;", "}"}));

    // Head grows by HeadStep on each pass while both the buttons and the RY test hold, and goes
    // back to 0 only when fire is released. The stop test comes last, so it overrules a combo_run
    // of the same pass once Head reaches HeadMax.
    EXPECT_EQ(written(s, writeHeadAssist),
              (Lines{"//---HEAD SHOT ASSIST", "if(Head_Assist_onoff) {",
                     "if (get_ival(ADS_BTN) && get_ival(FIRE_BTN) || (Head_Assist_onoff == HeadHipAssist && get_ival(FIRE_BTN))) {",
                     "if (abs(get_ival(RY)) < HeadMax) {", "Head += HeadStep;", "combo_run(HeadAssist_cmb);", "}", "}",
                     "if (!get_ival(FIRE_BTN)) Head = 0;", "if (Head >= HeadMax) combo_stop(HeadAssist_cmb);", "}"}));
    // The combo adds the inverted Head to the player's own RY, so manual aiming still counts.
    EXPECT_EQ(written(s, writeHeadAssistCombo),
              (Lines{"define HeadAssist      = 1;", "define HeadHipAssist   = 2;", "int Head;", "combo HeadAssist_cmb{",
                     "set_val(RY,inv(Head) + get_ival(RY));", "}", ""}));
}

TEST_F(AimAssistTest, SwitchingOnTheShapedAssistReplacesThePolarAssist)
{
    // The order matters: the later click has to push 11 out of the list and leave 30 alone.
    s.click("ledRCode_11");
    s.click("ledRCode_30");
    EXPECT_EQ(s.items("LB_Mods"), (std::vector<std::string>{"30"}));
    // Both writers produce the table and calculate under the same names, so a count of two would
    // show that the replaced mod is still being written.
    const Lines script = bare(generateScript(s));
    EXPECT_EQ(count(script, "const int8 Polar_Array[]={"), 1);
    EXPECT_EQ(count(script, "int time;"), 1);
    EXPECT_EQ(count(script, "function calculate(int v, int lo, int hi) {"), 1);
}

// Every mod of the aim-assist and device-mod families, alone and beside each
// other one it may go with: the script passes the checker.
TEST(AimAndDeviceScripts, EveryModAloneAndInEachAllowedPairPassesTheChecker)
{
    const std::vector<int> codes = {11, 30, 66, 17, 20, 60, 67, 50, 54, 83, 34, 47, 84};
    for (const auto& selection : singlesAndAllowedPairs(codes)) {
        // A new project for each selection keeps the settings of one pair from leaking into the
        // next.
        Project p;
        std::vector<std::string> entries;
        for (int code : selection)
            entries.push_back(std::to_string(code));
        // Loads the list in one go instead of clicking, so the selection reaches the generator as
        // `singlesAndAllowedPairs` gave it.
        p.mods().load(entries);
        const std::string findings = checkerFindings(generateScript(p.store()));
        // For a single mod the front and back entries are the same, hence the size test before the
        // second name is printed.
        EXPECT_TRUE(findings.empty()) << "mods " << entries.front()
                                      << (selection.size() > 1 ? " + " + entries.back() : "") << findings;
    }
}

TEST_F(AimAssistTest, SteadyAimCaptionFlipsTheSwitchButLeavesTheListAlone)
{
    // Clicks on the mod lights elsewhere in these tests change LB_Mods as well; the caption must
    // flip only the light, and a second click must flip it back.
    p.captionClicked("Label21");
    EXPECT_TRUE(s.on("ledRCode_20"));
    EXPECT_TRUE(s.items("LB_Mods").empty());
    p.captionClicked("Label21");
    EXPECT_FALSE(s.on("ledRCode_20"));
}

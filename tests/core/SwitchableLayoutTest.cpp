/*
 * Checks mod 81, which lets the script switch button and stick layouts while it runs. With it on,
 * the roles become variables that Run_Button_Configs fills from two tables, so the tests follow
 * these names from the declarations through the tables to the mods that use them. Direct calls of
 * the writers check the exact text. Whole scripts show how the layout gets on with other mods,
 * with a merged existing script and with an empty role.
 */
#include "ModBlocks.h"
#include "ScriptLines.h"

#include "base/Errors.h"
#include "description/Catalogue.h"
#include "mods/SwitchableLayout.h"
#include "sim/Compiler.h"
#include "store/ExistingScript.h"
#include "writer/Blocks.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace brackwell;
using namespace modtest;

namespace {

struct LayoutTest : ::testing::Test {
    Project p;
    Store& s = p.store();
    // A click and not setOn, since the click behaviour also renames the roles to the BTN_ names
    // the tests expect.
    void SetUp() override { s.click(modSwitchName(81)); }
};

// Builds the print statement expected for one centred text. The row is passed as text because the
// script uses a number for single texts and the names ROW_1 and ROW_2 for pairs.
std::string printLine(const std::string& constant, const std::string& row)
{
    return "print(center_x(sizeof(" + constant + ")  - 1, OLED_FONT_SMALL_WIDTH)," + row +
           ",OLED_FONT_SMALL,OLED_WHITE, " + constant + "[0]);";
}

} // namespace

TEST_F(LayoutTest, EndOfScriptDeclarationsFunctionAndTables)
{
    const Lines lines = written(s, writeSwitchableLayoutFunctions);
    // One text stands at 37; two texts share the display at 32 and 47.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3),
              (Lines{"define SINGLE     = 37;", "define ROW_1      = 32;", "define ROW_2      = 47;"}));
    EXPECT_EQ(lines.at(3), "const string ModOption_81_0 = \"DEFAULT\"; // 0");
    EXPECT_EQ(lines.at(3 + 47), "const string ModOption_81_47 = \"TACTICAL FLIPPED\"; // 27");
    EXPECT_EQ(lines.at(3 + 18), "const string ModOption_81_18 = \"BUMPP PING\"; // 12");
    EXPECT_EQ(lines.at(3 + 15), "const string ModOption_81_15 = \" \"; // 9");
    EXPECT_EQ(lines.at(3 + 48), "");
    EXPECT_EQ(lines.at(3 + 49 + 7), "const string ModOption_82_7 = \"NO CLIC SWAP\"; // 5");

    // The column numbers follow the header of the button table and not the order of the
    // assignments: swap reads column 9 and crouch column 5. The last column, ping at 10, is not
    // read by the function. In the stick table AimY comes before AimX, so aim_y takes 2 and aim_x
    // takes 3.
    const Lines function = {
        "int BTN_FIRE,BTN_AIM,BTN_LETHAL,BTN_TACTICAL,BTN_JUMP,BTN_SWAP,BTN_RELOAD,BTN_CROUCH,BTN_MELEE,BTN_SPRINT,"
        "walk,strafe,aim_x,aim_y;",
        "function Run_Button_Configs(){",
        "BTN_FIRE     = ButtonLayout[BUTTON_LAYOUT][0];",
        "BTN_AIM      = ButtonLayout[BUTTON_LAYOUT][1];",
        "BTN_LETHAL   = ButtonLayout[BUTTON_LAYOUT][2];",
        "BTN_TACTICAL = ButtonLayout[BUTTON_LAYOUT][3];",
        "BTN_JUMP     = ButtonLayout[BUTTON_LAYOUT][4];",
        "BTN_SWAP     = ButtonLayout[BUTTON_LAYOUT][9];",
        "BTN_RELOAD   = ButtonLayout[BUTTON_LAYOUT][8];",
        "BTN_CROUCH   = ButtonLayout[BUTTON_LAYOUT][5];",
        "BTN_MELEE    = ButtonLayout[BUTTON_LAYOUT][6];",
        "BTN_SPRINT   = ButtonLayout[BUTTON_LAYOUT][7];",
        "walk         = StickLayout[STICK_LAYOUT][0];",
        "strafe       = StickLayout[STICK_LAYOUT][1];",
        "aim_y        = StickLayout[STICK_LAYOUT][2];",
        "aim_x        = StickLayout[STICK_LAYOUT][3];}",
        "const int16 StickLayout[][] = {",
        "//Walk,     Strafe, AimY,    AimX",
        "{ XB1_LY, XB1_LX, XB1_RY, XB1_RX }, // DEFAULT = 0",
    };
    // The four directions stay fixed defines, while the other fourteen roles are variables.
    const Lines defines = {"//===============================================================", "//    BUTTON LAYOUT",
                           "//===============================================================", "",
                           "define UP             = PS4_UP;", "define RIGHT          = PS4_RIGHT;",
                           "define DOWN           = PS4_DOWN;", "define LEFT           = PS4_LEFT;"};
    EXPECT_TRUE(trimmedlines::runOf(lines, concat({defines, function})));
    // The last row of a table also carries its closing brace, so a row added at the end has to
    // take that over.
    EXPECT_TRUE(trimmedlines::runOf(
        lines, {"{ XB1_RY, XB1_LX, XB1_LY, XB1_RX }}; // LEGACY SOUTHPAW NO CLICK SWAP = 5", "",
                "const uint8 ButtonLayout[][] = {",
                "//       Fire     Ads    Lethal Tactical Jump      Crouch  Melee      Sprint  Reload WSwap,  Ping",
                "{ XB1_RT, XB1_LT, XB1_RB, XB1_LB, XB1_A, XB1_B, XB1_RS, XB1_LS, XB1_X, XB1_Y, XB1_UP }, // DEFAULT = 0",
                "{ XB1_RT, XB1_LT, XB1_RB, XB1_LB, XB1_A, XB1_RS, XB1_B, XB1_LS, XB1_X, XB1_Y, XB1_UP }, // TACTICAL = 1"}));
    // The button table ends the output, and its last row, 27, matches the highest layout the
    // display code knows.
    EXPECT_EQ(lines.back(),
              "{ XB1_RB, XB1_LB, XB1_RT, XB1_RT, XB1_A, XB1_RS, XB1_B, XB1_LS, XB1_X, XB1_Y, XB1_LT }}; "
              "// BUMPER PING TACTICAL FLIPPED = 27");
    EXPECT_EQ(count(lines, "const uint8 ButtonLayout[][] = {"), 1);
}

// The tactical layout swaps crouch and melee: the function reads the columns
// of the table's header, so crouch gets RS and melee B.
TEST_F(LayoutTest, TacticalRowFeedsCrouchAndMeleeFromTheirColumns)
{
    const Lines lines = written(s, writeSwitchableLayoutFunctions);
    // One line down from the table's opening is the header comment, two down is row 0, and one
    // more is row 1, the tactical layout.
    const long row = trimmedlines::at(lines, "const uint8 ButtonLayout[][] = {") + 2 + 1;
    std::string tactical = lines.at(static_cast<size_t>(row));
    std::vector<std::string> ids;
    // Cuts out each name from XB1_ up to the next comma, blank or brace. Searching again from at +
    // 1 steps past the match just found, or the loop would not end.
    for (size_t at = tactical.find("XB1_"); at != std::string::npos; at = tactical.find("XB1_", at + 1))
        ids.push_back(tactical.substr(at, tactical.find_first_of(", }", at) - at));
    // Has to stop the test on failure, as the lines below index into the list.
    ASSERT_EQ(ids.size(), 11u);
    EXPECT_EQ(ids.at(5), "XB1_RS");  // BTN_CROUCH = ...[5]
    EXPECT_EQ(ids.at(6), "XB1_B");   // BTN_MELEE = ...[6]
    EXPECT_TRUE(contains(lines, "BTN_CROUCH   = ButtonLayout[BUTTON_LAYOUT][5];"));
    EXPECT_TRUE(contains(lines, "BTN_MELEE    = ButtonLayout[BUTTON_LAYOUT][6];"));
}

TEST_F(LayoutTest, DisplayHookPrintsEveryStateCentred)
{
    const Lines lines = written(s, writeLayoutOptionDisplay);
    EXPECT_EQ(lines.at(0), "if(f_option == 81)");
    EXPECT_EQ(lines.at(1), "{");
    // A layout with one text needs no braces, and the print goes straight to row 37.
    EXPECT_TRUE(trimmedlines::runOf(lines, {"if(f_toggle == 0)", printLine("ModOption_81_0", "37"), "if(f_toggle == 1)"}));
    EXPECT_TRUE(trimmedlines::runOf(lines, {"if(f_toggle == 4)", "{", printLine("ModOption_81_4", "ROW_1"),
                                            printLine("ModOption_81_5", "ROW_2"), "}", "if(f_toggle == 5)"}));
    // The first closing brace ends the state and the second ends option 81, so option 82 is tested
    // beside it and not inside it.
    EXPECT_TRUE(trimmedlines::runOf(lines, {"if(f_toggle == 27)", "{", printLine("ModOption_81_46", "ROW_1"),
                                            printLine("ModOption_81_47", "ROW_2"), "}", "}", "if(f_option == 82)"}));
    EXPECT_TRUE(trimmedlines::runOf(lines, {"if(f_toggle == 5)", "{", printLine("ModOption_82_6", "ROW_1"),
                                            printLine("ModOption_82_7", "ROW_2"), "}", "}"}));
    EXPECT_EQ(lines.back(), "}");
}

TEST_F(LayoutTest, WholeScriptCallsTheConfigsAndDeclaresNoButtonDefines)
{
    const Lines script = bare(scripttest::generate(s));
    // One call is expected in the whole script; without it the role variables would never be
    // filled from the tables.
    EXPECT_EQ(count(script, "Run_Button_Configs();"), 1);
    // The roles must not also exist as defines, under the default names or the renamed ones, since
    // they are declared as variables.
    EXPECT_FALSE(contains(script, "define FIRE_BTN"));
    EXPECT_FALSE(contains(script, "define BTN_FIRE"));
    EXPECT_TRUE(contains(script, printLine("ModOption_82_0", "37")));
}

// Slots whose names were changed while the layout is on still get declared
// and filled under the names the mods use.
TEST_F(LayoutTest, RenamedSlotsAreTheVariables)
{
    // Slot 1 is the fire role and slot 18 the walk role. Names are padded to 12 characters, the
    // length of BTN_TACTICAL, so SHOOT gets 7 blanks before the usual one in front of the equals
    // sign.
    s.setText("CurvyEdit1", "SHOOT");
    s.setText("CurvyEdit18", "forward");
    const Lines lines = written(s, writeSwitchableLayoutFunctions);
    EXPECT_TRUE(contains(lines, "int SHOOT,BTN_AIM,"));
    EXPECT_TRUE(contains(lines, ",forward,strafe,aim_x,aim_y;"));
    EXPECT_TRUE(contains(lines, "SHOOT        = ButtonLayout[BUTTON_LAYOUT][0];"));
    EXPECT_TRUE(contains(lines, "forward      = StickLayout[STICK_LAYOUT][0];"));
}

// The layout alone and with each game mod: the checker accepts the script.
// With the layout switch every other mod reads its roles from variables:
// beside each mod it may go with, clicked on (roles renamed) or loaded from a
// list (default role names), the script passes the checker.
TEST(SwitchableLayout, ScriptsWithEveryOtherModPassTheChecker)
{
    // Only the exclusions listed in the entry of 81 are read, so a mod that can't go with it must
    // be named there.
    const auto& excluded = findMod(81)->excludes;
    for (const ModEntry& mod : modCatalogue()) {
        if (mod.code == 81 || std::find(excluded.begin(), excluded.end(), mod.code) != excluded.end())
            continue;
        for (const bool clicked : {true, false}) {
            Project p;
            // A mod without a switch of its own can't be clicked, so it is loaded from the list in
            // both passes.
            if (clicked && p.store().find(modSwitchName(mod.code))) {
                // The layout is clicked first, so the other mod is added when the roles already
                // have their new names.
                p.store().click(modSwitchName(81));
                p.store().click(modSwitchName(mod.code));
            } else {
                p.mods().load({"81", std::to_string(mod.code)});
            }
            const std::vector<std::string> script = scripttest::generate(p.store());
            // Problem lines count from 1, hence the - 1 when the message quotes the line.
            for (const Problem& problem : checkScript(script))
                ADD_FAILURE() << "81 with " << mod.code << (clicked ? " clicked" : " loaded") << ", line "
                              << problem.line << ": " << problem.message << "\n    " << script.at(problem.line - 1);
        }
    }
}

// The polar aim assist turns the aiming stick through two defines; with the
// roles as variables it names the role where the defines would stand.
TEST_F(LayoutTest, PolarAimAssistNamesTheAimingStickItself)
{
    // Layout 81 is already on from SetUp; this adds the aim assist to it.
    s.click(modSwitchName(11));
    const Lines script = bare(generateScript(s));
    // Neither form of the define may appear, the one with the default stick or the one with the
    // role.
    EXPECT_EQ(count(script, "define X = RX;"), 0);
    EXPECT_EQ(count(script, "define X = aim_x;"), 0);
    EXPECT_EQ(count(script, "actual_X = get_ival(aim_x);"), 1);
    EXPECT_EQ(count(script, "set_val(aim_y, calculate(actual_Y + sin_angle_kelvo, -100, 100));"), 1);
}

// A role that a merged existing script defines keeps that script's define:
// the layout switch neither declares it again nor assigns it.
TEST_F(LayoutTest, RolesDefinedByTheExistingScriptAreLeftToIt)
{
    s.click(modSwitchName(1));
    // The slots are pointed at names that the variables part below defines, which is what makes
    // the two roles belong to the existing script.
    sendToExistingSlot(s, 1, "FIRE");
    sendToExistingSlot(s, 11, "DPAD_UP");
    setExistingPart(s, ExistingPart::Variables, "define FIRE = PS4_R2;\r\ndefine DPAD_UP = PS4_UP;");
    s.setOn("led_ExistingScript", true);
    const Lines script = scripttest::generate(s);
    EXPECT_EQ(checkerFindings(script), "");
    const Lines lines = bare(script);
    // The declaration begins with BTN_AIM, because the fire role in front of it is left out.
    EXPECT_TRUE(contains(lines, "int BTN_AIM,BTN_LETHAL,"));
    EXPECT_FALSE(contains(lines, "int FIRE"));
    EXPECT_FALSE(contains(lines, "FIRE         = ButtonLayout"));
    EXPECT_EQ(count(lines, "define DPAD_UP = PS4_UP;"), 1);
    // The two blanks matter: the layout pads its own defines, while the existing script writes one
    // blank, so this finds only a second define made by the layout.
    EXPECT_FALSE(contains(lines, "define DPAD_UP  "));
    EXPECT_TRUE(contains(lines, "define RIGHT          = PS4_RIGHT;"));
    // The mod still uses the role by name, although the define comes from the existing script.
    EXPECT_TRUE(contains(lines, "(FIRE)"));
}

// The layout switch declares every role it fills: a cleared one stops the
// generation at its slot instead of writing "int ...,,walk".
TEST_F(LayoutTest, ClearedRoleStopsTheGeneration)
{
    s.click(modSwitchName(1));
    s.setText("CurvyEdit8", "");
    // Caught by hand because the test also asks the exception which setting was refused. An
    // exception of another type leaves the block and fails the test.
    try {
        scripttest::generate(s);
        FAIL() << "generated with an empty role";
    } catch (const SettingRefused& e) {
        EXPECT_EQ(e.setting(), "CurvyEdit8");
    }
}

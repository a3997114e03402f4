/*
 * Checks the part of the script that draws the device's display and blinks its light. Each test
 * sets up the store and the registry, calls display() to write that part alone, and looks for runs
 * of trimmed lines in it. The registry supplies the light rows and the mods' option names, while
 * the store supplies colours, waiting times and the mods that are switched on.
 */
#include "ModBlocks.h"
#include "TrimmedLines.h"

#include "store/Project.h"
#include "writer/Blocks.h"

#include <gtest/gtest.h>

using namespace brackwell;
using namespace trimmedlines;

namespace {

// The registry starts without rows and a test fills in what it needs. The project must be declared
// before the reference to its store.
struct DisplayFunctionsTest : ::testing::Test {
    Project p;
    Store& s = p.store();
    Registry registry;

    Lines display()
    {
        // Writer and context are built anew on each call, and the switched-on mods and role
        // symbols are read from the store at that moment. A test can therefore change a setting
        // and call again to see the effect.
        ScriptWriter out;
        ScriptContext ctx{s, registry, out, modtest::switchedOnMods(s), roleSymbols(s)};
        writeDisplayFunctions(ctx);
        return trimmed(out.script());
    }
};

std::string optionLine(const std::string& constant, const std::string& name)
{
    // Builds the expected print line for one option. The name stands only in the trailing comment,
    // where quotes stay single, unlike in the string constant, where they are doubled. The two
    // blanks before "- 1" belong to the compared text.
    return "print(center_x(sizeof(" + constant + ")  - 1, OLED_FONT_MEDIUM_WIDTH),37,OLED_FONT_MEDIUM,OLED_WHITE, " +
           constant + "[0]);// " + name;
}

} // namespace

TEST_F(DisplayFunctionsTest, LightIndicationWithoutRowsShowsTheBasicColourOnly)
{
    // An index of -1 gives the same colour as index 0. With no light rows the upper limit of the
    // counter is 0, and the waits are those of a new project.
    for (int index : {0, -1}) {
        s.setIndex("cbBasicLEDColor", index);
        EXPECT_TRUE(runOf(display(), {"combo Blink_MOD_ON   {", "colourled(ColorOFF);", "wait(500);",
                                      "colourled(ColorOFF);", "wait(1000);", "blink_n +=1;",
                                      "if( blink_n > 0)blink_n = 1;", "}"}))
            << index;
    }
}

TEST_F(DisplayFunctionsTest, LightIndicationBlinksEachRowInTurn)
{
    s.setIndex("cbBasicLEDColor", 6);
    s.setText("edtBlinkMod", "250");
    s.setText("edtNextBlink", " 900 ");  // copied as typed
    // The rows are numbered by their place in the list, not by mod code: mods 1 and 40 answer to
    // blink_n 1 and 2. Condition and action are joined into one line. After row 2 the counter
    // becomes 3, exceeds the number of rows and returns to 1.
    registry.leds = {{1, "if(rapidfire_onoff && KS_RapidFire )", "{colourled(Red);}"},
                     {40, "if(dynamic_fire_onoff)", "{colourled(Blue);}"}};
    EXPECT_TRUE(runOf(display(), {
        "int MOD_Color;", "int blink_n ;", "combo Blink_MOD_ON   {",
        "colourled(Yellow);// Basic script Color",
        "if( blink_n == 1 ) {", "if(rapidfire_onoff && KS_RapidFire ){colourled(Red);}", "}",
        "if( blink_n == 2 ) {", "if(dynamic_fire_onoff){colourled(Blue);}", "}",
        "wait(250);", "colourled(Yellow);// Basic Script Color", "wait( 900 );", "blink_n +=1;",
        "if( blink_n > 2)blink_n = 1;", "}",
    }));
}

TEST_F(DisplayFunctionsTest, OwnOptionNamesGiveConstantsAndOneStatePerName)
{
    ModRow user;
    user.menuId = "USERMOD_1";
    user.optionKind = "56";
    // This is the highest option index, not the number of options, so 2 goes with three names.
    user.lastOption = "2";
    user.ownOptionNames = {"Slow", "Say \"hi\"", "Fast"};
    ModRow plain;  // on/off rows and rows without names get no constants;
                   // a row of its own kind without names still has its block
    plain.optionKind = "1";
    plain.lastOption = "1";
    plain.ownOptionNames = {"Off", "On"};
    ModRow empty;
    empty.optionKind = "85";
    // A highest index of -1 means no option at all, so the block for kind 85 is written with
    // nothing between its braces.
    empty.lastOption = "-1";
    registry.mods = {plain, user, empty};

    const Lines lines = display();
    // Quotes inside a name are doubled in the constant. Although the on/off row comes first in the
    // registry, the constants start with kind 56.
    EXPECT_TRUE(runOf(lines, {"const string ModOption_56_0 = \"Slow\";",
                              "const string ModOption_56_1 = \"Say \"\"hi\"\"\";",
                              "const string ModOption_56_2 = \"Fast\";", "define ShotModOptions = 31;"}));
    // One state is written per name, and the blocks follow the order of the registry: 56, then 85
    // as the last one before the function closes.
    EXPECT_TRUE(runOf(lines, {"if(f_option == 56)", "{",
                              "if(f_toggle == 0)", optionLine("ModOption_56_0", "Slow"),
                              "if(f_toggle == 1)", optionLine("ModOption_56_1", "Say \"hi\""),
                              "if(f_toggle == 2)", optionLine("ModOption_56_2", "Fast"),
                              "}", "if(f_option == 85)", "{", "}", "}//display mod end"}));
    // Looks through the whole text, so neither a declaration nor a use of a constant for kinds 1
    // and 85 can slip in.
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("ModOption_1_"), std::string::npos) << line;
        EXPECT_EQ(line.find("ModOption_85_"), std::string::npos) << line;
    }
}

TEST_F(DisplayFunctionsTest, ShotAndFireOptionsShareTheirNames)
{
    const Lines lines = display();
    EXPECT_TRUE(runOf(lines, {"if(f_option == ShotModOptions)// 31", "{",
                              "if(f_toggle == 0)", optionLine("ModOption_31_0", "Disable"),
                              "if(f_toggle == 1)", optionLine("ModOption_31_1", "Fire Only"),
                              "if(f_toggle == 2)", optionLine("ModOption_31_2", "ADS & Fire"),
                              "if(f_toggle == 3)", optionLine("ModOption_31_3", "ADS Only"), "}"}));
    // The fire options reuse the shot constants, but toggle value 3 takes ModOption_31_4. Constant
    // 3 is "ADS Only", which belongs to the shot options, so here toggle value and constant number
    // differ.
    EXPECT_TRUE(runOf(lines, {"if(f_option == FireModOptions)// 9 FireModOptions", "{",
                              "if(f_toggle == 0)", optionLine("ModOption_31_0", "Disable"),
                              "if(f_toggle == 1)", optionLine("ModOption_31_1", "Fire Only"),
                              "if(f_toggle == 2)", optionLine("ModOption_31_2", "ADS & Fire"),
                              "if(f_toggle == 3)", optionLine("ModOption_31_4", "On Fire"), "}"}));
    // An on/off mod needs no constants of its own: value 1 prints ON and every other value falls
    // to the else branch.
    EXPECT_TRUE(runOf(lines, {"print(f_string, 3, OLED_FONT_MEDIUM, OLED_WHITE, mod_name);", "if(f_option == 1)", "{",
                              "if(f_toggle == 1)",
                              "print(center_x(sizeof(ON)  - 1, OLED_FONT_LARGE_WIDTH),37,OLED_FONT_LARGE,OLED_WHITE, "
                              "ON[0]);// Enable",
                              "else",
                              "print(center_x(sizeof(OFF) - 1, OLED_FONT_LARGE_WIDTH),37,OLED_FONT_LARGE,OLED_WHITE,"
                              "OFF[0]);// Disable",
                              "}"}));
}

TEST_F(DisplayFunctionsTest, ProgressiveProfileNamesOnlyWithTheirMod)
{
    // True as soon as one of three traces is found, the first constant or either block, so the
    // check before the switch demands that all three are absent.
    const auto progressive = [](const Lines& lines) {
        return at(lines, "const string ModOption_77_0 = \"Disable\";") >= 0 ||
               at(lines, "if(f_option == 77)") >= 0 || at(lines, "if(f_option == 78)") >= 0;
    };
    EXPECT_FALSE(progressive(display()));
    // Mod 77 alone brings the constants and blocks of both 77 and 78; the test switches on nothing
    // for 78.
    s.setOn("ledRCode_77", true);
    const Lines lines = display();
    EXPECT_TRUE(runOf(lines, {"const string ModOption_31_4 = \"On Fire\";",
                              "const string ModOption_77_0 = \"Disable\";",
                              "const string ModOption_77_1 = \"Automatic\";",
                              "const string ModOption_77_2 = \"Manually\";",
                              "const string ModOption_78_0 = \"Disable\";",
                              "const string ModOption_78_1 = \"Standard\";",
                              "const string ModOption_78_2 = \"Progresive\";"}));
    EXPECT_TRUE(runOf(lines, {"if(f_option == 78)", "{", "if(f_toggle == 0)", optionLine("ModOption_78_0", "Disable"),
                              "if(f_toggle == 1)", optionLine("ModOption_78_1", "Standard"),
                              "if(f_toggle == 2)", optionLine("ModOption_78_2", "Progresive"), "}"}));
}

TEST_F(DisplayFunctionsTest, NumberPrintersPutTheCommaOnlyOnTheEditPage)
{
    const Lines lines = display();
    // The loop counts digit places from 5 down to 1, so place 4 is the thousands digit and the
    // comma follows it: 12345 is shown as 12,345.
    const Lines comma = {"if(c_c_c == 4) {", "putc_oled(ssss,44); //--add \",\"", "ssss += 1;", "}"};
    EXPECT_TRUE(runOf(lines, comma));
    // Both printers split a number in the same way, so a count of one, together with the order
    // below, shows that print_number has no comma.
    EXPECT_EQ(count(lines, "if(c_c_c == 4) {"), 1);
    EXPECT_TRUE(inOrder(lines, {"function number_to_string(f_val,f_digits) {", "ssss = 1;  c_val = 10000;",
                                "putc_oled(ssss,45); //--add leading \"-\"", "for(c_c_c = 5; c_c_c >= 1; c_c_c--) {",
                                "putc_oled(ssss,ASCII_NUM[f_val / c_val]);", "if(c_c_c == 4) {", "c_val /= 10;",
                                "function print_number(f_val,f_digits ,print_s_x , print_s_y , f_font) {",
                                "n_str_ = 1;  c_val = 10000;", "putc_oled(n_str_,ASCII_NUM[f_val / c_val]);",
                                "puts_oled(print_s_x,print_s_y,f_font,n_str_ - 1,OLED_WHITE); // adjustable value "
                                "centered in X"}));
    // A press counts at once; a button held for more than 250 then repeats on every eighth run.
    // With a run time of 10 the remainder is 0 at 320, 400, 480 and so on.
    EXPECT_TRUE(runOf(lines, {"return event_press(f_btn) || get_ival(f_btn) && get_ptime(f_btn) > 250",
                              "&& get_ptime(f_btn) % (get_rtime() * 8) == 0;"}));
}

/*
 * Checks the declarations a generated script carries for its menu: counts, toggles, display texts,
 * the title and the tables that hold a row per selected mod. The fixture gives each test a new
 * project, the test changes settings through its store, and the resulting lines are compared
 * exactly, blanks included. The counts are written as highest indexes, so one entry gives 0 and
 * none gives -1. Most tests generate the whole script and cut out the lines they need; the one for
 * an empty selection calls two writers directly.
 */
#include "ScriptLines.h"

#include "sim/Compiler.h"
#include "base/Text.h"

using namespace brackwell;
using namespace scripttest;

namespace {

// Two slashes and 63 equals signs make 65 characters, the width banner() pads its title to, so the
// three lines of a banner end in the same column.
const std::string kSeparator = "//" + std::string(63, '=');

Lines banner(const std::string& title) { return {kSeparator, padRight("//    " + title, 65), kSeparator}; }

// Keeps the parts in the order given, so banners and plain line lists can be compared as one
// unbroken run.
Lines joined(std::initializer_list<Lines> parts)
{
    Lines out;
    for (const Lines& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The blanks before the closing quotes and the line of 51 spaces belong to the expected text;
// tidying them makes the comparison fail.
const Lines kTitleAndConstants = {
    "const string TITLE = \"My Script\"; // 11 char max ",
    "const string OFF   = \"OFF\";    ",
    "const string ON    = \"ON\";   ",
    "const string SCRIPT_ONOFF  = \"SCRIPT WAS\";   ",
    "// Constant bytes - Convert numbers array - ASCII_NUM[column number] ",
    "const int8 ASCII_NUM[] =                          ",
    "//      0  1  2  3  4  5  6  7  8  9  (column numbers)",
    "      {48,49,50,51,52,53,54,55,56,57};                ",
    std::string(51, ' '),
    "const string NO_EDIT_VAR1  = \"No Edit Variables\";//  17 ",
    "const string NO_EDIT_VAR2  = \"for this MOD\";// 12       ",
};

struct MenuTablesTest : ::testing::Test {
    // Has to stay ahead of s: members are initialised in declaration order, and s refers to the
    // store inside this project.
    Project p;
    Store& s = p.store();
};

} // namespace

TEST_F(MenuTablesTest, RapidFireDeclarations)
{
    select(p, {1});
    const Lines lines = generate(s);
    // Both marker lines appear in the expected list, so between() has to return its two ends as
    // well.
    const Lines adjustable = between(lines, padRight("//    ADJUSTABLE VARIABLES", 65), "int RF_release;");
    EXPECT_EQ(adjustable, (Lines{padRight("//    ADJUSTABLE VARIABLES", 65), kSeparator,
                                 "// Index to find Value Name string - switchable in game with left/right in ModEdit",
                                 "    int adjust_variable_idx;                  ", "int RF_hold;", "int RF_release;"}));

    // The two value names have indexes 0 and 1, hence AMOUNT_OF_VALNAME_IDX = 1 and the OptRange
    // row { 0 , 1 }, while the comments behind the names count from 1. The name RAPIDFIRE has 9
    // characters, and 41 blanks bring it to 50.
    const Lines expected = joined({
        {"//---Adjustable Variables Count                          ", "define AMOUNT_OF_VALNAME_IDX = 1; "},
        banner("MODS TOGGLE VARIABLES"),
        {"// Number of MODS -----------------------------------------------",
         "define MAX_MODS_COUNT = 0;                          ", "// Index to find Mod Toggle Variable ",
         "int modName_idx;  ", "//  MODS Toggles ------------------------------------------------",
         "  int rapidfire_onoff = 0 ; "},
        banner("MODS TEXT TO DISPLAY"),
        {"// Mod Name      -   Text to Display",
         "  const string RAPIDFIRE" + std::string(41, ' ') + " = \"Rapid Fire\" ; ",
         "// Mod VALUES      -   Text to Display", "const string RAPIDFIRE_HOLD         = \"RF Hold\";",
         "const string RAPIDFIRE_RELEASE      = \"RF Release\" ;"},
        banner("TITLE STRING"),
        kTitleAndConstants,
        {"const uint8 Options [] = {", "  9 // RAPIDFIRE # 1", "};",
         "const uint8 EditVal [] = {", "  1 // RAPIDFIRE # 1", "};",
         "const uint8 OptRange [][] = {", "  { 0 , 1 }  // RAPIDFIRE # 1", "};",
         "const uint8 Min_Max_Options [][]={ ", "  { 0 , 3 }  // RAPIDFIRE # 1", "}; ",
         "       ",
         "const string EditVarStr []={ ", "\"RF Hold\", // 1", "\"RF Release\"  // 2", "};",
         std::string(77, '/') + "  ", "define TimeToShowIntroPicture = 30000;"},
    });
    // Takes as many lines as expected holds, starting at its first one, so a line added, lost or
    // moved inside the run fails the test.
    EXPECT_EQ(block(lines, expected.front(), expected.size()), expected);

    EXPECT_EQ(block(lines, "const int16 ValRange [][] ={", 5),
              (Lines{"const int16 ValRange [][] ={", "{ 1,1000 }, // RF_hold", "{ 1,1000 }  // RF_release",
                     "};       ", "       "}));
}

TEST_F(MenuTablesTest, OneRowWithoutValuesUsesTheFallbacks)
{
    select(p, {2});
    const Lines lines = generate(s);
    // This mod brings no value names, and a count of zero less one gives -1.
    EXPECT_TRUE(has(lines, "define AMOUNT_OF_VALNAME_IDX = -1; "));
    EXPECT_TRUE(has(lines, "  int easyrun_onoff = 0 ; "));
    // Six lines span both tables. The number after # is the row's position and not the mod's code:
    // mod 2 on its own is # 1.
    EXPECT_EQ(block(lines, "const uint8 Options [] = {", 6),
              (Lines{"const uint8 Options [] = {", "  1 // EASYRUN # 1", "};", "const uint8 EditVal [] = {",
                     "  0 // EASYRUN # 1", "};"}));
    EXPECT_TRUE(has(lines, "  { 0 , 0 }  // EASYRUN # 1"));
    // Without values the arrays still get one placeholder element, "NONE" here and { 1 , 10 } in
    // the range table below.
    EXPECT_EQ(block(lines, "const string EditVarStr []={ ", 3),
              (Lines{"const string EditVarStr []={ ", "\"NONE\"", "};"}));
    EXPECT_EQ(block(lines, "const int16 ValRange [][] ={", 3),
              (Lines{"const int16 ValRange [][] ={", "{ 1 , 10 }", "};       "}));
}

TEST_F(MenuTablesTest, EntriesCarryTheirRowNumbers)
{
    select(p, {1, 2});
    const Lines lines = generate(s);
    // The comma follows every row but the last.
    EXPECT_EQ(block(lines, "const uint8 Options [] = {", 4),
              (Lines{"const uint8 Options [] = {", "  9 , // RAPIDFIRE # 1", "  1 // EASYRUN # 2", "};"}));
    // RAPIDFIRE owns value indexes 0 to 1; EASYRUN has no values and gets { 0 , 0 }. A blank
    // replaces the last comma, so the comments stay in one column.
    EXPECT_EQ(block(lines, "const uint8 OptRange [][] = {", 3),
              (Lines{"const uint8 OptRange [][] = {", "  { 0 , 1 }, // RAPIDFIRE # 1", "  { 0 , 0 }  // EASYRUN # 2"}));
}

TEST_F(MenuTablesTest, NoRowsAtAll)
{
    ScriptWriter out;
    Registry registry;
    // The empty braces are the list of selected mods and the role symbols, so the writers find no
    // mod to write a row for.
    ScriptContext ctx{s, registry, out, {}, {}};
    writeMenuTables(ctx);
    writeValueRangeTable(ctx);
    const Lines& lines = out.script();
    EXPECT_TRUE(has(lines, "define MAX_MODS_COUNT = -1;                          "));
    // Nine lines reach from the first table to the opening of the fourth: Options has no element
    // at all, while EditVal and OptRange get a zero entry.
    EXPECT_EQ(block(lines, "const uint8 Options [] = {", 9),
              (Lines{"const uint8 Options [] = {", "};", "const uint8 EditVal [] = {", "0", "};",
                     "const uint8 OptRange [][] = {", "{ 0 , 0 }", "};", "const uint8 Min_Max_Options [][]={ "}));
    EXPECT_TRUE(has(lines, "{ 1 , 10 }"));
}

TEST_F(MenuTablesTest, NamesLongerThanTheWidthStayWhole)
{
    select(p, {1});
    // RAPIDFIRE is 9 characters long, more than the width of 5, so it is neither cut nor padded
    // and a single blank precedes the equals sign.
    s.setText("EdtAlingText", "5");
    EXPECT_TRUE(has(generate(s), "  const string RAPIDFIRE = \"Rapid Fire\" ; "));
    // No number, below the range, above it, and the largest 32-bit int. The store accepts each
    // text; the refusal comes only when the script is generated.
    for (const char* refused : {"wide", "-1", "201", "2147483647"}) {
        s.setText("EdtAlingText", refused);
        EXPECT_THROW(generate(s), SettingRefused) << refused;
    }
}

TEST_F(MenuTablesTest, DeclarationsOfSensitivityAndIntroTime)
{
    select(p, {28, 84});
    s.setOn("ledRCode_28", true);
    const Lines lines = generate(s);
    EXPECT_TRUE(has(lines, "int USE_SENS;"));
    EXPECT_TRUE(has(lines, "int TimeToShowIntroPicture;"));
    // The name is an int variable in this script, so the constant of the same name must be gone.
    EXPECT_FALSE(has(lines, "define TimeToShowIntroPicture = 30000;"));
}

// A double quote the user types is written twice inside every script text;
// the title still counts the characters as typed.
TEST_F(MenuTablesTest, QuotesInTextsAreDoubled)
{
    select(p, {1, 61});
    s.setText("LMDEdtTitle", "My \"Big\" S");
    s.setText("edtMOD_1", "Rapid \"RF\"");
    s.setText("edtVarOLEDname", "Var \"1\"");
    const Lines lines = generate(s);
    EXPECT_TRUE(has(lines, "const string TITLE = \"My \"\"Big\"\" S\"; // 11 char max "));
    // Of the three quotes at the end, two are the typed quote doubled and the third closes the
    // string.
    EXPECT_TRUE(has(lines, "  const string " + padRight("RAPIDFIRE", 50) + " = \"Rapid \"\"RF\"\"\" ; "));
    bool label = false, entry = false;
    for (const std::string& line : lines) {
        label = label || line.find("= \"Var \"\"1\"\"\"") != std::string::npos;
        entry = entry || line.find("\"Var \"\"1\"\"\"") == line.find_first_not_of(' ');
    }
    EXPECT_TRUE(label);
    EXPECT_TRUE(entry);
    EXPECT_TRUE(checkScript(lines).empty());
    // My "Big" S has 10 characters as typed, and 12 once its two quotes are doubled in the script.
    EXPECT_EQ(s.text("LMDLblCharacterCount"), "10");
}

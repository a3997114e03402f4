/*
 * Runs the script checker over script texts and compares the problems it reports, by line, column
 * and message. A long sample and a shorter one must pass without a problem, and a table of small
 * broken scripts must give exactly one problem per row. Further tests cover recovery after a
 * syntax error, texts cut short and extreme nesting. The last test joins checker and generator: it
 * switches on one mod at a time and checks the script generated for it.
 */
#include "description/Catalogue.h"
#include "generator/Generator.h"
#include "sim/Compiler.h"
#include "store/Project.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace brackwell;

namespace brackwell {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Problem and not in the unnamed one below. With it, a failed comparison shows entries such as
// 3:9: and the message instead of raw bytes.
void PrintTo(const Problem& p, std::ostream* os) { *os << p.line << ':' << p.column << ": " << p.message; }
} // namespace brackwell

namespace {

// A script in the shapes the generator writes: menu tables, value loads,
// combos with waits, functions with parameters and results, the colour data,
// two-dimensional tables, the statements left without ';' on purpose and the
// scalars addressed by position.
constexpr const char* kWellFormed = R"(//  Script was generated with | Brackwell tool
/* ASCII art
   over two lines */
define FIRE_BTN                                           = PS4_R2;
define ADS_BTN                                            = PS4_L2;
define JUMP_BTN                                           = PS4_CROSS;
define RY                                                 = PS4_RY;
    int adjust_variable_idx;
int RF_hold;
int RF_release;
int VerticalStart[2];
define AMOUNT_OF_VALNAME_IDX = 1; 
define MAX_MODS_COUNT = 0;                          
int modName_idx;  
  int rapidfire_onoff = 1 ; 
  const string RAPIDFIRE                                 = "Rapid Fire" ; 
const string RAPIDFIRE_HOLD         = "RF Hold";
const string TITLE = "My Script"; // 11 char max 
const string ModOption_56_0 = "Say ""hi""";
const int8 ASCII_NUM[] =                          
//      0  1  2  3  4  5  6  7  8  9  (column numbers)
      {48,49,50,51,52,53,54,55,56,57};                
const uint8 Options [] = {
  9 // RAPIDFIRE # 1
};
const uint8 OptRange [][] = {
  { 0 , 1 }  // RAPIDFIRE # 1
};
const uint8 Min_Max_Options [][]={ 
  { 0 , 3 }  // RAPIDFIRE # 1
}; 
const string EditVarStr []={ 
"RF Hold", // 1
"RF Release"  // 2
};
const uint8 EditVal [] = {
};
define TimeToShowIntroPicture = 30000;
init {  
rapidfire_onoff = get_pvar(SPVAR_1,1,3,1); 
RF_hold     = get_pvar(SPVAR_2, 1,1000, 30);
VerticalStart[1]   = get_pvar(SPVAR_50, 0,99, 10);
STICK_X_j_cal = PS4_LX;  STICK_X_j_cal[1] = 11; 
}// end of init block
main {//---------------------------------
if(get_ival(ADS_BTN)){
    if(event_press(PS4_SHARE)){
        EntireScript_OnOff    = !EntireScript_OnOff;
        display_mod( center_x(sizeof(TITLE)- 1, OLED_FONT_MEDIUM_WIDTH) ,TITLE [0],EntireScript_OnOff ,1);
    }
}
if(EntireScript_OnOff){
    adjust_variable_idx [adjust_variable_idx + 1] = edit_val(adjust_variable_idx [adjust_variable_idx + 1] );
    if(modName_idx > MAX_MODS_COUNT) modName_idx = 0;
    modName_idx[modName_idx + 1] = f_go_back( modName_idx[modName_idx + 1] );
    if(!ModEdit && !ModMenu){//  code for MODS
        combo_run(Blink_MOD_ON);
        if(rapidfire_onoff && KS_RapidFire ) {
            if ((rapidfire_onoff == 2 && get_ival(ADS_BTN) && get_ival(FIRE_BTN)) || (rapidfire_onoff == 1 && get_ival(FIRE_BTN) && !get_ival(ADS_BTN)) || (rapidfire_onoff == 3 && get_ival(FIRE_BTN))) {
                combo_run(RAPID_FIRE_cmb);
            }
        }
        if (event_release(JUMP_BTN)) {
            if(get_ptime(JUMP_BTN) <= 200 ) {
                auto_jump_start = TRUE
            }block(JUMP_BTN, 200);
        }
        if(auto_jump_start)	{
            combo_run(AUTOJUMP_cmb);
            if(event_press(JUMP_BTN))auto_jump_start = FALSE
        }
        if(get_ival(POLAR_RY) > 0) s_val =  map(0, 15, 0, 180, (s_val * 15) / 180)
        else s_val = map(0, 15, 180, 360, (((s_val - 180) * 15) / 180));
        if(!get_rumble(RUMBLE_A) || !get_rumble(RUMBLE_B))
            s_val = 1;
        else {
            SmartRumble = get_rumble(RumbleToUse())
        }
        if(combo_running(HOLD_cmb) && ( event_press(PS4_R1)) || ( event_press(PS4_R2)))
            combo_stop(HOLD_cmb);
        do { o_j_cal[i_j_cal] = get_ival(PS4_RX + i_j_cal);
        } while (i_j_cal = (i_j_cal + 1) % 4);
        if(event_release (ADS_BTN)){
            combo_run(HOLD_cmb)
        }
        if(ReloadInProgress)
            ReloadTime += get_rtime();
        else 
            ReloadTime = 0;
        if(get_keyboard(KEY_M)) set_val(PS4_L1, get_val(PS4_R1));
    }
}
} //  end of main block
int EntireScript_OnOff = TRUE;// Kill Swith For Entire Script
int ModMenu;
int ModEdit;
int KS_RapidFire = TRUE;
int auto_jump_start, s_val, SmartRumble, ReloadInProgress, ReloadTime;
int StickDZ[2],
STICK_X_j_cal[2],
o_j_cal[4],
i_j_cal;
combo RAPID_FIRE_cmb {
    set_val(FIRE_BTN, 100);
    wait(RF_hold);
    set_val(FIRE_BTN,   0);
    wait(RF_release);
}
combo AUTOJUMP_cmb {
    set_val(JUMP_BTN, 100);
    wait(50)
    wait(random(50,150));
}
combo HOLD_cmb {
    set_val(PS4_CROSS, 100);
    wait(2900);
}
combo Blink_MOD_ON   {
    colourled(Green);// Basic script Color
    wait(500);
}
define Green     = 3;
data(
0,0,0, //0. ColorOFF
0,0,2  //3. Green
); // end of data segment--------------
int data_indx;
function colourled(color) {
    for( data_indx = 0; data_indx < 3; data_indx++ ) {
        set_led(data_indx,duint8 ((color * 3) + data_indx));
    }
}
function calculate(int v, int lo, int hi) {
    if(v < lo) return lo;
    if(v > hi) return hi;
    return v;
}
function dk_max(a, b) { if(a>=b) return a; return b; }
function map(inMin, inMax, outMin, outMax, x) {
    return (x - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}
function RumbleToUse() {
    if(get_rumble(RUMBLE_A) == get_rumble(RUMBLE_B)) return RUMBLE_A;
    return 0;
}
function offset(axis, offset_val) {
    set_val(axis, clamp(offset_val * (100 - abs(get_ival(axis))) / 100 + get_ival(axis), -100, 100));
    return
}
function center_x(f_chars,f_font) {
    return (OLED_WIDTH / 2) - ((f_chars * f_font) / 2);
}
function display_mod( f_string, mod_name, f_toggle, f_option) {
    print(f_string, 3, OLED_FONT_MEDIUM, OLED_WHITE, mod_name);
    if(f_option == 1){
        if(f_toggle == 1) print(center_x(sizeof(TITLE)  - 1, OLED_FONT_LARGE_WIDTH),37,OLED_FONT_LARGE,OLED_WHITE, TITLE[0]);// Enable 
    }
}//display mod end
function edit_val( f_val ) {
    if(press_hold(PS4_RIGHT)){
        f_val ++;
    }
    return f_val;
}
function press_hold(f_btn) {
    return event_press(f_btn) || get_ival(f_btn) && get_ptime(f_btn) > 250
    && get_ptime(f_btn) % (get_rtime() * 8) == 0;
}
function f_go_back (f_variable) {
    f_variable       -=1;
    if(f_variable  < Min_Max_Options[modName_idx][0] )f_variable  = Min_Max_Options[modName_idx][1];
    return f_variable;
}
function get_oval(io) { return o_j_cal[io- 9]; }
function step_counter(n) {
    if (n == 0) n = 'A'; else n = 0x1F;
    while (n > 0) { n--; if (n == 3) continue; }
    return n ? n : -1;
}
 const int16 BOOT_LOGO[] = { 
16, 1,
0xFFFF
 } // picture 
int logoOffset,logoData;
const int16 StickLayout[][] = {
    { XB1_LY, XB1_LX, XB1_RY, XB1_RX }, // DEFAULT = 0
    { XB1_RY, XB1_RX, XB1_LY, XB1_LX }}; // SOUTHPAW = 1
function DrawLogo(x, y, invert) {
    logoData = BOOT_LOGO[logoOffset]
    pixel_oled(x, y, !invert);
}
)";

// Several shapes in the sample look like mistakes but must pass. Names are used before their
// declaration, as EntireScript_OnOff is in main. A scalar is indexed, as in adjust_variable_idx
// [adjust_variable_idx + 1], and an array is assigned without an index. A doubled quote inside a
// string stands for a quote, and a table may be empty. A missing ';' is accepted where the line
// ends, as after wait(50), or before '}'; the first rows of the broken table show that it is
// refused when the next statement follows on the same line.
TEST(ScriptCheck, WellFormedScriptPasses)
{
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // problems that were found.
    EXPECT_EQ(checkScript(std::string_view(kWellFormed)), std::vector<Problem>{});
}

// The accepting side of several rows in the broken table: min with both arguments, circle_oled
// with all five, call inside a combo, and SPVAR_1 and SPVAR_64 as the two ends of the storage
// range. A rule made too strict shows up here, one made too loose shows up there.
TEST(ScriptCheck, LesserBuiltinsDefinesOfConstantsAndEveryStorageSlotPass)
{
    // A define may build on another define, as ALSO_AIM does on AIM, or on an element of a
    // constant table: FIRST is Steps[0] + 1, so 1 + 1 = 2. Both are known when the script is
    // compiled, unlike the variable and the function call that the broken table refuses in a
    // define.
    const char* script = R"(
int a;
define AIM = PS4_L2;
define ALSO_AIM = AIM;
const int8 Steps[] = {1, 2};
define FIRST = Steps[0] + 1;
combo inner { set_val(PS4_CROSS, 100); wait(20); }
combo outer { call(inner); wait(0); }
main {
    a = min(a, 3) + max(a, -3) + set_bit(a, 4) + clear_bit(a, 0) + test_bit(a, 1);
    circle_oled(64, 32, 10, 0, OLED_WHITE);
    set_pvar(SPVAR_1, a);
    set_pvar(SPVAR_64, get_pvar(SPVAR_64, 0, 10, 0));
    combo_run(outer);
}
)";
    EXPECT_EQ(checkScript(std::string_view(script)), std::vector<Problem>{});
}

// The checker takes a script either as a list of lines or as one text, and both forms must lead to
// the same positions. Otherwise a problem found in generated lines would point elsewhere once the
// same script is read as text.
TEST(ScriptCheck, LinesAndTextGiveTheSamePlaces)
{
    const std::vector<std::string> lines = {"main {", "\tnothing = 1;\r", "}"};
    // Lines and columns count from 1 and a tab counts as one column, so the name after the tab on
    // the second line is at 2, 2. The carriage return at the end of that line must not be reported
    // as a stray character.
    const std::vector<Problem> expected = {{2, 2, "'nothing' is not declared"}};
    EXPECT_EQ(checkScript(lines), expected);
    EXPECT_EQ(checkScript(std::string_view("main {\n\tnothing = 1;\r\n}")), expected);
    // A script without lines has no problem: the checker does not insist on a main block.
    EXPECT_EQ(checkScript(std::vector<std::string>{}), std::vector<Problem>{});
}

// One row of the table below. The problem is the whole expected result, so a script added here
// must contain a single mistake and declare whatever else it uses.
struct BrokenScript {
    // Printed when the row fails, as the only label that tells the rows apart.
    const char* what;
    const char* script;
    // Filled in the order line, column, message, and compared in full, so rewording a message in
    // the checker means changing its rows here too.
    Problem problem;
};

const BrokenScript kBroken[] = {
    {"statement run into the next on one line",
     "int a, b;\nmain {\n  a = 1 b = 2;\n}", {3, 9, "expected ';' before 'b'"}},
    {"declaration run into the next on one line",
     "int a = 1 int b;\nmain { b = a; }", {1, 11, "expected ';' before 'int'"}},
    {"name that nothing declares",
     "main {\n  set_val(FIRE, 100);\n}", {2, 11, "'FIRE' is not declared"}},
    {"undeclared name reported at its first use only",
     "main { q = 1; q = 2; }", {1, 8, "'q' is not declared"}},
    {"local variable used outside its function",
     "function f() { int t; t = 1; }\nmain { t = 1; }", {2, 8, "'t' is not declared"}},
    {"global declared twice",
     "int a;\nint b, a;", {2, 8, "'a' is declared twice; the first declaration is at line 1"}},
    {"define and variable of one name",
     "define LIMIT = 3;\nconst int8 LIMIT[] = {1};", {2, 12, "'LIMIT' is declared twice; the first declaration is at line 1"}},
    {"function and combo of one name",
     "combo Go { wait(10); }\nfunction Go() { }", {2, 10, "'Go' is declared twice; the first declaration is at line 1"}},
    {"variable and function of one name",
     "int foo;\nfunction foo(a) { return a; }", {2, 10, "'foo' is declared twice; the first declaration is at line 1"}},
    {"combo and later variable of one name",
     "combo Go { wait(10); }\nint Go;", {2, 5, "'Go' is declared twice; the first declaration is at line 1"}},
    {"second main block",
     "main { }\nmain { }", {2, 1, "a script holds one 'main' block; the first is at line 1"}},
    {"combo_run naming a function",
     "function f() { }\nmain { combo_run(f); }", {2, 18, "'f' is not a combo"}},
    {"combo_stop naming a variable",
     "int speed;\nmain { combo_stop(speed); }", {2, 19, "'speed' is not a combo"}},
    {"combo_running given an expression",
     "main { if (combo_running(1 + 2)) { } }", {1, 26, "'combo_running' expects the name of a combo"}},
    {"combo_run naming a parameter",
     "function f(c) { combo_run(c); }", {1, 27, "'c' is not a combo"}},
    {"variable called",
     "int speed;\nmain { speed(2); }", {2, 8, "'speed' is not a function"}},
    {"combo called",
     "combo Go { wait(10); }\nmain { Go(); }", {2, 8, "'Go' is not a function"}},
    {"device constant called",
     "main { PS4_R2(); }", {1, 8, "'PS4_R2' is not a function"}},
    {"parameter called",
     "function f(g) { g(); }", {1, 17, "'g' is not a function"}},
    {"too few arguments to a function of the script",
     "function add(a, b) { return a + b; }\nmain { add(1); }", {2, 8, "'add' takes 2 arguments, not 1"}},
    {"arguments to a function without parameters",
     "function beep() { }\nmain { beep(1); }", {2, 8, "'beep' takes no arguments, not 1"}},
    {"too few arguments to a device function",
     "main { set_val(PS4_R2); }", {1, 8, "'set_val' takes 2 arguments, not 1"}},
    {"second data segment",
     "data(1, 2);\ndata(3);", {2, 1, "a script holds one data segment; the first is at line 1"}},
    {"storage slot beyond the device's",
     "main { set_pvar(SPVAR_65, 1); }", {1, 17, "'SPVAR_65' is beyond the device's storage slots, SPVAR_1 to SPVAR_64"}},
    {"storage slot 0",
     "main { set_pvar(SPVAR_0, 1); }", {1, 17, "'SPVAR_0' is not a storage slot; the device has SPVAR_1 to SPVAR_64"}},
    {"wait in a function",
     "function f() { wait(10); }", {1, 16, "'wait' stands only in a combo"}},
    {"call in main",
     "combo c { wait(10); }\nmain { call(c); }", {2, 8, "'call' stands only in a combo"}},
    {"call naming a function",
     "function f() { }\ncombo c { call(f); }", {2, 16, "'f' is not a combo"}},
    {"call given an expression",
     "combo c { call(1); }", {1, 16, "'call' expects the name of a combo"}},
    {"min given one argument",
     "int a;\nmain { a = min(a); }", {2, 12, "'min' takes 2 arguments, not 1"}},
    {"circle without its colour",
     "main { circle_oled(64, 32, 10, 1); }", {1, 8, "'circle_oled' takes 5 arguments, not 4"}},
    {"block left open at the end",
     "main {\n  if (TRUE) {\n  }\n", {1, 6, "'{' is not closed: '}' is missing"}},
    {"block left open before a combo",
     "main {\n  if (TRUE) {\n  }\ncombo c { wait(1); }", {4, 1, "'}' is missing before 'combo': the '{' at line 1 is still open"}},
    {"brace closing nothing",
     "main { }\n}", {2, 1, "'}' has no matching '{'"}},
    {"condition not closed",
     "main { if (TRUE { } }", {1, 17, "expected ')' to close the condition before '{'"}},
    {"statement outside every block",
     "set_val(PS4_R2, 100);", {1, 1, "expected a declaration, 'init', 'main', 'combo' or 'function' before 'set_val'"}},
    {"define naming a variable",
     "int stick;\ndefine X = stick;", {2, 12, "'stick' is not known when the script is compiled: a define's value must be"}},
    {"define taking what a function gives",
     "define Half = abs(-4) / 2;", {1, 15, "'abs' is not known when the script is compiled: a define's value must be"}},
    {"empty define",
     "define TimeToShowIntroPicture = ;", {1, 33, "expected an expression before ';'"}},
    {"assignment without a value",
     "int a;\nmain { a = ; }", {2, 12, "expected an expression before ';'"}},
    {"assignment to a sum",
     "int a;\nmain { a + 1 = 2; }", {2, 14, "the left side of '=' cannot be assigned to"}},
    {"increment of a number",
     "main { 5++; }", {1, 9, "'++' needs a variable"}},
    {"word of the language as a name",
     "int combo;", {1, 5, "'combo' is a word of the language and cannot be used as a name"}},
    {"else without if",
     "main { else wait(1); }", {1, 8, "'else' without a matching 'if'"}},
    {"case",
     "main { case 1: }", {1, 8, "'case' is kept by the adapter's compiler and has no use in scripts"}},
    {"switch with a body",
     "main {\n  switch (get_val(PS4_R2)) { case 1: set_val(PS4_R2, 0); }\n}",
     {2, 3, "'switch' is kept by the adapter's compiler and has no use in scripts"}},
    {"remap in a block",
     "main { remap PS4_R2 -> PS4_L2; }", {1, 8, "'remap' is kept by the adapter's compiler and has no use in scripts"}},
    {"unmap outside every block",
     "unmap PS4_R2;\nmain { }", {1, 1, "'unmap' is kept by the adapter's compiler and has no use in scripts"}},
    {"goto",
     "main { goto done; }", {1, 8, "'goto' is kept by the adapter's compiler and has no use in scripts"}},
    {"enum outside every block",
     "enum { A, B };\nmain { }", {1, 1, "'enum' is kept by the adapter's compiler and has no use in scripts"}},
    {"default in an expression",
     "int a;\nmain { a = default; }", {2, 12, "'default' is kept by the adapter's compiler and has no use in scripts"}},
    {"a line for a preprocessor",
     "main { }\n  #define X 1\nint a;", {2, 3, "the adapter's language has no '#' lines"}},
    {"recursion",
     "function f() { return f(); }\nmain { f(); }", {1, 1, "'f' calls itself: the adapter runs no recursion"}},
    {"recursion through another function",
     "function f() { return g(); }\nfunction g() { return f(); }\nmain { f(); }",
     {1, 1, "'f' calls itself through 'g': the adapter runs no recursion"}},
    {"array of no places",
     "int t[0];", {1, 5, "the size of 't' is not one the adapter can hold: 1 to 65536 places"}},
    {"array of fewer than no places",
     "int t[-1];", {1, 5, "the size of 't' is not one the adapter can hold: 1 to 65536 places"}},
    {"array of the largest whole number of places",
     "int t[2147483647];", {1, 5, "the size of 't' is not one the adapter can hold: 1 to 65536 places"}},
    {"three dimensions",
     "int t[2][2][2];", {1, 5, "'t' has more than two dimensions"}},
    {"fraction as a start value",
     "int a = 1.5;", {1, 9, "the adapter holds whole numbers only, not '1.5'"}},
    {"fraction as an argument",
     "main { set_val(PS4_R2, 1.5); }", {1, 24, "the adapter holds whole numbers only, not '1.5'"}},
    {"sizeof a number",
     "int a;\nmain { a = sizeof(5); }", {2, 12, "sizeof needs the name of a variable, a table or a text"}},
    {"constant text without its text",
     "const string X;", {1, 14, "'X' needs its text"}},
    {"function named as a statement",
     "main { event_release; }", {1, 8, "'event_release' is not a value"}},
    {"assignment to a controller identifier",
     "main { PS4_R2 = 3; }", {1, 8, "'PS4_R2' is read-only"}},
    {"unclosed string",
     "const string T = \"abc;\n", {1, 18, "string is not closed: '\"' is missing before the end of the line"}},
    {"unclosed comment",
     "int a;\n/* abc\nint b;", {2, 1, "comment is not closed: '*/' is missing"}},
    {"stray character, columns counted in characters",
     "const string N = \"Gr\xC3\xBCn\"; $", {1, 26, "unexpected character '$'"}},
    {"malformed number",
     "int a = 12ab;", {1, 9, "malformed number '12ab'"}},
    {"hex number without digits",
     "int a = 0x;", {1, 9, "malformed number '0x'"}},
};

// Whole lists are compared, so a follow-on problem caused by the first one fails a row just as a
// missing problem does. The row with a switch body depends on this: the case inside it must not be
// reported as well.
TEST(ScriptCheck, EachBrokenScriptReportsItsOneProblem)
{
    // EXPECT_EQ lets the remaining rows run after a failure.
    for (const BrokenScript& c : kBroken)
        EXPECT_EQ(checkScript(std::string_view(c.script)), std::vector<Problem>{c.problem}) << c.what;
}

TEST(ScriptCheck, ReadingGoesOnAfterASyntaxError)
{
    const auto problems = checkScript(std::string_view(
        "int a;\n"
        "main {\n"
        "  a = (1;\n"
        "  a = nope;\n"
        "}\n"
        "combo c { wait(; }\n"
        "function f() { combo_run(f); }\n"));
    // Syntax errors and errors of meaning come in one list, ordered by their place in the script.
    // In "  a = (1;" the ';' is the ninth character, which gives the 3, 9 of the first entry.
    const std::vector<Problem> expected = {
        {3, 9, "expected ')' to close the bracket before ';'"},
        {4, 7, "'nope' is not declared"},
        {6, 16, "expected an expression before ';'"},
        {7, 26, "'f' is not a combo"},
    };
    EXPECT_EQ(problems, expected);
}

TEST(ScriptCheck, ScriptCutAnywhereIsReadToItsEnd)
{
    // Every cut leaves something unfinished; reading must still end, and
    // report it somewhere within the text.
    const std::string_view whole(kWellFormed);
    // Starts at 1 to leave out the empty text. A step of 7 lands inside words, strings, comments
    // and brackets alike while keeping the number of runs to about a seventh of the length.
    for (size_t cut = 1; cut < whole.size(); cut += 7) {
        // A view into the constant, so no text is copied for a cut.
        const std::string_view part = whole.substr(0, cut);
        // One more than the number of line breaks, because a cut just after a line break leaves an
        // empty last line where a problem may still be placed. For example, "int a;\n" counts as
        // two lines.
        const int lines = static_cast<int>(std::count(part.begin(), part.end(), '\n')) + 1;
        // The bounds are checked for the problems that are reported; the column has a lower bound
        // only. The assertion ends the test at the first bad place, so that one fault does not
        // repeat for hundreds of cuts.
        for (const Problem& p : checkScript(part))
            ASSERT_TRUE(p.line >= 1 && p.line <= lines && p.column >= 1) << "cut at " << cut << ": " << p.message;
    }
}

// A reader that calls itself for each open bracket would run out of stack on such a text and take
// the whole test program down. It has to stop at a limit of its own and report that as an ordinary
// problem.
TEST(ScriptCheck, NestingDeeperThanTheLimitIsRefusedNotOverflowed)
{
    const std::string deep = "int a = " + std::string(100000, '(') + "1;";
    const auto problems = checkScript(deep);
    // Must be an assertion that ends the test, because front() on an empty list is undefined. Only
    // the first problem is compared, so others may follow it.
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.front().message, "the script is nested too deeply here");
}

// ---- the generator's own scripts

TEST(ScriptCheck, ScriptOfEachSingleModPasses)
{
    // Takes the mods from the catalogue itself, so a new entry is checked without a change here.
    // Mods are tried one by one, not in combination, and a clash between two of them would not
    // show.
    for (const ModEntry& mod : modCatalogue()) {
        // A new project each time, so that no mod from an earlier round is still switched on.
        Project project;
        // The click has to come before the list is read, since it is what puts the mod into
        // LB_Mods.
        project.store().click(modSwitchName(mod.code));
        if (project.store().items("LB_Mods").empty())
            continue;  // a switch that adds no mod to the list
        // Kept in a variable because the failure message below looks up the offending line in it.
        const std::vector<std::string> script = generateScript(project.store());
        // Reports each problem without ending the test, so one run shows the faults of all mods.
        for (const Problem& p : checkScript(script)) {
            ADD_FAILURE() << "mod " << mod.code << ", line " << p.line << ":" << p.column << ": " << p.message
                          << "\n    " << (p.line >= 1 && p.line <= int(script.size()) ? script[p.line - 1] : "");
        }
    }
}

} // namespace

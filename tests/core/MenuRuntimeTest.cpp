/*
 * Turns a project's settings into script text and checks the menu's part of it line by line,
 * without running the script. Tests change settings through the store and then take one of two
 * ways: script() generates the complete script, while written() runs a single writer with a
 * registry the test fills by hand. Both give trimmed lines, so expected lines carry no
 * indentation. Settings the generator cannot accept are expected as a SettingRefused that names
 * the setting.
 */
#include "ModBlocks.h"
#include "TrimmedLines.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "check/Lexer.h"
#include "generator/Generator.h"
#include "store/ButtonLayout.h"
#include "store/Project.h"
#include "store/TitleLogo.h"
#include "writer/Blocks.h"

#include <gtest/gtest.h>

using namespace brackwell;
using namespace trimmedlines;

namespace {

// Opening minus closing braces, as the language reads them (not those in
// comments and texts).
int braceBalance(const Lines& lines)
{
    // The line ends are put back because a // comment runs to the end of its line. Joined without
    // them, the first comment would swallow the braces of everything after it.
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    // The lexer needs somewhere to report to, but only the tokens count here.
    check::Findings ignored;
    check::Lexer lexer(text, ignored);
    int balance = 0;
    // Adds 1 for an opening and takes 1 for a closing brace, so 0 means as many closed as opened
    // and 1 means one block left open.
    for (check::Token t = lexer.next(); t.kind != check::TokenKind::End; t = lexer.next())
        balance += t.is("{") ? 1 : t.is("}") ? -1 : 0;
    return balance;
}

// Fills only the three fields the tests here look at and leaves the others as ModRow sets them.
ModRow modRow(std::string menuId, std::string toggle, std::string kind = "1")
{
    ModRow row;
    row.menuId = std::move(menuId);
    row.toggle = std::move(toggle);
    row.optionKind = std::move(kind);
    return row;
}

struct MenuRuntimeTest : ::testing::Test {
    Project p;
    // Refers into p, so p has to be declared, and therefore built, before it. GoogleTest makes a
    // new fixture for each test, so changed settings do not carry over to the next.
    Store& s = p.store();
    Registry registry;
    ScriptWriter out;

    // The lines one writer produces with the hand-filled registry.
    Lines written(void (*writer)(ScriptContext&))
    {
        // Starts from an empty writer, since a test may call written() several times and would
        // otherwise find the lines of the earlier calls in front.
        out = ScriptWriter();
        // Made anew for each call, so it reflects the settings and registry rows as they are at
        // that moment. Change them before calling, not after.
        ScriptContext ctx{s, registry, out, modtest::switchedOnMods(s), roleSymbols(s)};
        writer(ctx);
        return trimmed(out.script());
    }
    Lines script()
    {
        // Picks MOD 2 only if no mod is selected. A test's own choice stays, and a second script()
        // in the same test does not click the switch again.
        if (s.items("LB_Mods").empty())
            s.click("ledRCode_2");
        // A zeroed time instead of the clock's, so that nothing in the text depends on when the
        // test runs.
        return trimmed(generateScript(s, std::tm{}));
    }
};

} // namespace

TEST_F(MenuRuntimeTest, OneModGivesACompleteScriptAroundTheModBlocks)
{
    const Lines lines = script();
    // Some writers leave a block open for a later one to close, so only the complete script has to
    // come out at 0.
    EXPECT_EQ(braceBalance(lines), 0);
    EXPECT_TRUE(inOrder(lines, {
        "main {//---------------------------------",
        std::string(41, '/'),
        "if(get_ival(ADS_BTN)){",
        "if(event_press(PS4_SHARE)){",
        "// KILL SWITCH FOR ENTIRE SCRIPT",
        "if(EntireScript_OnOff){",
        "if(display_EDIT){",
        "if(refresh_OLED)",
        "if(display_title){",
        "// Screen saver (OLED off)",
        "// MENU EDIT VALUES",
        "// EDIT MENU ON/OFF",
        "// MENU SYSTEM",
        "///    END OF MENU  /////////////////////////////////////////",
        "if(!ModEdit && !ModMenu){//  code for MODS",
        "//--- LED COLOR INDICATION",
        "combo_run(Blink_MOD_ON);",
        "//--- CLEAR OLED SCREEN after message",
        "} //  end of main block",
        "//-- VM Speed",
        "function QT_MESSAGE_TIMEOUT (){",
        "combo LED_BLINK {",
        "function set_rumble_tipe ( val) {",
        "function double_click (button) {",
        "function colourled(color) {",
        "// Refresh OLED",
        "int Col_ind;",
        "define FONT_STATS_INDEX_WIDTH    = 0;",
        "const string EXIT_TXT2 = \"WAS SAVED\";",
        "combo MESSAGE {",
        "combo Blink_MOD_ON   {",
        "function number_to_string(f_val,f_digits) {",
        "function print_number(f_val,f_digits ,print_s_x , print_s_y , f_font) {",
        "function edit_val( f_val ) {  // antirecoil = edit_val( 0 , antirecoil, 99  , 99  )",
        "function center_x(f_chars,f_font) {",
        "function display_mod( f_string, mod_name, f_toggle, f_option) {",
        "}//display mod end",
        "const uint8 MenuButtons [] = {",
        "function CheckIfBtnIsPressed (){",
        "function display_MOD_status(f_val,f_size,f_label){",
    }));
    // Written once each, and the colour data is the script's only data segment.
    for (const char* once : {"combo MESSAGE {", "combo EXIT {", "function colourled(color) {", "data(",
                             "// MENU SYSTEM", "int display_title = TRUE;"})
        EXPECT_EQ(count(lines, once), 1) << once;
    // The call appears only with the layout switch ledRCode_81 on, which
    // LayoutSwitchRunsItsConfigurationFirst checks.
    EXPECT_EQ(count(lines, "Run_Button_Configs();"), 0);
    // No mod that shows values on the fly: no on-the-fly display.
    EXPECT_EQ(at(lines, "function on_the_fly_display (f_string, f_print, f_val){"), -1);
}

TEST_F(MenuRuntimeTest, DefaultButtonsOnPs4)
{
    const Lines lines = script();
    // The name is padded to 50 columns: ADS_BTN has 7 letters, so 43 blanks come before the equals
    // sign's own.
    EXPECT_GE(at(lines, "define " + padRight("ADS_BTN", 50) + " = PS4_L2;"), 0);
    // Opened with ADS held and OPTIONS, left with CIRCLE; values entered with CROSS.
    EXPECT_TRUE(inOrder(lines, {"// EDIT MENU ON/OFF", "if(get_ival(ADS_BTN) && event_press(PS4_OPTIONS)){",
                                "MenuTimeOut  = menu_time_active;"}));
    // Leaving must clear both ModMenu and ModEdit, because the mods' code runs only while neither
    // is set.
    EXPECT_TRUE(inOrder(lines, {"// MENU SYSTEM", "if(ModMenu){", "block_all_inputs();", "//--- Exit from MENU",
                                "if(event_press(PS4_CIRCLE)){", "ModMenu = FALSE;", "ModEdit = FALSE;",
                                "combo_run(MESSAGE);", "}", "//--- Enter in EDIT MENU", "if(event_press(PS4_CROSS)){"}));
    // Moving between mods asks that ADS is not held, which is why the opening button may also be
    // one of these directions.
    EXPECT_TRUE(inOrder(lines, {"if(event_release(PS4_CIRCLE)){", "if(!get_ival(ADS_BTN) && event_press(PS4_DOWN)){",
                                "if(!get_ival(ADS_BTN) && event_press(PS4_UP)){"}));
    EXPECT_TRUE(runOf(lines, {"set_val(PS4_RIGHT,0);", "set_val(PS4_LEFT,0);", "set_val(PS4_UP,0);",
                              "set_val(PS4_DOWN,0);"}));
    EXPECT_TRUE(runOf(lines, {"const uint8 MenuButtons [] = {", "PS4_RIGHT , //0. Up", "PS4_LEFT , //1. Down",
                              "PS4_UP , //2. go back", "PS4_DOWN , //3. go forward",
                              "PS4_CROSS , //4. enter in Edit Menu", "PS4_CIRCLE , //5. exit  Menu",
                              "PS4_OPTIONS , //5. enter in  Menu", "PS4_L2     //6. hold ADS",
                              "};//--- End Menu Buttons", "", "int menu_btn_indx;", "int MenuTimeOut;",
                              "define menu_time_active = 30000;"}));
}

TEST_F(MenuRuntimeTest, ChosenButtonsKeyboardKeyAndTimeOut)
{
    // Row 19 is PS4_CROSS in this list: the release test that reads PS4_CIRCLE by default is
    // expected with PS4_CROSS below.
    s.setIndex("LMDListComboBox23", 19);
    s.setText("edtTimeOut", "12000");
    s.click("led_Kb");
    s.setIndex("KeyboardBtn_2", 12);
    // Choosing the keyboard has switched the controller off as the way to open the menu.
    // Accordingly the KEY_M test replaces the one for ADS with OPTIONS instead of joining it.
    EXPECT_FALSE(s.on("led_Ctr"));
    Lines lines = script();
    EXPECT_TRUE(runOf(lines, {"// EDIT MENU ON/OFF", "if(get_keyboard(KEY_M)){", "ModMenu = TRUE;"}));
    EXPECT_EQ(at(lines, "if(get_ival(ADS_BTN) && event_press(PS4_OPTIONS)){"), -1);
    EXPECT_GE(at(lines, "if(event_press(PS4_CROSS)){"), 0);
    EXPECT_GE(at(lines, "if(event_release(PS4_CROSS)){"), 0);
    EXPECT_GE(at(lines, "define menu_time_active = 12000;"), 0);
    // A count the menu would spend in its first cycles, or one below zero,
    // would close the menu as it opens.
    for (const char* count : {"-166", "5", "4999", "32001"}) {
        // 4999 and 32001 are refused as well as the tiny and negative counts, while 12000 was
        // taken above. ADD_FAILURE is reached only if script() returns, and it lets the loop go on
        // to the next count.
        s.setText("edtTimeOut", count);
        try {
            script();
            ADD_FAILURE() << count << " was taken";
        } catch (const SettingRefused& e) {
            EXPECT_EQ(e.setting(), "edtTimeOut") << count;
        }
    }
    // The loop leaves a refused count in the field, so the script() below would throw without
    // this.
    s.setText("edtTimeOut", "12000");

    // A renamed ADS symbol reaches every test of the held button; the
    // kill-switch and editing directions stay PS4 names on every console.
    s.setText("CurvyEdit2", "AIM_BTN");
    changeConsole(s, 1);
    lines = script();
    EXPECT_TRUE(runOf(lines, {"if(get_ival(AIM_BTN)){", "if(event_press(PS4_SHARE)){"}));
    EXPECT_TRUE(runOf(lines, {"if(get_ival(AIM_BTN)){", "if(press_hold(PS4_RIGHT)){"}));
    // No test under the old symbol may remain, since the script then would ask for a name that the
    // settings no longer use.
    EXPECT_EQ(at(lines, "if(get_ival(ADS_BTN)){"), -1);
}

// Opening the menu must not press a button that acts in the menu at once:
// the menu would close again, open its editor, or switch the first mod.
TEST_F(MenuRuntimeTest, ButtonThatOpensTheMenuDiffersFromThoseThatActInIt)
{
    s.click("ledRCode_2");
    for (const char* other : {"LMDListComboBox23", "LMDListComboBox25", "LMDListComboBox19", "LMDListComboBox22"}) {
        // A new project for each pair, so that only one clash exists at a time and the refusal
        // cannot stem from the pair before.
        Project fresh;
        fresh.store().click("ledRCode_2");
        fresh.store().setIndex("LMDListComboBox24", fresh.store().index(other));
        try {
            generateScript(fresh.store(), std::tm{});
            ADD_FAILURE() << "opened with the button of " << other;
        } catch (const SettingRefused& e) {
            EXPECT_EQ(e.setting(), "LMDListComboBox24");
            // The text is checked too, because the setting alone does not tell which rule refused
            // it: the SHARE rule below names LMDListComboBox24 as well.
            EXPECT_NE(std::string(e.what()).find("pressed to open the menu, it would act in the menu at once"),
                      std::string::npos)
                << e.what();
        }
    }
    // ADS with SHARE switches the whole script off: neither button may be
    // SHARE.
    for (const char* list : {"LMDListComboBox24", "LMDListComboBox2"}) {
        Project share;
        share.store().click("ledRCode_2");
        // Row 1 is SHARE in both lists. The refusal has to name the list that was changed, so the
        // player is sent to the right one.
        share.store().setIndex(list, 1);
        try {
            generateScript(share.store(), std::tm{});
            ADD_FAILURE() << list << " on SHARE was taken";
        } catch (const SettingRefused& e) {
            EXPECT_EQ(e.setting(), list);
        }
    }
    // Going to the next or previous mod waits for ADS to be let go.
    s.setIndex("LMDListComboBox24", s.index("LMDListComboBox20"));
    EXPECT_NO_THROW(script());
    // Opened with a key, the button is not pressed.
    s.setIndex("LMDListComboBox24", s.index("LMDListComboBox23"));
    // The two lists are now equal, a pair refused in the first loop. Only the choice of the
    // keyboard makes it acceptable.
    s.click("led_Kb");
    EXPECT_NO_THROW(script());
}

TEST_F(MenuRuntimeTest, MenuPageShowsEveryModRowInTheMenuFont)
{
    // A row's place in the registry becomes its modName_idx: RAPIDFIRE is tested as 0 and EASYRUN
    // as 1. The menu id supplies the name shown and the toggle the variable read.
    registry.mods = {modRow("RAPIDFIRE", "rapidfire_onoff", "9"), modRow("EASYRUN", "easyrun_onoff")};
    s.setIndex("ComboBox2", 1);
    // Called by the test itself after the choice of row 1, the small font, so that the writers
    // below see it applied.
    applyMenuFont(s);
    const Lines lines = written(writeMenuRuntime);
    EXPECT_TRUE(runOf(lines, {
        "// Display Mod Name and togle status  : ON/OFF",
        "if(modName_idx == 0)display_mod( center_x(sizeof(RAPIDFIRE)- 1, OLED_FONT_SMALL_WIDTH) ,RAPIDFIRE[0],"
        "rapidfire_onoff,Options[ modName_idx ]);",
        "if(modName_idx == 1)display_mod( center_x(sizeof(EASYRUN)- 1, OLED_FONT_SMALL_WIDTH) ,EASYRUN[0],"
        "easyrun_onoff,Options[ modName_idx ]);",
        "refresh_OLED = FALSE;",
        "}",
    }));
    // Written by another writer than the page, yet it must use the same font. The page centres
    // names by OLED_FONT_SMALL_WIDTH, so printing in another size would put them off centre.
    EXPECT_GE(at(written(writeDisplayFunctions), "print(f_string, 8, OLED_FONT_SMALL, OLED_WHITE, mod_name);"), 0);

    // No rows: the page has the frame only.
    registry.mods.clear();
    EXPECT_TRUE(runOf(written(writeMenuRuntime),
                      {"// Display Mod Name and togle status  : ON/OFF", "refresh_OLED = FALSE;"}));
}

TEST_F(MenuRuntimeTest, LayoutSwitchRunsItsConfigurationFirst)
{
    s.setOn("ledRCode_81", true);
    const Lines lines = written(writeMenuRuntime);
    // Stops the test before the three fixed positions are read from a shorter list.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(41, '/'));
    // Stands ahead of the first button test, so the configuration has run by the time any button
    // is read in this block.
    EXPECT_EQ(lines[1], "Run_Button_Configs();");
    EXPECT_EQ(lines[2], "if(get_ival(ADS_BTN)){");
    // The block leaves the kill switch open for the mods' code.
    EXPECT_EQ(braceBalance(lines), 1);
}

TEST_F(MenuRuntimeTest, StartScreenTitleOrPicture)
{
    Lines lines = script();
    EXPECT_TRUE(runOf(lines, {
        "if(display_title){", "// clear OLED screen", "cls_oled(0);",
        "print(center_x(sizeof(TITLE) - 1, OLED_FONT_MEDIUM_WIDTH),13,OLED_FONT_MEDIUM,OLED_WHITE,TITLE[0]);",
        "//print(center_x(sizeof(TITLE) - 1, OLED_FONT_SMALL_WIDTH),13,OLED_FONT_SMALL,OLED_WHITE,TITLE[0]);",
        "// screen saver", "ModMenu = FALSE;", "display_title = FALSE;", "display_black = TRUE;", "}",
    }));
    // With the title chosen, neither the picture's data nor its drawing function may take up room
    // in the script.
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("BOOT_LOGO"), std::string::npos) << line;
        EXPECT_EQ(line.find("DrawLogo"), std::string::npos) << line;
    }
    const std::string title = "const string TITLE = \"My Script\"; // 11 char max";
    EXPECT_EQ(count(lines, title), 1);

    s.click("led_UsePicTitle");
    lines = script();
    // The TITLE text stays defined when the picture is shown in its place.
    EXPECT_EQ(count(lines, title), 1);
    EXPECT_TRUE(runOf(lines, {"// clear OLED screen", "cls_oled(0);", "// Display Script Title", "DrawLogo(0, 0, 0);",
                              "// screen saver"}));
    // Clearing and drawing have to change together: on a screen cleared with 1, DrawLogo gets
    // invert 1 and draws the picture's set bits as 0. Changing one alone would hide the picture.
    s.click("led_BackgroundWhite");
    lines = script();
    EXPECT_TRUE(runOf(lines, {"// clear OLED screen", "cls_oled(1);", "// Display Script Title", "DrawLogo(0, 0, 1);",
                              "// screen saver"}));
}

TEST_F(MenuRuntimeTest, LogoPictureBetweenDisplayAndButtonFunctions)
{
    s.setIndex("ComboBox1", 4);
    applyLogoChoice(s);
    s.click("led_UsePicTitle");
    const Lines lines = script();
    EXPECT_EQ(braceBalance(lines), 0);
    const long picture = at(lines, "const int16 BOOT_LOGO[] = {");
    // at() gives -1 for a missing line, and the position is used for iterator arithmetic below, so
    // the test must stop here.
    ASSERT_GE(picture, 0);
    EXPECT_LT(at(lines, "}//display mod end"), picture);
    EXPECT_TRUE(runOf(lines, {"*/", "", "const int16 BOOT_LOGO[] = {"}));
    EXPECT_GE(at(lines, "Logo Picture : WARZONE"), 0);
    const Lines& data = s.lines("SyntaxMemo2");
    // With no data the comparison of the two line ranges would pass on nothing.
    ASSERT_FALSE(data.empty());
    // The data starts one line after the declaration and runs for data.size() lines. The store's
    // lines are trimmed first because those of the script are.
    EXPECT_EQ(Lines(lines.begin() + picture + 1, lines.begin() + picture + 1 + static_cast<long>(data.size())),
              trimmed(data));
    EXPECT_EQ(lines.at(static_cast<size_t>(picture) + 1 + data.size()), "} // picture");
    // The first two values of BOOT_LOGO are its width and height, as the loops show, so the pixels
    // start at offset 2. Each value holds 16 of them, read from bit 15 down to bit 0.
    EXPECT_TRUE(inOrder(lines, {"int logoX,logoX2,logoY, logoY2;", "int logoBit,logoOffset,logoData;",
                                "function DrawLogo(x, y, invert) {", "logoOffset = 2;", "logoBit = 16;",
                                "for (logoY = 0; logoY < BOOT_LOGO[1]; logoY++) {",
                                "for (logoX = 0; logoX < BOOT_LOGO[0]; logoX++) {", "logoData = BOOT_LOGO[logoOffset]",
                                "if (test_bit(logoData, logoBit - 1)) {", "pixel_oled(logoX2, logoY2, !invert);",
                                "logoBit--;", "const uint8 MenuButtons [] = {"}));
}

TEST_F(MenuRuntimeTest, FixedSectionsOfTheComboBlock)
{
    // Compared as a whole, so an additional line fails as well as a missing one.
    EXPECT_EQ(written(writeScreenClearing),
              (Lines{"//--- CLEAR OLED SCREEN after message", "if(time_to_clear_screen){",
                     "time_to_clear_screen -= get_rtime();", "if(time_to_clear_screen <= 0 ){", "QT_MESSAGE_TIMEOUT();",
                     "}", "}"}));
    const Lines speed = written(writeVmSpeedFunction);
    EXPECT_TRUE(runOf(speed, {"define VM_Default = 0;", "function set_Virtual_Machine_Speed (f_speed){",
                              "if     (f_speed == 0) vm_tctrl(-0);//10 ms Default"}));
    // The last branch stands just before the final line. The values fit the comments they carry:
    // -0 leaves the default 10 ms, and -9 brings it down to 1 ms.
    EXPECT_EQ(speed.at(speed.size() - 2), "else if(f_speed == 5) vm_tctrl(-9);// 1 ms");
    const Lines state = written(writeMenuStateVariables);
    EXPECT_TRUE(runOf(state, {"int show_mesage_time;", std::string(38, '/'), std::string(39, '/'),
                              "int count_black;"}));
}

TEST_F(MenuRuntimeTest, UserModOptionsReachTheMenuThroughRegistration)
{
    s.click("ledRCode_56");
    s.setOn("led_OptM56", true);
    s.setItems("lb_OptionsM56", {"Slow", "Medium", "Fast"});
    const Lines lines = script();
    EXPECT_EQ(braceBalance(lines), 0);
    EXPECT_TRUE(runOf(lines, {"const string ModOption_56_0 = \"Slow\";", "const string ModOption_56_1 = \"Medium\";",
                              "const string ModOption_56_2 = \"Fast\";", "define ShotModOptions = 31;"}));
    // The search for the toggle tests starts at this mod's own block, since the same tests may
    // stand earlier for other option kinds.
    const long block = at(lines, "if(f_option == 56)");
    ASSERT_GE(block, 0);
    EXPECT_TRUE(inOrder(Lines(lines.begin() + block, lines.end()),
                        {"if(f_toggle == 0)", "if(f_toggle == 1)", "if(f_toggle == 2)", "}", "}//display mod end"}));
    // Three options take the toggle values 0 to 2, so from this block on there must be no test for
    // a fourth.
    EXPECT_EQ(at(lines, "if(f_toggle == 3)", block), -1);
}

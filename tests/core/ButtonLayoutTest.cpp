/*
 * Sets names, button positions and switches in a project's store, generates the script and looks
 * for the define lines that should or should not come out. Names live in the CurvyEdit controls
 * and positions in the LMDListComboBox controls, paired by slot number, while the console radio
 * group decides which button a position stands for. Settings that would give an unusable script
 * are expected to stop generation with an error naming the control or caption.
 */
#include "ScriptLines.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "store/ButtonLayout.h"
#include "store/ExistingScript.h"

using namespace brackwell;
using namespace scripttest;

namespace {

// The order of p and s matters: members are initialised as declared, and s refers into p. Mod 2 is
// selected before each test body, so there is a script to generate.
struct ButtonLayoutTest : ::testing::Test {
    Project p;
    Store& s = p.store();
    ButtonLayoutTest() { select(p, {2}); }

    // Pads the symbol to the 50-character column of the generated defines, so that expected lines
    // match to the space.
    std::string define(const std::string& symbol, const std::string& id) const
    {
        return "define " + padRight(symbol, 50) + " = " + id + ";";
    }
    std::string chosen(int slot) const { return s.selectedItem("LMDListComboBox" + std::to_string(slot)); }
    // Sets the radio group first and then runs the change by hand.
    void console(int which)
    {
        s.setIndex("LMDRadioGroup1", which);
        changeConsole(s, which);
    }
};

} // namespace

TEST_F(ButtonLayoutTest, DefinesBindSymbolsToTheChosenButtons)
{
    const Lines lines = generate(s);
    // Spelled out without define(), so that the padding itself is checked: 8 characters of
    // FIRE_BTN and 42 spaces fill the 50.
    EXPECT_TRUE(has(lines, "define FIRE_BTN" + std::string(42, ' ') + " = PS4_R2;"));
    EXPECT_TRUE(has(lines, define("LY", "PS4_LY")));

    // A cleared slot that nothing writes gives no define.
    s.setText("CurvyEdit9", "");
    // Longer than the 50-character column: the name must come out whole, with one space before the
    // equals sign.
    s.setText("CurvyEdit3", std::string(55, 'S'));
    const Lines edited = generate(s);
    EXPECT_FALSE(has(edited, define("", "PS4_L1")));
    EXPECT_TRUE(has(edited, "define " + std::string(55, 'S') + " = PS4_L3;"));
}

// The menu opens with ADS held: a cleared ADS name would write get_ival().
TEST_F(ButtonLayoutTest, ClearedOrBrokenNameThatTheScriptUsesStopsGeneration)
{
    // Empty, containing a space, starting with a digit, a controller identifier, and a word of the
    // language. Each pass overwrites the name left by the one before.
    for (const char* name : {"", "ADS BTN", "2ADS", "PS4_L2", "while"}) {
        s.setText("CurvyEdit2", name);
        try {
            generate(s);
            FAIL() << "generated with the ADS name '" << name << "'";
        } catch (const SettingRefused& e) {
            EXPECT_EQ(e.setting(), "CurvyEdit2");
            EXPECT_NE(std::string(e.what()).find("\"ADS\""), std::string::npos) << e.what();
        }
    }
}

// The stored position stays the same and only the list behind it changes, so going to another
// console and back must end on the same button.
TEST_F(ButtonLayoutTest, ConsoleChangeKeepsThePhysicalButton)
{
    console(1);
    EXPECT_EQ(chosen(1), "XB1_RT");
    console(2);
    EXPECT_EQ(chosen(1), "PS4_R2");
    console(1);
    EXPECT_EQ(chosen(1), "XB1_RT");

    console(4);
    EXPECT_EQ(chosen(16), "SWI_RY");
    EXPECT_EQ(chosen(17), "SWI_LX");
    EXPECT_EQ(s.items("LBox_CurrentControler").size(), 28u);
}

// A position that the new console lacks is kept, so that switching back finds
// the button again; generating meanwhile would write "define X = ;" and stops.
TEST_F(ButtonLayoutTest, PositionBeyondTheConsoleIsKeptAndStopsGeneration)
{
    // Position 25 is PS4_GYROY on the PS4 list; the XB1 list has nothing there, so the index
    // survives while the selected text is empty.
    s.setIndex("LMDListComboBox1", 25);
    console(1);
    EXPECT_EQ(s.index("LMDListComboBox1"), 25);
    EXPECT_EQ(chosen(1), "");
    try {
        generate(s);
        FAIL() << "generated a define without a button";
    } catch (const UserError& e) {
        EXPECT_NE(std::string(e.what()).find("\"FIRE\""), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("XB1"), std::string::npos) << e.what();
    }
    console(2);
    EXPECT_EQ(chosen(1), "PS4_GYROY");
    EXPECT_NO_THROW(generate(s));
}

// Every button choice the script writes is checked, not only the slots: a
// PS4-only position on XB1 names the control; one that nothing writes passes.
TEST_F(ButtonLayoutTest, EveryButtonTheScriptWritesNeedsOneOnTheConsole)
{
    // mod is the further mod that makes the script write this button, 0 when mod 2 alone does;
    // toggle is a switch that must be on as well, empty when none is needed.
    struct Case {
        const char* list;
        const char* place;
        int mod;
        const char* toggle;
    };
    const Case cases[] = {
        {"LMDListComboBox24", "\"Enter in Menu\" of Menu buttons on tab 2 OLED MENU", 0, ""},
        {"LMDListComboBox35", "\"Hold\" of Rapid Fire", 1, "led_RF_OnOff"},
        {"LMDListComboBox71", "Auto Spot", 55, ""},
    };
    for (const Case& c : cases) {
        // A fresh project for each case keeps one case's bad position from stopping the next.
        Project project;
        Store& store = project.store();
        select(project, {2});
        store.setIndex(c.list, 25);  // PS4_GYROY
        store.setIndex("LMDRadioGroup1", 1);
        project.indexChosen("LMDRadioGroup1");
        // With only mod 2 selected the bad position is not written, so generation must still pass.
        if (c.mod != 0)
            EXPECT_NO_THROW(generate(store)) << c.list << " is not written yet";
        if (c.mod != 0)
            select(project, {2, c.mod});
        if (*c.toggle)
            store.setOn(c.toggle, true);
        try {
            generate(store);
            ADD_FAILURE() << c.list << " wrote no button";
        } catch (const SettingRefused& e) {
            EXPECT_EQ(e.setting(), c.list);
            const std::string what = e.what();
            EXPECT_NE(what.find(c.place), std::string::npos) << what;
            EXPECT_NE(what.find("has no XB1 button"), std::string::npos) << what;
        }
    }
    // The keyboard key has no console: an index beyond its keys is refused too.
    s.setOn("led_Kb", true);
    s.setIndex("KeyboardBtn_2", 99);
    EXPECT_THROW(generate(s), SettingRefused);
}

// The first click saves names and positions before writing its own; the second restores them.
// Edits made in between are lost: position 9 goes back to the saved 3.
TEST_F(ButtonLayoutTest, LayoutSwitchRenamesAndGivesBack)
{
    s.setText("CurvyEdit1", "SHOOT");
    s.setIndex("LMDListComboBox1", 3);
    s.click("ledRCode_81");
    EXPECT_EQ(s.text("CurvyEdit1"), "BTN_FIRE");
    EXPECT_EQ(s.text("CurvyEdit10"), "BTN_LETHAL");
    EXPECT_EQ(s.text("CurvyEdit11"), "UP");
    EXPECT_EQ(s.text("CurvyEdit18"), "walk");

    s.setText("CurvyEdit11", "DPAD_UP");
    s.setIndex("LMDListComboBox1", 9);
    s.click("ledRCode_81");
    EXPECT_EQ(s.text("CurvyEdit1"), "SHOOT");
    EXPECT_EQ(s.index("LMDListComboBox1"), 3);
    EXPECT_EQ(s.text("CurvyEdit11"), "UP");  // every slot is given back
    EXPECT_EQ(s.text("CurvyEdit18"), "LY");
}

TEST_F(ButtonLayoutTest, LayoutSwitchOffWithoutSavedNamesChangesNothing)
{
    // Setting the state directly leaves no saved names, so the click that turns it off has nothing
    // to restore.
    s.setOn("ledRCode_81", true);  // restored as on at start-up
    s.setText("CurvyEdit1", "BTN_FIRE");
    s.click("ledRCode_81");
    EXPECT_EQ(s.text("CurvyEdit1"), "BTN_FIRE");
    EXPECT_EQ(s.index("LMDListComboBox1"), 4);
}

TEST_F(ButtonLayoutTest, ExistingScriptSlotsAndResetAll)
{
    ASSERT_EQ(existingSlotCaptions().size(), 18u);
    EXPECT_EQ(existingSlotCaptions().front(), "FIRE");
    EXPECT_EQ(existingSlotCaptions().back(), "Left Stick Y axis");

    sendToExistingSlot(s, 1, "MY_FIRE");
    EXPECT_EQ(s.text("CurvyEdit1"), "MY_FIRE");
    EXPECT_EQ(existingSlot(s, 1), "MY_FIRE");
    EXPECT_TRUE(has(generate(s), define("MY_FIRE", "PS4_R2")));  // merge switched off
    // With the merge on, a slot that the existing script fills loses its define, while ADS, whose
    // slot is unfilled, keeps its own.
    s.setOn("led_ExistingScript", true);
    Lines lines = generate(s);
    EXPECT_FALSE(has(lines, define("MY_FIRE", "PS4_R2")));
    EXPECT_TRUE(has(lines, define("ADS_BTN", "PS4_L2")));

    setExistingPart(s, ExistingPart::Variables, "int a;\r\nint b;");
    EXPECT_EQ(s.lines("SyMemoVariables"), (Lines{"int a;", "int b;"}));
    setExistingPart(s, ExistingPart::MainBlock, "a = 1;");
    setExistingPart(s, ExistingPart::Combos, "combo c {}");

    // The reset empties the slots and the three script parts but leaves the layout name, so the
    // define for MY_FIRE is written again.
    resetExistingScript(s);
    EXPECT_EQ(existingSlot(s, 1), "");
    EXPECT_EQ(s.text("CurvyEdit1"), "MY_FIRE");
    for (const char* part : {"SyMemoVariables", "SyMemoMainBlock", "SyMemoCombos"})
        EXPECT_TRUE(s.lines(part).empty()) << part;
    EXPECT_TRUE(has(generate(s), define("MY_FIRE", "PS4_R2")));
}

/*
 * Checks the list of selected mods as a user changes it: by clicking mod switches, moving and
 * removing rows, loading a saved list and ticking all, and also the rules for mod names. Each test
 * acts on a new Project and reads the result back from its Store. LB_Mods holds the codes, while
 * LB_SelectMod and LB_SelModNumb hold the text and the number of the same rows, so the three must
 * stay in step with each other and with the switches.
 */
#include "base/Errors.h"
#include "description/Catalogue.h"
#include "store/Project.h"

#include <gtest/gtest.h>

using namespace brackwell;
using Lines = std::vector<std::string>;

namespace {

struct SelectedModsTest : ::testing::Test {
    std::vector<std::string> warnings;
    std::string caption;
    // The callbacks write to warnings and caption, so those two stand before the project: members
    // are built in order and destroyed in reverse, and the strings outlive every call the project
    // can make. The reference s below needs p to exist first.
    Project p{ProjectEvents{[this](const std::string& c) { caption = c; },
                            [this](const std::string& w) { warnings.push_back(w); }}};
    Store& s = p.store();
    Lines list() { return s.items("LB_Mods"); }
    void click(int code) { s.click(modSwitchName(code)); }
};

} // namespace

TEST_F(SelectedModsTest, ClicksAppendRowsWithNumbers)
{
    click(1);
    click(8);
    click(11);
    EXPECT_EQ(list(), (Lines{"1", "8", "11"}));
    EXPECT_EQ(s.items("LB_SelectMod"), (Lines{"Rapid Fire_/_   3b", "Antirecoil_/_   5", "Polar AA_/_   6a"}));
    EXPECT_EQ(s.items("LB_SelModNumb"), (Lines{"1", "2", "3"}));
    // A second click switches the mod off, which takes its row out and leaves the others in their
    // order.
    click(8);
    EXPECT_EQ(list(), (Lines{"1", "11"}));
}

TEST_F(SelectedModsTest, ExclusionsSwitchOffAndRemove)
{
    click(8);
    // setOn changes the switch alone and adds no row, so the list is filled by hand in the next
    // line.
    s.setOn("ledRCode_77", true);  // included through a loaded list, switch on
    s.setItems("LB_Mods", {"8", "77"});
    click(18);
    EXPECT_EQ(list(), (Lines{"18"}));  // 18 excludes both 8 and 77
    click(80);
    EXPECT_EQ(list(), (Lines{"80"}));
    EXPECT_FALSE(s.on("ledRCode_18"));

    // 31 removes 4 but leaves 80, so an exclusion takes out only the mods it names.
    click(4);
    click(31);
    EXPECT_EQ(list(), (Lines{"80", "31"}));
    EXPECT_FALSE(s.on("ledRCode_4"));
}

// Only 8 is excluded by 18. The 11 keeps its place, and 18 is added behind it.
TEST_F(SelectedModsTest, EighteenKeepsModsOutsideItsExclusions)
{
    p.mods().load({"8", "11"});
    click(18);
    EXPECT_EQ(list(), (Lines{"11", "18"}));
}

TEST_F(SelectedModsTest, MoveUpAndDownKeepToTheBounds)
{
    for (int c : {1, 2, 3})
        click(c);
    // Moving the first row up, or the last one down, must change nothing.
    p.mods().selectRow(0);
    p.mods().moveUp();
    EXPECT_EQ(list(), (Lines{"1", "2", "3"}));
    p.mods().selectRow(2);
    p.mods().moveDown();
    EXPECT_EQ(list(), (Lines{"1", "2", "3"}));
    // The selection moves with its row, so two calls carry the 3 from row 2 to row 0: 1 2 3, then
    // 1 3 2, then 3 1 2.
    p.mods().moveUp();
    p.mods().moveUp();
    EXPECT_EQ(list(), (Lines{"3", "1", "2"}));
    EXPECT_EQ(p.mods().current(), 0);
    EXPECT_EQ(s.index("LB_SelectMod"), 0);
    p.mods().moveDown();
    EXPECT_EQ(list(), (Lines{"1", "3", "2"}));
}

TEST_F(SelectedModsTest, RemoveNeedsARowAndRunsNoExclusions)
{
    click(1);
    click(8);
    p.mods().removeCurrent();  // no row clicked since start
    EXPECT_EQ(list(), (Lines{"1", "8"}));
    p.mods().selectRow(1);
    p.mods().removeCurrent();
    EXPECT_EQ(list(), (Lines{"1"}));
    EXPECT_FALSE(s.on("ledRCode_8"));
    // The current row keeps its number although only row 0 is left, so current() may point past
    // the end after a removal.
    EXPECT_EQ(p.mods().current(), 1);
}

TEST_F(SelectedModsTest, ACodeIsListedOnce)
{
    // Switches the mod off behind the list's back. Its row stays, so the next click switches on a
    // code that is already listed and must not add it again.
    s.setOn("ledRCode_1", false);
    click(1);
    s.setOn("ledRCode_1", false);
    click(1);
    EXPECT_EQ(list(), (Lines{"1"}));
}

TEST_F(SelectedModsTest, LoadSetsEverySwitchToTheList)
{
    click(2);
    // The list given replaces the old one: the second "1" is dropped and 2, which is not in it, is
    // switched off.
    p.mods().load({"1", "8", "1", "10"});
    EXPECT_EQ(list(), (Lines{"1", "8", "10"}));
    EXPECT_TRUE(s.on("ledRCode_1"));
    EXPECT_TRUE(s.on("ledRCode_8"));
    EXPECT_FALSE(s.on("ledRCode_2"));
    EXPECT_EQ(s.items("LB_SelectMod").at(2), "");  // unknown code: empty row

    p.mods().load({});
    EXPECT_TRUE(list().empty());
    EXPECT_TRUE(s.items("LB_SelectMod").empty());
    EXPECT_FALSE(s.on("ledRCode_1"));
}

TEST_F(SelectedModsTest, LoadReadsCodesAsNumbers)
{
    // Other spellings of one code are that code, listed once in plain form.
    p.mods().load({"01", "8", "+1", "001", "1", "-0"});
    EXPECT_EQ(list(), (Lines{"1", "8", "0"}));
    EXPECT_TRUE(s.on("ledRCode_1"));
    EXPECT_EQ(s.items("LB_SelectMod").at(0), "Rapid Fire_/_   3b");
}

// The "8" is a good code and stands before the bad one, yet it must leave no trace: a load takes
// the whole list or none of it.
TEST_F(SelectedModsTest, LoadOfANonNumberChangesNothing)
{
    click(1);
    EXPECT_THROW(p.mods().load({"8", "x"}), ConversionError);
    EXPECT_EQ(list(), (Lines{"1"}));
    EXPECT_FALSE(s.on("ledRCode_8"));
}

TEST_F(SelectedModsTest, RowTextOfSlideCancelUsesItsCaption)
{
    EXPECT_EQ(p.mods().rowText(19), "Auto Slide Cancel_/_   4");
    EXPECT_EQ(p.mods().rowText(10), "");
}

TEST_F(SelectedModsTest, NameLengthRuleCutsAndWarns)
{
    // Twelve characters against a limit of eleven: the last one is cut and a single warning is
    // raised.
    s.setText("edtMOD_1", "Rapid Fire12");
    EXPECT_EQ(s.text("edtMOD_1"), "Rapid Fire1");
    EXPECT_EQ(warnings, (Lines{"The text have more than 11 characters !"}));
    EXPECT_NE(caption.find("[ Brackwell ] [ ver 10.0.0.1 ] [ MOD : Rapid Fire1 : 11 chars ]"), std::string::npos);
    s.setText("edtMOD_1", "Schüsse");  // characters, not bytes
    EXPECT_EQ(warnings.size(), 1u);
}

// A longest-name field holding no number it can use is marked there; names
// are then kept whole, and no MOD name change fails for it.
TEST_F(SelectedModsTest, NameLengthRuleWaitsForAUsableLimit)
{
    // No number, an empty text, 0 and 200 are all limits the rule cannot use, so the 18 characters
    // stay and no warning comes.
    for (const char* limit : {"abc", "", "0", "200"}) {
        s.setText("lblMODCharacters", limit);
        EXPECT_NO_THROW(s.setText("edtMOD_1", "A rather long name")) << limit;
        EXPECT_EQ(s.text("edtMOD_1"), "A rather long name") << limit;
    }
    EXPECT_TRUE(warnings.empty());
    s.setText("lblMODCharacters", "5");
    s.setText("edtMOD_1", "Rapid Fire");
    EXPECT_EQ(s.text("edtMOD_1"), "Rapid");
}

// Names with a default go back to it, while the name of mod 40 is left as the user typed it.
TEST_F(SelectedModsTest, RestoreDefaultNames)
{
    s.setText("edtMOD_1", "X");
    s.setText("edtMOD_11", "Y");
    s.setText("edtMOD_40", "Z");
    p.names().restoreDefaults();
    EXPECT_EQ(s.text("edtMOD_1"), "Rapid Fire");
    EXPECT_EQ(s.text("edtMOD_11"), "Polar AA");
    EXPECT_EQ(s.text("edtMOD_40"), "Z");
}

TEST_F(SelectedModsTest, TickAllFollowsTheSwitches)
{
    click(3);
    s.click("led_TickAll");
    // The 3 was selected before and keeps its place in front. The others follow in rising order
    // without 10, which is no mod. The second click clears the list, the 3 included.
    EXPECT_EQ(list(), (Lines{"3", "1", "2", "4", "5", "6", "7", "8", "9", "11", "12", "13", "14"}));
    s.click("led_TickAll");
    EXPECT_TRUE(list().empty());
}

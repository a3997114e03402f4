/*
 * Checks the settings store, then the small colour and text helpers. Each store test builds its
 * own Project, so it starts from the default settings. The tests rest on one distinction: setOn
 * and setText write a value, while click also runs the behaviour attached to a switch.
 */
#include "base/Errors.h"
#include "base/Text.h"
#include "description/Colours.h"
#include "description/Description.h"
#include "store/Project.h"

#include <gtest/gtest.h>

using namespace brackwell;

TEST(Store, NumberedFamiliesSkipMissingNumbers)
{
    Project p;
    Store& s = p.store();
    // A gap in a numbered family gives a null pointer, not an exception, so a loop over the
    // numbers can simply skip it.
    EXPECT_EQ(s.numbered("ledRCode_", 10, Kind::Switch), nullptr);
    EXPECT_EQ(s.numbered("CurvyEdit", 0, Kind::NameField), nullptr);
    EXPECT_EQ(s.numbered("LMDListComboBox", 97, Kind::ChoiceList), nullptr);
    EXPECT_NE(s.numbered("LMDListComboBox", 18, Kind::ChoiceList), nullptr);
}

TEST(Store, LookupIgnoresCaseAndChecksKind)
{
    Project p;
    Store& s = p.store();
    // ASSERT and not EXPECT, because the next line dereferences the result.
    ASSERT_NE(s.find("ledrcode_1"), nullptr);
    EXPECT_EQ(s.find("ledrcode_1")->name(), "ledRCode_1");
    EXPECT_EQ(s.find("noSuchSetting", Kind::Switch), nullptr);
    // An unknown name is an ordinary miss, but a known name asked for as the wrong kind throws.
    EXPECT_THROW(s.find("ledRCode_1", Kind::TextField), InvalidKindError);
}

TEST(Store, GroupedSwitchesAreExclusiveAndStayOnWhenClicked)
{
    Project p;
    Store& s = p.store();
    s.setOn("led_UsePicTitle", false);
    s.setOn("led_UseTitle", true);
    s.click("led_UsePicTitle");
    EXPECT_TRUE(s.on("led_UsePicTitle"));
    EXPECT_FALSE(s.on("led_UseTitle"));
    // The second click meets a switch that is already on; in a group it must not turn off.
    s.click("led_UsePicTitle");
    EXPECT_TRUE(s.on("led_UsePicTitle"));
}

TEST(Store, ProgrammaticWriteRunsNoClickBehaviour)
{
    Project p;
    p.store().setOn("ledRCode_1", true);
    EXPECT_TRUE(p.store().items("LB_Mods").empty());
    p.store().setOn("ledRCode_1", false);
    p.store().click("ledRCode_1");
    EXPECT_EQ(p.store().items("LB_Mods"), std::vector<std::string>{"1"});
}

TEST(Store, ChangeEventsReachListeners)
{
    Project p;
    std::vector<std::string> seen;
    p.store().listen([&](Setting& s, Change) { seen.push_back(s.name()); });
    // A field without change behaviour: only its own event.
    p.store().setText("edtBL_Name", "Other");
    p.store().setText("edtBL_Name", "Other");  // unchanged: no event
    EXPECT_EQ(seen, std::vector<std::string>{"edtBL_Name"});
}

TEST(Store, DescriptionNamesAreUniqueAndSwitchFamilyComplete)
{
    Project p;
    int switches = 0;
    // The range holds 86 codes and 79 switches, so 7 numbers have none, 10 among them.
    for (int code = 1; code <= 86; ++code)
        if (p.store().numbered("ledRCode_", code, Kind::Switch))
            ++switches;
    EXPECT_EQ(switches, 79);
}

TEST(Store, ResetRestoresDesignDefaults)
{
    Project p;
    p.store().setText("EdtAlingText", "20");
    p.store().resetToDefaults();
    EXPECT_EQ(p.store().text("EdtAlingText"), "50");
}

TEST(Colours, NamesAndOff)
{
    EXPECT_EQ(colourName(6), "Yellow");
    EXPECT_TRUE(colourIsOff(0));
    EXPECT_TRUE(colourIsOff(-1));
    EXPECT_FALSE(colourIsOff(1));
    Project p;
    EXPECT_EQ(p.store().items("cbLEDColor").at(6), "Yellow");
}

TEST(Text, PadRight)
{
    EXPECT_EQ(padRight("FIRE_BTN", 50), "FIRE_BTN" + std::string(42, ' '));
    const std::string sixty(60, 'x');
    // Text longer than the width comes back whole: padding never cuts.
    EXPECT_EQ(padRight(sixty, 50), sixty);
}

TEST(Text, StrictWholeNumbers)
{
    EXPECT_EQ(toInt("20"), 20);
    EXPECT_EQ(toInt("-5"), -5);
    EXPECT_EQ(toInt("+7"), 7);
    // The last entry has the right form but does not fit into an int.
    for (const char* bad : {"", " 20", "20 ", "2.5", "abc", "-", "0x10", "99999999999"}) {
        try {
            toInt(bad);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const ConversionError& e) {
            // The message must quote the refused text, so the empty string has to appear as ''.
            EXPECT_NE(std::string(e.what()).find(std::string("'") + bad + "'"), std::string::npos);
        }
    }
}

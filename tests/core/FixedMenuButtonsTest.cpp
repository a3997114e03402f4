#include "TempFolder.h"

#include "formats/SettingsFile.h"
#include "store/FixedMenuButtons.h"
#include "store/Project.h"

#include <gtest/gtest.h>

using namespace brackwell;

// The four menu buttons come back at every start, and a choice of another
// identifier for them is told; the other menu buttons keep what is chosen.
TEST(FixedMenuButtons, AStartSetsThemBackAndAChoiceOfThemIsTold)
{
    TempFolder dir;
    const SettingsLocation where = settingsAt(dir / "brackwell.ini");
    Project p;
    loadSettings(p, where);
    Store& s = p.store();
    for (const char* name : {"LMDListComboBox19", "LMDListComboBox20", "LMDListComboBox21", "LMDListComboBox23",
                             "LMDListComboBox25"})
        s.setIndex(name, 24);
    EXPECT_EQ(fixedAtStartNotice(s, "lmdlistcombobox21"),
              "\"go back\" is set back to PS4_UP at every start: the menu is always worked with its fixed buttons, "
              "so this choice holds only until the next start.");
    for (const char* name : {"LMDListComboBox20", "LMDListComboBox23", "LMDListComboBox25"})
        EXPECT_NE(fixedAtStartNotice(s, name), "") << name;
    EXPECT_EQ(fixedAtStartNotice(s, "LMDListComboBox19"), "");
    saveSettings(p, where);

    Project next;
    loadSettings(next, where);
    EXPECT_EQ(next.store().index("LMDListComboBox19"), 24);
    for (const char* name : {"LMDListComboBox20", "LMDListComboBox21", "LMDListComboBox23", "LMDListComboBox25"}) {
        EXPECT_NE(next.store().index(name), 24) << name;
        EXPECT_EQ(fixedAtStartNotice(next.store(), name), "") << name;  // at its fixed button: nothing to tell
    }
}

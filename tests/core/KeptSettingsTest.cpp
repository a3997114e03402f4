#include "TempFolder.h"

#include "model/KeptSettings.h"
#include "model/Project.h"
#include "model/SettingsFile.h"

#include <gtest/gtest.h>

using namespace brackwell;

TEST(KeptSettings, TheNextStartSeesSomeChangesAndNotOthers)
{
    TempFolder dir;
    const SettingsLocation where = settingsAt(dir / "brackwell.ini");
    Project p;
    loadSettings(p, where);
    Store& s = p.store();
    s.click("led_Kb");                      // a switch the file does not keep
    s.setText("EdtAlingText", "33");        // kept
    s.click("ledRCode_1");                  // kept only while the selected mods are saved
    s.setIndex("LMDListComboBox20", 3);     // written, but every start sets it again
    s.setIndex("LMDListComboBox57", 4);     // kept as "button_39"
    saveSettings(p, where);
    EXPECT_EQ(settingsNotKept(p, where,
                              {"led_Kb", "EdtAlingText", "ledRCode_1", "LB_Mods", "lmdlistcombobox20",
                               "LMDListComboBox57", "led_Kb", "noSuchSetting"}),
              (std::vector<std::string>{"led_Kb", "ledRCode_1", "LB_Mods", "LMDListComboBox20"}));

    s.setOn("led_SaveSelctedMODS", true);
    saveSettings(p, where);
    EXPECT_TRUE(settingsNotKept(p, where, {"ledRCode_1", "LB_Mods", "led_SaveSelctedMODS"}).empty());
}

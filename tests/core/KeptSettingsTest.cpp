#include "TempFolder.h"

#include "description/FieldForm.h"
#include "formats/ChoicesFile.h"
#include "formats/KeptSettings.h"
#include "formats/SettingsFile.h"
#include "store/Project.h"
#include "store/SelectedMods.h"

#include <gtest/gtest.h>

using namespace brackwell;

TEST(KeptSettings, TheNextStartSeesSomeChangesAndNotOthers)
{
    TempFolder dir;
    const SettingsLocation where = settingsAt(dir / "brackwell.ini");
    Project p;
    loadSettings(p, where);
    Store& s = p.store();
    s.click("led_Kb");                      // kept in the choices file
    s.setText("EdtAlingText", "33");        // kept
    s.click("ledRCode_1");                  // kept only while the selected mods are saved
    s.setIndex("LMDListComboBox20", 3);     // written, but every start sets it again
    s.setIndex("LMDListComboBox57", 4);     // kept as "button_39"
    saveSettings(p, where);
    EXPECT_EQ(settingsNotKept(p, where,
                              {"led_Kb", "EdtAlingText", "ledRCode_1", "LB_Mods", "lmdlistcombobox20",
                               "LMDListComboBox57", "led_Kb", "noSuchSetting"}),
              (std::vector<std::string>{"ledRCode_1", "LB_Mods", "LMDListComboBox20"}));

    s.setOn("led_SaveSelctedMODS", true);
    saveSettings(p, where);
    EXPECT_TRUE(settingsNotKept(p, where, {"ledRCode_1", "LB_Mods", "led_SaveSelctedMODS"}).empty());
}

namespace {

// A value other than the setting's own, as the player could give it; false
// for settings the player does not set (the selection aside, which has its
// own rule): labels and tables that the program fills.
bool changeAsThePlayerCould(Project& p, Setting& s)
{
    Store& store = p.store();
    switch (s.kind()) {
    case Kind::Switch:
        if (isSelectionSetting(s.name()))
            return false;
        store.setOn(s, !s.on() || s.def().group != 0);  // a grouped switch is turned on
        return true;
    case Kind::TextField:
    case Kind::PlainField:
    case Kind::NameField:
        store.setText(s, " v7 ");
        return true;
    case Kind::ChoiceList:
    case Kind::ColourChoice:
    case Kind::PlainChoice:
    case Kind::OptionGroup: {
        const auto [low, high] = indexRange(s.def(), s.items().size());
        store.setIndex(s, s.index() == high ? low : high);
        p.indexChosen(s.name());
        return true;
    }
    case Kind::CodeText:
    case Kind::PlainText:
    case Kind::ItemList:
        if (isSelectionSetting(s.name()))
            return false;
        store.setItems(s, {"first line", "  indented ", "", "\"quoted\"", "[not a section", "key=value"});
        return true;
    case Kind::PlainList:
    case Kind::Caption:
        return false;
    }
    return false;
}

} // namespace

TEST(KeptSettings, EverySettingThePlayerChangesIsThereAtTheNextStart)
{
    TempFolder dir;
    const SettingsLocation where = settingsAt(dir / "brackwell.ini");
    Project p;
    loadSettings(p, where);
    std::vector<std::string> names;
    for (const auto& s : p.store().all()) {
        names.push_back(s->name());
        changeAsThePlayerCould(p, *s);
    }
    p.store().setOn("led_SaveSelctedMODS", false);
    p.store().click("ledRCode_1");
    saveSettings(p, where);

    // Every start works the menu with its fixed buttons; the selected mods
    // follow the player's choice of keeping them.
    EXPECT_EQ(settingsNotKept(p, where, names),
              (std::vector<std::string>{"LB_SelModNumb", "LB_SelectMod", "LMDListComboBox20", "LMDListComboBox21",
                                        "LMDListComboBox23", "LMDListComboBox25", "ledRCode_1", "LB_Mods"}));
    Project next;
    EXPECT_TRUE(loadSettings(next, where).empty());

    // The settings file stays as other programs read it: the other choices
    // are in their own file.
    const std::string ini = bytesOf(where.settingsFile);
    EXPECT_EQ(ini.find("RGroupRF"), std::string::npos);
    EXPECT_NE(bytesOf(where.file(kChoicesEnding)).find("RGroupRF=3\r\n"), std::string::npos);
}

TEST(KeptSettings, TheChoicesFileHoldsOnlyWhatDiffersFromTheDesign)
{
    TempFolder dir;
    const SettingsLocation where = settingsAt(dir / "brackwell.ini");
    Project p;
    loadSettings(p, where);
    p.store().setIndex("RGroupRF", 2);
    p.store().click("led_Kb");
    p.store().setItems("SMemoArtText", {" art ", ""});
    p.store().setText("WindowPlace", "10 20 800 600");
    saveSettings(p, where);
    EXPECT_EQ(bytesOf(where.file(kChoicesEnding)),
              "[Values]\r\nLMDLblCharacterCount=9\r\nled_Ctr=0\r\nled_Kb=1\r\nRGroupRF=2\r\n"
              "WindowPlace=10 20 800 600\r\n"
              "[Lines SMemoArtText]\r\ncount=2\r\n1=\" art \"\r\n2=\r\n");

    // A value that does not fit is told and passed over; a hand-made file's
    // other keys are read.
    writeBytes(where.file(kChoicesEnding), "[values]\nRGroupRF=9\nled_Kb=yes\nComboBox2=1\nnoSuchSetting=1\n"
                                           "EdtAlingText=77\n[Lines SMemoArtText]\ncount=5\n1=only\n");
    Project q;
    const auto messages = loadSettings(q, where);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("\"led_Kb\" of [Values] holds 'yes', but a switch is 1 (on) or 0 (off)"),
              std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find("\"RGroupRF\" of [Values] holds '9'"), std::string::npos) << messages[1];
    EXPECT_EQ(q.store().index("RGroupRF"), 0);
    EXPECT_EQ(q.store().index("ComboBox2"), 1);
    EXPECT_EQ(q.store().text("EdtAlingText"), "20");  // the settings file's, not this file's
    EXPECT_EQ(q.store().items("SMemoArtText"), std::vector<std::string>{"only"});
}

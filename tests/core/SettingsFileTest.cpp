/*
 * Checks that a project's settings survive being saved and loaded again, and what happens when the
 * files are old, damaged, missing, locked or in another encoding. A typical test fills one Project
 * or plants raw bytes on disk, saves or loads, and then looks at a second Project, the messages of
 * the load or the bytes of the files. The settings file has companions beside it that share its
 * name and hold the selected mods, option lists and code texts. Loading goes on past a bad file
 * and returns messages, while a save that cannot be done throws UserError.
 */
#include "TempFolder.h"

#include "base/Errors.h"
#include "description/ConsoleTables.h"
#include "files/IniFile.h"
#include "formats/SettingsFile.h"
#include "store/Project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

using namespace brackwell;

namespace {

// The text fields in the order of their "LMD_Edit" keys, as written by every
// earlier version of the program.
const char* const kSavedTextFields[] = {
    "edtMOD_3", "edtStrafeTime", "edtMOD_31", "EdtJump", "edtMOD_13", "edtDElayJump", "edtHoldProne",
    "edtReleaseProne", "edtMOD_9", "EdtSideShot", "edtMOD_4", "LMDEdit9", "edtMOD_6", "edt_QScopeDelay",
    "edtMOD_14", "edtMOD_5", "edtMOD_74", "edt_hold", "edt_rest", "edtMOD_1", "LMDEdit20", "LMDEdit25",
    "edtMOD_40", "LMDEdit27", "LMDEdit28", "edtMOD_41", "LMDEdit30", "LMDEdit31", "edtMOD_42", "edtAkimboHold",
    "edtAkimboRest", "edtMOD_75", "edtMOD_7", "edtHBdelay", "edt_AbuseHold", "edt_AbuseRest", "edtMOD_12",
    "edtMOD_15", "edtMOD_32", "LMDEdit21", "LMDEdit22", "LMDEdit23", "LMDEdit24", "LMDEdit19", "edtMOD_28",
    "edtMOD_33", "edtMOD_2", "edtMOD_51", "edtMOD_55", "edtMOD_76", "edtMOD_86", "edtMOD_56", "edtUserMOD1",
    "edtOptM56", "edtMOD_57", "edtUserMOD2", "edtOptM57", "edtMOD_58", "edtUserMOD3", "edtOptM58", "edtMOD_59",
    "edtUserMOD4", "edtOptM59", "edtMOD_70", "edtTogg70", "edtOptM70", "edtMOD_71", "edtTogg71", "edtOptM71",
    "edtMOD_72", "edtTogg72", "edtOptM72", "edtMOD_73", "edtTogg73", "edtOptM73", "edtMOD_61", "edtUserVAR1",
    "edtVarName", "edtVarMin", "edtVarMax", "edtVarDefault", "edtVarOLEDname", "edtOptM61", "edtMOD_62",
    "edtMod_2var", "edtVar1_mod62", "edtMin_var1", "edtMax_var1", "edtDefault_var1", "LMDEdit44",
    "edtVar2_mod62", "edtMin_var2", "edtMax_var2", "edtDefault_var2", "LMDEdit49", "edtOptM62", "edtMOD_64",
    "edtVar3_OnOff", "edtM64_var1", "edtM64_Min1", "edtM64_Max1", "edtM64_Def1", "edtOled1", "edtM64_var2",
    "edtM64_Min2", "edtM64_Max2", "edtM64_Def2", "edtOled2", "edtOled3", "edtM64_var3", "edtM64_Min3",
    "edtM64_Max3", "edtM64_Def3", "edtOptM64", "edtMOD_65", "edtTogVar_M65", "edtM65_Var1", "edtM65_Min1",
    "edtM65_Max1", "edtM65_Def1", "edtM65_Oled1", "edtM65_Var2", "edtM65_Min2", "edtM65_Max2", "edtM65_Def2",
    "edtM65_Oled2", "edtM65_Oled3", "edtM65_Var3", "edtM65_Min3", "edtM65_Max3", "edtM65_Def3", "edtM65_Oled4",
    "edtM65_Var4", "edtM65_Min4", "edtM65_Max4", "edtM65_Def4", "edtOptM65", "edtMOD_68", "edtTogVar_M68",
    "edtOptM68", "edtAFK_KS_Toggle", "LMDEdit8", "edtMOD_19A", "edtMOD_19B", "edtMOD_85", "edtMOD_81",
    "edtMOD_82", "edtMOD_29", "edtAR_V", "edtAR_H", "LMDEdit1", "LMDEdit2", "LMDEdit3", "LMDEdit4", "LMDEdit7",
    "LMDEdit5", "LMDEdit6", "edtMOD_18", "edt_vertical", "edt_horizontal", "edtMOD_8", "edtResetTime",
    "edtMOD_24", "edtMOD_25", "LMDEdit11", "LMDEdit12", "LMDEdit13", "LMDEdit14", "edtMOD_77", "LMDEdit48",
    "LMDEdit50", "LMDEdit42", "LMDEdit47", "edtMOD_78", "LMDEdit43", "LMDEdit55", "LMDEdit56", "LMDEdit57",
    "LMDEdit51", "LMDEdit52", "LMDEdit53", "LMDEdit54", "edtMOD_79", "LMDEdit58", "LMDEdit59", "LMDEdit60",
    "LMDEdit61", "edtMOD_80", "edtWeapon1", "edtWeapon2", "edtWeapon3", "edtWeapon4", "edtMOD_30",
    "edtPARadius", "edtPASteps", "edtAimBoost", "edtAimCorrect", "edtAimPerfect", "edtMOD_17", "LMDEdit10",
    "edtMOD_20", "edtAA_Time", "edtAA_Size", "edtMOD_60", "edtPAAsistRadius", "edtPAAsistSteps", "edtMOD_11",
    "edtMOD_66", "edt_66_3", "edt_66_4", "edt_66_1", "edt_66_2", "edtMOD_21", "edtMOD_22", "edtTilt",
    "edtMOD_23", "edtMOD_43", "edtMOD_69", "LMDEdit40", "LMDEdit41", "edtMOD_35", "edtMOD_36", "edtMOD_37",
    "edtMOD_38", "edtMOD_44", "edtAutoRunProcent", "edtMOD_45", "edtMOD_46", "edtMOD_48", "edtReloadTime",
    "edtMOD_49", "LMDEdit15", "LMDEdit16", "edtMOD_52", "LMDEdit17", "LMDEdit18", "edtMOD_53", "LMDEdit26",
    "LMDEdit39", "edtMOD_63", "LMDEdit45", "LMDEdit46", "edtMOD_67", "edt_67_1", "edt_67_2", "edtMOD_83",
    "edtDeadZone", "edtMOD_34", "edtMOD_47", "edtMOD_50", "edtMOD_54", "LMDEdit29", "LMDEdit32", "LMDEdit33",
    "LMDEdit34", "LMDEdit35", "LMDEdit36", "LMDEdit37", "LMDEdit38", "edtMOD_84", "edtIntroTime", "edtTimeOut",
};

// GoogleTest makes a new fixture object for every test, so each one works in a folder of its own
// and never sees files of another.
class SettingsFileTest : public ::testing::Test {
protected:
    SettingsLocation where() const { return settingsAt(dir / "brackwell.ini"); }
    // Returns the messages meant for the user. An empty list means that nothing had to be
    // reported, which is why many tests compare the whole list or its size.
    std::vector<std::string> load(Project& p) const { return loadSettings(p, where()); }
    void save(const Project& p) const { saveSettings(p, where()); }
    // Writes the text byte for byte, so a test chooses its own line ends and encoding.
    void writeIni(const std::string& text) const { writeBytes(where().settingsFile, text); }
    // True only if the store knows every name; find gives null for one it does not know. Lets a
    // test skip itself when the controls it needs are not there.
    static bool hasSettings(const Project& p, std::initializer_list<const char*> names)
    {
        for (const char* n : names)
            if (!p.store().find(n))
                return false;
        return true;
    }

    TempFolder dir;
};

} // namespace

// The keys of [LMD_Edit] are numbered by a field's place in this list: edtMOD_1 is the twentieth
// and is saved as edt_20. A field put in the middle would shift every later number, and the texts
// in existing files would land in the wrong fields.
TEST_F(SettingsFileTest, TextFieldsAreSavedInDesignOrder)
{
    Project p;
    EXPECT_EQ(savedTextFieldNames(p.store()),
              std::vector<std::string>(std::begin(kSavedTextFields), std::end(kSavedTextFields)));
}

TEST_F(SettingsFileTest, FirstStartWithoutAnyFileTakesTheReadingDefaults)
{
    Project p;
    // Set to a value that is no default, so the 400 expected below can only come from the load.
    p.store().setText("edtStrafeTime", "1");
    EXPECT_TRUE(load(p).empty());
    const Store& s = p.store();
    EXPECT_EQ(s.text("EdtAlingText"), "20");
    EXPECT_EQ(s.text("edtAddSufix"), " / Page ");
    EXPECT_EQ(s.text("LMDEdtTitle"), "My Script");
    EXPECT_EQ(s.text("edtBL_Name"), "Default Button Layout");
    EXPECT_EQ(s.text("edtTimeOut"), "30000");
    EXPECT_EQ(s.index("LMDRadioGroup1"), 2);
    EXPECT_FALSE(s.on("led_SaveSelctedMODS"));
    // The control may not be there, and index needs a name the store knows.
    if (s.find("KeyboardBtn_2")) {
        EXPECT_EQ(s.index("KeyboardBtn_2"), 2);
    }
    // First-start values, and nothing restored from "LMD_Edit".
    EXPECT_EQ(s.text("edtStrafeTime"), "400");
    EXPECT_EQ(s.text("LMDEdit9"), "3000");
    EXPECT_EQ(s.text("edt_QScopeDelay"), "350");
    EXPECT_EQ(s.text("edtMOD_1"), "Rapid Fire");
    EXPECT_FALSE(std::filesystem::exists(where().settingsFile));  // reading writes nothing
}

// Fills every text field with a text of its own, saves, and loads into a second project. Texts
// that differ from each other also show up two fields whose keys were swapped.
TEST_F(SettingsFileTest, EveryTextFieldHoldsItsTextAfterCloseAndRestart)
{
    Project before;
    int i = 0;
    for (Setting* s : before.store().ofKind(Kind::TextField)) {
        // The text holds what an INI file could misread: an equals sign, a semicolon, a bracket, a
        // letter outside ASCII and a blank at the end, with a blank in front for every third
        // field. Field 0 gets " 0=;[é] " and field 1 gets "1=;[é] ".
        before.store().setText(*s, (i % 3 == 0 ? " " : "") + std::to_string(i) + "=;[é] ");
        ++i;
    }
    // These come after the loop so that it cannot overwrite them.
    before.store().setText("EdtAlingText", "33");
    before.store().setText("edtAddSufix", "_/_   ");
    before.store().setIndex("LMDRadioGroup1", 0);
    save(before);

    Project after;
    EXPECT_TRUE(load(after).empty());
    // Compares with what the first project holds, not with what the loop passed in, so a rule that
    // changes a text on its way into the store does not disturb the result.
    for (Setting* s : before.store().ofKind(Kind::TextField))
        EXPECT_EQ(after.store().text(s->name()), s->text()) << s->name();
    EXPECT_EQ(after.store().text("EdtAlingText"), "33");
    EXPECT_EQ(after.store().text("edtAddSufix"), "_/_   ");
    EXPECT_EQ(after.store().index("LMDRadioGroup1"), 0);
    // Index 0 of the radio group is the Xbox 360. The load has to run the console change too,
    // which fills the controller list with that console's table.
    EXPECT_EQ(after.store().items("LBox_CurrentControler"), after.store().items(consoleTableSetting(Console::XB360)));
}

TEST_F(SettingsFileTest, SectionsAreWrittenInOrderAndForeignKeysStay)
{
    // The file holds a section the program does not know and a key from older files. This project
    // never loads them, so the save itself has to read the file on disk and write into it instead
    // of replacing it.
    writeIni("[Foreign]\r\nkept=yes\r\n[EditValues]\r\nval_0=1\r\n");
    Project p;
    save(p);
    const std::string text = bytesOf(where().settingsFile);
    const IniFile ini = IniFile::parse(text);
    EXPECT_EQ(ini.value("Foreign", "kept"), "yes");
    EXPECT_EQ(ini.value("EditValues", "val_0"), "1");
    EXPECT_EQ(ini.value("IS_THERE_A_SAVE", "save"), "262");
    EXPECT_EQ(ini.value("MEMO_SAVE_COUNT", "count"), "18");
    EXPECT_EQ(ini.value("LMD_Edit", "edt_20"), "Rapid Fire");
    EXPECT_EQ(ini.value("TextMODList", "label_1"), "_/_   ");
    // Each section must start behind the one before it. The search begins at 0 and asks for a
    // greater position, so the first section cannot open the file; here [Foreign] stands before
    // it.
    size_t last = 0;
    for (const char* section : {"[ScriptBTN]", "[ScriptController]", "[LMD_Edit]", "[IS_THERE_A_SAVE]",
                                "[BTN_SAVE_MODS]", "[Console]", "[Title]", "[TextMODList]", "[Settings]", "[BL]",
                                "[MEMO_SAVE_COUNT]"}) {
        const size_t at = text.find(section);
        ASSERT_NE(at, std::string::npos) << section;
        EXPECT_GT(at, last) << section;
        last = at;
    }
}

// The count under [IS_THERE_A_SAVE] decides where field texts come from. With 150 neither the
// saved texts nor the old [EditValues] are used, with 0 the old values are read, and with 201 the
// saved texts are restored.
TEST_F(SettingsFileTest, FewerThanTwoHundredSavedFieldsRestoreNothing)
{
    Project p;
    writeIni("[IS_THERE_A_SAVE]\r\nsave=150\r\n[LMD_Edit]\r\nedt_1=Restored\r\n"
             "[EditValues]\r\nval_0=123\r\n");
    // Taken before the load, because it is the text the field must still have afterwards.
    const std::string design = p.store().text("edtStrafeTime");
    load(p);
    EXPECT_EQ(p.store().text("edtMOD_3"), "Jump Shot");
    EXPECT_EQ(p.store().text("edtStrafeTime"), design);

    Project first;
    // Here val_0 reaches edtStrafeTime as 123, while edt_1 is passed over although the key is
    // there.
    writeIni("[IS_THERE_A_SAVE]\r\nsave=0\r\n[LMD_Edit]\r\nedt_1=Restored\r\n[EditValues]\r\nval_0=123\r\n");
    load(first);
    EXPECT_EQ(first.store().text("edtMOD_3"), "Jump Shot");
    EXPECT_EQ(first.store().text("edtStrafeTime"), "123");

    Project partly;
    // Only as many fields as the count says are touched, from the start of the list. The first has
    // a key and takes it, the second has none and becomes a blank, and fields behind the 201st
    // keep their design text.
    writeIni("[IS_THERE_A_SAVE]\r\nsave=201\r\n[LMD_Edit]\r\nedt_1=Restored\r\n");
    load(partly);
    EXPECT_EQ(partly.store().text("edtMOD_3"), "Restored");
    EXPECT_EQ(partly.store().text("edtStrafeTime"), " ");  // a missing key reads as one blank
    EXPECT_EQ(partly.store().text("edtMOD_84"), Project().store().text("edtMOD_84"));  // field 202 of 262
}

TEST_F(SettingsFileTest, MenuNavigationButtonsAreFixedWhateverTheFileSays)
{
    Project p;
    if (!hasSettings(p, {"LMDListComboBox20", "LMDListComboBox25"}))
        GTEST_SKIP() << "the window has no menu navigation lists yet";
    // The file asks for other buttons in several places, yet the two navigation lists must end at
    // 14 and 19.
    writeIni("[Buttons]\r\nbutton_2=3\r\nbutton_7=1\r\nbutton_9=2\r\n[ScriptController]\r\nbtn_20=5\r\n");
    load(p);
    EXPECT_EQ(p.store().index("LMDListComboBox20"), 14);
    EXPECT_EQ(p.store().index("LMDListComboBox25"), 19);
    if (p.store().find("LMDListComboBox27")) {
        EXPECT_EQ(p.store().index("LMDListComboBox27"), 2);
    }
}

TEST_F(SettingsFileTest, SelectedModsComeBackWhenKept)
{
    Project before;
    // The selected mods are written to a file of their own, one code to a line, only to be brought
    // back if this switch is on.
    before.store().setOn("led_SaveSelctedMODS", true);
    before.store().click("ledRCode_1");
    before.store().click("ledRCode_8");
    save(before);
    EXPECT_EQ(bytesOf(dir / "brackwell.txt"), "1\r\n8\r\n");

    Project after;
    EXPECT_TRUE(load(after).empty());
    EXPECT_EQ(after.store().items("LB_Mods"), (std::vector<std::string>{"1", "8"}));
    EXPECT_TRUE(after.store().on("ledRCode_1"));
    EXPECT_TRUE(after.store().on("ledRCode_8"));
    EXPECT_EQ(after.store().items("LB_SelectMod").size(), 2u);
    // The rows are restored, but no row counts as clicked after a start.
    EXPECT_EQ(after.mods().current(), -1);

    // An entry without a mod switch stays listed and switches nothing on.
    writeBytes(dir / "brackwell.txt", "10\r\n1\r\n");
    Project third;
    load(third);
    EXPECT_EQ(third.store().items("LB_Mods"), (std::vector<std::string>{"10", "1"}));
    EXPECT_FALSE(third.store().on("ledRCode_8"));
}

// Two companions are deleted after a save. Each loss gives one message, and the steps after it
// still run, so the title, the console table and the other option lists arrive.
TEST_F(SettingsFileTest, MissingFilesAreReportedOnceEachAndEveryOtherStepRuns)
{
    const std::vector<std::string> options = {"OFF", "  Fast  "};
    const std::vector<std::string> code = {"a = 1;", "  b = 2;  "};
    Project before;
    Store& b = before.store();
    b.setOn("led_SaveSelctedMODS", true);
    b.setText("LMDEdtTitle", "Kept");
    b.setItems("lb_OptionsM61", options);
    // This list is saved, then loses its file, so it must come back empty and not with "lost".
    b.setItems("lb_OptionsM62", {"lost"});
    b.setItems("lb_OptionsM64", {"x"});
    // The code texts of user mods 1 to 4 keep what their files hold.
    const bool userModCode = b.find("smUserMOD1_Main") != nullptr;
    if (userModCode)
        b.setItems("smUserMOD1_Main", code);
    save(before);
    // Removed only after the save, so the settings file still stands for a project that had these
    // companions.
    std::filesystem::remove(dir / "brackwell.txt");
    std::filesystem::remove(dir / "brackwell_OptM62.txt");

    Project after;
    const Store& a = after.store();
    const auto messages = load(after);
    // An assert, since the lines below index into the list.
    ASSERT_EQ(messages.size(), 2u);
    // each names its file and says what the start did instead
    EXPECT_NE(messages[0].find("brackwell.txt"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("No MOD is selected."), std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find("brackwell_OptM62.txt"), std::string::npos) << messages[1];
    EXPECT_NE(messages[1].find("Option list, MOD62 with 2 Variables starts empty."), std::string::npos) << messages[1];
    EXPECT_EQ(a.text("LMDEdtTitle"), "Kept");
    EXPECT_FALSE(a.items("LBox_CurrentControler").empty());  // the console change still ran
    EXPECT_EQ(a.items("lb_OptionsM61"), options);
    EXPECT_TRUE(a.items("lb_OptionsM62").empty());
    EXPECT_EQ(a.items("lb_OptionsM64"), std::vector<std::string>{"x"});
    if (userModCode) {
        // The blanks before and after "b = 2;" must come back too, as code texts are kept line for
        // line.
        EXPECT_EQ(a.lines("smUserMOD1_Main"), code);
    }
}

TEST_F(SettingsFileTest, EveryButtonKeyRoundTripsToItsChoice)
{
    // "button_39" keeps the earlier auto jump's button choice; the other keys
    // are spread over the panels of single mods.
    Project before;
    before.store().setIndex("LMDListComboBox57", 9);
    save(before);
    const IniFile ini = IniFile::parse(bytesOf(where().settingsFile));
    EXPECT_EQ(ini.value("Buttons", "button_39"), "9");
    int keys = 0;
    // A missing key counts as 0, so the sum is the number of keys present: 63 numbers less the two
    // unused ones.
    for (int n = 1; n <= 63; ++n)
        keys += ini.value("Buttons", "button_" + std::to_string(n)) ? 1 : 0;
    EXPECT_EQ(keys, 61);  // the numbers 33 and 34 were never used

    Project after;
    load(after);
    EXPECT_EQ(after.store().index("LMDListComboBox57"), 9);

    // Replaces the whole file, so the 9 saved above is gone and the load has to fall back on its
    // default for the key.
    writeIni("[IS_THERE_A_SAVE]\r\nsave=0\r\n");
    Project first;
    load(first);
    EXPECT_EQ(first.store().index("LMDListComboBox57"), 1);  // the reading default of "button_39"
}

// An index outside its choice keeps the control's design default and is
// reported once with its key; every other value still loads.
TEST_F(SettingsFileTest, IndexesOutsideTheirChoiceKeepTheDesignDefault)
{
    // Three of these five are out of range: 7 for the console, 30 for button_2 and 99 for color_3.
    // They give the three messages, while 28 for button_17 is within its choice and is taken
    // without a word.
    writeIni("[Console]\r\ntipe1=7\r\n[Buttons]\r\nbutton_17=28\r\nbutton_2=30\r\n"
             "[LED_Color]\r\ncolor_1=3\r\ncolor_3=99\r\n");
    Project p;
    const auto messages = load(p);
    // The messages follow the order in which the sections are read, console first, and the lines
    // below rely on it.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_NE(messages[0].find("\"tipe1\" of [Console] holds 7"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("an index from 0 to 4"), std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find("\"button_2\" of [Buttons] holds 30"), std::string::npos) << messages[1];
    EXPECT_NE(messages[2].find("\"color_3\" of [LED_Color] holds 99"), std::string::npos) << messages[2];
    const Store& s = p.store();
    EXPECT_EQ(s.index("LMDRadioGroup1"), 2);
    EXPECT_EQ(s.index("LMDListComboBox35"), 28);  // a PS4 position: kept
}

TEST_F(SettingsFileTest, SettingsWrittenByAWindowsProgramAreRead)
{
    // Section and key names are in other letter cases than the program writes, and must still
    // match. The single byte E9 is no valid UTF-8, so the text is read as Windows-1252, where it
    // is "é". The quotes around " Jump " keep its outer blanks, and a count of 262 lets [LMD_Edit]
    // be restored.
    writeIni("[title]\r\nTITLA_1=Caf\xE9\r\n[SETTINGS]\r\nOpt_1=25\r\n[console]\r\ntipe1=x\r\n"
             "[is_there_a_save]\r\nsave=262\r\n[lmd_edit]\r\nEDT_1=\" Jump \"\r\n");
    Project p;
    load(p);
    EXPECT_EQ(p.store().text("LMDEdtTitle"), "Café");
    EXPECT_EQ(p.store().text("EdtAlingText"), "25");
    EXPECT_EQ(p.store().index("LMDRadioGroup1"), 2);  // not a number: the default
    EXPECT_EQ(p.store().text("edtMOD_3"), " Jump ");
}

TEST_F(SettingsFileTest, SettingsInUtf16OrWithCarriageReturnsAloneAreRead)
{
    const std::string ini = "[Title]\r\ntitla_1=Caf\xC3\xA9\r\n[Settings]\r\nopt_1=25\r\n";
    // The bytes FF FE mark little-endian UTF-16. Adding a zero byte after each character is enough
    // here, because all of them, the E9 included, have the same number in Latin-1 and Unicode.
    std::string utf16 = "\xFF\xFE";
    for (char c : std::string("[Title]\r\ntitla_1=Caf\xE9\r\n[Settings]\r\nopt_1=25\r\n")) {
        utf16 += c;
        utf16 += '\0';
    }
    std::string crOnly = ini;
    // With the line feeds taken out, a carriage return alone ends each line, and the file must
    // still fall into sections and keys.
    crOnly.erase(std::remove(crOnly.begin(), crOnly.end(), '\n'), crOnly.end());
    for (const std::string& bytes : {utf16, crOnly}) {
        writeIni(bytes);
        Project p;
        EXPECT_TRUE(load(p).empty());
        EXPECT_EQ(p.store().text("LMDEdtTitle"), "Caf\xC3\xA9");
        EXPECT_EQ(p.store().text("EdtAlingText"), "25");
    }
}

TEST_F(SettingsFileTest, OneLineOfAnotherEncodingGarblesNothingAndIsTold)
{
    // A Windows program added one Windows-1252 line to a UTF-8 file.
    const std::string mixed = "[Title]\r\ntitla_1=Caf\xC3\xA9 Noir\r\n[BL]\r\nname_1=Gar\xE7on\r\n";
    writeIni(mixed);
    // The companion of smUserMOD5_Main has the same mix, this time on its second line.
    writeBytes(dir / "brackwell_MOD70_Main.txt", "// Caf\xC3\xA9\r\n// Gar\xE7on\r\n");
    Project p;
    const std::vector<std::string> messages = load(p);
    EXPECT_EQ(p.store().text("LMDEdtTitle"), "Caf\xC3\xA9 Noir");
    EXPECT_EQ(p.store().text("edtBL_Name"), "Gar\xC3\xA7on");
    EXPECT_EQ(p.store().lines("smUserMOD5_Main"), (std::vector<std::string>{"// Caf\xC3\xA9", "// Gar\xC3\xA7on"}));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("mixes two encodings: line 4 is not UTF-8"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("Every key is read so, and the file is kept as"), std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find("MOD70_Main.txt\" mixes two encodings: line 2"), std::string::npos) << messages[1];

    // The save keeps both as they were before it writes them anew.
    save(p);
    EXPECT_EQ(bytesOf(dir / "brackwell.ini.unreadable"), mixed);
    EXPECT_TRUE(std::filesystem::exists(dir / "brackwell_MOD70_Main.txt.unreadable"));
    Project next;
    // The save wrote both files anew in a single encoding, so the next load finds nothing to
    // report and the names are still right.
    EXPECT_TRUE(load(next).empty());
    EXPECT_EQ(next.store().text("LMDEdtTitle"), "Caf\xC3\xA9 Noir");
    EXPECT_EQ(next.store().text("edtBL_Name"), "Gar\xC3\xA7on");
}

TEST_F(SettingsFileTest, ASettingsFileThatCannotBeReadIsKeptBeforeTheSave)
{
    // The length is given because the text holds NUL bytes, at which a plain C string would end.
    // The literal is split after \x7F since the E that follows is also a hex digit and would be
    // taken into the escape.
    const std::string binary("\x7F" "ELF\x02\x01\x01\0\0\0[Title]\ntitla_1=x\n\xFF\xFF", 28);
    // One byte more than the largest file that is read.
    const std::string huge(kLargestReadableFile + 1, ' ');
    for (const std::string& bytes : {binary, std::string("just some words\n"), huge}) {
        writeIni(bytes);
        Project p;
        const auto messages = load(p);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("brackwell.ini"), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find("brackwell.ini.unreadable"), std::string::npos) << messages[0];
        // The binary bytes contain a [Title] section with a key, but nothing may be taken from a
        // file that is refused, so the title is the default.
        EXPECT_EQ(p.store().text("LMDEdtTitle"), "My Script");

        save(p);
        save(p);  // the second save replaces a file it wrote itself
        // The kept copy must still hold the first bytes after two saves. Had the second save put
        // its own file aside, the original would be lost or a second copy would appear.
        EXPECT_EQ(bytesOf(dir / "brackwell.ini.unreadable"), bytes);
        EXPECT_FALSE(std::filesystem::exists(dir / "brackwell.ini.unreadable.2"));
        Project again;
        EXPECT_TRUE(load(again).empty());
        // Lets the next round start without a kept copy, so the name ending in .unreadable is free
        // again.
        std::filesystem::remove(dir / "brackwell.ini.unreadable");
    }

    // A companion file too large to read, or a selected-mods file with a line
    // that is no code, is kept the same way.
    writeBytes(dir / "brackwell.txt", "1\r\nRapid\r\n8\r\n");
    writeBytes(dir / "brackwell_OptM61.txt", huge);
    Project p;
    EXPECT_EQ(load(p).size(), 1u);
    // The settings saved by the loop above have this switch off, and it is turned on only after
    // the load. The save then has brackwell.txt to write, over a file whose line "Rapid" is no
    // code, and must put that file aside first.
    p.store().setOn("led_SaveSelctedMODS", true);
    save(p);
    EXPECT_EQ(bytesOf(dir / "brackwell.txt.unreadable"), "1\r\nRapid\r\n8\r\n");
    EXPECT_EQ(std::filesystem::file_size(dir / "brackwell_OptM61.txt.unreadable"), huge.size());
    // The list was too large to read and started empty, so an empty list is what the save writes
    // in its place.
    EXPECT_EQ(bytesOf(dir / "brackwell_OptM61.txt"), "");
}

// The settings file is replaced by one without [MEMO_SAVE_COUNT], while the companions stay on
// disk. The load must read them all the same: if it took the missing count for "no companions",
// the next save would write empty texts over the user's code.
TEST_F(SettingsFileTest, CodeTextsSurviveASettingsFileWithoutItsCount)
{
    Project before;
    before.store().setItems("lb_OptionsM61", {"OFF", "Fast"});
    before.store().setItems("smUserMOD5_Main", {"a = 1;"});
    save(before);
    // Written by hand, or cut short: no companion count.
    writeIni("[Title]\r\ntitla_1=Hand made\r\n");

    Project p;
    EXPECT_TRUE(load(p).empty());
    EXPECT_EQ(p.store().text("LMDEdtTitle"), "Hand made");
    EXPECT_EQ(p.store().items("lb_OptionsM61"), (std::vector<std::string>{"OFF", "Fast"}));
    EXPECT_EQ(p.store().lines("smUserMOD5_Main"), std::vector<std::string>{"a = 1;"});
    save(p);
    EXPECT_EQ(bytesOf(dir / "brackwell_MOD70_Main.txt"), "a = 1;\r\n");
    EXPECT_EQ(bytesOf(dir / "brackwell_OptM61.txt"), "OFF\r\nFast\r\n");
}

TEST_F(SettingsFileTest, ASaveWaitsWhileAnotherHoldsTheLock)
{
    Project p;
    p.store().setText("LMDEdtTitle", "Second");
    // Held in an optional so that the lock can be given back at a chosen point, before the end of
    // the test.
    std::optional<SettingsLock> held;
    held.emplace(where());
    // Written by one thread and read by the other, so it has to be atomic.
    std::atomic<bool> saved = false;
    std::thread other([&] {
        save(p);
        saved = true;
    });
    // Gives the other thread time to reach the lock. If it starts late, the checks below still
    // pass, so a slow machine cannot make the test fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(saved);  // it cannot get past the lock
    EXPECT_FALSE(std::filesystem::exists(where().settingsFile));
    // The lock must be released before the join: the other thread waits for it inside the save,
    // and joining first would make both wait for ever.
    held.reset();
    other.join();
    EXPECT_TRUE(saved);
    Project after;
    load(after);
    EXPECT_EQ(after.store().text("LMDEdtTitle"), "Second");
}

TEST_F(SettingsFileTest, AnUnreadableSettingsFileIsReportedAndReadsAsEmpty)
{
    // A folder where the file should be cannot be opened as a file, whatever rights the user has.
    // The load reports it and goes on with defaults, while the save must throw, since it has
    // nowhere to write.
    std::filesystem::create_directory(where().settingsFile);
    Project p;
    const auto messages = load(p);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("brackwell.ini"), std::string::npos);
    EXPECT_EQ(p.store().text("EdtAlingText"), "20");
    EXPECT_THROW(save(p), UserError);
}

// One good save is followed by changes and a save whose writer gives up halfway. Both the settings
// file and the list of mods must be as the first save left them, and no temporary file may stay
// behind.
TEST_F(SettingsFileTest, ASaveThatFailsMidwayLeavesThePreviousFilesIntact)
{
    Project p;
    p.store().setOn("led_SaveSelctedMODS", true);
    p.store().click("ledRCode_1");
    save(p);
    const std::string settingsBefore = bytesOf(where().settingsFile);
    const std::string modsBefore = bytesOf(dir / "brackwell.txt");

    p.store().setText("LMDEdtTitle", "Changed");
    p.store().click("ledRCode_2");
    // Passes on the first half of the bytes and then returns false, as a disk that fills up would.
    // Half a file really gets written, so the old one survives only if the save works on a
    // temporary file first.
    const ByteWriter failsAfterSomeBytes = [](std::string_view bytes, const ByteSink& sink) {
        sink(bytes.substr(0, bytes.size() / 2));
        return false;
    };
    try {
        saveSettings(p, where(), failsAfterSomeBytes);
        // Reached only if no exception came.
        FAIL() << "the failed save was not reported";
    } catch (const UserError& e) {
        EXPECT_NE(std::string(e.what()).find("brackwell.ini"), std::string::npos) << e.what();
    }
    EXPECT_EQ(bytesOf(where().settingsFile), settingsBefore);
    // The second mod was clicked before the failed save, so this would differ if the companion had
    // been written although the settings file failed.
    EXPECT_EQ(bytesOf(dir / "brackwell.txt"), modsBefore);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST(SettingsLocation, NoCompanionIsTheSettingsFileItself)
{
    // Normally a companion's ending takes the place of the extension. For my.txt the ending ".txt"
    // would then name the settings file itself, so the full name is kept and the ending added.
    // Capital letters make no difference, and a name without an extension just gets the ending.
    EXPECT_EQ(settingsAt("/a/my.txt").file(".txt"), "/a/my.txt.txt");
    EXPECT_EQ(settingsAt("/a/my.TXT").file("_OptM61.txt"), "/a/my.TXT_OptM61.txt");
    EXPECT_EQ(settingsAt("/a/my").file(".txt"), "/a/my.txt");

    // Saving twice with the selected mods kept loses nothing.
    TempFolder dir;
    const SettingsLocation where = settingsAt(dir / "my.txt");
    Project before;
    before.store().setOn("led_SaveSelctedMODS", true);
    before.store().setText("LMDEdtTitle", "Mine");
    before.store().click("ledRCode_1");
    // The mods go to my.txt.txt. If they went to my.txt, settings and codes would overwrite each
    // other, and the second save would work from a damaged file.
    saveSettings(before, where);
    saveSettings(before, where);
    Project after;
    EXPECT_TRUE(loadSettings(after, where).empty());
    EXPECT_EQ(after.store().text("LMDEdtTitle"), "Mine");
    EXPECT_EQ(after.store().items("LB_Mods"), std::vector<std::string>{"1"});
}

TEST(SettingsLocation, CompanionFilesShareTheSettingsFileName)
{
    const SettingsLocation at = settingsAt("/some/where/brackwell.ini");
    EXPECT_EQ(at.file(".txt"), "/some/where/brackwell.txt");
    EXPECT_EQ(at.file("_MOD1_main.txt"), "/some/where/brackwell_MOD1_main.txt");
}

// The marker file in the folder of the executable decides: with it the settings lie beside the
// program, without it in the user's configuration folder. An executable in a folder that does not
// exist is treated as an installed one.
TEST(SettingsLocation, BesideTheProgramOnlyInItsBuildFolder)
{
    TempFolder config, build, installed;
    writeBytes(build / kBuildFolderMarker, "");
    std::filesystem::create_directories(installed / "bin");

    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied at once, because the pointer from getenv may no longer be valid after setenv.
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    struct Case {
        std::filesystem::path executable, settingsFile;
    } cases[] = {
        {build / "brackwell-cli", build / "brackwell.ini"},
        // Installed, even in a folder the user may write: the user's configuration folder.
        {installed / "bin" / "brackwell", config / "brackwell" / "brackwell.ini"},
        {"/no/such/folder/brackwell", config / "brackwell" / "brackwell.ini"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(programSettings(c.executable).settingsFile, c.settingsFile) << c.executable;
    // The environment belongs to the whole test process, so it is put back for the tests that
    // follow. A variable that was not set before is removed, which is not the same as leaving it
    // empty.
    old ? setenv("XDG_CONFIG_HOME", saved.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    // Asking for the location also creates the configuration folder, so that a later save can
    // write there.
    EXPECT_TRUE(std::filesystem::is_directory(config / "brackwell"));
    EXPECT_FALSE(std::filesystem::exists(installed / "bin" / "brackwell.ini"));
}

// A companion that is no text (UTF-16 without its mark, NUL bytes, a
// picture) is told and kept aside before the save writes it anew, as the
// settings file is.
TEST_F(SettingsFileTest, CompanionFilesThatAreNoTextAreToldAndKept)
{
    // The lengths count the NUL bytes, which would otherwise cut the texts short. The first
    // literal is split before the 1, since \0 followed by a digit would be read as one octal
    // escape.
    const std::pair<const char*, std::string> companions[] = {
        {"_MOD70_Main.txt", std::string("a\0 \0=\0 \0" "1\0;\0", 12)},
        {"_OptM61.txt", std::string("OFF\r\n\0\0\0ON\r\n", 12)},
        {"_Choices.txt", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)},
    };
    for (const auto& [ending, bytes] : companions)
        writeBytes(where().file(ending), bytes);
    Project p;
    const auto messages = load(p);
    // The messages come in the order the files are read, not in that of the table: the option list
    // is first, then the code text, then the choices.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_NE(messages[1].find("brackwell_MOD70_Main.txt\" is not a text file. MAIN BLOCK CODE, User MOD 70 starts "
                               "empty. The file is kept as \""),
              std::string::npos) << messages[1];
    EXPECT_NE(messages[2].find("brackwell_Choices.txt\" is not a text file. The settings it keeps start from their "
                               "defaults, and the file is kept as"),
              std::string::npos) << messages[2];
    EXPECT_TRUE(p.store().items("lb_OptionsM61").empty());
    save(p);
    for (const auto& [ending, bytes] : companions) {
        EXPECT_EQ(bytesOf(where().file(std::string(ending) + ".unreadable")), bytes) << ending;
        // The companion itself was written anew, so the old bytes now live only in the copy.
        EXPECT_NE(bytesOf(where().file(ending)), bytes) << ending;
    }
    // After the save all three companions are text again, so a second start has nothing to tell.
    Project again;
    EXPECT_TRUE(load(again).empty());
}

// "[Title" lost its "]": the keys under it are not read, which is told; the
// others are, and the file is kept before the save writes the title anew.
TEST_F(SettingsFileTest, ASectionNameWithoutItsBracketIsToldAndTheFileKept)
{
    // The key above the broken name still counts, so opt_1 gives 33. The titla_1 below belongs to
    // no section that can be told for certain and is left unread, so the title stays at its
    // default.
    const std::string bytes = "[Settings]\r\nopt_1=33\r\n[Title\r\ntitla_1=Kept aside\r\n";
    writeIni(bytes);
    Project p;
    const auto messages = load(p);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("has a section name without its closing \"]\" on line 3 ('[Title'): the keys under it "
                               "are not read. The other keys are read, and the file is kept as \""),
              std::string::npos) << messages[0];
    EXPECT_EQ(p.store().text("EdtAlingText"), "33");
    EXPECT_EQ(p.store().text("LMDEdtTitle"), "My Script");
    save(p);
    EXPECT_EQ(bytesOf(dir / "brackwell.ini.unreadable"), bytes);
}

#ifndef _WIN32
TEST_F(SettingsFileTest, ASettingsFileThatIsALoopOfLinksIsTold)
{
    // Each link names the other, and a relative target is looked up in the folder of the link, so
    // following them never ends at a file. The load tells this and starts from the defaults, while
    // the save throws because there is no file to replace.
    std::filesystem::create_symlink("b.ini", dir / "a.ini");
    std::filesystem::create_symlink("a.ini", dir / "b.ini");
    Project p;
    const auto messages = loadSettings(p, settingsAt(dir / "a.ini"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("a.ini\" is a loop of symbolic links, which leads to no file. The settings start from "
                               "their defaults."),
              std::string::npos) << messages[0];
    EXPECT_THROW(saveSettings(p, settingsAt(dir / "a.ini")), UserError);
}
#endif

/*
 * Checks the user mods from their settings to the finished script. Most tests fill the store of a
 * fresh Project and compare what a single block writer emits, through rawLines, with the exact
 * lines expected. Others generate the whole script and run the checker over it, since declarations
 * and their uses meet only there. The rest covers the option lists: the editor's buttons, the
 * skeleton code made from a list, list files, and saving and loading with the settings. A mod is
 * known by its code, such as 56, while its settings and closing comment may carry another number,
 * such as 1.
 */
#include "ModBlocks.h"
#include "ScriptLines.h"
#include "TempFolder.h"

#include "base/Errors.h"
#include "description/Catalogue.h"
#include "files/SettingsLocation.h"
#include "formats/SavedFiles.h"
#include "formats/SettingsFile.h"
#include "sim/Compiler.h"
#include "usermods/UserMods.h"

#include <gtest/gtest.h>

using namespace brackwell;

namespace {

using Lines = std::vector<std::string>;

const std::string kSeparator = "        //===========================================";

// The lines one writer writes, blanks included.
Lines rawLines(const Store& store, BlockWriter writer)
{
    // Registry, writer and context are new in each call, so two calls on one store do not affect
    // each other. The mods switched on and the role symbols are taken from the store here, so a
    // test has to change its settings before calling.
    Registry registry;
    ScriptWriter out;
    ScriptContext ctx{store, registry, out, modtest::switchedOnMods(store), roleSymbols(store)};
    writer(ctx);
    Lines lines = out.take();
    return lines;
}

// Picks out the closing line of each block with its indentation, which is enough to tell which
// mods were written and in what order.
Lines closingComments(const Lines& lines)
{
    Lines out;
    for (const std::string& l : lines)
        if (l.find("}// end user MOD ") != std::string::npos)
            out.push_back(l);
    return out;
}

// s refers to the store inside p, so it has to be declared after it.
struct UserModsTest : ::testing::Test {
    Project p;
    Store& s = p.store();
};

} // namespace

TEST_F(UserModsTest, MainBlockCodeIsGuardedByTheToggleWithExactBlanks)
{
    s.setOn("ledRCode_56", true);
    s.setItems("smUserMOD1_Main", {"a = 1;"});
    // Blanks are part of what is checked: 22 follow the heading, one follows the opening brace,
    // and the user's line gets two tabs and eight blanks in front.
    EXPECT_EQ(rawLines(s, writeUserModMainBlocks),
              (Lines{kSeparator, "        //   MOD 56" + std::string(22, ' '), kSeparator,
                     "        if( var_mod56_onoff ) { ", "\t\t        a = 1;", "        }// end user MOD 1"}));

    // Without code the guard opens and closes at once.
    s.setItems("smUserMOD1_Main", {});
    const Lines empty = rawLines(s, writeUserModMainBlocks);
    // Three heading lines, the guard and its closing line.
    ASSERT_EQ(empty.size(), 5u);
    EXPECT_EQ(empty[3], "        if( var_mod56_onoff ) { ");
    EXPECT_EQ(empty[4], "        }// end user MOD 1");
}

TEST_F(UserModsTest, EveryUserModInItsOrderWithItsOwnToggleAndNumber)
{
    for (const UserMod& m : userMods())
        s.setOn(modSwitchName(m.code), true);
    // Mod 62 can take both its variable and its heading from settings. The block checked below
    // must show my_toggle where the others have a name such as var_mod56_onoff.
    s.setText("edtMod_2var", "my_toggle");
    s.setText("edtMOD_62", "Two Vars");
    const Lines lines = rawLines(s, writeUserModMainBlocks);
    Lines expected;
    for (const char* n : {"1", "2", "3", "4", "5", "6", "7", "8", "61", "62", "64", "65", "68"})
        expected.push_back(std::string("        }// end user MOD ") + n);
    EXPECT_EQ(closingComments(lines), expected);
    EXPECT_TRUE(trimmedlines::runOf(lines, {"        //   Two Vars" + std::string(22, ' '), kSeparator,
                                            "        if( my_toggle ) { ", "        }// end user MOD 62"}));

    // The number in the closing comment belongs to the mod and is not counted from those switched
    // on: without mod 56 the list starts at 2, not at 1.
    s.setOn("ledRCode_56", false);
    EXPECT_EQ(closingComments(rawLines(s, writeUserModMainBlocks)).front(), "        }// end user MOD 2");
}

TEST_F(UserModsTest, AfkInGameSwitchAddsItsToggleBlockAndDeclaresTheFlag)
{
    s.setOn("ledRCode_68", true);
    s.setOn("led_OnOffInGame68", true);
    // First the wording without indentation, then the same block again with its blanks. The toggle
    // block comes before the guarded code and has a guard of its own, so the flag can be switched
    // even when the mod has no main code.
    const Lines on = modtest::bare(rawLines(s, writeUserModMainBlocks));
    EXPECT_EQ(on, (Lines{"//===========================================", "//   AFK MOD",
                         "//===========================================", "if(var_mod68_onoff) {",
                         "if(get_ival(PS4_L2) && event_press(PS4_UP)){", "KS_Toggle_AFK = !KS_Toggle_AFK;",
                         "set_rumble_tipe(KS_Toggle_AFK);",
                         "display_MOD_status(KS_Toggle_AFK,sizeof(MOD68_AFK)- 1,MOD68_AFK[0]);",
                         "set_val(PS4_UP,0);", "}", "}", "if( var_mod68_onoff ) {", "}// end user MOD 68"}));
    const Lines raw = rawLines(s, writeUserModMainBlocks);
    // The three heading lines are skipped; the next eight are the toggle block.
    EXPECT_EQ(Lines(raw.begin() + 3, raw.begin() + 11),
              (Lines{"        if(var_mod68_onoff) { ",
                     "            if(get_ival(PS4_L2) && event_press(PS4_UP)){   ",
                     "                 KS_Toggle_AFK = !KS_Toggle_AFK;          ",
                     "                 set_rumble_tipe(KS_Toggle_AFK); ",
                     "                 display_MOD_status(KS_Toggle_AFK,sizeof(MOD68_AFK)- 1,MOD68_AFK[0]);",
                     "                 set_val(PS4_UP,0);", "            }               ", "        }               "}));

    // A click reverses the switch, so it has to be off beforehand for the mod to end up on.
    s.setOn("ledRCode_68", false);
    s.click("ledRCode_68");
    s.setItems("smUserM68_Funct", {"int afk_step;"});
    // The declaration of the flag must stand directly before the user's own function code, as
    // runOf accepts no line in between.
    EXPECT_TRUE(trimmedlines::runOf(modtest::bare(scripttest::generate(s)), {"int KS_Toggle_AFK = TRUE;", "int afk_step;"}));

    // Without the in-game switch the flag is not needed, and with the function code emptied as
    // well the function writer has nothing left to write.
    s.setOn("led_OnOffInGame68", false);
    s.setItems("smUserM68_Funct", {});
    const Lines off = rawLines(s, writeUserModMainBlocks);
    EXPECT_EQ(off.size(), 5u);
    EXPECT_EQ(off[3], "        if( var_mod68_onoff ) { ");
    EXPECT_TRUE(rawLines(s, writeFirstUserModFunctions).empty());
}

// The flag is declared once, by the generator only when nothing else in the
// script declares that name.
TEST_F(UserModsTest, AfkFlagIsDeclaredOnceWhateverDeclaresIt)
{
    struct Case {
        const char* what;
        const char* flag;
        // Mods switched on besides 68.
        std::vector<int> mods;
        // The setting that receives the code, which decides in what part of the script the rival
        // declaration stands.
        const char* setting;
        Lines code;
        int declaredTrue;  // lines "int <flag> = TRUE;"
        bool readOnly = false;  // the user made the flag a constant, which the toggle cannot switch
    };
    // A declaration counts whatever its type and even when it is continued on the next line after
    // a comma, as in "split". One inside a comment does not count, so the generator still has to
    // add its own. In "generator" the flag takes the name of a variable that mod 52 declares, and
    // one declaration must serve both.
    const Case cases[] = {
        {"none", "KS_Toggle_AFK", {}, "smUserM68_Funct", {"int afk_step;"}, 1},
        {"int8", "KS_Toggle_AFK", {}, "smUserM68_Funct", {"int8 KS_Toggle_AFK;"}, 0},
        {"const", "KS_Toggle_AFK", {}, "smUserM68_Funct", {"const int KS_Toggle_AFK = 1;"}, 0, true},
        {"define", "KS_Toggle_AFK", {}, "smUserM68_Funct", {"define KS_Toggle_AFK = 1;"}, 0, true},
        {"split", "KS_Toggle_AFK", {}, "smUserM68_Funct", {"int afk_step,", "    KS_Toggle_AFK = FALSE; // mine"}, 0},
        {"comment", "KS_Toggle_AFK", {}, "smUserM68_Funct", {"// int KS_Toggle_AFK;", "/* int KS_Toggle_AFK; */"}, 1},
        {"existing", "KS_Toggle_AFK", {}, "SyMemoVariables", {"int KS_Toggle_AFK;"}, 0},
        {"other user mod", "KS_Toggle_AFK", {56}, "smUserMOD1_Funct", {"int KS_Toggle_AFK;"}, 0},
        {"generator", "QT_TimedFinish", {52}, "smUserM68_Funct", {}, 1},  // mod 52's own
    };
    for (const Case& c : cases) {
        // A new project for each case, since the switches and code of the one before would
        // otherwise still be set.
        Project project;
        Store& store = project.store();
        store.click("ledRCode_68");
        for (int code : c.mods)
            store.click(modSwitchName(code));
        store.setOn("led_OnOffInGame68", true);
        store.setOn("led_ExistingScript", true);
        store.setText("edtAFK_KS_Toggle", c.flag);
        store.setItems(c.setting, c.code);
        const Lines script = scripttest::generate(store);
        const std::string findings = modtest::checkerFindings(script);
        // The toggle block assigns to the flag, so a constant of that name must lead to this
        // finding. In the other cases the script has to pass without findings.
        if (c.readOnly)
            EXPECT_NE(findings.find("'KS_Toggle_AFK' is read-only"), std::string::npos) << c.what << findings;
        else
            EXPECT_EQ(findings, "") << c.what;
        EXPECT_EQ(modtest::count(modtest::bare(script), std::string("int ") + c.flag + " = TRUE;"), c.declaredTrue)
            << c.what;
        EXPECT_FALSE(modtest::contains(script, "\x02")) << c.what;
    }
}

TEST_F(UserModsTest, FunctionCodeGoesInAsItStandsAtItsTwoPlaces)
{
    for (const UserMod& m : userMods()) {
        s.setOn(modSwitchName(m.code), true);
        // The first line is the mod's code, a marker that shows whose text came out where. The
        // second has blanks and a tab at its ends, which would be lost if the lines were trimmed
        // or indented.
        s.setItems(m.functionCode, {std::to_string(m.code), "  \tkept as typed  "});
    }
    s.setItems("smUserMOD5_Funct", {});  // mod 70 adds nothing
    Lines first, other;
    for (int code : {56, 57, 68})
        first.insert(first.end(), {std::to_string(code), "  \tkept as typed  "});
    // The order is not numeric: 59 comes after 73. Mod 70 is missing because its code was emptied
    // above, and an empty text must not leave a blank line.
    for (int code : {58, 71, 72, 73, 59, 61, 62, 64, 65})
        other.insert(other.end(), {std::to_string(code), "  \tkept as typed  "});
    EXPECT_EQ(rawLines(s, writeFirstUserModFunctions), first);
    EXPECT_EQ(rawLines(s, writeOtherUserModFunctions), other);
    // Ties the writers to their rows in the tables, so a writer that ends up in another row is
    // noticed even though its lines are still right.
    EXPECT_EQ(modtest::rowWriter(comboTable(), 43), &writeFirstUserModFunctions);
    EXPECT_EQ(modtest::rowWriter(comboTable(), 45), &writeOtherUserModFunctions);
    EXPECT_EQ(modtest::rowWriter(mainBlockTable(), 13), &writeUserModMainBlocks);
}

TEST_F(UserModsTest, GenerateMainBlockWritesOneSkeletonPerOption)
{
    s.setItems("lb_OptionsM70", {"OFF", "Fast"});
    // The text of another mod, filled to show that the call writes to the code of mod 70 alone.
    s.setItems("smUserMOD6_Main", {"untouched"});
    generateMainBlock(s, 70);
    // An option takes five lines, and its position in the list is the value compared: OFF is 0 and
    // Fast is 1.
    const std::string eq17(17, '='), eq15(15, '='), eq44(44, '=');
    EXPECT_EQ(s.lines("smUserMOD5_Main"),
              (Lines{"// " + eq17 + " OPTION : 0 OFF " + eq15, "if(var_mod70_onoff == 0){", "// code for ", "}// end ",
                     "// " + eq44, "// " + eq17 + " OPTION : 1 Fast " + eq15, "if(var_mod70_onoff == 1){",
                     "// code for ", "}// end ", "// " + eq44}));
    // The same first line written out in full, so that a wrong count in the fill strings above
    // cannot go unnoticed.
    EXPECT_EQ(s.lines("smUserMOD5_Main")[0], "// ================= OPTION : 0 OFF ===============");
    EXPECT_EQ(s.lines("smUserMOD6_Main"), Lines{"untouched"});

    // An empty list leaves the code as it was.
    s.setItems("smUserMOD1_Main", {"mine"});
    generateMainBlock(s, 56);
    EXPECT_EQ(s.lines("smUserMOD1_Main"), Lines{"mine"});
}

TEST_F(UserModsTest, OptionEditorButtons)
{
    const std::string list = "lb_OptionsM61";
    EXPECT_EQ(s.text("edtOptM61"), "Option 1");
    // Adds the name that stands in the edit field, here the default just checked, and leaves no
    // entry selected, so there is nothing to modify.
    EXPECT_EQ(addOption(s, 61), ModifyButton::Disabled);
    s.setText("edtOptM61", "");
    addOption(s, 61);
    addOption(s, 61);  // empty and repeated names are kept
    EXPECT_EQ(s.items(list), (Lines{"Option 1", "", ""}));

    // Nothing selected: refused, the list stays.
    for (auto action : {chooseOption, modifyOption, deleteOption})
        EXPECT_THROW(action(s, 61), UserError);
    EXPECT_EQ(s.items(list), (Lines{"Option 1", "", ""}));

    s.setIndex(list, 0);
    EXPECT_EQ(chooseOption(s, 61), ModifyButton::Enabled);
    EXPECT_EQ(s.text("edtOptM61"), "Option 1");
    s.setText("edtOptM61", "Slow");
    // The edited name replaces the selected entry, which stays selected, so a further change can
    // follow at once.
    EXPECT_EQ(modifyOption(s, 61), ModifyButton::Enabled);
    EXPECT_EQ(s.items(list), (Lines{"Slow", "", ""}));
    EXPECT_EQ(s.index(list), 0);

    s.setIndex(list, 1);
    // Deleting clears the selection, and with it goes the entry that the Modify button would act
    // on.
    EXPECT_EQ(deleteOption(s, 61), ModifyButton::Disabled);
    EXPECT_EQ(s.items(list), (Lines{"Slow", ""}));
    EXPECT_EQ(s.index(list), -1);
    EXPECT_EQ(deleteAllOptions(s, 61), ModifyButton::Unchanged);
    EXPECT_TRUE(s.items(list).empty());
    EXPECT_TRUE(s.items("lb_OptionsM62").empty());
}

TEST_F(UserModsTest, ChosenOptionNamesFollowTheNameLengthRule)
{
    s.setItems("lb_OptionsM57", {"A name far too long for the device's menu line"});
    s.setIndex("lb_OptionsM57", 0);
    chooseOption(s, 57);
    // The edit field gets a shortened name while the list keeps the full one. Comparing the sizes
    // keeps the test independent of the exact limit.
    EXPECT_LT(s.text("edtOptM57").size(), s.items("lb_OptionsM57")[0].size());
}

TEST_F(UserModsTest, OptionListFilesMoveAListToAnotherMod)
{
    TempFolder dir;
    const auto file = dir / "options.kesto";
    s.setItems("lb_OptionsM64", {"Off", "Slow", "Fast"});
    saveOptionList(s, 64, file);
    // One name to a line, and CR LF after the last one too.
    EXPECT_EQ(bytesOf(file), "Off\r\nSlow\r\nFast\r\n");

    s.setItems("lb_OptionsM72", {"old"});
    // The selection points into the old list. Loading has to clear it, or it would stand for an
    // entry the user never chose.
    s.setIndex("lb_OptionsM72", 0);
    loadOptionList(s, 72, file);
    EXPECT_EQ(s.items("lb_OptionsM72"), (Lines{"Off", "Slow", "Fast"}));
    EXPECT_EQ(s.index("lb_OptionsM72"), -1);

    try {
        loadOptionList(s, 72, dir / "missing.kesto");
        ADD_FAILURE() << "a missing file was not reported";
    } catch (const UserError& e) {
        EXPECT_NE(std::string(e.what()).find("missing.kesto"), std::string::npos) << e.what();
    }
    // A failed load must leave the list as it was, so the file has to be read before the old
    // entries are given up.
    EXPECT_EQ(s.items("lb_OptionsM72"), (Lines{"Off", "Slow", "Fast"}));
}

// The code texts and the option lists of 61, 62, 64 and 68 live in the
// companion files of the settings file; the other option lists start empty.
TEST_F(UserModsTest, CodeAndOptionListsSurviveARestart)
{
    TempFolder dir;
    const SettingsLocation where = settingsAt(dir / "brackwell.ini");
    for (const UserMod& m : userMods()) {
        // The mod's code in each text shows a mix-up between mods, and the tab at the start of the
        // second line shows whether leading blanks survive the files.
        s.setItems(m.mainCode, {"main " + std::to_string(m.code), "\tsecond"});
        s.setItems(m.functionCode, {"int f" + std::to_string(m.code) + ";"});
        s.setItems(optionListSetting(m.code), {"Off", std::to_string(m.code)});
    }
    s.setIndex("LMDListComboBox74", 3);  // the AFK mod's hold and press buttons
    s.setIndex("LMDListComboBox75", 16);
    saveSettings(p, where);

    // A second project plays the restart: it shares nothing with the first but the files in the
    // folder.
    Project after;
    EXPECT_TRUE(loadSettings(after, where).empty());
    EXPECT_EQ(after.store().index("LMDListComboBox74"), 3);
    EXPECT_EQ(after.store().index("LMDListComboBox75"), 16);
    for (const UserMod& m : userMods()) {
        // Adds the mod's code to the message of a failed check, which would otherwise not tell
        // which round it came from.
        SCOPED_TRACE(m.code);
        EXPECT_EQ(after.store().lines(m.mainCode), s.lines(m.mainCode));  // user mods 1 to 4 included
        EXPECT_EQ(after.store().lines(m.functionCode), s.lines(m.functionCode));
        // four in companion files of their own, the others in the choices file
        EXPECT_EQ(after.store().items(optionListSetting(m.code)), s.items(optionListSetting(m.code)));
    }
}

// Each user mod alone, with code of its own that uses a variable its function
// code declares, makes a script the studio would accept.
TEST_F(UserModsTest, ScriptOfEachUserModAlonePasses)
{
    for (const UserMod& m : userMods()) {
        // The in-game switch belongs to mod 68, so the other mods go through the loop once.
        for (bool inGame : {false, true}) {
            if (inGame && m.code != 68)
                continue;
            // A new project for each round keeps the mods apart; one left on from an earlier round
            // could supply a declaration that the present one lacks.
            Project project;
            Store& store = project.store();
            store.click(modSwitchName(m.code));
            store.setOn("led_OnOffInGame68", inGame);
            // The function code declares a variable and a combo, and the main code uses both. The
            // script passes only when the two texts reach it in places where these names are
            // known.
            store.setItems(m.functionCode, {"int user_count;", "combo user_cmb {", "    wait(40);", "}"});
            store.setItems(m.mainCode, {"user_count = user_count + 1;", "combo_run(user_cmb);"});
            // This code reads the flag without declaring it, so the round depends on the
            // declaration that the generator adds.
            if (inGame)
                store.setItems(m.mainCode, {"if(KS_Toggle_AFK) combo_run(user_cmb);"});
            const Lines script = scripttest::generate(store);
            // Problem lines count from 1, hence the subtraction when the offending line is quoted
            // from the script.
            for (const Problem& problem : checkScript(script))
                ADD_FAILURE() << "mod " << m.code << (inGame ? " in game" : "") << ", line " << problem.line << ": "
                              << problem.message << "\n    " << script.at(static_cast<size_t>(problem.line - 1));
        }
    }
}

/*
 * Checks the script text of the fire mods: the main blocks that decide when to fire, and the
 * combos with the flag declarations those blocks rely on. Single writers are run on a store whose
 * switches the test has set, and their lines are compared with expected ones. A large part
 * concerns the in-game toggle, whose switches decide both whether the toggle block is written and
 * whether its flag starts as TRUE or FALSE. The last tests generate whole scripts to check the
 * order of the blocks and that names are declared once when mods are combined.
 */
#include "ModBlocks.h"

#include "base/Errors.h"
#include "description/Catalogue.h"
#include "description/ConsoleTables.h"
#include "generator/Generator.h"
#include "mods/FireMods.h"
#include "mods/InGameToggle.h"
#include "sim/Compiler.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace brackwell;
using namespace modtest;

namespace {

const std::string kSlashes = "/////////////////////////////////////////";

// Builds the expected firing condition for a mode variable. Mode 1 needs fire without aim, mode 2
// needs both, and mode 3 needs fire whatever aim does. With fire held alone, modes 1 and 3 pass
// and mode 2 does not; mode 0 never passes.
std::string fireTest(const std::string& mode)
{
    return "if ((" + mode + " == 2 && get_ival(ADS_BTN) && get_ival(FIRE_BTN)) || (" + mode +
           " == 1 && get_ival(FIRE_BTN) && !get_ival(ADS_BTN)) || (" + mode + " == 3 && get_ival(FIRE_BTN))) {";
}

// The combined in-game toggle block with the default buttons XB1_A / XB1_UP
// (PS4_CROSS / PS4_UP on the default console).
Lines combinedToggle(const std::string& flag, const std::string& id, const std::string& press = "PS4_UP")
{
    // In this form the press button is cleared only in the run that sees hold and press together.
    // The nested form clears it for as long as the hold button is down.
    return {"if(get_ival(PS4_CROSS) && event_press(" + press + ")){",
            flag + " = !" + flag + ";",
            "set_rumble_tipe(" + flag + ");",
            "display_MOD_status(" + flag + ",sizeof(" + id + ")- 1," + id + "[0]);",
            "set_val(" + press + ",0);",
            "}"};
}

// The reference s needs p to be built first, so their order must stay. Each test gets its own
// project.
struct FireModTest : ::testing::Test {
    Project p;
    Store& s = p.store();
};

} // namespace

TEST_F(FireModTest, RapidFireWithItsInGameToggle)
{
    s.setOn("ledRCode_1", true);
    // This switch adds the toggle block. It is wrapped in its own test of rapidfire_onoff and
    // stands before the firing part, so a flag changed by the player already counts in the same
    // run.
    s.setOn("led_RF_OnOff", true);
    const Lines main = concat({banner("//   RAPID FIRE ON/OFF"),
                               {"if(rapidfire_onoff) {"},
                               combinedToggle("KS_RapidFire", "RAPIDFIRE"),
                               {"}", "if(rapidfire_onoff && KS_RapidFire ) {", kSlashes, fireTest("rapidfire_onoff"),
                                "combo_run(RAPID_FIRE_cmb);", "}", kSlashes, "}", ""}});
    EXPECT_EQ(written(s, writeRapidFire), main);
    // The flag starts FALSE because the toggle is on and the switch for its default state was not
    // set. The mod then stays quiet until the player presses the buttons.
    EXPECT_EQ(written(s, writeRapidFireCombo),
              (Lines{"int KS_RapidFire = FALSE;", "combo RAPID_FIRE_cmb {", "set_val(FIRE_BTN, 100);", "wait(RF_hold);",
                     "set_val(FIRE_BTN,   0);", "wait(RF_release);", "}"}));
}

TEST_F(FireModTest, WithoutTheInGameToggleTheFlagStartsTrue)
{
    s.setOn("ledRCode_1", true);
    const Lines main = written(s, writeRapidFire);
    EXPECT_EQ(main.at(3), "if(rapidfire_onoff && KS_RapidFire ) {");
    // Without a toggle nothing in the script could set the flag later, so a start at FALSE would
    // keep the mod off for good.
    EXPECT_EQ(written(s, writeRapidFireCombo).at(0), "int KS_RapidFire = TRUE;");
}

// Every fire mod with an in-game toggle, under every combination of its
// toggle switch and its default-state switch.
TEST_F(FireModTest, FlagDeclarationFollowsTheRuleOfEachMod)
{
    // One row per mod. The main writer and the combo writer are listed separately because the
    // first changes the flag and the second declares it.
    struct Case {
        int code;
        BlockWriter main, combos;
        const char* toggleSwitch;
        const char* defaultSwitch;  // empty: rule R3
        const char* flag;
    };
    // Mods 40, 41 and 42 share their two writers. Only one code is switched on at a time, so the
    // first combo line is still the declaration of the flag in question.
    const Case cases[] = {
        {1, writeRapidFire, writeRapidFireCombo, "led_RF_OnOff", "led_MOD1_OnOff", "KS_RapidFire"},
        {40, writeTimedFireMods, writeTimedFireCombos, "led_DF_OnOff", "led_MOD40_OnOff", "KS_DynamicFire"},
        {41, writeTimedFireMods, writeTimedFireCombos, "led_SmF_OnOff", "led_MOD41_OnOff", "KS_SmartFire"},
        {42, writeTimedFireMods, writeTimedFireCombos, "led_BurstF_OnOff", "led_MOD42_OnOff", "KS_BurstFire"},
        {75, writeAkimboRapidFire, writeAkimboRapidFireCombo, "led_AkimboOnOff", "led_MOD75_OnOff", "KS_AkimboRF"},
        {63, writeMod63, writeMod63Combos, "led_OnOff_63", "", "KS_RapidFire_mod63"},
    };
    for (const Case& c : cases) {
        for (bool toggle : {false, true}) {
            for (bool startOn : {false, true}) {
                // A new project for each combination, so no switch is left over from the one
                // before.
                Project q;
                Store& st = q.store();
                st.setOn("ledRCode_" + std::to_string(c.code), true);
                st.setOn(c.toggleSwitch, toggle);
                if (*c.defaultSwitch)
                    st.setOn(c.defaultSwitch, startOn);
                // FALSE is expected in one case only: the mod has a default-state switch, its
                // toggle is on and that switch is off. Mod 40 with its toggle on and no start
                // gives FALSE; mod 63 gives TRUE in all four combinations.
                const bool expected = !*c.defaultSwitch || !toggle || startOn;
                const std::string flag = c.flag;
                SCOPED_TRACE(flag + (toggle ? " toggle on" : " toggle off") + (startOn ? ", starts on" : ""));
                // The line that flips the flag must appear exactly once with the toggle and not at
                // all without it.
                EXPECT_EQ(count(written(st, c.main), flag + " = !" + flag + ";"), toggle ? 1 : 0);
                EXPECT_EQ(written(st, c.combos).at(0), "int " + flag + " = " + (expected ? "TRUE" : "FALSE") + ";");
            }
        }
    }
}

TEST(InGameToggle, RulesTwoAndThree)
{
    Project p;
    Store& s = p.store();
    // The toggle is borrowed from the rapid fire panel, so the two rapid fire switches below
    // control this made-up row.
    QuickToggle row{"KS_Test", "TEST", panels::kRapidFire.toggle, ToggleForm::Combined, "", "", FlagRule::R2};
    // Under R2 the flag follows the default-state switch alone, whether the toggle is on or off.
    // Under R3 it starts on even with that switch off.
    for (bool toggle : {false, true}) {
        s.setOn("led_RF_OnOff", toggle);
        s.setOn("led_MOD1_OnOff", false);
        row.rule = FlagRule::R2;
        EXPECT_FALSE(flagStartsOn(s, row));
        s.setOn("led_MOD1_OnOff", true);
        EXPECT_TRUE(flagStartsOn(s, row));
        row.rule = FlagRule::R3;
        s.setOn("led_MOD1_OnOff", false);
        EXPECT_TRUE(flagStartsOn(s, row));
    }
}

TEST(InGameToggle, NestedFormWithAWrapperThatClosesItself)
{
    Project p;
    Store& s = p.store();
    s.setOn("led_RF_OnOff", true);
    // The closing text of the wrapper already holds its brace, so the writer must not add another
    // one; the expected lines end with exactly this text.
    const QuickToggle row{"KS_jumpshot", "JUMPSHOT", panels::kRapidFire.toggle, ToggleForm::Nested,
                          "if(jumpshot_onoff) {", "}// jump shot", FlagRule::R1};
    Registry r;
    ScriptWriter out;
    ScriptContext ctx{s, r, out, {}, roleSymbols(s)};
    writeToggleBlock(ctx, row);
    // The press button is cleared after the inner block, still under the hold button. It therefore
    // stays blocked during the whole hold and not just in the run of the press.
    EXPECT_EQ(bare(out.script()),
              (Lines{"if(jumpshot_onoff) {", "if(get_ival(PS4_CROSS)){", "if(event_press(PS4_UP)){",
                     "KS_jumpshot = !KS_jumpshot;", "set_rumble_tipe(KS_jumpshot);",
                     "display_MOD_status(KS_jumpshot,sizeof(JUMPSHOT)- 1,JUMPSHOT[0]);", "}", "set_val(PS4_UP,0);",
                     "}", "}// jump shot"}));
}

TEST_F(FireModTest, HoldAndPressButtonsFollowTheConsole)
{
    s.setOn("ledRCode_1", true);
    s.setOn("led_RF_OnOff", true);
    // Only the item lists are exchanged and no new choice is made, so the same selections now read
    // XB1_A and XB1_UP instead of PS4_CROSS and PS4_UP.
    s.setItems("LMDListComboBox35", consoleTable(Console::XB1));
    s.setItems("LMDListComboBox36", consoleTable(Console::XB1));
    EXPECT_EQ(written(s, writeRapidFire).at(4), "if(get_ival(XB1_A) && event_press(XB1_UP)){");
}

TEST_F(FireModTest, DynamicSmartAndBurstFireEachAlone)
{
    // The three mods share one template; these are the names that differ. Dynamic fire also has
    // two lines of its own, added below for code 40.
    struct Case {
        int code;
        const char* title;
        const char* mode;
        const char* flag;
        const char* combo;
        const char* hold;
        const char* rest;
    };
    const Case cases[] = {
        {40, "//   DYNAMIC FIRE", "dynamic_fire_onoff", "KS_DynamicFire", "DynaFire", "dynamicF_hold", "dynamic_wait"},
        {41, "//   SMART FIRE", "smart_fire_onoff", "KS_SmartFire", "SmartFire_cmb", "smartF_hold", "smartF_rest"},
        {42, "//   BURST FIRE", "burst_fire_onoff", "KS_BurstFire", "BurstFire_cmb", "burstF_hold", "burstF_rest"},
    };
    for (const Case& c : cases) {
        Project q;
        Store& st = q.store();
        st.setOn("ledRCode_" + std::to_string(c.code), true);
        const std::string mode = c.mode, flag = c.flag, combo = c.combo;
        Lines body = {"if (" + mode + " && " + flag + ") {", fireTest(mode)};
        // The pause is worked out from how far the trigger is pulled. With dynamicF_rest at 40, a
        // full pull of 100 gives 400 - 300 = 100 and a half pull gives 400 - 150 = 250, so a
        // deeper pull fires faster.
        if (c.code == 40)
            body.push_back("dynamic_wait = dynamicF_rest * 10 - (get_ival(FIRE_BTN) * 3);");
        body.insert(body.end(), {"combo_run(" + combo + ");", "} else {", "combo_stop(" + combo + ");", "}", "}", ""});
        EXPECT_EQ(written(st, writeTimedFireMods), concat({banner(c.title), body})) << c.code;

        // The toggles are off in these projects, so the flags start TRUE.
        Lines combos = {"int " + flag + " = TRUE;"};
        // The pause is a computed variable for this mod, so it has to be declared before the combo
        // that waits on it.
        if (c.code == 40)
            combos.push_back("int dynamic_wait;");
        combos.insert(combos.end(), {"combo " + combo + " {", "set_val(FIRE_BTN,100);", "wait(" + std::string(c.hold) + ");",
                                     "set_val(FIRE_BTN,0);", "wait(" + std::string(c.rest) + ");", "}"});
        EXPECT_EQ(written(st, writeTimedFireCombos), combos) << c.code;
    }
}

TEST_F(FireModTest, TimedFireModsKeepTheirOrder)
{
    // The mods are switched on in a mixed order on purpose: the order of the blocks must come from
    // the writer, not from the order of selection.
    for (int code : {42, 40, 41})
        s.setOn("ledRCode_" + std::to_string(code), true);
    const Lines main = written(s, writeTimedFireMods);
    const auto at = [&](const std::string& l) { return std::find(main.begin(), main.end(), l) - main.begin(); };
    EXPECT_LT(at("//   DYNAMIC FIRE"), at("//   SMART FIRE"));
    EXPECT_LT(at("//   SMART FIRE"), at("//   BURST FIRE"));
}

TEST_F(FireModTest, AkimboFireAndAkimboRapidFire)
{
    // Either trigger pulls the other one. Both conditions ask for the other trigger to be
    // released, so when the player holds both, the real values are left alone.
    EXPECT_EQ(written(s, writeAkimboFire),
              concat({banner("//   AKIMBO FIRE"),
                      {"if(akimbo_onoff ) {", "if(get_ival(FIRE_BTN) && !get_ival(ADS_BTN)) set_val(ADS_BTN,100);", "",
                       "if(get_ival(ADS_BTN) && !get_ival(FIRE_BTN)) set_val(FIRE_BTN,100);", "}", ""}}));

    // The toggle here has the nested form and PS4_LEFT as its press button, unlike rapid fire with
    // PS4_UP.
    s.setOn("led_AkimboOnOff", true);
    EXPECT_EQ(written(s, writeAkimboRapidFire),
              concat({banner("//   AKIMBO RAPID FIRE"),
                      {"if(akimbo_rf_onoff ) {", "if(get_ival(PS4_CROSS)){", "if(event_press(PS4_LEFT)){",
                       "KS_AkimboRF = !KS_AkimboRF;", "set_rumble_tipe(KS_AkimboRF);",
                       "display_MOD_status(KS_AkimboRF,sizeof(AKIMBO_RF)- 1,AKIMBO_RF[0]);", "}",
                       "set_val(PS4_LEFT,0);", "}", "}", "if(akimbo_rf_onoff && KS_AkimboRF ) {",
                       "if(get_ival(FIRE_BTN) && !get_ival(ADS_BTN)) combo_run(AKIMBO_RF_cmb);", "",
                       "if(get_ival(ADS_BTN) && !get_ival(FIRE_BTN)) combo_run(AKIMBO_RF_cmb);", "}", ""}}));
    // One combo drives both triggers with the same timing. The flag is FALSE because the toggle is
    // on and its default-state switch is not.
    EXPECT_EQ(written(s, writeAkimboRapidFireCombo),
              (Lines{"int KS_AkimboRF = FALSE;", "combo AKIMBO_RF_cmb {", "set_val(FIRE_BTN, 100);",
                     "set_val(ADS_BTN, 100);", "wait(Akimbo_hold);", "set_val(FIRE_BTN,   0);", "set_val(ADS_BTN,   0);",
                     "wait(Akimbo_release);", "}"}));
}

TEST_F(FireModTest, Mod63MainBlock)
{
    // The block as it is without a toggle, kept in a variable because the second check expects the
    // same lines again after the toggle block. The adjustments and the save message all sit inside
    // the test for PS4_R3, so the direction buttons are cleared only while that button is held.
    const Lines rest = concat(
        {banner("// MOD 63  RAPID FIRE & ANTI RECOIL"),
         {"if(rapid_fire_mod63_onoff && KS_RapidFire_mod63 ) {", kSlashes, fireTest("rapid_fire_mod63_onoff"),
          "combo_run(RAPID_FIRE_MOD63_cmb);", "}"},
         banner("//   ANTI RECOIL"),
         {"if( get_ival(ADS_BTN) && get_ival(FIRE_BTN )) {", "combo_run(AntiRecoil_MOD63);", "}", "",
          "if( abs(get_ival(RY)) > AR_Release_M63 || abs(get_ival(RX)) > AR_Release_M63) {",
          "combo_stop (AntiRecoil_MOD63);", "}", "if(get_ival(PS4_R3)){", "if(event_press(PS4_UP)){",
          "AR_vertical63 += 1;", "}", "if(event_press(PS4_DOWN)) {", "AR_vertical63 -= 1;", "}",
          "set_val(PS4_UP,0); set_val(PS4_DOWN,0);", "if(event_press(PS4_LEFT)){", "AR_horizontal63 -= 1;", "}",
          "if(event_press(PS4_RIGHT)) {", "AR_horizontal63 +=  1;", "}", "set_val(PS4_LEFT,0); set_val(PS4_RIGHT,0);"},
         banner("//               SAVE ANTI RECOIL"),
         {"if(event_press(PS4_PS)){", "combo_run(MESSAGE);", "}", "set_val(PS4_PS,0);", "}", kSlashes,
          "}// End of RF + AR", ""}});
    EXPECT_EQ(written(s, writeMod63), rest);

    // The toggle may only add lines in front; everything after it must equal the text without a
    // toggle.
    s.setOn("led_OnOff_63", true);
    EXPECT_EQ(written(s, writeMod63),
              concat({banner("// MOD 63  RAPID FIRE ON/OFF"), {"if(rapid_fire_mod63_onoff) {"},
                      combinedToggle("KS_RapidFire_mod63", "RAPIDFIRE63"), {"}"}, rest}));
}

TEST_F(FireModTest, Mod63ReleaseThreshold)
{
    const std::string comment = "\t// change this value to set when antirecoil stops working (min: antirecoil value + 10)";
    const std::string dashes = "//----------------------------------------";
    const Lines rapid = {"int KS_RapidFire_mod63 = TRUE;", "combo RAPID_FIRE_MOD63_cmb {", "set_val(FIRE_BTN, 100);",
                         "wait(RF_hold63);", "set_val(FIRE_BTN,   0);", "wait(RF_release63);", "}"};
    // The recoil value is added to the stick's own value and cut at 100: a stick at 95 with a
    // setting of 20 gives 115, which is written as 100.
    const Lines recoil = {"int anti_recoil_M63;", "int anti_recoil_H_M63;", "//---------------------------------//",
                          "combo AntiRecoil_MOD63 {", "anti_recoil_M63 = get_ival(RY) + AR_vertical63;",
                          "if(anti_recoil_M63 > 100) anti_recoil_M63 = 100;", "set_val(RY, anti_recoil_M63);",
                          "anti_recoil_H_M63 = get_ival(RX) + AR_horizontal63;",
                          "if(anti_recoil_H_M63 > 100) anti_recoil_H_M63 = 100;", "set_val(RX, anti_recoil_H_M63);", "}"};
    // The limit is the typed anti-recoil value plus 10: 20 gives 30 and -5 gives 5. An empty box
    // counts as 0 and gives 10.
    const std::pair<std::string, std::string> cases[] = {{"20", "30"}, {"", "10"}, {"-5", "5"}};
    for (const auto& [text, limit] : cases) {
        s.setText("LMDEdit45", text);
        EXPECT_EQ(written(s, writeMod63Combos),
                  concat({rapid, {dashes, "define AR_Release_M63 = " + limit + ";" + comment, dashes}, recoil}))
            << text;
    }
    // The second character is the letter O. The text must be refused, not read as 2.
    s.setText("LMDEdit45", "2O");
    EXPECT_THROW(written(s, writeMod63Combos), SettingRefused);
}

// A role symbol the user renamed stands in every fire template.
TEST_F(FireModTest, RenamedFireSymbol)
{
    // Changes the symbol's name before any writer runs, since the templates take their button
    // names from the store.
    s.setText("CurvyEdit1", "SHOOT");
    for (int code : {1, 40, 41, 42, 63, 74, 75})
        s.setOn("ledRCode_" + std::to_string(code), true);
    // With the toggles on, the toggle blocks are written as well and so are searched along with
    // the rest.
    for (const char* sw : {"led_RF_OnOff", "led_DF_OnOff", "led_SmF_OnOff", "led_BurstF_OnOff", "led_AkimboOnOff",
                           "led_OnOff_63"})
        s.setOn(sw, true);
    for (BlockWriter w : {writeRapidFire, writeRapidFireCombo, writeMod63, writeMod63Combos, writeTimedFireMods,
                          writeTimedFireCombos, writeAkimboFire, writeAkimboRapidFire, writeAkimboRapidFireCombo}) {
        const Lines lines = written(s, w);
        // One leftover use of the old name in any line fails, and the check after it makes sure
        // that an empty result cannot pass.
        EXPECT_FALSE(contains(lines, "FIRE_BTN"));
        EXPECT_TRUE(contains(lines, "SHOOT"));
    }
    EXPECT_EQ(written(s, writeRapidFireCombo).at(2), "set_val(SHOOT, 100);");
}

TEST(FireModRows, DriverCallsTheFireWritersAtTheirRows)
{
    // The writers of one mod sit in two tables, one for the main block and one for its combos, so
    // both rows have to be right for the mod to work.
    EXPECT_EQ(rowWriter(mainBlockTable(), 10), writeRapidFire);
    EXPECT_EQ(rowWriter(mainBlockTable(), 11), writeMod63);
    EXPECT_EQ(rowWriter(mainBlockTable(), 17), writeTimedFireMods);
    EXPECT_EQ(rowWriter(mainBlockTable(), 30), writeAkimboFire);
    EXPECT_EQ(rowWriter(mainBlockTable(), 31), writeAkimboRapidFire);
    EXPECT_EQ(rowWriter(comboTable(), 32), writeRapidFireCombo);
    EXPECT_EQ(rowWriter(comboTable(), 33), writeAkimboRapidFireCombo);
    EXPECT_EQ(rowWriter(comboTable(), 36), writeTimedFireCombos);
    EXPECT_EQ(rowWriter(comboTable(), 41), writeMod63Combos);
}

TEST_F(FireModTest, Mod63BesideRapidFireAndAntiRecoilDeclaresNothingTwice)
{
    // Mod 63 brings rapid fire and anti-recoil of its own, so beside mods 1 and 8 it needs
    // separate flag names. Each flag is counted over the whole script.
    p.mods().load({"1", "63", "8"});
    const Lines script = bare(generateScript(s));
    EXPECT_EQ(count(script, "int KS_anti_recoil = TRUE;"), 1);
    EXPECT_EQ(count(script, "int KS_RapidFire = TRUE;"), 1);
    EXPECT_EQ(count(script, "int KS_RapidFire_mod63 = TRUE;"), 1);
    const auto main = std::find(script.begin(), script.end(), "if(rapidfire_onoff && KS_RapidFire ) {");
    const auto mod63 = std::find(script.begin(), script.end(), "if(rapid_fire_mod63_onoff && KS_RapidFire_mod63 ) {");
    const auto combos = std::find(script.begin(), script.end(), "combo RAPID_FIRE_cmb {");
    // The main blocks keep their table order and precede the combos. Since the first two positions
    // lie before the third and the third is not the end, all three lines were found.
    EXPECT_LT(main, mod63);
    EXPECT_LT(mod63, combos);
    EXPECT_NE(combos, script.end());
}

// Every mod of the fire, anti-recoil and weapon families, alone and beside
// each other one it may go with, with every in-game toggle on: each name the
// script uses is declared, and declared once.
TEST(FireAndRecoilScripts, EveryNameIsDeclaredOnce)
{
    const std::vector<int> codes = {1, 40, 41, 42, 75, 74, 63, 8, 18, 29, 24, 77, 80};
    std::vector<std::vector<int>> selections;
    for (size_t i = 0; i < codes.size(); ++i) {
        selections.push_back({codes[i]});
        // Starting at i + 1 takes each pair once and never a mod with itself: 13 codes give 13
        // single selections and at most 78 pairs.
        for (size_t j = i + 1; j < codes.size(); ++j) {
            // Pairs that the first mod's list rules out are skipped, because they are not meant to
            // be selected together.
            const auto& excluded = findMod(codes[i])->excludes;
            if (std::find(excluded.begin(), excluded.end(), codes[j]) == excluded.end())
                selections.push_back({codes[i], codes[j]});
        }
    }
    for (const auto& selection : selections) {
        Project p;
        Store& s = p.store();
        std::vector<std::string> entries;
        for (int code : selection)
            entries.push_back(std::to_string(code));
        p.mods().load(entries);
        // All switches are set whatever the selection, so each selected mod writes its longest
        // form, with the most names to declare.
        for (const char* sw : {"led_RF_OnOff", "led_DF_OnOff", "led_SmF_OnOff", "led_BurstF_OnOff", "led_AkimboOnOff",
                               "led_OnOff_63", "led_AR_OnOff", "led_5WeaponAR", "led_Weapon1", "led_Weapon2",
                               "led_Weapon3", "led_Weapon4", "LED_Indication"})
            s.setOn(sw, true);
        std::string names;
        // Only messages about declarations count here; other problems found by the check do not
        // fail this test.
        for (const Problem& problem : checkScript(generateScript(s)))
            if (problem.message.find("declared") != std::string::npos)
                names += "\n  line " + std::to_string(problem.line) + ": " + problem.message;
        // The failure text names the mods of the selection, the second one only when there is a
        // pair, followed by the messages with their script lines.
        EXPECT_TRUE(names.empty()) << "mods " << entries.front() << (selection.size() > 1 ? " + " + entries.back() : "")
                                   << names;
    }
}

/*
 * Checks the script text that nine game mods add to a generated script. The singleMods() table
 * holds the expected lines of each mod and the numbers of the table rows that write them. Most
 * tests switch mods on in a fresh Project and compare what single rows write. Where a variable is
 * shared or declared elsewhere, the whole script is generated instead, and the last test passes
 * such scripts to the checker.
 */
#include "ModBlocks.h"
#include "ScriptLines.h"

#include "description/Catalogue.h"
#include "generator/Generator.h"
#include "mods/GameMods.h"
#include "sim/Compiler.h"

#include <gtest/gtest.h>

using namespace brackwell;
using namespace modtest;

namespace {

const std::vector<BlockRow>& mainRows() { return mainBlockTable(); }
const std::vector<BlockRow>& comboRows() { return comboTable(); }

// The lines the rows whose conditions hold write for a store, main-block
// rows first.
Lines atRows(const Store& s, std::initializer_list<int> mainNumbers, std::initializer_list<int> comboNumbers)
{
    Lines out;
    Registry registry;
    ScriptWriter writer;
    const ScriptContext ctx{s, registry, writer, modtest::switchedOnMods(s), roleSymbols(s)};
    const auto add = [&](const std::vector<BlockRow>& table, std::initializer_list<int> numbers) {
        for (const BlockRow& row : table) {
            // The writer is called on its own below and knows nothing of the row's condition, so
            // the condition is tested here. The result follows the order of the table, not that of
            // the numbers passed in.
            if (std::find(numbers.begin(), numbers.end(), row.number) == numbers.end() || !row.when.holds(ctx))
                continue;
            const Lines part = written(s, row.write);
            out.insert(out.end(), part.begin(), part.end());
        }
    };
    // Main rows go first because callers compare with the main lines followed by the combo lines.
    add(mainRows(), mainNumbers);
    add(comboRows(), comboNumbers);
    return out;
}

// What one mod writes when it is the only one switched on. The rows are numbers looked up in the
// tables, not positions, and mods may share them: 52 and 53 both write at main row 12, but their
// combos stand at rows 42 and 48.
struct SingleMod {
    int code;
    int mainRow;
    int comboRow;
    Lines main;
    Lines combos;
};

const std::vector<SingleMod>& singleMods()
{
    // Kept in ascending order of the codes, because the test of the Apex mods joins the entries as
    // they stand here and expects the generator to write them in that order. Entries 45 and 49
    // both declare "int button;", which is right only for each alone; together they share one
    // declaration.
    static const std::vector<SingleMod> mods = {
        {35, 3, 27,
         concat({banner("//   Apex Auto Heal"),
                 {"if (auto_heal_on_off) {", "", "if (event_release(FIRE_BTN) && get_ptime(FIRE_BTN) > 600) {", "",
                  "combo_run(Heal_cmb);", "}", "}"}}),
         {"combo Heal_cmb {", "wait(50);", "set_val(UP,100);", "wait(100);", "set_val(RX,-100);", "wait(10);", "}"}},
        {36, 3, 27,
         concat({banner("//   Apex Fast Reload"),
                 {"if (fast_reload_on_off) {", "if (event_release(FIRE_BTN) && get_ptime(FIRE_BTN) > 300) {",
                  "combo_run(APEX_FAST_RELOAD_cmb);", "}", "}"}}),
         {"combo APEX_FAST_RELOAD_cmb {", "wait(50);", "set_val(RELOAD_BTN,100);", "wait(50);",
          "set_val(RELOAD_BTN,100);", "wait(50);", "}"}},
        {37, 3, 27,
         concat({banner("//   Apex Holster Weapon"),
                 {"if (holster_weapon_on_off) {", "if (!get_ival(ADS_BTN) && event_press(SPRINT_BTN)) {",
                  "Weapon = TRUE;", "combo_run (Holster_cmb);", "}", "if (Weapon) {",
                  "if (get_ival(ADS_BTN) || get_ival(FIRE_BTN)) {", "combo_run (Holster_cmb);", "Weapon = FALSE;",
                  "}", "}", "}", ""}}),
         {"int Weapon;", "combo Holster_cmb {", "wait(20);", "set_val(SWITCHWEAPON_BTN,100);", "wait(300);", "}", ""}},
        {38, 3, 27,
         concat({banner("//   Apex Easy Battery"),
                 {"if (easy_batery_on_off) {", "if (get_ival(ADS_BTN)) {", "if (event_press(GRANADE_BTN)) {",
                  "combo_run(Easy_Battery_cmb);", "}", "set_val(GRANADE_BTN,0);", "}", "}", ""}}),
         {"combo Easy_Battery_cmb {", "wait(50);", "set_val(UP,100);", "wait(100);", "set_val(RX,100);", "wait(10);",
          "}"}},
        {45, 20, 4,
         concat({banner("//   EASY MED KIT"),
                 {"if(medkit_onoff)", "{", "if(!get_ival(MELEE_BTN) && event_press(RIGHT) && get_brtime(RIGHT) < 200)",
                  "{", "button = RIGHT;", "combo_run(HOLD);", "}", "/* Easy MedKit Cancel */",
                  "if(button == RIGHT && (abs(get_ival(LX)) > 90 || abs(get_ival(LY)) > 90))", "combo_stop(HOLD);",
                  "}"}}),
         {"int button;", "combo HOLD {", "set_val(button, 100);", "wait(2900);", "}"}},
        {48, 24, 6,
         concat({banner("//   FAST RELOAD"),
                 {"if(fast_reload_onoff)", "{", "if((event_press(RELOAD_BTN) && get_brtime(RELOAD_BTN) < 300))", "{",
                  "combo_run(DIVISION_FAST_RELOAD_cmb);", "}", "}"}}),
         {"combo DIVISION_FAST_RELOAD_cmb {", "wait(reload_time);", "set_val(PS4_TRIANGLE,100);", "wait(15);", "}"}},
        {49, 26, 49,
         concat({banner("//   SKILL DESTROY"),
                 {"if(skill_onoff)", "{", "SkillDestroy (PS4_R1, PS4_R2);", "SkillDestroy (PS4_L1, PS4_L2);", "}",
                  ""}}),
         {"int button;", "function SkillDestroy (f_btn1, f_btn2) {", "", "if(get_ival(f_btn1))", "{",
          "if(event_press(PS4_CROSS))", "{", "button = f_btn1;", "combo_run(HOLD_cmb);", "}",
          "set_val(PS4_CROSS, 0);", "}",
          "if(combo_running(HOLD_cmb) && ( event_press(f_btn1)) || ( event_press(f_btn2)))",
          "combo_stop(HOLD_cmb);", "", "}", "", "combo HOLD_cmb {", "set_val(button, 100);", "wait(2900);", "}",
          ""}},
        {52, 12, 42,
         concat({banner("//   TIMED FINISH"),
                 {"if(timed_finish_onoff && QT_TimedFinish) {", "if(event_press(PRONE_BTN)){",
                  "combo_run(TIMED_FINISH_cmb);", "}", "}"}}),
         {"int QT_TimedFinish = TRUE;", "combo TIMED_FINISH_cmb {",
          "LOCK_AIM();", "set_val(PRONE_BTN,100);", "wait(tf_power);",
          "LOCK_AIM();", "set_val(PRONE_BTN,  0);", "wait(tf_pause);",
          "LOCK_AIM();", "set_val(PRONE_BTN,100);", "wait(tf_power);",
          "LOCK_AIM();", "set_val(PRONE_BTN,  0);", "wait(2000);",
          "}", "",
          "function LOCK_AIM() {",
          "if(get_ival(PS4_LX) > 15 && get_ival(PS4_LY) < -15 ) // TOP Right", "{", "LA (100, -100);", "}",
          "if(get_ival(PS4_LX) > 15 && get_ival(PS4_LY) > 15 ) // BOTTOM Right", "{", "LA (100, 100);", "}",
          "if(get_ival(PS4_LX) < -15 && get_ival(PS4_LY) < -15 ) // TOP Left", "{", "LA (-100 , -100);", "}",
          "if(get_ival(PS4_LX) < -15 && get_ival(PS4_LY) > 15 ) // BOTTOM Left", "{", "LA (-100 ,  100);", "}",
          "}",
          "function LA (x,y){", "set_val(PS4_LX,x);", "set_val(PS4_LY,y);", "}", ""}},
        {53, 12, 48,
         concat({banner("//   TIMED FINESSE FINISH"),
                 {"if(timed_finesse_finish_onoff && QT_TimedFinesseFinish) {", "if(get_ival(GRANADE_BTN)){",
                  "if(event_press(PRONE_BTN)){", "combo_run(TIMED_FINESSE_FINISH_cmb);", "}", "}", "}"}}),
         {"int QT_TimedFinesseFinish = TRUE;", "combo TIMED_FINESSE_FINISH_cmb {",
          "set_val(GRANADE_BTN,100);", "set_val(PRONE_BTN,100);", "wait(tff_power);",
          "set_val(GRANADE_BTN,100);", "set_val(PRONE_BTN,  0);", "wait(tff_pause);",
          "set_val(GRANADE_BTN,100);", "set_val(PRONE_BTN,100);", "wait(tff_power);",
          "set_val(GRANADE_BTN,100);", "set_val(PRONE_BTN,  0);", "wait(2000);",
          "}", ""}},
    };
    return mods;
}

// The codes of singleMods() again, for the loop over pairs. A mod added only to the table above
// would be tested alone at its rows but never in a pair.
const std::vector<int> kGameMods = {35, 36, 37, 38, 45, 48, 49, 52, 53};

// The game mods' rows of the two tables.
const std::initializer_list<int> kMainRows = {3, 12, 20, 24, 26};
// Each row that singleMods() names, once, even where several mods write there. A row left out here
// would escape the check that a mod writes nothing elsewhere in the family.
const std::initializer_list<int> kComboRows = {4, 6, 27, 42, 48, 49};

} // namespace

TEST(GameMods, EachModAloneWritesItsBlocksAtItsRows)
{
    // Each mod gets its own project, so nothing stays switched on from the one before. The first
    // two comparisons call the writers directly; the third also asks the rows' conditions, and so
    // fails when the mod's own row is not active or another row of the family adds lines.
    for (const SingleMod& m : singleMods()) {
        Project p;
        p.store().click(modSwitchName(m.code));
        SCOPED_TRACE("mod " + std::to_string(m.code));
        EXPECT_EQ(written(p.store(), rowWriter(mainRows(), m.mainRow)), m.main);
        EXPECT_EQ(written(p.store(), rowWriter(comboRows(), m.comboRow)), m.combos);
        // Nothing else at the other rows of this family.
        EXPECT_EQ(atRows(p.store(), kMainRows, kComboRows), concat({m.main, m.combos}));
    }
}

TEST(GameMods, ApexModsTogetherKeepTheirOrder)
{
    Project p;
    // Switched on out of order on purpose: the script must still have them as 35, 36, 37, 38.
    for (int code : {38, 36, 35, 37})
        p.store().click(modSwitchName(code));
    Lines main, combos;
    // Takes the four Apex mods, 35 to 38; the next code in the table is 45.
    for (const SingleMod& m : singleMods())
        if (m.code <= 38) {
            main.insert(main.end(), m.main.begin(), m.main.end());
            combos.insert(combos.end(), m.combos.begin(), m.combos.end());
        }
    EXPECT_EQ(written(p.store(), rowWriter(mainRows(), 3)), main);
    EXPECT_EQ(written(p.store(), rowWriter(comboRows(), 27)), combos);
}

// Both finishes flip their flags only through their in-game toggle blocks and
// start TRUE whatever the switches say.
TEST(GameMods, FinishesInGameToggleAndFlagRule)
{
    // One finish and the names its in-game toggle block is built from. The toggleSwitch is the
    // setting that adds the block, wrapper is the block's first line, flag is the script variable
    // it flips, and id names the text shown with the new state.
    struct Case {
        int code;
        const char* toggleSwitch;
        const char* wrapper;
        const char* flag;
        const char* id;
        const char* hold;
        const char* press;
        int comboRow;
    };
    const Case cases[] = {
        {52, "ledTimedFinishOnOff", "if(timed_finish_onoff) {", "QT_TimedFinish", "TIMEDFINISH", "PS4_L2",
         "PS4_DOWN", 42},
        {53, "cyAdvLed4", "if(timed_finesse_finish_onoff) {", "QT_TimedFinesseFinish", "TIMEDFINESSEFINISH", "PS4_L2",
         "PS4_UP", 48},
    };
    for (const Case& c : cases) {
        for (bool toggle : {false, true}) {
            Project p;
            Store& s = p.store();
            s.click(modSwitchName(c.code));
            s.setOn(c.toggleSwitch, toggle);
            SCOPED_TRACE(std::string(c.flag) + (toggle ? " with toggle" : " without toggle"));
            const Lines main = written(s, rowWriter(mainRows(), 12));
            const std::string flag = c.flag, press = c.press;
            // The eight lines expected with the toggle. For mod 52 the second one reads
            // "if(get_ival(PS4_L2) && event_press(PS4_DOWN)){" and the third "QT_TimedFinish =
            // !QT_TimedFinish;".
            const Lines block = {c.wrapper,
                                 "if(get_ival(" + std::string(c.hold) + ") && event_press(" + press + ")){",
                                 flag + " = !" + flag + ";",
                                 "set_rumble_tipe(" + flag + ");",
                                 "display_MOD_status(" + flag + ",sizeof(" + c.id + ")- 1," + c.id + "[0]);",
                                 "set_val(" + press + ",0);",
                                 "}",
                                 "}"};
            EXPECT_EQ(Lines(main.begin() + 3, main.begin() + 3 + (toggle ? 8 : 0)),
                      (toggle ? block : Lines{}));
            EXPECT_EQ(main.at(toggle ? 11 : 3).rfind("if(", 0), 0u);
            EXPECT_EQ(written(s, rowWriter(comboRows(), c.comboRow)).at(0), "int " + flag + " = TRUE;");
        }
    }
}

TEST(GameMods, FinessePlacesAfterTheTimedFinish)
{
    Project p;
    // Switched on in the reverse of the expected order, so that following the clicks would fail
    // the test.
    p.store().click(modSwitchName(53));
    p.store().click(modSwitchName(52));
    const Lines main = written(p.store(), rowWriter(mainRows(), 12));
    EXPECT_TRUE(trimmedlines::inOrder(main, {"//   TIMED FINISH", "//   TIMED FINESSE FINISH"}));
}

TEST(GameMods, ButtonRolesFollowTheUsersNames)
{
    Project p;
    Store& s = p.store();
    s.click(modSwitchName(53));
    // This field names the button otherwise written as PRONE_BTN, and CurvyEdit10 the one written
    // as GRANADE_BTN.
    s.setText("CurvyEdit4", "SHOOT");
    s.setText("CurvyEdit10", "FINESSE");
    const Lines combos = written(s, rowWriter(comboRows(), 48));
    EXPECT_EQ(combos.at(2), "set_val(FINESSE,100);");
    EXPECT_EQ(combos.at(3), "set_val(SHOOT,100);");
}

// The medkit and the skill destroy share `button`: one declaration, the
// medkit's when it is on, otherwise just before the skill function.
TEST(GameMods, SharedButtonVariableIsDeclaredOnce)
{
    for (bool medkit : {false, true}) {
        Project p;
        if (medkit)
            p.store().click(modSwitchName(45));
        p.store().click(modSwitchName(49));
        // The two mods write their combos at different rows, 4 and 49, so only the whole script
        // can show a second declaration.
        const Lines script = bare(scripttest::generate(p.store()));
        SCOPED_TRACE(medkit ? "with the medkit" : "skill destroy alone");
        EXPECT_EQ(count(script, "int button;"), 1);
        const long declared = trimmedlines::at(script, "int button;");
        const long skill = trimmedlines::at(script, "function SkillDestroy (f_btn1, f_btn2) {");
        // Both comparisons are between truth values and so test the two cases at once. Alone, the
        // declaration must stand directly before the skill function; with the medkit it must not,
        // and the medkit's HOLD combo follows it instead.
        EXPECT_EQ(declared + 1 == skill, !medkit);
        EXPECT_EQ(script.at(static_cast<size_t>(declared) + 1) == "combo HOLD {", medkit);
    }
}

TEST(GameMods, ReloadTimeIsAMenuValue)
{
    Project p;
    p.store().click(modSwitchName(48));
    // The mod's own rows use reload_time without declaring it, so the whole script is needed here.
    const Lines script = bare(scripttest::generate(p.store()));
    EXPECT_TRUE(contains(script, "reload_time"));
    EXPECT_EQ(count(script, "wait(reload_time);"), 1);
    // LOCK_AIM comes with the timed finish, mod 52, which is not switched on here.
    EXPECT_FALSE(contains(script, "LOCK_AIM"));
}

// Every game mod alone and with every other, as the user selects them: the
// script passes the checker.
TEST(GameMods, ScriptsOfSingleModsAndPairsPassTheChecker)
{
    for (size_t i = 0; i < kGameMods.size(); ++i) {
        // Starting at i covers each mod alone, when j equals i, and each pair once: nine single
        // mods and 36 pairs make 45 scripts.
        for (size_t j = i; j < kGameMods.size(); ++j) {
            Project p;
            p.store().click(modSwitchName(kGameMods[i]));
            // A mod on its own gets a single click, not a second one on the same switch.
            if (j != i)
                p.store().click(modSwitchName(kGameMods[j]));
            const std::vector<std::string> script = scripttest::generate(p.store());
            // Problems count lines from 1, hence the minus one when the line is quoted.
            // ADD_FAILURE does not end the test, so one run lists the findings of every
            // combination.
            for (const Problem& problem : checkScript(script))
                ADD_FAILURE() << "mods " << kGameMods[i] << " and " << kGameMods[j] << ", line " << problem.line
                              << ": " << problem.message << "\n    " << script.at(problem.line - 1);
        }
    }
}

/*
 * Checks how selected mod codes and the current settings become a registry of mod rows, value rows
 * and light rows, together with the script lines that declare variables. Most tests change
 * settings in the fixture's store, build a Registered from a list of codes and read its registry
 * or lines(). Tests of limits use select() and generate(), or call checkCapacity directly, and
 * expect a SettingRefused that names the field to correct. Settings must be changed before the
 * Registered is built or generate() is called.
 */
#include "ScriptLines.h"

#include "base/Errors.h"
#include "description/Catalogue.h"
#include "generator/Registration.h"
#include "generator/RegistryTables.h"

#include <map>
#include <set>

using namespace brackwell;
using namespace scripttest;

namespace {

// GoogleTest makes a new fixture for each test, so settings changed in one do not reach the next.
struct RegistryTest : ::testing::Test {
    Project p;
    // Refers into p, so p must stay declared before it.
    Store& s = p.store();
    std::vector<std::string> menuIds(const Registry& r) const
    {
        std::vector<std::string> ids;
        for (const ModRow& row : r.mods)
            ids.push_back(row.menuId);
        return ids;
    }
};

} // namespace

// The tables read as the data they are: every value belongs to a mod row that
// takes its value range from its values, and every code of the catalogue
// registers with the design defaults.
TEST_F(RegistryTest, TablesHangTogether)
{
    // Counts the values of each owner. The map is then used in both directions: a mod row must
    // have values exactly when its range is marked kOwnValues, and an owner must be the id of a
    // mod row. A value with a mistyped owner would fail the second check.
    std::map<std::string, int> valuesOf;
    for (const ValueTemplate& v : valueTable())
        ++valuesOf[v.owner];
    std::set<std::string> ids;
    for (const ModTemplate& m : modTable()) {
        EXPECT_TRUE(ids.insert(m.menuId).second) << m.menuId;
        // The string_view makes this a comparison of characters, not of pointers.
        const bool ownRange = std::string_view(m.valueRange.low) == kOwnValues;
        EXPECT_EQ(ownRange, valuesOf.count(m.menuId) > 0) << m.menuId;
    }
    for (const auto& [owner, n] : valuesOf)
        EXPECT_TRUE(ids.count(owner)) << owner;

    // With the store untouched, a refusal here means that a default of the design is not accepted
    // by its own mod.
    for (const ModEntry& mod : modCatalogue())
        EXPECT_NO_THROW(Registered(s, {mod.code})) << mod.code;
}

TEST_F(RegistryTest, RapidFireAlone)
{
    Registered r(s, {1});
    ASSERT_EQ(menuIds(r.registry), (Lines{"RAPIDFIRE"}));
    const ModRow& row = r.registry.mods[0];
    EXPECT_EQ(row.displayName, "Rapid Fire");
    EXPECT_EQ(row.toggle, "rapidfire_onoff");
    // Start values are kept as text and come from the setting, so the expected one is read from
    // the store instead of being written out.
    EXPECT_EQ(row.startValue, std::to_string(s.index("RGroupRF")));
    EXPECT_EQ(row.optionKind, "9");
    // First and last are both inclusive positions in registry.values: "0,1" covers RF Hold and RF
    // Release.
    EXPECT_EQ(row.valueFirst + "," + row.valueLast, "0,1");
    ASSERT_EQ(r.registry.valueCount(), 2);
    EXPECT_EQ(r.registry.values[0].label, "RF Hold");
    EXPECT_EQ(r.registry.values[1].label, "RF Release");
    EXPECT_EQ(r.lines(), (Lines{"int RF_hold;", "int RF_release;"}));

    // The changed index shows up in a newly built Registered; r above was made before the change.
    s.setIndex("RGroupRF", 2);
    EXPECT_EQ(Registered(s, {1}).registry.mods[0].startValue, "2");
}

TEST_F(RegistryTest, ValueIndicesCountAcrossMods)
{
    // The codes are out of numeric order on purpose: rows follow the order of the selection. Code
    // 2 brings no values, so code 1 starts at 0; with two values each, 52 gets 2 to 3 and 53 gets
    // 4 to 5.
    Registered r(s, {2, 1, 52, 53});
    const auto& mods = r.registry.mods;
    ASSERT_EQ(mods.size(), 4u);
    EXPECT_EQ(mods[0].valueFirst + "," + mods[0].valueLast, "0,0");  // fixed pair, no values
    EXPECT_EQ(mods[1].valueFirst + "," + mods[1].valueLast, "0,1");
    EXPECT_EQ(mods[2].valueFirst + "," + mods[2].valueLast, "2,3");
    EXPECT_EQ(mods[3].valueFirst + "," + mods[3].valueLast, "4,5");
    EXPECT_EQ(r.registry.values[2].variable, "tf_power");
    EXPECT_EQ(r.registry.values[5].variable, "tff_pause");
}

TEST_F(RegistryTest, ProgressiveProfilesAddThreeRowsAndSixteenValues)
{
    // One code can register several rows. The first has the pair 0,0 and takes none of the sixteen
    // values; the other two hold eight each, at 0 to 7 and 8 to 15.
    Registered r(s, {77});
    EXPECT_EQ(menuIds(r.registry), (Lines{"PROGR_AR_PRIM_SECOND", "ProgrAR_1W", "ProgrAR_2W"}));
    const auto& mods = r.registry.mods;
    EXPECT_EQ(mods[0].valueFirst + "," + mods[0].valueLast, "0,0");
    EXPECT_EQ(mods[1].valueFirst + "," + mods[1].valueLast, "0,7");
    EXPECT_EQ(mods[2].valueFirst + "," + mods[2].valueLast, "8,15");
    EXPECT_EQ(r.registry.valueCount(), 16);
    EXPECT_EQ(r.registry.values[0].variable, "VerticalStart_1W");
    EXPECT_EQ(r.registry.values[15].variable, "HorizontalTime_2W");
    // The menu edits a value by its place after adjust_variable_idx, so the
    // sixteen are declared one by one in value order.
    ASSERT_EQ(r.lines().size(), 16u);
    // Compares line by line, so a changed order or a joined declaration such as "int a, b;" fails
    // here.
    for (size_t k = 0; k < 16; ++k)
        EXPECT_EQ(r.lines()[k], "int " + r.registry.values[k].variable + ";");
    EXPECT_EQ(r.registry.values[15].low + "," + r.registry.values[15].high, "0,99");
}

TEST_F(RegistryTest, RowsReadTheirSettings)
{
    // Both rows come from code 81, but each reads its start value from a setting of its own: 5 for
    // the buttons, 2 for the sticks.
    s.setIndex("RGrButtonLayout", 5);
    s.setIndex("LMDRadioGroup4", 2);
    Registered layout(s, {81});
    ASSERT_EQ(menuIds(layout.registry), (Lines{"BUTTONLAYOUT", "STICKLAYOUT"}));
    EXPECT_EQ(layout.registry.mods[0].startValue, "5");
    EXPECT_EQ(layout.registry.mods[1].startValue, "2");
    EXPECT_EQ(layout.registry.mods[1].displayName, "Stck Layout");

    Registered slide(s, {19});
    EXPECT_EQ(menuIds(slide.registry), (Lines{"AUTOSLIDEEASY", "AUTOSLIDE"}));

    // Two names fall back to a fixed text when their field is empty.
    s.setText("edtMOD_29", "");
    s.setText("edtMOD_30", "");
    Registered named(s, {29, 30});
    EXPECT_EQ(named.registry.mods[0].displayName, "Rumble AR");
    EXPECT_EQ(named.registry.mods[1].displayName, "Polar AA");
    // Any other empty name would be a blank entry of the device's menu.
    for (const char* empty : {"", "   "}) {
        // A name of spaces alone counts as empty too.
        s.setText("edtMOD_1", empty);
        try {
            Registered(s, {1});
            ADD_FAILURE() << "an empty menu name was taken";
        } catch (const SettingRefused& e) {
            // The exception carries the field's internal name for the program, while its message
            // gives the caption and the mod's name for the player.
            EXPECT_EQ(e.setting(), "edtMOD_1");
            EXPECT_NE(std::string(e.what()).find("\"Menu name\" of Rapid Fire"), std::string::npos) << e.what();
        }
    }

    // Texts from fields go into declarations unchanged.
    s.setText("edtAimBoost", "9");
    EXPECT_EQ(Registered(s, {17}).lines().front(), "int Aim_Boost = 9;");
}

TEST_F(RegistryTest, UserModOptions)
{
    // The members cycle and stored hold low and high joined by a comma; last is the index of the
    // last option as text, empty when the mod has no options of its own.
    struct Case {
        bool optionsOn;
        Lines items;
        std::string kind, cycle, stored, last;
    };
    // With options on, the highest index is the number of items less one: three items give 2, an
    // empty list gives -1. The low end of the stored range is then 1, while the cycle still starts
    // at 0. With options off the same three items are ignored, and both ranges are 0,1.
    const Case cases[] = {
        {false, {"A", "B", "C"}, "1", "0,1", "0,1", ""},
        {true, {"A", "B", "C"}, "56", "0,2", "1,2", "2"},
        {true, {}, "56", "0,-1", "1,-1", "-1"},
    };
    for (const Case& c : cases) {
        // Both settings are written in each round, since the store is shared by the rounds and
        // would otherwise keep those of the round before.
        s.setOn("led_OptM56", c.optionsOn);
        s.setItems("lb_OptionsM56", c.items);
        Registered r(s, {56});
        ASSERT_EQ(r.registry.modCount(), 1);
        const ModRow& row = r.registry.mods[0];
        SCOPED_TRACE(c.kind + " " + c.cycle);
        EXPECT_EQ(row.toggle, "var_mod56_onoff");
        EXPECT_EQ(row.optionKind, c.kind);
        EXPECT_EQ(row.cycleLow + "," + row.cycleHigh, c.cycle);
        EXPECT_EQ(row.storedLow + "," + row.storedHigh, c.stored);
        EXPECT_EQ(row.lastOption, c.last);
        EXPECT_EQ(row.ownOptionNames, c.optionsOn ? c.items : Lines{});
        EXPECT_EQ(row.editFlag, "0");  // no values of its own: the menu opens no editor
        EXPECT_EQ(row.startValue, "0");
    }

    // The first field names the script variable, the second the label on the display. They end up
    // in different places: "int speed;" among the lines, "Speed" in the label's declaration.
    s.setText("edtVarName", "speed");
    s.setText("edtVarOLEDname", "Speed");
    Registered values(s, {61});
    ASSERT_EQ(values.registry.valueCount(), 1);
    // One value is enough to set the edit flag, unlike in the rows above, which have none.
    EXPECT_EQ(values.registry.mods.at(0).editFlag, "1");
    const ValueRow& v = values.registry.values[0];
    EXPECT_EQ(v.labelDeclaration, "const string USER_VAL_1    = \"Speed\" ;");
    EXPECT_EQ(v.rangeText, ", 0,200, ");
    EXPECT_EQ(v.low + "," + v.high, "0,200");
    EXPECT_EQ(values.lines(), (Lines{"int speed;"}));
}

TEST_F(RegistryTest, LightRowsFollowTheirColours)
{
    // Index 0 gives no light row at all, rather than a row with an empty action.
    s.setIndex("cbRF_On_OFF", 0);
    EXPECT_TRUE(Registered(s, {1}).registry.leds.empty());
    s.setIndex("cbRF_On_OFF", 3);
    Registered r(s, {1});
    ASSERT_EQ(r.registry.leds.size(), 1u);
    EXPECT_EQ(r.registry.leds[0].condition, "if(rapidfire_onoff && KS_RapidFire )");
    EXPECT_EQ(r.registry.leds[0].action, "{colourled(Green);}");

    // Colours alone are not enough for the profiles: with LED_Indication off no row is made,
    // though two colours are set.
    s.setIndex("ProfileColor1", 1);
    s.setIndex("ProfileColor3", 7);
    s.setOn("LED_Indication", false);
    EXPECT_TRUE(Registered(s, {18}).registry.leds.empty());
    s.setOn("LED_Indication", true);
    Registered profiles(s, {18});
    ASSERT_EQ(profiles.registry.leds.size(), 2u);
    // Position 1 holds profile 3, so a place in leds is not a profile number.
    EXPECT_EQ(profiles.registry.leds[1].condition, "if(profile_3_on && recoil_profiles_onoff)");
    EXPECT_EQ(profiles.registry.leds[1].action, "{colourled(White);}");
}

TEST_F(RegistryTest, CodesWithoutRowsAndRepeatedCodes)
{
    // A code may register nothing; it is then accepted and adds neither rows nor lines.
    Registered none(s, {25});
    EXPECT_EQ(none.registry.modCount(), 0);
    EXPECT_TRUE(none.lines().empty());

    // User mods 72 and 73 register like 70 and 71, so their toggles are declared.
    Registered user(s, {72, 73});
    EXPECT_EQ(menuIds(user.registry), (Lines{"USERMOD_72", "USERMOD_73"}));
    EXPECT_EQ(user.registry.mods[1].toggle, "var_mod73_onoff");

    // Repeated codes are not merged: two rows, and two values for each of them, with a declaration
    // for each value. A caller that wants each mod once has to see to that before registering.
    Registered twice(s, {1, 1});
    EXPECT_EQ(menuIds(twice.registry), (Lines{"RAPIDFIRE", "RAPIDFIRE"}));
    EXPECT_EQ(twice.registry.valueCount(), 4);
    EXPECT_EQ(twice.lines().size(), 4u);
}

TEST_F(RegistryTest, SelectionBeyondTheStorageSlotsIsRefused)
{
    // 19 + 6 + 5 + 5 + 5 + 3 + 3 + 4 = 50 slots fit; one more toggle does not.
    select(p, {77, 28, 66, 65, 63, 62, 60, 64});
    // Exactly 50 must pass, which pins the limit from below; adding code 2 makes 51 and pins it
    // from above.
    EXPECT_NO_THROW(generate(s));
    select(p, {77, 28, 66, 65, 63, 62, 60, 64, 2});
    try {
        generate(s);
        FAIL() << "a script with 51 slots was written";
    } catch (const SettingRefused& e) {
        // The sum of all mods is too large, so the refusal points at the list of selected mods and
        // not at a field of one mod.
        EXPECT_EQ(e.setting(), "LB_Mods");
        EXPECT_STREQ(e.what(), "The selected MODs need 51 storage slots, but the device has only 50. "
                               "Remove some MODs from the list \"Selected MODs\" and generate again.");
    }
}

TEST_F(RegistryTest, OwnOptionNamesHaveALimit)
{
    // The registry is filled by hand with just the fields this check needs, so no script has to be
    // generated. The code 56 matters: the refused setting, lb_OptionsM56, belongs to that mod.
    Registry registry;
    registry.mods.push_back(ModRow{});
    registry.mods[0].code = 56;
    registry.mods[0].displayName = "MOD 56";
    registry.mods[0].ownOptionNames.assign(102, "x");
    try {
        checkCapacity(s, registry);
        FAIL() << "102 options were taken";
    } catch (const SettingRefused& e) {
        EXPECT_EQ(e.setting(), "lb_OptionsM56");
        EXPECT_NE(std::string(e.what()).find("\"Option list\" of User MOD 56 on tab 3 BASIC MODs, page 3d USER MODS "
                                             "1 - 2 holds 102 options, but the menu holds only 101"),
                  std::string::npos)
            << e.what();
    }
    // One option fewer leaves 101, the largest number taken.
    registry.mods[0].ownOptionNames.pop_back();
    EXPECT_NO_THROW(checkCapacity(s, registry));
}

// The menu prints a value and the ends of its range with at most five
// digits: a field that gives more is refused at that field.
TEST_F(RegistryTest, ValuesTheMenuShowsHaveAtMostFiveDigits)
{
    select(p, {63});
    // The minus sign and surrounding spaces do not count as digits: " -99999 " passes with five,
    // "100000" fails with six. The last value is the lowest 32-bit integer, far beyond the limit
    // but still a number.
    for (const auto& [start, taken] : std::vector<std::pair<std::string, bool>>{
             {"1", true}, {"99999", true}, {" -99999 ", true}, {"100000", false}, {"-2147483648", false}}) {
        s.setText("LMDEdit26", start);
        if (taken) {
            EXPECT_NO_THROW(generate(s)) << start;
            continue;
        }
        try {
            generate(s);
            ADD_FAILURE() << start << " was taken";
        } catch (const SettingRefused& e) {
            EXPECT_EQ(e.setting(), "LMDEdit26");
            EXPECT_NE(std::string(e.what()).find("has more digits than the menu shows"), std::string::npos) << e.what();
        }
    }
    // The ends of a range the player sets are shown as well.
    select(p, {61});
    // Six digits again, this time in the upper end of a range instead of a start value.
    s.setText("edtVarMax", "200000");
    try {
        generate(s);
        ADD_FAILURE() << "a range end of six digits was taken";
    } catch (const SettingRefused& e) {
        EXPECT_EQ(e.setting(), "edtVarMax");
    }
}

// A user mod's lowest, highest and default agree, or the field that makes
// them disagree is refused: the one the player changed where that tells.
TEST_F(RegistryTest, AUserValueKeepsItsDefaultWithinItsRange)
{
    struct Case {
        const char* low;
        const char* high;
        const char* start;
        const char* refused;  // nullptr: taken
    };
    // The rows rest on the untouched fields being 0, 100 and 15. In {"0", "10", "15"} only the
    // highest differs from these, so it is refused although the default is what lies outside. In
    // {"50", "10", "15"} both ends differ, and the highest is named. The last four rows show that
    // both ends belong to the range, that it may be a single number and that it may be negative.
    const Case cases[] = {
        {"0", "100", "500", "edtDefault_var1"},  // the default changed
        {"0", "10", "15", "edtMax_var1"},        // the highest changed, the default as it was
        {"20", "100", "15", "edtMin_var1"},      // the lowest changed
        {"50", "10", "15", "edtMax_var1"},       // both ends changed: the highest is told
        {"200", "100", "15", "edtMin_var1"},     // the lowest alone changed, above the highest
        {"-5", "-1", "-3", nullptr},
        {"7", "7", "7", nullptr},
        {"0", "100", "0", nullptr},
        {"0", "100", "100", nullptr},
    };
    for (const Case& c : cases) {
        // A new project for each case, hiding the fixture's p and s: which field is blamed depends
        // on what was changed, so edits of an earlier case must not remain.
        Project p;
        Store& s = p.store();
        select(p, {62});
        s.setText("edtMin_var1", c.low);
        s.setText("edtMax_var1", c.high);
        s.setText("edtDefault_var1", c.start);
        const std::string what = std::string(c.low) + ".." + c.high + " default " + c.start;
        try {
            generate(s);
            EXPECT_EQ(c.refused, nullptr) << what << " was taken";
        } catch (const SettingRefused& e) {
            // Has to be an ASSERT: it leaves the test when a case that should pass was refused,
            // before the next line compares a string with a null pointer.
            ASSERT_NE(c.refused, nullptr) << what << ": " << e.what();
            EXPECT_EQ(e.setting(), c.refused) << what << ": " << e.what();
        }
    }
}

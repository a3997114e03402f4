#include "base/Text.h"
#include "description/Description.h"
#include "description/SettingLabels.h"
#include "store/SettingSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace brackwell;

namespace {

std::vector<std::string> names(const std::vector<SettingMatch>& matches)
{
    std::vector<std::string> out;
    for (const SettingMatch& m : matches)
        out.push_back(m.setting->name);
    return out;
}

bool holds(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

const SettingDef& described(const std::string& name)
{
    const auto& all = settingsDescription();
    return *std::find_if(all.begin(), all.end(), [&](const SettingDef& d) { return d.name == name; });
}

} // namespace

TEST(SettingSearch, FindsByCaptionModNameNumberAndSettingName)
{
    const SettingSearch search(settingsDescription());
    struct Case {
        const char* query;
        const char* first;     // the best match
        const char* alsoHeld;  // another match in the list, or null
    };
    const Case cases[] = {
        {"lmdlistcombobox57", "LMDListComboBox57", nullptr},  // a setting's name, any letter case
        {"Jump butt", "LMDListComboBox57", nullptr},          // the start of a caption
        {"Rapid Fire", "ledRCode_1", "edt_hold"},             // a mod's name: its switch, then its panel
        {"rapid rest", "edt_rest", nullptr},                  // words anywhere: caption and mod name
        {"8", "ledRCode_8", "edtMOD_8"},                      // a mod's number
        {"MOD 13", "ledRCode_13", "EdtJump"},
        {"lowest", "edtVarMin", "edtM65_Min4"},               // a column heading
        {"variables & functions", "smUserMOD1_Funct", nullptr},   // the tab of a panel's page control
    };
    for (const Case& c : cases) {
        const auto found = names(search.find(c.query));
        ASSERT_FALSE(found.empty()) << c.query;
        EXPECT_EQ(found.front(), c.first) << c.query;
        if (c.alsoHeld)
            EXPECT_TRUE(holds(found, c.alsoHeld)) << c.query;
    }
    for (const char* nothing : {"", "   ", "no such setting anywhere", "999"})
        EXPECT_TRUE(search.find(nothing).empty()) << nothing;
}

TEST(SettingSearch, EveryShownSettingIsFoundByItsNameAndNoHiddenOne)
{
    const SettingSearch search(settingsDescription());
    for (const SettingDef& def : settingsDescription()) {
        const auto found = names(search.find(def.name, 1));
        if (def.hidden || def.place.tab.empty())
            EXPECT_FALSE(!found.empty() && found.front() == def.name) << def.name;
        else
            EXPECT_EQ(found, std::vector<std::string>{def.name}) << def.name;
    }
    EXPECT_EQ(search.find("e", 5).size(), 5u);  // the list is cut at the limit
}

TEST(SettingSearch, MatchesShowTheCaptionAndThePlace)
{
    const SettingSearch search(settingsDescription());
    const SettingMatch m = search.find("edtM64_Max2").front();
    EXPECT_EQ(m.caption, "Value 2 Highest");
    EXPECT_EQ(m.place, "3 BASIC MODs > 3h USER MOD 3 Var > MOD64 with 3 Variables");
    EXPECT_EQ(m.mod, 64);

    // A control without a caption of its own is known by its page-control tab.
    EXPECT_EQ(settingTitle(described("smUserMOD2_Main")), "MAIN BLOCK CODE, User MOD 57");
    EXPECT_EQ(settingTitle(described("ledRCode_1")), "Rapid Fire");
    EXPECT_EQ(settingTitle(described("edt_hold")), "Hold (ms), Rapid Fire");
}

TEST(SettingSearch, TabsAndButtonsAreFoundOnceAdded)
{
    SettingSearch search(settingsDescription());
    EXPECT_EQ(names(search.find("8")).front(), "ledRCode_8");  // settings alone until tabs are added
    search.addTabs(windowTabs());
    search.addButton("btn_Generate", "G E N E R A T E", Place{" 2 OLED MENU / GENERATE", "", "GENERATE", ""},
                     "Write the script");

    auto found = [&](std::string_view query) {
        std::vector<std::string> out;
        for (const SettingMatch& m : search.find(query))
            out.push_back(m.found == Found::Tab ? "tab:" + m.caption : m.name);
        return out;
    };
    // a number: the mod's switch, its tab, then the mod's settings; "tab 8": the tab first
    const auto eight = found("8");
    ASSERT_GE(eight.size(), 3u);
    EXPECT_EQ(eight[0], "ledRCode_8");
    EXPECT_EQ(eight[1], "tab:8 SPECIAL MODS");
    EXPECT_TRUE(holds(eight, "edtMOD_8"));
    const auto tab8 = found("tab 8");
    EXPECT_EQ(tab8.front(), "tab:8 SPECIAL MODS");
    EXPECT_TRUE(holds(tab8, "ledRCode_8"));
    EXPECT_EQ(found("page 3b"), std::vector<std::string>{"tab:3b FIRE MODS"});
    EXPECT_EQ(found("3b").front(), "tab:3b FIRE MODS");
    EXPECT_EQ(found("tab 10").front(), "tab:10 APP  SETTINGS");
    // the blanks of a caption spelled out do not count
    const auto generate = found("generate");
    EXPECT_EQ(generate.front(), "btn_Generate");
    EXPECT_TRUE(holds(generate, "tab:2 OLED MENU / GENERATE"));
    const SettingMatch button = search.find("G E N E R A T E").front();
    EXPECT_EQ(button.found, Found::Button);
    EXPECT_EQ(button.place, "2 OLED MENU / GENERATE > GENERATE");
    EXPECT_EQ(button.setting, nullptr);
}

// What players type: words with a typo or two find what is nearest, the
// fewest typos first, after every match of the words as typed.
TEST(SettingSearch, WordsWithATypoOrTwoFindTheNearest)
{
    SettingSearch search(settingsDescription());
    search.addTabs(windowTabs());
    // the caption of the best match
    auto first = [&](std::string_view query) {
        const auto found = search.find(query);
        return found.empty() ? std::string("nothing") : found.front().caption;
    };
    struct Case {
        const char* query;
        const char* first;
    };
    const Case cases[] = {
        {"rapd fire", "Rapid Fire"},        // a letter left out
        {"rpaid fire", "Rapid Fire"},       // two letters swapped
        {"aim asist", "6 AIM ASSIST"},      // before a word that only a setting's name holds
        {"recoill", "Antirecoil"},          // a letter too many, in a part of a word
        {"sprnit", "SPRINT"},
        {"steddy aim", "Steady Aim Value. Range: (2 - 90)"},
        {"stedy aim valeu", "Steady Aim Value. Range: (2 - 90)"},  // a typo in each of two words
    };
    for (const Case& c : cases)
        EXPECT_EQ(first(c.query), c.first) << c.query;
    // as typed first: "fire" holds no typo, whatever lies one letter from it
    EXPECT_NE(toLower(first("fire")).find("fire"), std::string::npos);
    // short words and far ones find nothing near
    for (const char* nothing : {"xqz", "zzzzzzzz", "rapd firx wqvu"})
        EXPECT_TRUE(search.find(nothing).empty()) << nothing;
}

// Controls of one caption in one place are one match: a row's caption, its
// name field and its button list are the row, listed once as its field.
TEST(SettingSearch, EachMatchIsListedOnceWithThePlaceThatTellsItApart)
{
    const SettingSearch search(settingsDescription());
    const auto found = search.find("crossover");
    std::set<std::pair<std::string, std::string>> seen;
    for (const SettingMatch& m : found)
        EXPECT_TRUE(seen.emplace(m.caption, m.place).second) << m.caption << " - " << m.place;
    EXPECT_EQ(found.front().name, "ledRCode_39");
    const auto fire = std::find_if(found.begin(), found.end(), [](const SettingMatch& m) { return m.caption == "FIRE"; });
    ASSERT_NE(fire, found.end());
    EXPECT_EQ(fire->name, "CurvyEdit1");  // the field, not the caption before it
    // equal captions in different places stay apart, each with its place
    std::set<std::string> holds;
    for (const SettingMatch& m : search.find("hold (ms)"))
        if (m.caption == "Hold (ms)")
            holds.insert(m.place);
    EXPECT_GT(holds.size(), 1u);

    const std::string told = nothingFoundText("  zzzz ");
    EXPECT_NE(told.find("\"zzzz\""), std::string::npos);
}

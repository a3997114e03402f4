#include "model/Description.h"
#include "model/SettingLabels.h"
#include "model/SettingSearch.h"

#include <gtest/gtest.h>

#include <algorithm>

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

/*
 * Turns panel rows into setting definitions and checks their order, names and defaults. Each test
 * passes rows to addPanel or addPanels on a DescriptionBuilder, then collects the definitions with
 * take(). The first test compares complete name lists, the second looks single definitions up by
 * name.
 */
#include "description/tabs/PanelRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace brackwell;
using namespace brackwell::description;

namespace {

std::vector<std::string> namesOf(const std::vector<SettingDef>& defs)
{
    std::vector<std::string> names;
    for (const SettingDef& d : defs)
        names.push_back(d.name);
    return names;
}

// A mod with each optional part present. The 4 and 7 are the start indices that holdNine and
// pressNine must carry later.
const ModPanel kFull{9, "Nine", "cbNine", {"ledNine", {"holdNine", 4}, {"pressNine", 7}, "startNine"}};

} // namespace

// A row's parts come in the window's order, and what the row leaves out (a
// colour, an in-game ON/OFF, its state at start, own controls) is not written.
TEST(PanelRows, PartsComeInTheWindowsOrderAndMissingOnesAreLeftOut)
{
    struct Case {
        PanelRow row;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {{.mod = kFull,
          .values = {make::text("value", "1")},
          .underName = {make::text("under", "2")},
          .overToggle = {make::text("over", "3")},
          .underToggle = {make::text("below", "4")}},
         {"value", "ledRCode_9", "edtMOD_9", "under", "cbNine", "over", "ledNine", "startNine", "holdNine", "pressNine",
          "below"}},
        {{.mod = {8, "Eight"}, .underName = {make::text("under", "2")}}, {"ledRCode_8", "edtMOD_8", "under"}},
        {{.mod = {7, "Seven", "", {"ledSeven", {"hold", 1}, {"press", 2}, ""}}},
         {"ledRCode_7", "edtMOD_7", "ledSeven", "hold", "press"}},
    };
    // The last two cases leave names out in different ways: "Eight" gives none at all, "Seven"
    // passes empty strings for its switch and its start. Neither may leave a definition with an
    // empty name behind.
    for (const Case& c : cases) {
        DescriptionBuilder d("Tab", "Page");
        addPanel(d, c.row);
        const std::vector<SettingDef> defs = d.take();
        EXPECT_EQ(namesOf(defs), c.names);
        for (const SettingDef& def : defs)
            EXPECT_EQ(def.place.panel, c.row.mod.caption) << def.name;
    }
}

TEST(PanelRows, TheRowGivesDefaultsAndCaptions)
{
    DescriptionBuilder d("Tab");
    addPanels(d, {{.mod = kFull}, {.mod = {8, "Eight"}, .switchHint = "Own hint."}});
    const std::vector<SettingDef> defs = d.take();
    // An unknown name fails the test but still returns an empty definition, so the checks after it
    // run on.
    const auto find = [&](const std::string& name) {
        for (const SettingDef& def : defs)
            if (def.name == name)
                return def;
        ADD_FAILURE() << name;
        return SettingDef{};
    };
    EXPECT_EQ(find("edtMOD_9").text, "Nine");
    EXPECT_EQ(find("ledRCode_9").caption, "Nine");
    EXPECT_EQ(find("ledRCode_9").hint, kModSwitchHint);
    EXPECT_EQ(find("ledRCode_8").hint, "Own hint.");
    EXPECT_EQ(find("cbNine").index, 0);
    EXPECT_EQ(find("holdNine").index, 4);
    EXPECT_EQ(find("pressNine").index, 7);
    EXPECT_EQ(find("pressNine").kind, Kind::ChoiceList);
    EXPECT_EQ(find("startNine").kind, Kind::Switch);
}

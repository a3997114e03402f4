// The guide to every MOD: every MOD of the catalogue is in it with a
// picture of its family, and the pictures show what the MODs do on the
// simulated adapter.
#include "description/Catalogue.h"
#include "guide/ModEffect.h"
#include "guide/ModGuide.h"
#include "sim/Channels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

using namespace brackwell;

namespace {

const std::string& guide()
{
    static const std::string html = modGuideHtml();
    return html;
}

// The text between the start of the element with this id and the start of
// the next element of the same kind.
std::string part(const std::string& html, const std::string& opening, const std::string& id)
{
    const size_t start = html.find(opening + " id=\"" + id + "\"");
    if (start == std::string::npos)
        return {};
    const size_t end = html.find(opening, start + 1);
    return html.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

const ChannelTrace* traceOf(const ModEffect& effect, int channel)
{
    for (const ChannelTrace& t : effect.changed)
        if (t.channel == channel)
            return &t;
    return nullptr;
}

} // namespace

TEST(ModGuide, NamesEveryModOfTheCatalogueWithAPicturePerFamily)
{
    const std::string& html = guide();
    ASSERT_TRUE(html.starts_with("<!DOCTYPE html>"));
    for (const ModEntry& mod : modCatalogue()) {
        const std::string article = part(html, "<article class=\"mod\"", "mod-" + std::to_string(mod.code));
        ASSERT_FALSE(article.empty()) << "MOD " << mod.code << " is not in the guide";
        EXPECT_NE(article.find("<h3>" + modGuideName(mod.code) + " "), std::string::npos) << mod.code;
        EXPECT_FALSE(modGuideName(mod.code).empty()) << mod.code;
    }
    const std::regex family(R"re(<section class="family" id="(family-\d+)"><h2>([^<]*)</h2>)re");
    int families = 0;
    for (auto m = std::sregex_iterator(html.begin(), html.end(), family); m != std::sregex_iterator(); ++m) {
        ++families;
        const std::string section = part(html, "<section class=\"family\"", (*m)[1]);
        EXPECT_NE(section.find("<svg"), std::string::npos) << (*m)[2] << " has no picture";
    }
    EXPECT_GE(families, 10);
    // One file that opens offline: nothing is fetched from elsewhere.
    EXPECT_EQ(html.find("src="), std::string::npos);
    EXPECT_EQ(html.find("<link"), std::string::npos);
}

TEST(ModGuide, TellsEachValueWithItsRangeAndDefault)
{
    const std::string edit = part(guide(), "<article class=\"mod\"", "mod-1");
    // The rapid fire panel: its option group with every option, and a time.
    EXPECT_NE(edit.find("one of Disable, Fire Only, ADS &amp; Fire, On Fire"), std::string::npos) << edit;
    EXPECT_NE(edit.find("<code>edt_hold</code>"), std::string::npos);
    const std::string menu = part(guide(), "<article class=\"mod\"", "mod-56");
    EXPECT_NE(menu.find("lines of script code"), std::string::npos);
}

TEST(ModEffect, RapidFirePulsesAntiRecoilPullsAndAUserModWithoutCodeShowsTheMenu)
{
    const ModEffect rapid = modEffect(1);
    ASSERT_EQ(rapid.problem, "");
    const ChannelTrace* fire = traceOf(rapid, sim::kFireChannel);
    ASSERT_NE(fire, nullptr);
    int pulses = 0;
    for (size_t i = 1; i < fire->output.size(); ++i)
        pulses += fire->output[i] > 0 && fire->output[i - 1] == 0;
    EXPECT_GE(pulses, 10);  // while the trigger is held still

    const ModEffect recoil = modEffect(8);
    const ChannelTrace* pull = traceOf(recoil, sim::kRightStickY);
    ASSERT_NE(pull, nullptr);
    EXPECT_GT(*std::max_element(pull->output.begin(), pull->output.end()),
              *std::max_element(pull->input.begin(), pull->input.end()));  // pulled down while firing

    // A MOD that starts off is drawn as switched on in the menu and saved:
    // the script takes that slot under its own layout mark.
    EXPECT_FALSE(modEffect(6).changed.empty()) << "Sniper Shot, off until the menu switches it on";

    const ModEffect user = modEffect(56);
    EXPECT_TRUE(user.changed.empty());
    ASSERT_TRUE(user.menu.has_value());
    EXPECT_FALSE(user.menu->blank());
}

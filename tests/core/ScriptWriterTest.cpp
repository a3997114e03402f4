#include "store/Project.h"
#include "writer/Registry.h"
#include "writer/ScriptContext.h"
#include "writer/ScriptWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace brackwell;
using Lines = std::vector<std::string>;

namespace {

const Vars kShared = {{"FIRE_BTN", "SHOOT"}, {"FIRE", "BANG"}, {"ADS_BTN", "AIM"}, {"@time", "10"}};

Lines linesOf(std::string_view templ)
{
    const auto views = templateLines(templ);
    return Lines(views.begin(), views.end());
}

} // namespace

// Whole tokens only, names left alone inside strings, "@holes" filled
// everywhere, and a block's own value before the shared one.
TEST(Holes, FillWholeTokensOwnValuesFirst)
{
    const Vars own = {{"FIRE", "OWN"}, {"@time", "20"}, {"@name", "x_cmb"}};
    struct Case {
        std::string_view line;
        std::string_view expected;
    };
    const Case cases[] = {
        {"", ""},
        {"set_val(FIRE_BTN, 100);", "set_val(SHOOT, 100);"},
        {"FIRE_BTN2 = FIRE_BTN_x + xFIRE_BTN;", "FIRE_BTN2 = FIRE_BTN_x + xFIRE_BTN;"},
        {"FIRE+FIRE_BTN", "OWN+SHOOT"},
        {"print(\"FIRE_BTN @time\"); FIRE_BTN", "print(\"FIRE_BTN 20\"); SHOOT"},
        {"wait(@time)@name;", "wait(20)x_cmb;"},
        {"a @ b; ADS", "a @ b; ADS"},
        {"\"\"ADS_BTN\"", "\"\"AIM\""},
        {"FIREX FIRE_BT FIRE_BTN_", "FIREX FIRE_BT FIRE_BTN_"},
    };
    const Holes holes(own, kShared);
    for (const Case& c : cases) {
        std::string out = "> ";
        appendSubstituted(out, c.line, holes);
        EXPECT_EQ(out, "> " + std::string(c.expected)) << c.line;
    }
    std::string out;
    EXPECT_THROW(appendSubstituted(out, "x(@missing)", holes), std::logic_error);
    EXPECT_THROW(substitute("\"@missing\"", {}), std::logic_error);
}

// Keys are passed over by first character and length before a look-up; a
// long key must still be found, and one of another length must not be.
TEST(Holes, LongKeysAndKeysAlike)
{
    const std::string longName(70, 'Q');
    const Vars vars = {{longName, "short"}, {"QQ", "two"}};
    EXPECT_EQ(substitute(longName + " " + std::string(66, 'Q') + " QQ QQQ", vars),
              "short " + std::string(66, 'Q') + " two QQQ");
}

TEST(TemplateLines, MarginAndBlankEnds)
{
    struct Case {
        std::string_view templ;
        Lines expected;
    };
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"\n", {}},
        {"\n\n", {""}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"\n    a\n      b\n\n    c\n  ", {"a", "  b", "", "c"}},
        {"\t\n    a\n  \n    b\n\t", {"a", "", "b"}},
        {"  a\n\n   \n    b", {"a", "", " ", "  b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(linesOf(c.templ), c.expected) << c.templ;
}

// A block's values win over the role symbols, in plain and indented
// writing, and leave the shared roles as they were.
TEST(ScriptContextEmit, ExtrasBeforeRolesIndentedOrNot)
{
    Project p;
    ScriptWriter out;
    Registry registry;
    ScriptContext ctx{p.store(), registry, out, {}, {{"FIRE_BTN", "SHOOT"}, {"ADS_BTN", "AIM"}}};
    const std::string_view templ = R"(
        if(FIRE_BTN) {

            combo_run(@c); ADS_BTN
        }
    )";
    ctx.emit(templ, {{"FIRE_BTN", "OTHER"}, {"@c", "x_cmb"}});
    ctx.emitIndented(4, templ, {{"@c", "y_cmb"}});
    EXPECT_EQ(out.script(), (Lines{"if(OTHER) {", "", "    combo_run(x_cmb); AIM", "}", "    if(SHOOT) {", "",
                                   "        combo_run(y_cmb); AIM", "    }"}));
    EXPECT_EQ(ctx.roles.at("FIRE_BTN"), "SHOOT");
}

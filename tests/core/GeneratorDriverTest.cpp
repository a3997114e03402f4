/*
 * Generates whole scripts from a project's settings and checks the resulting lines, then tests the
 * template writer and the header clock on their own. A driver test changes the store through
 * clicks, switches and texts, calls generate(), and looks for lines by content or by position. The
 * time handed to the generator is fixed, so the first header line can be compared in full. Two of
 * the header tests set SOURCE_DATE_EPOCH, which belongs to the whole process, so they clear it
 * again for the tests that follow.
 */
#include "ModBlocks.h"

#include "base/Errors.h"
#include "formats/ChoicesFile.h"
#include "generator/Generation.h"
#include "generator/Generator.h"
#include "generator/Header.h"
#include "generator/SlotLayout.h"
#include "store/Project.h"
#include "writer/ScriptWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace brackwell;
using Lines = std::vector<std::string>;

namespace {

// std::tm counts years from 1900 and months from 0, so 126, 11 and 4 mean 4 December 2026, which
// the header prints as 12/04/26.
std::tm fixedTime()
{
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = 4;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    return t;
}

// Finds the first line equal to the whole text, not one that merely holds it, and gives -1 if
// there is none. Check the result before casting it to size_t, since -1 would become a huge index.
long indexOf(const Lines& lines, const std::string& text)
{
    auto it = std::find(lines.begin(), lines.end(), text);
    return it == lines.end() ? -1 : static_cast<long>(it - lines.begin());
}

using modtest::checkerFindings;
using modtest::contains;

// GoogleTest builds a new fixture for each test, so no selection carries over. p must stay
// declared before s, because s is bound to the store inside p and members are initialised in
// declaration order.
struct DriverTest : ::testing::Test {
    Project p;
    Store& s = p.store();
    Lines generate() { return generateScript(s, fixedTime()); }
};

} // namespace

TEST_F(DriverTest, RefusesAnEmptySelection)
{
    EXPECT_THROW(generate(), NothingToGenerate);
    s.setOn("ledRCode_1", true);  // switched on without entering the list
    EXPECT_THROW(generate(), NothingToGenerate);
}

// A switch out of step with the list: the list decides, so the script has no
// block whose toggle it does not declare, and the user hears of it once.
TEST_F(DriverTest, TheSelectedListDecidesWhatTheScriptCarries)
{
    // click enters the MOD in the selected list and switches it on, while setOn moves the switch
    // alone. Using both brings list and switches out of step.
    s.click("ledRCode_1");
    s.setOn("ledRCode_2", true);  // on, but not listed
    Lines lines = generate();
    EXPECT_EQ(checkerFindings(lines), "");
    EXPECT_FALSE(contains(lines, "easyrun_onoff"));
    EXPECT_EQ(switchesOutOfStepNotice(s), "The switches of the MODs 2 are on, but these MODs are not in the selected "
                                          "list, so the script leaves them out.");

    s.setOn("ledRCode_2", false);
    s.setOn("ledRCode_1", false);  // listed, but off
    lines = generate();
    EXPECT_EQ(checkerFindings(lines), "");
    EXPECT_TRUE(contains(lines, "combo RAPID_FIRE_cmb {"));
    EXPECT_EQ(switchesOutOfStepNotice(s),
              "The MODs 1 are in the selected list with their switches off; the script carries them.");
    s.setOn("ledRCode_1", true);
    EXPECT_EQ(switchesOutOfStepNotice(s), "");
}

// The confirmation tells of a slot layout other than the last script
// copied: the device will then start from the window's values.
TEST_F(DriverTest, TheConfirmationSaysWhenTheSlotLayoutDiffersFromTheLastCopied)
{
    // Each call generates afresh and returns whether the message warns, together with the mark of
    // the layout just generated.
    const auto tellsOfLayout = [&] {
        const Generation g = generateForUser(s, fixedTime());
        return std::make_pair(g.message.find("slot layout of this script differs") != std::string::npos, g.layoutMark);
    };
    s.click("ledRCode_1");
    auto [told, mark] = tellsOfLayout();
    EXPECT_TRUE(told) << "nothing copied yet";
    EXPECT_TRUE(tellsOfLayout().first) << "generated, but not copied";
    // Generating leaves the stored mark as it was, so the warning repeats until keepSlotLayout
    // records the new one.
    keepSlotLayout(s, mark);
    EXPECT_EQ(choicesOf(s).value("Values", "LastSlotLayout"), std::to_string(mark));

    s.setText("edt_hold", "45");  // a value, not the layout
    EXPECT_FALSE(tellsOfLayout().first);
    // A second MOD changes the layout, so its mark differs from the stored one until it is kept in
    // turn.
    s.click("ledRCode_2");
    std::tie(told, mark) = tellsOfLayout();
    EXPECT_TRUE(told);
    keepSlotLayout(s, mark);
    EXPECT_FALSE(tellsOfLayout().first);
}

TEST_F(DriverTest, ModsComboSectionBanner)
{
    s.click("ledRCode_1");
    const Lines lines = generate();
    const long banner = indexOf(lines, "//   MODS COMBO SECTION");
    // The bound is 1 and not 0 because the line above the banner is read as well.
    ASSERT_GE(banner, 1);
    EXPECT_EQ(lines.at(static_cast<size_t>(banner - 1)), "//" + std::string(63, '='));
    EXPECT_EQ(lines.at(static_cast<size_t>(banner + 1)), "//" + std::string(63, '='));
}

TEST_F(DriverTest, HeaderAndCredits)
{
    s.click("ledRCode_1");
    const Lines lines = generate();
    EXPECT_EQ(lines.at(0),
              "//  Script was generated with | Brackwell tool # Author: Morwick | ver. 10.0.0.1| Date :12/04/26| Time: 09:05:07");
    const std::string sep = "//  " + std::string(88, '=');
    for (int i : {1, 3, 5, 8})
        EXPECT_EQ(lines.at(static_cast<size_t>(i)), sep) << i;
    // rfind with position 0 can match at the start of the line alone, so a result of 0 is a prefix
    // test.
    for (int i : {2, 4, 6, 7})
        EXPECT_EQ(lines.at(static_cast<size_t>(i)).rfind("//  ", 0), 0u) << i;
    EXPECT_EQ(lines.at(9), std::string(46, ' '));
    EXPECT_EQ(lines.at(10), "//" + std::string(63, '='));
}

TEST_F(DriverTest, ConditionalCreditBlocksFollowTheSelectedMods)
{
    s.click("ledRCode_1");
    // The script with MOD 1 alone is the measure for what 11 and 19 must add, at least six lines.
    const size_t plain = generate().size();
    s.click("ledRCode_11");
    s.click("ledRCode_19");
    Lines lines = generate();
    EXPECT_TRUE(contains(lines, "Polar aim assist"));
    // The first credit cannot satisfy this search by accident: it has a small "a" and no colon.
    EXPECT_FALSE(contains(lines, "Aim assist:"));
    EXPECT_TRUE(contains(lines, "Auto slide cancel"));
    EXPECT_GE(lines.size(), plain + 6);
    s.click("ledRCode_17");  // takes the place of 11, which it excludes
    lines = generate();
    EXPECT_FALSE(contains(lines, "Polar aim assist"));
    EXPECT_TRUE(contains(lines, "Aim assist:"));
}

TEST_F(DriverTest, SwitchableLayoutWritesNoDefines)
{
    s.click("ledRCode_1");
    s.click("ledRCode_81");
    const Lines lines = generate();
    const long layout = indexOf(lines, "//    BUTTON LAYOUT");
    ASSERT_GE(layout, 0);
    // Two separators in a row mean an empty section: the first closes the BUTTON LAYOUT banner and
    // the second opens the one for ADJUSTABLE VARIABLES, with no define between them.
    EXPECT_EQ(lines.at(static_cast<size_t>(layout + 1)), "//" + std::string(63, '='));
    EXPECT_EQ(lines.at(static_cast<size_t>(layout + 2)), "//" + std::string(63, '='));
    EXPECT_EQ(lines.at(static_cast<size_t>(layout + 3)).rfind("//    ADJUSTABLE VARIABLES", 0), 0u);
}

TEST_F(DriverTest, IntroTimeDefineOnlyWithoutItsMod)
{
    s.click("ledRCode_1");
    s.setText("edtIntroTime", "1234");
    EXPECT_TRUE(contains(generate(), "define TimeToShowIntroPicture = 1234;"));
    s.click("ledRCode_84");
    EXPECT_FALSE(contains(generate(), "define TimeToShowIntroPicture = "));
}

TEST_F(DriverTest, ExistingScriptOnlyWhileSwitchedOn)
{
    s.click("ledRCode_1");
    s.setItems("SyMemoMainBlock", {"// my main code"});
    s.setItems("SyMemoVariables", {"// my variables"});
    s.setItems("SyMemoCombos", {"// my combos"});
    Lines lines = generate();
    EXPECT_FALSE(contains(lines, "// my main code"));
    EXPECT_FALSE(contains(lines, "// my variables"));
    s.setOn("led_ExistingScript", true);
    lines = generate();
    const long main = indexOf(lines, "// my main code");
    const long vars = indexOf(lines, "// my variables");
    const long combos = indexOf(lines, "// my combos");
    const long mainBlock = indexOf(lines, "main {//---------------------------------");
    // A text that is absent has index -1, so this chain also proves that all three are present:
    // main must exceed an index of at least -1, vars must exceed main, and combos must follow vars
    // directly.
    EXPECT_GT(main, mainBlock);
    EXPECT_GT(vars, main);
    EXPECT_EQ(combos, vars + 1);
}

TEST_F(DriverTest, ExistingScriptSlotSkipsItsDefine)
{
    s.click("ledRCode_1");
    s.setText("ExistingSlot1", "FIRE_BTN");
    // With the existing script on, the slot's own define is left out. The variables text is still
    // empty here, so nothing would define FIRE_BTN and generation is refused.
    s.setOn("led_ExistingScript", true);
    // The existing script must then define the name itself.
    EXPECT_THROW(generate(), SettingRefused);
    s.setItems("SyMemoVariables", {"define FIRE_BTN = PS4_R2;"});
    Lines lines = generate();
    EXPECT_EQ(modtest::checkerFindings(lines), "");
    // The user's define has one blank before the equals sign, so searching for two blanks tells
    // the slot's define from it.
    EXPECT_FALSE(contains(lines, "define FIRE_BTN  "));  // the padded define of the slot
    EXPECT_TRUE(contains(lines, "define ADS_BTN "));
    s.setOn("led_ExistingScript", false);
    EXPECT_TRUE(contains(generate(), "define FIRE_BTN "));
}

TEST_F(DriverTest, ArtCommentStaysOneComment)
{
    s.click("ledRCode_1");
    s.setOn("led_AddArtText", true);
    s.setItems("SMemoArtText", {"  /\\_/\\ ", " ( o.o ) */ end */", "*/"});
    const Lines lines = generate();
    // The first line that is exactly the opening sign starts the art, so the art lines follow at
    // fixed offsets.
    const long open = indexOf(lines, "/*");
    ASSERT_GE(open, 0);
    EXPECT_EQ(lines.at(static_cast<size_t>(open + 1)), "  /\\_/\\ ");
    // Each closing sign inside the art gets a blank between its two characters. Otherwise the
    // comment would end here and the rest of the art would be read as code.
    EXPECT_EQ(lines.at(static_cast<size_t>(open + 2)), " ( o.o ) * / end * /");
    EXPECT_EQ(lines.at(static_cast<size_t>(open + 3)), "* /");
    EXPECT_EQ(lines.at(static_cast<size_t>(open + 4)), "*/");
}

TEST_F(DriverTest, RenamedRoleSymbolsReachTemplates)
{
    // Set before the context is built, because roleSymbols(s) is passed to it at construction.
    s.setText("CurvyEdit1", "SHOOT");
    ScriptWriter out;
    Registry registry;
    ScriptContext ctx{s, registry, out, {}, roleSymbols(s)};
    ctx.emit(R"(
        if(get_ival(FIRE_BTN)) print("FIRE_BTN"); // FIRE_BTN2 stays
    )");
    // Only the whole identifier outside the string literal is renamed. The quoted name stays, and
    // so does FIRE_BTN2, which merely begins with the same letters.
    EXPECT_EQ(out.script(), (Lines{"if(get_ival(SHOOT)) print(\"FIRE_BTN\"); // FIRE_BTN2 stays"}));
}

TEST(Writer, TemplatesKeepRelativeIndentAndFillHoles)
{
    ScriptWriter out;
    // The indent shared by the lines is removed along with the blank first and last lines, so wait
    // keeps just its own four blanks.
    out.emit(R"(
        combo @name {
            wait(@time);
        }
    )", {{"@name", "RAPID_FIRE_cmb"}, {"@time", "30"}});
    EXPECT_EQ(out.script(), (Lines{"combo RAPID_FIRE_cmb {", "    wait(30);", "}"}));
    // A hole without a value throws instead of reaching the script as text.
    EXPECT_THROW(out.emit("wait(@missing);"), std::logic_error);
}

TEST(Header, DateUsesTwoDigitsAndSourceDateEpoch)
{
    // Zero seconds is midnight on 1 January 1970 in UTC, and the expected texts hold in whatever
    // time zone the test runs.
    setenv("SOURCE_DATE_EPOCH", "0", 1);
    const std::tm t = scriptTime();
    unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(headerDate(t), "01/01/70");
    EXPECT_EQ(headerTime(t), "00:00:00");
}

// The date comes from the count of seconds itself, so a build whose time_t
// stops in January 2038 dates scripts rightly all the same.
TEST(Header, DatesFromAnyYearTheClockGives)
{
    // weekday counts from Sunday as 0 and dayOfYear from 1 January as 0, as in std::tm. So 29
    // February is 31 + 28 = 59.
    struct Case {
        long long seconds;
        const char* date;
        const char* time;
        int weekday;
        int dayOfYear;
    };
    // The first two rows straddle the largest signed 32-bit count. The year 2000 is a leap year
    // because 400 divides it, and -1 must step back into 1969 instead of rounding towards zero.
    const Case cases[] = {
        {2147483647LL, "01/19/38", "03:14:07", 2, 18},
        {2147483648LL, "01/19/38", "03:14:08", 2, 18},
        {4102444799LL, "12/31/99", "23:59:59", 4, 364},   // 2099-12-31
        {951825600LL, "02/29/00", "12:00:00", 2, 59},     // 2000-02-29
        {253402300799LL, "12/31/99", "23:59:59", 5, 364}, // 9999-12-31
        {-1LL, "12/31/69", "23:59:59", 3, 364},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const std::tm t = timeAt(c.seconds);
        EXPECT_EQ(headerDate(t), c.date);
        EXPECT_EQ(headerTime(t), c.time);
        EXPECT_EQ(t.tm_wday, c.weekday);
        EXPECT_EQ(t.tm_yday, c.dayOfYear);
    }
    // Both 2099 and 9999 print as 99, so the full year is checked separately.
    EXPECT_EQ(timeAt(253402300799LL).tm_year, 9999 - 1900);
}

TEST(Header, AMalformedSourceDateEpochIsAnError)
{
    // A lenient parser such as strtoll would skip the leading blank, take the sign, or stop at the
    // first letter or point. The long number exceeds 64 bits.
    for (const char* bad : {"yesterday", "12abc", "-5", " 5", "99999999999999999999", "1.5"}) {
        SCOPED_TRACE(bad);
        setenv("SOURCE_DATE_EPOCH", bad, 1);
        try {
            scriptTime();
            ADD_FAILURE() << "accepted";
        } catch (const UserError& e) {
            // The message must name the variable, so that the user knows which setting to correct.
            EXPECT_NE(std::string(e.what()).find("SOURCE_DATE_EPOCH"), std::string::npos) << e.what();
        }
    }
    unsetenv("SOURCE_DATE_EPOCH");
}

// The simulated adapter's reading of the device language, on small scripts.
#include "SimTestSupport.h"

#include "TempFolder.h"
#include "sim/Compiler.h"
#include "base/Errors.h"
#include "sim/Slots.h"

#include <climits>

using namespace brackwell;
using namespace brackwell::sim;
using namespace simtest;

namespace {

// A script the compiler refuses throws ScriptRejected from here, so a test that expects its script
// to run fails by that exception before any value is compared.
Adapter adapterFor(const std::string& script) { return Adapter(compileScript(script)); }

// Each call compiles afresh and steps a new adapter once, so two calls on one script share no
// state and both read the values after the first cycle, starting from the declared initial values.
int32_t valueAfterOneCycle(const std::string& script, const std::string& variable)
{
    Adapter a = adapterFor(script);
    a.step();
    return a.variable(variable).value();
}

// The problem the compiler reports for a script it cannot run.
Problem rejection(const std::string& script)
{
    try {
        compileScript(script);
    } catch (const ScriptRejected& e) {
        // Callers see just the first problem, so a test script should hold one mistake, or have
        // the expected one come first.
        return e.problems().at(0);
    }
    // A script that compiles after all yields an empty Problem. The caller's comparison of line
    // and message then fails, not this helper.
    return {};
}

} // namespace

// Each case is run twice: with the operands in variables (the running
// machine) and written in (the compiler's folding); both must agree.
TEST(ScriptMachineTest, OperatorsFollowTheDevicesArithmetic)
{
    struct Case {
        const char* expression;
        int32_t a, b, expected;
    };
    // The rows pin 32-bit wrap-round (65536 * 65536 is 2^32, kept as 0), division that cuts toward
    // zero (-7 / 2 is -3, remainder -1) and division by zero giving 0. INT_MIN / -1 has no 32-bit
    // answer and wraps back to INT_MIN. Others pin precedence as in C: in a & b == 2 the
    // comparison comes first, so 6 & (3 == 2) is 6 & 0, and 1 << 2 + 1 is 1 << 3.
    const Case cases[] = {
        {"a + b", INT_MAX, 1, INT_MIN},
        {"a - b", INT_MIN, 1, INT_MAX},
        {"a * b", 65536, 65536, 0},
        {"a / b", -7, 2, -3},
        {"a % b", -7, 2, -1},
        {"a / b", 5, 0, 0},
        {"a % b", 5, 0, 0},
        {"a / b", INT_MIN, -1, INT_MIN},
        {"a / 100", -12345, 0, -123},
        {"a % 100", -12345, 0, -45},
        {"a / -7", INT_MIN, 0, 306783378},
        {"a % -7", INT_MIN, 0, -2},
        {"(a + 9) % 10", -1, 0, 8},
        {"a + b * 2", 1, 3, 7},
        {"a << b + 1", 1, 2, 8},
        {"a >> b", -8, 1, -4},
        {"a & b == 2", 6, 3, 0},
        {"a ^ b | 8", 6, 3, 13},
        {"a < b", 1, 2, 1},
        {"a >= b", 1, 2, 0},
        {"!a + ~b", 5, 5, -6},
        {"-a", INT_MIN, 0, INT_MIN},
        {"a && b", 2, 3, 1},
        {"a || b", 0, 0, 0},
        {"a ? b : 7", 0, 3, 7},
        {"a ? b : 7", 1, 3, 3},
        {"'A' + 0x1F", 0, 0, 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        // Both operands are declared even where the expression uses one or none, so the same frame
        // serves every row. The rows with a literal divisor, such as a / 100, cover a variable
        // divided by a constant.
        const std::string held = "int a = " + std::to_string(c.a) + ", b = " + std::to_string(c.b) +
                                 ", r;\nmain { r = " + c.expression + "; }\n";
        EXPECT_EQ(valueAfterOneCycle(held, "r"), c.expected);
        // The defines stand for whole values, signs included: -a with a = -2147483648 negates that
        // number and must wrap to INT_MIN just as the variable does.
        const std::string written = "define a = " + std::to_string(c.a) + ";\ndefine b = " + std::to_string(c.b) +
                                    ";\nint r;\nmain { r = " + c.expression + "; }\n";
        EXPECT_EQ(valueAfterOneCycle(written, "r"), c.expected);
    }
}

TEST(ScriptMachineTest, LesserBuiltinsGiveTheirValues)
{
    struct Case {
        const char* expression;
        int32_t a, b, expected;
    };
    // Bit 31 is the sign bit, so setting it in 0 gives INT_MIN and clearing it there gives 0. The
    // out-of-range rows catch a bit number cut to its low five bits: 40 would become bit 8, which
    // is set in -1, and test_bit would answer 1. In the last row bit 9 reads 1 once set and 0 once
    // cleared, so the sum is 1 + 0 * 10.
    const Case cases[] = {
        {"min(a, b)", -3, 2, -3},
        {"max(a, b)", -3, 2, 2},
        {"min(a, b)", INT_MIN, INT_MAX, INT_MIN},
        {"max(a, b)", 7, 7, 7},
        {"set_bit(a, b)", 0, 4, 16},
        {"set_bit(a, b)", 0, 31, INT_MIN},
        {"set_bit(a, b)", 16, 4, 16},
        {"clear_bit(a, b)", -1, 0, -2},
        {"clear_bit(a, b)", INT_MIN, 31, 0},
        {"clear_bit(a, b)", 5, 1, 5},
        // A bit number outside 0 to 31 names no bit.
        {"set_bit(a, b)", 5, 32, 5},
        {"clear_bit(a, b)", -1, -1, -1},
        {"test_bit(a, b)", -1, 40, 0},
        {"test_bit(set_bit(a, b), b) + test_bit(clear_bit(a, b), b) * 10", 0, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expression) + " with " + std::to_string(c.a) + ", " + std::to_string(c.b));
        const std::string script = "int a = " + std::to_string(c.a) + ", b = " + std::to_string(c.b) +
                                   ", r;\nmain { r = " + c.expression + "; }\n";
        EXPECT_EQ(valueAfterOneCycle(script, "r"), c.expected);
    }
}

TEST(ScriptMachineTest, LogicalOperatorsStopAsSoonAsTheAnswerIsKnown)
{
    // f counts its own calls, which shows whether the right side ran. 0 && f() leaves r at 0 and r
    // || 1 || f() makes it 1, both without a call; 1 && f() has to call, adds 1 and brings r to 2
    // with calls at 1.
    const std::string script = R"(
        int calls, r;
        function f() { calls++; return 1; }
        main { r = 0 && f(); r = r || 1 || f(); r = r + (1 && f()); }
    )";
    EXPECT_EQ(valueAfterOneCycle(script, "calls"), 1);
    EXPECT_EQ(valueAfterOneCycle(script, "r"), 2);
}

// Globals lie one after another: an index past a variable's end reaches the
// variables declared after it, as the generated menu relies on.
TEST(ScriptMachineTest, AnIndexPastAVariableReachesItsNeighboursButNotPastTheMemory)
{
    // first[2] lands two places on, in third, which becomes 5. table[3] is one past the table's
    // end and so is after, while table[-1] is third again and gets 5 + 1. The compiler has to let
    // the literal indices -1 and 3 through for this to run.
    Adapter a = adapterFor(R"(
        int first, second, third;
        int table[3];
        int after;
        int grid[2][3];
        int k = 2;
        main {
            first[k] = 5;
            table[3] = 7;
            table[-1] = third + 1;
            grid[1][k] = 9;
        }
    )");
    a.step();
    EXPECT_EQ(a.variable("third"), 6);
    EXPECT_EQ(a.variable("after"), 7);
    // The flat index counts row by row: grid[1][2] in rows of three is 1 * 3 + 2 = 5.
    EXPECT_EQ(a.variable("grid", 5), 9);

    // With k at 0 these go far past the end, before the first variable, before it in a read and
    // write back, and past a constant table of two entries. A constant table has no neighbours to
    // fall into at that index.
    for (const char* outside : {"after[1000000] = 1;", "k = first[-1];", "k = first[k - 3]++;", "k = Steps[k + 5];"}) {
        // A stopped adapter stays stopped, so each statement gets its own. It is built outside the
        // try block, because these indices must compile and be caught when they run. The statement
        // stands on the script's fourth line, which the check of e.line() relies on.
        Adapter b = adapterFor(std::string("int first, after, k;\nconst int8 Steps[] = {1, 2};\nmain {\n  ") + outside + "\n}\n");
        try {
            b.step();
            ADD_FAILURE() << outside << " ran";
        } catch (const ScriptStopped& e) {
            EXPECT_EQ(e.line(), 4) << outside;
            EXPECT_NE(e.reason().find("reaches outside the script's"), std::string::npos) << e.reason();
        }
    }
}

TEST(ScriptMachineTest, TablesTextsAndTheDataSegment)
{
    Adapter a = adapterFor(R"(
        const int8 bytes[] = {200, -1};
        const uint8 grid[][] = {{1, 2}, {3}};
        const string QUOTE = "a""b";
        const string NAMES[] = {"x", "Yz"};
        const uint8 NONE[] = {
        };
        data(1, 255, -1);
        int r[4], i = 1;
        main {
            r[0] = bytes[0];
            r[1] = grid[i][0] * 10 + grid[i][i];
            r[2] = sizeof(grid) * 100 + sizeof(QUOTE) * 10 + sizeof(NAMES) + sizeof(NONE);
            r[3] = duint8(i) + dint8(2) * 1000 + duint8(99);
            print(0, 0, OLED_FONT_SMALL, OLED_WHITE, NAMES[i]);
            print(0, 20, OLED_FONT_MEDIUM, OLED_WHITE, QUOTE[0]);
            print(0, 40, OLED_FONT_LARGE, OLED_WHITE, QUOTE[i]);
        }
    )");
    a.step();
    // 200 does not fit a signed byte and reads back as 200 - 256 = -56.
    EXPECT_EQ(a.variable("r", 0), -56);
    // The short row {3} is filled up with zero to the width of the longest: grid[1][0] * 10 +
    // grid[1][1] is 3 * 10 + 0.
    EXPECT_EQ(a.variable("r", 1), 30);
    // The sum is 4 * 100 + 4 * 10 + 2 + 0: four bytes of the filled-up grid, three characters and
    // the closing zero of QUOTE, two entries in NAMES and none in NONE.
    EXPECT_EQ(a.variable("r", 2), 442);
    // The same byte of the data segment reads as 255 unsigned and would be -1 signed. dint8(2)
    // gives the stored -1, and duint8(99), past the segment's end, gives 0.
    EXPECT_EQ(a.variable("r", 3), 255 - 1000);
    // An index on a table of strings picks a whole text, while one on a single string picks where
    // printing starts, so QUOTE[1] prints from the second character. The doubled quote in the
    // source is one character.
    EXPECT_TRUE(textAt(a.screen(), "Yz", kSmall, 0, 0));
    EXPECT_TRUE(textAt(a.screen(), "a\"b", kMedium, 0, 20));
    EXPECT_TRUE(textAt(a.screen(), "\"b", kLarge, 0, 40));
}

TEST(ScriptMachineTest, FunctionsTakeTheirArgumentsByValueAndStartTheirLocalsAfresh)
{
    // twice changes its own x, so r1 stays 3 while r2 becomes 6. A bare return counts as 0, and
    // each call of counter starts n at 0, giving 0 + 1 + 1; a local that kept its value would give
    // 3.
    const std::string script = R"(
        int r1 = 3, r2, r3;
        function twice(x) { x = x * 2; return x; }
        function nothing() { return; }
        function counter() { int n; n++; return n; }
        main { r2 = twice(r1); r3 = nothing() + counter() + counter(); }
    )";
    EXPECT_EQ(valueAfterOneCycle(script, "r1"), 3);
    EXPECT_EQ(valueAfterOneCycle(script, "r2"), 6);
    EXPECT_EQ(valueAfterOneCycle(script, "r3"), 2);
}

// A combo's set_val is held through its wait and wins over main's; wait(0)
// lets one cycle pass; a stopped combo no longer sets anything.
TEST(ScriptMachineTest, CombosStepAlongsideMainWithTheirWaits)
{
    Adapter a = adapterFor(R"(
        int ended;
        combo pulse { set_val(PS4_CROSS, 100); wait(20); set_val(PS4_CROSS, 50); wait(0); ended++; }
        main {
            set_val(PS4_CROSS, 30);
            if (event_press(PS4_SQUARE)) combo_run(pulse);
            if (event_press(PS4_CIRCLE)) combo_stop(pulse);
        }
    )");
    std::vector<int> seen;
    // The inputs are let go after each cycle, so a press lasts one cycle and must be set again
    // before the next call for event_press to fire once more.
    const auto cycles = [&](int n) {
        for (int i = 0; i < n; ++i) {
            a.step();
            seen.push_back(a.output(ch::CROSS));
            a.setInput(ch::SQUARE, 0);
            a.setInput(ch::CIRCLE, 0);
        }
    };
    a.setInput(ch::SQUARE, 100);
    cycles(5);
    // At 10 ms a cycle, wait(20) holds 100 for two cycles, the first being the very cycle whose
    // main started the combo. wait(0) holds 50 for one, then main's 30 shows through.
    EXPECT_EQ(seen, (std::vector<int>{100, 100, 50, 30, 30}));
    EXPECT_EQ(a.variable("ended"), 1);
    seen.clear();
    a.setInput(ch::SQUARE, 100);
    cycles(1);
    a.setInput(ch::CIRCLE, 100);
    cycles(2);
    // The stop comes while the first wait is still running, and main's 30 shows in that same
    // cycle. ended keeps its earlier 1 because the combo does not reach its last statement.
    EXPECT_EQ(seen, (std::vector<int>{100, 30, 30}));
    EXPECT_EQ(a.variable("ended"), 1);
}

// A wait shorter than nothing lets one cycle pass, as wait(0) does.
TEST(ScriptMachineTest, ANegativeWaitLastsAsWaitZero)
{
    // The most negative number is the hard case: negated or taken as unsigned it would become a
    // wait of weeks. Main sets nothing here, so the output falls to 0 once the combo has ended.
    Adapter a = adapterFor(R"(
        int ended;
        combo pulse { set_val(PS4_CROSS, 100); wait(-2147483648); set_val(PS4_CROSS, 50); wait(-1); ended++; }
        main { if (event_press(PS4_SQUARE)) combo_run(pulse); }
    )");
    a.setInput(ch::SQUARE, 100);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        a.step();
        seen.push_back(a.output(ch::CROSS));
        a.setInput(ch::SQUARE, 0);
    }
    EXPECT_EQ(seen, (std::vector<int>{100, 50, 0}));
    EXPECT_EQ(a.variable("ended"), 1);
}

// call() goes through the called combo's statements and waits as the
// caller's own, then the caller goes on; a caller whose call is its last
// statement ends with the called combo's last wait.
TEST(ScriptMachineTest, ACallRunsTheCalledComboToItsEndInsideTheCaller)
{
    Adapter a = adapterFor(R"(
        int ended, starts;
        combo hold { set_val(PS4_CROSS, 50); wait(20); }
        combo twice { call(hold); call(hold); }
        combo outer { set_val(PS4_CROSS, 100); call(hold); set_val(PS4_CROSS, 30); wait(10); ended++; }
        main {
            if (event_press(PS4_SQUARE)) combo_run(outer);
            if (get_ival(PS4_CIRCLE) && !combo_running(twice)) { combo_run(twice); starts++; }
        }
    )");
    std::vector<int> seen;
    a.setInput(ch::SQUARE, 100);
    for (int i = 0; i < 5; ++i) {
        a.step();
        seen.push_back(a.output(ch::CROSS));
        a.setInput(ch::SQUARE, 0);
    }
    // The 100 set before the call is not seen, since hold sets 50 in the same cycle. After its two
    // cycles the caller goes on at once with 30 for 10 ms, and ended counts up in the fourth
    // cycle.
    EXPECT_EQ(seen, (std::vector<int>{50, 50, 30, 0, 0}));
    EXPECT_EQ(a.variable("ended"), 1);

    // Two calls of a 20 ms wait: main finds the combo ended every 40 ms.
    a.setInput(ch::CIRCLE, 100);
    // Thirteen cycles at 10 ms start the combo in cycles 1, 5, 9 and 13. One idle cycle between
    // the end of a run and the next start would make it every 50 ms, and the count 3.
    a.runUntil(a.now() + 130);
    EXPECT_EQ(a.variable("starts"), 4);
}

TEST(ScriptMachineTest, CirclesAreRoundAndClippedToTheScreen)
{
    // Rows of the screen from the top-left corner; '#' lit.
    const auto rows = [](const Screen& s, int x, int y, int width, int height) {
        std::vector<std::string> out;
        for (int row = y; row < y + height; ++row) {
            std::string line;
            for (int column = x; column < x + width; ++column)
                line += s.lit(column, row) ? '#' : '.';
            out.push_back(line);
        }
        return out;
    };
    // The third number is the radius, the fourth whether the circle is filled. The black circle of
    // radius 0 is a single pixel, the hole at column 11 of row 3, and the one centred on column 0
    // keeps just its right half. The large circle has its top at 1000031 - 1000000 = row 31 and
    // curves by far less than a pixel across the screen; its squared radius, 10^12, does not fit
    // 32 bits.
    Adapter a = adapterFor(R"(
        main {
            circle_oled(3, 3, 2, 0, OLED_WHITE);
            circle_oled(10, 3, 2, 1, OLED_WHITE);
            circle_oled(11, 3, 0, 1, OLED_BLACK);
            circle_oled(0, 10, 2, 1, OLED_WHITE);
            circle_oled(20, 3, -1, 1, OLED_WHITE);
            circle_oled(64, 1000031, 1000000, 0, OLED_WHITE);
        }
    )");
    a.step();
    EXPECT_EQ(rows(a.screen(), 0, 0, 14, 13), (std::vector<std::string>{
        "..............",
        "..###....###..",
        ".#...#..#####.",
        ".#...#..###.#.",
        ".#...#..#####.",
        "..###....###..",
        "..............",
        "..............",
        "##............",
        "###...........",
        "###...........",
        "###...........",
        "##............",
    }));
    // The edge of a circle far larger than the screen touches row 31 alone.
    for (int x = 0; x < Screen::kWidth; ++x) {
        EXPECT_FALSE(a.screen().lit(x, 30)) << x;
        EXPECT_TRUE(a.screen().lit(x, 31)) << x;
        EXPECT_FALSE(a.screen().lit(x, 32)) << x;
    }

    // The largest radius from the top-left corner covers the whole screen. Its square needs 62
    // bits, and centre plus radius leaves no room for adding one in 32 bits.
    Adapter filled = adapterFor("main { circle_oled(0, 0, 2147483647, 1, OLED_WHITE); }\n");
    filled.step();
    for (int y = 0; y < Screen::kHeight; ++y)
        for (int x = 0; x < Screen::kWidth; ++x)
            ASSERT_TRUE(filled.screen().lit(x, y)) << x << ", " << y;
}

TEST(ScriptMachineTest, ChannelsReportPressesTimesAndBlocks)
{
    // The counters show that an event lasts one cycle, since they would run on while the button is
    // held. get_lval reads what the cycle before put out, and get_val starts each cycle from the
    // input, so adding 40 to the circle stays at 40 and does not pile up.
    Adapter a = adapterFor(R"(
        int pressed, released, ptime, brtime, lval;
        main {
            pressed = pressed + event_press(PS4_CROSS);
            released = released + event_release(PS4_CROSS);
            ptime = get_ptime(PS4_CROSS);
            brtime = get_brtime(PS4_CROSS);
            lval = get_lval(PS4_CIRCLE);
            set_val(PS4_CIRCLE, get_val(PS4_CIRCLE) + 40);
            if (get_ival(PS4_SQUARE)) block(PS4_TRIANGLE, 30);
            if (get_ival(PS4_L1)) block_all_inputs();
        }
    )");
    using namespace ch;
    const auto output = [](int channel, int value) {
        return [=](Adapter& ad) { EXPECT_EQ(ad.output(channel), value) << "channel " << channel; };
    };
    // An expectation at 10 sees what the cycle begun at 0 left behind. brtime starts at its
    // ceiling of 32767 because no release came before the first press; at the second it is 80 - 50
    // = 30. Square is down for the one cycle at 200, yet triangle stays blocked for the 30 ms from
    // there and returns at 240. Triangle is still held at 300, so its 0 at 310 comes from
    // block_all_inputs, which also overrides the 40 main has set on the circle.
    play(a, {
        {0, press(CROSS)},
        {10, expectVariable("pressed", 1)},
        {10, expectVariable("ptime", 0)},
        {10, expectVariable("brtime", 32767)},
        {10, expectVariable("lval", 0)},
        {20, expectVariable("lval", 40)},
        {50, release(CROSS)},
        {60, expectVariable("released", 1)},
        {80, press(CROSS)},
        {90, expectVariable("pressed", 2)},
        {90, expectVariable("brtime", 30)},
        {130, expectVariable("ptime", 40)},
        {200, press(TRIANGLE)},
        {200, press(SQUARE)},
        {210, release(SQUARE)},
        {210, output(TRIANGLE, 0)},
        {230, output(TRIANGLE, 0)},
        {240, output(TRIANGLE, 100)},
        {240, output(CIRCLE, 40)},
        {300, press(L1)},
        {310, output(CIRCLE, 0)},
        {310, output(TRIANGLE, 0)},
    });
}

TEST(ScriptMachineTest, CycleLengthFollowsVmTctrlWithinItsRange)
{
    const std::string script = "int r;\ninit { vm_tctrl(N); }\nmain { r = get_rtime(); }\n";
    // The argument is added to a cycle of 10 ms and the sum kept within 1 to 50: 10 - 5 is 5, 10 -
    // 50 becomes 1 and 10 + 100 becomes 50.
    for (auto [n, length] : {std::pair{-5, 5}, {-50, 1}, {100, 50}}) {
        std::string text = script;
        // This replaces the first capital N in the text, so the script must not contain another
        // before the placeholder.
        text.replace(text.find('N'), 1, std::to_string(n));
        Adapter a = adapterFor(text);
        a.step();
        EXPECT_EQ(a.variable("r"), length) << n << ": the first cycle, which has none before it";
        a.step();
        // Two cycles take exactly twice the new length, so init's setting already holds for the
        // first one.
        EXPECT_EQ(a.now(), 2 * length) << n;
        EXPECT_EQ(a.variable("r"), length) << n;
    }
}

TEST(ScriptMachineTest, PolarViewAddressesTheSticksAndKeepsItsFinerScale)
{
    Adapter a = adapterFor(R"(
        int rs, ls, fine, coarse, lval, ival, viaOffset;
        main {
            rs = POLAR_RS;
            ls = POLAR_LS;
            set_val(POLAR_RY, 150);
            fine = get_val(POLAR_RY);
            coarse = get_val(PS4_RY);
            lval = get_lval(POLAR_LX);
            ival = get_ival(POLAR_RX);
            set_val(7 + POLAR_RS, -60);
            viaOffset = get_val(PS4_RX);
            set_val(POLAR_LX, 32767);
        }
    )");
    a.setInput(ch::RX, 50);
    a.step();
    // The second cycle is needed for get_lval, which reads the 32767 set at the end of the first.
    a.step();
    EXPECT_EQ(a.variable("rs"), 2);
    EXPECT_EQ(a.variable("ls"), 4);
    EXPECT_EQ(a.variable("fine"), 150);
    // 150 on the scale of 32767 is under half a percent, so the ordinary view of the same stick
    // reads 0 while the finer one keeps 150.
    EXPECT_EQ(a.variable("coarse"), 0);
    EXPECT_EQ(a.variable("lval"), 32767);
    EXPECT_EQ(a.variable("ival"), 50 * 32767 / 100);
    // 7 + POLAR_RS is 9, the channel of PS4_RX, so an offset and a stick's name together address
    // the ordinary channel. The -60 also replaces the input of 50 in the output.
    EXPECT_EQ(a.variable("viaOffset"), -60);
    EXPECT_EQ(a.output(ch::RX), -60);
    EXPECT_EQ(a.output(ch::LX), 100);
}

TEST(ScriptMachineTest, ScriptReadsTheRumbleTheConsoleAsksFor)
{
    Adapter a = adapterFor("int r;\nmain { r = get_rumble(RUMBLE_B) + get_rumble(RUMBLE_RT); }\n");
    a.step();
    EXPECT_EQ(a.variable("r"), 0);
    a.setConsoleRumble(1, 40);
    // 150 is cut to the full strength of 100, so the script reads 40 + 100.
    a.setConsoleRumble(3, 150);
    a.step();
    EXPECT_EQ(a.variable("r"), 140);
}

TEST(ScriptMachineTest, LightBarMixesItsLightsAndRumbleFollowsTheScriptOrTheConsole)
{
    // The order of the three conditions matters, because the buttons stay held once pressed. In
    // the last step main still sets 70 and blocks, and reset_rumble after them hands both motors
    // back to the console.
    Adapter a = adapterFor(R"(
        main {
            set_led(LED_1, 1);
            set_led(LED_3, 2);
            if (get_ival(PS4_CROSS)) set_rumble(RUMBLE_A, 70);
            if (get_ival(PS4_CIRCLE)) block_rumble();
            if (get_ival(PS4_SQUARE)) reset_rumble();
        }
    )");
    a.setConsoleRumble(0, 20);
    a.setConsoleRumble(1, 30);
    using namespace ch;
    const auto light = [](Colour c) { return [=](Adapter& ad) { EXPECT_EQ(ad.lightBar(), c); }; };
    const auto rumble = [](int a, int b) {
        return [=](Adapter& ad) {
            EXPECT_EQ(ad.rumble(0), a);
            EXPECT_EQ(ad.rumble(1), b);
        };
    };
    // Setting one motor leaves the other to the console, hence 70 and 30. block_rumble silences
    // the console's 30 but not the script's own 70. By 110 the blinking green is in its dark
    // phase, and it is lit again at 200.
    play(a, {
        {10, light({0, 255, 255})},  // blue and green; green blinks fast
        {10, rumble(20, 30)},
        {10, press(CROSS)},
        {20, rumble(70, 30)},
        {20, press(CIRCLE)},
        {30, rumble(70, 0)},
        {30, press(SQUARE)},
        {40, rumble(20, 30)},
        {110, light({0, 0, 255})},
        {200, light({0, 255, 255})},
    });
}

TEST(ScriptMachineTest, ALoopWithoutEndStopsTheScriptAtItsLine)
{
    // x++ makes x 1 and the body keeps it there, so the condition stays true for good. The stop
    // falls in the first cycle, so its time is 0, and it names the line of the while.
    Adapter a = adapterFor("int x;\nmain {\n  x++;\n  while (x > 0) { x = 1; }\n}\n");
    try {
        a.step();
        FAIL() << "the loop did not stop the script";
    } catch (const ScriptStopped& e) {
        EXPECT_EQ(e.line(), 4);
        EXPECT_EQ(e.timeMs(), 0);
        EXPECT_EQ(e.reason(), "a loop did not end within a cycle of the adapter");
    }
    EXPECT_TRUE(a.stopped());
    // The stop is lasting: another step throws again and does not resume the script.
    EXPECT_THROW(a.step(), ScriptStopped);
}

TEST(ScriptMachineTest, ScriptsTheAdapterCannotRunAreRejectedWithTheirLine)
{
    const std::string undeclared = "main {\n  speed = 1;\n}\n";
    EXPECT_EQ(rejection(undeclared), checkScript(undeclared).at(0));

    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"function a(n) { return b(n); }\nfunction b(n) { return a(n); }\nmain { a(1); }\n", 1,
         "'a' calls itself through 'b': the adapter runs no recursion"},
        {"function f() {\n  wait(10);\n}\nmain { f(); }\n", 2, "'wait' stands only in a combo"},
        {"combo a { call(b); }\ncombo b { wait(0); call(a); }\nmain { combo_run(a); }\n", 1,
         "'a' calls itself through 'b': the adapter runs no recursion"},
        {"main {\n  set_val(PS4_NOTHING, 1);\n}\n", 2, "'PS4_NOTHING' is not a name the adapter knows"},
        {"int t[N];\ndefine N = M + 1;\ndefine M = N;\nmain { }\n", 2, "the value of this name depends on itself"},
        {"int r;\nmain {\n  r = 1.5;\n}\n", 3, "the adapter holds whole numbers only, not '1.5'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const Problem p = rejection(c.script);
        EXPECT_EQ(p.line, c.line);
        EXPECT_EQ(p.message, c.message);
    }
}

TEST(ScriptMachineTest, SlotFileKeepsTheWrittenSlots)
{
    TempFolder folder;
    Slots slots;
    // Zero is a written value too and must be saved, unlike a slot that was not set, which gets no
    // line.
    slots.set(1, 0);
    slots.set(64, -5);
    slots.save(folder / "slots.txt");
    EXPECT_EQ(Slots::load(folder / "slots.txt"), slots);
    EXPECT_EQ(slots.toLines(), (std::vector<std::string>{"SPVAR_1=0", "SPVAR_64=-5"}));
    // A file that does not exist loads as no slots at all, without an error.
    EXPECT_EQ(Slots::load(folder / "missing.txt"), Slots{});

    // Slots beyond the device's, also where the number would wrap round to
    // a slot of its own; a bad line is quoted with its control characters
    // escaped.
    for (const char* bad : {"SPVAR_65=1", "SPVAR_4294967297=1", "SPVAR_0=1", "SPVAR_3=4294967296"}) {
        // The good first line makes the reported line number mean something: it must be 2. In 32
        // bits 4294967297 would wrap to slot 1 and the value 4294967296 to 0, so both must be
        // refused before they are cut short.
        writeBytes(folder / "bad.txt", std::string("SPVAR_2=7\n") + bad + "\n");
        try {
            Slots::load(folder / "bad.txt");
            ADD_FAILURE() << bad << " was read";
        } catch (const UserError& e) {
            EXPECT_NE(std::string(e.what()).find("bad.txt"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("line 2: " + std::string(bad)), std::string::npos) << e.what();
        }
    }
    writeBytes(folder / "bad.txt", "SPVAR_1=\x1b[31m\n");
    try {
        Slots::load(folder / "bad.txt");
        FAIL() << "an escape sequence was read as a value";
    } catch (const UserError& e) {
        EXPECT_NE(std::string(e.what()).find("SPVAR_1=\\x1b[31m"), std::string::npos) << e.what();
        // Finding the escaped form is not enough, as the raw character could still stand elsewhere
        // in the message and reach a terminal.
        EXPECT_EQ(std::string(e.what()).find('\x1b'), std::string::npos) << e.what();
    }
}

// A typing slip in the font design shows up as two characters alike or a
// character without pixels.
TEST(ScriptMachineTest, EveryPrintableCharacterHasAGlyphOfItsOwnInEachFont)
{
    for (int size = 0; size < 3; ++size) {
        Screen previous;
        // 33 to 126 are the printable ASCII characters without the space, which has no pixels to
        // show. Each glyph is compared with the one just before it; the first meets a blank
        // screen.
        for (int code = 33; code <= 126; ++code) {
            Screen glyph;
            glyph.text(0, 0, size, 1, std::string(1, static_cast<char>(code)));
            EXPECT_FALSE(glyph.blank()) << "font " << size << " character " << code;
            EXPECT_FALSE(glyph == previous) << "font " << size << " character " << code;
            previous = glyph;
        }
    }
}

TEST(ScriptMachineTest, DrawingFarOutsideTheScreenDrawsOnlyWhatFallsOnIt)
{
    // The line's ends lie 200 million columns apart, yet it must light all of row 63. The
    // rectangle starts at row -5 and is 10 high, so it covers the rows up to 4, from column 120 to
    // the right edge; the checks look just inside and just outside those borders.
    Adapter a = adapterFor(R"(
        main {
            line_oled(-100000000, 63, 100000000, 63, 1, 1);
            rect_oled(120, -5, 100000, 10, 1, 1);
            pixel_oled(128, 0, 1);
        }
    )");
    a.step();
    for (int x = 0; x < Screen::kWidth; ++x)
        EXPECT_TRUE(a.screen().lit(x, 63)) << x;
    EXPECT_TRUE(a.screen().lit(127, 4));
    EXPECT_FALSE(a.screen().lit(119, 4));
    EXPECT_FALSE(a.screen().lit(127, 5));
}

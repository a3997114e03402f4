// What stops a script on the simulated adapter, and what does not: the
// work of a cycle is counted in steps (instructions and the device's drawing
// work), not in loop turns, and the script's memory has a total.
#include "SimTestSupport.h"

#include "sim/Compiler.h"
#include "sim/Machine.h"

using namespace brackwell;
using namespace brackwell::sim;

namespace {

std::string repeated(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// How the first cycle of a script ends: "" when it runs, else the reason it
// stopped, with its line.
std::string firstCycle(const std::string& script)
{
    // Compiled outside the `try`, so a script that the compiler rejects fails the test with its
    // own exception and is not mistaken for one stopped while running.
    Adapter a(compileScript(script));
    try {
        a.step();
    } catch (const ScriptStopped& e) {
        return std::to_string(e.line()) + ": " + e.reason();
    }
    return "";
}

TEST(SimLimits, ACycleIsStoppedByTheWorkItDoesNotByItsLoopTurns)
{
    struct Case {
        const char* what;
        std::string script;
        std::string ending;
    };
    // The first script makes 99,999 turns of 20 statements, about two million, and is stopped; the
    // second makes 66,000 turns in all and runs. The number before each reason is the line being
    // run when the work ran out, which for the last script lies inside `f`, not at the loop
    // calling it.
    const Case cases[] = {
        {"a long loop body repeated 99,999 times",
         "int i, x;\nmain {\n  for (i = 0; i < 99999; i++) {" + repeated(" x = x + i * 3 - 1;", 20) + " }\n}\n",
         "3: a loop did not end within a cycle of the adapter"},
        {"33,000 short loops that all end",
         "int i, x;\nmain {\n" + repeated("  for (i = 0; i < 2; i++) x++;\n", 33000) + "}\n", ""},
        {"a loop that draws far outside the screen",
         "main {\n  while (1) line_oled(-4096, -4096, 4096, 4096, 128, 1);\n}\n",
         "2: the script did not finish within a cycle of the adapter"},
        {"a loop that clears the screen without end",
         "main {\n  while (1)\n    cls_oled(0);\n}\n", "3: the script did not finish within a cycle of the adapter"},
        {"a function called without end",
         "int x;\nfunction f() { x++; }\nmain {\n  while (1) f();\n}\n", "2: the script did not finish within a cycle of the adapter"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstCycle(c.script), c.ending) << c.what;
}

std::string arrays(const std::string& declaration, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        std::string line = declaration;
        // Only the first `#` is replaced, and a declaration without one would throw. Numbering
        // from 0 puts copy `i` on line `i + 1` of the script.
        line.replace(line.find('#'), 1, std::to_string(i));
        out += line + "\n";
    }
    return out;
}

TEST(SimLimits, TheScriptsMemoryHasATotal)
{
    try {
        compileScript(arrays("int a#[65536];", 4000) + "main { }\n");
        FAIL() << "4,000 arrays of 65,536 places were taken";
    } catch (const ScriptRejected& e) {
        EXPECT_EQ(e.problems().at(0).line, 17);
        EXPECT_EQ(e.problems().at(0).message,
                  "the script needs more memory than the simulated adapter holds (1048576 places for its variables)");
    }
    // Locals and tables count as well; what fits runs.
    EXPECT_THROW(compileScript(arrays("function f#() { int t[65536]; return 0; }", 16) + "int g;\nmain { }\n"),
                 ScriptRejected);
    // The entries are `int8`, yet 17 tables are still too many: each entry counts as a full place,
    // whatever its type.
    EXPECT_THROW(compileScript(arrays("const int8 t#[65536] = {1};", 17) + "main { }\n"), ScriptRejected);
    // Takes 131,072 places, well within the total, and uses the last index of the local array to
    // show that all of it is usable.
    Adapter fits(compileScript("int big[65536];\nfunction f() { int t[65536]; t[65535] = 3; return t[65535]; }\n"
                               "int v;\nmain { v = f(); }\n"));
    fits.step();
    EXPECT_EQ(fits.variable("v"), 3);
}

TEST(SimLimits, EndlessBlocksAndWaitsStayWithinTheClock)
{
    // The longest and the most negative 32-bit durations; the latter is written as a subtraction
    // because 2147483648 does not fit. After 100 ms the first still blocks its button, while the
    // negative one lets the input through.
    Adapter a(compileScript("main {\n  block(PS4_R2, 2147483647);\n  block(PS4_L2, -2147483647 - 1);\n}\n"));
    a.setInput(4, 100);
    a.setInput(7, 100);
    a.runUntil(100);
    EXPECT_EQ(a.output(4), 0);
    EXPECT_EQ(a.output(7), 100);
}

TEST(SimLimits, ACheckOfBytesThatAreNoScriptListsABoundedNumberOfProblems)
{
    std::string noScript(4 << 20, '\0');
    // Alternating with newlines gives 2,097,152 lines of one bad character each, so no two can be
    // merged into one problem.
    for (size_t i = 1; i < noScript.size(); i += 2)
        noScript[i] = '\n';
    const std::vector<Problem> problems = checkScript(noScript);
    // One entry beyond the limit is the closing note, which carries the line of the first problem
    // left out. An assertion, since `front` and `back` below need a filled list.
    ASSERT_EQ(problems.size(), kMaxProblems + 1);
    EXPECT_EQ(problems.front(), (Problem{1, 1, "unexpected character '\\x00'"}));
    EXPECT_EQ(problems.back().line, static_cast<int>(kMaxProblems) + 1);
    EXPECT_EQ(problems.back().message, std::to_string((2 << 20) - kMaxProblems) + " more problems are not listed");
    // Bad characters next to each other on one line become a single problem that gives their
    // number and quotes only the first of them.
    EXPECT_EQ(checkScript(std::string(1000, '\0')),
              (std::vector<Problem>{{1, 1, "1000 unexpected characters '\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00...'"}}));
}

} // namespace

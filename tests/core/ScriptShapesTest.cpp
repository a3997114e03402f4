// Scripts whose shapes are long or deep: chains of operators, assignments,
// choices, else-ifs, defines and calls as long as a pasted script can make
// them. The check, the compiler and a cycle of the simulated adapter run
// on a stack as small as Windows gives (1 MB): a chain is read and run with
// loops, and only nesting has a limit, told as a finding at its line.
#include "SmallStack.h"

#include "check/ScriptCheck.h"
#include "sim/Adapter.h"
#include "sim/Compiler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace brackwell;
using namespace brackwell::sim;

namespace {

// Builds the long scripts by appending piece times over. The reserve sizes the text once, so
// 160,000 appends do not regrow it. A count of 0 gives an empty text; a negative count must not be
// passed, since the cast to size_t would turn it into a huge size.
std::string repeated(const std::string& piece, int times)
{
    std::string out;
    out.reserve(piece.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Each numbered piece, joined: "f1 f2 ...".
std::string numbered(int times, const std::function<std::string(int)>& piece)
{
    // The piece gets an index from 0 to times - 1, so a piece that names i + 1 runs from 1 to
    // times.
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece(i);
    return out;
}

// The script is held as a function, not as text, so each long text is built only when its turn in
// the loop comes.
struct LongShape {
    const char* what;
    std::function<std::string()> script;
    int32_t v;  // the value of v after the first cycle
};

// Takes each shape through the check, the compiler and one step, and compares v with a value that
// comes out right only if the whole chain was worked through.
TEST(ScriptShapes, LongChainsAreCheckedCompiledAndRunOnASmallStack)
{
    // The counts give the values: 1 and 159,999 times " + 1" make 160,000, and D23000 is 23,000
    // additions above D0 = 1. The && chain holds only ones and the || chain only zeros before its
    // last 1, so neither can stop early. In the else-ifs, i + 1 reaches 20,000, the value of a, in
    // the last branch alone.
    const LongShape shapes[] = {
        {"a sum of 160,000 terms", [] { return "int v;\nmain { v = 1" + repeated(" + 1", 159999) + "; }\n"; }, 160000},
        {"a sum of variables", [] { return "int v, a = 1;\nmain { v = a" + repeated(" + a", 99999) + "; }\n"; }, 100000},
        {"60,000 assignments in a row", [] { return "int v, a;\nmain { v = " + repeated("a = ", 59999) + "7; }\n"; }, 7},
        {"a chain of &&", [] { return "int v, a = 1;\nmain { v = a" + repeated(" && a", 100000) + "; }\n"; }, 1},
        {"a chain of ||", [] { return "int v, a;\nmain { v = a" + repeated(" || a", 100000) + " || 1; }\n"; }, 1},
        {"a chain of /", [] { return "int v, a = 1;\nmain { v = 1000000 / a" + repeated(" / a", 100000) + "; }\n"; }, 1000000},
        {"choices in a row", [] { return "int v, a;\nmain { v = " + repeated("a ? 1 : ", 50000) + "2; }\n"; }, 2},
        {"a comma list in a for loop",
         [] { return "int v, a;\nmain { for (a = 0" + repeated(", a++", 50000) + "; 0; ) { } v = a; }\n"; }, 50000},
        {"else-ifs in a row",
         [] { return "int v, a = 20000;\nmain { if (a == 0) v = 0;" +
                     numbered(20000, [](int i) { return " else if (a == " + std::to_string(i + 1) + ") v = " + std::to_string(i + 1) + ";"; }) +
                     " }\n"; },
         20000},
        {"defines each naming the one before",
         [] { return "define D0 = 1;\n" +
                     numbered(23000, [](int i) { return "define D" + std::to_string(i + 1) + " = D" + std::to_string(i) + " + 1;\n"; }) +
                     "int v;\nmain { v = D23000; }\n"; },
         23001},
        {"functions each calling the next",
         [] { return "function f0() { return 1; }\n" +
                     numbered(28000, [](int i) { return "function f" + std::to_string(i + 1) + "() { return f" + std::to_string(i) + "() + 1; }\n"; }) +
                     "int v;\nmain { v = f28000(); }\n"; },
         28001},
    };
    for (const LongShape& shape : shapes) {
        SCOPED_TRACE(shape.what);
        // Built before the small stack is entered, so only the check, the compiler and the adapter
        // have to fit on it.
        const std::string script = shape.script();
        smallstack::run([&] {
            EXPECT_EQ(checkScript(script), std::vector<Problem>{});
            Adapter adapter(compileScript(script));
            adapter.step();
            EXPECT_EQ(adapter.variable("v"), shape.v);
        });
    }
}

// Every shape here nests far deeper than the 248 levels the next test allows. The check has to
// come back with a finding and the compiler has to refuse the script, both without running out of
// stack.
TEST(ScriptShapes, NestingBeyondItsLimitIsAFindingAtItsLine)
{
    const std::pair<const char*, std::string> deep[] = {
        {"choices nested in their middle", "int v, a;\nmain {\n v = " + repeated("a ? ", 43800) + "1" + repeated(" : 2", 43800) + ";\n}\n"},
        {"brackets", "int v;\nmain {\n v = " + repeated("(", 100000) + "1" + repeated(")", 100000) + ";\n}\n"},
        {"signs", "int v;\nmain {\n v = " + repeated("-", 100000) + "1;\n}\n"},
        {"blocks", "main {\n" + repeated("{", 100000) + repeated("}", 100000) + "\n}\n"},
        {"indexes", "int v[2];\nmain {\n v" + repeated("[0]", 100000) + " = 1;\n}\n"},
        {"calls", "int v;\nmain {\n v = " + repeated("abs(", 100000) + "1" + repeated(")", 100000) + ";\n}\n"},
        {"lists", "const int8 t[] = " + repeated("{", 100000) + "1" + repeated("}", 100000) + ";\nmain { }\n"},
    };
    for (const auto& [what, script] : deep) {
        SCOPED_TRACE(what);
        smallstack::run([&] {
            const std::vector<Problem> problems = checkScript(script);
            // An assert, because front() on an empty list is undefined. It leaves only this
            // lambda, so the loop goes on with the next shape.
            ASSERT_FALSE(problems.empty());
            EXPECT_EQ(problems.front().message, "the script is nested too deeply here");
            EXPECT_GE(problems.front().line, 1);
            EXPECT_THROW(compileScript(script), ScriptRejected);
        });
    }
}

TEST(ScriptShapes, NestingUpToItsLimitPasses)
{
    // Each kind of nesting as deep as the limit lets it go inside main, and
    // all kinds at once.
    const int n = 248;
    // Each body leaves 1 in v. The 248 signs are an even number and cancel out, f returns what it
    // is given, and the indexes read the zero in t[0] at each level, so a + 0 stays 1. The blank
    // in "- " keeps two signs from being read as one "--".
    const std::pair<const char*, std::string> nested[] = {
        {"choices", " v = " + repeated("a ? ", n) + "1" + repeated(" : 2", n) + ";"},
        {"brackets", " v = " + repeated("(", n) + "a" + repeated(")", n) + ";"},
        {"signs", " v = " + repeated("- ", n) + "a;"},
        {"blocks", repeated("{", n / 2) + " v = a; " + repeated("}", n / 2)},
        {"calls", " v = " + repeated("f(", n) + "a" + repeated(")", n) + ";"},
        {"indexes", " v = a + t" + repeated("[t", n - 1) + "[0" + repeated("]", n) + ";"},
        {"all at once", repeated("if (a) {", 30) + " v = " + repeated("f(", 40) + repeated("(", 40) + repeated("- ", 40) +
                        "a" + repeated(")", 40) + repeated(")", 40) + ";" + repeated("}", 30)},
    };
    for (const auto& [what, body] : nested) {
        SCOPED_TRACE(what);
        // The frame every body relies on: t has one element, so 0 is its only index, and a is 1,
        // so conditions and choices take their first way.
        const std::string script = "int t[1], v, a = 1;\nfunction f(x) { return x; }\nmain {\n" + body + "\n}\n";
        smallstack::run([&] {
            EXPECT_EQ(checkScript(script), std::vector<Problem>{});
            Adapter adapter(compileScript(script));
            adapter.step();
            EXPECT_NE(adapter.variable("v"), 0);
        });
    }
}

// Only the first and the last argument are not zero, 3 and 4, so the sum 7 needs both ends of the
// list to reach their own parameters.
TEST(ScriptShapes, ManyParametersAreHeldWhole)
{
    // Just below 65,536, the number of values that 16 bits can hold.
    const int n = 65530;
    // The names run from p0 to p65529. The index also decides the comma: none before the first
    // piece, one before each later piece.
    const std::string script = "function f(" + numbered(n, [](int i) { return (i ? ", p" : "p") + std::to_string(i); }) +
                               ") { return p0 + p" + std::to_string(n - 1) + "; }\nint v;\nmain { v = f(" +
                               numbered(n, [n](int i) { return std::string(i ? ", " : "") + (i == 0 ? "3" : i == n - 1 ? "4" : "0"); }) +
                               "); }\n";
    Adapter adapter(compileScript(script));
    adapter.step();
    EXPECT_EQ(adapter.variable("v"), 7);
}

} // namespace

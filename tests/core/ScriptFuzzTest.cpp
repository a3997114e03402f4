// Scripts as an attacker would paste them: the shapes that once broke the
// check or the simulator, generated scripts, constructs the adapter refuses,
// and all of them damaged at random. The check must list problems, the
// compiler refuse or compile, and the adapter run or stop the script; the
// check and the compiler must judge every script alike, with the same
// problems; nothing else may happen, and under the sanitizers nothing may
// touch memory it should not. The generator starts from a fixed
// value, so a failure repeats; BRACKWELL_FUZZ_ROUNDS gives more rounds.
#include "KnownShapes.h"
#include "ScriptLines.h"
#include "TestBudget.h"

#include "base/Errors.h"
#include "check/ScriptCheck.h"
#include "description/Catalogue.h"
#include "generator/Generator.h"
#include "sim/Adapter.h"
#include "sim/Compiler.h"
#include "store/Project.h"

#include <gtest/gtest.h>

#include <random>

using namespace brackwell;

namespace {

const int kRounds = testbudget::fromEnvironment("BRACKWELL_FUZZ_ROUNDS", 150);

using knownshapes::knownShapes;

// What players write that the adapter's compiler refuses, in scripts that
// are otherwise whole.
std::vector<std::string> refusedConstructs()
{
    return {
        "function f() { return g(); }\nfunction g() { return f(); }\nmain { f(); }\n",
        "int t[0];\nint u[-1];\nint w[2147483647];\nint m[2][2][2];\nmain { t[0] = u[0] + w[0] + m[0][0]; }\n",
        "int a = 1.5;\nmain { set_val(PS4_R2, 1.5); a = sizeof(5); }\n",
        "const string X;\nmain { event_release; PS4_R2 = 3; }\n",
        "main {\n  switch (get_val(PS4_R2)) { case 1: break; default: }\n  remap PS4_R2 -> PS4_L2;\n  unmap PS4_L2;\n}\n",
        "#define X 1\nenum { A };\nmain { goto x; }\n",
    };
}

// A few generated scripts, as players paste them.
std::vector<std::string> generated()
{
    std::vector<std::string> scripts;
    for (const std::vector<int>& mods : {std::vector<int>{1, 8}, {11, 20, 29}, {56, 61, 81}, {85, 24, 3}}) {
        Project p;
        for (int code : mods)
            p.store().click(modSwitchName(code));
        scripts.push_back(joinLines(scripttest::generate(p.store())));
    }
    return scripts;
}

class Damage {
public:
    explicit Damage(unsigned start) : rng_(start) {}

    size_t below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

    std::string operator()(std::string s)
    {
        static const char* const pieces[] = {
            "{", "}", "(", ")", "[", "]", ";", ",", "?", ":", "=", "+=", "++", "--", "&&", "||", "!", "-", "/", "%",
            "<<", ">>", "\"", "'", "/*", "*/", "//", "\n", "\r", "\0", "\xff", "if", "else", "while", "for", "do",
            "return", "break", "continue", "switch", "case", "combo", "function", "main", "init", "define", "data",
            "int", "const", "string", "wait(", "call(", "combo_run(", "sizeof(", "2147483647", "-2147483648",
            "0x7FFFFFFF", "65536", "SPVAR_64", "POLAR_RX", "PS4_R2", "a", "v", "t[", "f(",
            "remap", "goto", "enum", "default", "\n#", "1.5", "[2][2][2]", "= 3;", "sizeof(1)",
        };
        for (size_t k = 1 + below(8); k > 0; --k) {
            const size_t at = below(s.size() + 1);
            switch (below(6)) {
            case 0:
                s.erase(at, below(40));
                break;
            case 1:
                s.insert(at, s.substr(below(s.size() + 1), below(200)));
                break;
            case 2: {
                const std::string piece = pieces[below(std::size(pieces))];
                s.insert(at, piece.empty() ? std::string(1, '\0') : piece);
                break;
            }
            case 3:
                if (!s.empty())
                    s[below(s.size())] = static_cast<char>(below(256));
                break;
            case 4:
                s.resize(at);
                break;
            default:
                s.insert(at, knownshapes::repeated(pieces[below(std::size(pieces))], static_cast<int>(below(300))));
                break;
            }
        }
        return s;
    }

private:
    std::mt19937 rng_;
};

// Checks, compiles and runs a script for a while with inputs at random.
// Only refusals and stops the user is told of may come out of it.
void survive(const std::string& script, unsigned start)
{
    const std::vector<Problem> problems = checkScript(script);
    ASSERT_LE(problems.size(), kMaxProblems + 1);
    std::shared_ptr<const sim::Program> program;
    try {
        program = sim::compileScript(script);
    } catch (const sim::ScriptRejected& e) {
        ASSERT_FALSE(e.problems().empty());
        ASSERT_EQ(e.problems(), problems) << "the check and the compiler judge the script differently";
        return;
    }
    ASSERT_TRUE(problems.empty()) << "compiled a script the check rejects";
    std::mt19937 rng(start);
    sim::Adapter adapter(program);
    try {
        for (int cycle = 0; cycle < 200; ++cycle) {
            adapter.setInput(static_cast<int>(rng() % sim::kChannels), static_cast<int>(rng() % 201) - 100);
            adapter.setConsoleRumble(static_cast<int>(rng() % 4), static_cast<int>(rng() % 101));
            adapter.step();
        }
    } catch (const sim::ScriptStopped&) {
    }
}

TEST(ScriptFuzz, KnownShapesAndDamagedScriptsAreRefusedRunOrStopped)
{
    std::vector<std::string> pool = knownShapes();
    for (std::vector<std::string> more : {refusedConstructs(), generated()})
        for (std::string& s : more)
            pool.push_back(std::move(s));
    for (const std::string& whole : pool) {
        SCOPED_TRACE(whole.substr(0, 60));
        survive(whole, 1);
    }
    for (const std::string& refused : refusedConstructs())
        EXPECT_FALSE(checkScript(refused).empty()) << refused;
    Damage damage(20261215);
    for (int round = 0; round < kRounds; ++round) {
        const std::string& original = pool[damage.below(pool.size())];
        const std::string script = damage(original);
        SCOPED_TRACE("round " + std::to_string(round));
        try {
            survive(script, static_cast<unsigned>(round));
        } catch (const std::exception& e) {
            FAIL() << "round " << round << ": " << typeid(e).name() << ": " << e.what();
        }
    }
}

} // namespace

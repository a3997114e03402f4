// The machine runs runs of instructions joined into one; every script must
// run exactly as it does one instruction at a time: the same memory, device
// calls, waits, and the same stops at the same lines for the same reasons.
#include "KnownShapes.h"
#include "ScriptLines.h"

#include "description/Catalogue.h"
#include "generator/Generator.h"
#include "sim/Channels.h"
#include "sim/Compiler.h"
#include "sim/Machine.h"
#include "sim/RunningCode.h"
#include "sim/SimErrors.h"
#include "store/Project.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

using namespace brackwell;
using namespace brackwell::sim;

namespace {

// A device that answers every call from its arguments and writes down all
// but the channel reads, which the joined form does without a call.
struct Recorder : DeviceSide {
    std::array<int, kChannels> in{}, out{};
    std::string log;

    Recorder()
    {
        inputs = in.data();
        outputs = out.data();
    }
    int32_t call(DeviceCall f, const int32_t* a, int n) override
    {
        const bool channel = n == 1 && a[0] >= 0 && a[0] < kChannels;
        if (channel && f == DeviceCall::GetIval)
            return in[static_cast<size_t>(a[0])];
        if (channel && f == DeviceCall::GetVal)
            return out[static_cast<size_t>(a[0])];
        if (f == DeviceCall::SetVal && n == 2 && a[0] >= 0 && a[0] < kChannels)
            out[static_cast<size_t>(a[0])] = a[1];
        if (f == DeviceCall::ClsOled)
            work = 3000;  // counted against the cycle as drawing is
        uint32_t r = static_cast<uint32_t>(f);
        log += "call " + std::to_string(r);
        for (int k = 0; k < n; ++k) {
            log += " " + std::to_string(a[k]);
            r = r * 31 + static_cast<uint32_t>(a[k]);
        }
        log += "\n";
        return static_cast<int32_t>(r % 1000);
    }
    void comboRun(int c) override { log += "run " + std::to_string(c) + "\n"; }
    bool comboStop(int c) override
    {
        log += "stop " + std::to_string(c) + "\n";
        return false;
    }
    bool comboRunning(int c) const override { return c % 2 == 0; }
};

// What the machine does with a program over some cycles, in one text.
std::string transcript(const Program& program, RunForm form)
{
    Machine machine(program, form);
    Recorder device;
    std::string out;
    std::vector<int> comboAt, callers(program.combos.size());
    std::vector<std::vector<int>> comboCallers(program.combos.size());
    for (const Routine& c : program.combos)
        comboAt.push_back(c.entry);
    const auto runFrom = [&](int pc, std::vector<int>* from) {
        const Machine::Outcome o = machine.run(pc, device, from);
        out += std::to_string(o.waiting) + " " + std::to_string(o.resumeAt) + " " + std::to_string(o.waitMs) + "\n";
        return o;
    };
    try {
        if (program.init >= 0)
            runFrom(program.blocks[static_cast<size_t>(program.init)].entry, nullptr);
        for (int cycle = 0; cycle < 40; ++cycle) {
            machine.newCycle();
            device.in[static_cast<size_t>(cycle % kChannels)] = (cycle * 37) % 201 - 100;
            if (program.main >= 0)
                runFrom(program.blocks[static_cast<size_t>(program.main)].entry, nullptr);
            for (size_t c = 0; c < comboAt.size(); ++c) {
                const Machine::Outcome o = runFrom(comboAt[c], &comboCallers[c]);
                comboAt[c] = o.waiting ? o.resumeAt : program.combos[c].entry;
                if (!o.waiting)
                    comboCallers[c].clear();
            }
            for (int32_t v : machine.memory())
                out += std::to_string(v) + ",";
            out += "\n" + device.log;
            device.log.clear();
        }
    } catch (const MachineStop& s) {
        out += "stopped at " + std::to_string(s.line) + ": " + s.reason + "\n";
    }
    return out;
}

std::vector<std::string> corpus()
{
    std::vector<std::string> scripts = knownshapes::knownShapes();
    scripts.push_back(
        "int a, b, t[4];\n"
        "main {\n"
        "  for (a = 0; a < 3; a++) { if (b == 2) b = 0; else b++; t[a] = b * 3 + 1; }\n"
        "  while (b < 5) b++;\n"
        "  do { a--; } while (a > 0 && get_ival(PS4_R2) == 0);\n"
        "  if (get_ival(a) || get_val(b + 1) > 2) b = b % 3 - 1; else b = t[a + 1] / 2;\n"
        "  set_val(PS4_RX, get_ival(a + 40) - t[b + 1]);\n"
        "  if (get_ival(PS4_R2) > 50) t[a * 100000] = 1;\n"
        "}\n");
    scripts.push_back("int a;\nmain { cls_oled(0); while (a < 1000000) a = a + 1; }\n");
    scripts.push_back(
        "int a, b;\n"
        "main {\n"
        "  b = get_val(a) + event_release(a);\n"
        "  if (a != 3) b = min(a, b) + max(a, 2);\n"
        "  if (b + 1 != 4) a = test_bit(b, 2) + set_bit(a, 3) + clear_bit(b, 1);\n"
        "  a = a % 7;\n"
        "}\n");
    scripts.push_back(
        "int a, b, c;\n"
        "main {\n"
        "  a = get_ival(PS4_R2) - 50; b = get_ival(PS4_L2) / 3;\n"
        "  c = (a <= b) + (a > 2) + (b >= a) + (a != b);\n"
        "  c = a * b;\n"
        "  c = c + (a + 1 <= b) + (b - 1 != a) + event_press(PS4_UP) * event_release(PS4_DOWN);\n"
        "}\n");
    // The quick ways of the joined calls and table reads, and where they
    // give way: an element outside the memory, a table index outside the
    // tables, and a cycle's steps running out inside a called function.
    const std::string functions =
        "int t[3], a, b, c;\n"
        "const int16 T[] = {5, 6, 7, 8};\n"
        "function at(i) { return t[i - 1]; }\n"
        "function least(x, y) { if (x <= y) return x; return y; }\n";
    scripts.push_back(functions + "main {\n  a = a + 1;\n  c = T[a * 2 + 1];\n  b = at(a) + least(a, b);\n}\n");
    scripts.push_back(functions + "main {\n  a = a + 1;\n  b = least(b, a) + at(a * 5);\n  c = at(b);\n}\n");
    scripts.push_back(functions + "main {\n  a = a + 1;\n  while (1)\n    b = least(a, b) + at(2);\n}\n");
    for (const std::vector<int>& mods : {std::vector<int>{1, 8}, {11, 20, 29}, {56, 61, 81}, {85, 24, 3}, {54, 50, 41}}) {
        Project p;
        for (int code : mods)
            p.store().click(modSwitchName(code));
        scripts.push_back(joinLines(scripttest::generate(p.store())));
    }
    return scripts;
}

TEST(RunningCode, JoinedRunsDoWhatTheirInstructionsDoOneByOne)
{
    int compiled = 0;
    for (const std::string& script : corpus()) {
        std::shared_ptr<const Program> program;
        try {
            program = compileScript(script);
        } catch (const ScriptRejected&) {
            continue;  // nothing to run
        }
        ++compiled;
        SCOPED_TRACE(script.substr(0, 80));
        EXPECT_EQ(transcript(*program, RunForm::Joined), transcript(*program, RunForm::OneByOne));
    }
    EXPECT_GE(compiled, 15) << "the corpus should mostly compile";
}

// Every joined run has to meet its instructions one by one above.
TEST(RunningCode, TheCorpusHoldsEveryJoinedRun)
{
    std::set<int> seen;
    for (const std::string& script : corpus()) {
        try {
            for (const RunningInstruction& in : runningCode(*compileScript(script)))
                seen.insert(in.op);
        } catch (const ScriptRejected&) {
        }
    }
    for (int op = static_cast<int>(Joined::First); op < static_cast<int>(Joined::End); ++op)
        EXPECT_TRUE(seen.count(op)) << "no script of the corpus has the joined run " << op;
}

} // namespace

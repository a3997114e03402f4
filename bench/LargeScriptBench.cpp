// Checking and compiling a valid script of 4 MB, far beyond what a player
// pastes: time grows with the input, and the memory taken stays within a
// small multiple of the script's size (the goals: under 1 s to check, under
// 2 s to compile, under 50 times the size).
#include "KnownShapes.h"
#include "sim/Compiler.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

// Every allocation of the program is counted, so that the peak of what a
// check or a compilation holds at once can be told.
std::atomic<int64_t> held{0};
std::atomic<int64_t> peak{0};

void note(int64_t change)
{
    const int64_t now = held += change;
    int64_t top = peak.load();
    while (now > top && !peak.compare_exchange_weak(top, now)) {
    }
}

// A script in the shapes real scripts have: variables, functions with
// conditions, loops, calls and arithmetic, combos, and a main block.
const std::string& fourMegabytes()
{
    static const std::string script = [] {
        std::string s;
        for (int i = 0; s.size() < (size_t{4} << 20); ++i) {
            const std::string n = std::to_string(i);
            s += "int g" + n + ", t" + n + "[4] = {1, 2, 3, 4};\n";
            s += "function f" + n + "(a, b) {\n"
                 "    if (a > b && g" + n + " != 0 || get_ival(PS4_L2) > 50) {\n"
                 "        g" + n + " = a * 3 + b - (t" + n + "[a % 4] % 7);\n"
                 "    } else if (a == b) {\n"
                 "        while (b < a) b++;\n"
                 "    }\n"
                 "    set_val(PS4_RY, clamp(g" + n + " + get_val(PS4_RY), -100, 100));\n"
                 "    return g" + n + " ? a : b;\n"
                 "}\n";
            s += "combo c" + n + " {\n    set_val(PS4_R2, 100);\n    wait(40);\n    set_val(PS4_R2, 0);\n    wait(30);\n}\n";
        }
        s += "main {\n    f0(1, 2);\n    combo_run(c0);\n}\n";
        return s;
    }();
    return script;
}

void report(benchmark::State& state, int64_t before)
{
    const double size = static_cast<double>(fourMegabytes().size());
    state.counters["MB"] = size / (1 << 20);
    state.counters["peak memory / size"] = static_cast<double>(peak.load() - before) / size;
}

} // namespace

void* operator new(size_t size)
{
    void* p = std::malloc(size + 16);
    if (!p)
        throw std::bad_alloc();
    *static_cast<size_t*>(p) = size;
    note(static_cast<int64_t>(size));
    return static_cast<char*>(p) + 16;
}

void operator delete(void* p) noexcept
{
    if (!p)
        return;
    void* block = static_cast<char*>(p) - 16;
    note(-static_cast<int64_t>(*static_cast<size_t*>(block)));
    std::free(block);
}

void operator delete(void* p, size_t) noexcept { operator delete(p); }

static void CheckFourMegabyteScript(benchmark::State& state)
{
    const std::string& script = fourMegabytes();
    const int64_t before = held.load();
    peak = before;
    for (auto _ : state) {
        const auto problems = brackwell::checkScript(script);
        if (!problems.empty())
            state.SkipWithError(problems.front().message.c_str());
    }
    report(state, before);
}
BENCHMARK(CheckFourMegabyteScript)->Unit(benchmark::kMillisecond);

static void CompileFourMegabyteScript(benchmark::State& state)
{
    const std::string& script = fourMegabytes();
    const int64_t before = held.load();
    peak = before;
    for (auto _ : state)
        benchmark::DoNotOptimize(brackwell::sim::compileScript(script));
    report(state, before);
}
BENCHMARK(CompileFourMegabyteScript)->Unit(benchmark::kMillisecond);

namespace {

// The shapes of the fuzz corpus, each at the scale that brings it nearest
// to four megabytes; those whose size no scale changes stay as they are.
std::string shapeNear4MB(size_t index)
{
    const size_t small = knownshapes::knownShapes(1)[index].size();
    const size_t scale = std::clamp<size_t>((size_t{4} << 20) / small, 1, 2000);
    const size_t grown = knownshapes::knownShapes(2)[index].size();
    return knownshapes::knownShapes(grown > small ? static_cast<int>(scale) : 1)[index];
}

} // namespace

// The peak memory of the check on each shape, against the shape's size (the
// goal: at most 50 times the size on every shape).
static void CheckFuzzShape(benchmark::State& state)
{
    const std::string script = shapeNear4MB(static_cast<size_t>(state.range(0)));
    const int64_t before = held.load();
    peak = before;
    for (auto _ : state)
        benchmark::DoNotOptimize(brackwell::checkScript(script));
    state.counters["bytes"] = static_cast<double>(script.size());
    state.counters["peak memory / size"] = static_cast<double>(peak.load() - before) / static_cast<double>(script.size());
    state.counters["goal"] = 50;
}
BENCHMARK(CheckFuzzShape)->DenseRange(0, static_cast<int64_t>(knownshapes::knownShapes(1).size()) - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

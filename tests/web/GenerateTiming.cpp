// Times the native generator for the browser tests, which compare the page's
// generation time with it: clicks the switches named on the command line,
// then prints the milliseconds of one generation of that script, the mean of
// the fastest of several rounds (the machine may be busy with other work).

#include "generator/Generator.h"
#include "store/Project.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace brackwell;
    using Clock = std::chrono::steady_clock;
    constexpr int kRounds = 30;
    constexpr int kRunsPerRound = 5;

    Project project;
    for (int i = 1; i < argc; ++i)
        project.store().click(argv[i]);
    const std::tm when = timeAt(0);
    size_t size = 0;
    double best = 1e9;
    for (int round = 0; round <= kRounds; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < kRunsPerRound; ++i)
            size += joinLines(generateScript(project.store(), when)).size();
        const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
        if (round > 0)  // the first round warms up
            best = std::min(best, spent.count() / kRunsPerRound);
    }
    std::printf("%.4f\n", best);
    return size > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

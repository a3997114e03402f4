// Times the native generator for the browser tests, which compare the page's
// generation time with it: clicks the switches named on the command line,
// then prints the mean milliseconds of one generation of that script.

#include "generator/Generator.h"
#include "model/Project.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace brackwell;
    using Clock = std::chrono::steady_clock;
    constexpr int kRuns = 50;

    Project project;
    for (int i = 1; i < argc; ++i)
        project.store().click(argv[i]);
    const std::tm when = timeAt(0);
    size_t size = joinLines(generateScript(project.store(), when)).size();  // warm-up

    const auto start = Clock::now();
    for (int i = 0; i < kRuns; ++i)
        size += joinLines(generateScript(project.store(), when)).size();
    const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
    std::printf("%.4f\n", spent.count() / kRuns);
    return size > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

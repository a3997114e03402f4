#pragma once
// How long a randomised test runs: its fixed default in make test, a larger
// number from the environment on demand.
#include <cstdlib>
#include <vector>

namespace testbudget {

inline int fromEnvironment(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// The start numbers of a randomised test's runs, one a run: `runs` of them
// from `first`, or as many and from where the environment's `runsName` and
// `startName` say.
inline std::vector<unsigned> startNumbers(const char* runsName, int runs, const char* startName, unsigned first)
{
    const int count = fromEnvironment(runsName, runs);
    const auto from = static_cast<unsigned>(fromEnvironment(startName, static_cast<int>(first)));
    std::vector<unsigned> out;
    for (int run = 0; run < count; ++run)
        out.push_back(from + static_cast<unsigned>(run));
    return out;
}

} // namespace testbudget

#pragma once
// How long a randomised test runs: its fixed default in make test, a larger
// number from the environment on demand.
#include <cstdlib>

namespace testbudget {

inline int fromEnvironment(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

} // namespace testbudget

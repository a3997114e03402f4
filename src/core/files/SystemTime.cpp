#include "files/SystemTime.h"

namespace brackwell {

std::tm universalTime(std::time_t seconds)
{
    std::tm out{};
#ifdef _WIN32
    gmtime_s(&out, &seconds);
#else
    gmtime_r(&seconds, &out);
#endif
    return out;
}

std::tm localTime(std::time_t seconds)
{
    std::tm out{};
#ifdef _WIN32
    localtime_s(&out, &seconds);
#else
    localtime_r(&seconds, &out);
#endif
    return out;
}

} // namespace brackwell

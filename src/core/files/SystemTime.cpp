/*
 * Breaks a count of seconds since 1970 into calendar fields, in UTC by chrono arithmetic alone and
 * in local time through the platform's own call, whose arguments come in opposite order on Windows
 * and POSIX.
 */
#include "files/SystemTime.h"

#include <chrono>

namespace brackwell {

std::tm universalTime(long long seconds)
{
    using namespace std::chrono;
    const sys_seconds moment{std::chrono::seconds{seconds}};
    // Rounds towards the earlier day, so times before 1970 work too: -1 gives 31 December 1969,
    // 23:59:59.
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss<std::chrono::seconds> time{moment - day};
    std::tm out{};
    out.tm_year = int(date.year()) - 1900;
    out.tm_mon = int(unsigned(date.month())) - 1;
    out.tm_mday = int(unsigned(date.day()));
    out.tm_hour = int(time.hours().count());
    out.tm_min = int(time.minutes().count());
    out.tm_sec = int(time.seconds().count());
    out.tm_wday = int(weekday{day}.c_encoding());
    out.tm_yday = int((day - sys_days{date.year() / January / 1}).count());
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

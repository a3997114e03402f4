#pragma once
#include <ctime>

// Calendar time from the system clock's seconds, without the shared buffer of
// std::gmtime and std::localtime; Windows and POSIX name these differently.
namespace brackwell {

// The calendar time (UTC) of a count of seconds since 1970, worked out from
// the count itself: also right where the system's time_t has 32 bits and
// stops in January 2038 (the page's WebAssembly build).
std::tm universalTime(long long seconds);
std::tm localTime(std::time_t seconds);

} // namespace brackwell

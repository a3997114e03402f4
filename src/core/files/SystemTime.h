#pragma once
#include <ctime>

// Calendar time from the system clock's seconds, without the shared buffer of
// std::gmtime and std::localtime; Windows and POSIX name these differently.
namespace brackwell {

std::tm universalTime(std::time_t seconds);
std::tm localTime(std::time_t seconds);

} // namespace brackwell

#pragma once
#include <cstdint>
#include <string>

namespace brackwell {

// A number of at least `width` digits, with leading zeros: zeroPadded(7, 2)
// is "07". As with printf's %0Nd, a sign counts in the width.
std::string zeroPadded(long long value, int width);

// A count of tenths as a decimal with one place: withTenths(25) is "2.5",
// withTenths(-5) is "-0.5".
std::string withTenths(long long tenths);

} // namespace brackwell

#include "base/Numbers.h"

namespace brackwell {

// Written by hand rather than with the printf family: the page's module
// carries everything it links, and these two shapes are all it needs.
std::string zeroPadded(long long value, int width)
{
    const bool negative = value < 0;
    // Unsigned, so that the smallest long long has a magnitude too.
    unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(value)
                                            : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    // As printf counts it, the sign takes one place of the width.
    const int places = width - (negative ? 1 : 0);
    if (static_cast<int>(digits.size()) < places)
        digits.insert(0, static_cast<size_t>(places) - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string withTenths(long long tenths)
{
    const bool negative = tenths < 0;
    const unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(tenths)
                                                  : static_cast<unsigned long long>(tenths);
    std::string text = std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
    return negative ? "-" + text : text;
}

} // namespace brackwell

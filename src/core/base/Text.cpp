/*
 * Helpers that pad, convert, compare and split text. They work byte by byte, so a UTF-8 character
 * of several bytes counts as several places in padRight.
 */
#include "base/Text.h"

#include "base/Errors.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace brackwell {

std::string padRight(std::string_view text, int width)
{
    std::string out(text);
    // The sign of width is tested first, because a negative one cast to size_t would become huge.
    if (width > 0 && out.size() < static_cast<size_t>(width))
        out.append(static_cast<size_t>(width) - out.size(), ' ');
    return out;
}

int toInt(std::string_view text)
{
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // A sign alone is refused here, as an empty text is.
    if (digits.empty())
        throw ConversionError(std::string(text));
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            throw ConversionError(std::string(text));
        value = value * 10 + (c - '0');
        // Tested after each digit, so value cannot overflow however long the text is. The bound is
        // one above the largest int because 2147483648 is valid after a minus.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            throw ConversionError(std::string(text));
    }
    if (negative)
        value = -value;
    // Refuses 2147483648 without a minus, which the loop lets through.
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        throw ConversionError(std::string(text));
    return static_cast<int>(value);
}

std::string toLower(std::string_view text)
{
    std::string out(text);
    // The cast is needed because tolower is undefined for negative values other than EOF.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::vector<std::string> split(std::string_view text, char sep)
{
    std::vector<std::string> parts;
    if (text.empty())
        return parts;
    size_t start = 0;
    while (true) {
        size_t pos = text.find(sep, start);
        // Neighbouring separators give empty parts, and so does one at either end: "a,,b" gives
        // "a", "" and "b", and "a," gives "a" and "".
        parts.emplace_back(text.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start));
        if (pos == std::string_view::npos)
            break;
        start = pos + 1;
    }
    return parts;
}

} // namespace brackwell

/*
 * Turns byte counts into text for messages about size limits, choosing between tenths of a
 * megabyte and exact bytes.
 */
#include "files/FileSize.h"

#include "base/Numbers.h"

namespace brackwell {

namespace {

// Adding half the divisor rounds to the nearest tenth: 2621440 bytes give 25.
long long tenthsOfMegabytes(std::uintmax_t bytes) { return static_cast<long long>((bytes * 10 + (1u << 19)) >> 20); }

// 4194305 bytes and a limit of 4194304 both give 40, so exact bytes are shown.
bool tenthsHideTheDifference(std::uintmax_t bytes, std::uintmax_t limit)
{
    return tenthsOfMegabytes(bytes) <= tenthsOfMegabytes(limit);
}

} // namespace

std::string limitText(std::uintmax_t limit)
{
    return limit % (1u << 20) == 0 ? std::to_string(limit >> 20) + " MB" : megabytes(limit);
}

std::string megabytes(std::uintmax_t bytes) { return withTenths(tenthsOfMegabytes(bytes)) + " MB"; }

std::string sizeBeyond(std::uintmax_t bytes, std::uintmax_t limit)
{
    return tenthsHideTheDifference(bytes, limit) ? std::to_string(bytes) + " bytes" : megabytes(bytes);
}

std::string limitBelow(std::uintmax_t bytes, std::uintmax_t limit)
{
    const std::string text = limitText(limit);
    return tenthsHideTheDifference(bytes, limit) ? text + ", " + std::to_string(limit) + " bytes" : text;
}

} // namespace brackwell

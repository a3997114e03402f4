#pragma once
#include <cstdint>
#include <string>

namespace brackwell {

// The most any reader takes in. The files of this program (settings, mod sets,
// layouts, option lists, art, logos, scripts) hold kilobytes; anything far
// larger is not one of them, and reading it whole could exhaust the memory.
// A save refuses to write a file larger than this, which no start could read.
inline constexpr std::uintmax_t kLargestReadableFile = 4u << 20;

// A size beside a limit it passes, so that the two read differently: in
// tenths of a megabyte ("5.2 MB"), or in bytes when the tenths would show the
// limit itself ("4194305 bytes" beside a limit of 4 MB).
std::string sizeBeyond(std::uintmax_t bytes, std::uintmax_t limit);
// The limit to show beside that size: "4 MB", with its bytes when the size
// is given in bytes ("4 MB, 4194304 bytes").
std::string limitBelow(std::uintmax_t bytes, std::uintmax_t limit);
// A size in tenths of a megabyte, rounded to the nearest ("2.4 MB").
std::string megabytes(std::uintmax_t bytes);
// A limit as it is set: "4 MB" for whole megabytes, "2.5 MB" otherwise.
std::string limitText(std::uintmax_t limit);

} // namespace brackwell

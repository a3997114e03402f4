#pragma once
#include <algorithm>
#include <string>
#include <vector>

// Script lines compared as quoted: without leading indentation and trailing blanks.
namespace trimmedlines {

using Lines = std::vector<std::string>;

inline std::string trim(const std::string& line)
{
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

inline Lines trimmed(const Lines& lines)
{
    Lines out;
    out.reserve(lines.size());
    for (const std::string& l : lines)
        out.push_back(trim(l));
    return out;
}

// Position of the first line equal to `text` at or after `from`, or -1.
inline long at(const Lines& lines, const std::string& text, long from = 0)
{
    if (from < 0 || from > static_cast<long>(lines.size()))
        return -1;
    auto it = std::find(lines.begin() + from, lines.end(), text);
    return it == lines.end() ? -1 : static_cast<long>(it - lines.begin());
}

inline long count(const Lines& lines, const std::string& text)
{
    return std::count(lines.begin(), lines.end(), text);
}

// True when every line of `wanted` occurs in `lines`, in that order, each
// after the one before.
inline bool inOrder(const Lines& lines, const Lines& wanted)
{
    long pos = 0;
    for (const std::string& w : wanted) {
        pos = at(lines, w, pos);
        if (pos < 0)
            return false;
        ++pos;
    }
    return true;
}

// True when `wanted` occurs as consecutive lines starting at its first line.
inline bool runOf(const Lines& lines, const Lines& wanted)
{
    for (long pos = at(lines, wanted.front()); pos >= 0; pos = at(lines, wanted.front(), pos + 1))
        if (static_cast<size_t>(pos) + wanted.size() <= lines.size() &&
            std::equal(wanted.begin(), wanted.end(), lines.begin() + pos))
            return true;
    return false;
}

} // namespace trimmedlines

#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

// A logo picture file as the program carries it: its size line and its words,
// two bytes each, high byte first.
struct LogoFile {
    std::string_view name;
    std::string_view size;
    std::string_view words;

    // The file's lines: the size line, then the words as "0xHHHH", sixteen to
    // a line, each followed by a comma but the last.
    std::vector<std::string> lines() const;
};

// The built-in logo file of that name; null when there is none.
const LogoFile* embeddedLogoFile(std::string_view name);

} // namespace brackwell

#pragma once
#include <string_view>

namespace brackwell {

// Blanks as a user types them around a value: spaces and tabs.
inline bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The text without the blanks before and after it.
inline std::string_view withoutBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace brackwell

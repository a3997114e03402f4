#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

// Appends blanks up to `width`; a longer text stays as it is.
std::string padRight(std::string_view text, int width);

// Strict decimal conversion: optional sign, then digits only.
// Throws ConversionError naming the text.
int toInt(std::string_view text);

bool equalsIgnoreCase(std::string_view a, std::string_view b);
std::string toLower(std::string_view text);

// Splits on `sep`; an empty text gives no parts.
std::vector<std::string> split(std::string_view text, char sep);

} // namespace brackwell

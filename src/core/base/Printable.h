#pragma once
#include <string>
#include <string_view>

namespace brackwell {

// A text from the user as a message quotes it: control characters (escape,
// bell, NUL, line breaks, and their 8-bit forms U+0080 to U+009F) and bytes
// that are not UTF-8 are written as escapes ("\r", "\x1b", "\u009b"), so that
// a terminal shows the text instead of obeying it. Everything else stays.
std::string printable(std::string_view text);

} // namespace brackwell

#pragma once
#include <string>
#include <string_view>

namespace brackwell {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// code points beyond U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// Converts Windows-1252 bytes to UTF-8. The five bytes the code page leaves
// unassigned map to the control characters of the same number.
std::string windows1252ToUtf8(std::string_view bytes);

// The text of a file as UTF-8. A leading byte-order mark is dropped; with the
// mark of UTF-16 (either byte order, as Windows editors save "Unicode" text)
// the text is read as UTF-16. Otherwise valid UTF-8 is kept as it is, and
// anything else is read as Windows-1252, the code page in which Windows
// programs write their text files.
std::string decodeText(std::string_view bytes);

} // namespace brackwell

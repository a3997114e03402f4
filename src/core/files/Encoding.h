#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

// True when every byte is below 0x80.
bool isAscii(std::string_view text);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// code points beyond U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// Converts Windows-1252 bytes to UTF-8. The five bytes the code page leaves
// unassigned map to the control characters of the same number.
std::string windows1252ToUtf8(std::string_view bytes);

// UTF-8 text in Windows-1252, or nothing when a character of it has no byte
// there (the C1 controls included, which the code page leaves unassigned or
// which Windows maps apart).
std::optional<std::string> utf8ToWindows1252(std::string_view text);

// UTF-8 text as UTF-16 little-endian with its byte-order mark first, as
// Windows writes "Unicode" text files.
std::string utf8ToUtf16WithMark(std::string_view text);

// The code point of the well-formed UTF-8 sequence at text[i], and its length.
struct CodePoint {
    char32_t value;
    size_t length;
};
CodePoint codePointAt(std::string_view text, size_t i);

// The text of a file as UTF-8. A leading byte-order mark is dropped; with the
// mark of UTF-16 (either byte order, as Windows editors save "Unicode" text)
// the text is read as UTF-16. Otherwise each line is read on its own: a line
// of valid UTF-8 is kept as it is, and any other is read as Windows-1252, the
// code page in which Windows programs write their text files. One line added
// by such a program thus leaves the UTF-8 of the others as it was.
std::string decodeText(std::string_view bytes);

// The same, telling which lines were read as Windows-1252 in a file whose
// other lines hold UTF-8 beyond ASCII: such a file mixes two encodings, and
// one of its readings may not be what was written.
struct DecodedText {
    std::string text;
    std::vector<int> windows1252Lines;  // 1-based; empty unless the encodings are mixed
};
DecodedText decodeTextLines(std::string_view bytes);

} // namespace brackwell

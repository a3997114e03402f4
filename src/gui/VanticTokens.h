#pragma once
#include <string_view>
#include <vector>

namespace brackwell::gui {

// The token classes that the script editors colour.
enum class TokenClass {
    Default,
    String,      // "..."
    Identifier,
    Keyword,     // the words of the language: if, combo, int8, ...
    Hex,         // 0x1F
    Fraction,    // 1.5
    Number,      // 42
    Define,      // the name after "define"
    Preprocessor,// a line beginning with '#'
    Comment,     // /* ... */ and // ...
    Operator,
    Bracket,     // brackets and separators
    Character,   // 'a'
    Device,      // the device's functions and constants: set_val, TRUE, PS4_R2, OLED_WHITE, ...
};
inline constexpr int kTokenClassCount = 14;

struct Token {
    size_t start;
    size_t length;
    TokenClass cls;
};

// Splits script text into coloured tokens; blanks between them are not
// reported. `inComment` says the text starts inside a block comment; on
// return it says whether the text ends inside one.
std::vector<Token> tokenizeVantic(std::string_view text, bool& inComment);

bool isReservedWord(std::string_view word);
bool isDeviceName(std::string_view word);

} // namespace brackwell::gui

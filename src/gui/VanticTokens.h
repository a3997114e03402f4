#pragma once
#include <string_view>
#include <vector>

namespace brackwell::gui {

// The token classes that the script editors colour.
enum class TokenClass {
    Default,
    String,      // "..."
    Identifier,
    Keyword,     // C keywords and the device words
    Hex,         // 0x1F
    Fraction,    // 1.5
    Number,      // 42
    Define,      // the name after "define"
    Preprocessor,// a line beginning with '#'
    Comment,     // /* ... */ and // ...
    Operator,
    Bracket,     // brackets and separators
    Character,   // 'a'
    Controller,  // XB1_A, PS4_R2, ...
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

} // namespace brackwell::gui

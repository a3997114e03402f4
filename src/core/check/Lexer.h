#pragma once
#include "check/Findings.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace brackwell::check {

enum class TokenKind : uint8_t {
    Identifier,  // names, controller identifiers, TRUE and FALSE
    Keyword,     // words of the language that cannot name anything
    Number,      // 12, 0x1F, 1.5, and character literals such as 'a'
    String,      // "text"; a doubled quote stands for one quote
    Punct,       // operators, brackets and separators
    End,         // after the last token
};

// The operators, separators and words of the language. A token's symbol is
// its index here (0 for names, numbers and strings), so that the parser
// compares small numbers rather than texts. Groups that the parser asks
// about as a whole stand together.
inline constexpr auto kSymbols = std::to_array<std::string_view>({
    "",
    // separators
    ";", ",", "(", ")", "[", "]", "{", "}", ".", ":", "?", "->",
    // assignments
    "=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>=",
    // binary operators
    "||", "&&", "|", "^", "&", "==", "!=", "<", "<=", ">", ">=", "<<", ">>", "+", "-", "*", "/", "%",
    // unary only
    "!", "~", "++", "--",
    // statements and expressions
    "if", "else", "for", "while", "do", "return", "break", "continue", "switch", "case", "default",
    "remap", "unmap", "goto", "enum", "sizeof", "const",
    // words that stand only outside every block
    "define", "data", "init", "main", "combo", "function",
    // types
    "int", "int8", "int16", "int32", "uint8", "uint16", "uint32", "string",
});

constexpr uint8_t findSymbol(std::string_view spelling)
{
    for (size_t i = 1; i < kSymbols.size(); ++i)
        if (kSymbols[i] == spelling)
            return static_cast<uint8_t>(i);
    return 0;
}

consteval uint8_t symbolOf(std::string_view spelling)
{
    if (const uint8_t id = findSymbol(spelling))
        return id;
    throw "not a symbol of the language";
}

// The words of the language (if, combo, int, ...), in the order above.
std::vector<std::string_view> languageWords();

// Binding strength of the binary operators as in C, from 1 (||) to 10
// (* / %); 0 for every other symbol. Both readers of scripts use it.
inline constexpr std::array<uint8_t, kSymbols.size()> kBinaryPrecedence = [] {
    std::array<uint8_t, kSymbols.size()> levels{};
    const std::array<std::array<std::string_view, 4>, 10> byLevel = {{
        {"||"},
        {"&&"},
        {"|"},
        {"^"},
        {"&"},
        {"==", "!="},
        {"<", "<=", ">", ">="},
        {"<<", ">>"},
        {"+", "-"},
        {"*", "/", "%"},
    }};
    for (size_t level = 0; level < byLevel.size(); ++level)
        for (std::string_view op : byLevel[level])
            if (!op.empty())
                levels[findSymbol(op)] = static_cast<uint8_t>(level + 1);
    return levels;
}();

constexpr int binaryPrecedence(uint8_t symbol) { return kBinaryPrecedence[symbol]; }

// A symbol written as its spelling: is("{"), is("while").
struct Sym {
    uint8_t id;
    consteval Sym(const char* spelling) : id(symbolOf(spelling)) {}
    std::string_view spelling() const { return kSymbols[id]; }
};

// A token points into the text it was read from.
struct Token {
    TokenKind kind = TokenKind::End;
    uint8_t symbol = 0;
    std::string_view text;
    int line = 0;
    int column = 0;

    bool is(Sym s) const { return symbol == s.id; }
    bool between(Sym first, Sym last) const { return symbol >= first.id && symbol <= last.id; }
};

// What the lexer says of a line that begins with '#'.
inline constexpr std::string_view kHashLine = "the adapter's language has no '#' lines";

// What the lexer says of a block comment that the text leaves open.
inline constexpr std::string_view kUnclosedComment = "comment is not closed: '*/' is missing";

// Splits a script into tokens, one at a time as the reader asks for them, so
// that a large script is never held as tokens all at once. Comments and
// blanks are dropped. Malformed pieces (an unclosed string or comment, stray
// characters, a line that begins with '#') are added to `problems` and skipped.
class Lexer {
public:
    Lexer(std::string_view text, Findings& problems) : text_(text), problems_(problems) {}

    // The next token; End at the end of the text, and again after it.
    Token next();

private:
    char peek(size_t ahead) const;
    bool atTokenStart() const;
    void strayCharacters(size_t start, int line, int column);
    void step();
    template <typename Accepts>
    void advanceWhile(Accepts accepts);
    void jumpTo(size_t end);
    void moveWithinLine(size_t end);
    void report(int line, int column, std::string message);
    void skipToLineEnd();
    void blockComment(int line, int column);
    void string(int line, int column);
    void character(int line, int column);
    void number(int line, int column);

    std::string_view text_;
    Findings& problems_;
    size_t pos_ = 0;
    int line_ = 1;
    int column_ = 1;
    bool lineHasCode_ = false;
};

} // namespace brackwell::check

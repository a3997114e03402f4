#pragma once
#include "check/ScriptCheck.h"

#include <string_view>
#include <vector>

namespace brackwell::check {

enum class TokenKind {
    Identifier,  // names, controller identifiers, TRUE and FALSE
    Keyword,     // words of the language that cannot name anything
    Number,      // 12, 0x1F, 1.5, and character literals such as 'a'
    String,      // "text"; a doubled quote stands for one quote
    Punct,       // operators, brackets and separators
    End,         // after the last token
};

// A token points into the text it was read from.
struct Token {
    TokenKind kind = TokenKind::End;
    std::string_view text;
    int line = 0;
    int column = 0;

    bool is(std::string_view punctOrKeyword) const
    {
        return (kind == TokenKind::Punct || kind == TokenKind::Keyword) && text == punctOrKeyword;
    }
};

// Splits a script into tokens in one pass; comments, blanks and lines that
// begin with '#' are dropped. Malformed pieces (an unclosed string or
// comment, a stray character) are added to `problems` and skipped. The last
// token is always End.
std::vector<Token> tokenize(std::string_view text, std::vector<Problem>& problems);

bool isKeyword(std::string_view word);

} // namespace brackwell::check

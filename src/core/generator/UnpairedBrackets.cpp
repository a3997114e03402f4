/*
 * Finds the first bracket or comment that a piece of script text leaves unpaired. The lines are
 * joined and cut into tokens by the script language's lexer, and a stack of open brackets is
 * matched against each closing one. A wrong closing bracket is reported at once; an unclosed
 * comment and then a bracket still open are looked for only after the last token.
 */
#include "generator/UnpairedBrackets.h"

#include "check/Lexer.h"

namespace brackwell {

namespace {

using check::Token;

bool opens(const Token& t) { return t.is("(") || t.is("[") || t.is("{"); }
bool closes(const Token& t) { return t.is(")") || t.is("]") || t.is("}"); }

// Expects an opening bracket: any character other than '(' and '[' gives '}'.
char closing(char open) { return open == '(' ? ')' : open == '[' ? ']' : '}'; }

std::string quoted(char c) { return std::string("'") + c + "'"; }

} // namespace

std::optional<Problem> unpairedBracket(const std::vector<std::string>& lines)
{
    std::string text;
    // One newline per line keeps the lexer's line numbers equal to positions in lines.
    for (const std::string& line : lines)
        text += line + "\n";
    // The language's own tokens, so that brackets in strings, characters
    // and comments do not count.
    check::Findings malformed;
    check::Lexer lexer(text, malformed);
    std::vector<Token> open;
    for (Token t = lexer.next(); t.kind != check::TokenKind::End; t = lexer.next()) {
        if (opens(t)) {
            open.push_back(t);
        } else if (closes(t)) {
            const char c = t.text.front();
            if (open.empty())
                return Problem{t.line, t.column, quoted(c) + " closes a bracket that this text did not open"};
            const char bracket = open.back().text.front();
            if (closing(bracket) != c)
                return Problem{t.line, t.column,
                               quoted(c) + " closes the " + quoted(bracket) + " of line " +
                                   std::to_string(open.back().line) + " of this text, which needs " +
                                   quoted(closing(bracket))};
            open.pop_back();
        }
    }
    // An unclosed comment goes first, because it hides any closing brackets behind it, and the
    // open bracket would then be only a consequence. The lexer's other findings are passed over
    // here.
    for (const Problem& p : std::move(malformed).list())
        if (p.message == check::kUnclosedComment)
            return Problem{p.line, p.column, "'/*' is not closed by '*/' in this text"};
    // The innermost open bracket is named: for "( {" that is the '{'.
    if (!open.empty()) {
        const char bracket = open.back().text.front();
        return Problem{open.back().line, open.back().column,
                       quoted(bracket) + " is not closed in this text: " + quoted(closing(bracket)) + " is missing"};
    }
    return std::nullopt;
}

} // namespace brackwell

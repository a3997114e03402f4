#include "generator/UnpairedBrackets.h"

namespace brackwell {

namespace {

struct Open {
    char bracket;
    int line;
    int column;
};

char closing(char open) { return open == '(' ? ')' : open == '[' ? ']' : '}'; }

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string quoted(char c) { return std::string("'") + c + "'"; }

} // namespace

std::optional<Problem> unpairedBracket(const std::vector<std::string>& lines)
{
    std::vector<Open> open;
    std::optional<Open> comment;  // where an unclosed block comment began
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& text = lines[n];
        const int line = static_cast<int>(n) + 1;
        int column = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (!continuation(c))
                ++column;
            if (comment) {
                if (c == '*' && i + 1 < text.size() && text[i + 1] == '/') {
                    comment.reset();
                    ++i, ++column;
                }
                continue;
            }
            if (c == '/' && i + 1 < text.size() && text[i + 1] == '/')
                break;
            if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
                comment = Open{'*', line, column};
                ++i, ++column;
                continue;
            }
            if (c == '"') {
                // to the next quote that is not doubled, within the line
                for (++i; i < text.size(); ++i) {
                    if (!continuation(text[i]))
                        ++column;
                    if (text[i] == '"' && (i + 1 >= text.size() || text[i + 1] != '"'))
                        break;
                    if (text[i] == '"')
                        ++i, ++column;
                }
                continue;
            }
            if (c == '\'') {
                size_t end = text.find('\'', i + 1);
                if (end != std::string::npos && end - i <= 6) {
                    for (size_t k = i + 1; k <= end; ++k)
                        column += continuation(text[k]) ? 0 : 1;
                    i = end;
                }
                continue;
            }
            if (c == '(' || c == '[' || c == '{') {
                open.push_back({c, line, column});
            } else if (c == ')' || c == ']' || c == '}') {
                if (open.empty())
                    return Problem{line, column, quoted(c) + " closes a bracket that this text did not open"};
                if (closing(open.back().bracket) != c)
                    return Problem{line, column,
                                   quoted(c) + " closes the " + quoted(open.back().bracket) + " of line " +
                                       std::to_string(open.back().line) + " of this text, which needs " +
                                       quoted(closing(open.back().bracket))};
                open.pop_back();
            }
        }
    }
    if (comment)
        return Problem{comment->line, comment->column, "'/*' is not closed by '*/' in this text"};
    if (!open.empty())
        return Problem{open.back().line, open.back().column,
                       quoted(open.back().bracket) + " is not closed in this text: " +
                           quoted(closing(open.back().bracket)) + " is missing"};
    return std::nullopt;
}

} // namespace brackwell

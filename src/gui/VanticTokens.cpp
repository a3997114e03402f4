/*
 * Cuts script text into classed tokens in one pass from left to right, looking at most one
 * character ahead to choose a branch. Tokens come out in rising order without overlap, and blanks
 * outside comments and literals leave gaps that the caller has to fill. The only state that passes
 * between calls is the caller's `inComment`, which lets VanticLexer feed the text one line at a
 * time.
 */
#include "VanticTokens.h"

#include "check/Builtins.h"
#include "check/Lexer.h"

#include <algorithm>
#include <iterator>
#include <cctype>

namespace brackwell::gui {

namespace {

// The cast matters: the character functions are undefined for negative values, which a plain char
// can have for bytes above 127.
bool isIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// True if only spaces and tabs stand between `pos` and the line's start; the start of the text
// counts as a line start.
bool atLineStart(std::string_view text, size_t pos)
{
    while (pos > 0) {
        const char c = text[pos - 1];
        if (c == '\n' || c == '\r')
            return true;
        if (c != ' ' && c != '\t')
            return false;
        --pos;
    }
    return true;
}

size_t lineEnd(std::string_view text, size_t pos)
{
    const size_t end = text.find_first_of("\r\n", pos);
    return end == std::string_view::npos ? text.size() : end;
}

// End of a quoted literal that starts at `pos`; an unclosed one ends at the line end.
size_t quotedEnd(std::string_view text, size_t pos, char quote)
{
    const size_t stop = lineEnd(text, pos);
    for (size_t i = pos + 1; i < stop; ++i) {
        // A backslash hides the character after it: in "a\"b" the inner quote is stepped over and
        // the last one ends the literal. A backslash at the line's end just ends the loop.
        if (text[i] == '\\')
            ++i;
        else if (text[i] == quote)
            return i + 1;
    }
    return stop;
}

} // namespace

// The words and the device's names are the check's, so that the editor
// colours a word as a word exactly when the check reads it as one.
bool isReservedWord(std::string_view word)
{
    // The list is fetched once, at the first call.
    static const std::vector<std::string_view> words = check::languageWords();
    return std::find(words.begin(), words.end(), word) != words.end();
}

bool isDeviceName(std::string_view word) { return check::findBuiltin(word) != nullptr; }

std::vector<Token> tokenizeVantic(std::string_view text, bool& inComment)
{
    std::vector<Token> tokens;
    bool afterDefine = false;
    size_t i = 0;
    auto push = [&](size_t start, size_t end, TokenClass cls) {
        tokens.push_back({start, end - start, cls});
        i = end;
    };
    while (i < text.size()) {
        if (inComment) {
            const size_t close = text.find("*/", i);
            // No closing mark means that the comment runs to the end of the text and the flag
            // stays set for the next call.
            inComment = close == std::string_view::npos;
            push(i, inComment ? text.size() : close + 2, TokenClass::Comment);
            continue;
        }
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c == '"') {
            push(i, quotedEnd(text, i, '"'), TokenClass::String);
        } else if (isIdentStart(c)) {
            size_t end = i;
            while (end < text.size() && isIdentChar(text[end]))
                ++end;
            const std::string_view word = text.substr(i, end - i);
            TokenClass cls = TokenClass::Identifier;
            // The order decides: a reserved word stays one even after "define", and a device name
            // that is being defined is coloured as a defined name.
            if (isReservedWord(word))
                cls = TokenClass::Keyword;
            else if (afterDefine)
                cls = TokenClass::Define;
            else if (isDeviceName(word))
                cls = TokenClass::Device;
            push(i, end, cls);
            // Blanks skip the reset at the loop's end, so in "define   speed" the flag survives
            // until the name; any other token clears it.
            afterDefine = word == "define";
            continue;
        } else if (c == '0' && (next == 'x' || next == 'X')) {
            // Tested before plain digits, or 0x1F would split into the number 0 and the identifier
            // x1F.
            size_t end = i + 2;
            while (end < text.size() && isHexDigit(text[end]))
                ++end;
            push(i, end, TokenClass::Hex);
        } else if (isDigit(c)) {
            size_t end = i;
            while (end < text.size() && isDigit(text[end]))
                ++end;
            TokenClass cls = TokenClass::Number;
            // The point belongs to the number only with a digit after it: "1.5" is one fraction,
            // while "1." is a number and a separator.
            if (end + 1 < text.size() && text[end] == '.' && isDigit(text[end + 1])) {
                end += 1;
                while (end < text.size() && isDigit(text[end]))
                    ++end;
                cls = TokenClass::Fraction;
            }
            push(i, end, cls);
        } else if (c == '#' && atLineStart(text, i)) {
            push(i, lineEnd(text, i), TokenClass::Preprocessor);
        } else if (c == '/' && next == '*') {
            const size_t close = text.find("*/", i + 2);
            inComment = close == std::string_view::npos;
            push(i, inComment ? text.size() : close + 2, TokenClass::Comment);
        } else if (c == '/' && next == '/') {
            push(i, lineEnd(text, i), TokenClass::Comment);
        } else if (std::string_view("+-*/%=<>!&|^~?:").find(c) != std::string_view::npos) {
            push(i, i + 1, TokenClass::Operator);
        } else if (std::string_view("()[]{},;.").find(c) != std::string_view::npos) {
            push(i, i + 1, TokenClass::Bracket);
        } else if (c == '\'') {
            push(i, quotedEnd(text, i, '\''), TokenClass::Character);
        } else {
            // Takes one byte of whatever is left, such as a '#' in mid-line, so the loop always
            // moves on.
            push(i, i + 1, TokenClass::Default);
        }
        afterDefine = false;
    }
    return tokens;
}

} // namespace brackwell::gui

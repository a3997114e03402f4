#include "check/Lexer.h"

#include "base/Printable.h"

#include <algorithm>
#include <array>
#include <string>

namespace brackwell::check {

namespace {

constexpr uint8_t kFirstKeyword = symbolOf("if");

// The symbols of [first, last) grouped by their first character, in table
// order, each group ended by 0: the lexer looks at a handful of candidates
// instead of the whole table.
using Buckets = std::array<std::array<uint8_t, 8>, 128>;
constexpr Buckets bucketByFirstCharacter(size_t first, size_t last)
{
    Buckets buckets{};
    std::array<size_t, 128> filled{};
    for (size_t i = first; i < last; ++i) {
        const auto c = static_cast<unsigned char>(kSymbols[i][0]);
        buckets[c][filled[c]++] = static_cast<uint8_t>(i);
    }
    return buckets;
}
constexpr Buckets kPunctuation = bucketByFirstCharacter(1, kFirstKeyword);

// The symbol of each character that is a symbol alone and begins no longer
// one (brackets, ';', ','), 0 for the others: most separators need no search.
constexpr std::array<uint8_t, 128> kAlone = [] {
    std::array<uint8_t, 128> alone{};
    for (size_t c = 0; c < alone.size(); ++c)
        if (kPunctuation[c][0] != 0 && kPunctuation[c][1] == 0 && kSymbols[kPunctuation[c][0]].size() == 1)
            alone[c] = kPunctuation[c][0];
    return alone;
}();
constexpr Buckets kWords = bucketByFirstCharacter(kFirstKeyword, kSymbols.size());

bool sameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// The symbol of a word, 0 for a name.
uint8_t keywordSymbol(std::string_view word)
{
    const auto first = static_cast<unsigned char>(word[0]);
    if (first >= kWords.size())
        return 0;
    for (uint8_t id : kWords[first]) {
        if (id == 0)
            break;
        if (sameText(kSymbols[id], word))
            return id;
    }
    return 0;
}

// The symbol of the operator or separator that begins `rest`, the longest
// that fits ("<<=" comes before "<<" in the table), 0 when none does.
uint8_t punctSymbol(std::string_view rest)
{
    const auto first = static_cast<unsigned char>(rest[0]);
    if (first >= kPunctuation.size())
        return 0;
    if (const uint8_t alone = kAlone[first])
        return alone;
    uint8_t single = 0;
    for (uint8_t id : kPunctuation[first]) {
        if (id == 0)
            break;
        const std::string_view op = kSymbols[id];
        if (op.size() == 1)
            single = id;
        else if (rest.size() >= op.size() && sameText(rest.substr(0, op.size()), op))
            return id;
    }
    return single;
}

constexpr bool isIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::array<bool, 256> kIdentChars = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = isIdentStart(static_cast<char>(c)) || isDigit(static_cast<char>(c));
    return table;
}();
bool isIdentChar(char c) { return kIdentChars[static_cast<unsigned char>(c)]; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// What a character can begin, so that the lexer takes one turning per token
// instead of asking about each kind in turn.
enum class CharClass : uint8_t { Other, Blank, Break, Letter, Digit, Quote, Apostrophe, Slash, Hash };

constexpr std::array<CharClass, 256> kClasses = [] {
    std::array<CharClass, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        classes[c] = ch == ' ' || ch == '\t'                            ? CharClass::Blank
                     : ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v' ? CharClass::Break
                     : isIdentStart(ch)                                 ? CharClass::Letter
                     : isDigit(ch)                                      ? CharClass::Digit
                     : ch == '"'                                        ? CharClass::Quote
                     : ch == '\''                                       ? CharClass::Apostrophe
                     : ch == '/'                                        ? CharClass::Slash
                     : ch == '#'                                        ? CharClass::Hash
                                                                        : CharClass::Other;
    }
    return classes;
}();

} // namespace

Token Lexer::next()
{
    const char* const text = text_.data();
    const size_t size = text_.size();
    while (pos_ < size) {
        const char c = text[pos_];
        const size_t start = pos_;
        const int line = line_, column = column_;
        auto token = [&](TokenKind kind, uint8_t symbol = 0) {
            lineHasCode_ = true;
            return Token{kind, symbol, std::string_view(text + start, pos_ - start), line, column};
        };
        switch (kClasses[static_cast<unsigned char>(c)]) {
        case CharClass::Blank: {
            // A tab counts as one column, as every character does.
            size_t end = pos_ + 1;
            while (end < size && (text[end] == ' ' || text[end] == '\t'))
                ++end;
            column_ += static_cast<int>(end - pos_);
            pos_ = end;
            continue;
        }
        case CharClass::Break:
            if (c == '\n')
                lineHasCode_ = false;
            step();
            continue;
        case CharClass::Letter: {
            advanceWhile(isIdentChar);
            const uint8_t symbol = keywordSymbol(std::string_view(text + start, pos_ - start));
            return token(symbol ? TokenKind::Keyword : TokenKind::Identifier, symbol);
        }
        case CharClass::Digit:
            number(line, column);
            return token(TokenKind::Number);
        case CharClass::Quote:
            string(line, column);
            return token(TokenKind::String);
        case CharClass::Apostrophe:
            character(line, column);
            return token(TokenKind::Number);
        case CharClass::Slash:
            if (peek(1) == '/') {
                skipToLineEnd();
                continue;
            }
            if (peek(1) == '*') {
                blockComment(line, column);
                continue;
            }
            break;
        case CharClass::Hash:
            if (!lineHasCode_) {
                // A line for a preprocessor, which the adapter's compiler does
                // not have: told once, and the rest of the line is left unread.
                report(line, column, std::string(kHashLine));
                skipToLineEnd();
                continue;
            }
            break;
        case CharClass::Other:
            break;
        }
        if (const uint8_t symbol = punctSymbol(std::string_view(text + pos_, size - pos_)); symbol != 0) {
            pos_ += kSymbols[symbol].size();
            column_ += static_cast<int>(kSymbols[symbol].size());
            return token(TokenKind::Punct, symbol);
        }
        strayCharacters(start, line, column);
    }
    return {TokenKind::End, 0, {}, line_, column_};
}

char Lexer::peek(size_t ahead) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }

// Whether a token, a blank or a comment can begin at the current place.
bool Lexer::atTokenStart() const
{
    const char c = text_[pos_];
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || c == '"' || c == '\'' ||
           c == '#' || isIdentChar(c) || punctSymbol(text_.substr(pos_)) != 0;
}

// Characters that begin no token, reported once for each run of them:
// a file of bytes that are no text gives a finding a line, not a byte.
void Lexer::strayCharacters(size_t start, int line, int column)
{
    constexpr size_t kShown = 16;
    int count = 0;
    size_t shownEnd = start;
    do {
        step();
        while (pos_ < text_.size() && (static_cast<unsigned char>(text_[pos_]) & 0xC0) == 0x80)
            step();
        if (++count <= static_cast<int>(kShown))
            shownEnd = pos_;
    } while (pos_ < text_.size() && !atTokenStart());
    const std::string shown = printable(text_.substr(start, shownEnd - start)) + (shownEnd < pos_ ? "..." : "");
    report(line, column, count == 1 ? "unexpected character '" + shown + "'"
                                    : std::to_string(count) + " unexpected characters '" + shown + "'");
}

// Moves over one byte; columns count characters, so the continuation
// bytes of a multi-byte character do not advance them.
void Lexer::step()
{
    const char c = text_[pos_++];
    if (c == '\n') {
        ++line_;
        column_ = 1;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
        ++column_;
    }
}

// Moves over ASCII characters that satisfy `accepts`.
template <typename Accepts>
void Lexer::advanceWhile(Accepts accepts)
{
    const char* const text = text_.data();
    const size_t size = text_.size();
    size_t end = pos_;
    while (end < size && accepts(text[end]))
        ++end;
    column_ += static_cast<int>(end - pos_);
    pos_ = end;
}

// Moves to `end` at once, counting the lines and characters passed.
void Lexer::jumpTo(size_t end)
{
    const std::string_view passed = text_.substr(pos_, end - pos_);
    const size_t lastBreak = passed.rfind('\n');
    const std::string_view lastLine = lastBreak == std::string_view::npos ? passed : passed.substr(lastBreak + 1);
    const auto characters = std::count_if(lastLine.begin(), lastLine.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    });
    if (lastBreak != std::string_view::npos) {
        line_ += static_cast<int>(std::count(passed.begin(), passed.end(), '\n'));
        column_ = 1;
    }
    column_ += static_cast<int>(characters);
    pos_ = end;
}

// Moves to `end` within the line, counting the characters passed.
void Lexer::moveWithinLine(size_t end)
{
    int characters = 0;
    for (size_t at = pos_; at < end; ++at)
        characters += (static_cast<unsigned char>(text_[at]) & 0xC0) != 0x80;
    column_ += characters;
    pos_ = end;
}

void Lexer::report(int line, int column, std::string message) { problems_.add(line, column, std::move(message)); }

// Moves to the line break that ends the line, or to the end of the text.
// The break sets the column afresh, so the characters passed are counted
// only on the text's last line.
void Lexer::skipToLineEnd()
{
    const size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos)
        moveWithinLine(text_.size());
    else
        pos_ = end;
}

void Lexer::blockComment(int line, int column)
{
    const size_t close = text_.find("*/", pos_ + 2);
    if (close == std::string_view::npos) {
        jumpTo(text_.size());
        report(line, column, std::string(kUnclosedComment));
        return;
    }
    jumpTo(close + 2);
}

// A string ends at a quote that is not doubled, and within its line.
void Lexer::string(int line, int column)
{
    const size_t size = text_.size();
    size_t at = pos_ + 1;
    for (;;) {
        while (at < size && text_[at] != '"' && text_[at] != '\n')
            ++at;
        if (at < size && text_[at] == '"' && at + 1 < size && text_[at + 1] == '"') {
            at += 2;
            continue;
        }
        break;
    }
    if (at < size && text_[at] == '"') {
        moveWithinLine(at + 1);
        return;
    }
    moveWithinLine(at);
    report(line, column, "string is not closed: '\"' is missing before the end of the line");
}

void Lexer::character(int line, int column)
{
    step();
    if (pos_ < text_.size() && text_[pos_] == '\\')
        step();
    if (pos_ < text_.size() && text_[pos_] != '\n')
        step();
    while (pos_ < text_.size() && (static_cast<unsigned char>(text_[pos_]) & 0xC0) == 0x80)
        step();
    if (pos_ < text_.size() && text_[pos_] == '\'')
        step();
    else
        report(line, column, "character is not closed: '\\'' is missing");
}

void Lexer::number(int line, int column)
{
    const size_t start = pos_;
    bool wellFormed = true;
    if (text_[pos_] == '0' && (peek(1) == 'x' || peek(1) == 'X')) {
        pos_ += 2;
        column_ += 2;
        wellFormed = pos_ < text_.size() && isHexDigit(text_[pos_]);
        advanceWhile(isHexDigit);
    } else {
        advanceWhile(isDigit);
        if (pos_ < text_.size() && text_[pos_] == '.' && isDigit(peek(1))) {
            ++pos_;
            ++column_;
            advanceWhile(isDigit);
        }
    }
    if (pos_ < text_.size() && isIdentChar(text_[pos_])) {
        wellFormed = false;
        advanceWhile(isIdentChar);
    }
    if (!wellFormed)
        report(line, column, "malformed number '" + std::string(text_.substr(start, pos_ - start)) + "'");
}

std::vector<std::string_view> languageWords()
{
    std::vector<std::string_view> words;
    for (std::string_view s : kSymbols)
        if (!s.empty() && ((s[0] >= 'a' && s[0] <= 'z') || (s[0] >= 'A' && s[0] <= 'Z')))
            words.push_back(s);
    return words;
}

} // namespace brackwell::check

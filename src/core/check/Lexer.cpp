#include "check/Lexer.h"

#include <algorithm>
#include <array>
#include <string>

namespace brackwell::check {

namespace {

constexpr std::array<std::string_view, 29> kKeywords = {
    "if",     "else",   "for",   "while",  "do",    "return", "break",   "continue",
    "switch", "case",   "default", "int",  "int8",  "int16",  "int32",   "uint8",
    "uint16", "uint32", "string", "const", "combo", "data",   "define",  "init",
    "main",   "function", "remap", "unmap", "sizeof"};

// Longest first, so that "<<=" wins over "<<" and "<".
constexpr std::array<std::string_view, 20> kLongOperators = {
    "<<=", ">>=", "&&", "||", "==", "!=", "<=", ">=", "+=", "-=",
    "*=",  "/=",  "%=", "&=", "|=", "^=", "<<", ">>", "++", "--"};
constexpr std::string_view kArrow = "->";
constexpr std::string_view kSingleOperators = "+-*/%=<>!&|^~?:()[]{},;.";

bool isIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isIdentChar(char c) { return isIdentStart(c) || isDigit(c); }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

class Lexer {
public:
    Lexer(std::string_view text, std::vector<Problem>& problems) : text_(text), problems_(problems) {}

    std::vector<Token> run()
    {
        std::vector<Token> tokens;
        tokens.reserve(text_.size() / 4 + 1);
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
                if (c == '\n')
                    lineHasCode_ = false;
                step();
                continue;
            }
            const size_t start = pos_;
            const int line = line_, column = column_;
            auto push = [&](TokenKind kind) {
                tokens.push_back({kind, text_.substr(start, pos_ - start), line, column});
                lineHasCode_ = true;
            };
            if (c == '/' && peek(1) == '/') {
                skipToLineEnd();
            } else if (c == '/' && peek(1) == '*') {
                blockComment(line, column);
            } else if (c == '#' && !lineHasCode_) {
                skipToLineEnd();
            } else if (c == '"') {
                string(line, column);
                push(TokenKind::String);
            } else if (c == '\'') {
                character(line, column);
                push(TokenKind::Number);
            } else if (isDigit(c)) {
                number(line, column);
                push(TokenKind::Number);
            } else if (isIdentStart(c)) {
                while (pos_ < text_.size() && isIdentChar(text_[pos_]))
                    step();
                push(isKeyword(text_.substr(start, pos_ - start)) ? TokenKind::Keyword : TokenKind::Identifier);
            } else if (size_t n = operatorLength(); n > 0) {
                for (size_t i = 0; i < n; ++i)
                    step();
                push(TokenKind::Punct);
            } else {
                step();
                while (pos_ < text_.size() && (static_cast<unsigned char>(text_[pos_]) & 0xC0) == 0x80)
                    step();
                report(line, column, "unexpected character '" + std::string(text_.substr(start, pos_ - start)) + "'");
            }
        }
        tokens.push_back({TokenKind::End, {}, line_, column_});
        return tokens;
    }

private:
    char peek(size_t ahead) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }

    // Moves over one byte; columns count characters, so the continuation
    // bytes of a multi-byte character do not advance them.
    void step()
    {
        const char c = text_[pos_++];
        if (c == '\n') {
            ++line_;
            column_ = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++column_;
        }
    }

    void report(int line, int column, std::string message) { problems_.push_back({line, column, std::move(message)}); }

    void skipToLineEnd()
    {
        while (pos_ < text_.size() && text_[pos_] != '\n')
            step();
    }

    void blockComment(int line, int column)
    {
        step();
        step();
        while (pos_ < text_.size() && !(text_[pos_] == '*' && peek(1) == '/'))
            step();
        if (pos_ >= text_.size()) {
            report(line, column, "comment is not closed: '*/' is missing");
            return;
        }
        step();
        step();
    }

    // A string ends at a quote that is not doubled, and within its line.
    void string(int line, int column)
    {
        step();
        while (pos_ < text_.size() && text_[pos_] != '\n') {
            if (text_[pos_] == '"') {
                if (peek(1) != '"') {
                    step();
                    return;
                }
                step();
            }
            step();
        }
        report(line, column, "string is not closed: '\"' is missing before the end of the line");
    }

    void character(int line, int column)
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

    void number(int line, int column)
    {
        const size_t start = pos_;
        bool wellFormed = true;
        if (text_[pos_] == '0' && (peek(1) == 'x' || peek(1) == 'X')) {
            step();
            step();
            wellFormed = pos_ < text_.size() && isHexDigit(text_[pos_]);
            while (pos_ < text_.size() && isHexDigit(text_[pos_]))
                step();
        } else {
            while (pos_ < text_.size() && isDigit(text_[pos_]))
                step();
            if (pos_ < text_.size() && text_[pos_] == '.' && isDigit(peek(1))) {
                step();
                while (pos_ < text_.size() && isDigit(text_[pos_]))
                    step();
            }
        }
        if (pos_ < text_.size() && isIdentChar(text_[pos_])) {
            wellFormed = false;
            while (pos_ < text_.size() && isIdentChar(text_[pos_]))
                step();
        }
        if (!wellFormed)
            report(line, column, "malformed number '" + std::string(text_.substr(start, pos_ - start)) + "'");
    }

    size_t operatorLength() const
    {
        const std::string_view rest = text_.substr(pos_, 3);
        for (std::string_view op : kLongOperators)
            if (rest.substr(0, op.size()) == op)
                return op.size();
        if (rest.substr(0, 2) == kArrow)
            return 2;
        return kSingleOperators.find(text_[pos_]) != std::string_view::npos ? 1 : 0;
    }

    std::string_view text_;
    std::vector<Problem>& problems_;
    size_t pos_ = 0;
    int line_ = 1;
    int column_ = 1;
    bool lineHasCode_ = false;
};

} // namespace

bool isKeyword(std::string_view word)
{
    return std::find(kKeywords.begin(), kKeywords.end(), word) != kKeywords.end();
}

std::vector<Token> tokenize(std::string_view text, std::vector<Problem>& problems)
{
    return Lexer(text, problems).run();
}

} // namespace brackwell::check

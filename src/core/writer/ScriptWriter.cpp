#include "writer/ScriptWriter.h"

#include "base/Errors.h"
#include "base/Text.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace brackwell {

std::string doubledQuotes(std::string_view text)
{
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out;
}

void ScriptWriter::push(std::string text, LineSource source)
{
    written_.lines.push_back(std::move(text));
    written_.sources.push_back(source);
}

void ScriptWriter::userText(std::string setting, std::string title, const std::vector<std::string>& text,
                            const std::string& margin)
{
    const int index = static_cast<int>(written_.texts.size());
    written_.texts.push_back({std::move(setting), std::move(title)});
    for (size_t i = 0; i < text.size(); ++i)
        push(margin + text[i], {index, static_cast<int>(i) + 1, static_cast<int>(margin.size())});
}

void ScriptWriter::userComment(std::string setting, std::string title, const std::vector<std::string>& text)
{
    userText(std::move(setting), std::move(title), text);
    written_.texts.back().code = false;
}

WrittenScript ScriptWriter::takeWritten() { return std::exchange(written_, {}); }

std::string stringLiteral(std::string_view text) { return "\"" + doubledQuotes(text) + "\""; }

namespace {

constexpr std::array<bool, 256> kIdentChars = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    return table;
}();

bool isIdentChar(char c) { return kIdentChars[static_cast<unsigned char>(c)]; }
bool startsToken(char c) { return c == '@' || isIdentChar(c); }

const Vars kNoVars;

} // namespace

Holes::Holes(const Vars& own) : Holes(own, kNoVars) {}

Holes::Holes(const Vars& own, const Vars& shared) : own_(&own), shared_(&shared)
{
    markFirstChars(own);
    markFirstChars(shared);
}

void Holes::markFirstChars(const Vars& vars)
{
    for (const auto& entry : vars)
        if (!entry.first.empty())
            firstChars_[static_cast<unsigned char>(entry.first.front())] = true;
}

const std::string* Holes::find(std::string_view token) const
{
    if (token.empty() || !firstChars_[static_cast<unsigned char>(token.front())])
        return nullptr;
    if (auto it = own_->find(token); it != own_->end())
        return &it->second;
    if (auto it = shared_->find(token); it != shared_->end())
        return &it->second;
    return nullptr;
}

// A token is "@name" anywhere, or a whole identifier outside string literals;
// what lies between tokens is copied a stretch at a time.
void appendSubstituted(std::string& out, std::string_view line, const Holes& holes)
{
    bool inString = false;
    size_t i = 0;
    while (i < line.size()) {
        size_t j = i;
        for (; j < line.size() && !startsToken(line[j]); ++j)
            if (line[j] == '"')
                inString = !inString;
        out.append(line.substr(i, j - i));
        if (j == line.size())
            return;
        size_t end = j + 1;
        while (end < line.size() && isIdentChar(line[end]))
            ++end;
        const std::string_view token = line.substr(j, end - j);
        const std::string* value = nullptr;
        if (token.front() == '@' && token.size() > 1) {
            value = holes.find(token);
            if (!value)
                throw std::logic_error("template hole without a value: " + std::string(token));
        } else if (token.front() != '@' && !inString) {
            value = holes.find(token);
        }
        if (value)
            out.append(*value);
        else
            out.append(token);
        i = end;
    }
}

std::string substitute(std::string_view line, const Vars& vars)
{
    if (vars.empty() && line.find('@') == std::string_view::npos)
        return std::string(line);
    std::string out;
    out.reserve(line.size());
    appendSubstituted(out, line, Holes(vars));
    return out;
}

std::vector<std::string_view> templateLines(std::string_view templ)
{
    std::vector<std::string_view> lines;
    eachTemplateLine(templ, [&](std::string_view l) { lines.push_back(l); });
    return lines;
}

void ScriptWriter::line(std::string text) { push(std::move(text)); }

void ScriptWriter::lines(const std::vector<std::string>& text)
{
    for (const std::string& l : text)
        push(l);
}

void ScriptWriter::emit(std::string_view templ, const Vars& vars) { emitFilled(templ, Holes(vars)); }

void ScriptWriter::emitFilled(std::string_view templ, const Holes& holes)
{
    const bool plain = holes.empty();
    eachTemplateLine(templ, [&](std::string_view l) {
        if (plain && l.find('@') == std::string_view::npos) {
            push(std::string(l));
            return;
        }
        std::string text;
        text.reserve(l.size() + 16);
        appendSubstituted(text, l, holes);
        push(std::move(text));
    });
}

void ScriptWriter::banner(std::string_view title)
{
    const std::string sep = "//" + std::string(63, '=');
    push(sep);
    push("//    " + std::string(title));
    push(sep);
}

void ScriptWriter::slashBanner(std::string_view title)
{
    push(kSlashes77);
    push(std::string(title));
    push(kSlashes77);
}

std::string ScriptWriter::pad(std::string_view text) const { return padRight(text, alignWidth_); }

} // namespace brackwell

#include "writer/ScriptWriter.h"

#include "base/Errors.h"
#include "base/Text.h"

#include <algorithm>
#include <cctype>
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

bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

} // namespace

std::string substitute(std::string_view line, const Vars& vars)
{
    if (vars.empty() && line.find('@') == std::string_view::npos)
        return std::string(line);
    std::string out;
    out.reserve(line.size());
    bool inString = false;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == '"') {
            inString = !inString;
            out += c;
            ++i;
            continue;
        }
        if (c == '@' || (isIdentChar(c) && (i == 0 || !isIdentChar(line[i - 1])))) {
            size_t j = i + 1;
            while (j < line.size() && isIdentChar(line[j]))
                ++j;
            std::string_view token = line.substr(i, j - i);
            if (c == '@' && token.size() > 1) {
                auto it = vars.find(token);
                if (it == vars.end())
                    throw std::logic_error("template hole without a value: " + std::string(token));
                out += it->second;
                i = j;
                continue;
            }
            if (c != '@' && !inString) {
                auto it = vars.find(token);
                if (it == vars.end())
                    out += token;
                else
                    out += it->second;
                i = j;
                continue;
            }
            out += token;
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

std::vector<std::string_view> templateLines(std::string_view templ)
{
    std::vector<std::string_view> lines;
    for (size_t start = 0; start <= templ.size();) {
        const size_t end = std::min(templ.find('\n', start), templ.size());
        lines.push_back(templ.substr(start, end - start));
        start = end + 1;
    }
    if (templ.empty())
        lines.clear();
    auto blank = [](std::string_view l) { return l.find_first_not_of(" \t") == std::string_view::npos; };
    if (!lines.empty() && blank(lines.front()))
        lines.erase(lines.begin());
    if (!lines.empty() && blank(lines.back()))
        lines.pop_back();
    size_t margin = std::string_view::npos;
    for (std::string_view l : lines) {
        const size_t first = l.find_first_not_of(' ');
        if (first != std::string_view::npos)
            margin = std::min(margin, first);
    }
    if (margin == std::string_view::npos)
        margin = 0;
    for (std::string_view& l : lines)
        l = l.size() >= margin ? l.substr(margin) : std::string_view();
    return lines;
}

void ScriptWriter::line(std::string text) { push(std::move(text)); }

void ScriptWriter::lines(const std::vector<std::string>& text)
{
    for (const std::string& l : text)
        push(l);
}

void ScriptWriter::emit(std::string_view templ, const Vars& vars)
{
    for (std::string_view l : templateLines(templ))
        push(substitute(l, vars));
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

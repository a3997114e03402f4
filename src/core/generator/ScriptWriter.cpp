/*
 * Collects the lines of a script and turns templates and the user's texts into such lines. A
 * template goes through templateLines, which takes off its margin, and then line by line through
 * substitute, which fills in the values. The user's own code skips substitution and gets a
 * one-byte mark in front instead, which takeUserCodeMarks strips again while noting which lines
 * had it.
 */
#include "generator/ScriptWriter.h"

#include "model/Errors.h"
#include "model/Text.h"

#include <cctype>
#include <stdexcept>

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

namespace {
constexpr char kUserCodeMark = '\x03';
}

void ScriptWriter::userCode(const std::vector<std::string>& text, const std::string& margin)
{
    // The mark stands before the margin, so an empty line of the user's is marked too.
    for (const std::string& l : text)
        lines_.push_back(kUserCodeMark + margin + l);
}

std::vector<bool> takeUserCodeMarks(std::vector<std::string>& script)
{
    // The flags go by index: adding or removing script lines afterwards puts them out of step.
    std::vector<bool> marked(script.size(), false);
    for (size_t i = 0; i < script.size(); ++i)
        if (!script[i].empty() && script[i].front() == kUserCodeMark) {
            script[i].erase(0, 1);
            marked[i] = true;
        }
    return marked;
}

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
        // A doubled quote flips the state twice, so the text after it still counts as inside the
        // string.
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
            // A hole is filled inside strings too, and one without a value throws; a lone @ is
            // copied as it is.
            if (c == '@' && token.size() > 1) {
                auto it = vars.find(token);
                if (it == vars.end())
                    throw std::logic_error("template hole without a value: " + std::string(token));
                // The value is not scanned again, so an @ or a quote in it opens no hole and
                // leaves inString alone.
                out += it->second;
                i = j;
                continue;
            }
            // The token is the whole run of identifier characters: a key FIRE_BTN leaves
            // MY_FIRE_BTN untouched.
            if (c != '@' && !inString) {
                auto it = vars.find(token);
                out += it == vars.end() ? std::string(token) : it->second;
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

std::vector<std::string> templateLines(std::string_view templ)
{
    std::vector<std::string> lines = split(templ, '\n');
    if (!lines.empty() && lines.front().find_first_not_of(" \t") == std::string::npos)
        lines.erase(lines.begin());
    if (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string::npos)
        lines.pop_back();
    size_t margin = std::string::npos;
    for (const auto& l : lines) {
        // Only spaces count towards the margin, and lines of nothing but spaces are passed over.
        // Indents of 4, 6 and 4 give a margin of 4 and leave 0, 2 and 0.
        size_t first = l.find_first_not_of(' ');
        if (first != std::string::npos)
            margin = std::min(margin, first);
    }
    if (margin == std::string::npos)
        margin = 0;
    for (auto& l : lines)
        l = l.size() >= margin ? l.substr(margin) : std::string();
    return lines;
}

void ScriptWriter::line(std::string text) { lines_.push_back(std::move(text)); }

void ScriptWriter::lines(const std::vector<std::string>& text)
{
    lines_.insert(lines_.end(), text.begin(), text.end());
}

void ScriptWriter::emit(std::string_view templ, const Vars& vars)
{
    // Splitting comes before substitution, so a value cannot change the margin or the number of
    // lines.
    for (const std::string& l : templateLines(templ))
        lines_.push_back(substitute(l, vars));
}

void ScriptWriter::banner(std::string_view title)
{
    const std::string sep = "//" + std::string(63, '=');
    lines_.push_back(sep);
    lines_.push_back("//    " + std::string(title));
    lines_.push_back(sep);
}

void ScriptWriter::slashBanner(std::string_view title)
{
    lines_.push_back(kSlashes77);
    lines_.push_back(std::string(title));
    lines_.push_back(kSlashes77);
}

std::string ScriptWriter::pad(std::string_view text) const { return padRight(text, alignWidth_); }

} // namespace brackwell

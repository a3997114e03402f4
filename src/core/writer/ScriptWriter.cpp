/*
 * Turns templates and user texts into script lines, each stored with its source. Template text is
 * split into lines without their common margin, then scanned token by token, and tokens found in a
 * Holes object are replaced by their values. Every line enters through `push`, which keeps the
 * line list and the source list the same length. Taking the result empties the writer.
 */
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

ScriptWriter::ScriptWriter(int alignWidth) : alignWidth_(alignWidth)
{
    written_.lines.reserve(kExpectedLines);
    written_.sources.reserve(kExpectedLines);
}

void ScriptWriter::push(std::string text, LineSource source)
{
    written_.lines.push_back(std::move(text));
    written_.sources.push_back(source);
}

void ScriptWriter::userText(std::string setting, std::string title, const std::vector<std::string>& text,
                            const std::string& margin)
{
    // The index is taken before the text is added, so it points at the new entry; the first text
    // gets 0, and its third line is recorded as {0, 3, margin length}.
    const int index = static_cast<int>(written_.texts.size());
    written_.texts.push_back({std::move(setting), std::move(title)});
    for (size_t i = 0; i < text.size(); ++i)
        push(margin + text[i], {index, static_cast<int>(i) + 1, static_cast<int>(margin.size())});
}

void ScriptWriter::userComment(std::string setting, std::string title, const std::vector<std::string>& text)
{
    userText(std::move(setting), std::move(title), text);
    // `userText` has just appended this entry, so the last one is the right one, even when the
    // text has no lines.
    written_.texts.back().code = false;
}

// Moves the result out and leaves empty lists, so text indexes start again at 0.
WrittenScript ScriptWriter::takeWritten() { return std::exchange(written_, {}); }

std::string stringLiteral(std::string_view text) { return "\"" + doubledQuotes(text) + "\""; }

namespace {

// What a character of a template line can be, for the scan that fills holes.
enum CharClass : unsigned char { Plain, Name, At, Quote };

constexpr std::array<CharClass, 256> kCharClasses = [] {
    std::array<CharClass, 256> table{};
    for (int c = 0; c < 256; ++c)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')
            table[c] = Name;
    table['@'] = At;
    table['"'] = Quote;
    return table;
}();

// A plain char may be signed; without the cast a UTF-8 byte such as 0xC3 could give a negative
// index.
CharClass classOf(char c) { return kCharClasses[static_cast<unsigned char>(c)]; }

const Vars kNoVars;

} // namespace

Holes::Holes(const Vars& own) : Holes(own, kNoVars) {}

Holes::Holes(const Vars& own, const Vars& shared) : own_(&own), shared_(&shared)
{
    markKeys(own);
    markKeys(shared);
}

namespace {
// Length 8 sets bit 8, and length 70 sets bit 63. The cap also avoids a shift by 64 or more, which
// is undefined.
std::uint64_t lengthBit(size_t length) { return std::uint64_t{1} << std::min<size_t>(length, 63); }
} // namespace

void Holes::markKeys(const Vars& vars)
{
    for (const auto& entry : vars) {
        if (entry.first.empty())
            continue;
        firstChars_[static_cast<unsigned char>(entry.first.front())] = true;
        lengths_ |= lengthBit(entry.first.size());
        fillsNames_ = fillsNames_ || entry.first.front() != '@';
    }
}

const std::string* Holes::find(std::string_view token) const
{
    // A cheap rejection only: a token that passes both tests may still be in neither map, so the
    // look-ups below decide.
    if (token.empty() || !firstChars_[static_cast<unsigned char>(token.front())] ||
        !(lengths_ & lengthBit(token.size())))
        return nullptr;
    if (auto it = own_->find(token); it != own_->end())
        return &it->second;
    if (auto it = shared_->find(token); it != shared_->end())
        return &it->second;
    return nullptr;
}

// A token is "@name" anywhere, or a whole identifier outside string literals.
// Text up to a token that is replaced is copied in one stretch.
void appendSubstituted(std::string& out, std::string_view line, const Holes& holes)
{
    bool inString = false;
    size_t copied = 0;
    for (size_t i = 0; i < line.size();) {
        const CharClass kind = classOf(line[i]);
        if (kind == Plain || kind == Quote) {
            // A doubled quote inside a literal flips the state twice and so leaves it unchanged.
            // The state starts afresh with each line.
            inString ^= kind == Quote;
            ++i;
            continue;
        }
        // Takes the longest run of name characters, so FIRE_BTN2 is one token and a key FIRE_BTN
        // does not match within it.
        size_t end = i + 1;
        while (end < line.size() && classOf(line[end]) == Name)
            ++end;
        const std::string_view token = line.substr(i, end - i);
        const std::string* value = nullptr;
        // A lone '@' has token size 1 and is copied as plain text; a named hole must have a value,
        // or generation stops with an exception.
        if (kind == At && token.size() > 1) {
            value = holes.find(token);
            if (!value)
                throw std::logic_error("template hole without a value: " + std::string(token));
        } else if (kind == Name && !inString) {
            value = holes.find(token);
        }
        if (value) {
            // For "a = UP;" with UP -> PS4_UP, this appends "a = ", then the value, and sets
            // `copied` to 6 so that ";" follows at the end. Inserted values are not scanned again.
            out.append(line.substr(copied, i - copied));
            out.append(*value);
            copied = end;
        }
        i = end;
    }
    out.append(line.substr(copied));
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
    eachTemplateLine(templ, [&](std::string_view l) {
        // With only "@" keys, a line without '@' cannot change, so the scan is skipped. A line
        // with '@' must still be scanned, even with no keys, so that an unfilled hole throws.
        if (!holes.fillsNames() && l.find('@') == std::string_view::npos) {
            push(std::string(l));
            return;
        }
        std::string text;
        text.reserve(l.size());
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

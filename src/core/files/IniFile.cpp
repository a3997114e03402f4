#include "files/IniFile.h"

#include "base/Blanks.h"
#include "files/Encoding.h"
#include "files/TextFile.h"
#include "base/Errors.h"
#include "base/Text.h"

namespace brackwell {

namespace {

// The blanks that Windows drops around a value: spaces, tabs and the other
// ASCII spaces, and ^Z, the old end-of-file mark.
bool isProfileSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\x1a'; }

// A blank of any script, which another reader may drop as well.
bool isUnicodeSpace(char32_t c)
{
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// Windows takes one pair of the same quote, single or double, from around a value.
bool enclosedInQuotes(std::string_view s)
{
    return s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front();
}

std::string_view withoutProfileSpaces(std::string_view v)
{
    while (!v.empty() && isProfileSpace(v.front()))
        v.remove_prefix(1);
    while (!v.empty() && isProfileSpace(v.back()))
        v.remove_suffix(1);
    return v;
}

std::string readValue(std::string_view raw)
{
    std::string_view v = withoutProfileSpaces(raw);
    if (enclosedInQuotes(v))
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

// The last character of UTF-8 text.
char32_t lastCodePoint(std::string_view v)
{
    size_t i = v.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(v[i]) & 0xC0) == 0x80)
        --i;
    return codePointAt(v, i).value;
}

bool endsInBlank(std::string_view v)
{
    return isProfileSpace(v.front()) || isProfileSpace(v.back()) || isUnicodeSpace(codePointAt(v, 0).value) ||
           isUnicodeSpace(lastCodePoint(v));
}

// A value that a reader would change (blanks at an end, enclosing quotes) is
// written inside a pair of double quotes, which every reader takes away.
std::string writtenValue(const std::string& v)
{
    if (!v.empty() && (endsInBlank(v) || enclosedInQuotes(v)))
        return '"' + v + '"';
    return v;
}

// Whether every line of the text reads back from Windows-1252 as it is: each
// fits the code page, and none but ASCII is also UTF-8, which a reader of
// lines would take it for.
std::optional<std::string> asWindows1252(std::string_view text)
{
    std::optional<std::string> bytes = utf8ToWindows1252(text);
    if (!bytes)
        return std::nullopt;
    for (const std::string& line : splitLines(*bytes)) {
        if (!isAscii(line) && isValidUtf8(line))
            return std::nullopt;
    }
    return bytes;
}

} // namespace

IniFile IniFile::parse(std::string_view text)
{
    IniFile ini;
    Section* current = nullptr;
    int number = 0;
    for (const std::string& line : splitLines(text)) {
        ++number;
        std::string_view t = withoutBlanks(line);
        if (t.empty() || t.front() == ';')
            continue;
        if (t.front() == '[') {
            const size_t close = t.rfind(']');
            current = close == std::string_view::npos ? nullptr : &ini.section(withoutBlanks(t.substr(1, close - 1)));
            if (!current)
                ini.unclosed_.push_back({number, std::string(t)});
            continue;
        }
        const size_t eq = t.find('=');
        if (!current || eq == std::string_view::npos)
            continue;
        std::string_view key = withoutBlanks(t.substr(0, eq));
        if (!key.empty())
            ini.add(*current, key, readValue(t.substr(eq + 1)), false);
    }
    return ini;
}

IniFile::Section& IniFile::section(std::string_view name)
{
    auto [it, added] = byName_.emplace(toLower(name), sections_.size());
    if (added)
        sections_.push_back(Section{std::string(name), {}, {}});
    return sections_[it->second];
}

std::vector<std::string> IniFile::sectionNames() const
{
    std::vector<std::string> names;
    for (const Section& s : sections_)
        names.push_back(s.name);
    return names;
}

bool IniFile::hasSection(std::string_view name) const { return byName_.count(toLower(name)) > 0; }

void IniFile::add(Section& s, std::string_view key, std::string value, bool overwrite)
{
    auto [it, added] = s.byKey.emplace(toLower(key), s.entries.size());
    if (added)
        s.entries.push_back(Entry{std::string(key), std::move(value)});
    else if (overwrite)
        s.entries[it->second].value = std::move(value);
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const
{
    auto s = byName_.find(toLower(section));
    if (s == byName_.end())
        return std::nullopt;
    const Section& sec = sections_[s->second];
    auto k = sec.byKey.find(toLower(key));
    if (k == sec.byKey.end())
        return std::nullopt;
    return sec.entries[k->second].value;
}

std::string IniFile::keptForm(std::string value)
{
    for (char& c : value)
        if (c == '\r' || c == '\n')
            c = ' ';
    return isValidUtf8(value) ? value : windows1252ToUtf8(value);
}

void IniFile::set(std::string_view section, std::string_view key, std::string value)
{
    add(this->section(section), key, keptForm(std::move(value)), true);
}

std::string IniFile::text() const
{
    std::string out;
    for (const Section& s : sections_) {
        out += '[' + s.name + "]\r\n";
        for (const Entry& e : s.entries)
            out += e.key + '=' + writtenValue(e.value) + "\r\n";
    }
    return out;
}

std::string IniFile::windowsBytes() const
{
    const std::string utf8 = text();
    std::optional<std::string> narrow = asWindows1252(utf8);
    return narrow ? std::move(*narrow) : utf8ToUtf16WithMark(utf8);
}

std::string IniFile::readText(std::string_view section, std::string_view key, std::string_view fallback) const
{
    auto v = value(section, key);
    return v ? *v : std::string(fallback);
}

int IniFile::readInt(std::string_view section, std::string_view key, int fallback) const
{
    auto v = value(section, key);
    if (!v)
        return fallback;
    try {
        return toInt(withoutBlanks(*v));
    } catch (const ConversionError&) {
        return fallback;
    }
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool fallback) const
{
    return readInt(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::writeInt(std::string_view section, std::string_view key, int value)
{
    set(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value)
{
    set(section, key, value ? "1" : "0");
}

} // namespace brackwell

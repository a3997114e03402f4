#include "files/IniFile.h"

#include "base/Blanks.h"
#include "files/Encoding.h"
#include "files/TextFile.h"
#include "model/Errors.h"
#include "model/Text.h"

namespace brackwell {

namespace {

bool enclosedInQuotes(std::string_view s) { return s.size() >= 2 && s.front() == '"' && s.back() == '"'; }

std::string readValue(std::string_view raw)
{
    std::string_view v = withoutBlanks(raw);
    if (enclosedInQuotes(v))
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

std::string writtenValue(const std::string& v)
{
    if (!v.empty() && (isBlank(v.front()) || isBlank(v.back()) || enclosedInQuotes(v)))
        return '"' + v + '"';
    return v;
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
            const size_t close = t.find(']');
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

/*
 * Writes a project's setup as tab-separated lines and reads such text back. Current and default
 * values are brought into one common form, so that a plain comparison decides which settings are
 * written; the reader of a setup must therefore take an absent setting as its default. Parsing
 * checks only the form of the lines; whether a name exists or a value fits is left to whoever
 * applies the result.
 */
#include "share/SetupText.h"

#include "Version.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "store/Project.h"
#include "store/SelectedMods.h"

namespace brackwell {

namespace {

constexpr std::string_view kFirstWords = "Brackwell setup ";

// The part of a setting that a setup holds; 0 for the tables the program
// fills, which are nobody's setup.
char partOf(Kind kind)
{
    switch (kind) {
    case Kind::Switch: return 's';
    case Kind::TextField:
    case Kind::PlainField:
    case Kind::NameField:
    case Kind::Caption: return 't';
    case Kind::ChoiceList:
    case Kind::ColourChoice:
    case Kind::PlainChoice:
    case Kind::OptionGroup: return 'i';
    case Kind::CodeText:
    case Kind::PlainText:
    case Kind::ItemList: return 'l';
    case Kind::PlainList: return 0;
    }
    return 0;
}

// The values come in as arguments, since the same setting is asked once with its live state and
// once with its design's; only the one named by the part letter is used.
SetupValue valueOf(const Setting& s, bool on, const std::string& text, int index,
                   const std::vector<std::string>& items)
{
    SetupValue v{s.name(), partOf(s.kind()), {}};
    switch (v.part) {
    case 's': v.fields = {on ? "1" : "0"}; break;
    case 't': v.fields = {text}; break;
    case 'i': v.fields = {std::to_string(index)}; break;
    default: v.fields = items; break;
    }
    return v;
}

void appendEscaped(std::string& out, std::string_view field)
{
    for (char c : field) {
        switch (c) {
        // Doubling the backslash keeps a literal backslash and t in the text from being read back
        // as a tab.
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        default: out += c; break;
        }
    }
}

[[noreturn]] void notASetup() { throw UserError("The setup code holds no setup that Brackwell can read."); }

std::string unescaped(std::string_view field)
{
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        if (++i == field.size())
            notASetup();
        switch (field[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        default: notASetup();
        }
    }
    return out;
}

// Every part between tabs, the empty ones included.
std::vector<std::string_view> tabbedParts(std::string_view line)
{
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
        // A line without a tab gives itself as the one part, so the result is never empty; the
        // views point into the line, which must outlive them.
        parts.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return parts;
        start = tab + 1;
    }
}

} // namespace

bool inSetup(const Setting& s)
{
    const std::string& name = s.name();
    if (partOf(s.kind()) == 0 || equalsIgnoreCase(name, "WindowPlace") || equalsIgnoreCase(name, "edtBL_Name"))
        return false;
    // The selection travels as its list; the MOD switches and the list's
    // display follow from it.
    if (isSelectionSetting(name))
        return equalsIgnoreCase(name, "LB_Mods") || equalsIgnoreCase(name, "led_TickAll");
    return true;
}

SetupValue currentValue(const Setting& s) { return valueOf(s, s.on(), s.text(), s.index(), s.items()); }

SetupValue defaultValue(const Setting& s)
{
    const SettingDef& d = s.def();
    return valueOf(s, d.on, d.text, d.index, d.items);
}

std::string setupText(const Project& project)
{
    std::string text = std::string(kFirstWords) + kFileVersion + "\n";
    for (const auto& s : project.store().all()) {
        if (!inSetup(*s))
            continue;
        const SetupValue now = currentValue(*s);
        if (now == defaultValue(*s))
            continue;
        appendEscaped(text, now.name);
        text += '\t';
        text += now.part;
        // A list with no lines writes no tab after its letter, while a list of one empty line
        // writes one, so the two stay distinct when read back.
        for (const std::string& field : now.fields) {
            text += '\t';
            appendEscaped(text, field);
        }
        text += '\n';
    }
    return text;
}

SetupText parseSetupText(std::string_view text)
{
    // The closing line feed is required, so a text cut off inside its last line is refused.
    if (!text.starts_with(kFirstWords) || !text.ends_with('\n'))
        notASetup();
    SetupText setup;
    text.remove_suffix(1);
    const std::vector<std::string> lines = split(text, '\n');
    setup.madeBy = lines.front().substr(kFirstWords.size());
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> parts = tabbedParts(lines[i]);
        // The letter may be any single character here; one that does not match its setting is
        // found when the change is worked out.
        if (parts.size() < 2 || parts[0].empty() || parts[1].size() != 1)
            notASetup();
        SetupValue v{unescaped(parts[0]), parts[1][0], {}};
        // Fields are split first and unescaped after, so an escaped tab cannot be taken for a
        // separator.
        for (size_t f = 2; f < parts.size(); ++f)
            v.fields.push_back(unescaped(parts[f]));
        setup.values.push_back(std::move(v));
    }
    return setup;
}

} // namespace brackwell

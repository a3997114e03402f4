#include "description/FieldForm.h"

#include "base/Blanks.h"
#include "base/Printable.h"
#include "check/Builtins.h"
#include "check/Lexer.h"
#include "description/Colours.h"
#include "description/ConsoleTables.h"
#include "description/SettingLabels.h"

#include <algorithm>

#include <cctype>

namespace brackwell {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isNameChar(char c) { return isNameStart(c) || isDigit(c); }

bool isDeviceConstant(std::string_view text)
{
    const check::Builtin* b = check::findBuiltin(text);
    return b && b->kind == check::Builtin::Constant;
}

} // namespace

std::optional<long long> wholeNumber(std::string_view text)
{
    std::string_view digits = withoutBlanks(text);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative)
        digits.remove_prefix(1);
    if (digits.empty())
        return std::nullopt;
    long long value = 0;
    for (char c : digits) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > 2147483648LL)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        return std::nullopt;
    return value;
}

bool isScriptName(std::string_view text)
{
    if (text.empty() || !isNameStart(text.front()))
        return false;
    for (char c : text)
        if (!isNameChar(c))
            return false;
    return check::findSymbol(text) == 0;
}

std::string fieldFormProblem(const SettingDef& def, std::string_view text)
{
    // A field holds one line: a line break inside it would split the line of
    // the script it goes into, and a carriage return alone is a line break
    // to some readers of the script and none to others.
    const bool control = std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
    if (control)
        return "one line without line breaks, tabs or other control characters";
    switch (def.form) {
    case FieldForm::Free:
        return {};
    case FieldForm::WholeNumber: {
        const auto value = wholeNumber(text);
        const bool fullRange = def.lowest <= -2147483648LL && def.highest >= 2147483647LL;
        if (value && *value >= def.lowest && *value <= def.highest)
            return {};
        if (fullRange)
            return "a whole number";
        return "a whole number from " + std::to_string(def.lowest) + " to " + std::to_string(def.highest);
    }
    case FieldForm::ScriptName:
        if (isScriptName(text) && !check::findBuiltin(text))
            return {};
        if (check::findSymbol(text))
            return "a name that is not a word of the language";
        if (check::findBuiltin(text))
            return "a name that the device does not use itself";
        return "a name for the script (a letter or _ first, then letters, digits or _)";
    case FieldForm::Constant:
        if (wholeNumber(text) || isDeviceConstant(text))
            return {};
        return "a whole number or a constant of the device";
    }
    return {};
}

std::pair<int, int> indexRange(const SettingDef& def, size_t itemCount)
{
    const int last = static_cast<int>(itemCount) - 1;
    switch (def.kind) {
    case Kind::ColourChoice:
        return {-1, static_cast<int>(colourTable().size()) - 1};  // below 1: off
    case Kind::ItemList:
        return {-1, last};  // -1: nothing selected
    case Kind::ChoiceList:
        if (def.name.starts_with("LMDListComboBox")) {
            size_t widest = 0;
            for (int c = 0; c < static_cast<int>(consoleNames().size()); ++c)
                widest = std::max(widest, consoleTable(static_cast<Console>(c)).size());
            return {0, static_cast<int>(widest) - 1};
        }
        return {0, last};
    default:
        return {0, last};
    }
}

std::string indexProblem(const SettingDef& def, size_t itemCount, long long index)
{
    const auto [low, high] = indexRange(def, itemCount);
    if (index >= low && index <= high)
        return {};
    return "an index from " + std::to_string(low) + " to " + std::to_string(high);
}

std::string controlPlace(const SettingDef& def)
{
    std::string out = "\"" + (def.caption.empty() ? def.name : trimmedCaption(def.caption)) + "\"";
    // In a row of several fields with one caption, the column tells them apart.
    if (!def.column.empty())
        out += " (" + trimmedCaption(def.column) + ")";
    const std::string panel = trimmedCaption(def.place.panel);
    if (!panel.empty() && panel != trimmedCaption(def.caption))
        out += " of " + panel;
    const std::string tab = trimmedCaption(def.place.tab);
    if (!tab.empty())
        out += " on tab " + tab;
    const std::string page = trimmedCaption(def.place.page);
    if (!page.empty())
        out += ", page " + page;
    return out;
}

std::string quotedForMessage(std::string_view text) { return "'" + printable(text) + "'"; }

} // namespace brackwell

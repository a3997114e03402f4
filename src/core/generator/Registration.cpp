/*
 * Turns a mod code into rows of the menu registry, filling the table texts from the settings and
 * refusing settings the menu cannot show. writeRegistration handles one code: it builds the mod
 * row, adds the value rows with the same menu id, stores the mod row and then adds the light rows.
 * The registry is shared by successive calls, and value indexes come from its current count, so
 * the order of calls fixes the numbering. checkCapacity judges only what has been registered by
 * the time it runs.
 */
#include "generator/Registration.h"

#include "base/Blanks.h"
#include "base/Errors.h"
#include "description/FieldForm.h"
#include "formats/SavedFiles.h"
#include "generator/RegistryTables.h"
#include "store/Store.h"
#include "writer/Blocks.h"

#include <cctype>

namespace brackwell {

namespace {

// isalnum is undefined for negative values other than EOF, so the char goes through unsigned char
// first.
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A menu entry without a name shows as a blank line in the device's menu.
[[noreturn]] void refuseEmptyName(const Store& store, std::string_view hole)
{
    // Drops the leading @ and takes all the rest as the setting's name, so the hole must stand
    // alone in its text.
    const Setting& field = store.at(hole.substr(1));  // "@edtMOD_1"
    throw SettingRefused(field.name(), "The field " + controlPlace(field.def()) +
                                           (field.text().empty() ? " is empty" : " holds only blanks") +
                                           ", but the device's menu shows it as the MOD's name. Type a name there "
                                           "and generate again.");
}

// The option names of a user mod go into the script one per string.
void checkOptionNames(const Store& store, const std::string& list)
{
    // Each name is tested by itself against a default definition; the first that fails is refused,
    // with the whole list as the field to correct.
    for (const std::string& name : store.items(list))
        if (const std::string problem = fieldFormProblem(SettingDef{}, name); !problem.empty()) {
            const Setting& s = store.at(list);
            throw SettingRefused(s.name(), "The option " + quotedForMessage(name) + " in " + controlPlace(s.def()) +
                                               " must be " + problem + ". Correct it and generate again.");
        }
}

// Option names of user mod `code` when its option switch is on; the menu then
// cycles through them instead of ON and OFF.
void applyUserRule(const Store& store, int code, ModRow& row)
{
    const std::string nn = std::to_string(code);
    // With the switch off the entry has the two states 0 and 1, and the option list is neither
    // read nor checked.
    if (!store.isOn("led_OptM" + nn)) {
        row.optionKind = "1";
        row.cycleLow = "0", row.cycleHigh = "1";
        row.storedLow = "0", row.storedHigh = "1";
        return;
    }
    row.optionKind = nn;
    checkOptionNames(store, "lb_OptionsM" + nn);
    row.ownOptionNames = store.items("lb_OptionsM" + nn);
    // Options count from 0, so four names give a last option of 3. The cast to int comes before
    // the subtraction because an unsigned count of 0 would wrap around.
    row.lastOption = std::to_string(static_cast<int>(row.ownOptionNames.size()) - 1);
    row.cycleLow = "0", row.cycleHigh = row.lastOption;
    row.storedLow = "1", row.storedHigh = row.lastOption;
}

// Builds the row from its template, filling name, toggle and start value from the settings. The
// value range copied here is provisional: addValue overwrites it as soon as the mod has a value
// row.
ModRow modRow(const Store& store, const ModTemplate& tmpl)
{
    auto fill = [&store](RowText text) { return fillFromSettings(store, text); };
    ModRow row;
    row.code = tmpl.code;
    row.menuId = tmpl.menuId;
    row.displayName = fill(tmpl.displayName);
    if (row.displayName.empty() && *tmpl.nameWhenEmpty)
        row.displayName = tmpl.nameWhenEmpty;
    // Tested after the fallback name is applied, so only a template without a usable fallback
    // reaches the refusal. A name of blanks gets no fallback, since it is not empty.
    if (withoutBlanks(row.displayName).empty())
        refuseEmptyName(store, tmpl.displayName);
    row.toggle = fill(tmpl.toggle);
    row.startValue = fill(tmpl.start);
    row.editFlag = tmpl.editVal;
    row.valueFirst = tmpl.valueRange.low;
    row.valueLast = tmpl.valueRange.high;
    // Compared as text, not as pointers, so the result does not depend on where the literal is
    // stored. The early return keeps the marker texts in the cycle and stored columns out of the
    // row.
    if (std::string_view(tmpl.options) == kUser) {
        applyUserRule(store, tmpl.code, row);
        return row;
    }
    row.optionKind = tmpl.options;
    row.cycleLow = tmpl.cycle.low, row.cycleHigh = tmpl.cycle.high;
    row.storedLow = tmpl.stored.low, row.storedHigh = tmpl.stored.high;
    row.ownOptionNames.assign(tmpl.ownOptionNames.begin(), tmpl.ownOptionNames.end());
    // Without names lastOption keeps its initial value; subtracting 1 from a size of 0 would wrap
    // to a huge number.
    if (!row.ownOptionNames.empty())
        row.lastOption = std::to_string(row.ownOptionNames.size() - 1);
    return row;
}

// The menu prints a value, and the ends of its range, with at most five
// digits; a number beyond that is printed from past the table of digits (on
// the device, characters of other tables). A field that gives such a number
// is refused.
void refuseNumbersTheMenuCannotShow(const Store& store, const ValueTemplate& tmpl, const ValueRow& value)
{
    constexpr long long kWidest = 99999;
    // Pairs each template text with its filled result: the first tells which setting to blame, the
    // second holds the number to test.
    const std::pair<RowText, const std::string*> shown[] = {
        {tmpl.defaultFrom, &value.defaultText}, {tmpl.valRange.low, &value.low}, {tmpl.valRange.high, &value.high}};
    for (const auto& [from, text] : shown) {
        const auto number = wholeNumber(*text);
        // Only numbers that come from a setting are tested. Fixed table texts and texts that are
        // not whole numbers pass, and both limits are allowed: 99999 passes, 100000 is refused.
        if (from[0] != '@' || !number || (*number >= -kWidest && *number <= kWidest))
            continue;
        const Setting& field = store.at(from + 1);
        throw SettingRefused(field.name(), "The value " + quotedForMessage(*text) + " in " + controlPlace(field.def()) +
                                               " has more digits than the menu shows (at most five, -99999 to "
                                               "99999). Type a smaller value and generate again.");
    }
}

// A value whose range the player types (a user mod's value fields) keeps its
// lowest at or below its highest and its default between them: otherwise
// the menu's editor steps it to values outside the range and saves them.
// The field blamed is the one the player changed, where that tells.
void refuseRangeThatDisagrees(const Store& store, const ValueTemplate& tmpl, const ValueRow& value)
{
    const RowText lowFrom = tmpl.valRange.low, highFrom = tmpl.valRange.high, startFrom = tmpl.defaultFrom;
    // All three texts must come from settings, because each of them may have to be named as the
    // field to correct.
    if (lowFrom[0] != '@' || highFrom[0] != '@' || startFrom[0] != '@')
        return;
    const auto low = wholeNumber(value.low), high = wholeNumber(value.high), start = wholeNumber(value.defaultText);
    if (!low || !high || !start)
        return;
    const Setting& lowest = store.at(lowFrom + 1);
    const Setting& highest = store.at(highFrom + 1);
    const Setting& byDefault = store.at(startFrom + 1);
    const auto changed = [](const Setting& s) { return s.text() != s.def().text; };
    const std::string range = "from " + value.low + " to " + value.high;
    if (*low > *high) {
        // With 10 as lowest and 5 as highest, the lowest is blamed only if it alone differs from
        // its design text; in all other cases the highest is.
        const Setting& blamed = changed(lowest) && !changed(highest) ? lowest : highest;
        throw SettingRefused(blamed.name(), "The lowest value " + quotedForMessage(value.low) + " in " +
                                                controlPlace(lowest.def()) + " is above the highest " +
                                                quotedForMessage(value.high) + " in " + controlPlace(highest.def()) +
                                                ". Correct " + controlPlace(blamed.def()) + " and generate again.");
    }
    if (*start >= *low && *start <= *high)
        return;
    // Picks the end that the default violates: for a default of 0 and a range of 1 to 5 that is
    // the lowest. That end is blamed only if it was changed and the default was not.
    const Setting& end = *start < *low ? lowest : highest;
    const Setting& blamed = changed(end) && !changed(byDefault) ? end : byDefault;
    throw SettingRefused(blamed.name(), "The default " + quotedForMessage(value.defaultText) + " in " +
                                            controlPlace(byDefault.def()) + " lies outside its range " + range +
                                            ". Correct " + controlPlace(blamed.def()) + " and generate again.");
}

// Fills and checks one value row, then registers it and extends the owner's value range. Both
// checks throw before the registration line is written or the row is stored.
void addValue(ScriptContext& ctx, const ValueTemplate& tmpl, ModRow& owner, bool first)
{
    auto fill = [&ctx](RowText text) { return fillFromSettings(ctx.store, text); };
    ValueRow value;
    value.code = owner.code;
    value.label = fill(tmpl.label);
    value.labelDeclaration = fill(tmpl.declaration);
    value.variable = fill(tmpl.variable);
    value.registrationLine = fill(tmpl.registration);
    value.form = tmpl.form;
    value.rangeText = fill(tmpl.range);
    value.defaultText = fill(tmpl.defaultFrom);
    value.low = fill(tmpl.valRange.low);
    value.high = fill(tmpl.valRange.high);
    refuseNumbersTheMenuCannotShow(ctx.store, tmpl, value);
    refuseRangeThatDisagrees(ctx.store, tmpl, value);

    // Read before the row is stored, so the count is this row's own index. With three values
    // registered, a mod with two more gets the range 3 to 4.
    const std::string index = std::to_string(ctx.registry.valueCount());
    if (first)
        owner.valueFirst = index;
    // Overwritten by each further value, so the last one added sets the end of the range.
    owner.valueLast = index;
    if (!value.registrationLine.empty())
        ctx.out.line(value.registrationLine);
    // The row is moved from here, so nothing may read value after this line.
    ctx.registry.values.push_back(std::move(value));
}

void addLeds(ScriptContext& ctx, int code)
{
    const Store& store = ctx.store;
    for (const LedTemplate& tmpl : ledTable()) {
        if (tmpl.code != code)
            continue;
        // An index below 1 adds no light row. An empty onlyWhen sets no further condition.
        const int colour = store.index(tmpl.colourChoice);
        if (colour < 1 || (*tmpl.onlyWhen && !store.isOn(tmpl.onlyWhen)))
            continue;
        const auto& names = store.items("cbLEDColor");
        // An index past the end of the colour list gives an empty name instead of reading outside
        // it.
        const std::string name = static_cast<size_t>(colour) < names.size() ? names[static_cast<size_t>(colour)] : "";
        ctx.registry.leds.push_back({code, tmpl.condition, "{colourled(" + name + ");}"});
    }
}

} // namespace

std::string fillFromSettings(const Store& store, std::string_view text)
{
    std::string out;
    bool inString = false;  // a setting's text inside the row's own quotes
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        size_t end = i + 1;
        // A hole runs to the first character that is not a letter, digit or underscore. A marker
        // with no such character after it is copied as plain text.
        while ((c == '@' || c == '#') && end < text.size() && isNameChar(text[end]))
            ++end;
        if (end == i + 1) {
            // Only quotes of the row's own text toggle this. Filled-in text bypasses it, so a
            // quote typed in a setting cannot shift the state for the rest of the row.
            inString ^= c == '"';
            out += c;
            ++i;
            continue;
        }
        const std::string_view name = text.substr(i + 1, end - i - 1);
        if (c == '#')
            out += std::to_string(store.index(name));
        else
            out += inString ? doubledQuotes(checkedText(store, name)) : checkedText(store, name);
        i = end;
    }
    return out;
}

void writeRegistration(ScriptContext& ctx, int code)
{
    for (const ModTemplate& tmpl : modTable()) {
        if (tmpl.code != code)
            continue;
        // Kept local until its values are added, because addValue writes the value range into it.
        ModRow row = modRow(ctx.store, tmpl);
        bool first = true;
        for (const ValueTemplate& value : valueTable()) {
            // The values of one mod are added in a single pass, so their indexes are consecutive
            // and a first and last index describe them.
            if (row.menuId != value.owner)
                continue;
            addValue(ctx, value, row, first);
            first = false;
        }
        ctx.registry.mods.push_back(std::move(row));
    }
    addLeds(ctx, code);
}

void checkCapacity(const Store& store, const Registry& registry)
{
    // Each mod and each value takes one slot: 30 mods with 20 values just fit into 50, one more
    // value is refused.
    const int slots = registry.modCount() + registry.valueCount();
    if (slots > kStorageSlots)
        throw SettingRefused("LB_Mods", "The selected MODs need " + std::to_string(slots) +
                                            " storage slots, but the device has only " + std::to_string(kStorageSlots) +
                                            ". Remove some MODs from the list \"Selected MODs\" and generate again.");
    // Within the slots the mod, value and light tables cannot overflow: every
    // registered code adds at least one slot for each light row it adds.
    for (const ModRow& row : registry.mods) {
        if (row.ownOptionNames.size() <= static_cast<size_t>(kMaxOwnOptionNames))
            continue;
        const std::string count = std::to_string(row.ownOptionNames.size());
        const std::string limit = std::to_string(kMaxOwnOptionNames);
        // Where no setting holds the option list there is no field to point at, so the error names
        // the MOD instead.
        const Setting* list = store.find(optionListSetting(row.code));
        if (!list)
            throw UserError("The MOD \"" + row.displayName + "\" has " + count + " options, but the menu holds only " +
                            limit + ".");
        throw SettingRefused(list->name(), "The list " + controlPlace(list->def()) + " holds " + count +
                                               " options, but the menu holds only " + limit +
                                               ". Remove some options there and generate again.");
    }
}

} // namespace brackwell

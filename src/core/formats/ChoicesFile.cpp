/*
 * Carries the settings that the settings file leaves out to an ini file and back. Both directions
 * ask keptInChoices whether a setting belongs there and heldPart which part of it is stored, so
 * they agree on the form. choicesOf leaves out values equal to their design defaults; applyChoices
 * therefore takes an absent key as no change. It reads the store's current switches as it goes, so
 * the settings file must be applied first.
 */
#include "formats/ChoicesFile.h"

#include "base/Printable.h"
#include "base/Text.h"
#include "description/FieldForm.h"
#include "formats/SettingsFile.h"
#include "store/SelectedMods.h"
#include "store/Store.h"

#include <algorithm>
#include <string_view>

namespace brackwell {

namespace {

constexpr const char* kValues = "Values";
constexpr const char* kCount = "count";

enum class Held { Nothing, Switch, Text, Index, Lines };

// What of a setting the choices file holds. A list's selected row, and the
// items of a choice, which the console fills, are not choices.
Held heldPart(Kind kind)
{
    switch (kind) {
    case Kind::Switch: return Held::Switch;
    case Kind::TextField:
    case Kind::PlainField:
    case Kind::NameField:
    case Kind::Caption: return Held::Text;
    case Kind::ChoiceList:
    case Kind::ColourChoice:
    case Kind::PlainChoice:
    case Kind::OptionGroup: return Held::Index;
    case Kind::CodeText:
    case Kind::PlainText:
    case Kind::ItemList: return Held::Lines;
    case Kind::PlainList: return Held::Nothing;  // tables the program fills, not the player
    }
    return Held::Nothing;
}

// Compares only the part that heldPart names. An ItemList whose selected row moved, but whose
// items are still the design's, counts as unchanged.
bool changedFromDefault(const Setting& s)
{
    const SettingDef& def = s.def();
    switch (heldPart(s.kind())) {
    case Held::Switch: return s.on() != def.on;
    case Held::Text: return s.text() != def.text;
    case Held::Index: return s.index() != def.index;
    case Held::Lines: return s.items() != def.items;
    case Held::Nothing: break;
    }
    return false;
}

// Each setting of lines needs a section to itself: its keys are bare numbers and would collide
// with another setting's.
std::string linesSection(const Setting& s) { return "Lines " + s.name(); }

// Must stay in lower case, because names are lowered before they are compared with it.
constexpr std::string_view kModSwitchPrefix = "ledrcode_";

bool isModSwitch(const Setting& s) { return s.kind() == Kind::Switch && toLower(s.name()).starts_with(kModSwitchPrefix); }

// A mod switch is on when its mod is selected, and the selection brings it
// back; one lit without selecting its mod (Steady Aim, by its caption) is
// not.
bool agreesWithSelection(const Store& store, const Setting& s)
{
    // Call this only after isModSwitch: the cut relies on the prefix being there. "ledrcode_12"
    // gives "12", which is then looked for among the items of LB_Mods.
    const std::string code = toLower(s.name()).substr(kModSwitchPrefix.size());
    const std::vector<std::string>& selected = store.items("LB_Mods");
    return s.on() == (std::find(selected.begin(), selected.end(), code) != selected.end());
}

std::string misfit(const std::filesystem::path& file, const std::string& key, const std::string& section,
                   const std::string& value, const std::string& what)
{
    return printable(file.string()) + ": the key \"" + key + "\" of [" + section + "] holds " +
           quotedForMessage(value) + ", but " + what + ". It keeps its first setting.";
}

} // namespace

bool keptInChoices(const Store& store, const Setting& s)
{
    // A setting held by the settings file must not be kept here too: the choices are applied last
    // and would override it.
    if (heldPart(s.kind()) == Held::Nothing || heldBySettingsFile(s))
        return false;
    if (isModSwitch(s))
        return true;  // written only when the selection does not bring it back
    // Reads kSaveSelectedMods as it stands now, so on loading that switch must already have its
    // value from the settings file.
    if (isSelectionSetting(s.name()))
        return equalsIgnoreCase(s.name(), "led_TickAll") && store.isOn(kSaveSelectedMods);
    return true;
}

IniFile choicesOf(const Store& store)
{
    IniFile ini;
    for (const auto& s : store.all()) {
        // For example, with "12" in LB_Mods and its switch on, nothing is written even if the
        // default is off, since the selection lights it again.
        if (!keptInChoices(store, *s) || !changedFromDefault(*s) || (isModSwitch(*s) && agreesWithSelection(store, *s)))
            continue;
        switch (heldPart(s->kind())) {
        case Held::Switch: ini.writeBool(kValues, s->name(), s->on()); break;
        case Held::Text: ini.set(kValues, s->name(), s->text()); break;
        case Held::Index: ini.writeInt(kValues, s->name(), s->index()); break;
        case Held::Lines: {
            const std::string section = linesSection(*s);
            // Written for an empty list too: a count of 0 says that the lines were cleared, while
            // a missing section leaves the default lines.
            ini.writeInt(section, kCount, static_cast<int>(s->items().size()));
            int n = 0;
            for (const std::string& line : s->items())
                ini.set(section, std::to_string(++n), line);
            break;
        }
        case Held::Nothing: break;
        }
    }
    return ini;
}

std::vector<std::string> applyChoices(Store& store, const IniFile& choices, const std::filesystem::path& file)
{
    std::vector<std::string> messages;
    // In design order, as the window sets its controls, whatever the file's order.
    for (const auto& owned : store.all()) {
        Setting& s = *owned;
        if (!keptInChoices(store, s))
            continue;
        const Held part = heldPart(s.kind());
        if (part == Held::Lines) {
            const std::string section = linesSection(s);
            // The fallback of -1 tells a missing section from a stored count of 0, which goes on
            // and empties the setting.
            const int count = choices.readInt(section, kCount, -1);
            if (count < 0)
                continue;
            std::vector<std::string> lines;
            // A file cut short holds fewer lines than it counts: those it has.
            for (int n = 1; n <= count; ++n) {
                std::optional<std::string> line = choices.value(section, std::to_string(n));
                // A gap ends the list as well: with a count of 4 and the keys 1, 2 and 4, only the
                // first two lines are taken.
                if (!line)
                    break;
                lines.push_back(std::move(*line));
            }
            store.setItems(s, std::move(lines));
            continue;
        }
        const std::optional<std::string> value = choices.value(kValues, s.name());
        if (!value)
            continue;
        if (part == Held::Text) {
            store.setText(s, *value);
            continue;
        }
        const std::optional<long long> number = wholeNumber(*value);
        // An empty optional equals neither 0 nor 1, so text that is no number ends in the same
        // message as a 2.
        if (part == Held::Switch) {
            if (number == 0 || number == 1)
                store.setOn(s, *number == 1);
            else
                messages.push_back(misfit(file, s.name(), kValues, *value, "a switch is 1 (on) or 0 (off)"));
            continue;
        }
        // The index is checked against the items the choice has now, so whatever fills those items
        // must have run before.
        if (!number) {
            messages.push_back(misfit(file, s.name(), kValues, *value, controlPlace(s.def()) + " takes an index"));
        } else if (const std::string problem = indexProblem(s.def(), s.items().size(), *number); !problem.empty()) {
            messages.push_back(misfit(file, s.name(), kValues, *value, controlPlace(s.def()) + " takes " + problem));
        } else {
            store.setIndex(s, static_cast<int>(*number));
        }
    }
    return messages;
}

} // namespace brackwell

/*
 * Works out what a shared setup would do to a project, puts that in words, and carries it out. The
 * plan is made by walking the store's settings rather than the setup's lines, so a setting the
 * setup omits gets its default. The list of selected MODs is kept apart from the other values and
 * loaded after them. Applying relies on the plan's values having been fitted to the store, since
 * it reads their fields without checking again.
 */
#include "share/SetupChange.h"

#include "Version.h"
#include "base/Printable.h"
#include "base/Text.h"
#include "description/Catalogue.h"
#include "description/FieldForm.h"
#include "share/SetupFrame.h"
#include "store/Project.h"

#include <algorithm>
#include <map>

namespace brackwell {

namespace {

constexpr const char* kModList = "LB_Mods";
// The rule of the MOD names cuts a name to this length as the name is set,
// and a negative length cuts none.
constexpr const char* kLongestName = "lblMODCharacters";
constexpr const char* kNoLongestName = "-1";

// Whether a value the setup holds fits the setting in this version.
bool fits(const Setting& s, const SetupValue& v)
{
    // The default shows which part this setting holds here; a letter that differs means the value
    // was written for another kind of setting.
    const SetupValue here = defaultValue(s);
    if (v.part != here.part)
        return false;
    switch (v.part) {
    case 's': return v.fields.size() == 1 && (v.fields[0] == "0" || v.fields[0] == "1");
    case 't': return v.fields.size() == 1;
    case 'i': {
        if (v.fields.size() != 1)
            return false;
        const std::optional<long long> index = wholeNumber(v.fields[0]);
        // The text must be the index as the store's value would be written: "03" is refused even
        // if it reads as 3, since it would never compare equal to the current value "3".
        return index && v.fields[0] == std::to_string(*index) &&
               indexProblem(s.def(), s.items().size(), *index).empty();
    }
    default: return true;
    }
}

// The MODs of the list that this version has; the others are named.
std::vector<int> knownMods(const SetupValue& list, std::vector<std::string>& notApplied)
{
    std::vector<int> mods;
    for (const std::string& entry : list.fields) {
        const std::optional<long long> code = wholeNumber(entry);
        // A repeat of a known MOD is dropped without a note: with 3 known, the entries 3, 3 and x
        // give the list 3 and one note, for x.
        if (code && findMod(static_cast<int>(*code)) && std::find(mods.begin(), mods.end(), *code) == mods.end())
            mods.push_back(static_cast<int>(*code));
        else if (!code || !findMod(static_cast<int>(*code)))
            notApplied.push_back("MOD " + printable(entry) + " (not a MOD of this version)");
    }
    return mods;
}

void set(Store& store, Setting& s, const SetupValue& v)
{
    switch (v.part) {
    case 's': store.setOn(s, v.fields[0] == "1"); break;
    case 't': store.setText(s, v.fields[0]); break;
    case 'i': store.setIndex(s, toInt(v.fields[0])); break;
    default: store.setItems(s, v.fields); break;
    }
}

// Looks in the planned values before the default name, so the description uses the names as they
// will be after the change, not the project's present ones.
std::string modName(const SetupChange& change, int code)
{
    const std::string field = modNameField(code);
    for (const SetupValue& v : change.values)
        if (equalsIgnoreCase(v.name, field) && v.part == 't')
            return v.fields[0];
    const std::string name = defaultModName(code);
    return name.empty() ? "MOD " + std::to_string(code) : name;
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : ", ") + p;
    return out;
}

} // namespace

SetupChange setupChange(const Project& project, const SetupText& setup)
{
    SetupChange change;
    change.madeBy = setup.madeBy;
    // Keyed in lower case, as setting names match without regard to case; of two lines with one
    // name the later wins.
    std::map<std::string, const SetupValue*> given;
    for (const SetupValue& v : setup.values)
        given[toLower(v.name)] = &v;
    const Store& store = project.store();
    for (const auto& owned : store.all()) {
        const Setting& s = *owned;
        if (!inSetup(s))
            continue;
        const auto found = given.find(toLower(s.name()));
        const SetupValue* value = found == given.end() ? nullptr : found->second;
        // Names matched to a setting leave the map, so that what remains at the end is unknown
        // here.
        if (found != given.end())
            given.erase(found);
        if (equalsIgnoreCase(s.name(), kModList)) {
            change.mods = value ? knownMods(*value, change.notApplied) : std::vector<int>{};
            // The order counts: 2, 5 against 5, 2 is a change.
            change.modsChange = change.mods != project.mods().codes();
            continue;
        }
        if (value && !fits(s, *value)) {
            change.notApplied.push_back(s.name() + " (its value does not fit this version's setting)");
            // From here on the setting is treated as omitted: it falls to its default, which may
            // itself be a change from the present value.
            value = nullptr;
        }
        SetupValue after = value ? *value : defaultValue(s);
        // The comparison below covers the name too, so the store's own spelling must replace the
        // setup's, or a difference in case would count as a change.
        after.name = s.name();
        if (after != currentValue(s))
            change.changed.push_back(s.name());
        change.values.push_back(std::move(after));
    }
    // What is left names no setting of a setup in this version.
    for (const SetupValue& v : setup.values)
        if (given.count(toLower(v.name)))
            change.notApplied.push_back(printable(v.name) + " (not a setting of this version)");
    return change;
}

SetupChange setupChangeOf(const Project& project, const PackedSetup& packed, const std::string* text)
{
    // Throws on null, so the text can be dereferenced in the next step.
    checkSetupText(packed, text);
    return setupChange(project, parseSetupText(*text));
}

std::string describeSetupChange(const SetupChange& change)
{
    const size_t count = change.changed.size();
    std::string text = "The setup code changes ";
    text += count == 0 ? "no setting" : std::to_string(count) + (count == 1 ? " setting" : " settings");
    if (change.mods.empty()) {
        text += change.modsChange ? " and selects no MOD." : "; no MOD is selected.";
    } else {
        std::vector<std::string> names;
        for (int code : change.mods)
            names.push_back(modName(change, code));
        text += std::string(change.modsChange ? " and selects " : "; it keeps the selected ") +
                (change.mods.size() == 1 ? "MOD: " : std::to_string(change.mods.size()) + " MODs: ") + joined(names) + ".";
    }
    if (const std::string notice = excludedPairsNotice(change.mods); !notice.empty())
        text += " " + notice;
    if (!change.notApplied.empty())
        text += " It was made by Brackwell " + change.madeBy + "; this version " + kFileVersion +
                " cannot apply " + joined(change.notApplied) + ".";
    return text;
}

void applySetupChange(Project& project, const SetupChange& change)
{
    Store& store = project.store();
    const ChangeStep step(store);
    // The names arrive as the setup holds them, whatever length it then
    // gives, as the settings file's own names do: the length comes last.
    Setting* longest = store.find(kLongestName, Kind::PlainField);
    if (longest)
        store.setText(*longest, kNoLongestName);
    // A second round sets again what a rule of the store changed after it
    // was set (a title that draws the title picture).
    for (int round = 0; round < 2; ++round)
        for (const SetupValue& v : change.values) {
            Setting& s = store.at(v.name);
            // Setting only what differs lets the second round touch just the values that do not
            // stand as planned.
            if (&s != longest && currentValue(s) != v)
                set(store, s, v);
        }
    // When the store has no such length setting, `longest` is null, no address equals it and it is
    // never dereferenced.
    for (const SetupValue& v : change.values)
        if (&store.at(v.name) == longest)
            set(store, *longest, v);
    std::vector<std::string> entries;
    for (int code : change.mods)
        entries.push_back(std::to_string(code));
    project.mods().load(entries);
    project.indexChosen("LMDRadioGroup1");
}

} // namespace brackwell

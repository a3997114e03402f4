/*
 * Reads settings on their way into the script and throws a SettingRefused, naming the control and
 * the remedy, when a value does not fit. Field texts are judged by fieldFormProblem, whose answer
 * is empty for a good value and otherwise words what the script needs. roleSymbol builds on
 * checkedText, and checkedNumber applies the same check with a tighter range.
 */
#include "writer/CheckedSettings.h"

#include "base/Errors.h"
#include "description/ConsoleTables.h"
#include "description/FieldForm.h"
#include "store/Store.h"

#include <algorithm>

namespace brackwell {

namespace {

std::string consoleName(const Store& store)
{
    const int console = store.index("LMDRadioGroup1");
    const auto& names = consoleNames();
    // Used in messages only, so an index outside the table gets a general wording instead of an
    // error.
    return console >= 0 && static_cast<size_t>(console) < names.size() ? names[static_cast<size_t>(console)]
                                                                        : "chosen console";
}

bool isButtonList(const Setting& s) { return s.name().starts_with("LMDListComboBox"); }

} // namespace

std::string chosenIdentifier(const Store& store, std::string_view list)
{
    const Setting& s = store.at(list);
    std::string id = s.selectedItem();
    if (!id.empty())
        return id;
    // A button list depends on the console, so its message names the console; other lists get a
    // plain request to choose.
    if (isButtonList(s))
        throw SettingRefused(s.name(), "The button " + controlPlace(s.def()) + " has no " + consoleName(store) +
                                           " button. Choose one of the " + consoleName(store) +
                                           " buttons there and generate again.");
    throw SettingRefused(s.name(), "The choice " + controlPlace(s.def()) +
                                       " has nothing chosen. Choose an item there and generate again.");
}

std::string checkedText(const Store& store, std::string_view field)
{
    const Setting& s = store.at(field);
    const std::string problem = fieldFormProblem(s.def(), s.text());
    if (problem.empty())
        return s.text();
    const std::string holds = s.text().empty() ? " is empty" : " holds " + quotedForMessage(s.text());
    throw SettingRefused(s.name(), "The field " + controlPlace(s.def()) + holds + ", but the script needs " +
                                       problem + " there. Correct it and generate again.");
}

long long checkedNumber(const Store& store, std::string_view field, long long lowest, long long highest)
{
    const Setting& s = store.at(field);
    // A copy, so the tighter limits last for this call only. A field range of 10 to 500 with a
    // requested 1 to 100 leaves 10 to 100.
    SettingDef form = s.def();
    form.form = FieldForm::WholeNumber;
    form.lowest = std::max(form.lowest, lowest);
    form.highest = std::min(form.highest, highest);
    const std::string problem = fieldFormProblem(form, s.text());
    if (!problem.empty())
        throw SettingRefused(s.name(), "The field " + controlPlace(s.def()) + " holds " + quotedForMessage(s.text()) +
                                           ", but the script needs " + problem +
                                           " there. Correct it and generate again.");
    // Dereferenced without a test, relying on the whole-number check above having passed.
    return *wholeNumber(s.text());
}

std::string roleSymbol(const Store& store, int slot)
{
    const Setting* s = store.numbered("CurvyEdit", slot, Kind::NameField);
    // An empty result means that the slot has no name field; a field that exists but was cleared
    // throws instead.
    if (!s)
        return {};
    if (s->text().empty())
        throw SettingRefused(s->name(), "The name of the button " + controlPlace(s->def()) +
                                            " is empty, but the script uses it. Type a name there and generate "
                                            "again.");
    return checkedText(store, s->name());
}

} // namespace brackwell

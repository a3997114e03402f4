/*
 * Keeps the pieces of an existing script that the user selects, as slot texts and as three parts
 * held line by line in store settings. Sending a selection fills them, resetting empties them, and
 * a line of a part can be traced back to the pasted script by searching for the part's text.
 */
#include "store/ExistingScript.h"

#include "base/Text.h"
#include "store/Store.h"

#include <algorithm>

namespace brackwell {

namespace {

std::string slotName(int n) { return "ExistingSlot" + std::to_string(n); }

} // namespace

const char* existingPartSetting(ExistingPart part)
{
    switch (part) {
    case ExistingPart::Variables: return "SyMemoVariables";
    case ExistingPart::MainBlock: return "SyMemoMainBlock";
    case ExistingPart::Combos: return "SyMemoCombos";
    }
    return "";
}

std::string existingPartTitle(ExistingPart part)
{
    switch (part) {
    case ExistingPart::Variables: return "Existing script, part added to Variables";
    case ExistingPart::MainBlock: return "Existing script, part added to Main Block";
    case ExistingPart::Combos: return "Existing script, part added to Combo/Functions";
    }
    return "";
}

// A missing setting reads as empty text, the same as a slot that was reset.
std::string existingSlot(const Store& store, int n)
{
    const Setting* s = store.find(slotName(n));
    return s ? s->text() : std::string();
}

const std::vector<std::string>& existingSlotCaptions()
{
    static const std::vector<std::string> captions = {
        "FIRE",    "ADS",        "SPRINT",    "PRONE",              "JUMP",               "SWITCH WEAPON",
        "RELOAD",  "MELEE",      "TACTICAL",  "GRANADE",            "Dpad UP",            "Dpad RIGHT",
        "Dpad DOWN", "Dpad LEFT", "Right Stick X axis", "Right Stick Y axis", "Left Stick X axis", "Left Stick Y axis"};
    return captions;
}

// Both settings must exist, or neither is changed, so that the symbol and its mark stay in step.
void sendToExistingSlot(Store& store, int n, const std::string& selection)
{
    Setting* symbol = store.numbered("CurvyEdit", n, Kind::NameField);
    Setting* slot = store.find(slotName(n));
    if (!symbol || !slot)
        return;
    store.setText(*symbol, selection);
    store.setText(*slot, selection);
}

void setExistingPart(Store& store, ExistingPart part, const std::string& selection)
{
    std::vector<std::string> lines = split(selection, '\n');
    // Drops the carriage return that Windows line ends leave after splitting at the newline.
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    store.setItems(existingPartSetting(part), std::move(lines));
}

void resetExistingScript(Store& store)
{
    for (int n = 1; n <= 18; ++n)
        if (Setting* slot = store.find(slotName(n)))
            store.setText(*slot, "");
    for (ExistingPart part : {ExistingPart::Variables, ExistingPart::MainBlock, ExistingPart::Combos})
        store.setItems(existingPartSetting(part), {});
}

std::optional<ExistingPart> existingPartOf(std::string_view setting)
{
    for (ExistingPart part : {ExistingPart::Variables, ExistingPart::MainBlock, ExistingPart::Combos})
        if (setting == existingPartSetting(part))
            return part;
    return std::nullopt;
}

int pastedScriptLine(const Store& store, ExistingPart part, int line)
{
    const std::vector<std::string>& lines = store.lines(existingPartSetting(part));
    if (lines.empty())
        return 0;
    std::string sent;
    for (const std::string& l : lines)
        sent += l + '\n';
    // Without the final newline, a selection that ended in the middle of a line is still found.
    sent.pop_back();
    std::string pasted;
    for (const std::string& l : store.lines("SyMemoCustomScript"))
        pasted += l + '\n';
    const size_t at = pasted.find(sent);
    if (at == std::string::npos)
        return 0;
    const auto before = std::count(pasted.begin(), pasted.begin() + static_cast<long>(at), '\n');
    return static_cast<int>(before) + line;
}

} // namespace brackwell

/*
 * Copies selected text of an existing script into the store's hidden settings, and empties them
 * again. Numbered slots and the three merged parts are both reached by setting name, so slotName
 * and partName must agree with the names the store knows. Reading a slot that the store lacks
 * gives an empty string.
 */
#include "model/ExistingScript.h"

#include "model/Store.h"
#include "model/Text.h"

namespace brackwell {

namespace {

std::string slotName(int n) { return "ExistingSlot" + std::to_string(n); }

const char* partName(ExistingPart part)
{
    switch (part) {
    case ExistingPart::Variables: return "SyMemoVariables";
    case ExistingPart::MainBlock: return "SyMemoMainBlock";
    case ExistingPart::Combos: return "SyMemoCombos";
    }
    return "";
}

} // namespace

std::string existingSlot(const Store& store, int n)
{
    const Setting* s = store.find(slotName(n));
    return s ? s->text() : std::string();
}

const std::vector<std::string>& existingSlotCaptions()
{
    // The position is the slot number less one: "FIRE" goes to slot 1, "Left Stick Y axis" to slot
    // 18.
    static const std::vector<std::string> captions = {
        "FIRE",    "ADS",        "SPRINT",    "PRONE",              "JUMP",               "SWITCH WEAPON",
        "RELOAD",  "MELEE",      "TACTICAL",  "GRANADE",            "Dpad UP",            "Dpad RIGHT",
        "Dpad DOWN", "Dpad LEFT", "Right Stick X axis", "Right Stick Y axis", "Left Stick X axis", "Left Stick Y axis"};
    return captions;
}

void sendToExistingSlot(Store& store, int n, const std::string& selection)
{
    // Both are looked up before either is written, so a missing one leaves the other untouched.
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
    // Text with CRLF line ends still holds the CR after the split; without this step it would stay
    // at the end of the stored lines.
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    store.setItems(partName(part), std::move(lines));
}

void resetExistingScript(Store& store)
{
    for (int n = 1; n <= 18; ++n)
        if (Setting* slot = store.find(slotName(n)))
            store.setText(*slot, "");
    for (ExistingPart part : {ExistingPart::Variables, ExistingPart::MainBlock, ExistingPart::Combos})
        store.setItems(partName(part), {});
}

} // namespace brackwell

#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

class Store;

// Text of existing-script button slot n (1..18): set when the merged script
// defines that slot's symbol itself. Held in hidden settings, never saved.
std::string existingSlot(const Store& store, int n);

// Captions of the pop-up items that send the selected text to slots 1..18.
const std::vector<std::string>& existingSlotCaptions();

// Pop-up item n of the existing-script editor: the selected text becomes the
// role symbol of slot n, and the slot is marked as defined by that script.
void sendToExistingSlot(Store& store, int n, const std::string& selection);

// The parts of the existing script that the generator merges in.
enum class ExistingPart { Variables, MainBlock, Combos };
// "Add to Variables", "Add to Main Block {...}", "Add to Combo/Functions":
// the selected text replaces that part.
void setExistingPart(Store& store, ExistingPart part, const std::string& selection);

// "Reset All ": empties the slots and the three parts; symbols keep their text.
void resetExistingScript(Store& store);

// The hidden setting that holds a part, and the part as the user knows it:
// "Existing script, part added to Variables".
const char* existingPartSetting(ExistingPart part);
std::string existingPartTitle(ExistingPart part);
// The part held by a setting, if `setting` holds one.
std::optional<ExistingPart> existingPartOf(std::string_view setting);
// The line of the pasted script (`SyMemoCustomScript`) that line `line`
// (from 1) of a part was sent from; 0 when the pasted script no longer holds
// the part's text.
int pastedScriptLine(const Store& store, ExistingPart part, int line);

} // namespace brackwell

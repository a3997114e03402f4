#pragma once
#include <string>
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

} // namespace brackwell

#pragma once
#include <string>

namespace brackwell {
class Store;
// Text of existing-script button slot n (1..18): set when the merged script
// defines that slot's symbol itself. Held in hidden settings, never saved.
std::string existingSlot(const Store& store, int n);
} // namespace brackwell

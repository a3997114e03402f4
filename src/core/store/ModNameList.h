#pragma once
#include <string>
#include <vector>

namespace brackwell {

class Store;

// The display names of the mods as a list for a file of the user's choice
// ("Save MOD Names to File", "Load MOD Names from File"): one line per
// `edtMOD_` field, in design order.
std::vector<std::string> modNameLines(const Store& store);
// Gives line i to the i-th field; the name-length rule runs on each. Fields
// beyond the last line keep their text, lines beyond the last field are ignored.
void applyModNameLines(Store& store, const std::vector<std::string>& lines);

} // namespace brackwell

#pragma once
#include <string>
#include <string_view>

namespace brackwell {

class Store;

// Reads of settings whose values go into the script. A value the script
// cannot use stops the generation with a SettingRefused that names the
// control, instead of giving a script that the device studio refuses.

// The identifier chosen in a button or key choice; refused when the choice
// has no item on the chosen console.
std::string chosenIdentifier(const Store& store, std::string_view list);

// The text of a field, refused when it does not suit the field's form
// (a whole number, a script name, a constant).
std::string checkedText(const Store& store, std::string_view field);

// The whole number in a field, refused outside lowest..highest as well as
// outside the field's own range.
long long checkedNumber(const Store& store, std::string_view field, long long lowest, long long highest);

// The role symbol of button slot 1..18, refused when the user cleared it.
std::string roleSymbol(const Store& store, int slot);

} // namespace brackwell

#pragma once
#include <string>
#include <string_view>
#include <vector>

// The weapon slots of mod 80 outside the script: their names, the window's
// name list and the ADD step that builds a slot's lines.
namespace brackwell {

class SelectedMods;
class Store;

// Mod 80 names up to four weapons, each in a slot of its own.
inline constexpr int kWeaponSlots = 4;

// A weapon name as the script uses it: when the trimmed text holds blanks or
// full stops they become underscores and the trimmed text is the name;
// otherwise the text is kept as it is, untrimmed.
std::string normaliseWeaponName(std::string_view text);
// The setting holding the code of a weapon slot (1 to 4).
std::string weaponSlotSetting(int slot);

// The names of the weapon slots in use, in slot order. Throws UserError when
// two slots would define the same weapon.
std::vector<std::string> weaponNames(const Store& store);

// The window behaviour of the weapon list: mod 80's switch rebuilds the name
// list, and the slot switches add and remove their names.
void attachWeaponBehaviour(Store& store, SelectedMods& mods);
// "ADD": appends one strength step to the code of a weapon slot (1 to 4).
// Throws ConversionError, appending nothing, when the hold time is no number.
// (The slot's "S" and "L" buttons save and load that code with
// saveLinesFile / loadLinesFile of formats/SavedFiles.h.)
void addWeaponStep(Store& store, int slot);

} // namespace brackwell

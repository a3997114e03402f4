#pragma once
#include "files/IniFile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace brackwell {

class Setting;
class Store;

// The player's choices that the settings file does not hold (the mods'
// option groups and in-game switches, the menu font, the art, the weapon
// slots' lines, the window's place...) are kept in a companion of Brackwell's
// own, "NAME_Choices.txt", so that the settings file stays as other programs
// read it. It holds only values that differ from their design defaults: a
// later version's new defaults reach the settings the player never changed.
//
// Its form is that of the settings file: "[Values]" holds one key per
// setting named after it (a switch as 1 or 0, an index, a text); each setting
// of lines has a section "[Lines NAME]" with "count" and the keys "1" to
// count.
inline constexpr const char* kChoicesEnding = "_Choices.txt";

// Whether the choices file keeps this setting: not what the settings file and
// its other companions hold, not the labels and tables that the program
// fills, and of the selection of mods only "Tick All", while the selection is
// saved, and the mod switches that are on or off apart from it (Steady Aim
// lit by its caption).
bool keptInChoices(const Store& store, const Setting& s);

// The choices file for the store's current values.
IniFile choicesOf(const Store& store);

// Sets the values a choices file holds. Keys of settings this version does
// not have, or does not keep there, are passed over; the returned messages
// tell of values that do not fit their setting (`file` names it there).
std::vector<std::string> applyChoices(Store& store, const IniFile& choices, const std::filesystem::path& file);

} // namespace brackwell

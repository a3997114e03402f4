#pragma once
#include "generator/ScriptContext.h"

#include <string>
#include <string_view>
#include <vector>

// Script text of the fire mods, the anti-recoil mods and the weapon profiles.
// Each writer is one block of the main block or of the combo section; the
// driver's section tables call it at its place while its mod is on.
namespace brackwell {

class SelectedMods;

// Fire mods (FireMods.cpp)
void writeRapidFire(ScriptContext&);             // mod 1
void writeRapidFireCombo(ScriptContext&);
void writeMod63(ScriptContext&);                 // mod 63, rapid fire with anti-recoil
void writeMod63Combos(ScriptContext&);
void writeTimedFireMods(ScriptContext&);         // mods 40, 41, 42, each while on
void writeTimedFireCombos(ScriptContext&);
void writeAkimboFire(ScriptContext&);            // mod 74
void writeAkimboRapidFire(ScriptContext&);       // mod 75
void writeAkimboRapidFireCombo(ScriptContext&);

// Anti-recoil (AntiRecoil.cpp)
void writeAntiRecoil(ScriptContext&);            // mod 8
void writeAntiRecoilRelease(ScriptContext&);
void writeAntiRecoilCombo(ScriptContext&);
void writeRecoilProfiles(ScriptContext&);        // mod 18
void writeRecoilProfileFunctions(ScriptContext&);
void writeRumbleAntiRecoil(ScriptContext&);      // mod 29
void writeRumbleAntiRecoilFunctions(ScriptContext&);
void writeWeaponRecoil(ScriptContext&);          // mod 24
void writeWeaponRecoilCombos(ScriptContext&);

// Weapon profiles (WeaponProfiles.cpp)
void writeProgressiveRecoil(ScriptContext&);     // mod 77
void writeProgressiveRecoilFunctions(ScriptContext&);
void writeWeaponList(ScriptContext&);            // mod 80
void writeWeaponListDisplay(ScriptContext&);

// A weapon name as the script uses it: when the trimmed text holds blanks or
// full stops they become underscores and the trimmed text is the name;
// otherwise the text is kept as it is, untrimmed.
std::string normaliseWeaponName(std::string_view text);
// The names of the weapon slots in use, in slot order. Throws UserError when
// two slots would define the same weapon.
std::vector<std::string> weaponNames(const Store& store);

// The window behaviour of the weapon list: mod 80's switch rebuilds the name
// list, and the slot switches add and remove their names.
void attachWeaponBehaviour(Store& store, SelectedMods& mods);
// "ADD": appends one strength step to the code of a weapon slot (1 to 4).
// Throws ConversionError, appending nothing, when the hold time is no number.
// (The slot's "S" and "L" buttons save and load that code with
// saveLinesFile / loadLinesFile and weaponSlotSetting of model/SavedFiles.h.)
void addWeaponStep(Store& store, int slot);

} // namespace brackwell

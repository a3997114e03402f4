#pragma once
#include "writer/ScriptContext.h"


// Script text of the fire mods, the anti-recoil mods and the weapon profiles.
// Each writer is one block of the main block or of the combo section; the
// driver's section tables call it at its place while its mod is on.
namespace brackwell {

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

} // namespace brackwell

#pragma once
#include "writer/ScriptContext.h"

// Script text of the anti-recoil mods. Each writer is one block of the main
// block or of the combo section; the driver's section tables call it at its
// place while its mod is on.
namespace brackwell {

class Store;

void writeAntiRecoil(ScriptContext&);            // mod 8
void writeAntiRecoilRelease(ScriptContext&);
void writeAntiRecoilCombo(ScriptContext&);
void writeRecoilProfiles(ScriptContext&);        // mod 18
void writeRecoilProfileFunctions(ScriptContext&);
void writeRumbleAntiRecoil(ScriptContext&);      // mod 29
void writeRumbleAntiRecoilFunctions(ScriptContext&);
void writeWeaponRecoil(ScriptContext&);          // mod 24
void writeWeaponRecoilCombos(ScriptContext&);

// What writing mod 18 leaves behind: with its light indication on, each
// profile colour that has none gets its own (Blue, Red, Green, Pink), which
// the next script's light rows show. The generator only reads the settings,
// so a front runs this after each generation.
void settleProfileColours(Store& store);

} // namespace brackwell

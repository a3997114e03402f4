#pragma once
#include "writer/ScriptContext.h"

// Script text of the fire mods. Each writer is one block of the main block or
// of the combo section; the driver's section tables call it at its place while
// its mod is on.
namespace brackwell {

void writeRapidFire(ScriptContext&);             // mod 1
void writeRapidFireCombo(ScriptContext&);
void writeMod63(ScriptContext&);                 // mod 63, rapid fire with anti-recoil
void writeMod63Combos(ScriptContext&);
void writeTimedFireMods(ScriptContext&);         // mods 40, 41, 42, each while on
void writeTimedFireCombos(ScriptContext&);
void writeAkimboFire(ScriptContext&);            // mod 74
void writeAkimboRapidFire(ScriptContext&);       // mod 75
void writeAkimboRapidFireCombo(ScriptContext&);

} // namespace brackwell

#pragma once
#include "writer/ScriptContext.h"

// Script text of the weapon profiles. Each writer is one block of the main
// block or of the combo section; the driver's section tables call it at its
// place while its mod is on.
namespace brackwell {

void writeProgressiveRecoil(ScriptContext&);     // mod 77
void writeProgressiveRecoilFunctions(ScriptContext&);
void writeWeaponList(ScriptContext&);            // mod 80
void writeWeaponListDisplay(ScriptContext&);

} // namespace brackwell

#pragma once
#include "writer/ScriptContext.h"

#include <string_view>

// Script text of the shot mods. Each writer is one block of the main block or
// of the combo section; the driver's section tables call it at its place while
// its mod is on.
namespace brackwell {

// The three-line banner that opens a mod's main-block code.
void writeModBanner(ScriptContext& ctx, std::string_view title);

void writeStrafeShot(ScriptContext&);            // mod 31
void writeStrafeShotCombo(ScriptContext&);
void writeCrouchShot(ScriptContext&);            // mod 21
void writeCrouchShotCombo(ScriptContext&);
void writePeekShot(ScriptContext&);              // mod 43
void writePeekShotCombo(ScriptContext&);
void writeDropShot(ScriptContext&);              // mod 9
void writeJumpShot(ScriptContext&);              // mod 3
void writeSideShot(ScriptContext&);              // mod 4
void writeScopeShot(ScriptContext&);             // mod 5
void writeSniper(ScriptContext&);                // mod 6
void writeShotCombos(ScriptContext&);            // mods 9, 3, 4, 6, each while on
void writeQuickScope(ScriptContext&);            // mod 14
void writeQuickScopeCombo(ScriptContext&);

} // namespace brackwell

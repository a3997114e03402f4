#pragma once
#include "writer/ScriptContext.h"

// Script text of the movement and utility mods. Each writer is one block of
// the main block or of the combo section; the driver's section tables call it
// at its place while its mod is on.
namespace brackwell {

void writeHoldBreath(ScriptContext&);        // mod 7
void writeHoldBreathTime(ScriptContext&);
void writeAimAbuse(ScriptContext&);          // mod 12
void writeAimAbuseCombo(ScriptContext&);
void writeAutoJump(ScriptContext&);          // mod 13
void writeAutoJumpCombo(ScriptContext&);
void writeAutoMount(ScriptContext&);         // mod 15
void writeBunnyHop(ScriptContext&);          // mod 32
void writeBunnyHopCombo(ScriptContext&);
void writeSensitivity(ScriptContext&);       // mod 28
void writeFastMelee(ScriptContext&);         // mod 33
void writeFastMeleeCombo(ScriptContext&);
void writeEasyRun(ScriptContext&);           // mod 2
void writeEasyRunCombo(ScriptContext&);
void writeEasyMelee(ScriptContext&);         // mod 51
void writeAutoSpot(ScriptContext&);          // mod 55
void writeAutoSpotCombo(ScriptContext&);
void writeAutoReload(ScriptContext&);        // mod 76
void writeAutoReloadCombo(ScriptContext&);
void writeEasySprint(ScriptContext&);        // mod 22
void writeEasySprintCombo(ScriptContext&);
void writeLean(ScriptContext&);              // mod 23
void writeLeanFlag(ScriptContext&);
void writeSneaking(ScriptContext&);          // mod 69
void writeSneakingCombo(ScriptContext&);
void writeAutoRun(ScriptContext&);           // mod 44
void writeQuickNade(ScriptContext&);         // mod 46
void writeQuickNadeCombo(ScriptContext&);

} // namespace brackwell

#pragma once
#include "writer/ScriptContext.h"

// Script text of the game macros: the Apex mods (35 auto heal, 36 fast reload,
// 37 holster weapon, 38 easy battery), the Division mods (45 easy medkit, 48
// fast reload, 49 skill destroy) and the FIFA finishes (52 timed finish, 53
// timed finesse finish). Each writer is one block of the main block or of the
// combo section, called at its place by the driver's section tables.
namespace brackwell {

void writeApexMods(ScriptContext&);              // 35, 36, 37, 38, each while on
void writeApexCombos(ScriptContext&);
void writeEasyMedkit(ScriptContext&);            // 45
void writeEasyMedkitCombo(ScriptContext&);
void writeDivisionFastReload(ScriptContext&);    // 48
void writeDivisionFastReloadCombo(ScriptContext&);
void writeSkillDestroy(ScriptContext&);          // 49
void writeSkillDestroyFunctions(ScriptContext&);
void writeTimedFinishes(ScriptContext&);         // 52, 53, each while on
void writeTimedFinishFunctions(ScriptContext&);
void writeTimedFinesseFinishFunctions(ScriptContext&);

} // namespace brackwell

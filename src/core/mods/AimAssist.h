#pragma once
#include "writer/ScriptContext.h"

#include <vector>

// Script text of the aim-assist mods. Each writer is one block of the main
// block or of the combo section; the driver's section tables call it while
// its mod is on.
namespace brackwell {

void writePolarAimAssist(ScriptContext&);        // mod 11
void writePolarAimAssistTables(ScriptContext&);
void writePolarAimAssistCalculate(ScriptContext&);
void writeShapedPolarAssist(ScriptContext&);     // mod 30
void writeShapedPolarAssistFunctions(ScriptContext&);
void writeZeltPolarAssist(ScriptContext&);       // mod 66
void writeZeltPolarAssistCode(ScriptContext&);
void writeSampledAimAssist(ScriptContext&);      // mod 17
void writeSampledAimAssistCombos(ScriptContext&);
void writeSteadyAim(ScriptContext&);             // mod 20
void writeSteadyAimFunctions(ScriptContext&);
void writeStickyAim(ScriptContext&);             // mod 60
void writeStickyAimCombo(ScriptContext&);
void writeHeadAssist(ScriptContext&);            // mod 67
void writeHeadAssistCombo(ScriptContext&);

// The 360 entries of the cosine table, 100 * cos(i degrees) in whole numbers.
const std::vector<int>& cosineTable();

} // namespace brackwell

#include "generator/Blocks.h"

// Sections whose text is written by later parts of the generator; until then
// they write nothing.
namespace brackwell {

void writeRegistration(ScriptContext&, int) {}
void writeMenuTables(ScriptContext&) {}
void writeValueRangeTable(ScriptContext&) {}
void writeInitLoads(ScriptContext&) {}
void writeCalibrationStart(ScriptContext&) {}
void writeSaveFunction(ScriptContext&) {}
void writeSwitchableLayoutFunctions(ScriptContext&) {}
void writeLayoutOptionDisplay(ScriptContext&) {}

} // namespace brackwell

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
void writeMenuRuntime(ScriptContext&) {}
void writeLightIndicationStart(ScriptContext&) {}
void writeScreenClearing(ScriptContext&) {}
void writeVmSpeedFunction(ScriptContext&) {}
void writeMenuStateVariables(ScriptContext&) {}
void writeMenuButtons(ScriptContext&) {}
void writeSupportFunctions(ScriptContext&) {}
void writeColourBlock(ScriptContext&) {}
void writeOnTheFlyDisplay(ScriptContext&) {}
void writeFontDefinesAndExitTexts(ScriptContext&) {}
void writeDisplayFunctions(ScriptContext&) {}
void writeLogoPicture(ScriptContext&) {}
void writeSwitchableLayoutFunctions(ScriptContext&) {}

} // namespace brackwell

#include "generator/Blocks.h"

// Sections whose text is written by later parts of the generator; until then
// they write nothing.
namespace brackwell {

void writeSwitchableLayoutFunctions(ScriptContext&) {}
void writeLayoutOptionDisplay(ScriptContext&) {}

} // namespace brackwell

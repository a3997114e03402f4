#pragma once
#include "writer/ScriptContext.h"

// Script text of the switchable in-game button layout (mod 81).
namespace brackwell {

void writeSwitchableLayoutFunctions(ScriptContext&);
// The states of the two layout menu rows, inside "display_mod".
void writeLayoutOptionDisplay(ScriptContext&);

} // namespace brackwell

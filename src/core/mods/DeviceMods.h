#pragma once
#include "writer/ScriptContext.h"

// Script text of the device mods, which adjust the device and the controller.
// Each writer is one block of the main block or of the combo section; the
// driver's section tables call it while its mod is on.
namespace brackwell {

void writeVmSpeed(ScriptContext&);               // mod 50
void writeInGameRumble(ScriptContext&);          // mod 47
void writeStickNoise(ScriptContext&);            // mod 83
void writeStickNoiseFunction(ScriptContext&);
void writeHairTriggers(ScriptContext&);          // mod 34
void writeJoystickCalibration(ScriptContext&);   // mod 54
void writeJoystickCalibrationFunctions(ScriptContext&);

} // namespace brackwell

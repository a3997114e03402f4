#pragma once
#include "writer/ScriptContext.h"

// Block writers of the script's fixed sections, called by the driver.
namespace brackwell {

// Button layout
void writeButtonDefines(ScriptContext&);
void writeCrossoverSupport(ScriptContext&);

// Existing script merged into the generated one
void writeExistingMainBlock(ScriptContext&);
void writeExistingCombos(ScriptContext&);
void writeModsComboBanner(ScriptContext&);

// Registry and menu tables
void writeRegistration(ScriptContext&, int code);
void writeMenuTables(ScriptContext&);
void writeValueRangeTable(ScriptContext&);

// Persistent storage
void writeLayoutMark(ScriptContext&);
void writeInitLoads(ScriptContext&);
void writeCalibrationStart(ScriptContext&);
void writeSaveFunction(ScriptContext&);
void writeLayoutNotice(ScriptContext&);

// Menu runtime
void writeMenuRuntime(ScriptContext&);
void writeLightIndicationStart(ScriptContext&);
void writeScreenClearing(ScriptContext&);
void writeVmSpeedFunction(ScriptContext&);
void writeMenuStateVariables(ScriptContext&);
void writeMenuButtons(ScriptContext&);

// Display and notification functions
void writeSupportFunctions(ScriptContext&);
void writeColourBlock(ScriptContext&);
void writeOnTheFlyDisplay(ScriptContext&);
void writeFontDefinesAndExitTexts(ScriptContext&);
void writeDisplayFunctions(ScriptContext&);

// Title, logo and art
void writeLogoPicture(ScriptContext&);

} // namespace brackwell

namespace brackwell {
// "/*", the lines of the ASCII art text, "*/".
void writeArtComment(ScriptContext&);
} // namespace brackwell

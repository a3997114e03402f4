#pragma once
#include "writer/ScriptContext.h"

// Script text of the slide and reload cancels. Each writer is one block of
// the main block or of the combo section; the driver's section tables call it
// at its place while its mod is on.
namespace brackwell {

void writeAutoSlideCancel(ScriptContext&);       // mod 19
void writeAutoSlideCancelCombos(ScriptContext&);
void writeSlideCancel(ScriptContext&);           // mod 85
void writeSlideCancelCombos(ScriptContext&);
void writeReloadCancel(ScriptContext&);          // mod 86
void writeReloadCancelCombo(ScriptContext&);

} // namespace brackwell

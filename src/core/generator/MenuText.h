#pragma once
#include "writer/ScriptContext.h"

#include <initializer_list>
#include <string>

// Small pieces shared by the writers of the on-screen menu and its display
// functions.
namespace brackwell {

// A comment line of n slashes.
inline std::string slashes(int n) { return std::string(static_cast<size_t>(n), '/'); }

// `vars` with the holes @slashesN, a comment line of N slashes, for each N.
Vars withSlashes(std::initializer_list<int> counts, Vars vars = {});

// The controller identifiers of the menu's buttons, as template holes:
// @stateBack, @stateForward, @previous, @next, @enterEdit, @exit, @open, @ads.
Vars menuButtons(const ScriptContext& ctx);

// The name of the basic light colour, or empty while it is off.
std::string basicColourName(const Store& store);

// Title or logo picture, inside the menu's title block.
void writeStartScreen(ScriptContext&);

} // namespace brackwell

#pragma once
#include "generator/ScriptContext.h"

#include <string>

// Small pieces shared by the writers of the on-screen menu and its display
// functions.
namespace brackwell {

// A comment line of n slashes.
inline std::string slashes(int n) { return std::string(static_cast<size_t>(n), '/'); }

// The controller identifier chosen in a button choice list, as the script writes it.
inline std::string chosenButton(const ScriptContext& ctx, const char* list) { return ctx.store.selectedItem(list); }

// Like ScriptContext::emit, with every line of the template moved `indent`
// blanks to the right, for pieces written inside an open block.
void emitIndented(const ScriptContext& ctx, int indent, std::string_view templ, const Vars& extra = {});

// The name of the basic light colour, or empty while it is off.
std::string basicColourName(const Store& store);

// Title or logo picture, inside the menu's title block.
void writeStartScreen(ScriptContext&);

} // namespace brackwell

#pragma once
#include "description/tabs/ModPanels.h"
#include "writer/ScriptContext.h"

#include <string>

namespace brackwell {

// How the hold-and-press test of an in-game toggle block is written.
enum class ToggleForm {
    Combined,   // one test; the press is withheld in the cycle of the press
    Nested,     // the press test inside the hold test; the press is withheld
                // for as long as the hold button is held
    PassPress,  // one test; the press still reaches the console
};

// The start value of a quick-toggle flag.
enum class FlagRule {
    R1,  // FALSE only when the in-game toggle is on and the default state off
    R2,  // the default-state switch alone
    R3,  // always TRUE
};

// One mod's quick-toggle flag and the block that flips it in game: a row of
// the table every mod family keeps for its mods, with the switches and
// buttons of the mod's panel. Empty texts mean "none".
struct QuickToggle {
    const char* flag;           // KS_RapidFire
    const char* menuId;         // RAPIDFIRE: the string constant of the mod's name
    InGameSwitches switches;    // the block is written while the toggle switch is on
    ToggleForm form;
    const char* wrapper;        // "if(rapidfire_onoff) {": the block acts only while the mod is on
    const char* wrapperClose;   // closes the wrapper; "}" when empty
    FlagRule rule;
};

// Whether the mod's in-game toggle switch asks for the block.
bool toggleBlockWanted(const Store& store, const QuickToggle& row);

// The in-game toggle block, only while the row's toggle switch is on; every
// line moved `indent` blanks to the right.
void writeToggleBlock(ScriptContext& ctx, const QuickToggle& row, int indent = 0);

// The flag's start value under the row's rule.
bool flagStartsOn(const Store& store, const QuickToggle& row);

// "int KS_RapidFire = TRUE;" or "... = FALSE;", written whether or not the
// block is.
void writeFlagDeclaration(ScriptContext& ctx, const QuickToggle& row);

} // namespace brackwell

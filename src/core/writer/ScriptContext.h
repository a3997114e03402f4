#pragma once
#include "store/Store.h"
#include "writer/CheckedSettings.h"
#include "writer/Registry.h"
#include "writer/ScriptWriter.h"

#include <vector>

namespace brackwell {

// Everything a block writer needs: the settings it reads, the registry of
// this generation and the line sink. Role symbols are preset in `roles`, so
// templates written with the default symbols come out with the user's names.
struct ScriptContext {
    const Store& store;
    Registry& registry;
    ScriptWriter& out;
    std::vector<int> selectedCodes;  // codes of the selected list, in order
    Vars roles;

    // The selected list decides which mods the script carries, whatever a
    // mod's switch says: a switch out of step with the list would give a
    // block without its menu entry and declarations.
    bool selected(int code) const;
    // The identifier chosen in a button choice (refused when it has none).
    std::string button(std::string_view list) const { return chosenIdentifier(store, list); }
    // A field's text, refused when it does not suit the field.
    std::string text(std::string_view field) const { return checkedText(store, field); }
    // Template substitution with the role symbols plus `extra`.
    void emit(std::string_view templ, const Vars& extra = {}) const;
    // The same, every line moved `indent` blanks to the right: for a piece
    // written inside a block that other code opened.
    void emitIndented(int indent, std::string_view templ, const Vars& extra = {}) const;
};

// The default role symbols of the eighteen button slots, by slot.
const std::vector<std::string>& defaultRoleSymbols();
// FIRE_BTN -> the current text of CurvyEdit1, and so on. A slot whose text
// cannot stand in the script gives roleMarker(slot) instead, so that a use of
// that role is found in the written script and refused (`refuseMarkedRoles`).
Vars roleSymbols(const Store& store);
std::string roleMarker(int slot);
// Throws the refusal of the first role marker found in the script.
void refuseMarkedRoles(const Store& store, const std::vector<std::string>& script);

} // namespace brackwell

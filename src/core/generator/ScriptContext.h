#pragma once
#include "generator/Registry.h"
#include "generator/ScriptWriter.h"
#include "model/Store.h"

#include <vector>

namespace brackwell {

// Everything a block writer needs: the settings it reads, the registry of
// this generation and the line sink. Role symbols are preset in `roles`, so
// templates written with the default symbols come out with the user's names.
struct ScriptContext {
    const Store& store;
    Registry& registry;
    ScriptWriter& out;
    std::vector<int> selected;  // codes of the selected list, in order
    Vars roles;

    bool modOn(int code) const { return store.modOn(code); }
    // Template substitution with the role symbols plus `extra`.
    void emit(std::string_view templ, const Vars& extra = {}) const;
    // The same, every line moved `indent` blanks to the right: for a piece
    // written inside a block that other code opened.
    void emitIndented(int indent, std::string_view templ, const Vars& extra = {}) const;
};

// The default role symbols of the eighteen button slots, by slot.
const std::vector<std::string>& defaultRoleSymbols();
// FIRE_BTN -> the current text of CurvyEdit1, and so on.
Vars roleSymbols(const Store& store);

} // namespace brackwell

#pragma once
#include "writer/ScriptContext.h"

#include <string>
#include <vector>

namespace brackwell {

using BlockWriter = void (*)(ScriptContext&);

// When a block of the main block or the combo section is written: while any
// of the listed mods is in the selected list or any of the named switches is
// on, or always.
struct Condition {
    bool always = false;
    std::vector<int> mods;
    std::vector<std::string> switches;

    bool holds(const ScriptContext& ctx) const;
};

Condition always();
Condition mod(int code);
Condition anyMod(std::vector<int> codes);
Condition setting(std::string name);

struct BlockRow {
    int number;
    Condition when;
    BlockWriter write;
    const char* what;
};

// The mods' blocks of the main block, in the order they are written.
const std::vector<BlockRow>& mainBlockTable();
// The blocks of the combo section after the value range table, in order.
const std::vector<BlockRow>& comboTable();

} // namespace brackwell


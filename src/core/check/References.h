#pragma once
#include "check/Findings.h"
#include "check/Syntax.h"

#include <string_view>
#include <vector>

namespace brackwell::check {

// A use of a name that no parameter or local variable in scope answers; it
// is resolved against the script's globals once the whole script is known,
// since scripts use names before declaring them.
// A use points to its node, for the name and the place, so that a script's
// millions of uses take 16 bytes each.
struct Reference {
    enum Use : uint8_t { Value, Call, ComboName };
    const syntax::Expr* at;  // the name, the call, or the combo named
    int arguments = 0;       // of a call
    Use use;
    bool inCombo = false;   // the use stands in a combo's body
    bool inDefine = false;  // the use stands in a define's value

    std::string_view name() const { return at->text; }
};

// Walks the tree for the uses of names, in the order of the text. Uses of
// parameters and local variables as functions or combos, and combo functions
// given something other than a name, are added to `problems`.
std::vector<Reference> references(const syntax::Script& script, Findings& problems);

} // namespace brackwell::check

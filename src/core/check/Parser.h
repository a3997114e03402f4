#pragma once
#include "check/Lexer.h"

#include <string_view>
#include <vector>

namespace brackwell::check {

// A name the script declares outside every block, or a main or init block.
struct Declaration {
    enum Kind { Variable, Constant, Define, Function, Combo, Block };
    std::string_view name;
    Kind kind;
    int line;
    int column;
    int parameters = 0;  // of a function

    // Functions, combos and the main and init blocks are code; variables,
    // constants and defines are data. Both share one set of names.
    bool isCode() const { return kind == Function || kind == Combo || kind == Block; }
};

// A use of a name that no parameter or local variable in scope answers; it
// is resolved against the declarations once the whole script has been read,
// since scripts use names before declaring them.
struct Reference {
    enum Use { Value, Call, ComboName };
    std::string_view name;
    Use use;
    int line;
    int column;
    int arguments = 0;  // of a call
    bool inCombo = false;  // the use stands in a combo's body
    bool inDefine = false;  // the use stands in a define's value
};

struct ParsedScript {
    std::vector<Declaration> globals;
    std::vector<Reference> references;
    std::vector<Token> dataSegments;  // the "data" keyword of each segment
};

// Reads the tokens of a script. Syntax errors, and uses of parameters and
// local variables as functions or combos, are added to `problems`; after a
// syntax error reading resumes at the next statement or declaration.
ParsedScript parse(const std::vector<Token>& tokens, std::vector<Problem>& problems);

} // namespace brackwell::check

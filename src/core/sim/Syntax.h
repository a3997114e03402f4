#pragma once
#include "check/Lexer.h"

#include <memory>
#include <string_view>
#include <vector>

// The tree of a script, read from the tokens of a script that the check has
// accepted: the simulator compiles it into the form it runs.
namespace brackwell::sim::syntax {

struct Node {
    int line = 0;
    int column = 0;
};

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;

struct Expr : Node {
    enum Kind {
        Number,     // value
        Text,       // a string literal; text holds it with the quotes
        Name,       // text
        Index,      // kids[0][kids[1]]
        Call,       // text(kids...)
        Unary,      // op kids[0]: - ! ~ +
        Binary,     // kids[0] op kids[1], && and || among them
        Assign,     // kids[0] op kids[1]: = += ... >>=
        Increment,  // ++ or -- (op) on kids[0]; postfix tells which side
        Choice,     // kids[0] ? kids[1] : kids[2]
        Sizeof,     // sizeof(kids[0])
    };
    Kind kind = Number;
    uint8_t op = 0;  // the operator's symbol
    bool postfix = false;
    int32_t value = 0;
    std::string_view text;
    std::vector<ExprPtr> kids;
};

struct Stmt;
using StmtPtr = std::unique_ptr<Stmt>;

// The start value of a declared name: one value, or a braced list whose
// items may be lists themselves (the rows of a table).
struct Initialiser : Node {
    ExprPtr value;
    std::vector<Initialiser> items;
    bool braced = false;
};

// One name of a declaration: int a, b[3] = {1, 2, 3};
struct Declarator : Node {
    std::string_view name;
    std::vector<ExprPtr> dimensions;  // a null entry for [] without a size
    std::unique_ptr<Initialiser> start;
};

struct Declaration : Node {
    bool constant = false;
    uint8_t type = 0;  // the symbol of int, int8, ..., string
    std::vector<Declarator> names;
};

struct Stmt : Node {
    enum Kind { Expression, Block, If, While, DoWhile, For, Switch, Case, Default, Return, Break, Continue, Local, Empty };
    Kind kind = Empty;
    ExprPtr expr;                 // expression, condition, switch value, case value, returned value
    std::vector<StmtPtr> body;    // block, switch body; if: then [, else]; loops: the body
    ExprPtr step;                 // for
    StmtPtr start;                // for
    std::unique_ptr<Declaration> declaration;  // local
};

struct Routine : Node {
    enum Kind { Init, Main, Combo, Function };
    Kind kind = Main;
    std::string_view name;
    std::vector<std::string_view> parameters;
    StmtPtr body;
};

struct Define : Node {
    std::string_view name;
    ExprPtr value;
};

struct Script {
    std::vector<Define> defines;
    std::vector<Declaration> declarations;  // in the order of the text
    std::vector<ExprPtr> data;              // the bytes of the data segment
    std::vector<Routine> routines;
};

// Builds the tree of a script the check accepted. Constructs that the
// simulated adapter does not run (remap, unmap) raise ScriptRejected.
Script read(const std::vector<check::Token>& tokens);

} // namespace brackwell::sim::syntax

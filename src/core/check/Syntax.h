#pragma once
#include "check/Lexer.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

// The syntax tree of a script: what the parser builds once, and what the
// check's findings, the simulator's compiler and the generator's tools all
// walk. Every node knows where it stands in the text.
//
// Long flat chains (a + b + c ..., a = b = c ..., if ... else if ...) are
// one node with a list, not a tree as deep as the chain is long: only real
// nesting (brackets, blocks, operators of different strength) makes the
// tree deeper, and the parser bounds that.
namespace brackwell::syntax {

struct Node {
    int line = 0;
    int column = 0;
};

// Where the expressions and statements of one tree live: taken from large
// blocks one after another, and given back all at once with the tree,
// instead of one allocation for each of a script's millions of nodes.
class NodeStore {
public:
    template <typename N>
    N* make()
    {
        static_assert(alignof(N) <= alignof(std::max_align_t));
        constexpr size_t size = (sizeof(N) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
                                alignof(std::max_align_t);
        if (blocks_.empty() || used_ + size > blockSize_) {
            // Blocks grow from small, so that a short script takes little room.
            blockSize_ = blocks_.empty() ? kFirstBlock : std::min(2 * blockSize_, kLargestBlock);
            // Whole units of the widest alignment, rounded up: their size need
            // not divide the block's (24 bytes where a long double takes 16).
            const size_t units = (blockSize_ + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
            blocks_.push_back(std::make_unique<std::max_align_t[]>(units));
            used_ = 0;
        }
        void* at = reinterpret_cast<std::byte*>(blocks_.back().get()) + used_;
        used_ += size;
        return new (at) N();
    }

private:
    static constexpr size_t kFirstBlock = 512;
    static constexpr size_t kLargestBlock = 64 * 1024;
    std::vector<std::unique_ptr<std::max_align_t[]>> blocks_;
    size_t blockSize_ = 0;
    size_t used_ = 0;
};

// Ends a node's life; its room goes back with the store.
struct NodeEnd {
    template <typename N>
    void operator()(N* node) const
    {
        node->~N();
    }
};

struct Expr;
using ExprPtr = std::unique_ptr<Expr, NodeEnd>;

struct Expr : Node {
    // One byte, with the other small fields, keeps a node of the tree
    // small: a long chain holds millions of them.
    enum Kind : uint8_t {
        Number,     // value
        Text,       // a string literal; text holds it with its quotes
        Name,       // text
        Index,      // kids[0][kids[1]]
        Call,       // text(kids...)
        Unary,      // op kids[0]: - ! ~ +
        Chain,      // kids[0] ops[0] kids[1] ops[1] kids[2] ...: operators of one
                    // strength, applied left to right (&&, || and ',' among them)
        Assign,     // kids[0] ops[0] kids[1] ops[1] ... kids[n]: each of the
                    // first n kids is assigned, from the right: a = b += 1
        Increment,  // ++ or -- (op) on kids[0]; postfix tells which side
        Choice,     // kids[0] ? kids[1] : kids[2] ? kids[3] : ... kids[2n]
        Sizeof,     // sizeof(kids[0])
    };
    Kind kind = Number;
    uint8_t op = 0;  // the operator's symbol (Unary, Increment)
    bool postfix = false;
    int32_t value = 0;
    std::string_view text;
    std::vector<ExprPtr> kids;
    std::vector<uint8_t> ops;  // Chain and Assign: the operators' symbols

    // The kid of a call, an index, a unary operator or an increment.
    const Expr& kid(size_t i = 0) const { return *kids[i]; }
};

struct Stmt;
using StmtPtr = std::unique_ptr<Stmt, NodeEnd>;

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
    enum Kind {
        Expression,  // expr;
        Block,       // { body }
        If,          // if (conditions[0]) body[0] else if (conditions[1]) body[1] ... [else body.back()]
        While,       // while (expr) body[0]
        DoWhile,     // do body[0] while (expr);
        For,         // for (start; expr; step) body[0]
        Return,      // return [expr];
        Break,
        Continue,
        Local,       // a declaration inside a block
        Empty,
    };
    Kind kind = Empty;
    ExprPtr expr;
    ExprPtr step;
    StmtPtr start;
    std::vector<ExprPtr> conditions;
    std::vector<StmtPtr> body;
    std::unique_ptr<Declaration> declaration;

    bool hasElse() const { return kind == If && body.size() > conditions.size(); }
};

struct Routine : Node {
    enum Kind { Init, Main, Combo, Function };
    Kind kind = Main;
    std::string_view name;
    std::vector<check::Token> parameters;
    StmtPtr body;
};

struct Define : Node {
    std::string_view name;
    ExprPtr value;
};

struct DataSegment : Node {
    std::vector<ExprPtr> bytes;
};

// A name declared outside every block, in the order of the text: what the
// script's names resolve against.
struct Global : Node {
    enum Kind { Variable, Constant, Define, Function, Combo, Block };
    std::string_view name;
    Kind kind = Variable;
    int parameters = 0;  // of a function

    // Functions, combos and the main and init blocks are code; variables,
    // constants and defines are data. Both share one set of names.
    bool isCode() const { return kind == Function || kind == Combo || kind == Block; }
};

struct Script {
    // First, so that it goes last, after every node that lives in it.
    std::unique_ptr<NodeStore> nodes = std::make_unique<NodeStore>();
    std::vector<Global> globals;
    std::vector<Define> defines;
    std::vector<Declaration> declarations;  // in the order of the text
    std::vector<DataSegment> data;
    std::vector<Routine> routines;
};

// Statements and expressions nested deeper than this are refused with a
// finding rather than risking the stack of whatever walks the tree.
inline constexpr int kMaxNesting = 256;

} // namespace brackwell::syntax

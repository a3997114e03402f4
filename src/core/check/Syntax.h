#pragma once
#include "check/Lexer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <type_traits>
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

// A run of items kept in the tree's store, written once when the parser has
// read all of them: a pointer and a count, so that a node holds no storage of
// its own and a tree goes away with its store, without visiting a node.
template <typename T>
class List {
public:
    List() = default;
    List(T* first, size_t size) : first_(first), size_(static_cast<uint32_t>(size)) {}

    T* begin() const { return first_; }
    T* end() const { return first_ + size_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](size_t i) const { return first_[i]; }
    T& front() const { return first_[0]; }
    T& back() const { return first_[size_ - 1]; }
    T& at(size_t i) const
    {
        if (i >= size_)
            throw std::out_of_range("no such item in the tree");
        return first_[i];
    }

private:
    T* first_ = nullptr;
    uint32_t size_ = 0;
};

// Where the nodes and lists of one tree live: taken from large blocks one
// after another, and given back all at once with the tree, instead of one
// allocation for each of a script's millions of nodes. What lives here is
// never destroyed one by one, so it must need no destructor.
class NodeStore {
public:
    template <typename N>
    N* make()
    {
        static_assert(std::is_trivially_destructible_v<N>);
        return new (room(sizeof(N), alignof(N))) N();
    }

    // A copy of `items` that lives as long as the store, and right after
    // it a copy of `bytes`.
    template <typename T>
    List<T> copy(const T* items, size_t count, const uint8_t* bytes = nullptr, size_t byteCount = 0)
    {
        static_assert(std::is_trivially_destructible_v<T> && std::is_trivially_copyable_v<T>);
        if (count == 0)
            return {};
        T* first = static_cast<T*>(room(sizeof(T) * count + byteCount, alignof(T)));
        std::memcpy(static_cast<void*>(first), items, sizeof(T) * count);
        if (byteCount != 0)
            std::memcpy(first + count, bytes, byteCount);
        return {first, count};
    }

private:
    void* room(size_t size, size_t alignment)
    {
        // Every node and list of the tree is aligned as a pointer is, so
        // pieces follow one another in steps of that much.
        constexpr size_t unit = alignof(void*);
        if (alignment > unit)
            throw std::bad_alloc();
        size = (size + unit - 1) / unit * unit;
        // A list larger than a block (a table of many thousand values, a
        // chain of a million terms) gets a block of its own, so that the
        // block being filled goes on being filled.
        if (size > kLargestBlock / 4)
            return allocate(size, blockSize_ == 0 ? blocks_.end() : blocks_.end() - 1);
        if (used_ + size > blockSize_) {
            // Blocks grow from small, so that a short script takes little room.
            blockSize_ = blockSize_ == 0 ? kFirstBlock : std::min(2 * blockSize_, kLargestBlock);
            allocate(blockSize_, blocks_.end());
            used_ = 0;
        }
        void* at = reinterpret_cast<std::byte*>(blocks_.back().get()) + used_;
        used_ += size;
        return at;
    }

    using Block = std::unique_ptr<std::max_align_t[]>;

    void* allocate(size_t size, std::vector<Block>::iterator where)
    {
        // Whole units of the widest alignment, rounded up: their size need
        // not divide the block's (24 bytes where a long double takes 16).
        const size_t units = (size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
        // Left unset: every node is set as it is made (new T[n] of a plain
        // type, since not every standard library has make_unique_for_overwrite).
        return blocks_.insert(where, Block(new std::max_align_t[units]))->get();
    }

    static constexpr size_t kFirstBlock = 512;
    static constexpr size_t kLargestBlock = 64 * 1024;
    std::vector<Block> blocks_;
    size_t blockSize_ = 0;
    size_t used_ = 0;
};

struct Expr;
using ExprPtr = const Expr*;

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
    List<ExprPtr> kids;

    // Chain and Assign: the operators' symbols, one between each two kids.
    // They are kept right after the kids, so that a node holds one list.
    List<const uint8_t> ops() const
    {
        const bool between = (kind == Chain || kind == Assign) && !kids.empty();
        return {reinterpret_cast<const uint8_t*>(kids.end()), between ? kids.size() - 1 : 0};
    }

    // The kid of a call, an index, a unary operator or an increment.
    const Expr& kid(size_t i = 0) const { return *kids[i]; }
};

struct Stmt;
using StmtPtr = const Stmt*;

// The start value of a declared name: one value, or a braced list whose
// items may be lists themselves (the rows of a table).
struct Initialiser : Node {
    ExprPtr value = nullptr;
    List<Initialiser> items;
    bool braced = false;
};

// One name of a declaration: int a, b[3] = {1, 2, 3};
struct Declarator : Node {
    std::string_view name;
    List<ExprPtr> dimensions;  // a null entry for [] without a size
    const Initialiser* start = nullptr;
};

struct Declaration : Node {
    bool constant = false;
    uint8_t type = 0;  // the symbol of int, int8, ..., string
    List<Declarator> names;
};

struct Stmt : Node {
    enum Kind : uint8_t {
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
    ExprPtr expr = nullptr;
    ExprPtr step = nullptr;
    StmtPtr start = nullptr;
    List<ExprPtr> conditions;
    List<StmtPtr> body;
    const Declaration* declaration = nullptr;

    bool hasElse() const { return kind == If && body.size() > conditions.size(); }
};

struct Routine : Node {
    enum Kind { Init, Main, Combo, Function };
    Kind kind = Main;
    std::string_view name;
    std::vector<check::Token> parameters;
    StmtPtr body = nullptr;
};

struct Define : Node {
    std::string_view name;
    ExprPtr value = nullptr;
};

struct DataSegment : Node {
    List<ExprPtr> bytes;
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
    // Apart from the script, so that a script moved keeps its nodes where they are.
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

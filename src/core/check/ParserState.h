#pragma once
#include "check/Findings.h"
#include "check/Lexer.h"
#include "check/Syntax.h"

#include <string>
#include <string_view>
#include <vector>

// The parser's state and helpers, shared by its source files: tokens, the top
// level and statements (Parser.cpp), expressions (ParserExpressions.cpp).
namespace brackwell::check::parsing {

using namespace syntax;

// Thrown at a syntax error; the statement or declaration being read is
// abandoned and reading resumes after it.
struct SyntaxError {
    int line;
    int column;
    std::string message;
    bool missingSemicolon = false;
};

// Why the blocks being read were given up before their '}'.
enum class Abandon {
    No,
    BackToTopLevel,  // a word that only stands outside every block showed up
    EndOfScript,     // the script ended inside a block
};

inline bool isType(const Token& t) { return t.between("int", "string"); }
inline bool standsOnlyOutsideBlocks(const Token& t) { return t.between("define", "function"); }
inline bool isAssignment(const Token& t) { return t.between("=", ">>="); }
// switch, case, default, remap, unmap, goto and enum: kept by the adapter's
// compiler, with no use in a script.
inline bool isUnusedWord(const Token& t) { return t.between("switch", "enum"); }
inline std::string unusedWord(const Token& t)
{
    return "'" + std::string(t.text) + "' is kept by the adapter's compiler and has no use in scripts";
}

inline std::string describe(const Token& t)
{
    switch (t.kind) {
    case TokenKind::End:
        return "the end of the script";
    case TokenKind::String:
        return "a string";
    default:
        return "'" + std::string(t.text) + "'";
    }
}

class Parser {
public:
    Parser(std::string_view text, Findings& problems) : lexer_(text, problems), problems_(problems), ahead_(lexer_.next())
    {
    }

    Script run();

private:
    // ---- tokens

    // Tokens are small values: the parser holds the one ahead and hands out
    // copies, so that a token taken stays good however far reading goes on
    // and no more than one token is held.
    Token peek() const { return ahead_; }
    const Token& previous() const { return previous_; }
    // Written here, so that every reader of the parser takes its tokens
    // without a call. The end of the script stays ahead once reached.
    Token next()
    {
        const Token t = ahead_;
        if (t.kind != TokenKind::End) {
            previous_ = t;
            ++taken_;
            ahead_ = lexer_.next();
        }
        return t;
    }
    bool accept(Sym symbol)
    {
        if (!ahead_.is(symbol))
            return false;
        next();
        return true;
    }
    Token expect(Sym symbol, std::string_view where = {});
    Token expectName(std::string_view where);

    [[noreturn]] void fail(const Token& at, std::string message) { throw SyntaxError{at.line, at.column, std::move(message)}; }
    void report(const Token& at, std::string message) { problems_.add(at, std::move(message)); }
    void report(const SyntaxError& e) { problems_.add(e, e.message); }

    template <typename N>
    static N at(const Token& t)
    {
        N node;
        node.line = t.line;
        node.column = t.column;
        return node;
    }
    // Nodes, from the tree's store of nodes.
    template <typename N>
    N* make(const Token& t)
    {
        N* node = out_.nodes->make<N>();
        node->line = t.line;
        node->column = t.column;
        return node;
    }
    Expr* make(const Token& t, Expr::Kind kind);
    // A node that starts where its first operand starts.
    Expr* makeAt(const Expr& first, Expr::Kind kind);

    // ---- lists being read

    // The items of a list gather at the top of the stack for their kind and
    // move into the tree's store when the list is complete. A list read
    // inside another is complete before the outer one goes on, so each list
    // being read is one run at the top of its stack.
    template <typename T>
    List<T> take(std::vector<T>& stack, size_t from)
    {
        const List<T> list = out_.nodes->copy(stack.data() + from, stack.size() - from);
        stack.resize(from);
        return list;
    }
    template <typename T>
    List<T> one(T item)
    {
        return out_.nodes->copy(&item, 1);
    }
    // Kids from `kids` on and operators from `ops` on, as one node that
    // starts where its first kid does.
    Expr* gathered(Expr::Kind kind, size_t kids, size_t ops);

    // How high each stack stood, so that what a statement abandoned at a
    // syntax error had gathered can be dropped.
    struct Marks {
        size_t exprs, ops, stmts, initialisers, declarators, chains;
    };
    Marks marks() const
    {
        return {exprs_.size(), ops_.size(), stmts_.size(), initialisers_.size(), declarators_.size(), chains_.size()};
    }
    void dropSince(const Marks& m)
    {
        exprs_.resize(m.exprs);
        ops_.resize(m.ops);
        stmts_.resize(m.stmts);
        initialisers_.resize(m.initialisers);
        declarators_.resize(m.declarators);
        chains_.resize(m.chains);
    }

    void declare(const Token& name, Global::Kind kind, int parameters = 0);

    // ---- top level

    void topLevelItem();
    bool startsTopLevelItem(const Token& t) const;
    void skipTopLevelItem();
    void define();
    void globalDeclaration();
    Declaration declarators(bool global);
    // A declaration inside a block, in the tree's store.
    const Declaration* declaration();
    Initialiser initialiser();
    void dataSegment();
    void namedBlock();
    void combo();
    void function();
    void routineBody(Routine r);

    // ---- blocks and statements

    // Remembers the open brackets, for the message about a brace left open.
    struct Nesting {
        Parser& p;
        Nesting(Parser& parser, const Token& open) : p(parser) { p.open_.push_back(open); }
        ~Nesting() { p.open_.pop_back(); }
    };

    // Bounds the nesting of statements and expressions, so that a script
    // nested beyond reason is refused instead of exhausting the stack.
    struct Deeper {
        Parser& p;
        Deeper(Parser& parser, const Token& at) : p(parser)
        {
            if (p.depth_ >= kMaxNesting)
                p.fail(at, "the script is nested too deeply here");
            ++p.depth_;
        }
        ~Deeper() { --p.depth_; }
    };

    void blockInto(Stmt& block);
    StmtPtr block();
    void skipStatement();
    void endStatement();

    StmtPtr statement();
    void ifStatement(Stmt& s);
    ExprPtr condition(std::string_view keyword);
    void forStatement(Stmt& s);

    // ---- expressions

    ExprPtr expressionList();
    ExprPtr expression();
    ExprPtr assignment();
    ExprPtr conditional();
    ExprPtr binary();
    ExprPtr unary();
    ExprPtr postfix();
    ExprPtr primary();
    ExprPtr call(const Token& name);

    // A chain of binary operators of one strength being read: where its
    // kids and operators begin on their stacks.
    struct OpenChain {
        int level;
        size_t kids;
        size_t ops;
    };
    ExprPtr closeChain();

    Lexer lexer_;
    Findings& problems_;
    Token ahead_;
    size_t taken_ = 0;  // tokens taken so far
    Token previous_;
    Script out_;
    std::vector<Token> open_;
    std::vector<ExprPtr> exprs_;
    std::vector<uint8_t> ops_;
    std::vector<StmtPtr> stmts_;
    std::vector<Initialiser> initialisers_;
    std::vector<Declarator> declarators_;
    std::vector<OpenChain> chains_;
    int depth_ = 0;
    Abandon abandon_ = Abandon::No;
};

} // namespace brackwell::check::parsing

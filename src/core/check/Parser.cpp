#include "check/Parser.h"

#include "check/Builtins.h"

#include <algorithm>
#include <array>
#include <string>

namespace brackwell::check {

namespace {

// Thrown at a syntax error; the statement or declaration being read is
// abandoned and reading resumes after it.
struct SyntaxError {
    int line;
    int column;
    std::string message;
    bool missingSemicolon = false;
};
// A word that only stands outside every block showed up inside one: the
// blocks still open are given up and the word is read as a new declaration.
struct BackToTopLevel {};
// The script ended inside a block.
struct EndOfScript {};

// Deeper nesting than this is refused rather than risking the stack.
constexpr int kMaxNesting = 256;

bool isType(const Token& t) { return t.between("int", "string"); }
bool standsOnlyOutsideBlocks(const Token& t) { return t.between("define", "function"); }
bool isAssignment(const Token& t) { return t.between("=", ">>="); }

std::string describe(const Token& t)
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

// What an expression turned out to be, as far as the checks care.
struct Expr {
    bool assignable = false;
};

class Parser {
public:
    Parser(const std::vector<Token>& tokens, std::vector<Problem>& problems) : tokens_(tokens), problems_(problems) {}

    ParsedScript run()
    {
        while (peek().kind != TokenKind::End) {
            const size_t start = pos_;
            inCombo_ = false;
            inDefine_ = false;
            try {
                topLevelItem();
            } catch (const SyntaxError& e) {
                report(e);
                // A declaration whose ';' is missing before the next one
                // does not take the next one with it.
                if (!e.missingSemicolon || pos_ == start || !startsTopLevelItem(peek()))
                    skipTopLevelItem();
            } catch (const BackToTopLevel&) {
            } catch (const EndOfScript&) {
                break;
            }
        }
        return std::move(out_);
    }

private:
    // ---- tokens

    const Token& peek(size_t ahead = 0) const { return tokens_[std::min(pos_ + ahead, tokens_.size() - 1)]; }
    const Token& previous() const { return tokens_[pos_ == 0 ? 0 : pos_ - 1]; }
    const Token& next()
    {
        const Token& t = tokens_[pos_];
        if (pos_ + 1 < tokens_.size())
            ++pos_;
        return t;
    }
    bool accept(Sym symbol)
    {
        if (!peek().is(symbol))
            return false;
        next();
        return true;
    }
    const Token& expect(Sym symbol, std::string_view where = {})
    {
        if (!peek().is(symbol))
            fail(peek(), "expected '" + std::string(symbol.spelling()) + "'" + std::string(where) + " before " +
                             describe(peek()));
        return next();
    }
    const Token& expectName(std::string_view where)
    {
        const Token& t = peek();
        if (t.kind != TokenKind::Identifier) {
            if (t.kind == TokenKind::Keyword)
                fail(t, "'" + std::string(t.text) + "' is a word of the language and cannot be used as a name");
            fail(t, "expected a name " + std::string(where) + " before " + describe(t));
        }
        return next();
    }

    [[noreturn]] void fail(const Token& at, std::string message) { throw SyntaxError{at.line, at.column, std::move(message)}; }
    void report(const Token& at, std::string message) { problems_.push_back({at.line, at.column, std::move(message)}); }
    void report(const SyntaxError& e) { problems_.push_back({e.line, e.column, e.message}); }

    // ---- names

    struct ScopeGuard {
        Parser& p;
        explicit ScopeGuard(Parser& parser) : p(parser) { p.scopes_.emplace_back(); }
        ~ScopeGuard() { p.scopes_.pop_back(); }
    };

    bool isLocal(std::string_view name) const
    {
        for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope)
            if (std::find(scope->begin(), scope->end(), name) != scope->end())
                return true;
        return false;
    }

    void declare(const Token& name, Declaration::Kind kind, int parameters = 0)
    {
        if (scopes_.empty())
            out_.globals.push_back({name.text, kind, name.line, name.column, parameters});
        else
            scopes_.back().push_back(name.text);
    }

    void useValue(const Token& name)
    {
        if (!isLocal(name.text))
            out_.references.push_back({name.text, Reference::Value, name.line, name.column, 0, false, inDefine_});
    }
    void useFunction(const Token& name, int arguments)
    {
        if (isLocal(name.text))
            report(name, "'" + std::string(name.text) + "' is not a function");
        else
            out_.references.push_back({name.text, Reference::Call, name.line, name.column, arguments, inCombo_, inDefine_});
    }
    void useCombo(const Token& name)
    {
        if (isLocal(name.text))
            report(name, "'" + std::string(name.text) + "' is not a combo");
        else
            out_.references.push_back({name.text, Reference::ComboName, name.line, name.column});
    }

    // ---- top level

    void topLevelItem()
    {
        const Token& t = peek();
        if (t.is(";"))
            next();
        else if (t.is("define"))
            define();
        else if (t.is("const") || isType(t))
            declaration();
        else if (t.is("data"))
            dataSegment();
        else if (t.is("init") || t.is("main"))
            namedBlock();
        else if (t.is("combo"))
            combo();
        else if (t.is("function"))
            function();
        else if (t.is("remap") || t.is("unmap"))
            statement();
        else if (t.is("}"))
            fail(t, "'}' has no matching '{'");
        else
            fail(t, "expected a declaration, 'init', 'main', 'combo' or 'function' before " + describe(t));
    }

    bool startsTopLevelItem(const Token& t) const
    {
        return t.is("const") || isType(t) || standsOnlyOutsideBlocks(t);
    }

    // Skips what follows a syntax error outside every block, up to the next
    // word that begins a declaration outside the braces being skipped.
    void skipTopLevelItem()
    {
        int depth = 0;
        next();
        while (peek().kind != TokenKind::End) {
            const Token& t = peek();
            if (depth == 0 && startsTopLevelItem(t))
                return;
            if (t.is("{"))
                ++depth;
            else if (t.is("}") && depth > 0)
                --depth;
            next();
        }
    }

    void define()
    {
        next();
        declare(expectName("after 'define'"), Declaration::Define);
        expect("=", " after the name of the define");
        inDefine_ = true;
        expression();
        inDefine_ = false;
        endStatement();
    }

    void declaration()
    {
        declarators();
        endStatement();
    }

    // [const] type name [dimensions] [= initialiser], ...
    void declarators()
    {
        const bool constant = accept("const");
        if (!isType(peek()))
            fail(peek(), "expected a type (int, int8, int16, int32, uint8, uint16, uint32 or string) before " + describe(peek()));
        next();
        do {
            declare(expectName("in the declaration"), constant ? Declaration::Constant : Declaration::Variable);
            while (accept("[")) {
                if (!accept("]")) {
                    expression();
                    expect("]", " to close the size");
                }
            }
            if (accept("="))
                initialiser();
        } while (accept(","));
    }

    void initialiser()
    {
        if (!peek().is("{")) {
            assignment();
            return;
        }
        const Token& open = next();
        Deeper deeper(*this, open);
        while (!peek().is("}")) {
            initialiser();
            if (!accept(","))
                break;
        }
        expect("}", " to close the list of values");
    }

    void dataSegment()
    {
        out_.dataSegments.push_back(next());
        expect("(", " after 'data'");
        while (!peek().is(")")) {
            assignment();
            if (!accept(","))
                break;
        }
        expect(")", " to close the data segment");
        endStatement();
    }

    void namedBlock()
    {
        declare(next(), Declaration::Block);
        ScopeGuard scope(*this);
        block();
    }

    void combo()
    {
        next();
        declare(expectName("after 'combo'"), Declaration::Combo);
        ScopeGuard scope(*this);
        inCombo_ = true;
        block();
    }

    void function()
    {
        next();
        const Token& name = expectName("after 'function'");
        expect("(", " after the name of the function");
        ScopeGuard scope(*this);
        int parameters = 0;
        if (!accept(")")) {
            do {
                if (isType(peek()))
                    next();
                scopes_.back().push_back(expectName("for a parameter").text);
                ++parameters;
            } while (accept(","));
            expect(")", " to close the parameters");
        }
        out_.globals.push_back({name.text, Declaration::Function, name.line, name.column, parameters});
        block();
    }

    // ---- blocks and statements

    // Remembers the open brackets, for the message about a brace left open.
    struct Nesting {
        Parser& p;
        Nesting(Parser& parser, const Token& open) : p(parser) { p.open_.push_back(&open); }
        ~Nesting() { p.open_.pop_back(); }
    };

    // Bounds the recursion of statements and expressions, so that a script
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

    void block(bool switchBody = false)
    {
        const Token& open = expect("{");
        Nesting nesting(*this, open);
        for (;;) {
            const Token& t = peek();
            if (t.is("}")) {
                next();
                return;
            }
            if (t.kind == TokenKind::End) {
                report(*open_.back(), "'{' is not closed: '}' is missing");
                throw EndOfScript{};
            }
            if (standsOnlyOutsideBlocks(t)) {
                report(t, "'}' is missing before '" + std::string(t.text) + "': the '{' at line " +
                              std::to_string(open_.back()->line) + " is still open");
                throw BackToTopLevel{};
            }
            try {
                if (switchBody && accept("case")) {
                    expression();
                    expect(":", " after the case value");
                } else if (switchBody && accept("default")) {
                    expect(":", " after 'default'");
                } else {
                    statement();
                }
            } catch (const SyntaxError& e) {
                report(e);
                skipStatement();
            }
        }
    }

    // Skips the rest of a statement after a syntax error: up to its ';', or
    // over a braced part that opened meanwhile, or up to the '}' that closes
    // the enclosing block.
    void skipStatement()
    {
        int depth = 0;
        while (peek().kind != TokenKind::End) {
            const Token& t = peek();
            if (standsOnlyOutsideBlocks(t))
                return;
            if (t.is("{")) {
                ++depth;
            } else if (t.is("}")) {
                if (depth == 0)
                    return;
                if (--depth == 0) {
                    next();
                    return;
                }
            } else if (t.is(";") && depth == 0) {
                next();
                return;
            }
            next();
        }
    }

    // A statement ends with ';', which may be left out where the next token
    // clearly begins something new: on a later line, or a closing brace.
    void endStatement()
    {
        if (accept(";"))
            return;
        const Token& t = peek();
        if (t.is("}") || t.kind == TokenKind::End || t.line > previous().line)
            return;
        throw SyntaxError{t.line, t.column, "expected ';' before " + describe(t), true};
    }

    void statement()
    {
        const Token& t = peek();
        Deeper deeper(*this, t);
        if (t.is("{")) {
            ScopeGuard scope(*this);
            block();
        } else if (t.is(";")) {
            next();
        } else if (t.is("if")) {
            next();
            condition("if");
            statement();
            if (accept("else"))
                statement();
        } else if (t.is("while")) {
            next();
            condition("while");
            statement();
        } else if (t.is("do")) {
            next();
            statement();
            expect("while", " after the body of 'do'");
            condition("while");
            endStatement();
        } else if (t.is("for")) {
            forStatement();
        } else if (t.is("switch")) {
            next();
            condition("switch");
            ScopeGuard scope(*this);
            block(true);
        } else if (t.is("return")) {
            next();
            if (!peek().is(";") && !peek().is("}") && peek().kind != TokenKind::End)
                expression();
            endStatement();
        } else if (t.is("break") || t.is("continue")) {
            next();
            endStatement();
        } else if (t.is("remap")) {
            next();
            expression();
            expect("->", " in 'remap'");
            expression();
            endStatement();
        } else if (t.is("unmap")) {
            next();
            expression();
            endStatement();
        } else if (t.is("const") || isType(t)) {
            declaration();
        } else if (t.is("else")) {
            fail(t, "'else' without a matching 'if'");
        } else if (t.is("case") || t.is("default")) {
            fail(t, "'" + std::string(t.text) + "' outside a switch");
        } else {
            expression();
            endStatement();
        }
    }

    void condition(std::string_view keyword)
    {
        expect("(", " after '" + std::string(keyword) + "'");
        expression();
        expect(")", " to close the condition");
    }

    void forStatement()
    {
        next();
        expect("(", " after 'for'");
        ScopeGuard scope(*this);
        if (!accept(";")) {
            if (peek().is("const") || isType(peek()))
                declarators();
            else
                expressionList();
            expect(";", " after the start of the loop");
        }
        if (!accept(";")) {
            expression();
            expect(";", " after the condition of the loop");
        }
        if (!accept(")")) {
            expressionList();
            expect(")", " to close the loop header");
        }
        statement();
    }

    // ---- expressions

    void expressionList()
    {
        do
            assignment();
        while (accept(","));
    }

    Expr expression() { return assignment(); }

    Expr assignment()
    {
        const Expr target = conditional();
        if (!isAssignment(peek()))
            return target;
        const Token& op = next();
        if (!target.assignable)
            fail(op, "the left side of '" + std::string(op.text) + "' cannot be assigned to");
        assignment();
        return {};
    }

    Expr conditional()
    {
        const Expr e = binary();
        if (!accept("?"))
            return e;
        expression();
        expect(":", " in the conditional expression");
        conditional();
        return {};
    }

    // Operators binding at least as strongly as `level`, left to right.
    Expr binary(int level = 1)
    {
        Expr e = unary();
        for (int op = binaryPrecedence(peek().symbol); op >= level; op = binaryPrecedence(peek().symbol)) {
            next();
            binary(op + 1);
            e = {};
        }
        return e;
    }

    Expr unary()
    {
        const Token& t = peek();
        Deeper deeper(*this, t);
        if (t.is("!") || t.is("-") || t.is("~") || t.is("+")) {
            next();
            unary();
            return {};
        }
        if (t.is("++") || t.is("--")) {
            next();
            if (!unary().assignable)
                fail(t, "'" + std::string(t.text) + "' needs a variable");
            return {};
        }
        if (t.is("sizeof")) {
            next();
            if (const Token* open = peek().is("(") ? &next() : nullptr) {
                Nesting nesting(*this, *open);
                expression();
                expect(")", " to close 'sizeof'");
            } else {
                unary();
            }
            return {};
        }
        return postfix();
    }

    Expr postfix()
    {
        Expr e = primary();
        for (;;) {
            const Token& t = peek();
            if (t.is("[")) {
                Nesting nesting(*this, next());
                expression();
                expect("]", " to close the index");
                e = {true};
            } else if (t.is("++") || t.is("--")) {
                if (!e.assignable)
                    fail(t, "'" + std::string(t.text) + "' needs a variable");
                next();
                e = {};
            } else if (t.is("(")) {
                fail(t, "only a function can be called");
            } else {
                return e;
            }
        }
    }

    Expr primary()
    {
        const Token& t = peek();
        switch (t.kind) {
        case TokenKind::Number:
        case TokenKind::String:
            next();
            return {};
        case TokenKind::Identifier:
            next();
            if (peek().is("(")) {
                call(t);
                return {};
            }
            useValue(t);
            return {true};
        default:
            break;
        }
        if (t.is("(")) {
            Nesting nesting(*this, next());
            const Expr e = expression();
            expect(")", " to close the bracket");
            return e;
        }
        fail(t, "expected an expression before " + describe(t));
    }

    void call(const Token& name)
    {
        Nesting nesting(*this, next());
        const Builtin* builtin = isLocal(name.text) ? nullptr : findBuiltin(name.text);
        const bool namesCombo = builtin && builtin->kind == Builtin::ComboFunction;
        int arguments = 0;
        if (!accept(")")) {
            do {
                if (arguments == 0 && namesCombo)
                    comboArgument(name);
                else
                    assignment();
                ++arguments;
            } while (accept(","));
            expect(")", " to close the arguments of '" + std::string(name.text) + "'");
        }
        useFunction(name, arguments);
    }

    void comboArgument(const Token& function)
    {
        if (peek().kind == TokenKind::Identifier && (peek(1).is(")") || peek(1).is(","))) {
            useCombo(next());
            return;
        }
        const Token& at = peek();
        assignment();
        report(at, "'" + std::string(function.text) + "' expects the name of a combo");
    }

    const std::vector<Token>& tokens_;
    std::vector<Problem>& problems_;
    size_t pos_ = 0;
    ParsedScript out_;
    std::vector<std::vector<std::string_view>> scopes_;
    std::vector<const Token*> open_;
    int depth_ = 0;
    bool inCombo_ = false;  // reading a combo's body
    bool inDefine_ = false;  // reading a define's value
};

} // namespace

ParsedScript parse(const std::vector<Token>& tokens, std::vector<Problem>& problems)
{
    return Parser(tokens, problems).run();
}

} // namespace brackwell::check

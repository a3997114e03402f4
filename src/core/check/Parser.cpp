#include "check/Parser.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <string>

namespace brackwell::check {

namespace {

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

// The value of a number token: decimal and hexadecimal numbers wrap around
// to 32 bits as the device's arithmetic does; 'a' is the character's code.
// A number with a fraction keeps its text for whoever needs whole numbers.
int32_t numberValue(std::string_view s)
{
    if (s.front() == '\'') {
        if (s.size() >= 4 && s[1] == '\\') {
            switch (s[2]) {
            case 'n': return '\n';
            case 't': return '\t';
            case 'r': return '\r';
            case '0': return 0;
            default: return static_cast<unsigned char>(s[2]);
            }
        }
        return s.size() >= 3 ? static_cast<unsigned char>(s[1]) : 0;
    }
    uint32_t value = 0;
    if (s.size() > 2 && (s[1] == 'x' || s[1] == 'X')) {
        for (char c : s.substr(2)) {
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                break;
            value = value * 16 + static_cast<uint32_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
        }
    } else {
        for (char c : s) {
            if (c < '0' || c > '9')
                break;
            value = value * 10 + static_cast<uint32_t>(c - '0');
        }
    }
    return static_cast<int32_t>(value);
}

bool assignable(const Expr& e) { return e.kind == Expr::Name || e.kind == Expr::Index; }

class Parser {
public:
    Parser(std::string_view text, Findings& problems) : lexer_(text, problems), problems_(problems) {}

    Script run()
    {
        while (peek().kind != TokenKind::End) {
            // Between items nothing refers to the tokens read so far.
            window_.erase(window_.begin(), window_.begin() + static_cast<std::ptrdiff_t>(pos_));
            pos_ = 0;
            const size_t start = pos_;
            try {
                topLevelItem();
            } catch (const SyntaxError& e) {
                report(e);
                // A declaration whose ';' is missing before the next one
                // does not take the next one with it.
                if (!e.missingSemicolon || pos_ == start || !startsTopLevelItem(peek()))
                    skipTopLevelItem();
            }
            if (abandon_ == Abandon::EndOfScript)
                break;
            abandon_ = Abandon::No;
        }
        return std::move(out_);
    }

private:
    // ---- tokens

    // The tokens are read as they are needed and kept until the item that
    // holds them is read: references to them stay good until then.
    const Token& peek()
    {
        if (pos_ == window_.size())
            window_.push_back(window_.empty() || window_.back().kind != TokenKind::End ? lexer_.next() : window_.back());
        return window_[pos_];
    }
    const Token& previous() const { return previous_; }
    const Token& next()
    {
        const Token& t = peek();
        if (t.kind != TokenKind::End) {
            previous_ = t;
            ++pos_;
        }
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
    template <typename N>
    static std::unique_ptr<N> make(const Token& t)
    {
        return std::make_unique<N>(at<N>(t));
    }
    static ExprPtr make(const Token& t, Expr::Kind kind)
    {
        auto e = make<Expr>(t);
        e->kind = kind;
        return e;
    }

    void declare(const Token& name, Global::Kind kind, int parameters = 0)
    {
        Global g = at<Global>(name);
        g.name = name.text;
        g.kind = kind;
        g.parameters = parameters;
        out_.globals.push_back(g);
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
            globalDeclaration();
        else if (t.is("data"))
            dataSegment();
        else if (t.is("init") || t.is("main"))
            namedBlock();
        else if (t.is("combo"))
            combo();
        else if (t.is("function"))
            function();
        else if (t.is("remap") || t.is("unmap"))
            out_.mappings.push_back(statement());
        else if (t.is("}"))
            fail(t, "'}' has no matching '{'");
        else
            fail(t, "expected a declaration, 'init', 'main', 'combo' or 'function' before " + describe(t));
    }

    bool startsTopLevelItem(const Token& t) const { return t.is("const") || isType(t) || standsOnlyOutsideBlocks(t); }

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
        const Token& name = expectName("after 'define'");
        declare(name, Global::Define);
        Define d = at<Define>(name);
        d.name = name.text;
        expect("=", " after the name of the define");
        d.value = expression();
        out_.defines.push_back(std::move(d));
        endStatement();
    }

    void globalDeclaration()
    {
        out_.declarations.push_back(declarators(true));
        endStatement();
    }

    // [const] type name [dimensions] [= initialiser], ...
    Declaration declarators(bool global)
    {
        Declaration d = at<Declaration>(peek());
        d.constant = accept("const");
        if (!isType(peek()))
            fail(peek(), "expected a type (int, int8, int16, int32, uint8, uint16, uint32 or string) before " + describe(peek()));
        d.type = next().symbol;
        do {
            const Token& name = expectName("in the declaration");
            if (global)
                declare(name, d.constant ? Global::Constant : Global::Variable);
            Declarator one = at<Declarator>(name);
            one.name = name.text;
            while (accept("[")) {
                if (accept("]")) {
                    one.dimensions.push_back(nullptr);
                } else {
                    one.dimensions.push_back(expression());
                    expect("]", " to close the size");
                }
            }
            if (accept("="))
                one.start = std::make_unique<Initialiser>(initialiser());
            d.names.push_back(std::move(one));
        } while (accept(","));
        return d;
    }

    Initialiser initialiser()
    {
        Initialiser init = at<Initialiser>(peek());
        if (!peek().is("{")) {
            init.value = assignment();
            return init;
        }
        const Token& open = next();
        Deeper deeper(*this, open);
        init.braced = true;
        while (!peek().is("}")) {
            init.items.push_back(initialiser());
            if (!accept(","))
                break;
        }
        expect("}", " to close the list of values");
        return init;
    }

    void dataSegment()
    {
        DataSegment segment = at<DataSegment>(next());
        expect("(", " after 'data'");
        while (!peek().is(")")) {
            segment.bytes.push_back(assignment());
            if (!accept(","))
                break;
        }
        expect(")", " to close the data segment");
        out_.data.push_back(std::move(segment));
        endStatement();
    }

    void namedBlock()
    {
        const Token& word = next();
        declare(word, Global::Block);
        Routine r = at<Routine>(word);
        r.kind = word.is("init") ? Routine::Init : Routine::Main;
        r.name = word.text;
        routineBody(std::move(r));
    }

    void combo()
    {
        next();
        const Token& name = expectName("after 'combo'");
        declare(name, Global::Combo);
        Routine r = at<Routine>(name);
        r.kind = Routine::Combo;
        r.name = name.text;
        routineBody(std::move(r));
    }

    void function()
    {
        next();
        const Token& name = expectName("after 'function'");
        Routine r = at<Routine>(name);
        r.kind = Routine::Function;
        r.name = name.text;
        expect("(", " after the name of the function");
        if (!accept(")")) {
            do {
                if (isType(peek()))
                    next();
                r.parameters.push_back(expectName("for a parameter"));
            } while (accept(","));
            expect(")", " to close the parameters");
        }
        declare(name, Global::Function, static_cast<int>(r.parameters.size()));
        routineBody(std::move(r));
    }

    // The routine joins the tree with what its body holds, even when the
    // body was given up before its end.
    void routineBody(Routine r)
    {
        r.body = make<Stmt>(peek());
        r.body->kind = Stmt::Block;
        Routine& kept = out_.routines.emplace_back(std::move(r));
        blockInto(*kept.body);
    }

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

    // Reads '{' statements '}' into `block`. A block given up (the script
    // ends, or a word of the top level shows up) keeps what was read, and
    // every block around it is given up in turn.
    void blockInto(Stmt& block, bool switchBody = false)
    {
        const Token& open = expect("{");
        block.line = open.line;
        block.column = open.column;
        Nesting nesting(*this, open);
        for (;;) {
            const Token& t = peek();
            if (t.is("}")) {
                next();
                return;
            }
            if (t.kind == TokenKind::End) {
                report(open_.back(), "'{' is not closed: '}' is missing");
                abandon_ = Abandon::EndOfScript;
                return;
            }
            if (standsOnlyOutsideBlocks(t)) {
                report(t, "'}' is missing before '" + std::string(t.text) + "': the '{' at line " +
                              std::to_string(open_.back().line) + " is still open");
                abandon_ = Abandon::BackToTopLevel;
                return;
            }
            try {
                if (switchBody && peek().is("case")) {
                    auto s = make<Stmt>(next());
                    s->kind = Stmt::Case;
                    s->expr = expression();
                    expect(":", " after the case value");
                    block.body.push_back(std::move(s));
                } else if (switchBody && peek().is("default")) {
                    auto s = make<Stmt>(next());
                    s->kind = Stmt::Default;
                    expect(":", " after 'default'");
                    block.body.push_back(std::move(s));
                } else {
                    block.body.push_back(statement());
                }
            } catch (const SyntaxError& e) {
                report(e);
                skipStatement();
            }
            if (abandon_ != Abandon::No)
                return;
        }
    }

    StmtPtr block()
    {
        auto s = make<Stmt>(peek());
        s->kind = Stmt::Block;
        blockInto(*s);
        return s;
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

    // The statement that a loop or a branch holds.
    void inner(Stmt& s) { s.body.push_back(statement()); }

    StmtPtr statement()
    {
        const Token& t = peek();
        Deeper deeper(*this, t);
        if (t.is("{"))
            return block();
        auto s = make<Stmt>(t);
        if (t.is(";")) {
            next();
            s->kind = Stmt::Empty;
        } else if (t.is("if")) {
            ifStatement(*s);
        } else if (t.is("while")) {
            next();
            s->kind = Stmt::While;
            s->expr = condition("while");
            inner(*s);
        } else if (t.is("do")) {
            next();
            s->kind = Stmt::DoWhile;
            inner(*s);
            if (abandon_ != Abandon::No)
                return s;
            expect("while", " after the body of 'do'");
            s->expr = condition("while");
            endStatement();
        } else if (t.is("for")) {
            forStatement(*s);
        } else if (t.is("switch")) {
            next();
            s->kind = Stmt::Switch;
            s->expr = condition("switch");
            auto body = make<Stmt>(peek());
            blockInto(*body, true);
            s->body = std::move(body->body);
        } else if (t.is("return")) {
            next();
            s->kind = Stmt::Return;
            if (!peek().is(";") && !peek().is("}") && peek().kind != TokenKind::End)
                s->expr = expression();
            endStatement();
        } else if (t.is("break") || t.is("continue")) {
            next();
            s->kind = t.is("break") ? Stmt::Break : Stmt::Continue;
            endStatement();
        } else if (t.is("remap")) {
            next();
            s->kind = Stmt::Remap;
            s->expr = expression();
            expect("->", " in 'remap'");
            s->step = expression();
            endStatement();
        } else if (t.is("unmap")) {
            next();
            s->kind = Stmt::Unmap;
            s->expr = expression();
            endStatement();
        } else if (t.is("const") || isType(t)) {
            s->kind = Stmt::Local;
            s->declaration = std::make_unique<Declaration>(declarators(false));
            endStatement();
        } else if (t.is("else")) {
            fail(t, "'else' without a matching 'if'");
        } else if (t.is("case") || t.is("default")) {
            fail(t, "'" + std::string(t.text) + "' outside a switch");
        } else {
            s->kind = Stmt::Expression;
            s->expr = expression();
            endStatement();
        }
        return s;
    }

    // if ... else if ... else if ... else: one statement however long the
    // chain, so that a chain is not mistaken for nesting.
    void ifStatement(Stmt& s)
    {
        s.kind = Stmt::If;
        do {
            next();  // if
            s.conditions.push_back(condition("if"));
            inner(s);
            if (abandon_ != Abandon::No || !accept("else"))
                return;
        } while (peek().is("if"));
        inner(s);
    }

    ExprPtr condition(std::string_view keyword)
    {
        expect("(", " after '" + std::string(keyword) + "'");
        ExprPtr e = expression();
        expect(")", " to close the condition");
        return e;
    }

    void forStatement(Stmt& s)
    {
        next();
        s.kind = Stmt::For;
        expect("(", " after 'for'");
        if (!accept(";")) {
            auto start = make<Stmt>(peek());
            if (peek().is("const") || isType(peek())) {
                start->kind = Stmt::Local;
                start->declaration = std::make_unique<Declaration>(declarators(false));
            } else {
                start->kind = Stmt::Expression;
                start->expr = expressionList();
            }
            s.start = std::move(start);
            expect(";", " after the start of the loop");
        }
        if (!accept(";")) {
            s.expr = expression();
            expect(";", " after the condition of the loop");
        }
        if (!accept(")")) {
            s.step = expressionList();
            expect(")", " to close the loop header");
        }
        inner(s);
    }

    // ---- expressions

    // a, b, c in the head of a for loop: read left to right, its value the
    // last one's.
    ExprPtr expressionList()
    {
        ExprPtr first = assignment();
        if (!peek().is(","))
            return first;
        auto list = make(peek(), Expr::Chain);
        list->line = first->line;
        list->column = first->column;
        list->kids.push_back(std::move(first));
        while (peek().is(",")) {
            list->ops.push_back(next().symbol);
            list->kids.push_back(assignment());
        }
        return list;
    }

    ExprPtr expression() { return assignment(); }

    // a = b += c: a chain of assignments, the last value assigned first.
    ExprPtr assignment()
    {
        ExprPtr target = conditional();
        if (!isAssignment(peek()))
            return target;
        auto chain = make(peek(), Expr::Assign);
        chain->line = target->line;
        chain->column = target->column;
        while (isAssignment(peek())) {
            const Token& op = next();
            if (!assignable(*target))
                fail(op, "the left side of '" + std::string(op.text) + "' cannot be assigned to");
            chain->kids.push_back(std::move(target));
            chain->ops.push_back(op.symbol);
            target = conditional();
        }
        chain->kids.push_back(std::move(target));
        return chain;
    }

    // c ? a : d ? b : e: one choice among its conditions in turn.
    ExprPtr conditional()
    {
        ExprPtr first = binary();
        if (!peek().is("?"))
            return first;
        auto choice = make(peek(), Expr::Choice);
        choice->line = first->line;
        choice->column = first->column;
        choice->kids.push_back(std::move(first));
        for (;;) {
            Deeper deeper(*this, next());  // the middle may hold a choice again
            choice->kids.push_back(expression());
            expect(":", " in the conditional expression");
            choice->kids.push_back(binary());
            if (!peek().is("?"))
                return choice;
        }
    }

    // The binary operators, by their binding strength, without recursion:
    // each strength open at the moment is a chain on a stack, extended while
    // its operators follow and closed when a weaker one comes.
    ExprPtr binary()
    {
        struct Open {
            int level;
            ExprPtr chain;
        };
        std::vector<Open> open;
        ExprPtr operand = unary();
        for (;;) {
            const int level = binaryPrecedence(peek().symbol);
            while (!open.empty() && open.back().level > level) {
                open.back().chain->kids.push_back(std::move(operand));
                operand = std::move(open.back().chain);
                open.pop_back();
            }
            if (level == 0)
                return operand;
            const uint8_t op = next().symbol;
            if (open.empty() || open.back().level < level) {
                auto chain = std::make_unique<Expr>();
                chain->kind = Expr::Chain;
                chain->line = operand->line;
                chain->column = operand->column;
                open.push_back({level, std::move(chain)});
            }
            open.back().chain->kids.push_back(std::move(operand));
            open.back().chain->ops.push_back(op);
            operand = unary();
        }
    }

    ExprPtr unary()
    {
        const Token& t = peek();
        Deeper deeper(*this, t);
        if (t.is("!") || t.is("-") || t.is("~") || t.is("+")) {
            auto e = make(next(), Expr::Unary);
            e->op = t.symbol;
            e->kids.push_back(unary());
            return e;
        }
        if (t.is("++") || t.is("--")) {
            auto e = make(next(), Expr::Increment);
            e->op = t.symbol;
            e->kids.push_back(unary());
            if (!assignable(e->kid()))
                fail(t, "'" + std::string(t.text) + "' needs a variable");
            return e;
        }
        if (t.is("sizeof")) {
            auto e = make(next(), Expr::Sizeof);
            if (const Token* open = peek().is("(") ? &next() : nullptr) {
                Nesting nesting(*this, *open);
                e->kids.push_back(expression());
                expect(")", " to close 'sizeof'");
            } else {
                e->kids.push_back(unary());
            }
            return e;
        }
        return postfix();
    }

    ExprPtr postfix()
    {
        ExprPtr e = primary();
        // Each index or increment wraps what stands before it: a long run
        // of them nests as deeply as brackets do.
        for (int wrapped = 0;; ++wrapped) {
            const Token& t = peek();
            if (!t.is("[") && !t.is("++") && !t.is("--")) {
                if (t.is("("))
                    fail(t, "only a function can be called");
                return e;
            }
            if (depth_ + wrapped >= kMaxNesting)
                fail(t, "the script is nested too deeply here");
            if (t.is("[")) {
                Nesting nesting(*this, next());
                auto index = make(t, Expr::Index);
                index->line = e->line;
                index->column = e->column;
                index->kids.push_back(std::move(e));
                index->kids.push_back(expression());
                expect("]", " to close the index");
                e = std::move(index);
            } else {
                if (!assignable(*e))
                    fail(t, "'" + std::string(t.text) + "' needs a variable");
                auto inc = make(next(), Expr::Increment);
                inc->op = t.symbol;
                inc->postfix = true;
                inc->kids.push_back(std::move(e));
                e = std::move(inc);
            }
        }
    }

    ExprPtr primary()
    {
        const Token& t = peek();
        switch (t.kind) {
        case TokenKind::Number: {
            next();
            auto e = make(t, Expr::Number);
            e->text = t.text;
            e->value = numberValue(t.text);
            return e;
        }
        case TokenKind::String: {
            next();
            auto e = make(t, Expr::Text);
            e->text = t.text;
            return e;
        }
        case TokenKind::Identifier:
            next();
            if (peek().is("("))
                return call(t);
            {
                auto e = make(t, Expr::Name);
                e->text = t.text;
                return e;
            }
        default:
            break;
        }
        if (t.is("(")) {
            Nesting nesting(*this, next());
            ExprPtr e = expression();
            expect(")", " to close the bracket");
            return e;
        }
        fail(t, "expected an expression before " + describe(t));
    }

    ExprPtr call(const Token& name)
    {
        Nesting nesting(*this, next());
        auto e = make(name, Expr::Call);
        e->text = name.text;
        if (!accept(")")) {
            do
                e->kids.push_back(assignment());
            while (accept(","));
            expect(")", " to close the arguments of '" + std::string(name.text) + "'");
        }
        return e;
    }

    Lexer lexer_;
    Findings& problems_;
    std::deque<Token> window_;
    size_t pos_ = 0;
    Token previous_;
    Script out_;
    std::vector<Token> open_;
    int depth_ = 0;
    Abandon abandon_ = Abandon::No;
};

} // namespace

Script parse(std::string_view text, Findings& problems)
{
    return Parser(text, problems).run();
}

} // namespace brackwell::check

/*
 * Reads a script by recursive descent into one Script, taking top level items in turn and going
 * down from each through blocks and statements to the expressions. Lists of unknown length grow on
 * shared stacks (exprs_, ops_, stmts_, declarators_, initialisers_): a method notes the stack's
 * size, pushes, then takes off what lies above that mark. A syntax error travels as an exception
 * to the nearest catch, in blockInto() or run(), which drops the half-read piece, reports it and
 * skips ahead. A block cut short sets abandon_ instead, and the methods around it return normally
 * with what they have.
 */
#include "check/Parser.h"

#include "check/ParserState.h"

#include <algorithm>

namespace brackwell::check {

namespace parsing {

Script Parser::run()
{
    while (peek().kind != TokenKind::End) {
        // Shows the handler whether the item took any token before it failed. If it took none, the
        // handler has to skip, or the loop would meet the same token again without end. For "int a
        // int b;" the error comes at the second "int" with tokens already taken, so reading
        // resumes right there and b is still declared.
        const size_t start = taken_;
        const Marks before = marks();
        try {
            topLevelItem();
        } catch (const SyntaxError& e) {
            dropSince(before);
            report(e);
            // A declaration whose ';' is missing before the next one
            // does not take the next one with it.
            if (!e.missingSemicolon || taken_ == start || !startsTopLevelItem(peek()))
                skipTopLevelItem();
        }
        // An abandoned block ends its item without an exception. At the end of the script there is
        // nothing left to read; otherwise the flag is cleared, because the word that cut the block
        // short is still unread and begins the next item.
        if (abandon_ == Abandon::EndOfScript)
            break;
        abandon_ = Abandon::No;
    }
    return std::move(out_);
}

// ---- tokens

Token Parser::expect(Sym symbol, std::string_view where)
{
    // The token is checked before it is taken, so an unexpected one stays unread for the recovery
    // code to judge. `where` follows the quoted symbol directly and so starts with a space in the
    // callers' texts, while expectName() adds that space itself.
    if (!peek().is(symbol))
        fail(peek(), "expected '" + std::string(symbol.spelling()) + "'" + std::string(where) + " before " +
                         describe(peek()));
    return next();
}

Token Parser::expectName(std::string_view where)
{
    const Token& t = peek();
    if (t.kind != TokenKind::Identifier) {
        if (t.kind == TokenKind::Keyword)
            fail(t, "'" + std::string(t.text) + "' is a word of the language and cannot be used as a name");
        fail(t, "expected a name " + std::string(where) + " before " + describe(t));
    }
    return next();
}

Expr* Parser::make(const Token& t, Expr::Kind kind)
{
    Expr* e = make<Expr>(t);
    e->kind = kind;
    return e;
}

Expr* Parser::makeAt(const Expr& first, Expr::Kind kind)
{
    Expr* e = out_.nodes->make<Expr>();
    e->kind = kind;
    e->line = first.line;
    e->column = first.column;
    return e;
}

// Folds everything above the two marks into one node and cuts the stacks back to them. For a + b -
// c, exprs_ holds a, b, c above `kids` and ops_ holds + and - above `ops`. At least one expression
// must lie above `kids`, since the node takes its position from the first. A caller without
// operators passes ops_.size().
Expr* Parser::gathered(Expr::Kind kind, size_t kids, size_t ops)
{
    Expr* e = makeAt(*exprs_[kids], kind);
    e->kids = out_.nodes->copy(exprs_.data() + kids, exprs_.size() - kids, ops_.data() + ops, ops_.size() - ops);
    exprs_.resize(kids);
    ops_.resize(ops);
    return e;
}

void Parser::declare(const Token& name, Global::Kind kind, int parameters)
{
    Global g = at<Global>(name);
    g.name = name.text;
    g.kind = kind;
    g.parameters = parameters;
    out_.globals.push_back(g);
}

// ---- top level

void Parser::topLevelItem()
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
    else if (isUnusedWord(t))
        fail(t, unusedWord(t));
    else if (t.is("}"))
        fail(t, "'}' has no matching '{'");
    else
        fail(t, "expected a declaration, 'init', 'main', 'combo' or 'function' before " + describe(t));
}

// Narrower than what topLevelItem() accepts: a lone ';' is an item there but no place to resume
// after an error.
bool Parser::startsTopLevelItem(const Token& t) const { return t.is("const") || isType(t) || standsOnlyOutsideBlocks(t); }

// Skips what follows a syntax error outside every block, up to the next
// word that begins a declaration outside the braces being skipped.
void Parser::skipTopLevelItem()
{
    int depth = 0;
    // The first token goes whatever it is, so recovery moves forward even when that token could
    // itself begin an item.
    next();
    while (peek().kind != TokenKind::End) {
        const Token& t = peek();
        // Inside braces a word such as "int" begins a local, not a new item. After the error in
        // "function f(1) { int x; }" the skip passes over the whole body, because depth is 1 when
        // "int" comes up.
        if (depth == 0 && startsTopLevelItem(t))
            return;
        if (t.is("{"))
            ++depth;
        else if (t.is("}") && depth > 0)
            --depth;
        next();
    }
}

void Parser::define()
{
    next();
    const Token& name = expectName("after 'define'");
    declare(name, Global::Define);
    Define d = at<Define>(name);
    d.name = name.text;
    expect("=", " after the name of the define");
    d.value = expression();
    out_.defines.push_back(d);
    endStatement();
}

void Parser::globalDeclaration()
{
    out_.declarations.push_back(declarators(true));
    endStatement();
}

// [const] type name [dimensions] [= initialiser], ...
Declaration Parser::declarators(bool global)
{
    Declaration d = at<Declaration>(peek());
    d.constant = accept("const");
    if (!isType(peek()))
        fail(peek(), "expected a type (int, int8, int16, int32, uint8, uint16, uint32 or string) before " + describe(peek()));
    d.type = next().symbol;
    const size_t names = declarators_.size();
    do {
        const Token& name = expectName("in the declaration");
        // Only globals are entered in out_.globals, and before their sizes and values are read, so
        // the entries follow the order of the names in the text.
        if (global)
            declare(name, d.constant ? Global::Constant : Global::Variable);
        Declarator declarator = at<Declarator>(name);
        declarator.name = name.text;
        const size_t dimensions = exprs_.size();
        while (accept("[")) {
            if (accept("]")) {
                // Empty brackets still count as a dimension: "a[][3]" gives a null and then 3.
                // Whoever walks the dimensions must expect the null.
                exprs_.push_back(nullptr);
            } else {
                exprs_.push_back(expression());
                expect("]", " to close the size");
            }
        }
        declarator.dimensions = take(exprs_, dimensions);
        if (accept("=")) {
            Initialiser* start = out_.nodes->make<Initialiser>();
            *start = initialiser();
            declarator.start = start;
        }
        declarators_.push_back(declarator);
    } while (accept(","));
    d.names = take(declarators_, names);
    return d;
}

Initialiser Parser::initialiser()
{
    Initialiser init = at<Initialiser>(peek());
    if (!peek().is("{")) {
        init.value = assignment();
        return init;
    }
    const Token& open = next();
    Deeper deeper(*this, open);
    init.braced = true;
    const size_t items = initialisers_.size();
    // The test runs again after each comma, so "{}" gives no items and "{1, 2,}" gives two. A
    // nested "{" comes back through initialiser() and becomes a single braced item of this list.
    while (!peek().is("}")) {
        initialisers_.push_back(initialiser());
        if (!accept(","))
            break;
    }
    expect("}", " to close the list of values");
    init.items = take(initialisers_, items);
    return init;
}

void Parser::dataSegment()
{
    DataSegment segment = at<DataSegment>(next());
    expect("(", " after 'data'");
    const size_t bytes = exprs_.size();
    // As in a braced list, no values at all and a comma after the last one are both accepted.
    while (!peek().is(")")) {
        exprs_.push_back(assignment());
        if (!accept(","))
            break;
    }
    expect(")", " to close the data segment");
    segment.bytes = take(exprs_, bytes);
    out_.data.push_back(segment);
    endStatement();
}

void Parser::namedBlock()
{
    const Token& word = next();
    // The word itself serves as the name, so "init" and "main" stand among the globals like any
    // other name, marked as Block.
    declare(word, Global::Block);
    Routine r = at<Routine>(word);
    r.kind = word.is("init") ? Routine::Init : Routine::Main;
    r.name = word.text;
    routineBody(std::move(r));
}

void Parser::combo()
{
    next();
    const Token& name = expectName("after 'combo'");
    declare(name, Global::Combo);
    Routine r = at<Routine>(name);
    r.kind = Routine::Combo;
    r.name = name.text;
    routineBody(std::move(r));
}

void Parser::function()
{
    next();
    const Token& name = expectName("after 'function'");
    Routine r = at<Routine>(name);
    r.kind = Routine::Function;
    r.name = name.text;
    expect("(", " after the name of the function");
    if (!accept(")")) {
        do {
            // A parameter's type is optional and is not kept: "f(int a, b)" gives just the names a
            // and b.
            if (isType(peek()))
                next();
            r.parameters.push_back(expectName("for a parameter"));
        } while (accept(","));
        expect(")", " to close the parameters");
    }
    // Declared after the parameters, unlike a combo, because the entry carries their number.
    declare(name, Global::Function, static_cast<int>(r.parameters.size()));
    routineBody(std::move(r));
}

// The routine joins the tree with what its body holds, even when the
// body was given up before its end.
void Parser::routineBody(Routine r)
{
    Stmt* body = make<Stmt>(peek());
    body->kind = Stmt::Block;
    r.body = body;
    // The push has to come before the reading. blockInto() fills the node through `body`, which
    // the routine in the tree already points to, so moving `r` away does not matter.
    out_.routines.push_back(std::move(r));
    blockInto(*body);
}

// ---- blocks and statements

// Reads '{' statements '}' into `block`. A block given up (the script
// ends, or a word of the top level shows up) keeps what was read, and
// every block around it is given up in turn.
void Parser::blockInto(Stmt& block)
{
    const Token& open = expect("{");
    block.line = open.line;
    block.column = open.column;
    Nesting nesting(*this, open);
    const size_t body = stmts_.size();
    for (;;) {
        const Token& t = peek();
        if (t.is("}")) {
            next();
            break;
        }
        if (t.kind == TokenKind::End) {
            // Only the innermost open block reports this. The blocks around it see abandon_ after
            // statement() returns and leave before looking at the next token.
            report(open_.back(), "'{' is not closed: '}' is missing");
            abandon_ = Abandon::EndOfScript;
            break;
        }
        if (standsOnlyOutsideBlocks(t)) {
            problems_.add(t, "'}' is missing before '" + std::string(t.text) + "': the '{' at line " +
                                 std::to_string(open_.back().line) + " is still open",
                          t.text, open_.back().line);
            // The word is left unread for run() to start the next item with. Nothing is thrown, so
            // the statements read so far stay in the tree.
            abandon_ = Abandon::BackToTopLevel;
            break;
        }
        const Marks before = marks();
        try {
            stmts_.push_back(statement());
        } catch (const SyntaxError& e) {
            // The failed statement may have left parts of its lists on the shared stacks. They
            // must go before the next statement is read, or take() below would gather them into
            // this block.
            dropSince(before);
            report(e);
            skipStatement();
        }
        if (abandon_ != Abandon::No)
            break;
    }
    block.body = take(stmts_, body);
}

StmtPtr Parser::block()
{
    Stmt* s = make<Stmt>(peek());
    s->kind = Stmt::Block;
    blockInto(*s);
    return s;
}

// Skips the rest of a statement after a syntax error: up to its ';', or
// over a braced part that opened meanwhile, or up to the '}' that closes
// the enclosing block.
void Parser::skipStatement()
{
    // Each way out either takes a token or stops at one on which blockInto() ends the block, so
    // the two cannot circle on the same spot. For "if (a b) { x; }" the error is at b; the ';'
    // inside the braces is passed over at depth 1, and the skip ends after the '}'.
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
void Parser::endStatement()
{
    if (accept(";"))
        return;
    const Token& t = peek();
    // The line is compared with that of the last token taken. By then an expression has taken all
    // it can, across line ends too: "x = a" followed by a line "-b;" is read as x = a - b.
    if (t.is("}") || t.kind == TokenKind::End || t.line > previous().line)
        return;
    // The flag lets run() resume at the offending token when that token begins a new item.
    throw SyntaxError{t.line, t.column, "expected ';' before " + describe(t), true};
}

StmtPtr Parser::statement()
{
    const Token& t = peek();
    Deeper deeper(*this, t);
    if (t.is("{"))
        return block();
    Stmt* s = make<Stmt>(t);
    if (t.is(";")) {
        next();
        s->kind = Stmt::Empty;
    } else if (t.is("if")) {
        ifStatement(*s);
    } else if (t.is("while")) {
        next();
        s->kind = Stmt::While;
        s->expr = condition("while");
        s->body = one(statement());
    } else if (t.is("do")) {
        next();
        s->kind = Stmt::DoWhile;
        s->body = one(statement());
        // With the body abandoned there is no "while" to come, and expecting one would throw and
        // lose the part already read. The other loops read their body last and need no such check.
        if (abandon_ != Abandon::No)
            return s;
        expect("while", " after the body of 'do'");
        s->expr = condition("while");
        endStatement();
    } else if (t.is("for")) {
        forStatement(*s);
    } else if (t.is("return")) {
        next();
        s->kind = Stmt::Return;
        // Only these three tokens mean that no value follows. A line end does not, so an
        // expression on the line after a bare "return" is read as its value.
        if (!peek().is(";") && !peek().is("}") && peek().kind != TokenKind::End)
            s->expr = expression();
        endStatement();
    } else if (t.is("break") || t.is("continue")) {
        next();
        s->kind = t.is("break") ? Stmt::Break : Stmt::Continue;
        endStatement();
    } else if (t.is("const") || isType(t)) {
        s->kind = Stmt::Local;
        s->declaration = declaration();
        endStatement();
    } else if (t.is("else")) {
        fail(t, "'else' without a matching 'if'");
    } else if (isUnusedWord(t)) {
        fail(t, unusedWord(t));
    } else {
        s->kind = Stmt::Expression;
        s->expr = expression();
        endStatement();
    }
    return s;
}

// if ... else if ... else if ... else: one statement however long the
// chain, so that a chain is not mistaken for nesting.
void Parser::ifStatement(Stmt& s)
{
    // Conditions and bodies are kept in two lists, paired by position. "if (a) x; else if (b) y;
    // else z;" gives the conditions a, b and the bodies x, y, z; one body more than conditions
    // means that the last belongs to a plain else.
    s.kind = Stmt::If;
    const size_t conditions = exprs_.size(), bodies = stmts_.size();
    for (;;) {
        next();  // if
        exprs_.push_back(condition("if"));
        stmts_.push_back(statement());
        if (abandon_ != Abandon::No || !accept("else"))
            break;
        if (!peek().is("if")) {
            stmts_.push_back(statement());
            break;
        }
    }
    s.conditions = take(exprs_, conditions);
    s.body = take(stmts_, bodies);
}

ExprPtr Parser::condition(std::string_view keyword)
{
    expect("(", " after '" + std::string(keyword) + "'");
    ExprPtr e = expression();
    expect(")", " to close the condition");
    return e;
}

void Parser::forStatement(Stmt& s)
{
    next();
    s.kind = Stmt::For;
    expect("(", " after 'for'");
    // Each of the three parts of the header may be missing, and its field is then left as make()
    // set it: "for (;;)" sets neither start, expr nor step.
    if (!accept(";")) {
        Stmt* start = make<Stmt>(peek());
        if (peek().is("const") || isType(peek())) {
            start->kind = Stmt::Local;
            start->declaration = declaration();
        } else {
            start->kind = Stmt::Expression;
            start->expr = expressionList();
        }
        s.start = start;
        // Inside the header a line end does not replace the ';', so this is expect() and not
        // endStatement().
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
    s.body = one(statement());
}

// Leaves the token after the declaration to the caller, since a statement may end at a line end
// but the head of a for loop needs its ';'.
const Declaration* Parser::declaration()
{
    Declaration* d = out_.nodes->make<Declaration>();
    *d = declarators(false);
    return d;
}

} // namespace parsing

syntax::Script parse(std::string_view text, Findings& problems)
{
    return parsing::Parser(text, problems).run();
}

} // namespace brackwell::check

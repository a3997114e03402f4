#include "check/ParserState.h"

#include <cctype>

namespace brackwell::check::parsing {

namespace {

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

} // namespace

// a, b, c in the head of a for loop: read left to right, its value the
// last one's.
ExprPtr Parser::expressionList()
{
    ExprPtr first = assignment();
    if (!peek().is(","))
        return first;
    const size_t kids = exprs_.size(), ops = ops_.size();
    exprs_.push_back(first);
    while (peek().is(",")) {
        ops_.push_back(next().symbol);
        exprs_.push_back(assignment());
    }
    return gathered(Expr::Chain, kids, ops);
}

ExprPtr Parser::expression() { return assignment(); }

// a = b += c: a chain of assignments, the last value assigned first.
ExprPtr Parser::assignment()
{
    ExprPtr target = conditional();
    if (!isAssignment(peek()))
        return target;
    const size_t kids = exprs_.size(), ops = ops_.size();
    while (isAssignment(peek())) {
        const Token& op = next();
        if (!assignable(*target))
            fail(op, "the left side of '" + std::string(op.text) + "' cannot be assigned to");
        exprs_.push_back(target);
        ops_.push_back(op.symbol);
        target = conditional();
    }
    exprs_.push_back(target);
    return gathered(Expr::Assign, kids, ops);
}

// c ? a : d ? b : e: one choice among its conditions in turn.
ExprPtr Parser::conditional()
{
    ExprPtr first = binary();
    if (!peek().is("?"))
        return first;
    const size_t kids = exprs_.size();
    exprs_.push_back(first);
    for (;;) {
        Deeper deeper(*this, next());  // the middle may hold a choice again
        exprs_.push_back(expression());
        expect(":", " in the conditional expression");
        exprs_.push_back(binary());
        if (!peek().is("?"))
            return gathered(Expr::Choice, kids, ops_.size());
    }
}

// The binary operators, by their binding strength, without recursion:
// each strength open at the moment is a chain, extended while its
// operators follow and closed when a weaker one comes. The chains open in
// this call stand on `chains_` above `base`, the stronger ones on top.
ExprPtr Parser::binary()
{
    const size_t base = chains_.size();
    ExprPtr operand = unary();
    for (;;) {
        const int level = binaryPrecedence(peek().symbol);
        while (chains_.size() > base && chains_.back().level > level) {
            exprs_.push_back(operand);
            operand = closeChain();
        }
        if (level == 0)
            return operand;
        const uint8_t op = next().symbol;
        if (chains_.size() == base || chains_.back().level < level)
            chains_.push_back({level, exprs_.size(), ops_.size()});
        exprs_.push_back(operand);
        ops_.push_back(op);
        operand = unary();
    }
}

ExprPtr Parser::closeChain()
{
    const OpenChain chain = chains_.back();
    chains_.pop_back();
    return gathered(Expr::Chain, chain.kids, chain.ops);
}

ExprPtr Parser::unary()
{
    const Token& t = peek();
    Deeper deeper(*this, t);
    if (t.is("!") || t.is("-") || t.is("~") || t.is("+")) {
        Expr* e = make(next(), Expr::Unary);
        e->op = t.symbol;
        e->kids = one(unary());
        return e;
    }
    if (t.is("++") || t.is("--")) {
        Expr* e = make(next(), Expr::Increment);
        e->op = t.symbol;
        e->kids = one(unary());
        if (!assignable(e->kid()))
            fail(t, "'" + std::string(t.text) + "' needs a variable");
        return e;
    }
    if (t.is("sizeof")) {
        Expr* e = make(next(), Expr::Sizeof);
        if (peek().is("(")) {
            Nesting nesting(*this, next());
            e->kids = one(expression());
            expect(")", " to close 'sizeof'");
        } else {
            e->kids = one(unary());
        }
        return e;
    }
    return postfix();
}

ExprPtr Parser::postfix()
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
            const size_t kids = exprs_.size();
            exprs_.push_back(e);
            exprs_.push_back(expression());
            expect("]", " to close the index");
            e = gathered(Expr::Index, kids, ops_.size());
        } else {
            if (!assignable(*e))
                fail(t, "'" + std::string(t.text) + "' needs a variable");
            Expr* inc = make(next(), Expr::Increment);
            inc->op = t.symbol;
            inc->postfix = true;
            inc->kids = one(e);
            e = inc;
        }
    }
}

ExprPtr Parser::primary()
{
    const Token& t = peek();
    switch (t.kind) {
    case TokenKind::Number: {
        next();
        Expr* e = make(t, Expr::Number);
        e->text = t.text;
        e->value = numberValue(t.text);
        return e;
    }
    case TokenKind::String: {
        next();
        Expr* e = make(t, Expr::Text);
        e->text = t.text;
        return e;
    }
    case TokenKind::Identifier:
        next();
        if (peek().is("("))
            return call(t);
        {
            Expr* e = make(t, Expr::Name);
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
    if (isUnusedWord(t))
        fail(t, unusedWord(t));
    fail(t, "expected an expression before " + describe(t));
}

ExprPtr Parser::call(const Token& name)
{
    Nesting nesting(*this, next());
    Expr* e = make(name, Expr::Call);
    e->text = name.text;
    if (!accept(")")) {
        const size_t arguments = exprs_.size();
        do
            exprs_.push_back(assignment());
        while (accept(","));
        expect(")", " to close the arguments of '" + std::string(name.text) + "'");
        e->kids = take(exprs_, arguments);
    }
    return e;
}

} // namespace brackwell::check::parsing

/*
 * Turns the token list of a checked script into a tree by recursive descent, without going back
 * over tokens. Top-level items call down into statements and those into expressions, which descend
 * from assignment through conditional and binary to unary, postfix and primary. All of them share
 * one position in the list, so each must leave it just past what it read. A token that does not
 * fit raises ScriptRejected with its line and column. Names and string literals in the tree are
 * views of the tokens' text, which must outlive the Script.
 */
#include "sim/Syntax.h"

#include "sim/SimErrors.h"

#include <string>

namespace brackwell::sim::syntax {

namespace {

using check::Sym;
using check::Token;
using check::TokenKind;

bool isType(const Token& t) { return t.between("int", "string"); }
bool isAssignment(const Token& t) { return t.between("=", ">>="); }

// The value of a number token: decimal and hexadecimal numbers wrap around
// to 32 bits as the device's arithmetic does; 'a' is the character's code.
int32_t numberValue(const Token& t)
{
    const std::string_view s = t.text;
    // A character token still has its quotes, so 'a' is three characters long and its value is
    // s[1], 97. With a backslash, s[2] chooses the value, and an escape not listed stands for the
    // character itself: an escaped quote gives 39.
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
    if (s.find('.') != std::string_view::npos)
        throw rejectedAt(t.line, t.column, "the adapter holds whole numbers only, not '" + std::string(s) + "'");
    // Unsigned arithmetic wraps around by definition, where a signed overflow would be undefined.
    // 4294967295 and 0xFFFFFFFF both come out as -1.
    uint32_t value = 0;
    if (s.size() > 2 && (s[1] == 'x' || s[1] == 'X')) {
        // The OR with 0x20 turns a capital letter into a small one, so F and f both give 102 - 97
        // + 10 = 15, and 0x1F becomes 1 * 16 + 15 = 31.
        for (char c : s.substr(2))
            value = value * 16 + static_cast<uint32_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    } else {
        for (char c : s)
            value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    return static_cast<int32_t>(value);
}

class Reader {
public:
    explicit Reader(const std::vector<Token>& tokens) : tokens_(tokens) {}

    // Reads items until the End token. The list must finish with that token, because the position
    // never moves beyond the last one and End is what stops this loop.
    Script run()
    {
        Script script;
        while (peek().kind != TokenKind::End)
            topLevelItem(script);
        return script;
    }

private:
    // The index is held at the last token, so looking further ahead sees that token again. The
    // list must not be empty, as size() - 1 would then wrap around.
    const Token& peek(size_t ahead = 0) const { return tokens_[std::min(pos_ + ahead, tokens_.size() - 1)]; }
    // Returns the current token and steps on, except at the last one, which it returns again on
    // the next call. The reference stays valid since reading does not change the list, so callers
    // go on testing their t after the position has moved.
    const Token& next()
    {
        const Token& t = tokens_[pos_];
        if (pos_ + 1 < tokens_.size())
            ++pos_;
        return t;
    }
    bool accept(Sym s)
    {
        if (!peek().is(s))
            return false;
        next();
        return true;
    }
    // The check has accepted the script, so a token that is not there is a
    // fault of this reader, not of the script; it is reported all the same.
    const Token& expect(Sym s)
    {
        if (!peek().is(s))
            throw rejectedAt(peek().line, peek().column,
                             "the simulator cannot read this: expected '" + std::string(s.spelling()) + "'");
        return next();
    }
    template <typename N>
    static N at(const Token& t)
    {
        N node;
        node.line = t.line;
        node.column = t.column;
        return node;
    }
    [[noreturn]] static void unsupported(const Token& t)
    {
        throw rejectedAt(t.line, t.column, "the simulated adapter does not run '" + std::string(t.text) + "'");
    }

    // ---- outside every block

    void topLevelItem(Script& script)
    {
        const Token& t = peek();
        if (t.is(";")) {
            next();
        } else if (t.is("define")) {
            next();
            const Token& name = next();
            Define d = at<Define>(name);
            d.name = name.text;
            expect("=");
            d.value = expression();
            // The result of accept is ignored, which makes the semicolon optional.
            accept(";");
            script.defines.push_back(std::move(d));
        } else if (t.is("const") || isType(t)) {
            script.declarations.push_back(declaration());
            accept(";");
        } else if (t.is("data")) {
            next();
            expect("(");
            // The list may be empty or end with a comma: after a comma the loop looks for the
            // closing bracket before it reads another value.
            while (!peek().is(")")) {
                script.data.push_back(assignment());
                if (!accept(","))
                    break;
            }
            expect(")");
            accept(";");
        } else if (t.is("init") || t.is("main")) {
            Routine r = at<Routine>(next());
            r.kind = t.is("init") ? Routine::Init : Routine::Main;
            r.name = t.text;
            r.body = block();
            script.routines.push_back(std::move(r));
        } else if (t.is("combo") || t.is("function")) {
            next();
            // The node takes the position of the name, not of the keyword before it. For init and
            // main the keyword serves as the name and gives the position.
            Routine r = at<Routine>(peek());
            r.kind = t.is("combo") ? Routine::Combo : Routine::Function;
            r.name = next().text;
            if (r.kind == Routine::Function)
                r.parameters = parameters();
            r.body = block();
            script.routines.push_back(std::move(r));
        } else {
            unsupported(t);
        }
    }

    // Types may be left out and are not kept: (int a, b) yields just the names a and b.
    std::vector<std::string_view> parameters()
    {
        std::vector<std::string_view> names;
        expect("(");
        if (accept(")"))
            return names;
        do {
            if (isType(peek()))
                next();
            names.push_back(next().text);
        } while (accept(","));
        expect(")");
        return names;
    }

    // Reads one type and all the names that share it, but leaves the semicolon to the caller,
    // because a for loop requires it while the other callers do not. For int a, b[2][3] it gives
    // two declarators, the second with two dimensions.
    Declaration declaration()
    {
        Declaration d = at<Declaration>(peek());
        d.constant = accept("const");
        d.type = next().symbol;
        do {
            Declarator name = at<Declarator>(peek());
            name.name = next().text;
            while (accept("[")) {
                name.dimensions.push_back(peek().is("]") ? nullptr : expression());
                expect("]");
            }
            if (accept("="))
                name.start = std::make_unique<Initialiser>(initialiser());
            d.names.push_back(std::move(name));
        } while (accept(","));
        return d;
    }

    // Calls itself for each item of a braced list, so {{1, 2}, {3, 4}} becomes a braced node with
    // two braced items of two values each. A comma before the closing brace adds no item.
    Initialiser initialiser()
    {
        Initialiser init = at<Initialiser>(peek());
        if (!accept("{")) {
            init.value = assignment();
            return init;
        }
        init.braced = true;
        while (!peek().is("}")) {
            init.items.push_back(initialiser());
            if (!accept(","))
                break;
        }
        expect("}");
        return init;
    }

    // ---- statements

    StmtPtr block()
    {
        auto s = std::make_unique<Stmt>(at<Stmt>(expect("{")));
        s->kind = Stmt::Block;
        // A block that is never closed does not loop forever: at the End token statement() falls
        // through to primary(), which throws.
        while (!accept("}"))
            s->body.push_back(statement());
        return s;
    }

    StmtPtr statement()
    {
        const Token& t = peek();
        if (t.is("{"))
            return block();
        // Made before anything is consumed, so the node has the position of the statement's first
        // token.
        auto s = std::make_unique<Stmt>(at<Stmt>(t));
        if (accept(";")) {
            s->kind = Stmt::Empty;
        } else if (accept("if")) {
            s->kind = Stmt::If;
            s->expr = condition();
            s->body.push_back(statement());
            // An else belongs to the nearest if, since the inner statement() call sees it first.
            // The size of body, 1 or 2, tells whether there is an else.
            if (accept("else"))
                s->body.push_back(statement());
        } else if (accept("while")) {
            s->kind = Stmt::While;
            s->expr = condition();
            s->body.push_back(statement());
        } else if (accept("do")) {
            s->kind = Stmt::DoWhile;
            s->body.push_back(statement());
            expect("while");
            s->expr = condition();
            accept(";");
        } else if (accept("for")) {
            forStatement(*s);
        } else if (accept("switch")) {
            s->kind = Stmt::Switch;
            s->expr = condition();
            // Only the block's statements are kept. A case or default node holds just its label,
            // and the statements under it follow as its neighbours in this flat list, so their
            // order must be preserved.
            s->body = std::move(block()->body);
        } else if (accept("case")) {
            s->kind = Stmt::Case;
            s->expr = expression();
            expect(":");
        } else if (accept("default")) {
            s->kind = Stmt::Default;
            expect(":");
        } else if (accept("return")) {
            s->kind = Stmt::Return;
            // A bare return may stand directly before a closing brace without a semicolon; expr
            // then stays null.
            if (!peek().is(";") && !peek().is("}") && peek().kind != TokenKind::End)
                s->expr = expression();
            accept(";");
        } else if (t.is("break") || t.is("continue")) {
            next();
            s->kind = t.is("break") ? Stmt::Break : Stmt::Continue;
            accept(";");
        } else if (t.is("const") || isType(t)) {
            s->kind = Stmt::Local;
            s->declaration = std::make_unique<Declaration>(declaration());
            accept(";");
        } else if (t.is("remap") || t.is("unmap")) {
            unsupported(t);
        } else {
            s->kind = Stmt::Expression;
            s->expr = expression();
            accept(";");
        }
        return s;
    }

    ExprPtr condition()
    {
        expect("(");
        ExprPtr e = expression();
        expect(")");
        return e;
    }

    // Each of the three parts in the head may be missing and then stays null, so for (;;) sets
    // none of them. Every branch consumes the separator that ends its part, whether or not the
    // part was there.
    void forStatement(Stmt& s)
    {
        s.kind = Stmt::For;
        expect("(");
        if (!accept(";")) {
            auto start = std::make_unique<Stmt>(at<Stmt>(peek()));
            if (peek().is("const") || isType(peek())) {
                start->kind = Stmt::Local;
                start->declaration = std::make_unique<Declaration>(declaration());
            } else {
                start->kind = Stmt::Expression;
                start->expr = expressionList();
            }
            s.start = std::move(start);
            expect(";");
        }
        if (!accept(";")) {
            s.expr = expression();
            expect(";");
        }
        if (!accept(")")) {
            s.step = expressionList();
            expect(")");
        }
        s.body.push_back(statement());
    }

    // ---- expressions

    static ExprPtr make(const Token& t, Expr::Kind kind)
    {
        auto e = std::make_unique<Expr>(at<Expr>(t));
        e->kind = kind;
        return e;
    }

    static ExprPtr binaryNode(const Token& op, ExprPtr left, ExprPtr right, Expr::Kind kind = Expr::Binary)
    {
        auto e = make(op, kind);
        e->op = op.symbol;
        // The node starts where its left operand starts, not at the operator. This must be read
        // before left is moved into kids, which leaves it null.
        e->line = left->line;
        e->column = left->column;
        e->kids.push_back(std::move(left));
        e->kids.push_back(std::move(right));
        return e;
    }

    // a, b, c in the head of a for loop: a comma list, read left to right,
    // whose value is the last one's. It is kept as a chain of ',' nodes.
    ExprPtr expressionList()
    {
        // For i = 0, j = 1, k = 2 the first comma node holds i = 0 and j = 1, and becomes the left
        // kid of a second one whose right kid is k = 2.
        ExprPtr e = assignment();
        while (peek().is(",")) {
            const Token& comma = next();
            e = binaryNode(comma, std::move(e), assignment());
        }
        return e;
    }

    // Takes no comma operator, so a comma ends the expression and is left for the caller, as lists
    // of arguments and items need.
    ExprPtr expression() { return assignment(); }

    // The right side is read by a further call, which groups from the right: a = b = c becomes a =
    // (b = c). Whether the target can be assigned to is not tested here.
    ExprPtr assignment()
    {
        ExprPtr target = conditional();
        if (!isAssignment(peek()))
            return target;
        const Token& op = next();
        return binaryNode(op, std::move(target), assignment(), Expr::Assign);
    }

    // The last branch calls conditional() again, so a ? b : c ? d : e groups as a ? b : (c ? d :
    // e). An assignment can stand bare in the middle branch but not in the last.
    ExprPtr conditional()
    {
        ExprPtr e = binary(1);
        if (!peek().is("?"))
            return e;
        auto choice = make(next(), Expr::Choice);
        choice->kids.push_back(std::move(e));
        choice->kids.push_back(expression());
        expect(":");
        choice->kids.push_back(conditional());
        return choice;
    }

    // Precedence climbing: takes operators that bind at least as tightly as level, and reads each
    // right side one level higher so that equal operators group from the left. In 10 - 4 - 3 the
    // right side of the first minus stops at 4, and the loop then builds (10 - 4) - 3. A token
    // that is no binary operator must have a precedence below 1 to end the loop.
    ExprPtr binary(int level)
    {
        ExprPtr e = unary();
        for (int op = check::binaryPrecedence(peek().symbol); op >= level;
             op = check::binaryPrecedence(peek().symbol)) {
            const Token& t = next();
            e = binaryNode(t, std::move(e), binary(op + 1));
        }
        return e;
    }

    // Prefix operators nest by recursion, the outermost first, and postfix forms bind tighter:
    // -a[1] is a minus over an index node. A negative number is likewise a Unary node over its
    // positive value.
    ExprPtr unary()
    {
        const Token& t = peek();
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
            return e;
        }
        if (t.is("sizeof")) {
            auto e = make(next(), Expr::Sizeof);
            if (accept("(")) {
                e->kids.push_back(expression());
                expect(")");
            } else {
                e->kids.push_back(unary());
            }
            return e;
        }
        return postfix();
    }

    // Each suffix wraps what has been read so far, so a[1][2] becomes an index by 2 over an index
    // of a by 1.
    ExprPtr postfix()
    {
        ExprPtr e = primary();
        for (;;) {
            const Token& t = peek();
            if (t.is("[")) {
                next();
                e = binaryNode(t, std::move(e), expression(), Expr::Index);
                expect("]");
            } else if (t.is("++") || t.is("--")) {
                auto inc = make(next(), Expr::Increment);
                inc->op = t.symbol;
                inc->postfix = true;
                inc->kids.push_back(std::move(e));
                e = std::move(inc);
            } else {
                return e;
            }
        }
    }

    ExprPtr primary()
    {
        const Token& t = next();
        switch (t.kind) {
        case TokenKind::Number: {
            auto e = make(t, Expr::Number);
            e->value = numberValue(t);
            return e;
        }
        case TokenKind::String: {
            auto e = make(t, Expr::Text);
            e->text = t.text;
            return e;
        }
        case TokenKind::Identifier: {
            // Only the bracket after it tells a call from a plain name. Whether the name exists is
            // not looked up here.
            if (!peek().is("(")) {
                auto e = make(t, Expr::Name);
                e->text = t.text;
                return e;
            }
            next();
            auto call = make(t, Expr::Call);
            call->text = t.text;
            if (!accept(")")) {
                do
                    call->kids.push_back(assignment());
                while (accept(","));
                expect(")");
            }
            return call;
        }
        default:
            break;
        }
        if (t.is("(")) {
            // Brackets leave no node of their own; the grouping lives on in the shape of the tree.
            ExprPtr e = expression();
            expect(")");
            return e;
        }
        throw rejectedAt(t.line, t.column, "the simulator cannot read this: expected an expression");
    }

    const std::vector<Token>& tokens_;
    size_t pos_ = 0;
};

} // namespace

Script read(const std::vector<Token>& tokens)
{
    return Reader(tokens).run();
}

} // namespace brackwell::sim::syntax

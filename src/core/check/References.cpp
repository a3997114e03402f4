/*
 * Walks a parsed script and lists the uses of names that no parameter or local variable in scope
 * answers, leaving their meaning to be settled by the caller. One Walker serves one script: run
 * visits defines, declarations, data segments and routines in turn, and the recursive walkers
 * below it append to out_. A stack of scopes decides what is local; it is empty outside routines,
 * so names there are taken as global. Since a local counts from its declaration on, the walk has
 * to follow the order of the text.
 */
#include "check/References.h"

#include "check/Builtins.h"
#include "check/NameTable.h"

#include <algorithm>
#include <string>

namespace brackwell::check {

namespace {

using namespace syntax;

std::string quoted(std::string_view name) { return "'" + std::string(name) + "'"; }

class Walker {
public:
    explicit Walker(Findings& problems) : problems_(problems) {}

    std::vector<Reference> run(const Script& script)
    {
        // Each kind of item is walked in turn, and the uses within each come
        // in the order of the text. They go in text order as a whole, so
        // that a name wrong at every use is reported at its first.
        std::vector<size_t> runs;
        for (const Define& d : script.defines) {
            // The flag is copied into the uses recorded meanwhile, which lets the resolver hold a
            // define's value to stricter rules.
            inDefine_ = true;
            expression(*d.value);
            inDefine_ = false;
        }
        runs.push_back(out_.size());
        for (const Declaration& d : script.declarations)
            declaration(d);
        runs.push_back(out_.size());
        for (const DataSegment& segment : script.data)
            for (const ExprPtr& byte : segment.bytes)
                expression(*byte);
        runs.push_back(out_.size());
        for (const Routine& r : script.routines)
            routine(r);
        const auto earlier = [](const Reference& a, const Reference& b) {
            return a.at->line != b.at->line ? a.at->line < b.at->line : a.at->column < b.at->column;
        };
        // runs now holds four ends, and the loop merges the sorted front with the next run three
        // times. With ends 2, 5, 5, 9 it merges 0-2 with 2-5, then an empty run, then 5-9.
        runs.push_back(out_.size());
        for (size_t i = 0; i + 1 < runs.size(); ++i)
            std::inplace_merge(out_.begin(), out_.begin() + static_cast<long>(runs[i]),
                               out_.begin() + static_cast<long>(runs[i + 1]), earlier);
        // A linear check, so that the full sort is paid for only when uses are still out of order.
        if (!std::is_sorted(out_.begin(), out_.end(), earlier))
            std::stable_sort(out_.begin(), out_.end(), earlier);
        // out_ is a member and would be copied without the move; the walker is spent afterwards.
        return std::move(out_);
    }

private:
    // Keeps a scope open for its own lifetime, so that the early returns in statement close it
    // too.
    struct Scope {
        Walker& w;
        explicit Scope(Walker& walker) : w(walker) { w.scopes_.emplace_back(); }
        ~Scope() { w.scopes_.pop_back(); }
    };

    void report(const Node& at, std::string message, std::string_view name) { problems_.add(at, std::move(message), name); }

    bool isLocal(std::string_view name) const
    {
        for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope)
            for (std::string_view local : *scope)
                if (sameName(local, name))
                    return true;
        return false;
    }

    void use(const Expr& at, Reference::Use kind, int arguments = 0)
    {
        out_.push_back({&at, arguments, kind, inCombo_, inDefine_});
    }

    void routine(const Routine& r)
    {
        // Parameters and the body's outermost locals share this one scope, because the statements
        // of the body are walked directly and not through its Block, which would open a second
        // one.
        Scope scope(*this);
        scopes_.back().reserve(r.parameters.size());
        for (const Token& parameter : r.parameters)
            scopes_.back().push_back(parameter.text);
        inCombo_ = r.kind == Routine::Combo;
        statements(r.body->body);
        inCombo_ = false;
    }

    void statements(const List<StmtPtr>& body)
    {
        for (const StmtPtr& s : body)
            statement(*s);
    }

    // Takes the parts of a node that may be null, such as the value of a plain return or the size
    // in [].
    void optional(const ExprPtr& e)
    {
        if (e)
            expression(*e);
    }

    void statement(const Stmt& s)
    {
        switch (s.kind) {
        case Stmt::Block: {
            Scope scope(*this);
            statements(s.body);
            return;
        }
        case Stmt::For: {
            // Opened before the start statement, so that a variable declared there is known to the
            // condition, step and body, and gone after the loop.
            Scope scope(*this);
            if (s.start)
                statement(*s.start);
            optional(s.expr);
            optional(s.step);
            statements(s.body);
            return;
        }
        case Stmt::If:
            for (size_t i = 0; i < s.body.size(); ++i) {
                // With two conditions and three bodies, the third pass finds no condition left:
                // that body is the else.
                if (i < s.conditions.size())
                    expression(*s.conditions[i]);
                statement(*s.body[i]);
            }
            return;
        // The body comes first, as in the text. Locals of a braced body are out of scope again
        // when the condition is walked.
        case Stmt::DoWhile:
            statements(s.body);
            optional(s.expr);
            return;
        case Stmt::Local:
            declaration(*s.declaration);
            return;
        default:
            optional(s.expr);
            optional(s.step);
            statements(s.body);
            return;
        }
    }

    void declaration(const Declaration& d)
    {
        for (const Declarator& name : d.names) {
            // The name enters the scope before its sizes and start value are walked, so inside a
            // block the second a of 'int a = a;' is local.
            if (!scopes_.empty())
                scopes_.back().push_back(name.name);
            for (const ExprPtr& size : name.dimensions)
                optional(size);
            if (name.start)
                initialiser(*name.start);
        }
    }

    void initialiser(const Initialiser& init)
    {
        optional(init.value);
        for (const Initialiser& item : init.items)
            initialiser(item);
    }

    void expression(const Expr& e)
    {
        switch (e.kind) {
        case Expr::Name:
            if (!isLocal(e.text))
                use(e, Reference::Value);
            return;
        case Expr::Call:
            call(e);
            return;
        default:
            for (const ExprPtr& kid : e.kids)
                expression(*kid);
            return;
        }
    }

    void call(const Expr& e)
    {
        const bool local = isLocal(e.text);
        // A local variable hides a combo function of the same name; its arguments are then walked
        // as plain expressions.
        const bool namesCombo = !local && isComboFunction(e.text);
        // The call's name stands before its arguments.
        if (!local)
            use(e, Reference::Call, static_cast<int>(e.kids.size()));
        for (size_t i = 0; i < e.kids.size(); ++i) {
            if (i == 0 && namesCombo)
                comboArgument(e, e.kid(0));
            else
                expression(e.kid(i));
        }
        if (local)
            report(e, quoted(e.text) + " is not a function", e.text);
    }

    void comboArgument(const Expr& function, const Expr& argument)
    {
        if (argument.kind == Expr::Name) {
            if (isLocal(argument.text))
                report(argument, quoted(argument.text) + " is not a combo", argument.text);
            else
                use(argument, Reference::ComboName);
            return;
        }
        // Walked although the call is reported, so that names inside the argument are still
        // resolved.
        expression(argument);
        report(argument, quoted(function.text) + " expects the name of a combo", function.text);
    }

    Findings& problems_;
    std::vector<Reference> out_;
    std::vector<std::vector<std::string_view>> scopes_;
    bool inCombo_ = false;
    bool inDefine_ = false;
};

} // namespace

std::vector<Reference> references(const Script& script, Findings& problems)
{
    return Walker(problems).run(script);
}

} // namespace brackwell::check

/*
 * Turns a script's text into its tree and a sorted, limited list of problems. readScript drives
 * this: the parser builds the tree, Resolver adds the problems about names, and Findings::list
 * puts them all in text order and cuts the list to length. Resolver enters the script's globals in
 * one table before it looks at a use, because a name may be used ahead of its declaration. A table
 * entry holds what a name means as code, as data and to the device, and the script's own
 * declarations win over the device's.
 */
#include "check/ScriptCheck.h"

#include "check/Builtins.h"
#include "check/Lexer.h"
#include "check/NameTable.h"
#include "check/Parser.h"
#include "check/Reading.h"
#include "check/References.h"

#include <algorithm>
#include <string>
#include <utility>

namespace brackwell {

namespace {

using namespace check;

std::string quoted(std::string_view name) { return "'" + std::string(name) + "'"; }

// For a function f that expects 1 and is given 3, the text is: 'f' takes 1 argument, not 3.
std::string argumentCount(std::string_view name, int expected, int given)
{
    const std::string takes = expected == 0   ? "no arguments"
                              : expected == 1 ? "1 argument"
                                              : std::to_string(expected) + " arguments";
    return quoted(name) + " takes " + takes + ", not " + std::to_string(given);
}

// Resolves the uses of names against the declarations of the whole script
// and the device's own names.
class Resolver {
public:
    Resolver(const syntax::Script& script, Findings& problems) : script_(script), problems_(problems) {}

    void run()
    {
        declareAll();
        // Starts at the second segment, so none or one passes; each further one is reported and
        // points back to the first.
        for (size_t i = 1; i < script_.data.size(); ++i)
            problems_.add(script_.data[i], "a script holds one data segment; the first is at line " +
                                               std::to_string(script_.data.front().line),
                          "data", script_.data.front().line);
        // The whole tree is walked before the first use is resolved. The uses come in text order,
        // which is what makes the problem kept for a repeated wrong name the one at its first use.
        for (const Reference& use : references(script_, problems_))
            resolve(use);
    }

private:
    // What a name stands for: its declaration as code (function, combo,
    // block) or as data (variable, constant, define), or the device's
    // meaning, looked up once per name.
    struct Meaning {
        const syntax::Global* code = nullptr;
        const syntax::Global* data = nullptr;
        const Builtin* builtin = nullptr;
        bool reported = false;  // a name wrong at every use is reported once
    };

    // A problem about the name a use names.
    void report(const Reference& use, std::string message) { problems_.add(*use.at, std::move(message), use.name()); }

    void undeclared(const Reference& use)
    {
        // Built by hand instead of through report, because the undeclared flag has to be set
        // before the problem is added.
        Problem p{use.at->line, use.at->column, quoted(use.name()) + " is not declared", std::string(use.name())};
        p.undeclared = true;
        problems_.add(std::move(p));
    }

    void declareAll()
    {
        names_.reserve(script_.globals.size());
        for (const syntax::Global& d : script_.globals) {
            Meaning& m = names_[d.name];
            // A reference to the pointer, so that filling the slot below writes into the table
            // entry.
            const syntax::Global*& slot = d.isCode() ? m.code : m.data;
            // Variables, functions and combos share one set of names: a
            // name declared as both is declared twice.
            const syntax::Global* earlier = slot ? slot : (d.isCode() ? m.data : m.code);
            // The first declaration of each sort takes its slot even when the name clashes with
            // the other sort. After a variable a, a function a is reported as declared twice, yet
            // a call of a still resolves to that function and gets its arguments counted.
            if (!slot)
                slot = &d;
            if (!earlier)
                continue;
            const std::string first = std::to_string(earlier->line);
            if (d.kind == syntax::Global::Block)
                problems_.add(d, "a script holds one '" + std::string(d.name) + "' block; the first is at line " + first,
                              d.name, earlier->line);
            else
                problems_.add(d, quoted(d.name) + " is declared twice; the first declaration is at line " + first,
                              d.name, earlier->line);
        }
    }

    Meaning& meaning(std::string_view name)
    {
        // Names the script declares are in the table already, so their builtin stays null; the
        // device's names are searched just for the others.
        auto [m, fresh] = names_.tryEmplace(name);
        if (fresh)
            m->builtin = findBuiltin(name);
        return *m;
    }

    void resolve(const Reference& use)
    {
        Meaning& m = meaning(use.name());
        const syntax::Global* code = m.code;
        // Any declaration in the script hides the device's meaning, even one that does not suit
        // the use: calling a variable named like a device function is reported as not a function.
        const Builtin* builtin = code || m.data ? nullptr : m.builtin;
        if (!code && !m.data && !builtin) {
            if (!std::exchange(m.reported, true))
                undeclared(use);
            return;
        }
        // Ends the matter for this use, so that a call in a define's value gets this one problem
        // and not another about its arguments.
        if (use.inDefine && !fixedWhenCompiled(use, m)) {
            report(use, quoted(use.name()) + " is not known when the script is compiled: a define's value must be");
            return;
        }
        switch (use.use) {
        case Reference::Value:
            // builtin is null for a name the script declares, so a variable of its own with this
            // prefix is not checked as a slot.
            if (builtin && use.name().starts_with("SPVAR_"))
                checkStorageSlot(use, m);
            break;
        case Reference::Call:
            if (code && code->kind == syntax::Global::Function) {
                if (code->parameters != use.arguments)
                    report(use, argumentCount(use.name(), code->parameters, use.arguments));
            } else if (builtin && builtin->kind != Builtin::Constant) {
                // At most one problem per call: whether it stands in a combo is looked at only
                // when the number of arguments is right.
                if (builtin->arguments != use.arguments)
                    report(use, argumentCount(use.name(), builtin->arguments, use.arguments));
                else if (builtin->onlyInCombo && !use.inCombo)
                    report(use, quoted(use.name()) + " stands only in a combo");
            } else {
                report(use, quoted(use.name()) + " is not a function");
            }
            break;
        case Reference::ComboName:
            // Variables and device names have no code meaning and end here as well.
            if (!code || code->kind != syntax::Global::Combo)
                report(use, quoted(use.name()) + " is not a combo");
            break;
        }
    }

    // A define names a value fixed when the script is compiled: numbers, the
    // device's constants, other defines and constants; not a variable, nor
    // what a function gives.
    static bool fixedWhenCompiled(const Reference& use, const Meaning& m)
    {
        if (use.use != Reference::Value)
            return false;
        // Data is asked before code, so a name declared both as a constant and as a function
        // passes by its constant.
        if (m.data)
            return m.data->kind != syntax::Global::Variable;
        return !m.code && m.builtin && m.builtin->kind == Builtin::Constant;
    }

    void checkStorageSlot(const Reference& use, Meaning& m)
    {
        const int slot = storageSlot(use.name());
        // The order of the two tests matters: a slot in range returns before reported is touched,
        // while a wrong one sets it at the first use and returns here at later ones.
        if ((slot >= 1 && slot <= kStorageSlots) || std::exchange(m.reported, true))
            return;
        const std::string range = "SPVAR_1 to SPVAR_" + std::to_string(kStorageSlots);
        if (slot > kStorageSlots)
            report(use, quoted(use.name()) + " is beyond the device's storage slots, " + range);
        else
            report(use, quoted(use.name()) + " is not a storage slot; the device has " + range);
    }

    const syntax::Script& script_;
    Findings& problems_;
    NameTable<Meaning> names_;
};


} // namespace

std::string joinedLines(const std::vector<std::string>& lines)
{
    // One more per line for its break: "a" and "bc" need 2 + 3 = 5 characters.
    size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 1;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

namespace check {

// Callable only on findings that are given up, since the kept problems are moved out into the
// result.
std::vector<Problem> Findings::list() &&
{
    // Stable, so that problems at the same place stay in the order they were found.
    std::stable_sort(kept_.begin(), kept_.end(), [](const Problem& a, const Problem& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    const size_t total = count();
    if (total <= kMaxProblems)
        return std::move(kept_);
    const size_t more = total - kMaxProblems;
    // With 1003 problems in total, 1000 stay as they are and one further entry gets the message "3
    // more problems are not listed".
    kept_.resize(kMaxProblems + 1);
    kept_.back().message = std::to_string(more) + (more == 1 ? " more problem is" : " more problems are") + " not listed";
    return std::move(kept_);
}

} // namespace check

ScriptReading readScript(std::string_view text)
{
    ScriptReading reading;
    Findings findings;
    reading.tree = parse(text, findings);
    Resolver(reading.tree, findings).run();
    // Taken last, because it consumes the findings that both the parser and Resolver add to.
    reading.problems = std::move(findings).list();
    return reading;
}

bool declaresGlobally(const std::vector<std::string>& lines, std::string_view name)
{
    // Held in a variable of its own, declared before the reading, because the tree's names point
    // into it until the search is done.
    const std::string text = joinedLines(lines);
    const ScriptReading reading = readScript(text);
    return std::any_of(reading.tree.globals.begin(), reading.tree.globals.end(),
                       [name](const syntax::Global& g) { return g.name == name; });
}

} // namespace brackwell

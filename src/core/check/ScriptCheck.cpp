#include "check/ScriptCheck.h"

#include "check/Builtins.h"
#include "check/Lexer.h"
#include "check/Parser.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

namespace brackwell {

namespace {

using namespace check;

std::string quoted(std::string_view name) { return "'" + std::string(name) + "'"; }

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
    Resolver(const ParsedScript& script, std::vector<Problem>& problems) : script_(script), problems_(problems) {}

    void run()
    {
        declareAll();
        for (size_t i = 1; i < script_.dataSegments.size(); ++i)
            report(script_.dataSegments[i], "a script holds one data segment; the first is at line " +
                                                std::to_string(script_.dataSegments.front().line));
        for (const Reference& use : script_.references)
            resolve(use);
    }

private:
    // What a name stands for: its declaration as code (function, combo,
    // block) or as data (variable, constant, define), or the device's
    // meaning, looked up once per name.
    struct Meaning {
        const Declaration* code = nullptr;
        const Declaration* data = nullptr;
        const Builtin* builtin = nullptr;
        bool reported = false;  // a name wrong at every use is reported once
    };

    template <typename At>
    void report(const At& at, std::string message)
    {
        problems_.push_back({at.line, at.column, std::move(message)});
    }

    void declareAll()
    {
        names_.reserve(script_.globals.size() * 2 + 64);
        for (const Declaration& d : script_.globals) {
            Meaning& m = names_[d.name];
            const Declaration*& slot = d.isCode() ? m.code : m.data;
            // Variables, functions and combos share one set of names: a
            // name declared as both is declared twice.
            const Declaration* earlier = slot ? slot : (d.isCode() ? m.data : m.code);
            if (!slot)
                slot = &d;
            if (!earlier)
                continue;
            const std::string first = std::to_string(earlier->line);
            if (d.kind == Declaration::Block)
                report(d, "a script holds one '" + std::string(d.name) + "' block; the first is at line " + first);
            else
                report(d, quoted(d.name) + " is declared twice; the first declaration is at line " + first);
        }
    }

    Meaning& meaning(std::string_view name)
    {
        auto [it, fresh] = names_.try_emplace(name);
        if (fresh)
            it->second.builtin = findBuiltin(name);
        return it->second;
    }

    void resolve(const Reference& use)
    {
        Meaning& m = meaning(use.name);
        const Declaration* code = m.code;
        const Builtin* builtin = code || m.data ? nullptr : m.builtin;
        if (!code && !m.data && !builtin) {
            if (!std::exchange(m.reported, true))
                report(use, quoted(use.name) + " is not declared");
            return;
        }
        if (use.inDefine && !fixedWhenCompiled(use, m)) {
            report(use, quoted(use.name) + " is not known when the script is compiled: a define's value must be");
            return;
        }
        switch (use.use) {
        case Reference::Value:
            if (builtin && use.name.starts_with("SPVAR_"))
                checkStorageSlot(use, m);
            break;
        case Reference::Call:
            if (code && code->kind == Declaration::Function) {
                if (code->parameters != use.arguments)
                    report(use, argumentCount(use.name, code->parameters, use.arguments));
            } else if (builtin && builtin->kind != Builtin::Constant) {
                if (builtin->arguments != use.arguments)
                    report(use, argumentCount(use.name, builtin->arguments, use.arguments));
                else if (builtin->onlyInCombo && !use.inCombo)
                    report(use, quoted(use.name) + " stands only in a combo");
            } else {
                report(use, quoted(use.name) + " is not a function");
            }
            break;
        case Reference::ComboName:
            if (!code || code->kind != Declaration::Combo)
                report(use, quoted(use.name) + " is not a combo");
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
        if (m.data)
            return m.data->kind != Declaration::Variable;
        return !m.code && m.builtin && m.builtin->kind == Builtin::Constant;
    }

    void checkStorageSlot(const Reference& use, Meaning& m)
    {
        const int slot = storageSlot(use.name);
        if ((slot >= 1 && slot <= kStorageSlots) || std::exchange(m.reported, true))
            return;
        const std::string range = "SPVAR_1 to SPVAR_" + std::to_string(kStorageSlots);
        if (slot > kStorageSlots)
            report(use, quoted(use.name) + " is beyond the device's storage slots, " + range);
        else
            report(use, quoted(use.name) + " is not a storage slot; the device has " + range);
    }

    const ParsedScript& script_;
    std::vector<Problem>& problems_;
    std::unordered_map<std::string_view, Meaning> names_;
};

} // namespace

std::vector<Problem> checkScript(std::string_view text)
{
    std::vector<Problem> problems;
    const std::vector<Token> tokens = tokenize(text, problems);
    const ParsedScript script = parse(tokens, problems);
    Resolver(script, problems).run();
    std::stable_sort(problems.begin(), problems.end(), [](const Problem& a, const Problem& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    return problems;
}

namespace {

std::string joined(const std::vector<std::string>& lines)
{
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

} // namespace

std::vector<Problem> checkScript(const std::vector<std::string>& lines) { return checkScript(joined(lines)); }

bool declaresGlobally(const std::vector<std::string>& lines, std::string_view name)
{
    const std::string text = joined(lines);
    std::vector<Problem> ignored;
    const std::vector<Token> tokens = tokenize(text, ignored);
    const ParsedScript script = parse(tokens, ignored);
    return std::any_of(script.globals.begin(), script.globals.end(),
                       [name](const Declaration& d) { return d.name == name; });
}

} // namespace brackwell

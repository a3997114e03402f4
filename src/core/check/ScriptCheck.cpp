#include "check/ScriptCheck.h"

#include "check/Builtins.h"
#include "check/Lexer.h"
#include "check/Parser.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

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
    using Names = std::unordered_map<std::string_view, const Declaration*>;

    template <typename At>
    void report(const At& at, std::string message)
    {
        problems_.push_back({at.line, at.column, std::move(message)});
    }

    void declareAll()
    {
        for (const Declaration& d : script_.globals) {
            auto [it, fresh] = (d.isCode() ? code_ : data_).emplace(d.name, &d);
            if (fresh)
                continue;
            const std::string first = std::to_string(it->second->line);
            if (d.kind == Declaration::Block)
                report(d, "a script holds one '" + std::string(d.name) + "' block; the first is at line " + first);
            else
                report(d, quoted(d.name) + " is declared twice; the first declaration is at line " + first);
        }
    }

    static const Declaration* find(const Names& names, std::string_view name)
    {
        auto it = names.find(name);
        return it == names.end() ? nullptr : it->second;
    }

    // A name that nothing declares is reported at its first use only.
    void undeclared(const Reference& use)
    {
        if (reported_.insert(use.name).second)
            report(use, quoted(use.name) + " is not declared");
    }

    void resolve(const Reference& use)
    {
        const Declaration* code = find(code_, use.name);
        const Declaration* data = find(data_, use.name);
        const Builtin* builtin = code || data ? nullptr : findBuiltin(use.name);
        if (!code && !data && !builtin) {
            undeclared(use);
            return;
        }
        switch (use.use) {
        case Reference::Value:
            if (builtin && use.name.starts_with("SPVAR_"))
                checkStorageSlot(use);
            break;
        case Reference::Call:
            if (code && code->kind == Declaration::Function) {
                if (code->parameters != use.arguments)
                    report(use, argumentCount(use.name, code->parameters, use.arguments));
            } else if (builtin && builtin->kind != Builtin::Constant) {
                if (builtin->arguments != use.arguments)
                    report(use, argumentCount(use.name, builtin->arguments, use.arguments));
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

    void checkStorageSlot(const Reference& use)
    {
        const int slot = storageSlot(use.name);
        if (slot >= 1 && slot <= kStorageSlots)
            return;
        if (!reported_.insert(use.name).second)
            return;
        const std::string range = "SPVAR_1 to SPVAR_" + std::to_string(kStorageSlots);
        if (slot > kStorageSlots)
            report(use, quoted(use.name) + " is beyond the device's storage slots, " + range);
        else
            report(use, quoted(use.name) + " is not a storage slot; the device has " + range);
    }

    const ParsedScript& script_;
    std::vector<Problem>& problems_;
    Names code_;
    Names data_;
    std::unordered_set<std::string_view> reported_;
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

std::vector<Problem> checkScript(const std::vector<std::string>& lines)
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
    return checkScript(text);
}

} // namespace brackwell

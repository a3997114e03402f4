#include "sim/Compiler.h"

#include "check/Lexer.h"
#include "sim/Codegen.h"
#include "sim/SimErrors.h"
#include "sim/Syntax.h"

#include <algorithm>

namespace brackwell::sim {

namespace {

// Every routine by the place its code begins, so that an instruction can be
// traced to the routine that holds it.
struct RoutineRef {
    int entry;
    Routine* routine;
    bool function;
};

// Finds recursion (which the adapter does not run) and works out how deep
// the stack of values and the chain of calls can grow.
class CallGraph {
public:
    explicit CallGraph(Program& p) : p_(p)
    {
        for (Routine& r : p.functions)
            refs_.push_back({r.entry, &r, true});
        for (Routine& r : p.combos)
            refs_.push_back({r.entry, &r, false});
        for (Routine& r : p.blocks)
            refs_.push_back({r.entry, &r, false});
        std::sort(refs_.begin(), refs_.end(), [](const RoutineRef& a, const RoutineRef& b) { return a.entry < b.entry; });
        for (size_t i = 0; i < refs_.size(); ++i) {
            const int end = i + 1 < refs_.size() ? refs_[i + 1].entry : static_cast<int>(p.code.size());
            for (int pc = refs_[i].entry; pc < end; ++pc)
                if (p.code[static_cast<size_t>(pc)].op == Op::Call)
                    calls_[refs_[i].routine].push_back(p.code[static_cast<size_t>(pc)].a);
        }
    }

    void analyse()
    {
        need_.assign(p_.functions.size(), -1);
        chain_.assign(p_.functions.size(), 0);
        int stack = 0, depth = 0;
        for (const RoutineRef& r : refs_) {
            if (r.function)
                continue;
            int deepest = 0, longest = 0;
            for (int callee : calls_[r.routine]) {
                deepest = std::max(deepest, need(callee));
                longest = std::max(longest, chain_[static_cast<size_t>(callee)]);
            }
            stack = std::max(stack, r.routine->stackDepth + deepest);
            depth = std::max(depth, longest);
        }
        p_.stackSize = stack + 1;
        p_.callDepth = depth + 1;
    }

private:
    // The stack a call of function f may need, with everything it calls.
    int need(int f)
    {
        const auto i = static_cast<size_t>(f);
        if (need_[i] >= 0)
            return need_[i];
        if (std::find(open_.begin(), open_.end(), f) != open_.end())
            recursion(f);
        open_.push_back(f);
        int deepest = 0, longest = 0;
        for (int callee : calls_[&p_.functions[i]]) {
            deepest = std::max(deepest, need(callee));
            longest = std::max(longest, chain_[static_cast<size_t>(callee)]);
        }
        open_.pop_back();
        chain_[i] = longest + 1;
        return need_[i] = p_.functions[i].stackDepth + deepest;
    }

    [[noreturn]] void recursion(int f)
    {
        const Routine& r = p_.functions[static_cast<size_t>(f)];
        std::string through;
        for (auto it = std::find(open_.begin(), open_.end(), f) + 1; it != open_.end(); ++it)
            through += (through.empty() ? " through '" : "', '") + p_.functions[static_cast<size_t>(*it)].name;
        if (!through.empty())
            through += "'";
        throw rejectedAt(r.line, 1, "'" + r.name + "' calls itself" + through +
                                        ": the simulated adapter runs no recursion");
    }

    Program& p_;
    std::vector<RoutineRef> refs_;
    std::unordered_map<const Routine*, std::vector<int>> calls_;
    std::vector<int> need_;
    std::vector<int> chain_;
    std::vector<int> open_;
};

} // namespace

std::shared_ptr<const Program> compileScript(std::string_view text)
{
    std::vector<Problem> problems = checkScript(text);
    if (!problems.empty())
        throw ScriptRejected(std::move(problems));
    const std::vector<check::Token> tokens = check::tokenize(text, problems);
    const syntax::Script script = syntax::read(tokens);
    auto program = std::make_shared<Program>();
    codegen::Codegen(script, *program).run();
    CallGraph(*program).analyse();
    return program;
}

} // namespace brackwell::sim

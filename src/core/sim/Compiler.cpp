#include "sim/Compiler.h"

#include "check/Reading.h"
#include "sim/Codegen.h"
#include "sim/SimErrors.h"

#include <algorithm>

namespace brackwell::sim {

namespace {

// Every routine by the place its code begins, so that an instruction can be
// traced to the routine that holds it.
struct RoutineRef {
    int entry;
    const Routine* routine;
};

// Finds recursion (which the adapter does not run) and works out how deep
// the stack of values and the chain of calls can grow. Functions call
// functions; combos call functions and, with call(), combos.
class CallGraph {
public:
    explicit CallGraph(Program& p) : p_(p)
    {
        for (const auto* routines : {&p.functions, &p.combos, &p.blocks})
            for (const Routine& r : *routines)
                refs_.push_back({r.entry, &r});
        std::sort(refs_.begin(), refs_.end(), [](const RoutineRef& a, const RoutineRef& b) { return a.entry < b.entry; });
        for (size_t i = 0; i < refs_.size(); ++i) {
            const int end = i + 1 < refs_.size() ? refs_[i + 1].entry : static_cast<int>(p.code.size());
            for (int pc = refs_[i].entry; pc < end; ++pc) {
                const Instruction& in = p.code[static_cast<size_t>(pc)];
                if (in.op == Op::Call)
                    calls_[refs_[i].routine].push_back(&p.functions[static_cast<size_t>(in.a)]);
                else if (in.op == Op::ComboCall)
                    calls_[refs_[i].routine].push_back(&p.combos[static_cast<size_t>(in.a)]);
            }
        }
    }

    // Every combo and block is where a run of the machine begins.
    void analyse()
    {
        int stack = 0, depth = 0;
        for (const auto* routines : {&p_.combos, &p_.blocks})
            for (const Routine& r : *routines) {
                const Need n = need(&r);
                stack = std::max(stack, n.stack);
                depth = std::max(depth, n.calls);
            }
        p_.stackSize = stack + 1;
        p_.callDepth = depth + 1;
    }

private:
    // What a run of a routine may need, with everything it calls: places on
    // the stack of values and calls open at once below it.
    struct Need {
        int stack = 0;
        int calls = 0;
    };

    // Worked out for each routine after everything it calls, with a stack
    // of our own: a chain of functions each calling the next is as long as
    // the script makes it.
    Need need(const Routine* start)
    {
        struct Visit {
            const Routine* routine;
            size_t next = 0;
            Need deepest{};
        };
        std::vector<Visit> stack;
        const auto enter = [&](const Routine* r) {
            if (std::find(open_.begin(), open_.end(), r) != open_.end())
                recursion(r);
            open_.push_back(r);
            stack.push_back({r});
        };
        if (const auto known = needs_.find(start); known != needs_.end())
            return known->second;
        enter(start);
        for (;;) {
            Visit& top = stack.back();
            const std::vector<const Routine*>& callees = calls_[top.routine];
            if (top.next < callees.size()) {
                const Routine* callee = callees[top.next++];
                if (const auto known = needs_.find(callee); known != needs_.end())
                    top.deepest = deeper(top.deepest, known->second);
                else
                    enter(callee);
                continue;
            }
            Need done = top.deepest;
            done.stack += top.routine->stackDepth;
            needs_[top.routine] = done;
            open_.pop_back();
            stack.pop_back();
            if (stack.empty())
                return done;
            stack.back().deepest = deeper(stack.back().deepest, done);
        }
    }

    // What a routine needs with one more callee below it.
    static Need deeper(Need so_far, Need callee)
    {
        return {std::max(so_far.stack, callee.stack), std::max(so_far.calls, callee.calls + 1)};
    }

    [[noreturn]] void recursion(const Routine* r)
    {
        std::string through;
        for (auto it = std::find(open_.begin(), open_.end(), r) + 1; it != open_.end(); ++it)
            through += (through.empty() ? " through '" : "', '") + (*it)->name;
        if (!through.empty())
            through += "'";
        throw rejectedAt(r->line, 1, "'" + r->name + "' calls itself" + through + ": the adapter runs no recursion");
    }

    Program& p_;
    std::vector<RoutineRef> refs_;
    std::unordered_map<const Routine*, std::vector<const Routine*>> calls_;
    std::unordered_map<const Routine*, Need> needs_;
    std::vector<const Routine*> open_;
};

} // namespace

std::shared_ptr<const Program> compileScript(std::string_view text)
{
    ScriptReading reading = readScript(text);
    if (!reading.problems.empty())
        throw ScriptRejected(std::move(reading.problems));
    auto program = std::make_shared<Program>();
    codegen::Codegen(reading.tree, *program).run();
    CallGraph(*program).analyse();
    return program;
}

} // namespace brackwell::sim

namespace brackwell {

std::vector<Problem> checkScript(std::string_view text)
{
    try {
        sim::compileScript(text);
    } catch (const sim::ScriptRejected& e) {
        return e.problems();
    }
    return {};
}

std::vector<Problem> checkScript(const std::vector<std::string>& lines) { return checkScript(joinedLines(lines)); }

} // namespace brackwell

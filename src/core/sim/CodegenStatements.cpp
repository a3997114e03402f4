/*
 * Compiles a script's statements into the instructions of program_. run() enters names and globals
 * first, then routine() compiles one routine after another, with block() and statement() walking
 * its tree and value(), effect() and jumpUnless() taking the expressions. Code is appended in
 * order, so a jump forward is emitted without its target and patched once the target is reached.
 */
#include "sim/Codegen.h"

#include "sim/SimErrors.h"

#include <algorithm>

namespace brackwell::sim::codegen {

namespace {

using syntax::Expr;
using syntax::Stmt;

// The stack effect of each instruction, for sizing the stack of values.
int stackEffect(Op op, int32_t b)
{
    // Calls take their b arguments off the stack and leave one result: b = 3 gives 1 - 3 = -2. An
    // instruction left to the default must not change the depth, or stackDepth comes out wrong.
    switch (op) {
    case Op::Push: case Op::Dup: case Op::Load: case Op::IncLoad: case Op::LoadInc: case Op::ComboRunning:
    case Op::ComboCall:  // the called combo's value, as a function's
        return 1;
    case Op::Pop: case Op::Store: case Op::JumpIfNot: case Op::JumpIf: case Op::Wait: case Op::Return:
    case Op::StoreAtKeep:
    case Op::Add: case Op::Sub: case Op::Mul: case Op::Div: case Op::Mod: case Op::Shl: case Op::Shr:
    case Op::Lt: case Op::Le: case Op::Gt: case Op::Ge: case Op::Eq: case Op::Ne:
    case Op::BitAnd: case Op::BitXor: case Op::BitOr:
        return -1;
    case Op::StoreAt:
        return -2;
    case Op::Call: case Op::Device:
        return 1 - b;
    default:
        return 0;
    }
}

} // namespace

int Codegen::emit(Op op, int32_t a, int32_t b)
{
    // The instruction takes b before a, the reverse of emit's own parameters.
    program_.code.push_back({op, b, a});
    program_.lines.push_back(line_);
    // Depth is added up in the order of emission, not along jumps, so paths that meet must meet at
    // equal depth.
    depth_ += stackEffect(op, b);
    maxDepth_ = std::max(maxDepth_, depth_);
    return here() - 1;
}

void Codegen::patchAll(JumpList& list, int target)
{
    for (int at : list.jumps)
        patch(at, target);
    list.jumps.clear();
}

int Codegen::newLocal(int size, const syntax::Node& at)
{
    // A local's place is fixed at compile time, so two open calls of one routine would share it;
    // CallGraph refuses such recursion. Closing a scope drops the name but does not give back the
    // place.
    return claimMemory(size, at);
}

void Codegen::routine(const syntax::Routine& r)
{
    // The reference is used until the stack depth is stored at the end, so these tables must not
    // grow while a routine is compiled.
    Routine& compiled = r.kind == syntax::Routine::Function ? program_.functions[functions_.at(r.name)]
                        : r.kind == syntax::Routine::Combo  ? program_.combos[combos_.at(r.name)]
                        : program_.blocks[static_cast<size_t>(r.kind == syntax::Routine::Init ? program_.init
                                                                                              : program_.main)];
    routine_ = &r;
    depth_ = maxDepth_ = 0;
    scopes_.emplace_back().reserve(r.parameters.size());
    compiled.firstParameter = program_.memorySize;
    for (const check::Token& parameter : r.parameters) {
        DataSymbol& s = scopes_.back()[parameter.text];
        s.place = newLocal(1, r);
        s.resolved = true;
    }
    // CallGraph takes the code from one entry up to the next as one routine's, so a routine's code
    // must stay in one piece.
    compiled.entry = here();
    setLine(r);
    block(r.body->body);
    line_ = r.body->line;
    // A routine that runs off its end returns 0. This is emitted even after a return of its own,
    // since nothing here works out whether the end can be reached.
    emit(Op::Push, 0);
    emit(Op::Return);
    scopes_.pop_back();
    compiled.stackDepth = maxDepth_;
}

void Codegen::block(const syntax::List<syntax::StmtPtr>& body)
{
    scopes_.emplace_back();
    for (const syntax::StmtPtr& s : body)
        statement(*s);
    scopes_.pop_back();
}

void Codegen::statement(const Stmt& s)
{
    setLine(s);
    switch (s.kind) {
    case Stmt::Expression:
        if (!comboStatement(*s.expr))
            effect(*s.expr);
        break;
    case Stmt::Block: block(s.body); break;
    case Stmt::If: ifStatement(s); break;
    case Stmt::While: whileStatement(s); break;
    case Stmt::DoWhile: doStatement(s); break;
    case Stmt::For: forStatement(s); break;
    case Stmt::Return:
        if (s.expr)
            value(*s.expr);
        else
            emit(Op::Push, 0);
        emit(Op::Return);
        break;
    case Stmt::Break: jumpOut(s, breaks_, "break"); break;
    case Stmt::Continue: jumpOut(s, continues_, "continue"); break;
    case Stmt::Local: local(*s.declaration); break;
    case Stmt::Empty: break;
    }
}

void Codegen::jumpOut(const Stmt& s, std::vector<JumpList*>& targets, std::string_view word)
{
    if (targets.empty())
        reject(s, "'" + std::string(word) + "' stands outside every loop");
    JumpList& t = *targets.back();
    // A while loop knows where continue goes before its body is compiled, say 12, and gets Loop
    // 12. Other targets still lie ahead, so their Jump is noted for patching.
    if (t.back >= 0)
        emit(Op::Loop, t.back);
    else
        t.jumps.push_back(emit(Op::Jump));
}

void Codegen::loopBody(const Stmt& body, JumpList& out, JumpList& again)
{
    // These point to the caller's own variables, innermost loop last, and must be popped before
    // the caller returns.
    breaks_.push_back(&out);
    continues_.push_back(&again);
    statement(body);
    breaks_.pop_back();
    continues_.pop_back();
}

// if ... else if ... else: each condition in turn, the first that holds
// runs its statement and jumps past the rest.
void Codegen::ifStatement(const Stmt& s)
{
    std::vector<int> done;
    for (size_t i = 0; i < s.conditions.size(); ++i) {
        setLine(*s.conditions[i]);
        std::vector<int> otherwise;
        jumpUnless(*s.conditions[i], otherwise);
        statement(*s.body[i]);
        // The last statement falls through to the end. Two conditions with an else make three
        // bodies, so both conditional ones jump; without the else only the first does.
        if (i + 1 < s.body.size())
            done.push_back(emit(Op::Jump));
        for (int at : otherwise)
            patch(at, here());
    }
    if (s.hasElse())
        statement(*s.body.back());
    for (int at : done)
        patch(at, here());
}

// Loops go back with Loop, which the machine counts, so that a loop without
// end stops the script instead of the program.
void Codegen::whileStatement(const Stmt& s)
{
    const int top = here();
    JumpList out, again{{}, top};
    jumpUnless(*s.expr, out.jumps);
    loopBody(*s.body[0], out, again);
    // The body has moved line_ on, but the jump back belongs to the loop's own line.
    setLine(s);
    emit(Op::Loop, top);
    patchAll(out, here());
}

void Codegen::doStatement(const Stmt& s)
{
    const int top = here();
    JumpList out, again;
    loopBody(*s.body[0], out, again);
    // continue must land on the test, so its jumps are patched before the test is compiled.
    patchAll(again, here());
    setLine(s);
    jumpUnless(*s.expr, out.jumps);
    emit(Op::Loop, top);
    patchAll(out, here());
}

void Codegen::forStatement(const Stmt& s)
{
    scopes_.emplace_back();
    if (s.start)
        statement(*s.start);
    const int top = here();
    JumpList out, again;
    if (s.expr)
        jumpUnless(*s.expr, out.jumps);
    loopBody(*s.body[0], out, again);
    // continue lands on the step, so that the loop still advances.
    patchAll(again, here());
    setLine(s);
    if (s.step)
        effect(*s.step);
    emit(Op::Loop, top);
    patchAll(out, here());
    scopes_.pop_back();
}

// A local variable gets a place of its own and its start value each time
// its declaration runs; one without a start value starts at 0.
void Codegen::local(const syntax::Declaration& d)
{
    for (const syntax::Declarator& name : d.names) {
        DataSymbol s;
        s.declaration = &d;
        s.declarator = &name;
        s.kind = declaredKind(d, name);
        resolveDeclared(s);
        s.resolved = true;
        if (s.kind == DataSymbol::Variable) {
            s.place = newLocal(s.size, name);
            emit(Op::Clear, s.place, s.size);
            if (name.start && !name.start->braced) {
                value(*name.start->value);
                emit(Op::Store, s.place);
            } else if (name.start) {
                const std::vector<int32_t> start = startValues(name, s);
                for (size_t i = 0; i < start.size(); ++i) {
                    // Clear has already set the zeros: {5, 0, 7} at place 20 stores 5 at 20 and 7
                    // at 22.
                    if (start[i] == 0)
                        continue;
                    emit(Op::Push, start[i]);
                    emit(Op::Store, s.place + static_cast<int>(i));
                }
            }
        }
        // Entered after the start value is compiled, so the variable's own name is not yet in this
        // scope while that value is worked out.
        scopes_.back()[name.name] = s;
    }
}

// wait and call let cycles pass inside the combo, which only a combo's own
// statements can do. call gives no value to use: it stands as a statement.
bool Codegen::comboStatement(const Expr& e)
{
    if (e.kind != Expr::Call || (e.text != "wait" && e.text != "call") || functions_.contains(e.text))
        return false;
    if (routine_->kind != syntax::Routine::Combo)
        reject(e, "'" + std::string(e.text) + "' stands only in a combo");
    if (e.text == "wait") {
        value(*e.kids.at(0));
        emit(Op::Wait);
    } else {
        comboCall(e, Op::ComboCall);
        // ComboCall leaves a value as a function does, and a statement must end with the stack as
        // it began.
        emit(Op::Pop);
    }
    return true;
}

void Codegen::run()
{
    // Names come first so that a routine can call one further down: a call holds the function's
    // place in the table, which is known before its code is.
    registerNames();
    placeGlobals();
    for (const syntax::Routine& r : script_.routines)
        routine(r);
}

} // namespace brackwell::sim::codegen

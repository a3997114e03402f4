#include "sim/Codegen.h"

// Conditions of if, while, for, do and ?: compiled into jumps: a && b jumps
// away at the first part that fails instead of working out 1 or 0 first,
// and a plain variable is tested where it lies.
namespace brackwell::sim::codegen {

namespace {

using syntax::Expr;

bool isChainOf(const Expr& e, check::Sym op) { return e.kind == Expr::Chain && e.ops().front() == op.id; }
bool isNot(const Expr& e) { return e.kind == Expr::Unary && e.op == check::Sym("!").id; }

} // namespace

// Jumps to a target (added to `targets`) when the condition's truth is
// `wanted`, and falls through otherwise. && and || leave at the first part
// that decides; a not turns the sense round.
void Codegen::jumpWhen(const Expr& e, bool wanted, std::vector<int>& targets)
{
    if (const auto c = constant(e)) {
        if ((*c != 0) == wanted)
            targets.push_back(emit(Op::Jump));
        return;
    }
    constexpr check::Sym kAnd("&&"), kOr("||");
    if (isNot(e)) {
        jumpWhen(e.kid(), !wanted, targets);
    } else if (isChainOf(e, wanted ? kOr : kAnd)) {
        // Any part with the wanted truth decides.
        for (const syntax::ExprPtr& part : e.kids)
            jumpWhen(*part, wanted, targets);
    } else if (isChainOf(e, wanted ? kAnd : kOr)) {
        // Every part must have it: a part without it goes past the jump.
        std::vector<int> past;
        for (size_t i = 0; i + 1 < e.kids.size(); ++i)
            jumpWhen(e.kid(i), !wanted, past);
        jumpWhen(*e.kids.back(), wanted, targets);
        for (int at : past)
            patch(at, here());
    } else if (const DataSymbol* v = plainVariable(e)) {
        targets.push_back(emit(wanted ? Op::JumpIfAt : Op::JumpIfNotAt, 0, v->place));
    } else {
        computed(e);
        targets.push_back(emit(wanted ? Op::JumpIf : Op::JumpIfNot));
    }
}

// The variable an expression names, when it is one held in a place.
const DataSymbol* Codegen::plainVariable(const Expr& e)
{
    if (e.kind != Expr::Name)
        return nullptr;
    const DataSymbol* s = findData(e.text);
    return s && s->kind == DataSymbol::Variable ? s : nullptr;
}

} // namespace brackwell::sim::codegen

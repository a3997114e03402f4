#include "sim/Codegen.h"

// Conditions of if, while, for, do and ?: compiled into jumps: a && b jumps
// away at the first part that fails instead of working out 1 or 0 first,
// and a plain variable is tested where it lies.
namespace brackwell::sim::codegen {

namespace {

using syntax::Expr;

bool isChainOf(const Expr& e, check::Sym op) { return e.kind == Expr::Chain && e.ops.front() == op.id; }
bool isNot(const Expr& e) { return e.kind == Expr::Unary && e.op == check::Sym("!").id; }

} // namespace

void Codegen::jumpUnless(const Expr& e, std::vector<int>& whenFalse)
{
    if (const auto c = constant(e)) {
        if (*c == 0)
            whenFalse.push_back(emit(Op::Jump));
        return;
    }
    if (isNot(e)) {
        jumpIf(e.kid(), whenFalse);
    } else if (isChainOf(e, "&&")) {
        for (const syntax::ExprPtr& part : e.kids)
            jumpUnless(*part, whenFalse);
    } else if (isChainOf(e, "||")) {
        std::vector<int> whenTrue;
        for (size_t i = 0; i + 1 < e.kids.size(); ++i)
            jumpIf(e.kid(i), whenTrue);
        jumpUnless(*e.kids.back(), whenFalse);
        for (int at : whenTrue)
            patch(at, here());
    } else if (const DataSymbol* v = plainVariable(e)) {
        whenFalse.push_back(emit(Op::JumpIfNotAt, 0, v->place));
    } else {
        value(e);
        whenFalse.push_back(emit(Op::JumpIfNot));
    }
}

void Codegen::jumpIf(const Expr& e, std::vector<int>& whenTrue)
{
    if (const auto c = constant(e)) {
        if (*c != 0)
            whenTrue.push_back(emit(Op::Jump));
        return;
    }
    if (isNot(e)) {
        jumpUnless(e.kid(), whenTrue);
    } else if (isChainOf(e, "||")) {
        for (const syntax::ExprPtr& part : e.kids)
            jumpIf(*part, whenTrue);
    } else if (isChainOf(e, "&&")) {
        std::vector<int> whenFalse;
        for (size_t i = 0; i + 1 < e.kids.size(); ++i)
            jumpUnless(e.kid(i), whenFalse);
        jumpIf(*e.kids.back(), whenTrue);
        for (int at : whenFalse)
            patch(at, here());
    } else if (const DataSymbol* v = plainVariable(e)) {
        whenTrue.push_back(emit(Op::JumpIfAt, 0, v->place));
    } else {
        value(e);
        whenTrue.push_back(emit(Op::JumpIf));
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

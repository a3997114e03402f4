#include "sim/Codegen.h"

#include "sim/Arithmetic.h"
#include "sim/SimErrors.h"

namespace brackwell::sim::codegen {

namespace {

using syntax::Expr;

std::string quoted(std::string_view name) { return "'" + std::string(name) + "'"; }

bool isSymbol(const Expr& e, check::Sym s) { return e.op == s.id; }

// The operator of a compound assignment: "+=" gives "+".
uint8_t operatorOfAssignment(uint8_t assignment)
{
    const std::string_view spelling = check::kSymbols[assignment];
    return check::findSymbol(spelling.substr(0, spelling.size() - 1));
}

} // namespace

// Pushes the value of an expression.
void Codegen::value(const Expr& e)
{
    if (e.kind == Expr::Name) {
        name(e);
        return;
    }
    if (const auto c = constant(e)) {
        emit(Op::Push, *c);
        return;
    }
    computed(e);
}

// Pushes the value of an expression that constant() found unknown before
// the script runs.
void Codegen::computed(const Expr& e)
{
    switch (e.kind) {
    case Expr::Name:
        name(e);
        return;
    case Expr::Text:
        emit(Op::Push, addText(e.text, e));
        return;
    case Expr::Index:
        index(e);
        return;
    case Expr::Call:
        call(e, true);
        return;
    case Expr::Unary:
        value(e.kid());
        if (!isSymbol(e, "+"))
            emit(unaryOperator(e.op));
        return;
    case Expr::Chain:
        chain(e);
        return;
    case Expr::Assign:
        assign(e, true);
        return;
    case Expr::Increment:
        increment(e, true);
        return;
    case Expr::Choice:
        choice(e);
        return;
    case Expr::Sizeof:
        reject(e, "sizeof needs the name of a variable, a table or a text");
    case Expr::Number:
        break;
    }
}

// Runs an expression for what it does, leaving nothing on the stack.
void Codegen::effect(const Expr& e)
{
    switch (e.kind) {
    case Expr::Assign:
        assign(e, false);
        return;
    case Expr::Increment:
        increment(e, false);
        return;
    case Expr::Call:
        call(e, false);
        return;
    case Expr::Chain:
        if (e.ops().front() == check::Sym(",").id) {
            for (const syntax::ExprPtr& kid : e.kids)
                effect(*kid);
            return;
        }
        break;
    default:
        break;
    }
    if (constant(e))
        return;
    computed(e);
    emit(Op::Pop);
}

// Pushes what a name stands for: a variable's value, or a value known
// before the script runs.
void Codegen::name(const Expr& e)
{
    const uint64_t hash = check::nameHash(e.text);
    const DataSymbol* s = findData(e.text, hash);
    if (s && s->kind == DataSymbol::Variable) {
        emit(Op::Load, s->place);
        return;
    }
    if (const auto known = s ? knownValue(*s) : undeclaredValue(e.text, hash)) {
        emit(Op::Push, *known);
        return;
    }
    // A function of the script's or the device's without its brackets.
    const check::Builtin* builtin = check::findBuiltin(e.text);
    const bool deviceFunction = builtin && builtin->kind != check::Builtin::Constant;
    if (s || functions_.contains(e.text) || combos_.contains(e.text) || deviceFunction)
        reject(e, quoted(e.text) + " is not a value");
    reject(e, quoted(e.text) + " is not a name the adapter knows");
}

// name[i] or name[i][j]: the names of the indexes, and the name indexed.
const Expr& Codegen::indexRoot(const Expr& e, std::vector<const Expr*>& indexes)
{
    const Expr* at = &e;
    while (at->kind == Expr::Index) {
        indexes.insert(indexes.begin(), at->kids[1]);
        at = at->kids[0];
    }
    return *at;
}

// Works out the offset of an element from the first place of `symbol`:
// given back when the indexes are known, otherwise pushed.
std::optional<int32_t> Codegen::offset(const Expr& e, const DataSymbol& symbol)
{
    std::vector<const Expr*> indexes;
    indexRoot(e, indexes);
    if (indexes.size() > 2)
        reject(e, "an element is named by at most two indexes");
    if (indexes.size() == 1) {
        if (const auto i = constant(*indexes[0]))
            return *i;
        value(*indexes[0]);
        return std::nullopt;
    }
    const auto row = constant(*indexes[0]);
    const auto column = constant(*indexes[1]);
    if (row && column)
        return arith::add(arith::mul(*row, symbol.columns), *column);
    value(*indexes[0]);
    emit(Op::Push, symbol.columns);
    emit(Op::Mul);
    value(*indexes[1]);
    emit(Op::Add);
    return std::nullopt;
}

// An element of a variable: a fixed place when its offset is known and
// falls in the memory, otherwise its base with the offset on the stack, for
// the machine to check as it runs.
Codegen::Target Codegen::element(const Expr& e, const DataSymbol& symbol)
{
    const auto known = offset(e, symbol);
    if (!known)
        return {symbol.place, true};
    const int64_t at = int64_t{symbol.place} + *known;
    if (at >= 0 && at < program_.memorySize)
        return {static_cast<int>(at), false};
    emit(Op::Push, *known);
    return {symbol.place, true};
}

void Codegen::index(const Expr& e)
{
    std::vector<const Expr*> indexes;
    const Expr& root = indexRoot(e, indexes);
    const DataSymbol* s = root.kind == Expr::Name ? findData(root.text) : nullptr;
    if (!s || s->kind == DataSymbol::Define || s->kind == DataSymbol::Number)
        reject(e, "only arrays, tables and texts have elements");
    if (s->kind == DataSymbol::Text) {
        // A text's element is a handle: the place of that character.
        if (indexes.size() != 1)
            reject(e, "a text is named by one index");
        value(*indexes[0]);
        emit(Op::Push, s->place);
        emit(Op::Add);
        return;
    }
    if (s->kind == DataSymbol::Variable) {
        const Target t = element(e, *s);
        emit(t.offsetPushed ? Op::LoadAt : Op::Load, t.place);
        return;
    }
    const auto known = offset(e, *s);
    if (known)
        emit(Op::Push, *known);
    emit(Op::Table, s->place);
}

Codegen::Target Codegen::target(const Expr& e)
{
    std::vector<const Expr*> indexes;
    const Expr& root = indexRoot(e, indexes);
    const DataSymbol* s = root.kind == Expr::Name ? findData(root.text) : nullptr;
    if (!s || s->kind != DataSymbol::Variable) {
        if (root.kind == Expr::Name && (s || deviceConstant(root.text)))
            reject(e, quoted(root.text) + " is read-only");
        reject(e, "only a variable can be assigned to");
    }
    if (indexes.empty())
        return {s->place, false};
    return element(e, *s);
}

// a = b += c: every target's place, and the value each compound one starts
// from, are taken left to right; then the value goes right to left, each
// assignment handing its result on to the one before.
void Codegen::assign(const Expr& e, bool keep)
{
    const size_t targets = e.kids.size() - 1;
    std::vector<Target> places;
    places.reserve(targets);
    for (size_t i = 0; i < targets; ++i) {
        const Target t = target(e.kid(i));
        if (e.ops()[i] != check::Sym("=").id) {
            if (t.offsetPushed) {
                emit(Op::Dup);
                emit(Op::LoadAt, t.place);
            } else {
                emit(Op::Load, t.place);
            }
        }
        places.push_back(t);
    }
    value(e.kid(targets));
    for (size_t i = targets; i-- > 0;) {
        if (e.ops()[i] != check::Sym("=").id)
            emit(binaryOp(operatorOfAssignment(e.ops()[i])));
        const bool kept = i > 0 || keep;
        if (places[i].offsetPushed)
            emit(kept ? Op::StoreAtKeep : Op::StoreAt, places[i].place);
        else
            emit(kept ? Op::StoreKeep : Op::Store, places[i].place);
    }
}

void Codegen::increment(const Expr& e, bool keep)
{
    const int step = isSymbol(e, "++") ? 1 : -1;
    const Target t = target(e.kid());
    if (!t.offsetPushed) {
        emit(!keep ? Op::AddTo : e.postfix ? Op::LoadInc : Op::IncLoad, t.place, step);
        return;
    }
    emit(keep && e.postfix ? Op::AtInc : Op::IncAt, t.place, step);
    if (!keep)
        emit(Op::Pop);
}

void Codegen::call(const Expr& e, bool keep)
{
    const auto arguments = [&] {
        for (const syntax::ExprPtr& a : e.kids)
            value(*a);
        return static_cast<int>(e.kids.size());
    };
    if (const int* f = functions_.find(e.text)) {
        emit(Op::Call, *f, arguments());
    } else if (e.text == "combo_run" || e.text == "combo_stop") {
        comboCall(e, e.text == "combo_run" ? Op::ComboRun : Op::ComboStop);
        if (keep)
            emit(Op::Push, 0);
        return;
    } else if (e.text == "combo_running") {
        comboCall(e, Op::ComboRunning);
    } else if (e.text == "wait" || e.text == "call") {
        reject(e, quoted(e.text) + " stands only as a statement of its own in a combo");
    } else if (const auto device = deviceFunction(e.text)) {
        emit(Op::Device, static_cast<int32_t>(*device), arguments());
    } else {
        reject(e, quoted(e.text) + " is not a function the adapter knows");
    }
    if (!keep)
        emit(Op::Pop);
}

void Codegen::comboCall(const Expr& e, Op op)
{
    const Expr& arg = *e.kids.at(0);
    const int* c = arg.kind == Expr::Name ? combos_.find(arg.text) : nullptr;
    if (!c)
        reject(arg, quoted(e.text) + " expects the name of a combo");
    emit(op, *c);
}

// Operators of one strength, left to right.
void Codegen::chain(const Expr& e)
{
    const uint8_t op = e.ops().front();
    if (op == check::Sym("&&").id || op == check::Sym("||").id) {
        logical(e);
        return;
    }
    if (op == check::Sym(",").id) {
        for (size_t i = 0; i + 1 < e.kids.size(); ++i)
            effect(e.kid(i));
        value(*e.kids.back());
        return;
    }
    value(e.kid(0));
    for (size_t i = 1; i < e.kids.size(); ++i) {
        value(e.kid(i));
        emit(binaryOp(e.ops()[i - 1]));
    }
}

// && and || give 1 or 0 and stop as soon as the answer is known.
void Codegen::logical(const Expr& e)
{
    const bool all = e.ops().front() == check::Sym("&&").id;
    const int before = depth_;
    std::vector<int> shortCuts;
    for (size_t i = 0; i + 1 < e.kids.size(); ++i) {
        value(e.kid(i));
        shortCuts.push_back(emit(all ? Op::JumpIfNot : Op::JumpIf));
    }
    value(*e.kids.back());
    emit(Op::Bool);
    const int done = emit(Op::Jump);
    for (int at : shortCuts)
        patch(at, here());
    depth_ = before;
    emit(Op::Push, all ? 0 : 1);
    patch(done, here());
}

// c ? a : d ? b : e, the conditions in turn.
void Codegen::choice(const Expr& e)
{
    const int before = depth_;
    std::vector<int> done;
    for (size_t i = 0; i + 1 < e.kids.size(); i += 2) {
        std::vector<int> otherwise;
        jumpUnless(e.kid(i), otherwise);
        value(e.kid(i + 1));
        done.push_back(emit(Op::Jump));
        for (int at : otherwise)
            patch(at, here());
        depth_ = before;
    }
    value(*e.kids.back());
    for (int at : done)
        patch(at, here());
}

} // namespace brackwell::sim::codegen

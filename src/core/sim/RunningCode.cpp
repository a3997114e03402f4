#include "sim/RunningCode.h"

#include "sim/Arithmetic.h"
#include "sim/DeviceNames.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <unordered_map>

namespace brackwell::sim {

namespace {

constexpr std::array<Op, 6> kComparisons = {Op::Lt, Op::Le, Op::Gt, Op::Ge, Op::Eq, Op::Ne};
constexpr std::array<Op, 5> kArithmetic = {Op::Add, Op::Sub, Op::Mul, Op::Div, Op::Mod};

template <size_t N>
std::optional<size_t> position(const std::array<Op, N>& ops, Op op)
{
    for (size_t i = 0; i < N; ++i)
        if (ops[i] == op)
            return i;
    return std::nullopt;
}

// get_ival, get_val, event_press or event_release of a channel, which the
// machine reads itself: its place in each group of four.
std::optional<size_t> channelRead(const Instruction& in)
{
    if (in.op != Op::Device || in.b != 1)
        return std::nullopt;
    switch (static_cast<DeviceCall>(in.a)) {
    case DeviceCall::GetIval: return 0;
    case DeviceCall::GetVal: return 1;
    case DeviceCall::EventPress: return 2;
    case DeviceCall::EventRelease: return 3;
    default: return std::nullopt;
    }
}

// The device's function that the machine works out itself, if it is one.
std::optional<Joined> arithmetic(const Instruction& in)
{
    if (in.op != Op::Device)
        return std::nullopt;
    switch (static_cast<DeviceCall>(in.a)) {
    case DeviceCall::Abs: return Joined::Abs;
    case DeviceCall::Inv: return Joined::Inv;
    case DeviceCall::Min: return Joined::Min;
    case DeviceCall::Max: return Joined::Max;
    case DeviceCall::Clamp: return Joined::Clamp;
    case DeviceCall::Pow: return Joined::Pow;
    case DeviceCall::Isqrt: return Joined::Isqrt;
    case DeviceCall::TestBit: return Joined::TestBit;
    case DeviceCall::SetBit: return Joined::SetBit;
    case DeviceCall::ClearBit: return Joined::ClearBit;
    default: return std::nullopt;
    }
}

// A call that goes to the device.
bool deviceCall(const Instruction& in) { return in.op == Op::Device && !arithmetic(in) && !channelRead(in); }

uint8_t joined(Joined first, size_t offset) { return static_cast<uint8_t>(static_cast<size_t>(first) + offset); }

struct Window {
    const std::vector<Instruction>& code;
    size_t at;

    bool is(std::initializer_list<Op> ops) const
    {
        if (at + ops.size() > code.size())
            return false;
        size_t i = at;
        for (Op op : ops)
            if (code[i++].op != op)
                return false;
        return true;
    }
    const Instruction& operator[](size_t i) const { return code[at + i]; }
    bool fits(size_t n) const { return at + n <= code.size(); }
};

// An instruction by itself, as both forms run it: a call carries its
// function's entry, and the device's arithmetic is the machine's own.
RunningInstruction alone(const Instruction& in, const Program& program)
{
    if (in.op == Op::Call) {
        const Routine& f = program.functions[static_cast<size_t>(in.a)];
        return {static_cast<uint8_t>(Op::Call), f.entry, in.b, f.firstParameter};
    }
    if (const auto done = arithmetic(in))
        return {joined(*done, 0)};
    return {static_cast<uint8_t>(in.op), in.a, in.b};
}

// Names the values of Load and Push instructions by cell: a variable by its
// place, a constant by the cell after the memory that holds it.
class Cells {
public:
    Cells(const Program& program, std::vector<int32_t>& constants)
        : memorySize_(program.memorySize), constants_(constants)
    {
    }

    std::optional<int32_t> of(const Instruction& in)
    {
        if (in.op == Op::Load)
            return in.a;
        if (in.op != Op::Push)
            return std::nullopt;
        auto [at, added] = known_.try_emplace(in.a, 0);
        if (added) {
            at->second = memorySize_ + static_cast<int32_t>(constants_.size());
            constants_.push_back(in.a);
        }
        return at->second;
    }

private:
    int32_t memorySize_;
    std::vector<int32_t>& constants_;
    std::unordered_map<int32_t, int32_t> known_;
};

bool isValue(const Instruction& in) { return in.op == Op::Load || in.op == Op::Push; }

// set_val of two arguments as a statement: the call and the Pop of its value.
bool setValPop(const Window& w)
{
    return w.fits(2) && w[0].op == Op::Device && w[0].a == static_cast<int32_t>(DeviceCall::SetVal) && w[0].b == 2 &&
           w[1].op == Op::Pop;
}

// The runs of three instructions or more that begin with values named by
// cell, and the end of a function whose last statement is a set_val.
std::optional<RunningInstruction> cellRun(const Window& w, Cells& cells, const Program& program)
{
    const Instruction& in = w[0];
    const bool twoValues = w.fits(3) && isValue(in) && isValue(w[1]);
    if (twoValues && w.fits(4) && setValPop({w.code, w.at + 2})) {
        if (w.fits(6) && isValue(w[4]) && w[5].op == Op::Return)
            return RunningInstruction{joined(Joined::CellsSetValReturn, 0), *cells.of(in), *cells.of(w[1]),
                                      *cells.of(w[4])};
        return RunningInstruction{joined(Joined::CellsSetValPop, 0), *cells.of(in), *cells.of(w[1])};
    }
    if (w.fits(4) && setValPop(w) && isValue(w[2]) && w[3].op == Op::Return)
        return RunningInstruction{joined(Joined::SetValPopReturn, 0), *cells.of(w[2])};
    if (twoValues && arithmetic(w[2]) == Joined::Pow)
        return RunningInstruction{joined(Joined::CellsPow, 0), *cells.of(in), *cells.of(w[1])};
    if (twoValues && w[2].op == Op::Call && w[2].b == 3) {
        const Routine& f = program.functions[static_cast<size_t>(w[2].a)];
        return RunningInstruction{joined(Joined::CellsCallThree, 0), *cells.of(in), *cells.of(w[1]), f.entry,
                                  f.firstParameter};
    }
    if (twoValues && w.fits(4) && w[3].op == Op::JumpIfNot)
        if (const auto cmp = position(kComparisons, w[2].op))
            return RunningInstruction{joined(Joined::CellsLtJump, *cmp), *cells.of(in), *cells.of(w[1]), w[3].a};
    if (twoValues && w.fits(4) && w[3].op == Op::Store)
        if (const auto arith = position(kArithmetic, w[2].op))
            return RunningInstruction{joined(Joined::CellsAddStore, *arith), *cells.of(in), *cells.of(w[1]), w[3].a};
    if (w.fits(3) && isValue(in) && channelRead(w[1]) >= 2 && w[2].op == Op::JumpIfNot)
        return RunningInstruction{joined(Joined::CellEventJumpIfNot, 0), *cells.of(in), w[1].a, w[2].a};
    if (twoValues) {
        if (const auto arith = position(kArithmetic, w[2].op))
            return RunningInstruction{joined(Joined::CellsAdd, *arith), *cells.of(in), *cells.of(w[1])};
        if (const auto cmp = position(kComparisons, w[2].op))
            return RunningInstruction{joined(Joined::CellsLt, *cmp), *cells.of(in), *cells.of(w[1])};
    }
    if (w.fits(3) && isValue(in) && w[2].op == Op::JumpIfNot)
        if (const auto cmp = position(kComparisons, w[1].op))
            return RunningInstruction{joined(Joined::TopLtJump, *cmp), *cells.of(in), w[2].a};
    return std::nullopt;
}

// The runs of three instructions or more, the longest first.
std::optional<RunningInstruction> longRun(const Window& w, Cells& cells, const Program& program)
{
    const Instruction& in = w[0];
    if (w.fits(8) &&
        w.is({Op::Load, Op::Push, Op::Add, Op::Push, Op::Mod, Op::StoreKeep, Op::JumpIfNot, Op::Loop}) &&
        w[5].a == in.a)
        return RunningInstruction{joined(Joined::CountModLoop, 0), in.a, w[1].a, w[3].a, w[6].a, w[7].a};
    if (w.fits(7) && w.is({Op::Load, Op::Push, Op::Mul, Op::Push, Op::Add, Op::Table, Op::Store}))
        return RunningInstruction{joined(Joined::LoadMulAddTableStore, 0), in.a, w[1].a, w[3].a, w[5].a, w[6].a};
    if (w.fits(5) && w.is({Op::Load, Op::Push, Op::Mul, Op::Push, Op::Add}))
        return RunningInstruction{joined(Joined::LoadMulAdd, 0), in.a, w[1].a, w[3].a};
    if (w.fits(5) && w.is({Op::Load, Op::Push, Op::Add, Op::Push, Op::Mod}))
        return RunningInstruction{joined(Joined::LoadAddMod, 0), in.a, w[1].a, w[3].a};
    if (w.fits(5) && w.is({Op::Load, Op::Push}) && w[3].op == Op::LoadAt && w[4].op == Op::Return) {
        if (w[2].op == Op::Add)
            return RunningInstruction{joined(Joined::OffsetLoadAtReturn, 0), in.a, w[1].a, w[3].a};
        if (w[2].op == Op::Sub)
            return RunningInstruction{joined(Joined::OffsetLoadAtReturn, 0), in.a, arith::neg(w[1].a), w[3].a};
    }
    if (w.fits(4) && w.is({Op::Load, Op::LoadAt, Op::Load, Op::LoadAt}))
        return RunningInstruction{joined(Joined::LoadAtTwice, 0), in.a, w[1].a, w[2].a, w[3].a};
    if (w.fits(4) && w.is({Op::Load, Op::Push}) && w[3].op == Op::LoadAt) {
        if (w[2].op == Op::Add)
            return RunningInstruction{joined(Joined::LoadOffsetLoadAt, 0), in.a, w[1].a, w[3].a};
        if (w[2].op == Op::Sub)
            return RunningInstruction{joined(Joined::LoadOffsetLoadAt, 0), in.a, arith::neg(w[1].a), w[3].a};
    }
    if (w.fits(3) && in.op == Op::Load && channelRead(w[1]) == 0 && arithmetic(w[2]) == Joined::Abs)
        return RunningInstruction{joined(Joined::LoadInputAbs, 0), in.a, w[1].a};
    if (w.fits(3) && in.op == Op::Load && channelRead(w[1]) == 0) {
        if (w[2].op == Op::JumpIfNot)
            return RunningInstruction{joined(Joined::LoadInputJumpIfNot, 0), in.a, w[1].a, w[2].a};
        if (w[2].op == Op::JumpIf)
            return RunningInstruction{joined(Joined::LoadInputJumpIf, 0), in.a, w[1].a, w[2].a};
    }
    if (w.fits(3) && w.is({Op::Mul, Op::Push, Op::Div}))
        return RunningInstruction{joined(Joined::MulPushDiv, 0), w[1].a};
    return cellRun(w, cells, program);
}

// A function of one parameter whose code is `Load c; Push d; Add; LoadAt e;
// Return` (or Push -d; Sub), as the fields b to e of a call of it: its
// parameter's place, then c, d and e.
std::optional<RunningInstruction> elementFunction(const Instruction& call, const Program& program)
{
    if (call.op != Op::Call || call.b != 1)
        return std::nullopt;
    const Routine& f = program.functions[static_cast<size_t>(call.a)];
    const Window body{program.code, static_cast<size_t>(f.entry)};
    if (f.parameters != 1 || !body.fits(5) || !body.is({Op::Load, Op::Push}) || body[3].op != Op::LoadAt ||
        body[4].op != Op::Return || (body[2].op != Op::Add && body[2].op != Op::Sub))
        return std::nullopt;
    const int32_t step = body[2].op == Op::Add ? body[1].a : arith::neg(body[1].a);
    return RunningInstruction{0, 0, f.firstParameter, body[0].a, step, body[3].a};
}

// The runs of two instructions.
std::optional<RunningInstruction> pairRun(const Window& w, Cells& cells, const Program& program)
{
    const Instruction& in = w[0];
    if (!w.fits(2))
        return std::nullopt;
    if (w[1].op == Op::JumpIfNot)
        if (const auto cmp = position(kComparisons, in.op))
            return RunningInstruction{joined(Joined::LtJump, *cmp), w[1].a};
    if (isValue(in)) {
        if (const auto arith = position(kArithmetic, w[1].op))
            return RunningInstruction{joined(Joined::TopAdd, *arith), *cells.of(in)};
        if (const auto cmp = position(kComparisons, w[1].op))
            return RunningInstruction{joined(Joined::TopLt, *cmp), *cells.of(in)};
        if (w[1].op == Op::Store)
            return RunningInstruction{joined(Joined::CellStore, 0), *cells.of(in), w[1].a};
        if (arithmetic(w[1]) == Joined::Pow)
            return RunningInstruction{joined(Joined::CellPow, 0), *cells.of(in)};
        if (w[1].op == Op::Return)
            return RunningInstruction{joined(Joined::CellReturn, 0), *cells.of(in)};
        if (auto element = elementFunction(w[1], program)) {
            element->op = joined(Joined::CellCallElement, 0);
            element->a = *cells.of(in);
            return *element;
        }
        if (w[1].op == Op::Call && w[1].b == 1) {
            const Routine& f = program.functions[static_cast<size_t>(w[1].a)];
            return RunningInstruction{joined(Joined::CellCall, 0), f.entry, *cells.of(in), f.firstParameter};
        }
    }
    if (w.is({Op::Load, Op::Push}))
        return RunningInstruction{joined(Joined::LoadPush, 0), in.a, w[1].a};
    if (w.is({Op::Load, Op::Load}))
        return RunningInstruction{joined(Joined::LoadLoad, 0), in.a, w[1].a};
    if (w.is({Op::Store, Op::Load}))
        return RunningInstruction{joined(Joined::StoreLoad, 0), in.a, w[1].a};
    if (w.is({Op::Load, Op::LoadAt}))
        return RunningInstruction{joined(Joined::LoadLoadAt, 0), in.a, w[1].a};
    if (in.op == Op::Load)
        if (const auto read = channelRead(w[1]))
            return RunningInstruction{joined(Joined::LoadInput, *read), in.a, w[1].a};
    if (in.op == Op::Push)
        if (const auto read = channelRead(w[1]))
            return RunningInstruction{joined(Joined::PushInput, *read), in.a, w[1].a};
    if (in.op == Op::Push && deviceCall(w[1]))
        return RunningInstruction{joined(Joined::PushDevice, 0), in.a, w[1].a, w[1].b};
    if (in.op == Op::Load && deviceCall(w[1]))
        return RunningInstruction{joined(Joined::LoadDevice, 0), in.a, w[1].a, w[1].b};
    if (w.is({Op::Table, Op::Store}))
        return RunningInstruction{joined(Joined::TableStore, 0), in.a, w[1].a};
    if (setValPop(w))
        return RunningInstruction{joined(Joined::SetValPop, 0)};
    if (deviceCall(in) && w[1].op == Op::Pop)
        return RunningInstruction{joined(Joined::DevicePop, 0), in.a, in.b};
    if (w.is({Op::JumpIfNotAt, Op::JumpIfNotAt}))
        return RunningInstruction{joined(Joined::JumpIfNotAtTwice, 0), in.a, in.b};
    if (w.is({Op::StoreKeep, Op::JumpIfNot}))
        return RunningInstruction{joined(Joined::StoreKeepJumpIfNot, 0), in.a, w[1].a};
    return std::nullopt;
}

// The comparison of a function of two parameters whose code is
// `Load x; Load y; a comparison; JumpIfNot L; Load u; Return; L: Load v;
// Return`, which the machine works out at the call.
std::optional<size_t> choice(const Routine& f, const Program& program)
{
    const Window body{program.code, static_cast<size_t>(f.entry)};
    if (!body.fits(8))
        return std::nullopt;
    const auto cmp = position(kComparisons, body[2].op);
    const bool shape = body[0].op == Op::Load && body[1].op == Op::Load && body[3].op == Op::JumpIfNot &&
                       body[3].a == f.entry + 6 && body[4].op == Op::Load && body[5].op == Op::Return &&
                       body[6].op == Op::Load && body[7].op == Op::Return;
    return shape ? cmp : std::nullopt;
}

// A call by itself of two or three arguments, which the machine passes
// without counting them.
std::optional<RunningInstruction> call(const Instruction& in, const Program& program)
{
    if (in.op != Op::Call || (in.b != 2 && in.b != 3))
        return std::nullopt;
    const Routine& f = program.functions[static_cast<size_t>(in.a)];
    if (in.b == 2 && f.parameters == 2)
        if (const auto cmp = choice(f, program))
            return RunningInstruction{joined(Joined::CallChoice, 0), f.entry, static_cast<int32_t>(*cmp),
                                      f.firstParameter};
    return RunningInstruction{joined(in.b == 2 ? Joined::CallTwo : Joined::CallThree, 0), f.entry, in.b,
                              f.firstParameter};
}

// An instruction by itself, as the joined form runs it.
RunningInstruction single(const Window& w, const Program& program)
{
    if (const auto read = channelRead(w[0]))
        return {joined(Joined::Input, *read), w[0].a};
    if (const auto run = call(w[0], program))
        return *run;
    if (auto element = elementFunction(w[0], program)) {
        element->op = joined(Joined::CallElement, 0);
        return *element;
    }
    return alone(w[0], program);
}

// The longest run that starts at the window's place, or the instruction alone.
RunningInstruction longestRun(const Window& w, Cells& cells, const Program& program)
{
    if (const auto run = longRun(w, cells, program))
        return *run;
    // A pair whose second instruction begins a longer run gives way to it:
    // the first goes by itself, and the run after it whole.
    if (const auto run = pairRun(w, cells, program); run && !longRun({w.code, w.at + 1}, cells, program))
        return *run;
    return single(w, program);
}

// A test of a cell against a value whose jump, where they differ, goes to
// another test of the same cell (`if (x == 1) ... if (x == 2) ...`).
void chainEqualityTests(std::vector<RunningInstruction>& code)
{
    const auto test = [](const RunningInstruction& in) {
        return in.op == joined(Joined::CellsEqJump, 0) || in.op == joined(Joined::CellsEqChain, 0);
    };
    for (RunningInstruction& in : code)
        if (test(in) && in.c >= 0 && static_cast<size_t>(in.c) < code.size() && test(code[static_cast<size_t>(in.c)]) &&
            code[static_cast<size_t>(in.c)].a == in.a)
            in.op = joined(Joined::CellsEqChain, 0);
}

// A JumpIfNotAt whose jump goes to another (`if (a) { ... } if (b) { ... }`
// with a and b off).
void chainJumpsIfNotAt(std::vector<RunningInstruction>& code)
{
    const auto test = [](const RunningInstruction& in) {
        return in.op == static_cast<uint8_t>(Op::JumpIfNotAt) || in.op == joined(Joined::JumpIfNotAtChain, 0);
    };
    for (RunningInstruction& in : code)
        if (test(in) && in.a >= 0 && static_cast<size_t>(in.a) < code.size() && test(code[static_cast<size_t>(in.a)]))
            in.op = joined(Joined::JumpIfNotAtChain, 0);
}

} // namespace

std::vector<RunningInstruction> runningCode(const Program& program, RunForm form, std::vector<int32_t>* constants)
{
    const std::vector<Instruction>& code = program.code;
    std::vector<int32_t> unused;
    Cells cells(program, constants ? *constants : unused);
    std::vector<RunningInstruction> out;
    out.reserve(code.size());
    for (size_t at = 0; at < code.size(); ++at)
        out.push_back(form == RunForm::Joined ? longestRun({code, at}, cells, program) : alone(code[at], program));
    chainEqualityTests(out);
    chainJumpsIfNotAt(out);
    return out;
}

} // namespace brackwell::sim

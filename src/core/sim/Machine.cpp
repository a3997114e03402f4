/*
 * Runs a compiled script as a stack machine. The constructor prepares the code twice, once in the
 * wanted form, where runs of instructions may be joined into one, and once one by one, and lays
 * out the memory with the constants behind it. `run` goes from a starting place until the script
 * returns with no caller left, a combo waits, or stopping a combo ends it; faults and overruns
 * leave by throwing MachineStop. The steps left live in stepsLeft_ between runs and in a local
 * while one is going, so every way out has to write them back. Device functions go through
 * DeviceSide, except where its arrays let channels be read or set directly.
 */
#include "sim/Machine.h"

#include "sim/Arithmetic.h"
#include "sim/Channels.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace brackwell::sim {

namespace {

// Both enums share one byte of numbering, since an instruction keeps just the number. Their values
// must not overlap, or two handlers would claim the same instruction.
constexpr uint8_t op(Op o) { return static_cast<uint8_t>(o); }
constexpr uint8_t op(Joined j) { return static_cast<uint8_t>(j); }

} // namespace

// The loop pushes without checking for room, so the program's stackSize and callDepth have to
// cover the deepest use of either stack.
Machine::Machine(const Program& program, RunForm form)
    : program_(program),
      memorySize_(static_cast<size_t>(program.memorySize)),
      stack_(static_cast<size_t>(program.stackSize) + 1),
      returns_(static_cast<size_t>(program.callDepth) + 1)
{
    std::vector<int32_t> constants;
    // This call also fills `constants`, so it has to come before the cells are laid out.
    code_ = runningCode(program, form, &constants);
    // A place means the same instruction in both forms, as falling back from one to the other
    // keeps the place and changes only the array.
    oneByOne_ = runningCode(program, RunForm::OneByOne);
    // Variables come first and constants directly after: with a memory of 100 cells, constant 0 is
    // cell 100. Joined instructions can thus name either by one number, while indexed access is
    // checked against memorySize_ and cannot reach the constants.
    cells_.assign(memorySize_, 0);
    cells_.insert(cells_.end(), constants.begin(), constants.end());
    // Laid over the zeros, so a variable without a start value begins at 0.
    for (const Program::StartValues& run : program.startValues)
        std::copy(run.values.begin(), run.values.end(), cells_.begin() + run.place);
}

void Machine::stop(int pc, std::string reason)
{
    // `pc` is the place after the instruction at fault, hence the 1 taken off: a stop with pc 5
    // reports the line of instruction 4.
    throw MachineStop{program_.lines[static_cast<size_t>(pc - 1)], std::move(reason)};
}

// A place past an array is its neighbour's, which scripts use on purpose; a
// place outside the whole memory or the tables is a fault of the script,
// which the device would not survive unharmed either.
void Machine::outside(int pc, int64_t left, int32_t offset, const char* what)
{
    // The running loop keeps the count in a local, which the throw would lose.
    stepsLeft_ = left;
    stop(pc, "the index " + std::to_string(offset) + " reaches outside the script's " + what);
}

void Machine::overrun(int pc, int64_t left, const char* reason)
{
    // Below zero here, since the count is checked after the steps have been taken.
    stepsLeft_ = left;
    stop(pc, reason);
}

// The result replaces the first argument, so a call without arguments writes to the free place on
// top of the stack. Returns the extra steps the device reported in `work` and resets it, so that
// they are charged once.
int64_t Machine::callDevice(DeviceSide& device, int32_t* arguments, int32_t function, int32_t count)
{
    *arguments = device.call(static_cast<DeviceCall>(function), arguments, count);
    return std::exchange(device.work, 0);
}

// The running loop goes from one instruction to the next in one of two
// ways. Where the compiler takes the addresses of labels (GCC and Clang),
// every instruction's code ends in a jump of its own straight to the code of
// the next: the processor learns each such jump's likely targets apart,
// which it predicts far better than the one jump of a switch that every
// instruction goes through. Elsewhere, and in the page's WebAssembly, which
// has no jumps to computed places, the switch does it.
#if defined(__GNUC__) || defined(__clang__)
// The loop's helpers go inline, so that its places stay in registers.
#define BRACKWELL_INLINE __attribute__((always_inline))
#else
#define BRACKWELL_INLINE
#endif
#if (defined(__GNUC__) || defined(__clang__)) && !defined(__EMSCRIPTEN__) && !defined(BRACKWELL_SWITCH_DISPATCH)
#define BRACKWELL_THREADED_DISPATCH 1
// Pairs an instruction's number with the address of the label that AT makes for it.
#define HANDLER(kind, name) {op(kind::name), &&kind##_##name}
#define AT(kind, name) kind##_##name:
// Leaves `in` at the instruction to run and `pc` at the one after it, which the handlers rely on
// for places and counting. The do-while makes it a single statement, so that it can follow an if.
#define NEXT        \
    do {            \
        in = pc++;  \
        goto* in->handler; \
    } while (false)
#define BRACKWELL_DISPATCH_START NEXT;
// The instruction at the place of the one running, by itself.
#define ONE_BY_ONE                                 \
    do {                                           \
        in = oneByOne + (in - code);               \
        goto* in->handler;                         \
    } while (false)
#define BRACKWELL_DISPATCH_END
#define BRACKWELL_LOOP_END
#else
#define BRACKWELL_THREADED_DISPATCH 0
// Labels of either kind can stand side by side for one body. A handler that declares locals needs
// braces, or the later cases would jump over their initialization.
#define AT(kind, name) case op(kind::name):
// A handler must not use NEXT within a loop of its own: here it would continue that loop instead
// of the running one.
#define NEXT continue
// The label `dispatch` lies after the fetch, so that ONE_BY_ONE can choose `in` itself and leave
// `pc` as it is.
#define BRACKWELL_DISPATCH_START \
    for (;;) {                   \
        in = pc++;               \
    dispatch:                    \
        switch (in->op) {
#define ONE_BY_ONE                   \
    do {                             \
        in = oneByOne + (in - code); \
        goto dispatch;               \
    } while (false)
// An instruction without a case is passed over, as the label Unknown does in the other way of
// dispatching.
#define BRACKWELL_DISPATCH_END \
    default: continue;         \
        }
// The loop closes only after the shared ends `read`, `event` and `device`, so that NEXT works in
// them too.
#define BRACKWELL_LOOP_END }
#endif

// `callers` holds the return places of a combo that waits inside other combos: they are put back
// on the return stack at the start and written out again at a Wait. The outcome of a Wait carries
// the place to go on from and the value waited for; a finished run gives the default one.
Machine::Outcome Machine::run(int start, DeviceSide& device, std::vector<int>* callers)
{
    const RunningInstruction* const code = code_.data();
    const RunningInstruction* const oneByOne = oneByOne_.data();
    const RunningInstruction* pc = code + start;
    // The place after the instruction running, as the program counts places.
    const auto place = [&]() BRACKWELL_INLINE { return static_cast<int>(pc - code); };
    // The same cells under two names: writes go through `memory`, reads that may also mean a
    // constant go through `cells`.
    int32_t* const memory = cells_.data();
    const int32_t* const cells = memory;  // memory and the constants after it
    const auto memorySize = static_cast<uint32_t>(memorySize_);
    const int32_t* const table = program_.table.data();
    const Instruction* const source = program_.code.data();
    const auto tableSize = static_cast<uint32_t>(program_.table.size());
    int32_t* sp = stack_.data();
    int* rp = returns_.data();
    // Stays below the callers put back, so a combo that was called returns to its caller, and only
    // the outermost Return ends the run.
    int* const rbase = rp;
    if (callers)
        for (int at : *callers)
            *rp++ = at;

    // Steps are counted at every change of course: the instructions run in
    // a straight line since the last one, at once. `edge` is where the
    // steps left run out, as the address the instruction counter would have
    // there, so that a change of course only compares and moves it.
    constexpr int64_t kStep = sizeof(RunningInstruction);
    // Places are compared as integers because `edge` usually lies outside the code, where pointers
    // may not be formed.
    const auto offset = [](const RunningInstruction* at) BRACKWELL_INLINE {
        return static_cast<int64_t>(reinterpret_cast<uintptr_t>(at));
    };
    // With 100 steps left at place 10 the edge is place 110. After five instructions a jump from
    // 15 back to 10 moves it to 105, which leaves 95.
    int64_t edge = offset(pc) + stepsLeft_ * kStep;
    const auto left = [&]() BRACKWELL_INLINE { return (edge - offset(pc)) / kStep; };
    // Using up exactly the last step is allowed. A straight stretch runs to its end before it is
    // checked, so the steps may go a little below zero.
    const auto count = [&](const char* reason) BRACKWELL_INLINE {
        if (offset(pc) > edge) [[unlikely]]
            overrun(place(), left(), reason);
    };
    // Counts while `pc` still stands behind the jumping instruction, so that an overrun names its
    // line. Moving the edge by the same distance as `pc` keeps the steps left unchanged.
    const auto jump = [&](int to) BRACKWELL_INLINE {
        count("the script did not finish within a cycle of the adapter");
        const RunningInstruction* const target = code + to;
        edge += reinterpret_cast<const char*>(target) - reinterpret_cast<const char*>(pc);
        pc = target;
    };
    // Every return from `run` calls this first; the throwing ways out store the count themselves.
    const auto leave = [&]() BRACKWELL_INLINE { stepsLeft_ = left(); };
    // set_val as a statement: into the device's outputs in place where it
    // gives them, else by the device.
    const auto setValue = [&](int32_t channel, int32_t value) BRACKWELL_INLINE {
        if (device.settableOutputs && channel >= 0 && channel < kChannels) {
            device.settableOutputs[channel] = clampToChannel(channel, value);
            // stickFine is counted from the first stick axis, not by channel, and a plain value
            // set here clears the axis's flag.
            if (channel >= kFirstStickAxis && channel < kFirstStickAxis + kPolarAxes)
                device.stickFine[channel - kFirstStickAxis] = false;
            return;
        }
        // Also takes channels out of range, so the array above is never written outside its
        // bounds.
        device.setValue(channel, value);
    };

    // The sum is made in 64 bits, so that it cannot overflow. With base 10 an index of -3 is place
    // 7 and allowed, while -11 gives -1, which turns into a huge unsigned number and fails the one
    // comparison.
    const auto index = [&](int32_t base, int32_t i, uint32_t size, const char* what) BRACKWELL_INLINE {
        // Below 0 is far above the size, as a count of places.
        const auto at = static_cast<uint64_t>(int64_t{base} + i);
        if (at >= size) [[unlikely]]
            outside(place(), left(), i, what);
        return static_cast<size_t>(at);
    };

    // What the shared ends of device calls and channel reads below take.
    int32_t function = 0, arguments = 0;
    const int* values = nullptr;

#if BRACKWELL_THREADED_DISPATCH
    // The addresses of labels can be taken only inside this function, so the first run fills them
    // in, and a handler in the first instruction shows that it is done. An instruction added to
    // the loop needs its entry in this list as well, or it would be passed over here while the
    // switch still ran it.
    if (!code_.empty() && !code_.front().handler) {
        // Where the code of each instruction begins, found once per machine.
        static const struct {
            uint8_t op;
            const void* at;
        } kHandlers[] = {
            HANDLER(Op, Push), HANDLER(Op, Pop), HANDLER(Op, Dup), HANDLER(Op, Load), HANDLER(Op, Store),
            HANDLER(Op, StoreKeep), HANDLER(Op, Clear), HANDLER(Op, LoadAt), HANDLER(Op, StoreAt),
            HANDLER(Op, StoreAtKeep), HANDLER(Op, AddTo), HANDLER(Op, IncLoad), HANDLER(Op, LoadInc),
            HANDLER(Op, IncAt), HANDLER(Op, AtInc), HANDLER(Op, Table), HANDLER(Op, Neg), HANDLER(Op, Not),
            HANDLER(Op, BitNot), HANDLER(Op, Bool), HANDLER(Op, Add), HANDLER(Op, Sub), HANDLER(Op, Mul),
            HANDLER(Op, Div), HANDLER(Op, Mod), HANDLER(Op, Shl), HANDLER(Op, Shr), HANDLER(Op, Lt), HANDLER(Op, Le),
            HANDLER(Op, Gt), HANDLER(Op, Ge), HANDLER(Op, Eq), HANDLER(Op, Ne), HANDLER(Op, BitAnd),
            HANDLER(Op, BitXor), HANDLER(Op, BitOr), HANDLER(Op, Jump), HANDLER(Op, JumpIfNot), HANDLER(Op, JumpIf),
            HANDLER(Op, JumpIfNotAt), HANDLER(Op, JumpIfAt), HANDLER(Op, Loop), HANDLER(Op, Call),
            HANDLER(Op, Return), HANDLER(Op, Device), HANDLER(Op, ComboRun), HANDLER(Op, ComboStop),
            HANDLER(Op, ComboRunning), HANDLER(Op, ComboCall), HANDLER(Op, Wait), HANDLER(Joined, LoadPush),
            HANDLER(Joined, LoadLoad), HANDLER(Joined, StoreLoad), HANDLER(Joined, LoadLoadAt),
            HANDLER(Joined, LoadDevice), HANDLER(Joined, TableStore), HANDLER(Joined, Input), HANDLER(Joined, Output),
            HANDLER(Joined, Press), HANDLER(Joined, Release), HANDLER(Joined, LoadInput), HANDLER(Joined, LoadOutput),
            HANDLER(Joined, LoadPress), HANDLER(Joined, LoadRelease), HANDLER(Joined, PushInput),
            HANDLER(Joined, PushOutput), HANDLER(Joined, PushPress), HANDLER(Joined, PushRelease),
            HANDLER(Joined, PushDevice), HANDLER(Joined, LtJump), HANDLER(Joined, LeJump), HANDLER(Joined, GtJump),
            HANDLER(Joined, GeJump), HANDLER(Joined, EqJump), HANDLER(Joined, NeJump), HANDLER(Joined, LoadMulAdd),
            HANDLER(Joined, LoadOffsetLoadAt), HANDLER(Joined, LoadInputJumpIfNot), HANDLER(Joined, LoadInputJumpIf),
            HANDLER(Joined, DevicePop), HANDLER(Joined, SetValPop), HANDLER(Joined, JumpIfNotAtTwice),
            HANDLER(Joined, LoadAddMod), HANDLER(Joined, MulPushDiv), HANDLER(Joined, StoreKeepJumpIfNot),
            HANDLER(Joined, CellsAdd), HANDLER(Joined, CellsSub), HANDLER(Joined, CellsMul),
            HANDLER(Joined, CellsDiv), HANDLER(Joined, CellsMod), HANDLER(Joined, CellsLt), HANDLER(Joined, CellsLe),
            HANDLER(Joined, CellsGt), HANDLER(Joined, CellsGe), HANDLER(Joined, CellsEq), HANDLER(Joined, CellsNe),
            HANDLER(Joined, CellsLtJump), HANDLER(Joined, CellsLeJump), HANDLER(Joined, CellsGtJump),
            HANDLER(Joined, CellsGeJump), HANDLER(Joined, CellsEqJump), HANDLER(Joined, CellsNeJump),
            HANDLER(Joined, CellsAddStore), HANDLER(Joined, CellsSubStore), HANDLER(Joined, CellsMulStore),
            HANDLER(Joined, CellsDivStore), HANDLER(Joined, CellsModStore), HANDLER(Joined, TopAdd),
            HANDLER(Joined, TopSub), HANDLER(Joined, TopMul), HANDLER(Joined, TopDiv), HANDLER(Joined, TopMod),
            HANDLER(Joined, TopLt), HANDLER(Joined, TopLe), HANDLER(Joined, TopGt), HANDLER(Joined, TopGe),
            HANDLER(Joined, TopEq), HANDLER(Joined, TopNe), HANDLER(Joined, TopLtJump), HANDLER(Joined, TopLeJump),
            HANDLER(Joined, TopGtJump), HANDLER(Joined, TopGeJump), HANDLER(Joined, TopEqJump),
            HANDLER(Joined, TopNeJump), HANDLER(Joined, OffsetLoadAtReturn), HANDLER(Joined, LoadAtTwice),
            HANDLER(Joined, CellEventJumpIfNot), HANDLER(Joined, CellsEqChain), HANDLER(Joined, JumpIfNotAtChain),
            HANDLER(Joined, CellsSetValPop), HANDLER(Joined, SetValPopReturn), HANDLER(Joined, CellsSetValReturn),
            HANDLER(Joined, LoadInputAbs), HANDLER(Joined, CellPow), HANDLER(Joined, CellsPow),
            HANDLER(Joined, CellStore), HANDLER(Joined, CellReturn), HANDLER(Joined, CellCall),
            HANDLER(Joined, CallTwo), HANDLER(Joined, CellsCallThree), HANDLER(Joined, CallChoice),
            HANDLER(Joined, CountModLoop), HANDLER(Joined, LoadMulAddTableStore), HANDLER(Joined, CellCallElement),
            HANDLER(Joined, CallElement), HANDLER(Joined, CallThree), HANDLER(Joined, Abs), HANDLER(Joined, Inv),
            HANDLER(Joined, Min), HANDLER(Joined, Max), HANDLER(Joined, Clamp), HANDLER(Joined, Pow),
            HANDLER(Joined, Isqrt), HANDLER(Joined, TestBit), HANDLER(Joined, SetBit), HANDLER(Joined, ClearBit),
        };
        std::array<const void*, 256> byOp;
        // Gives every possible byte a target, so that no jump goes through a null address.
        byOp.fill(&&Unknown);
        for (const auto& h : kHandlers)
            byOp[h.op] = h.at;
        for (RunningInstruction& i : code_)
            i.handler = byOp[i.op];
        // ONE_BY_ONE jumps through the handlers of this form, so it needs them as much as the
        // other.
        for (RunningInstruction& i : oneByOne_)
            i.handler = byOp[i.op];
    }
#endif
    const RunningInstruction* in = nullptr;
    BRACKWELL_DISPATCH_START
        AT(Op, Push) *sp++ = in->a; NEXT;
        AT(Op, Pop) --sp; NEXT;
        AT(Op, Dup) *sp = sp[-1]; ++sp; NEXT;
        AT(Op, Load) *sp++ = memory[in->a]; NEXT;
        AT(Op, Store) memory[in->a] = *--sp; NEXT;
        AT(Op, StoreKeep) memory[in->a] = sp[-1]; NEXT;
        AT(Op, Clear)
            std::fill_n(memory + in->a, in->b, 0);
            // Every cell cleared costs a step. The charge is only noticed at the next change of
            // course.
            edge -= in->b * kStep;
            NEXT;
        AT(Op, LoadAt) sp[-1] = memory[index(in->a, sp[-1], memorySize, "memory")]; NEXT;
        AT(Op, StoreAt)
        AT(Op, StoreAtKeep) {
            // The value lies on top and the index beneath it, so they come off in this order.
            const int32_t v = *--sp;
            const int32_t i = *--sp;
            memory[index(in->a, i, memorySize, "memory")] = v;
            if (in->op == op(Op::StoreAtKeep))
                *sp++ = v;
            NEXT;
        }
        AT(Op, AddTo) memory[in->a] = arith::add(memory[in->a], in->b); NEXT;
        // Leaves the new value on the stack, where LoadInc below leaves the old one.
        AT(Op, IncLoad) *sp++ = memory[in->a] = arith::add(memory[in->a], in->b); NEXT;
        AT(Op, LoadInc) *sp++ = memory[in->a]; memory[in->a] = arith::add(memory[in->a], in->b); NEXT;
        AT(Op, IncAt)
        AT(Op, AtInc) {
            const int32_t i = sp[-1];
            int32_t& at = memory[index(in->a, i, memorySize, "memory")];
            const int32_t old = at;
            at = arith::add(at, in->b);
            // AtInc leaves the element as it was, IncAt as it has become; both replace the index
            // by it.
            sp[-1] = in->op == op(Op::AtInc) ? old : at;
            NEXT;
        }
        AT(Op, Table) sp[-1] = table[index(in->a, sp[-1], tableSize, "tables")]; NEXT;
        AT(Op, Neg) sp[-1] = arith::neg(sp[-1]); NEXT;
        AT(Op, Not) sp[-1] = sp[-1] == 0; NEXT;
        AT(Op, BitNot) sp[-1] = ~sp[-1]; NEXT;
        AT(Op, Bool) sp[-1] = sp[-1] != 0; NEXT;
        // The right operand is on top: with 7 and then 5 pushed, Sub leaves 2.
        AT(Op, Add) --sp; sp[-1] = arith::add(sp[-1], *sp); NEXT;
        AT(Op, Sub) --sp; sp[-1] = arith::sub(sp[-1], *sp); NEXT;
        AT(Op, Mul) --sp; sp[-1] = arith::mul(sp[-1], *sp); NEXT;
        AT(Op, Lt) --sp; sp[-1] = sp[-1] < *sp; NEXT;
        AT(Op, Le) --sp; sp[-1] = sp[-1] <= *sp; NEXT;
        AT(Op, Gt) --sp; sp[-1] = sp[-1] > *sp; NEXT;
        AT(Op, Ge) --sp; sp[-1] = sp[-1] >= *sp; NEXT;
        AT(Op, Eq) --sp; sp[-1] = sp[-1] == *sp; NEXT;
        AT(Op, Ne) --sp; sp[-1] = sp[-1] != *sp; NEXT;
        AT(Op, Div) AT(Op, Mod) AT(Op, Shl) AT(Op, Shr)
        AT(Op, BitAnd) AT(Op, BitXor) AT(Op, BitOr)
            --sp;
            sp[-1] = arith::apply(static_cast<Op>(in->op), sp[-1], *sp);
            NEXT;
        AT(Op, Jump) jump(in->a); NEXT;
        AT(Op, JumpIfNot) if (*--sp == 0) jump(in->a); NEXT;
        AT(Op, JumpIf) if (*--sp != 0) jump(in->a); NEXT;
        // Tests the cell `b` directly and leaves the stack alone; `a` is the target, as in the
        // other jumps.
        AT(Op, JumpIfNotAt) if (memory[in->b] == 0) jump(in->a); NEXT;
        AT(Op, JumpIfAt) if (memory[in->b] != 0) jump(in->a); NEXT;
        AT(Op, Loop)
            count("a loop did not end within a cycle of the adapter");
            // Moves the edge as `jump` does. It is written out because the check above gives a
            // message of its own for loops.
            edge += offset(code + in->a) - offset(pc);
            pc = code + in->a;
            NEXT;
        // Parameters are fixed cells starting at `c`, not places on the stack, so the call copies
        // the arguments there and drops them. The return place is pushed before the jump, while
        // `pc` still stands behind the call.
        AT(Op, Call)
            sp -= in->b;
            // The arguments to the parameters' places; most calls take few.
            switch (in->b) {
            case 3: memory[in->c + 2] = sp[2]; [[fallthrough]];
            case 2: memory[in->c + 1] = sp[1]; [[fallthrough]];
            case 1: memory[in->c] = sp[0]; [[fallthrough]];
            case 0: break;
            default: std::copy_n(sp, in->b, memory + in->c);
            }
            *rp++ = place();
            jump(in->a);
            NEXT;
        // A result simply stays on top of the stack for the caller. With no caller left the run is
        // over.
        AT(Op, Return)
            if (rp == rbase) {
                leave();
                return {};
            }
            jump(*--rp);
            NEXT;
        AT(Op, Device)
            function = in->a;
            arguments = in->b;
            goto device;
        AT(Op, ComboRun) device.comboRun(in->a); NEXT;
        AT(Op, ComboStop)
            if (device.comboStop(in->a)) {
                // A true answer ends the run here as finished, and the instructions after it are
                // not reached.
                leave();
                return {};
            }
            NEXT;
        AT(Op, ComboRunning) *sp++ = device.comboRunning(in->a); NEXT;
        // Shares the return stack with function calls, so an ordinary Return brings the called
        // combo back here.
        AT(Op, ComboCall)
            *rp++ = place();
            jump(program_.combos[static_cast<size_t>(in->a)].entry);
            NEXT;
        AT(Op, Wait)
            // Only combos wait, and only combos call combos: whatever is on
            // the return stack here is the chain of combo calls.
            if (callers)
                callers->assign(rbase, rp);
            leave();
            // `pc` already stands behind the Wait, so this place can be given as `start` to
            // resume.
            return {true, place(), *--sp};

        // Runs of instructions done as one: each goes on after its last.
        AT(Joined, LoadPush)
            ++pc;
            // NEXT moved `pc` by one, and a joined handler adds the rest of its run, here one for
            // two instructions. Steps are measured by how far `pc` went, so joining does not
            // change what a script is charged.
            sp[0] = memory[in->a];
            sp[1] = in->b;
            sp += 2;
            NEXT;
        AT(Joined, LoadLoad)
            ++pc;
            sp[0] = memory[in->a];
            sp[1] = memory[in->b];
            sp += 2;
            NEXT;
        AT(Joined, StoreLoad)
            ++pc;
            // The store comes first, so loading the same cell gives the value just stored.
            memory[in->a] = sp[-1];
            sp[-1] = memory[in->b];
            NEXT;
        AT(Joined, LoadLoadAt)
            ++pc;
            *sp++ = memory[index(in->b, memory[in->a], memorySize, "memory")];
            NEXT;
        AT(Joined, LoadDevice)
            ++pc;
            *sp++ = memory[in->a];
            function = in->b;
            arguments = in->c;
            goto device;
        AT(Joined, Input) values = device.inputs; function = in->a; goto read;
        AT(Joined, Output) values = device.outputs; function = in->a; goto read;
        AT(Joined, LoadInput)
        loadInput:
            // Also entered from the joins with a jump below. They keep the cell and the function
            // in the same fields, and `pc` must not have moved yet, so that the jump then runs
            // from its own place.
            ++pc;
            *sp++ = memory[in->a];
            values = device.inputs;
            function = in->b;
            goto read;
        AT(Joined, LoadOutput) ++pc; *sp++ = memory[in->a]; values = device.outputs; function = in->b; goto read;
        AT(Joined, PushInput) ++pc; *sp++ = in->a; values = device.inputs; function = in->b; goto read;
        AT(Joined, PushOutput) ++pc; *sp++ = in->a; values = device.outputs; function = in->b; goto read;
        // Press and release part only at the shared end, by the number in `function`.
        AT(Joined, Press) AT(Joined, Release) function = in->a; goto event;
        AT(Joined, LoadPress) AT(Joined, LoadRelease) ++pc; *sp++ = memory[in->a]; function = in->b; goto event;
        AT(Joined, PushPress) AT(Joined, PushRelease) ++pc; *sp++ = in->a; function = in->b; goto event;
        AT(Joined, PushDevice)
            ++pc;
            *sp++ = in->a;
            function = in->b;
            arguments = in->c;
            goto device;
        AT(Joined, TableStore)
            ++pc;
            // `a` is the start of the table and `b` the variable that takes the value.
            memory[in->b] = table[index(in->a, *--sp, tableSize, "tables")];
            NEXT;
        // Each comparison apart, so that each has its own branch to predict.
        AT(Joined, LtJump) pc += 1; sp -= 2; if (!(sp[0] < sp[1])) jump(in->a); NEXT;
        // Joined with a JumpIfNot, so the jump is taken when the comparison fails: 3 <= 5 goes on,
        // 5 <= 3 jumps.
        AT(Joined, LeJump) pc += 1; sp -= 2; if (!(sp[0] <= sp[1])) jump(in->a); NEXT;
        AT(Joined, GtJump) pc += 1; sp -= 2; if (!(sp[0] > sp[1])) jump(in->a); NEXT;
        AT(Joined, GeJump) pc += 1; sp -= 2; if (!(sp[0] >= sp[1])) jump(in->a); NEXT;
        AT(Joined, EqJump) pc += 1; sp -= 2; if (!(sp[0] == sp[1])) jump(in->a); NEXT;
        AT(Joined, NeJump) pc += 1; sp -= 2; if (!(sp[0] != sp[1])) jump(in->a); NEXT;
        // Five instructions in one: with 3 in the cell, `b` 10 and `c` 2, it pushes 32.
        AT(Joined, LoadMulAdd) pc += 4; *sp++ = arith::add(arith::mul(memory[in->a], in->b), in->c); NEXT;
        AT(Joined, LoadOffsetLoadAt)
            pc += 3;
            *sp++ = memory[index(in->c, arith::add(memory[in->a], in->b), memorySize, "memory")];
            NEXT;
        AT(Joined, LoadInputJumpIfNot)
            if (const int32_t channel = memory[in->a]; device.inputs && channel >= 0 && channel < kChannels) {
                // Moved only once the channel is known to be readable here, because the way
                // through `loadInput` counts from the unmoved place.
                pc += 2;
                if (device.inputs[channel] == 0)
                    jump(in->c);
                NEXT;
            }
            goto loadInput;
        AT(Joined, LoadInputJumpIf)
            if (const int32_t channel = memory[in->a]; device.inputs && channel >= 0 && channel < kChannels) {
                pc += 2;
                if (device.inputs[channel] != 0)
                    jump(in->c);
                NEXT;
            }
            goto loadInput;
        AT(Joined, DevicePop)
            // The call at its own place, then the Pop after it.
            function = in->a;
            // Once the arguments are dropped, the result is written at `sp` without raising it,
            // which already does the work of the Pop.
            arguments = in->b;
            sp -= arguments;
            if (const int64_t work = callDevice(device, sp, function, arguments); work != 0) {
                // Charges the device's work, then jumps to the very next place: that moves nothing
                // but checks the count at once, while `pc` still names the call's line.
                edge -= work * kStep;
                jump(place());
            }
            ++pc;
            NEXT;
        AT(Joined, SetValPop)
            ++pc;
            // The channel is the lower of the two and the value the upper. set_val's result is
            // never pushed, so there is nothing to pop.
            sp -= 2;
            setValue(sp[0], sp[1]);
            NEXT;
        AT(Joined, SetValPopReturn)
            pc += 3;
            sp -= 2;
            // The value is set before the result is read, in the order of the single instructions.
            setValue(sp[0], sp[1]);
            *sp++ = cells[in->a];
            if (rp == rbase) {
                leave();
                return {};
            }
            jump(*--rp);
            NEXT;
        AT(Joined, JumpIfNotAtTwice)
            if (memory[in->b] == 0) {
                jump(in->a);
                NEXT;
            }
            in = pc++;  // the second, at its own place
            // Reads `a` and `b` of whatever stands at the second place, so a joined form there has
            // to keep the cell and the target in these fields.
            if (memory[in->b] == 0)
                jump(in->a);
            NEXT;
        AT(Joined, LoadAddMod) pc += 4; *sp++ = arith::mod(arith::add(memory[in->a], in->b), in->c); NEXT;
        // The product is cut to what arith::mul gives before dividing, just as with three separate
        // instructions.
        AT(Joined, MulPushDiv) pc += 2; --sp; sp[-1] = arith::div(arith::mul(sp[-1], *sp), in->a); NEXT;
        // Takes the value off the stack, which the jump would have done after the store.
        AT(Joined, StoreKeepJumpIfNot) ++pc; if ((memory[in->a] = *--sp) == 0) jump(in->b); NEXT;
        // Runs over cells: variables and constants named alike.
#define BRACKWELL_CELLS(name, value)                      \
    AT(Joined, Cells##name) {                             \
        pc += 2;                                          \
        const int32_t x = cells[in->a], y = cells[in->b]; \
        *sp++ = value;                                    \
        NEXT;                                             \
    }                                                     \
    AT(Joined, Top##name) {                               \
        ++pc;                                             \
        const int32_t x = sp[-1], y = cells[in->a];       \
        sp[-1] = value;                                   \
        NEXT;                                             \
    }
        // The macro defines two handlers per operation: the Cells form takes both operands from
        // cells and covers three instructions, the Top form finds the left one on the stack and
        // covers two. `x` is always the left operand, which matters for Sub, Div, Mod and the
        // orderings.
        BRACKWELL_CELLS(Add, arith::add(x, y))
        BRACKWELL_CELLS(Sub, arith::sub(x, y))
        BRACKWELL_CELLS(Mul, arith::mul(x, y))
        BRACKWELL_CELLS(Div, arith::div(x, y))
        BRACKWELL_CELLS(Mod, arith::mod(x, y))
        BRACKWELL_CELLS(Lt, x < y)
        BRACKWELL_CELLS(Le, x <= y)
        BRACKWELL_CELLS(Gt, x > y)
        BRACKWELL_CELLS(Ge, x >= y)
        BRACKWELL_CELLS(Eq, x == y)
        BRACKWELL_CELLS(Ne, x != y)
#undef BRACKWELL_CELLS
        // Each comparison apart, so that each has its own branch to predict.
#define BRACKWELL_CELLS_JUMP(name, holds)                        \
    AT(Joined, Cells##name##Jump) {                              \
        pc += 3;                                                 \
        const int32_t x = cells[in->a], y = cells[in->b];        \
        if (!(holds))                                            \
            jump(in->c);                                         \
        NEXT;                                                    \
    }                                                            \
    AT(Joined, Top##name##Jump) {                                \
        pc += 2;                                                 \
        const int32_t x = *--sp, y = cells[in->a];               \
        if (!(holds))                                            \
            jump(in->b);                                         \
        NEXT;                                                    \
    }
        BRACKWELL_CELLS_JUMP(Lt, x < y)
        BRACKWELL_CELLS_JUMP(Le, x <= y)
        BRACKWELL_CELLS_JUMP(Gt, x > y)
        BRACKWELL_CELLS_JUMP(Ge, x >= y)
        BRACKWELL_CELLS_JUMP(Eq, x == y)
        BRACKWELL_CELLS_JUMP(Ne, x != y)
#undef BRACKWELL_CELLS_JUMP
        AT(Joined, CellsAddStore) pc += 3; memory[in->c] = arith::add(cells[in->a], cells[in->b]); NEXT;
        // The operands may be constants, but the target `c` is written through `memory` and has to
        // be a variable.
        AT(Joined, CellsSubStore) pc += 3; memory[in->c] = arith::sub(cells[in->a], cells[in->b]); NEXT;
        AT(Joined, CellsMulStore) pc += 3; memory[in->c] = arith::mul(cells[in->a], cells[in->b]); NEXT;
        AT(Joined, CellsDivStore) pc += 3; memory[in->c] = arith::div(cells[in->a], cells[in->b]); NEXT;
        AT(Joined, CellsModStore) pc += 3; memory[in->c] = arith::mod(cells[in->a], cells[in->b]); NEXT;
        AT(Joined, OffsetLoadAtReturn)
            pc += 3;
            *sp++ = memory[index(in->c, arith::add(memory[in->a], in->b), memorySize, "memory")];
            // The Return is stepped over only after the load, so that an index out of range is
            // reported at the load's line.
            ++pc;
            if (rp == rbase) {
                leave();
                return {};
            }
            jump(*--rp);
            NEXT;
        AT(Joined, LoadAtTwice) {
            // The second index is read after the first element, as one by one.
            ++pc;
            const int32_t first = memory[index(in->b, memory[in->a], memorySize, "memory")];
            // Moved in two parts, so that a fault in either element names the line of its own
            // load.
            pc += 2;
            sp[0] = first;
            sp[1] = memory[index(in->d, memory[in->c], memorySize, "memory")];
            sp += 2;
            NEXT;
        }
        AT(Joined, CellEventJumpIfNot)
            if (const int32_t channel = cells[in->a]; device.previousInputs && channel >= 0 && channel < kChannels) {
                // Only previousInputs was tested, so a device that gives it has to give `inputs`
                // as well.
                const int now = device.inputs[channel], before = device.previousInputs[channel];
                pc += 2;
                if (!(in->b == static_cast<int32_t>(DeviceCall::EventPress) ? pressed(now, before)
                                                                             : released(now, before)))
                    jump(in->c);
                NEXT;
            }
            // Read by the device: the event by itself, then the JumpIfNot at its own place.
            ++pc;
            *sp++ = cells[in->a];
            function = in->b;
            goto event;
        AT(Joined, CellsEqChain) {
            const int32_t x = cells[in->a];
            // A test is four instructions long: two loads, the comparison and the jump. This is
            // the place behind it, for when the cell is equal.
            pc = in + 4;
            // Follows a row of tests of one cell without going back to the dispatch. With 3 in the
            // cell and tests against 1, 2 and 3, it jumps twice and goes on behind the third. The
            // last test has a different instruction number, and failing it leaves the loop. This
            // needs the jump of a chained test to lead to another test of the same cell with its
            // fields laid out alike.
            while (x != cells[in->b]) {
                const bool chained = in->op == op(Joined::CellsEqChain);
                // Every link is a real jump, so a long chain is charged and checked like the
                // separate tests.
                jump(in->c);
                if (!chained)
                    break;
                in = pc;  // the next test of the same cell
                pc = in + 4;
            }
            NEXT;
        }
        AT(Joined, JumpIfNotAtChain)
            while (memory[in->b] == 0) {
                // Tells whether the target is known to be another such test; if not, the jump is
                // the last and the dispatch takes over.
                const bool chained = in->op == op(Joined::JumpIfNotAtChain);
                jump(in->a);
                if (!chained)
                    break;
                in = pc++;  // the next JumpIfNotAt
            }
            NEXT;
        AT(Joined, CellsSetValPop)
            pc += 3;
            setValue(cells[in->a], cells[in->b]);
            NEXT;
        AT(Joined, CellsSetValReturn)
            pc += 5;
            // Done before the result is read, as `c` may be a cell the script sees changed only by
            // earlier instructions.
            setValue(cells[in->a], cells[in->b]);
            *sp++ = cells[in->c];
            if (rp == rbase) {
                leave();
                return {};
            }
            jump(*--rp);
            NEXT;
        AT(Joined, LoadInputAbs)
            if (const int32_t channel = memory[in->a]; device.inputs && channel >= 0 && channel < kChannels) {
                pc += 2;
                *sp++ = arith::abs(device.inputs[channel]);
                NEXT;
            }
            // Nothing has been moved or pushed yet, so the plain load at this place runs and the
            // instructions after it follow from their own places.
            ONE_BY_ONE;
        AT(Joined, CellPow) ++pc; sp[-1] = arith::power(sp[-1], cells[in->a]); NEXT;
        AT(Joined, CellsPow) pc += 2; *sp++ = arith::power(cells[in->a], cells[in->b]); NEXT;
        AT(Joined, CellStore) ++pc; memory[in->b] = cells[in->a]; NEXT;
        AT(Joined, CellReturn)
            ++pc;
            *sp++ = cells[in->a];
            if (rp == rbase) {
                leave();
                return {};
            }
            jump(*--rp);
            NEXT;
        AT(Joined, CellCall)
            ++pc;
            // The argument goes straight from its cell to the parameter without passing over the
            // stack.
            memory[in->c] = cells[in->b];
            *rp++ = place();
            jump(in->a);
            NEXT;
        AT(Joined, CallChoice) {
            // The function's six instructions done here, when the steps left
            // cover them; else the call goes in as any other.
            constexpr int64_t kBody = 6 * kStep;
            // Short of steps, the real call is made instead, so that the overrun is found inside
            // the function and at its line.
            if (offset(pc) + kBody > edge) [[unlikely]]
                goto callTwo;
            sp -= 2;
            memory[in->c] = sp[0];
            memory[in->c + 1] = sp[1];
            // Read from the program's own code, because the running form may have joined these
            // places.
            const Instruction* const body = source + in->a;
            // The operands are read after the parameters are stored, since the function usually
            // compares exactly those.
            const int32_t x = memory[body[0].a], y = memory[body[1].a];
            bool holds = false;
            // `b` holds the comparison. With 0, and cells of 2 and 5, the comparison holds and the
            // cell named by instruction 4 is the result; otherwise it is the one named by
            // instruction 6.
            switch (in->b) {
            case 0: holds = x < y; break;
            case 1: holds = x <= y; break;
            case 2: holds = x > y; break;
            case 3: holds = x >= y; break;
            case 4: holds = x == y; break;
            default: holds = x != y; break;
            }
            *sp++ = memory[holds ? body[4].a : body[6].a];
            // The call and the return would cancel each other's moves of the edge, so only the six
            // steps in between are taken off.
            edge -= kBody;
            NEXT;
        }
        AT(Joined, CellsCallThree)
            pc += 2;
            // The first argument was computed on the stack; the other two come from cells.
            memory[in->d] = *--sp;
            memory[in->d + 1] = cells[in->a];
            memory[in->d + 2] = cells[in->b];
            *rp++ = place();
            jump(in->c);
            NEXT;
        AT(Joined, LoadMulAddTableStore) {
            const int32_t i = arith::add(arith::mul(memory[in->a], in->b), in->c);
            // Checked before anything changes: an index out of range goes one by one, so that the
            // load from the table itself reports it. With 2 in the cell, `b` 4, `c` 1 and `d` 100,
            // the place read is 109.
            if (const int64_t at = int64_t{in->d} + i; at < 0 || at >= int64_t{tableSize}) [[unlikely]]
                ONE_BY_ONE;
            pc += 6;
            memory[in->e] = table[int64_t{in->d} + i];
            NEXT;
        }
        // A call of a function that gives an element at an offset from its
        // argument: its five instructions done here when the element lies
        // in the memory and the steps left cover them.
        AT(Joined, CellCallElement) {
            constexpr int64_t kBody = 5 * kStep;
            const int32_t argument = cells[in->a];
            // When the function indexes by its own parameter, that cell does not hold the argument
            // yet, so the argument is used directly.
            const int32_t i = arith::add(in->b == in->c ? argument : memory[in->c], in->d);
            if (const int64_t at = int64_t{in->e} + i;
                at < 0 || at >= int64_t{memorySize} || offset(pc + 1) + kBody > edge) [[unlikely]]
                ONE_BY_ONE;
            ++pc;
            // The parameter is stored although the call is skipped, because the memory has to end
            // up as the call would leave it. It comes before the read below, as the element may be
            // that very cell.
            memory[in->b] = argument;
            *sp++ = memory[int64_t{in->e} + i];
            edge -= kBody;
            NEXT;
        }
        AT(Joined, CallElement) {
            constexpr int64_t kBody = 5 * kStep;
            const int32_t argument = sp[-1];
            const int32_t i = arith::add(in->b == in->c ? argument : memory[in->c], in->d);
            if (const int64_t at = int64_t{in->e} + i;
                at < 0 || at >= int64_t{memorySize} || offset(pc) + kBody > edge) [[unlikely]]
                ONE_BY_ONE;
            memory[in->b] = argument;
            // The element takes the argument's place on the stack, so the depth stays the same.
            sp[-1] = memory[int64_t{in->e} + i];
            edge -= kBody;
            NEXT;
        }
        AT(Joined, CountModLoop) {
            pc += 6;
            // Steps a counter around: with `b` 1 and `c` 4 it goes 1, 2, 3 and then 0, which ends
            // the loop.
            const int32_t v = memory[in->a] = arith::mod(arith::add(memory[in->a], in->b), in->c);
            if (v == 0) {
                jump(in->d);
                NEXT;
            }
            ++pc;  // the Loop, at its own place
            // Only a turn that goes back passes the Loop, so only that one is charged for it and
            // can fail with its message.
            count("a loop did not end within a cycle of the adapter");
            edge += offset(code + in->e) - offset(pc);
            pc = code + in->e;
            NEXT;
        }
        AT(Joined, CallTwo)
        callTwo:
            // CallChoice arrives here with the stack and `pc` untouched, and with the target and
            // the parameters in the same fields.
            sp -= 2;
            memory[in->c] = sp[0];
            memory[in->c + 1] = sp[1];
            *rp++ = place();
            jump(in->a);
            NEXT;
        AT(Joined, CallThree)
            sp -= 3;
            memory[in->c] = sp[0];
            memory[in->c + 1] = sp[1];
            memory[in->c + 2] = sp[2];
            *rp++ = place();
            jump(in->a);
            NEXT;
        // From here on, device functions that need nothing but their arguments are computed in
        // place, without a call to the device.
        AT(Joined, Abs) sp[-1] = arith::abs(sp[-1]); NEXT;
        AT(Joined, Inv) sp[-1] = arith::neg(sp[-1]); NEXT;
        AT(Joined, Min) --sp; sp[-1] = std::min(sp[-1], *sp); NEXT;
        AT(Joined, Max) --sp; sp[-1] = std::max(sp[-1], *sp); NEXT;
        // The value lies lowest, then the two limits in the order the script gave them.
        AT(Joined, Clamp) sp -= 2; sp[-1] = arith::clamp(sp[-1], sp[0], sp[1]); NEXT;
        AT(Joined, Pow) --sp; sp[-1] = arith::power(sp[-1], *sp); NEXT;
        AT(Joined, Isqrt) sp[-1] = arith::isqrt(sp[-1]); NEXT;
        AT(Joined, TestBit) --sp; sp[-1] = arith::testBit(sp[-1], *sp); NEXT;
        AT(Joined, SetBit) --sp; sp[-1] = arith::setBit(sp[-1], *sp); NEXT;
        AT(Joined, ClearBit) --sp; sp[-1] = arith::clearBit(sp[-1], *sp); NEXT;
#if BRACKWELL_THREADED_DISPATCH
    Unknown:
        NEXT;
#endif
    BRACKWELL_DISPATCH_END

    // get_ival and get_val of a channel, read without a call.
    read:
        // `values` is null when the device does not give its channels as an array. Then, and for a
        // channel out of range, the device gets the call with the channel still on the stack.
        if (const int32_t channel = sp[-1]; values && channel >= 0 && channel < kChannels) {
            sp[-1] = values[channel];
            NEXT;
        }
        arguments = 1;
        goto device;

    // event_press and event_release of a channel, read without a call.
    event:
        if (const int32_t channel = sp[-1]; device.previousInputs && channel >= 0 && channel < kChannels) {
            // Replaces the channel on the stack by the answer, so the depth does not change.
            const int now = device.inputs[channel], before = device.previousInputs[channel];
            sp[-1] = function == static_cast<int32_t>(DeviceCall::EventPress) ? pressed(now, before) : released(now, before);
            NEXT;
        }
        arguments = 1;
    device:
        // `sp` goes down to the first argument, where callDevice puts the result, and then up by
        // one over it: two arguments leave the stack one lower, none leaves it one higher.
        sp -= arguments;
        if (const int64_t work = callDevice(device, sp, function, arguments); work != 0) {
            ++sp;
            edge -= work * kStep;
            // Moves nowhere; it is there to check the steps right after the device's work was
            // charged.
            jump(place());
            NEXT;
        }
        ++sp;
        NEXT;
    BRACKWELL_LOOP_END
}

#undef BRACKWELL_THREADED_DISPATCH
#undef BRACKWELL_INLINE
#undef HANDLER
#undef AT
#undef NEXT
#undef BRACKWELL_DISPATCH_START
#undef ONE_BY_ONE
#undef BRACKWELL_DISPATCH_END
#undef BRACKWELL_LOOP_END

} // namespace brackwell::sim

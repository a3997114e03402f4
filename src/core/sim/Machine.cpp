#include "sim/Machine.h"

#include "sim/Arithmetic.h"
#include "sim/Channels.h"

#include <algorithm>
#include <string>
#include <utility>

namespace brackwell::sim {

namespace {

constexpr uint8_t op(Op o) { return static_cast<uint8_t>(o); }
constexpr uint8_t op(Joined j) { return static_cast<uint8_t>(j); }

} // namespace

Machine::Machine(const Program& program, RunForm form)
    : program_(program),
      code_(runningCode(program, form)),
      memory_(static_cast<size_t>(program.memorySize), 0),
      stack_(static_cast<size_t>(program.stackSize) + 1),
      returns_(static_cast<size_t>(program.callDepth) + 1)
{
    for (const Program::StartValues& run : program.startValues)
        std::copy(run.values.begin(), run.values.end(), memory_.begin() + run.place);
}

void Machine::stop(int pc, std::string reason)
{
    throw MachineStop{program_.lines[static_cast<size_t>(pc - 1)], std::move(reason)};
}

// A place past an array is its neighbour's, which scripts use on purpose; a
// place outside the whole memory or the tables is a fault of the script,
// which the device would not survive unharmed either.
void Machine::outside(int pc, int32_t offset, const char* what)
{
    stop(pc, "the index " + std::to_string(offset) + " reaches outside the script's " + what);
}

int64_t Machine::callDevice(DeviceSide& device, int32_t* arguments, int32_t function, int32_t count)
{
    *arguments = device.call(static_cast<DeviceCall>(function), arguments, count);
    return std::exchange(device.work, 0);
}

Machine::Outcome Machine::run(int pc, DeviceSide& device, std::vector<int>* callers)
{
    const RunningInstruction* const code = code_.data();
    int32_t* const memory = memory_.data();
    const auto memorySize = static_cast<uint32_t>(memory_.size());
    const int32_t* const table = program_.table.data();
    const auto tableSize = static_cast<uint32_t>(program_.table.size());
    int32_t* sp = stack_.data();
    int* rp = returns_.data();
    int* const rbase = rp;
    if (callers)
        for (int at : *callers)
            *rp++ = at;
    int64_t left = stepsLeft_;

    const auto place = [&](int32_t base, int32_t offset, uint32_t size, const char* what) {
        const int64_t at = int64_t{base} + offset;
        if (at < 0 || at >= int64_t{size}) [[unlikely]] {
            stepsLeft_ = left;
            outside(pc, offset, what);
        }
        return static_cast<size_t>(at);
    };

    // Steps are counted at every change of course: the instructions run in
    // a straight line since the last one, at once.
    int mark = pc;
    const auto count = [&](const char* reason) {
        left -= pc - mark;
        if (left < 0) [[unlikely]] {
            stepsLeft_ = left;
            stop(pc, reason);
        }
    };
    const auto jump = [&](int to) {
        count("the script did not finish within a cycle of the adapter");
        pc = mark = to;
    };
    const auto leave = [&] {
        stepsLeft_ = left - (pc - mark);
    };

    // What the shared ends of device calls and channel reads below take.
    int32_t function = 0, arguments = 0;
    const int* values = nullptr;

    for (;;) {
        const RunningInstruction& in = code[pc++];
        switch (in.op) {
        case op(Op::Push): *sp++ = in.a; break;
        case op(Op::Pop): --sp; break;
        case op(Op::Dup): *sp = sp[-1]; ++sp; break;
        case op(Op::Load): *sp++ = memory[in.a]; break;
        case op(Op::Store): memory[in.a] = *--sp; break;
        case op(Op::StoreKeep): memory[in.a] = sp[-1]; break;
        case op(Op::Clear):
            std::fill_n(memory + in.a, in.b, 0);
            left -= in.b;
            break;
        case op(Op::LoadAt): sp[-1] = memory[place(in.a, sp[-1], memorySize, "memory")]; break;
        case op(Op::StoreAt):
        case op(Op::StoreAtKeep): {
            const int32_t v = *--sp;
            const int32_t i = *--sp;
            memory[place(in.a, i, memorySize, "memory")] = v;
            if (in.op == op(Op::StoreAtKeep))
                *sp++ = v;
            break;
        }
        case op(Op::AddTo): memory[in.a] = arith::add(memory[in.a], in.b); break;
        case op(Op::IncLoad): *sp++ = memory[in.a] = arith::add(memory[in.a], in.b); break;
        case op(Op::LoadInc): *sp++ = memory[in.a]; memory[in.a] = arith::add(memory[in.a], in.b); break;
        case op(Op::IncAt):
        case op(Op::AtInc): {
            const int32_t i = sp[-1];
            int32_t& at = memory[place(in.a, i, memorySize, "memory")];
            const int32_t old = at;
            at = arith::add(at, in.b);
            sp[-1] = in.op == op(Op::AtInc) ? old : at;
            break;
        }
        case op(Op::Table): sp[-1] = table[place(in.a, sp[-1], tableSize, "tables")]; break;
        case op(Op::Neg): sp[-1] = arith::neg(sp[-1]); break;
        case op(Op::Not): sp[-1] = sp[-1] == 0; break;
        case op(Op::BitNot): sp[-1] = ~sp[-1]; break;
        case op(Op::Bool): sp[-1] = sp[-1] != 0; break;
        case op(Op::Add): --sp; sp[-1] = arith::add(sp[-1], *sp); break;
        case op(Op::Sub): --sp; sp[-1] = arith::sub(sp[-1], *sp); break;
        case op(Op::Mul): --sp; sp[-1] = arith::mul(sp[-1], *sp); break;
        case op(Op::Lt): --sp; sp[-1] = sp[-1] < *sp; break;
        case op(Op::Le): --sp; sp[-1] = sp[-1] <= *sp; break;
        case op(Op::Gt): --sp; sp[-1] = sp[-1] > *sp; break;
        case op(Op::Ge): --sp; sp[-1] = sp[-1] >= *sp; break;
        case op(Op::Eq): --sp; sp[-1] = sp[-1] == *sp; break;
        case op(Op::Ne): --sp; sp[-1] = sp[-1] != *sp; break;
        case op(Op::Div): case op(Op::Mod): case op(Op::Shl): case op(Op::Shr):
        case op(Op::BitAnd): case op(Op::BitXor): case op(Op::BitOr):
            --sp;
            sp[-1] = arith::apply(static_cast<Op>(in.op), sp[-1], *sp);
            break;
        case op(Op::Jump): jump(in.a); break;
        case op(Op::JumpIfNot): if (*--sp == 0) jump(in.a); break;
        case op(Op::JumpIf): if (*--sp != 0) jump(in.a); break;
        case op(Op::JumpIfNotAt): if (memory[in.b] == 0) jump(in.a); break;
        case op(Op::JumpIfAt): if (memory[in.b] != 0) jump(in.a); break;
        case op(Op::Loop):
            count("a loop did not end within a cycle of the adapter");
            pc = mark = in.a;
            break;
        case op(Op::Call):
            sp -= in.b;
            for (int k = 0; k < in.b; ++k)
                memory[in.c + k] = sp[k];
            *rp++ = pc;
            jump(in.a);
            break;
        case op(Op::Return):
            if (rp == rbase) {
                leave();
                return {};
            }
            jump(*--rp);
            break;
        case op(Op::Device):
            function = in.a;
            arguments = in.b;
            goto device;
        case op(Op::ComboRun): device.comboRun(in.a); break;
        case op(Op::ComboStop):
            if (device.comboStop(in.a)) {
                leave();
                return {};
            }
            break;
        case op(Op::ComboRunning): *sp++ = device.comboRunning(in.a); break;
        case op(Op::ComboCall):
            *rp++ = pc;
            jump(program_.combos[static_cast<size_t>(in.a)].entry);
            break;
        case op(Op::Wait):
            // Only combos wait, and only combos call combos: whatever is on
            // the return stack here is the chain of combo calls.
            if (callers)
                callers->assign(rbase, rp);
            leave();
            return {true, pc, *--sp};

        // Runs of instructions done as one: each goes on after its last.
        case op(Joined::LoadPush):
            ++pc;
            sp[0] = memory[in.a];
            sp[1] = in.b;
            sp += 2;
            break;
        case op(Joined::LoadLoad):
            ++pc;
            sp[0] = memory[in.a];
            sp[1] = memory[in.b];
            sp += 2;
            break;
        case op(Joined::StoreLoad):
            ++pc;
            memory[in.a] = sp[-1];
            sp[-1] = memory[in.b];
            break;
        case op(Joined::LoadLoadAt):
            ++pc;
            *sp++ = memory[place(in.b, memory[in.a], memorySize, "memory")];
            break;
        case op(Joined::LoadDevice):
            ++pc;
            *sp++ = memory[in.a];
            function = in.b;
            arguments = in.c;
            goto device;
        case op(Joined::LoadPushAdd): pc += 2; *sp++ = arith::add(memory[in.a], in.b); break;
        case op(Joined::LoadPushSub): pc += 2; *sp++ = arith::sub(memory[in.a], in.b); break;
        case op(Joined::LoadPushMul): pc += 2; *sp++ = arith::mul(memory[in.a], in.b); break;
        case op(Joined::LoadPushDiv): pc += 2; *sp++ = arith::div(memory[in.a], in.b); break;
        case op(Joined::LoadPushMod): pc += 2; *sp++ = arith::mod(memory[in.a], in.b); break;
        case op(Joined::Input):
        case op(Joined::Output):
            values = in.op == op(Joined::Input) ? device.inputs : device.outputs;
            function = in.a;
            goto read;
        case op(Joined::LoadInput):
        case op(Joined::LoadOutput):
            ++pc;
            *sp++ = memory[in.a];
            values = in.op == op(Joined::LoadInput) ? device.inputs : device.outputs;
            function = in.b;
            goto read;
        case op(Joined::PushDevice):
            ++pc;
            *sp++ = in.a;
            function = in.b;
            arguments = in.c;
            goto device;
        case op(Joined::PushReturn):
            ++pc;
            *sp++ = in.a;
            if (rp == rbase) {
                leave();
                return {};
            }
            jump(*--rp);
            break;
        case op(Joined::TableStore):
            ++pc;
            memory[in.b] = table[place(in.a, *--sp, tableSize, "tables")];
            break;
        case op(Joined::PushAdd): ++pc; sp[-1] = arith::add(sp[-1], in.a); break;
        case op(Joined::PushSub): ++pc; sp[-1] = arith::sub(sp[-1], in.a); break;
        case op(Joined::PushMul): ++pc; sp[-1] = arith::mul(sp[-1], in.a); break;
        case op(Joined::PushDiv): ++pc; sp[-1] = arith::div(sp[-1], in.a); break;
        case op(Joined::PushMod): ++pc; sp[-1] = arith::mod(sp[-1], in.a); break;
        // Each comparison apart, so that each has its own branch to predict.
        case op(Joined::LtJump): pc += 1; sp -= 2; if (!(sp[0] < sp[1])) jump(in.a); break;
        case op(Joined::LeJump): pc += 1; sp -= 2; if (!(sp[0] <= sp[1])) jump(in.a); break;
        case op(Joined::GtJump): pc += 1; sp -= 2; if (!(sp[0] > sp[1])) jump(in.a); break;
        case op(Joined::GeJump): pc += 1; sp -= 2; if (!(sp[0] >= sp[1])) jump(in.a); break;
        case op(Joined::EqJump): pc += 1; sp -= 2; if (!(sp[0] == sp[1])) jump(in.a); break;
        case op(Joined::NeJump): pc += 1; sp -= 2; if (!(sp[0] != sp[1])) jump(in.a); break;
        case op(Joined::LoadLtJump): pc += 3; if (!(memory[in.a] < in.b)) jump(in.c); break;
        case op(Joined::LoadLeJump): pc += 3; if (!(memory[in.a] <= in.b)) jump(in.c); break;
        case op(Joined::LoadGtJump): pc += 3; if (!(memory[in.a] > in.b)) jump(in.c); break;
        case op(Joined::LoadGeJump): pc += 3; if (!(memory[in.a] >= in.b)) jump(in.c); break;
        case op(Joined::LoadEqJump): pc += 3; if (!(memory[in.a] == in.b)) jump(in.c); break;
        case op(Joined::LoadNeJump): pc += 3; if (!(memory[in.a] != in.b)) jump(in.c); break;
        }
        continue;

    // get_ival and get_val of a channel, read without a call.
    read:
        if (const int32_t channel = sp[-1]; values && channel >= 0 && channel < kChannels) {
            sp[-1] = values[channel];
            continue;
        }
        arguments = 1;
    device:
        sp -= arguments;
        if (const int64_t work = callDevice(device, sp, function, arguments); work != 0) {
            ++sp;
            left -= work;
            jump(pc);
            continue;
        }
        ++sp;
    }
}

} // namespace brackwell::sim

#include "sim/Machine.h"

#include "sim/Arithmetic.h"

#include <algorithm>
#include <string>

namespace brackwell::sim {

Machine::Machine(const Program& program)
    : program_(program),
      memory_(program.startValues),
      stack_(static_cast<size_t>(program.stackSize) + 1),
      returns_(static_cast<size_t>(program.callDepth) + 1)
{
}

Machine::Outcome Machine::run(int pc, DeviceSide& device, std::vector<int>* callers)
{
    const Instruction* const code = program_.code.data();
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

    // A place past an array is its neighbour's, which scripts use on
    // purpose; a place outside the whole memory or the tables is a fault of
    // the script, which the device would not survive unharmed either.
    const auto place = [&](int32_t base, int32_t offset, uint32_t size, const char* what) {
        const int64_t at = int64_t{base} + offset;
        if (at < 0 || at >= int64_t{size})
            throw MachineStop{program_.lines[static_cast<size_t>(pc - 1)],
                              "the index " + std::to_string(offset) + " reaches outside the script's " + what};
        return static_cast<size_t>(at);
    };

    // Steps are counted at every change of course: the instructions run in
    // a straight line since the last one, at once.
    int mark = pc;
    const auto jump = [&](int to) {
        stepsLeft_ -= pc - mark;
        if (stepsLeft_ < 0)
            throw MachineStop{program_.lines[static_cast<size_t>(pc - 1)],
                              "the script did not finish within a cycle of the adapter"};
        pc = mark = to;
    };

    for (;;) {
        const Instruction& in = code[pc++];
        switch (in.op) {
        case Op::Push: *sp++ = in.a; break;
        case Op::Pop: --sp; break;
        case Op::Dup: *sp = sp[-1]; ++sp; break;
        case Op::Load: *sp++ = memory[in.a]; break;
        case Op::Store: memory[in.a] = *--sp; break;
        case Op::StoreKeep: memory[in.a] = sp[-1]; break;
        case Op::Clear:
            std::fill_n(memory + in.a, in.b, 0);
            stepsLeft_ -= in.b;
            break;
        case Op::LoadAt: sp[-1] = memory[place(in.a, sp[-1], memorySize, "memory")]; break;
        case Op::StoreAt:
        case Op::StoreAtKeep: {
            const int32_t v = *--sp;
            const int32_t i = *--sp;
            memory[place(in.a, i, memorySize, "memory")] = v;
            if (in.op == Op::StoreAtKeep)
                *sp++ = v;
            break;
        }
        case Op::AddTo: memory[in.a] = arith::add(memory[in.a], in.b); break;
        case Op::IncLoad: *sp++ = memory[in.a] = arith::add(memory[in.a], in.b); break;
        case Op::LoadInc: *sp++ = memory[in.a]; memory[in.a] = arith::add(memory[in.a], in.b); break;
        case Op::IncAt:
        case Op::AtInc: {
            const int32_t i = sp[-1];
            int32_t& at = memory[place(in.a, i, memorySize, "memory")];
            const int32_t old = at;
            at = arith::add(at, in.b);
            sp[-1] = in.op == Op::AtInc ? old : at;
            break;
        }
        case Op::Table: sp[-1] = table[place(in.a, sp[-1], tableSize, "tables")]; break;
        case Op::Neg: sp[-1] = arith::neg(sp[-1]); break;
        case Op::Not: sp[-1] = sp[-1] == 0; break;
        case Op::BitNot: sp[-1] = ~sp[-1]; break;
        case Op::Bool: sp[-1] = sp[-1] != 0; break;
        case Op::Add: --sp; sp[-1] = arith::add(sp[-1], *sp); break;
        case Op::Sub: --sp; sp[-1] = arith::sub(sp[-1], *sp); break;
        case Op::Mul: --sp; sp[-1] = arith::mul(sp[-1], *sp); break;
        case Op::Lt: --sp; sp[-1] = sp[-1] < *sp; break;
        case Op::Le: --sp; sp[-1] = sp[-1] <= *sp; break;
        case Op::Gt: --sp; sp[-1] = sp[-1] > *sp; break;
        case Op::Ge: --sp; sp[-1] = sp[-1] >= *sp; break;
        case Op::Eq: --sp; sp[-1] = sp[-1] == *sp; break;
        case Op::Ne: --sp; sp[-1] = sp[-1] != *sp; break;
        case Op::Div: case Op::Mod: case Op::Shl: case Op::Shr:
        case Op::BitAnd: case Op::BitXor: case Op::BitOr:
            --sp;
            sp[-1] = arith::apply(in.op, sp[-1], *sp);
            break;
        case Op::Jump: jump(in.a); break;
        case Op::JumpIfNot: if (*--sp == 0) jump(in.a); break;
        case Op::JumpIf: if (*--sp != 0) jump(in.a); break;
        case Op::JumpIfNotAt: if (memory[in.b] == 0) jump(in.a); break;
        case Op::JumpIfAt: if (memory[in.b] != 0) jump(in.a); break;
        case Op::Loop:
            stepsLeft_ -= pc - mark;
            if (stepsLeft_ < 0)
                throw MachineStop{program_.lines[static_cast<size_t>(pc - 1)],
                                  "a loop did not end within a cycle of the adapter"};
            pc = mark = in.a;
            break;
        case Op::Call: {
            const Routine& f = program_.functions[static_cast<size_t>(in.a)];
            sp -= in.b;
            for (int k = 0; k < in.b; ++k)
                memory[f.firstParameter + k] = sp[k];
            *rp++ = pc;
            jump(f.entry);
            break;
        }
        case Op::Return:
            if (rp == rbase) {
                stepsLeft_ -= pc - mark;
                return {};
            }
            jump(*--rp);
            break;
        case Op::Device: {
            sp -= in.b;
            *sp = device.call(static_cast<DeviceCall>(in.a), sp, in.b);
            ++sp;
            if (device.work != 0) {
                stepsLeft_ -= device.work;
                device.work = 0;
                jump(pc);
            }
            break;
        }
        case Op::ComboRun: device.comboRun(in.a); break;
        case Op::ComboStop:
            if (device.comboStop(in.a)) {
                stepsLeft_ -= pc - mark;
                return {};
            }
            break;
        case Op::ComboRunning: *sp++ = device.comboRunning(in.a); break;
        case Op::ComboCall:
            *rp++ = pc;
            jump(program_.combos[static_cast<size_t>(in.a)].entry);
            break;
        case Op::Wait:
            // Only combos wait, and only combos call combos: whatever is on
            // the return stack here is the chain of combo calls.
            if (callers)
                callers->assign(rbase, rp);
            stepsLeft_ -= pc - mark;
            return {true, pc, *--sp};
        }
    }
}

} // namespace brackwell::sim

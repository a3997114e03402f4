#pragma once
#include "sim/Program.h"

#include <cstdint>
#include <vector>

namespace brackwell::sim {

// The form in which the machine runs a program: at every place, the longest
// of a few common runs of instructions that starts there, done as one. A
// joined run stands at the place of its first instruction and goes on after
// its last; the instructions inside it keep their places, so that a jump
// into the middle of a run finds them, and the steps of a cycle, counted by
// places, stay the same.
enum class Joined : uint8_t {
    First = 64,  // above every Op
    LoadPush = First,  // Load a; Push b
    LoadLoad,          // Load a; Load b
    StoreLoad,         // Store a; Load b
    LoadLoadAt,        // Load a; LoadAt b
    LoadDevice,        // Load a; Device b with c arguments
    TableStore,        // Table a; Store b
    // get_ival, get_val, event_press and event_release of a channel, which
    // the machine reads itself: of the channel on the stack, of Load a, of
    // Push a.
    Input, Output, Press, Release,
    LoadInput, LoadOutput, LoadPress, LoadRelease,
    PushInput, PushOutput, PushPress, PushRelease,
    PushDevice,        // Push a; Device b with c arguments
    // A comparison; JumpIfNot a
    LtJump, LeJump, GtJump, GeJump, EqJump, NeJump,
    LoadMulAdd,         // Load a; Push b; Mul; Push c; Add
    LoadOffsetLoadAt,   // Load a; Push b; Add (or Push -b; Sub); LoadAt c
    // Load a; get_ival of it with the call b; JumpIfNot c, or JumpIf c
    LoadInputJumpIfNot, LoadInputJumpIf,
    DevicePop,          // Device a with b arguments; Pop
    SetValPop,          // Device set_val with its two arguments; Pop
    JumpIfNotAtTwice,   // JumpIfNotAt a when memory[b] is 0; the JumpIfNotAt after it
    LoadAddMod,         // Load a; Push b; Add; Push c; Mod
    MulPushDiv,         // Mul; Push a; Div
    StoreKeepJumpIfNot, // StoreKeep a; JumpIfNot b

    // Runs that name their values by cell: a Load of a variable's place, or
    // a Push of a constant, which the machine keeps in a cell of its own
    // after the memory (see runningCode).
    // Cell a; cell b; the operator
    CellsAdd, CellsSub, CellsMul, CellsDiv, CellsMod, CellsLt, CellsLe, CellsGt, CellsGe, CellsEq, CellsNe,
    // Cell a; cell b; a comparison; JumpIfNot c
    CellsLtJump, CellsLeJump, CellsGtJump, CellsGeJump, CellsEqJump, CellsNeJump,
    // Cell a; cell b; the operator; Store c
    CellsAddStore, CellsSubStore, CellsMulStore, CellsDivStore, CellsModStore,
    // Cell a; the operator, on the value below it
    TopAdd, TopSub, TopMul, TopDiv, TopMod, TopLt, TopLe, TopGt, TopGe, TopEq, TopNe,
    // Cell a; a comparison with the value below it; JumpIfNot b
    TopLtJump, TopLeJump, TopGtJump, TopGeJump, TopEqJump, TopNeJump,
    // Load a; Push b; Add (or Push -b; Sub); LoadAt c; Return
    OffsetLoadAtReturn,
    // Load a; LoadAt b; Load c; LoadAt d
    LoadAtTwice,
    // Cell a; event_press or event_release of it with the call b; JumpIfNot c
    CellEventJumpIfNot,
    // As CellsEqJump, where the jump goes to another such test of cell a,
    // which the machine goes on with at once.
    CellsEqChain,
    // As JumpIfNotAt, where the jump goes to another JumpIfNotAt, which the
    // machine goes on with at once.
    JumpIfNotAtChain,
    // Cell a; cell b; set_val; Pop
    CellsSetValPop,
    // The end of a function whose last statement is a set_val: set_val; Pop;
    // cell a; Return, or cell a; cell b; set_val; Pop; cell c; Return
    SetValPopReturn, CellsSetValReturn,
    // Load a; get_ival of it with the call b; abs
    LoadInputAbs,
    // Cell a; pow of the value below it to that power; or cell a; cell b; pow
    CellPow, CellsPow,
    CellStore,   // cell a; Store b
    CellReturn,  // cell a; Return
    CellCall,    // cell b; Call of a function of one argument, as Call
    // A Call of a function of two or three arguments, by itself.
    CallTwo, CallThree,
    // Cell a; cell b; Call of a function of three arguments, the first on
    // the stack, as Call with its entry in c and its first parameter's
    // place in d.
    CellsCallThree,
    // A Call of two arguments of a function that gives one of two variables
    // by a comparison of two (`if (x <= y) return u; return v;`): its entry
    // in a, the comparison's place among the six in b, its first parameter's
    // place in c.
    CallChoice,
    // Load a; Push b; Add; Push c; Mod; StoreKeep a; JumpIfNot d; Loop e:
    // the end of `do { ... } while (a = (a + b) % c);`
    CountModLoop,
    // Load a; Push b; Mul; Push c; Add; Table d; Store e
    LoadMulAddTableStore,
    // Cell a (or the value on the stack); Call of a function of one
    // parameter, at place b, whose code is `Load c; Push d; Add; LoadAt e;
    // Return` (or Push -d; Sub): the element it gives, worked out at the call.
    CellCallElement, CallElement,

    // The device's functions that only work out a number from their
    // arguments, which the machine does itself in either form: a Device
    // instruction of one of them.
    Abs, Inv, Min, Max, Clamp, Pow, Isqrt, TestBit, SetBit, ClearBit,
    End,  // after the last
};

static_assert(static_cast<int>(Op::Wait) < static_cast<int>(Joined::First), "every Op lies below the joined runs");

// Joined runs, or every instruction by itself: the form to hold the joined
// one against.
enum class RunForm { Joined, OneByOne };

struct RunningInstruction {
    uint8_t op;  // an Op, or a Joined above them
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    int32_t d = 0;
    int32_t e = 0;
    // Where the machine's running loop finds the code of this instruction,
    // when it jumps from one instruction to the next; the machine sets it.
    const void* handler = nullptr;
};

// Calls carry their function's entry in a, its first parameter's place in c.
// The joined form's constants are added to `constants`, which the machine
// keeps in the cells after the memory: cell memorySize + i holds constant i.
std::vector<RunningInstruction> runningCode(const Program& program, RunForm form = RunForm::Joined,
                                            std::vector<int32_t>* constants = nullptr);

} // namespace brackwell::sim

#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brackwell::sim {

// The instructions of a compiled script: a stack machine over whole
// numbers. `a` is the main operand (a value, a place, a target), `b` a
// second one (an argument count, a step, a size).
enum class Op : uint8_t {
    Push,         // push a
    Pop,          // drop the top
    Dup,          // push the top again
    Load,         // push memory[a]
    Store,        // memory[a] = pop
    StoreKeep,    // memory[a] = top
    Clear,        // memory[a] to memory[a + b - 1] = 0
    LoadAt,       // i = pop; push memory[a + i]
    StoreAt,      // v = pop; i = pop; memory[a + i] = v
    StoreAtKeep,  // as StoreAt, and push v
    AddTo,        // memory[a] += b
    IncLoad,      // memory[a] += b; push it
    LoadInc,      // push memory[a]; memory[a] += b
    IncAt,        // i = pop; memory[a + i] += b; push it
    AtInc,        // i = pop; push memory[a + i]; memory[a + i] += b
    Table,        // i = pop; push table[a + i]
    Neg, Not, BitNot, Bool,
    Add, Sub, Mul, Div, Mod, Shl, Shr, Lt, Le, Gt, Ge, Eq, Ne, BitAnd, BitXor, BitOr,
    Jump,         // go to a
    JumpIfNot,    // go to a when pop is 0
    JumpIf,       // go to a when pop is not 0
    JumpIfNotAt,  // go to a when memory[b] is 0
    JumpIfAt,     // go to a when memory[b] is not 0
    Loop,         // go back to a; counts against the steps of a cycle
    Call,         // call function a with b arguments on the stack
    Return,       // leave the function or routine; the top is its value
    Device,       // device function a with b arguments; pushes its value
    ComboRun, ComboStop, ComboRunning,  // combo a
    ComboCall,    // run combo a as part of the running one, as a call
    Wait,         // a combo waits pop milliseconds
};

struct Instruction {
    Op op;
    int32_t b = 0;
    int32_t a = 0;
};

// A function, combo or block: where its code begins, where its parameters
// lie, and how deep its stack of values may grow.
struct Routine {
    std::string name;
    int entry = 0;
    int firstParameter = 0;
    int parameters = 0;
    int stackDepth = 0;
    int line = 0;  // where the script declares it
};

// A variable outside every block, as the script declared it.
struct Variable {
    std::string name;
    int place = 0;
    int size = 1;
};

// A whole script, compiled once and run by any number of adapters.
struct Program {
    std::vector<Instruction> code;
    std::vector<int> lines;  // the script line of each instruction

    std::vector<Routine> functions;
    std::vector<Routine> combos;  // in the order of the text
    int init = -1;                // routine numbers in `blocks`, -1 if absent
    int main = -1;
    std::vector<Routine> blocks;

    // The memory: the global variables one after another in the order of
    // the text, then the parameters and local variables of each routine.
    int memorySize = 0;
    // Memory at power-up: 0 but for the places of these runs of values, so
    // that a large array with no start values takes no room until it runs.
    struct StartValues {
        int place = 0;
        std::vector<int32_t> values;
    };
    std::vector<StartValues> startValues;
    std::vector<Variable> globals;

    // Read-only values: constant tables and the characters of texts, each
    // text ended by 0. A text is known to the script by its place here.
    std::vector<int32_t> table;
    std::vector<uint8_t> data;  // the data segment

    int stackSize = 0;  // enough for the deepest chain of calls
    int callDepth = 0;

    // The script's defines by name, for naming buttons by their role.
    std::unordered_map<std::string, int32_t> defines;

    const Variable* global(std::string_view name) const
    {
        for (const Variable& v : globals)
            if (v.name == name)
                return &v;
        return nullptr;
    }
};

} // namespace brackwell::sim

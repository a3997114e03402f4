#pragma once
#include "sim/DeviceNames.h"
#include "sim/Program.h"
#include "sim/RunningCode.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace brackwell::sim {

// What the machine asks of the device around it. The device's functions
// that only work out a number from their arguments (abs, pow, isqrt, ...)
// the machine does itself.
class DeviceSide {
public:
    virtual ~DeviceSide() = default;
    virtual int32_t call(DeviceCall function, const int32_t* arguments, int count) = 0;
    // set_val as a statement, whose value nothing reads: the commonest call
    // of all, given a way of its own. It does no work beyond a step.
    virtual void setValue(int channel, int32_t value)
    {
        const int32_t arguments[] = {channel, value};
        call(DeviceCall::SetVal, arguments, 2);
    }
    virtual void comboRun(int combo) = 0;
    // True when the combo stopped is the one running now: it ends at once.
    virtual bool comboStop(int combo) = 0;
    virtual bool comboRunning(int combo) const = 0;

    // The work a device call did beyond an ordinary step (the pixels a
    // drawing went through), added by the device and counted by the machine
    // against the steps of the cycle.
    int64_t work = 0;

    // The controller's inputs of this cycle and the outputs as set so far,
    // channel by channel: get_ival and get_val of a channel read them here
    // without a call. A device leaves them empty to see every call.
    const int* inputs = nullptr;
    const int* outputs = nullptr;
    // The inputs of the cycle before, for event_press and event_release;
    // a device that gives them gives the inputs too.
    const int* previousInputs = nullptr;
    // Where set_val as a statement writes without a call: the outputs of
    // the channels, each kept to its channel's range, and for the four
    // stick axes whether their finer view still holds, which such a set_val
    // ends. A device leaves them empty, or empties them for a while, to see
    // every set_val itself.
    int* settableOutputs = nullptr;
    bool* stickFine = nullptr;
};

// The script ran into something the adapter stops it for.
struct MachineStop {
    int line;
    std::string reason;
};

// Runs compiled code over the script's memory.
class Machine {
public:
    // The steps one cycle may take, all routines together: the instructions
    // run and the work of the device's calls. A script that needs more would
    // run past the cycle on the device; it is stopped instead. Counting what
    // is done, not how often loops go round, stops a short loop run long as
    // surely as a long one, and lets many short loops that end pass.
    static constexpr int64_t kStepsPerCycle = 2'000'000;

    explicit Machine(const Program& program, RunForm form = RunForm::Joined);

    // How a run ended: the routine returned, or a combo reached a wait.
    struct Outcome {
        bool waiting = false;
        int resumeAt = 0;  // the instruction after the wait
        int32_t waitMs = 0;
    };

    // Runs from instruction `pc` until the routine it belongs to ends or
    // waits. Throws MachineStop.
    //
    // A combo that calls another goes through the called one's statements
    // as its own, waits included. `callers` holds where the combos that
    // called the one at `pc` go on when it ends (the innermost last): the
    // run starts from them and a wait leaves them there for the next cycle.
    Outcome run(int pc, DeviceSide& device, std::vector<int>* callers = nullptr);

    // A new cycle: the loops of the last one no longer count.
    void newCycle() { stepsLeft_ = kStepsPerCycle; }

    std::span<int32_t> memory() { return {cells_.data(), memorySize_}; }
    std::span<const int32_t> memory() const { return {cells_.data(), memorySize_}; }

private:
    [[noreturn]] void stop(int pc, std::string reason);
    // Kept out of the running loop, so that the loop keeps its places in
    // registers across the call.
    [[gnu::noinline]] static int64_t callDevice(DeviceSide& device, int32_t* arguments, int32_t function, int32_t count);
    // The running loop's ways out when a script goes too far, kept out of it
    // so that the loop keeps its places in registers; `left` is the steps
    // left in the cycle.
    [[noreturn, gnu::cold, gnu::noinline]] void outside(int pc, int64_t left, int32_t offset, const char* what);
    [[noreturn, gnu::cold, gnu::noinline]] void overrun(int pc, int64_t left, const char* reason);

    const Program& program_;
    std::vector<RunningInstruction> code_;
    // Every instruction by itself, at the same places: a joined run whose
    // quick way does not apply (an index outside, too few steps left) goes
    // one by one from its first instruction instead.
    std::vector<RunningInstruction> oneByOne_;
    // The script's memory, then the constants that joined runs name by cell.
    std::vector<int32_t> cells_;
    size_t memorySize_;
    std::vector<int32_t> stack_;
    std::vector<int> returns_;
    int64_t stepsLeft_ = kStepsPerCycle;
};

} // namespace brackwell::sim

#pragma once
#include "sim/DeviceNames.h"
#include "sim/Program.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brackwell::sim {

// What the machine asks of the device around it.
class DeviceSide {
public:
    virtual ~DeviceSide() = default;
    virtual int32_t call(DeviceCall function, const int32_t* arguments, int count) = 0;
    virtual void comboRun(int combo) = 0;
    // True when the combo stopped is the one running now: it ends at once.
    virtual bool comboStop(int combo) = 0;
    virtual bool comboRunning(int combo) const = 0;
};

// The script ran into something the adapter stops it for.
struct MachineStop {
    int line;
    std::string reason;
};

// Runs compiled code over the script's memory.
class Machine {
public:
    // Loops may go round this often in one cycle, all routines together; a
    // loop that goes on longer would run past the cycle on the device.
    static constexpr int kLoopsPerCycle = 100000;

    explicit Machine(const Program& program);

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
    void newCycle() { loopsLeft_ = kLoopsPerCycle; }

    std::vector<int32_t>& memory() { return memory_; }
    const std::vector<int32_t>& memory() const { return memory_; }

private:
    const Program& program_;
    std::vector<int32_t> memory_;
    std::vector<int32_t> stack_;
    std::vector<int> returns_;
    int loopsLeft_ = kLoopsPerCycle;
};

} // namespace brackwell::sim

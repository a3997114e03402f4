#pragma once
#include "sim/Channels.h"
#include "sim/Machine.h"
#include "sim/Program.h"
#include "sim/Screen.h"
#include "sim/SimErrors.h"
#include "sim/Slots.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

namespace brackwell::sim {

// The colour of the light bar, 0 to 255 a part.
struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Colour&) const = default;
};

inline constexpr int kLights = 4;         // LED_1 to LED_4
inline constexpr int kRumbleMotors = 4;   // RUMBLE_A, RUMBLE_B, RUMBLE_LT, RUMBLE_RT
inline constexpr int kKeyboardKeys = 256;
inline constexpr int kCycleMs = 10;       // the length of a cycle until vm_tctrl changes it

// A simulated KESTO adapter running one compiled script. The controller's
// inputs are set at any time and read at the start of the next cycle; each
// step() runs one cycle of the device: inputs, main, combos, outputs.
class Adapter : private DeviceSide {
    struct StickFine {
        std::array<int32_t, kPolarAxes> value{};
        std::array<bool, kPolarAxes> set{};
    };

public:
    explicit Adapter(std::shared_ptr<const Program> program, Slots storage = {});
    // The machine reads the channels in place.
    Adapter(const Adapter&) = delete;
    Adapter& operator=(const Adapter&) = delete;

    // ---- the controller and keyboard
    void setInput(int channel, int value);  // clamped to the channel's range
    int input(int channel) const;
    void setKey(int key, bool held);
    void setConsoleRumble(int motor, int speed);  // what the console asks for

    // ---- running
    // One cycle (init runs before the first). Throws ScriptStopped when the
    // script has to stop; the adapter then stays stopped.
    void step();
    // Cycles until the clock reaches `ms`.
    void runUntil(int64_t ms);
    int64_t now() const { return now_; }  // milliseconds from power-up to the next cycle
    int cycleLength() const { return nextLength_; }  // of the next cycle
    bool stopped() const { return stop_.has_value(); }

    // ---- what the adapter gives out
    // As sent to the console in the last cycle; a polar axis (POLAR_RX ...)
    // at its finer scale.
    int output(int channel) const;
    const Screen& screen() const { return screen_; }
    int light(int led) const;  // 0 off, 1 on, 2 fast blink, 3 slow blink
    Colour lightBar() const;   // as it shows now, blinking included
    int rumble(int motor) const;
    const Slots& storage() const { return slots_; }

    // A place of a global variable by name: its first, or the one `index`
    // places on (into its neighbours, as the script's own indexing goes);
    // nothing when the script declares no variable of that name.
    std::optional<int32_t> variable(std::string_view name, int index = 0) const;
    const Program& program() const { return *program_; }

private:
    struct ComboState {
        bool waiting = false;
        int pc = 0;
        int remainingMs = 0;
        // The set_val calls since the combo's last wait: applied again in
        // every cycle of the wait that follows.
        std::vector<std::pair<int, int>> held;
        // Where the combos it called go on, while it waits inside them.
        std::vector<int> callers;
    };

    int32_t call(DeviceCall function, const int32_t* arguments, int count) override;
    void comboRun(int combo) override;
    bool comboStop(int combo) override;
    bool comboRunning(int combo) const override;

    void cycle();
    void readInputs();
    void runBlock(int block);
    void advanceCombos(int length);
    void runCombo(int index, int length);
    bool finished(const ComboState& c) const;
    bool atEnd(int pc) const;
    void sendOutputs();

    // Device functions grouped by what they touch (DeviceCalls.cpp).
    int32_t channelCall(DeviceCall function, const int32_t* a);
    int32_t screenCall(DeviceCall function, const int32_t* a);
    int32_t otherCall(DeviceCall function, const int32_t* a);
    int32_t getValue(int channel, const std::array<int, kChannels>& values, const StickFine& fine) const;
    void setValue(int channel, int32_t value) final;
    int32_t writeOutput(int channel, int64_t value);
    void print(int x, int y, int font, int colour, int32_t handle);

    std::shared_ptr<const Program> program_;
    Machine machine_;
    Slots slots_;
    std::optional<ScriptStopped> stop_;
    bool started_ = false;

    int64_t now_ = 0;
    int nextLength_ = kCycleMs;
    // get_rtime in the first cycle, which has no cycle before it, gives the
    // length of that first cycle.
    int lastLength_ = kCycleMs;

    std::array<int, kChannels> pending_{};  // the controller's inputs as set
    std::array<int, kChannels> input_{};
    std::array<int, kChannels> previousInput_{};
    std::array<int, kChannels> output_{};
    std::array<int, kChannels> sent_{};
    // The stick axes as last set at the polar view's finer scale; an axis
    // set at the ordinary scale is read at the finer one from that.
    StickFine outputFine_;
    StickFine sentFine_;
    std::array<int64_t, kChannels> changedAt_{};
    std::array<int64_t, kChannels> releasedAt_{};
    std::array<int, kChannels> releaseGap_{};
    std::array<int64_t, kChannels> blockedUntil_{};
    int64_t lastBlockEnd_ = 0;  // the latest of blockedUntil_
    std::bitset<kChannels> releasedOnce_;
    bool blockAll_ = false;
    std::bitset<kKeyboardKeys> keys_;

    std::vector<ComboState> combos_;
    // Which combos run, a bit each in the order of the text: the cycle goes
    // through the running ones without looking at every combo's state.
    std::vector<uint64_t> running_;
    bool running(size_t combo) const { return running_[combo / 64] >> (combo % 64) & 1; }
    void setRunning(size_t combo, bool on);
    // The first running combo from `from` on; combos_.size() when none.
    size_t nextRunning(size_t from) const;
    int runningCombo_ = -1;

    Screen screen_;
    std::array<int32_t, 32> characters_{};  // putc_oled's buffer: positions 1 to 32
    std::array<int, kLights> lights_{};
    std::array<int, kRumbleMotors> consoleRumble_{};
    // A motor the script set keeps the script's speed until reset_rumble.
    std::array<int, kRumbleMotors> scriptRumble_{};
    std::bitset<kRumbleMotors> rumbleSet_;
    bool rumbleBlocked_ = false;
    std::mt19937 random_{1};  // a fixed start, so that runs repeat
};

} // namespace brackwell::sim

#pragma once
#include "sim/Adapter.h"
#include "sim/Program.h"

#include <string>
#include <string_view>
#include <vector>

namespace brackwell::sim {

// A channel of the controller, a key of the keyboard, or a rumble motor the
// console drives.
struct Control {
    enum Kind { Channel, Key, Rumble } kind = Channel;
    int number = 0;
    bool operator==(const Control&) const = default;
};

// The control a name stands for with a script: a controller identifier of
// any console (PS4_L2, XB1_A), a keyboard key (KEY_A), or a define of the
// script that names a channel, as the button layout's roles do (ADS_BTN).
// Throws UserError for any other name.
Control controlNamed(const Program& program, std::string_view name);

// A control held at a value from one time to another (the end excluded).
struct PlannedInput {
    Control control;
    int value = 100;
    int64_t from = 0;
    int64_t until = 0;
    std::string text;  // as the player wrote it, for messages
};

// What the player does over a run, read from texts such as "ADS_BTN@500+200"
// (a press), "PS4_R2@1000-2000" (a hold), "PS4_RY=40@1000-2000" (a stick
// held at a value) and "RUMBLE_A=60@0-500" (the console's rumble). Where two
// inputs of one control overlap, the one added later counts. An input lasts
// at least one cycle, so that a press shorter than a cycle is not lost.
class InputPlan {
public:
    static constexpr int kPressMs = 100;  // a press without a duration

    explicit InputPlan(const Program& program) : program_(program) {}

    void addPress(std::string_view text);  // CH@MS or CH@MS+DUR
    void addHold(std::string_view text);   // CH@MS-MS
    void addStick(std::string_view text);  // CH=VALUE@MS-MS
    void addRumble(std::string_view text); // MOTOR=SPEED@MS-MS
    void add(PlannedInput input);

    // Sets every control the plan names to its value in the cycle that
    // begins at `ms`.
    void apply(Adapter& adapter, int64_t ms);
    // When the last input ends.
    int64_t end() const;
    // The input that starts last, if any.
    const PlannedInput* lastToStart() const;
    // The first input that no cycle applied so far has read, if any: one
    // that starts after the last cycle of a run has begun.
    const PlannedInput* firstNeverSeen() const;

private:
    const Program& program_;
    std::vector<PlannedInput> inputs_;
    std::vector<bool> seen_;  // by input: read by a cycle
};

// Watches some of what the adapter gives out, named as the player wrote
// them: channels (PS4_R2, ADS_BTN), the sticks' polar view (POLAR_RX), the
// lights (LED_1) and the rumble motors (RUMBLE_A). It gives a line
// "MS NAME VALUE" each time one changes. Everything starts at 0, so what
// stays at rest gives no line.
class OutputTrace {
public:
    // `names` is a comma-separated list. Throws UserError for a name that is
    // none of these.
    OutputTrace(const Program& program, std::string_view names);
    // The lines for the cycle that began at `ms`, after it ran.
    std::vector<std::string> changes(const Adapter& adapter, int64_t ms);

private:
    struct Watched {
        enum Kind { Channel, Light, Rumble } kind;
        std::string name;
        int number;
        int last = 0;
    };
    std::vector<Watched> watched_;
};

} // namespace brackwell::sim

#pragma once
#include "sim/Adapter.h"
#include "sim/Program.h"

#include <string>
#include <string_view>
#include <vector>

namespace brackwell::sim {

// A channel of the controller or a key of the keyboard.
struct Control {
    enum Kind { Channel, Key } kind = Channel;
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
    int from = 0;
    int until = 0;
};

// What the player does over a run, read from texts such as "ADS_BTN@500+200"
// (a press), "PS4_R2@1000-2000" (a hold) and "PS4_RY=40@1000-2000" (a stick
// held at a value). Where two inputs of one control overlap, the one added
// later counts.
class InputPlan {
public:
    static constexpr int kPressMs = 100;  // a press without a duration

    explicit InputPlan(const Program& program) : program_(program) {}

    void addPress(std::string_view text);  // CH@MS or CH@MS+DUR
    void addHold(std::string_view text);   // CH@MS-MS
    void addStick(std::string_view text);  // CH=VALUE@MS-MS
    void add(PlannedInput input);

    // Sets every control the plan names to its value at `ms`.
    void apply(Adapter& adapter, int ms) const;
    // When the last input ends.
    int end() const;

private:
    const Program& program_;
    std::vector<PlannedInput> inputs_;
};

// Watches the outputs of some channels, named as the player wrote them, and
// gives a line "MS NAME VALUE" each time one changes. Every output starts at
// 0, so a channel left at rest gives no line.
class OutputTrace {
public:
    // `names` is a comma-separated list. Throws UserError for a name that is
    // not a channel.
    OutputTrace(const Program& program, std::string_view names);
    // The lines for the cycle that began at `ms`, after it ran.
    std::vector<std::string> changes(const Adapter& adapter, int ms);

private:
    struct Watched {
        std::string name;
        int channel;
        int last = 0;
    };
    std::vector<Watched> watched_;
};

} // namespace brackwell::sim

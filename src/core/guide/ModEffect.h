#pragma once
#include "sim/Screen.h"

#include <optional>
#include <string>
#include <vector>

namespace brackwell {

class Setting;
class Store;

// The settings of a MOD's panel in the window, beside its switch, in design
// order; empty for a MOD without a switch or a panel.
std::vector<const Setting*> modPanel(const Store& store, int code);

// What one MOD does on the simulated adapter, alone in a script, to two
// seconds of a player's usual input: walking, aiming and firing; aiming with
// the right stick; the buttons pressed in turn; or light presses of the
// triggers and sticks, whichever it changes most. Drawn in the guide to every MOD.

// One channel of the controller, cycle by cycle: what the player did and
// what the adapter sent on.
struct ChannelTrace {
    int channel = 0;
    std::vector<int> input;
    std::vector<int> output;
};

struct ModEffect {
    // The channels whose output differs from their input, most changed first.
    std::vector<ChannelTrace> changed;
    // The adapter's screen with the menu open on the MOD, for a MOD that
    // changes no output to this input.
    std::optional<sim::Screen> menu;
    // The input it was run with, in words ("aim held from 0.2 s ...").
    std::string input;
    // The settings given other values than their defaults to show the MOD
    // at work ("Rapid Fire: On Fire"), for the caption.
    std::vector<std::string> setup;
    // Why there is no picture (no script for this MOD alone); empty otherwise.
    std::string problem;
};

inline constexpr int kEffectMs = 2000;
inline constexpr int kEffectCycleMs = 10;

// Runs the MOD of `code` and returns its effect.
ModEffect modEffect(int code);

} // namespace brackwell

/*
 * Keeps a sliding window of four output channels for a plot. Until a program is followed, the
 * lanes stand on the default channels; following one resolves them anew, and recording reads the
 * adapter through them.
 */
#include "preview/OutputHistory.h"

#include "base/Errors.h"
#include "sim/InputPlan.h"

namespace brackwell::preview {

namespace {

struct Role {
    const char* name;
    int fallback;
};
constexpr std::array<Role, OutputHistory::kLanes> kRoles = {{
    {"FIRE_BTN", sim::kFireChannel},
    {"ADS_BTN",  sim::kAimChannel},
    {"RX",       sim::kRightStickX},
    {"RY",       sim::kRightStickY},
}};

OutputHistory::Lane laneOn(const char* name, int channel)
{
    return {name, channel, sim::channelMin(channel), sim::channelMax(channel)};
}

} // namespace

OutputHistory::OutputHistory()
{
    for (size_t i = 0; i < kLanes; ++i)
        lanes_[i] = laneOn(kRoles[i].name, kRoles[i].fallback);
}

void OutputHistory::follow(const sim::Program& program)
{
    for (size_t i = 0; i < kLanes; ++i) {
        int channel = kRoles[i].fallback;
        try {
            const sim::Control control = sim::controlNamed(program, kRoles[i].name);
            // A role that names something other than a channel keeps the default channel too.
            if (control.kind == sim::Control::Channel)
                channel = control.number;
        } catch (const UserError&) {
            // the script names no such role: the default layout's channel
        }
        lanes_[i] = laneOn(kRoles[i].name, channel);
    }
    // Samples hold bare values by lane, so old ones would be plotted against the new channels.
    samples_.clear();
}

void OutputHistory::record(const sim::Adapter& adapter)
{
    Sample sample{adapter.now(), {}};
    for (size_t i = 0; i < kLanes; ++i)
        sample.values[i] = adapter.output(lanes_[i].channel);
    samples_.push_back(sample);
    // The sample just added never meets the condition, so the deque cannot run empty; at 5000 ms,
    // one from 2000 stays and one from 1999 goes.
    while (samples_.front().ms < sample.ms - kSpanMs)
        samples_.pop_front();
}

} // namespace brackwell::preview

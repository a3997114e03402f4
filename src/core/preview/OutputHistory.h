#pragma once
#include "sim/Adapter.h"

#include <array>
#include <deque>
#include <string>

namespace brackwell::preview {

// The outputs of fire, aim and the right stick over the last seconds, one
// lane each, for a scrolling plot: the rapid fire pulses on the fire lane,
// the anti-recoil pull on the right stick's.
class OutputHistory {
public:
    static constexpr int kLanes = 4;
    static constexpr int kSpanMs = 3000;

    struct Lane {
        std::string name;  // the button layout's role
        int channel;
        int min;
        int max;
    };
    struct Sample {
        int64_t ms;  // the end of the cycle
        std::array<int, kLanes> values;
    };

    OutputHistory();
    // The lanes follow the script's own fire, aim and right stick where its
    // button layout names them, else the PS4 channels of the default layout.
    void follow(const sim::Program& program);
    // The outputs of the cycle that just ran; samples older than the span go.
    void record(const sim::Adapter& adapter);
    void clear() { samples_.clear(); }

    const std::array<Lane, kLanes>& lanes() const { return lanes_; }
    const std::deque<Sample>& samples() const { return samples_; }

private:
    std::array<Lane, kLanes> lanes_;
    std::deque<Sample> samples_;
};

} // namespace brackwell::preview

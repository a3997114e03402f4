#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace brackwell::sim {

// The adapter's channels: every console's identifiers name the same
// numbers, the positions in the controller button tables.
inline constexpr int kChannels = 30;

// The four stick axes also have a finer view, -32768 to 32767: POLAR_RX,
// POLAR_RY, POLAR_LX and POLAR_LY are the numbers after the channels, in
// that order, and read and set the axes PS4_RX, PS4_RY, PS4_LX and PS4_LY.
inline constexpr int kFirstPolarAxis = kChannels;
inline constexpr int kPolarAxes = 4;
inline constexpr int kFirstStickAxis = 9;  // PS4_RX
inline constexpr int kPolarRange = 32767;
inline constexpr int kPolarLowest = -32768;

// An axis at the ordinary scale seen at the polar view's finer one.
constexpr int toPolar(int value) { return value * kPolarRange / 100; }
constexpr bool isPolarAxis(int number) { return number >= kFirstPolarAxis && number < kFirstPolarAxis + kPolarAxes; }

// event_press and event_release of a channel: held in this cycle and not in
// the one before, or the other way round.
constexpr bool pressed(int now, int before) { return now != 0 && before == 0; }
constexpr bool released(int now, int before) { return now == 0 && before != 0; }

inline constexpr int kFireChannel = 4;    // PS4_R2
inline constexpr int kAimChannel = 7;     // PS4_L2
inline constexpr int kRightStickX = 9;    // PS4_RX
inline constexpr int kRightStickY = 10;   // PS4_RY

enum class ChannelKind : uint8_t { Button, Trigger, Axis, Motion };

constexpr ChannelKind channelKind(int channel)
{
    if (channel == 4 || channel == 7)
        return ChannelKind::Trigger;
    if (channel >= 9 && channel <= 12)
        return ChannelKind::Axis;
    if ((channel >= 21 && channel <= 26) || channel == 28 || channel == 29)
        return ChannelKind::Motion;
    return ChannelKind::Button;
}

// The range of values of a channel: 0 to 100, or -100 to 100.
constexpr int channelMin(int channel)
{
    const ChannelKind kind = channelKind(channel);
    return kind == ChannelKind::Axis || kind == ChannelKind::Motion ? -100 : 0;
}
inline constexpr int channelMax(int) { return 100; }
constexpr int clampToChannel(int channel, int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, channelMin(channel), channelMax(channel)));
}

// The channel of a controller identifier of any console (PS4_R2, XB1_RT,
// SWI_ZR, ...); nothing for other names.
std::optional<int> channelOfIdentifier(std::string_view name);

// A channel's identifier on the PS4 controller, for display.
std::string_view channelName(int channel);

} // namespace brackwell::sim

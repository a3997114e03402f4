#include "sim/Adapter.h"

#include <algorithm>
#include <cmath>
#include <string>

// The device's functions as the running script calls them. Each group hands
// on what it does not know to the next: channels, then screen, then the rest.
namespace brackwell::sim {

namespace {

// The ordinary view of a stick axis set at the polar view's finer scale.
int64_t fromPolar(int64_t fine) { return (fine * 100 + (fine < 0 ? -kPolarRange / 2 : kPolarRange / 2)) / kPolarRange; }

int sign(int v) { return (v > 0) - (v < 0); }

// A text longer than this is not a text but a handle gone astray.
constexpr size_t kLongestText = 256;

} // namespace

int32_t Adapter::call(DeviceCall function, const int32_t* a, int)
{
    const int32_t result = channelCall(function, a);
    work += screen_.takeWork();
    return result;
}

// A stick axis read through the polar view keeps the finer value it was set
// to; one set at the ordinary scale reads as that value scaled up.
int32_t Adapter::getValue(int channel, const std::array<int, kChannels>& values, const StickFine& fine) const
{
    if (channel >= 0 && channel < kChannels)
        return values[static_cast<size_t>(channel)];
    if (channel >= kFirstPolarAxis && channel < kFirstPolarAxis + kPolarAxes) {
        const auto axis = static_cast<size_t>(channel - kFirstPolarAxis);
        return fine.set[axis] ? fine.value[axis] : toPolar(values[kFirstStickAxis + axis]);
    }
    return 0;
}

// Sets an output as the script gives it; the value as kept comes back.
int32_t Adapter::writeOutput(int channel, int64_t value)
{
    if (channel >= kFirstPolarAxis && channel < kFirstPolarAxis + kPolarAxes) {
        const auto axis = static_cast<size_t>(channel - kFirstPolarAxis);
        const auto kept = static_cast<int32_t>(std::clamp<int64_t>(value, kPolarLowest, kPolarRange));
        output_[kFirstStickAxis + axis] = clampToChannel(kFirstStickAxis + static_cast<int>(axis), fromPolar(kept));
        outputFine_.value[axis] = kept;
        outputFine_.set[axis] = true;
        return kept;
    }
    if (channel < 0 || channel >= kChannels)
        return 0;
    const int clamped = clampToChannel(channel, value);
    output_[static_cast<size_t>(channel)] = clamped;
    if (channel >= kFirstStickAxis && channel < kFirstStickAxis + kPolarAxes)
        outputFine_.set[static_cast<size_t>(channel - kFirstStickAxis)] = false;
    return clamped;
}

void Adapter::setValue(int channel, int32_t value)
{
    const bool known = (channel >= 0 && channel < kChannels) ||
                       (channel >= kFirstPolarAxis && channel < kFirstPolarAxis + kPolarAxes);
    if (!known)
        return;
    const int32_t clamped = writeOutput(channel, value);
    if (runningCombo_ < 0)
        return;
    auto& held = combos_[static_cast<size_t>(runningCombo_)].held;
    auto it = std::find_if(held.begin(), held.end(), [&](const auto& h) { return h.first == channel; });
    if (it != held.end())
        it->second = clamped;
    else
        held.emplace_back(channel, clamped);
}

int32_t Adapter::channelCall(DeviceCall function, const int32_t* a)
{
    const auto ch = [&](int i) { return static_cast<size_t>(std::clamp(a[i], 0, kChannels - 1)); };
    const bool known = a[0] >= 0 && a[0] < kChannels;
    switch (function) {
    case DeviceCall::GetIval: return getValue(a[0], input_, {});
    case DeviceCall::GetVal: return getValue(a[0], output_, outputFine_);
    case DeviceCall::GetLval: return getValue(a[0], sent_, sentFine_);
    case DeviceCall::SetVal: setValue(a[0], a[1]); return 0;
    case DeviceCall::GetPtime: return known ? static_cast<int32_t>(std::min<int64_t>(now_ - changedAt_[ch(0)], INT32_MAX)) : 0;
    case DeviceCall::EventPress: return known && pressed(input_[ch(0)], previousInput_[ch(0)]);
    case DeviceCall::EventRelease: return known && released(input_[ch(0)], previousInput_[ch(0)]);
    case DeviceCall::GetBrtime: return known ? releaseGap_[ch(0)] : 0;
    case DeviceCall::Block:
        if (known) {
            blockedUntil_[ch(0)] = now_ + std::max<int64_t>(a[1], 0);
            lastBlockEnd_ = std::max(lastBlockEnd_, blockedUntil_[ch(0)]);
        }
        return 0;
    case DeviceCall::BlockAllInputs: blockAll_ = true; return 0;
    case DeviceCall::GetKeyboard: return a[0] >= 0 && a[0] < kKeyboardKeys && keys_[static_cast<size_t>(a[0])];
    case DeviceCall::Sensitivity: {
        // With a mid point, the part of the value up to it is scaled and
        // the part beyond it passed on as it is.
        const int v = getValue(a[0], output_, outputFine_);
        const int64_t size = std::abs(int64_t{v});
        const int64_t scaled = a[1] == kNotUse || a[1] < 0
                                   ? size * a[2] / 100
                                   : std::min<int64_t>(size, a[1]) * a[2] / 100 + std::max<int64_t>(size - a[1], 0);
        setValue(a[0], static_cast<int32_t>(std::clamp<int64_t>(sign(v) * scaled, -kPolarRange, kPolarRange)));
        return 0;
    }
    case DeviceCall::Deadzone:
        for (int axis = 0; axis < 2; ++axis) {
            const int v = getValue(a[axis], output_, outputFine_);
            if (v != 0)
                setValue(a[axis], static_cast<int32_t>(std::clamp<int64_t>(
                                      v + int64_t{sign(v)} * a[axis + 2], -kPolarRange, kPolarRange)));
        }
        return 0;
    default:
        return screenCall(function, a);
    }
}

int32_t Adapter::screenCall(DeviceCall function, const int32_t* a)
{
    const auto at = [&](int i) { return std::clamp(a[i], -Screen::kReach, Screen::kReach); };
    switch (function) {
    case DeviceCall::ClsOled: screen_.fill(a[0]); return 0;
    case DeviceCall::PixelOled: screen_.pixel(at(0), at(1), a[2]); return 0;
    case DeviceCall::LineOled: screen_.line(at(0), at(1), at(2), at(3), at(4), a[5]); return 0;
    case DeviceCall::RectOled: screen_.rect(at(0), at(1), at(2), at(3), a[4] != 0, a[5]); return 0;
    // The circle works in wide numbers row by row: any centre and radius.
    case DeviceCall::CircleOled: screen_.circle(a[0], a[1], a[2], a[3] != 0, a[4]); return 0;
    case DeviceCall::Print: print(at(0), at(1), a[2], a[3], a[4]); return 0;
    case DeviceCall::PutcOled:
        if (a[0] >= 1 && a[0] <= static_cast<int>(characters_.size()))
            characters_[static_cast<size_t>(a[0] - 1)] = a[1];
        return 0;
    case DeviceCall::PutsOled: {
        std::string text;
        const int n = std::clamp(a[3], 0, static_cast<int>(characters_.size()));
        for (int i = 0; i < n; ++i)
            text += static_cast<char>(characters_[static_cast<size_t>(i)]);
        screen_.text(at(0), at(1), a[2], a[4], text);
        return 0;
    }
    default:
        return otherCall(function, a);
    }
}

// A handle is the place of a text's first character in the table of the
// script; the text runs up to its 0.
void Adapter::print(int x, int y, int font, int colour, int32_t handle)
{
    const auto& table = program_->table;
    std::string text;
    for (int64_t i = handle; i >= 0 && i < static_cast<int64_t>(table.size()) && table[static_cast<size_t>(i)] != 0 &&
                             text.size() < kLongestText;
         ++i)
        text += static_cast<char>(table[static_cast<size_t>(i)]);
    screen_.text(x, y, font, colour, text);
}

int32_t Adapter::otherCall(DeviceCall function, const int32_t* a)
{
    const auto& data = program_->data;
    const auto byte = [&](int32_t i) -> int { return i >= 0 && static_cast<size_t>(i) < data.size() ? data[static_cast<size_t>(i)] : 0; };
    const bool motor = a[0] >= 0 && a[0] < kRumbleMotors;
    switch (function) {
    case DeviceCall::Random: {
        const int64_t lo = std::min(a[0], a[1]), hi = std::max(a[0], a[1]);
        return static_cast<int32_t>(lo + static_cast<int64_t>(random_() % static_cast<uint64_t>(hi - lo + 1)));
    }
    case DeviceCall::Dint8: return static_cast<int8_t>(byte(a[0]));
    case DeviceCall::Duint8: return byte(a[0]);
    case DeviceCall::GetPvar: {
        const auto v = slots_.get(a[0]);
        return v && *v >= a[1] && *v <= a[2] ? *v : a[3];
    }
    case DeviceCall::SetPvar: slots_.set(a[0], a[1]); return 0;
    case DeviceCall::SetLed:
        if (a[0] >= 0 && a[0] < kLights && a[1] >= 0 && a[1] <= 3)
            lights_[static_cast<size_t>(a[0])] = a[1];
        return 0;
    case DeviceCall::SetRumble:
        if (motor) {
            scriptRumble_[static_cast<size_t>(a[0])] = std::clamp(a[1], 0, 100);
            rumbleSet_[static_cast<size_t>(a[0])] = true;
        }
        return 0;
    case DeviceCall::GetRumble: return motor ? consoleRumble_[static_cast<size_t>(a[0])] : 0;
    case DeviceCall::BlockRumble: rumbleBlocked_ = true; return 0;
    case DeviceCall::ResetRumble:
        rumbleSet_.reset();
        rumbleBlocked_ = false;
        return 0;
    case DeviceCall::VmTctrl: nextLength_ = kCycleMs + std::clamp(a[0], -9, 40); return 0;
    case DeviceCall::GetRtime: return lastLength_;
    // The simulated controller and console are both a PS4's, so that a
    // script's crossover code stays out of the way.
    case DeviceCall::GetController:
    case DeviceCall::GetConsole: return kControllerPS4;
    default: return 0;
    }
}

} // namespace brackwell::sim

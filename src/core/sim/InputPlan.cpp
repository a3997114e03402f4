/*
 * Reads the player's inputs from option texts, plays them into the adapter cycle by cycle, and
 * reports changes of watched outputs. The add functions split a text at its marks, check it and
 * resolve the control's name, and all of them end in `add`, so nothing is stored from a text that
 * fails. `apply` is then meant to be called with the start of each cycle; it also marks the inputs
 * it has read, which `firstNeverSeen` looks up afterwards. The trace is asked after a cycle has
 * run and compares with what it saw at the call before.
 */
#include "sim/InputPlan.h"

#include "base/Errors.h"
#include "sim/Channels.h"
#include "sim/DeviceNames.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace brackwell::sim {

namespace {

// The whole text has to be one decimal number: "12ms", " 12" and "+12" give nothing, while "-12"
// is read.
std::optional<int64_t> number(std::string_view text)
{
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so `ptr != end` is what refuses
    // trailing text. The 32-bit range lets callers add two such numbers in 64 bits and cast one to
    // int without loss.
    if (text.empty() || ec != std::errc() || ptr != end || value > INT32_MAX || value < INT32_MIN)
        return std::nullopt;
    return value;
}

struct Span {
    int64_t from;
    int64_t until;
};

// "MS-MS": a start and an end after it.
std::optional<Span> span(std::string_view text)
{
    // The search starts at the second character, so that a leading minus is not taken for the
    // separator: "-5-10" splits into -5 and 10 and is then refused for its negative start.
    const size_t dash = text.find('-', 1);
    if (dash == std::string_view::npos)
        return std::nullopt;
    const auto from = number(text.substr(0, dash)), until = number(text.substr(dash + 1));
    // The end is excluded, so "1000-1000" would cover no time and is refused too.
    if (!from || !until || *from < 0 || *until <= *from)
        return std::nullopt;
    return Span{*from, *until};
}

[[noreturn]] void malformed(std::string_view option, std::string_view form, std::string_view text)
{
    throw UserError(std::string(option) + " takes " + std::string(form) + ", not '" + std::string(text) + "'");
}

} // namespace

Control controlNamed(const Program& program, std::string_view name)
{
    // The order decides what a name means: controller identifiers, keys and motors come before the
    // script's defines, so a define cannot take over one of their names. A KEY_ or RUMBLE_ name
    // without a constant still gets its chance as a define.
    if (const auto channel = channelOfIdentifier(name))
        return {Control::Channel, *channel};
    if (name.starts_with("KEY_"))
        if (const auto key = deviceConstant(name))
            return {Control::Key, *key};
    if (name.starts_with("RUMBLE_"))
        if (const auto motor = deviceConstant(name))
            return {Control::Rumble, *motor};
    if (auto it = program.defines.find(std::string(name)); it != program.defines.end()) {
        // A define is just a number, so it is taken for a channel only from 0 to kChannels - 1;
        // any other value is named in the error.
        if (it->second >= 0 && it->second < kChannels)
            return {Control::Channel, it->second};
        throw UserError("'" + std::string(name) + "' is " + std::to_string(it->second) +
                        " in the script, not a button, trigger or stick");
    }
    throw UserError("'" + std::string(name) +
                    "' is not a controller button (PS4_R2, XB1_A, ...), a key (KEY_A, ...) or a define of the script");
}

// For "ADS_BTN@500+200" the time part is "500+200", which gives a start of 500 and an end of 700.
void InputPlan::addPress(std::string_view text)
{
    const size_t at = text.find('@');
    if (at == std::string_view::npos)
        malformed("--press", "CHANNEL@MS or CHANNEL@MS+DURATION", text);
    const std::string_view when = text.substr(at + 1);
    // Without a plus, `plus` is npos and the substr below takes the whole time part as the start.
    const size_t plus = when.find('+');
    const auto from = number(when.substr(0, plus));
    const auto duration = plus == std::string_view::npos ? std::optional<int64_t>(kPressMs) : number(when.substr(plus + 1));
    if (!from || !duration || *from < 0 || *duration <= 0)
        malformed("--press", "CHANNEL@MS or CHANNEL@MS+DURATION", text);
    const Control control = controlNamed(program_, text.substr(0, at));
    // A motor needs a speed, which a press has no place for; addRumble takes those.
    if (control.kind == Control::Rumble)
        malformed("--press", "a button or key", text);
    add({control, 100, *from, *from + *duration, std::string(text)});
}

void InputPlan::addHold(std::string_view text)
{
    const size_t at = text.find('@');
    // The missing '@' is tested first: npos + 1 is 0, and the whole text would be read as times.
    const auto times = at == std::string_view::npos ? std::nullopt : span(text.substr(at + 1));
    if (!times)
        malformed("--hold", "CHANNEL@MS-MS", text);
    const Control control = controlNamed(program_, text.substr(0, at));
    if (control.kind == Control::Rumble)
        malformed("--hold", "a button or key", text);
    add({control, 100, times->from, times->until, std::string(text)});
}

void InputPlan::addStick(std::string_view text)
{
    const size_t equals = text.find('='), at = text.find('@');
    // A missing '=' is npos and so never below `at`. A missing '@' lets the value run to the end
    // of the text, and `times` is then empty, so both are refused. In "PS4_RY=40@1000-2000" the
    // marks are at 6 and 9 and the value is "40".
    const auto value = equals < at ? number(text.substr(equals + 1, at - equals - 1)) : std::nullopt;
    const auto times = at == std::string_view::npos ? std::nullopt : span(text.substr(at + 1));
    if (!value || !times)
        malformed("--stick", "CHANNEL=VALUE@MS-MS", text);
    const std::string_view name = text.substr(0, equals);
    const Control control = controlNamed(program_, name);
    if (control.kind != Control::Channel)
        malformed("--stick", "a channel of the controller", text);
    // A controller sends nothing else: a button is released or pressed, a
    // trigger or an axis stays within its range.
    const int channel = control.number;
    if (channelKind(channel) == ChannelKind::Button) {
        if (*value != 0 && *value != channelMax(channel))
            malformed("--stick", "0 or 100 for the button " + std::string(name), text);
    } else if (*value < channelMin(channel) || *value > channelMax(channel)) {
        malformed("--stick", "a value from " + std::to_string(channelMin(channel)) + " to " +
                                 std::to_string(channelMax(channel)) + " for " + std::string(name), text);
    }
    add({control, static_cast<int>(*value), times->from, times->until, std::string(text)});
}

void InputPlan::addRumble(std::string_view text)
{
    const size_t equals = text.find('='), at = text.find('@');
    const auto speed = equals < at ? number(text.substr(equals + 1, at - equals - 1)) : std::nullopt;
    const auto times = at == std::string_view::npos ? std::nullopt : span(text.substr(at + 1));
    if (!speed || !times || *speed < 0 || *speed > 100)
        malformed("--rumble", "MOTOR=SPEED@MS-MS with a speed from 0 to 100", text);
    const std::string_view motor = text.substr(0, equals);
    // The prefix is needed because deviceConstant also knows constants that are not motors.
    const auto control = motor.starts_with("RUMBLE_") ? deviceConstant(motor) : std::nullopt;
    if (!control)
        malformed("--rumble", "a motor RUMBLE_A, RUMBLE_B, RUMBLE_LT or RUMBLE_RT", text);
    add({{Control::Rumble, *control}, static_cast<int>(*speed), times->from, times->until, std::string(text)});
}

void InputPlan::add(PlannedInput input)
{
    // Both vectors grow together: seen_[i] belongs to inputs_[i]. Growing may move the inputs, so
    // pointers given out earlier do not outlast this call.
    inputs_.push_back(input);
    seen_.push_back(false);
}

const PlannedInput* InputPlan::firstNeverSeen() const
{
    // Goes by the order of adding, not by start time. An input counts as seen once a cycle fell
    // within it, even if a later one set the value.
    for (size_t i = 0; i < inputs_.size(); ++i)
        if (!seen_[i])
            return &inputs_[i];
    return nullptr;
}

void InputPlan::apply(Adapter& adapter, int64_t ms)
{
    // Each control once: its value from the last input that covers `ms`. An
    // input lasts at least until the first cycle from its start has begun.
    const int cycle = adapter.cycleLength();
    for (size_t i = 0; i < inputs_.size(); ++i) {
        const Control c = inputs_[i].control;
        // A control that an earlier input names was already set in that input's turn, with the
        // later ones included.
        if (std::any_of(inputs_.begin(), inputs_.begin() + static_cast<long>(i),
                        [&](const PlannedInput& p) { return p.control == c; }))
            continue;
        // Stays 0 when no input covers `ms`, which is how a control is let go after its input
        // ends.
        int value = 0;
        for (size_t j = i; j < inputs_.size(); ++j) {
            const PlannedInput& p = inputs_[j];
            // With cycles of 10 ms beginning at 500 and 510, a press from 503 to 505 would fall
            // between them; stretched to 513, it is read at 510.
            if (p.control == c && ms >= p.from && ms < std::max(p.until, p.from + cycle)) {
                value = p.value;
                seen_[j] = true;
            }
        }
        switch (c.kind) {
        case Control::Channel: adapter.setInput(c.number, value); break;
        case Control::Key: adapter.setKey(c.number, value != 0); break;
        case Control::Rumble: adapter.setConsoleRumble(c.number, value); break;
        }
    }
}

int64_t InputPlan::end() const
{
    // Takes the ends as written, without the stretch to a full cycle that `apply` allows; 0 for an
    // empty plan.
    int64_t last = 0;
    for (const PlannedInput& p : inputs_)
        last = std::max(last, p.until);
    return last;
}

const PlannedInput* InputPlan::lastToStart() const
{
    // Of several inputs with the same latest start, max_element gives the one added first.
    const auto last = std::max_element(inputs_.begin(), inputs_.end(),
                                       [](const PlannedInput& a, const PlannedInput& b) { return a.from < b.from; });
    return last == inputs_.end() ? nullptr : &*last;
}

OutputTrace::OutputTrace(const Program& program, std::string_view names)
{
    const std::string list(names);
    for (bool more = true; more;) {
        // On the last name `comma` is npos, so substr takes all that remains. An empty list, a
        // doubled comma or one at either end gives an empty name and is refused.
        const size_t comma = names.find(',');
        const std::string name(names.substr(0, comma));
        more = comma != std::string_view::npos;
        if (name.empty())
            throw UserError("--trace takes names separated by commas (PS4_R2,LED_1), not '" + list + "'");
        const auto constant = deviceConstant(name);
        if (name.starts_with("LED_") && constant) {
            watched_.push_back({Watched::Light, name, *constant});
        } else if (name.starts_with("RUMBLE_") && constant) {
            watched_.push_back({Watched::Rumble, name, *constant});
        } else if (name.starts_with("POLAR_") && constant && isPolarAxis(*constant)) {
            watched_.push_back({Watched::Channel, name, *constant});
        } else {
            // Names that fit no prefix above, or have no constant, end here, so defines of the
            // script work as well; a key resolves but is refused, being an input.
            const Control c = controlNamed(program, name);
            if (c.kind != Control::Channel)
                throw UserError("--trace follows the controller's outputs, lights and rumble motors, not '" + name + "'");
            watched_.push_back({Watched::Channel, name, c.number});
        }
        names = more ? names.substr(comma + 1) : std::string_view();
    }
}

std::vector<std::string> OutputTrace::changes(const Adapter& adapter, int64_t ms)
{
    std::vector<std::string> lines;
    for (Watched& w : watched_) {
        const int now = w.kind == Watched::Light    ? adapter.light(w.number)
                        : w.kind == Watched::Rumble ? adapter.rumble(w.number)
                                                    : adapter.output(w.number);
        if (now == w.last)
            continue;
        // Remembered per name, so the next call reports only what differs from this one.
        w.last = now;
        lines.push_back(std::to_string(ms) + " " + w.name + " " + std::to_string(now));
    }
    return lines;
}

} // namespace brackwell::sim

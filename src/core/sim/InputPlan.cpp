#include "sim/InputPlan.h"

#include "model/Errors.h"
#include "sim/DeviceNames.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace brackwell::sim {

namespace {

std::optional<int> number(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

struct Span {
    int from;
    int until;
};

// "MS-MS": a start and an end after it.
std::optional<Span> span(std::string_view text)
{
    const size_t dash = text.find('-', 1);
    if (dash == std::string_view::npos)
        return std::nullopt;
    const auto from = number(text.substr(0, dash)), until = number(text.substr(dash + 1));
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
    if (const auto channel = channelOfIdentifier(name))
        return {Control::Channel, *channel};
    if (name.starts_with("KEY_"))
        if (const auto key = deviceConstant(name))
            return {Control::Key, *key};
    if (auto it = program.defines.find(std::string(name)); it != program.defines.end()) {
        if (it->second >= 0 && it->second < kChannels)
            return {Control::Channel, it->second};
        throw UserError("'" + std::string(name) + "' is " + std::to_string(it->second) +
                        " in the script, not a button, trigger or stick");
    }
    throw UserError("'" + std::string(name) +
                    "' is not a controller button (PS4_R2, XB1_A, ...), a key (KEY_A, ...) or a define of the script");
}

void InputPlan::addPress(std::string_view text)
{
    const size_t at = text.find('@');
    if (at == std::string_view::npos)
        malformed("--press", "CHANNEL@MS or CHANNEL@MS+DURATION", text);
    const std::string_view when = text.substr(at + 1);
    const size_t plus = when.find('+');
    const auto from = number(when.substr(0, plus));
    const auto duration = plus == std::string_view::npos ? std::optional<int>(kPressMs) : number(when.substr(plus + 1));
    if (!from || !duration || *from < 0 || *duration <= 0)
        malformed("--press", "CHANNEL@MS or CHANNEL@MS+DURATION", text);
    add({controlNamed(program_, text.substr(0, at)), 100, *from, *from + *duration});
}

void InputPlan::addHold(std::string_view text)
{
    const size_t at = text.find('@');
    const auto times = at == std::string_view::npos ? std::nullopt : span(text.substr(at + 1));
    if (!times)
        malformed("--hold", "CHANNEL@MS-MS", text);
    add({controlNamed(program_, text.substr(0, at)), 100, times->from, times->until});
}

void InputPlan::addStick(std::string_view text)
{
    const size_t equals = text.find('='), at = text.find('@');
    const auto value = equals < at ? number(text.substr(equals + 1, at - equals - 1)) : std::nullopt;
    const auto times = at == std::string_view::npos ? std::nullopt : span(text.substr(at + 1));
    if (!value || !times)
        malformed("--stick", "CHANNEL=VALUE@MS-MS", text);
    const Control control = controlNamed(program_, text.substr(0, equals));
    if (control.kind != Control::Channel)
        malformed("--stick", "a channel of the controller", text);
    add({control, *value, times->from, times->until});
}

void InputPlan::add(PlannedInput input)
{
    inputs_.push_back(input);
}

void InputPlan::apply(Adapter& adapter, int ms) const
{
    // Each control once: its value from the last input that covers `ms`.
    for (size_t i = 0; i < inputs_.size(); ++i) {
        const Control c = inputs_[i].control;
        if (std::any_of(inputs_.begin(), inputs_.begin() + static_cast<long>(i),
                        [&](const PlannedInput& p) { return p.control == c; }))
            continue;
        int value = 0;
        for (const PlannedInput& p : inputs_)
            if (p.control == c && ms >= p.from && ms < p.until)
                value = p.value;
        if (c.kind == Control::Channel)
            adapter.setInput(c.number, value);
        else
            adapter.setKey(c.number, value != 0);
    }
}

int InputPlan::end() const
{
    int last = 0;
    for (const PlannedInput& p : inputs_)
        last = std::max(last, p.until);
    return last;
}

OutputTrace::OutputTrace(const Program& program, std::string_view names)
{
    while (!names.empty()) {
        const size_t comma = names.find(',');
        const std::string_view name = names.substr(0, comma);
        const Control c = controlNamed(program, name);
        if (c.kind != Control::Channel)
            throw UserError("--trace follows channels of the controller, not '" + std::string(name) + "'");
        watched_.push_back({std::string(name), c.number});
        names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    }
}

std::vector<std::string> OutputTrace::changes(const Adapter& adapter, int ms)
{
    std::vector<std::string> lines;
    for (Watched& w : watched_) {
        const int now = adapter.output(w.channel);
        if (now == w.last)
            continue;
        w.last = now;
        lines.push_back(std::to_string(ms) + " " + w.name + " " + std::to_string(now));
    }
    return lines;
}

} // namespace brackwell::sim

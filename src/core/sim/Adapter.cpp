#include "sim/Adapter.h"

#include <algorithm>
#include <bit>

namespace brackwell::sim {

namespace {

// get_brtime before the first release: large, as the device gives it.
constexpr int kNeverReleased = 32767;

// The colours of the four lights, mixed by adding them up.
constexpr std::array<Colour, kLights> kLightColours = {{
    {0, 0, 255},     // LED_1 blue
    {255, 0, 0},     // LED_2 red
    {0, 255, 0},     // LED_3 green
    {255, 105, 180}, // LED_4 pink
}};

// Blinking lights are on for the first half of each period. The device
// names only "fast" and "slow"; these periods are our choice.
constexpr int kFastBlinkMs = 200;
constexpr int kSlowBlinkMs = 1000;

} // namespace

Adapter::Adapter(std::shared_ptr<const Program> program, Slots storage)
    : program_(std::move(program)), machine_(*program_), slots_(storage), combos_(program_->combos.size()),
      running_((combos_.size() + 63) / 64)
{
    releaseGap_.fill(kNeverReleased);
    inputs = input_.data();
    outputs = output_.data();
    previousInputs = previousInput_.data();
    settableOutputs = output_.data();
    stickFine = outputFine_.set.data();
}

void Adapter::setInput(int channel, int value)
{
    if (channel >= 0 && channel < kChannels)
        pending_[static_cast<size_t>(channel)] = clampToChannel(channel, value);
}

int Adapter::input(int channel) const
{
    return channel >= 0 && channel < kChannels ? pending_[static_cast<size_t>(channel)] : 0;
}

void Adapter::setKey(int key, bool held)
{
    if (key >= 0 && key < kKeyboardKeys)
        keys_[static_cast<size_t>(key)] = held;
}

void Adapter::setConsoleRumble(int motor, int speed)
{
    if (motor >= 0 && motor < kRumbleMotors)
        consoleRumble_[static_cast<size_t>(motor)] = std::clamp(speed, 0, 100);
}

int Adapter::output(int channel) const
{
    if (isPolarAxis(channel)) {
        const auto axis = static_cast<size_t>(channel - kFirstPolarAxis);
        return sentFine_.set[axis] ? sentFine_.value[axis] : toPolar(sent_[kFirstStickAxis + axis]);
    }
    return channel >= 0 && channel < kChannels ? sent_[static_cast<size_t>(channel)] : 0;
}

int Adapter::light(int led) const
{
    return led >= 0 && led < kLights ? lights_[static_cast<size_t>(led)] : 0;
}

Colour Adapter::lightBar() const
{
    Colour mix;
    for (size_t i = 0; i < kLights; ++i) {
        const int state = lights_[i];
        const bool on = state == 1 || (state == 2 && now_ % kFastBlinkMs < kFastBlinkMs / 2) ||
                        (state == 3 && now_ % kSlowBlinkMs < kSlowBlinkMs / 2);
        if (!on)
            continue;
        mix.red = std::min(255, mix.red + kLightColours[i].red);
        mix.green = std::min(255, mix.green + kLightColours[i].green);
        mix.blue = std::min(255, mix.blue + kLightColours[i].blue);
    }
    return mix;
}

int Adapter::rumble(int motor) const
{
    if (motor < 0 || motor >= kRumbleMotors)
        return 0;
    const auto m = static_cast<size_t>(motor);
    if (rumbleSet_[m])
        return scriptRumble_[m];
    return rumbleBlocked_ ? 0 : consoleRumble_[m];
}

std::optional<int32_t> Adapter::variable(std::string_view name, int index) const
{
    const Variable* v = program_->global(name);
    const auto& memory = machine_.memory();
    if (!v || v->place + index < 0 || static_cast<size_t>(v->place + index) >= memory.size())
        return std::nullopt;
    return memory[static_cast<size_t>(v->place + index)];
}

void Adapter::step()
{
    if (stop_)
        throw *stop_;
    try {
        if (!started_) {
            started_ = true;
            machine_.newCycle();
            runBlock(program_->init);
            // The first cycle has none before it: get_rtime gives its own
            // length, as init set it.
            lastLength_ = nextLength_;
        }
        cycle();
    } catch (const MachineStop& s) {
        stop_.emplace(s.line, now_, s.reason);
        throw *stop_;
    }
}

void Adapter::runUntil(int64_t ms)
{
    while (now_ < ms)
        step();
}

// One cycle of the device, in its order.
void Adapter::cycle()
{
    const int length = nextLength_;
    machine_.newCycle();
    readInputs();
    output_ = input_;
    outputFine_.set.fill(false);
    blockAll_ = false;
    runBlock(program_->main);
    advanceCombos(length);
    sendOutputs();
    lastLength_ = length;
    now_ += length;
}

void Adapter::readInputs()
{
    previousInput_ = input_;
    if (pending_ == input_)
        return;  // nothing pressed or released
    input_ = pending_;
    for (size_t ch = 0; ch < kChannels; ++ch) {
        const bool was = previousInput_[ch] != 0, is = input_[ch] != 0;
        if (was == is)
            continue;
        changedAt_[ch] = now_;
        if (is) {
            // The gap since the last release: short for a double tap.
            releaseGap_[ch] = releasedOnce_[ch] ? now_ - releasedAt_[ch] : kNeverReleased;
        } else {
            releasedAt_[ch] = now_;
            releasedOnce_[ch] = true;
        }
    }
}

void Adapter::runBlock(int block)
{
    if (block >= 0)
        machine_.run(program_->blocks[static_cast<size_t>(block)].entry, *this);
}

void Adapter::setRunning(size_t combo, bool on)
{
    const uint64_t bit = uint64_t{1} << (combo % 64);
    running_[combo / 64] = on ? running_[combo / 64] | bit : running_[combo / 64] & ~bit;
}

size_t Adapter::nextRunning(size_t from) const
{
    for (size_t word = from / 64; word < running_.size(); ++word) {
        const uint64_t bits = running_[word] & (word == from / 64 ? ~uint64_t{0} << (from % 64) : ~uint64_t{0});
        if (bits)
            return word * 64 + static_cast<size_t>(std::countr_zero(bits));
    }
    return combos_.size();
}

// A combo that a running one starts later in the text runs in this same
// cycle: the next running combo is looked up after each.
void Adapter::advanceCombos(int length)
{
    for (size_t i = nextRunning(0); i < combos_.size(); i = nextRunning(i + 1)) {
        ComboState& c = combos_[i];
        if (!c.waiting) {
            runCombo(static_cast<int>(i), length);
            continue;
        }
        for (auto [channel, value] : c.held)
            writeOutput(channel, value);
        c.remainingMs -= length;
        if (c.remainingMs <= 0) {
            c.waiting = false;
            setRunning(i, !finished(c));
        }
    }
}

// Runs a combo's statements up to its next wait. The cycle in which a wait
// begins is its first: wait(40) with 10 ms cycles covers this cycle and the
// next three, and a combo whose last wait is over stops in that same cycle,
// so that a combo restarted by main every time it ends repeats with the
// period of its waits.
//
// A combo called with call() runs as statements of the caller: its set_val
// calls are held as the caller's, a return in it goes back to the caller,
// and it does not count as running of its own (combo_running and combo_run
// of it see only its own runs).
void Adapter::runCombo(int index, int length)
{
    ComboState& c = combos_[static_cast<size_t>(index)];
    c.held.clear();
    runningCombo_ = index;
    // The combo's set_val calls are held for its wait: each goes through setValue.
    settableOutputs = nullptr;
    const Machine::Outcome outcome = machine_.run(c.pc, *this, &c.callers);
    settableOutputs = output_.data();
    runningCombo_ = -1;
    if (!running(static_cast<size_t>(index)))
        return;  // it stopped itself
    if (!outcome.waiting) {
        setRunning(static_cast<size_t>(index), false);
        return;
    }
    c.pc = outcome.resumeAt;
    // A negative wait lasts as wait(0), and takes no room to overflow.
    c.remainingMs = std::max<int32_t>(outcome.waitMs, 0) - length;
    c.waiting = c.remainingMs > 0;
    if (!c.waiting)
        setRunning(static_cast<size_t>(index), !finished(c));
}

// Nothing but the end follows the combo's wait, neither in the combo that
// waits nor in any combo that called it. The place a caller goes on at
// drops the called combo's value first.
bool Adapter::finished(const ComboState& c) const
{
    return atEnd(c.pc) && std::all_of(c.callers.begin(), c.callers.end(), [&](int at) { return atEnd(at + 1); });
}

// Nothing but the end of the routine follows.
bool Adapter::atEnd(int pc) const
{
    const auto& code = program_->code;
    const auto at = static_cast<size_t>(pc);
    return code[at].op == Op::Return || (code[at].op == Op::Push && code[at + 1].op == Op::Return);
}

void Adapter::comboRun(int combo)
{
    ComboState& c = combos_[static_cast<size_t>(combo)];
    if (running(static_cast<size_t>(combo)))
        return;
    // A fresh start; the lists keep their room, since combos restart often.
    setRunning(static_cast<size_t>(combo), true);
    c.waiting = false;
    c.pc = program_->combos[static_cast<size_t>(combo)].entry;
    c.remainingMs = 0;
    c.held.clear();
    c.callers.clear();
}

bool Adapter::comboStop(int combo)
{
    setRunning(static_cast<size_t>(combo), false);
    return combo == runningCombo_;
}

bool Adapter::comboRunning(int combo) const
{
    return running(static_cast<size_t>(combo));
}

void Adapter::sendOutputs()
{
    if (!blockAll_ && lastBlockEnd_ <= now_) {
        sent_ = output_;
        sentFine_ = outputFine_;
        return;
    }
    for (size_t ch = 0; ch < kChannels; ++ch)
        sent_[ch] = blockAll_ || blockedUntil_[ch] > now_ ? 0 : output_[ch];
    sentFine_ = outputFine_;
    for (size_t axis = 0; axis < kPolarAxes; ++axis)
        if (blockAll_ || blockedUntil_[kFirstStickAxis + axis] > now_)
            sentFine_.set[axis] = false;
}

} // namespace brackwell::sim

#include "preview/ControllerInput.h"

#include "preview/ControllerKeys.h"

#include <algorithm>

namespace brackwell::preview {

namespace {

bool isChannel(int channel) { return channel >= 0 && channel < sim::kChannels; }

} // namespace

int ControllerInput::value(int channel) const
{
    return isChannel(channel) ? values_[static_cast<size_t>(channel)] : 0;
}

void ControllerInput::press(double x, double y, MouseButton button)
{
    const ControllerPart* part = partAt(x, y);
    if (!part || pressed_)
        return;
    pressed_ = part;
    pressedWith_ = button;
    if (part->shape == ControllerPart::Stick) {
        dragStick(*part, x, y);
    } else if (button == MouseButton::Keep) {
        bool& latched = latched_[static_cast<size_t>(part->channel)];
        latched = !latched;
        setMouse(part->channel, latched ? 100 : 0);
    } else {
        setMouse(part->channel, 100);
    }
}

void ControllerInput::move(double x, double y)
{
    if (pressed_ && pressed_->shape == ControllerPart::Stick)
        dragStick(*pressed_, x, y);
}

void ControllerInput::release(MouseButton button)
{
    if (!pressed_ || button != pressedWith_)
        return;
    if (button == MouseButton::Hold) {
        setMouse(pressed_->channel, latched_[static_cast<size_t>(pressed_->channel)] ? 100 : 0);
        if (pressed_->shape == ControllerPart::Stick)
            setMouse(pressed_->yChannel, 0);
    }
    pressed_ = nullptr;
}

void ControllerInput::dragStick(const ControllerPart& stick, double x, double y)
{
    const double radius = stick.area.width / 2;
    auto axis = [&](double offset) { return static_cast<int>(std::clamp(offset / radius * 100, -100.0, 100.0)); };
    setMouse(stick.channel, axis(x - stick.area.centreX()));
    setMouse(stick.yChannel, axis(y - stick.area.centreY()));
}

void ControllerInput::setMouse(int channel, int value)
{
    mouse_[static_cast<size_t>(channel)] = value;
    update();
}

bool ControllerInput::keyDown(std::string_view key)
{
    const auto adapterKey = adapterKeyboardKey(key);
    if (!controllerKey(key) && !adapterKey)
        return false;
    keysHeld_.emplace(key);
    if (adapterKey)
        adapterKeys_[static_cast<size_t>(*adapterKey)] = true;
    applyKeys();
    return true;
}

bool ControllerInput::keyUp(std::string_view key)
{
    const auto held = keysHeld_.find(key);
    if (held == keysHeld_.end())
        return controllerKey(key) || adapterKeyboardKey(key);
    keysHeld_.erase(held);
    if (const auto adapterKey = adapterKeyboardKey(key))
        adapterKeys_[static_cast<size_t>(*adapterKey)] = false;
    applyKeys();
    return true;
}

// The keyboard's values from the keys held: two keys on one axis cancel out.
void ControllerInput::applyKeys()
{
    keyboard_.fill(0);
    for (const KeyBinding& k : controllerKeys())
        if (keysHeld_.count(k.key))
            keyboard_[static_cast<size_t>(k.channel)] += k.value;
    for (int channel = 0; channel < sim::kChannels; ++channel)
        keyboard_[static_cast<size_t>(channel)] = std::clamp(keyboard_[static_cast<size_t>(channel)], -100, 100);
    update();
}

void ControllerInput::update()
{
    for (size_t c = 0; c < values_.size(); ++c)
        values_[c] = mouse_[c] != 0 ? mouse_[c] : keyboard_[c];
}

void ControllerInput::releaseAll()
{
    mouse_.fill(0);
    latched_.fill(false);
    pressed_ = nullptr;
    keysHeld_.clear();
    adapterKeys_.reset();
    applyKeys();
}

void ControllerInput::feed(sim::Adapter& adapter) const
{
    for (int channel = 0; channel < sim::kChannels; ++channel)
        adapter.setInput(channel, values_[static_cast<size_t>(channel)]);
    for (int key = 0; key < sim::kKeyboardKeys; ++key)
        adapter.setKey(key, adapterKeys_[static_cast<size_t>(key)]);
    for (int motor = 0; motor < sim::kRumbleMotors; ++motor)
        adapter.setConsoleRumble(motor, consoleRumble_[static_cast<size_t>(motor)]);
}

void ControllerInput::setConsoleRumble(int motor, int speed)
{
    if (motor >= 0 && motor < sim::kRumbleMotors)
        consoleRumble_[static_cast<size_t>(motor)] = std::clamp(speed, 0, 100);
}

int ControllerInput::consoleRumble(int motor) const
{
    return motor >= 0 && motor < sim::kRumbleMotors ? consoleRumble_[static_cast<size_t>(motor)] : 0;
}

} // namespace brackwell::preview

#pragma once
#include "preview/ControllerPicture.h"
#include "sim/Adapter.h"

#include <array>
#include <bitset>
#include <set>
#include <string>
#include <string_view>

namespace brackwell::preview {

// The controller of the preview as the player works it, with the mouse on
// the controller picture and with the computer's keyboard. A button pressed
// with the mouse (MouseButton::Hold) is held while the mouse button is down
// and a stick dragged so springs back; pressed with MouseButton::Keep (the
// right button) a button stays held until pressed so again and a stick stays
// where it is dragged.
class ControllerInput {
public:
    enum class MouseButton { Hold, Keep };

    // What the controller sends on a channel: the mouse's value where it
    // holds the channel, otherwise the keyboard's.
    int value(int channel) const;
    const std::array<int, sim::kChannels>& values() const { return values_; }

    // The mouse, at a point of the picture's design.
    void press(double x, double y, MouseButton button);
    void move(double x, double y);
    void release(MouseButton button);

    // A key of the computer's keyboard, named as the key map names keys.
    // False when the key works neither the controller nor the adapter's
    // keyboard.
    bool keyDown(std::string_view key);
    bool keyUp(std::string_view key);
    bool adapterKeyHeld(int key) const { return key >= 0 && key < sim::kKeyboardKeys && adapterKeys_[static_cast<size_t>(key)]; }

    // Everything let go (a front that cannot see keys let go any more).
    void releaseAll();

    // The rumble the console asks for, motor by motor (RUMBLE_A, RUMBLE_B,
    // RUMBLE_LT, RUMBLE_RT), 0 to 100: what a game would send while the
    // player plays. It stays until changed; releaseAll leaves it.
    void setConsoleRumble(int motor, int speed);
    int consoleRumble(int motor) const;

    // Sets the adapter's inputs and keyboard keys to what is held.
    void feed(sim::Adapter& adapter) const;

private:
    void setMouse(int channel, int value);
    void dragStick(const ControllerPart& stick, double x, double y);
    void applyKeys();
    void update();

    std::array<int, sim::kChannels> mouse_{};
    std::array<int, sim::kChannels> keyboard_{};
    std::array<int, sim::kChannels> values_{};
    std::array<bool, sim::kChannels> latched_{};
    const ControllerPart* pressed_ = nullptr;
    MouseButton pressedWith_ = MouseButton::Hold;
    std::set<std::string, std::less<>> keysHeld_;
    std::bitset<sim::kKeyboardKeys> adapterKeys_;
    std::array<int, sim::kRumbleMotors> consoleRumble_{};
};

} // namespace brackwell::preview

#pragma once
#include "description/ConsoleTables.h"
#include "description/DescriptionBuilder.h"
#include "description/tabs/ModPanels.h"

#include <string>
#include <vector>

// Controls that many mod panels share, described the same way everywhere.
namespace brackwell::description {

// Controls of a panel, made apart from their place.
using Controls = std::vector<SettingDef>;

// The controls placed where the builder stands, in their order.
inline void addControls(DescriptionBuilder& d, const Controls& controls)
{
    for (const SettingDef& control : controls)
        d.add(control);
}

// The options of a fire mode ("&&" shows as "&").
inline const std::vector<std::string>& fireModeOptions()
{
    static const std::vector<std::string> options = {"Disable", "Fire Only", "ADS && Fire", "On Fire"};
    return options;
}

inline constexpr const char* kLightColourHint = "Colour of the controller light while the MOD is on.";
inline constexpr const char* kInGameToggleHint =
    "Turn the MOD ON / OFF in game: hold the first button and press the second one.";

// A button choice: its default is a position in the console's identifier
// table, the same physical button on every console.
inline SettingDef buttonChoice(std::string_view name, int index, std::string_view caption, std::string_view hint)
{
    return make::choice(name, index, caption, consoleTable(Console::PS4)).withHint(hint);
}

inline SettingDef& buttonChoice(DescriptionBuilder& d, std::string_view name, int index, std::string_view caption,
                                std::string_view hint)
{
    return d.add(buttonChoice(name, index, caption, hint));
}

// The option group of a mod's state at start.
inline SettingDef defaultOption(std::string_view name, std::vector<std::string> options, int index = 0)
{
    return make::options(name, std::move(options), index, "Default option");
}

// The in-game ON/OFF of a mod: its switch, the switch of its state at start
// and the buttons held and pressed to flip it, each where the mod has one.
inline void inGameToggle(DescriptionBuilder& d, const InGameSwitches& toggle)
{
    if (*toggle.toggleSwitch)
        d.sw(toggle.toggleSwitch, "In-game ON/OFF").withHint(kInGameToggleHint);
    if (*toggle.defaultSwitch)
        d.sw(toggle.defaultSwitch, "ON at start")
            .withHint("Whether the MOD is ON when the script starts.");
    if (*toggle.hold.name) {
        buttonChoice(d, toggle.hold.name, toggle.hold.index, "Hold", "The button to hold for the in-game ON/OFF.");
        buttonChoice(d, toggle.press.name, toggle.press.index, "Press", "The button to press for the in-game ON/OFF.");
    }
}

} // namespace brackwell::description

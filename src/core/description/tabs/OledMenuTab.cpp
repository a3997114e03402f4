#include "description/tabs/Tabs.h"

#include "description/ConsoleTables.h"
#include "description/DescriptionBuilder.h"

namespace brackwell::description {

namespace {

struct MenuButton {
    int list;      // LMDListComboBox number
    int index;     // default identifier position
    const char* caption;
    const char* hint;
};

// The buttons that work the menu on the device.
const MenuButton kMenuButtons[] = {
    {19, 15, "forward", "Next state of the shown MOD (OFF / ON / options)."},
    {20, 14, "go forward", "Next MOD in the menu, next value in the EDIT MENU."},
    {21, 13, "go back", "Previous MOD in the menu, previous value in the EDIT MENU."},
    {22, 16, "back", "Previous state of the shown MOD (OFF / ON / options)."},
    {23, 18, "EXIT MOD / EDIT MENU", "Leave the menu and save, or leave the EDIT MENU back to the menu."},
    {24, 2, "Enter in Menu", "Hold ADS and press this button to open the menu."},
    {25, 19, "ENTER in EDIT MENU", "Edit the values of the shown MOD."},
};

std::vector<std::string> keyboardKeys()
{
    std::vector<std::string> keys;
    for (char c = 'A'; c <= 'Z'; ++c)
        keys.push_back(std::string("KEY_") + c);
    for (char c = '1'; c <= '9'; ++c)
        keys.push_back(std::string("KEY_") + c);
    for (const char* key : {"KEY_0", "KEY_RETURN", "KEY_ESCAPE", "KEY_DELETE", "KEY_TAB", "KEY_SPACEBAR", "KEY_MINUS",
                            "KEY_EQUAL", "KEY_SEMI_COLON", "KEY_COMMA", "KEY_PERIOD", "KEY_DIVIDE1", "KEY_CAPS"})
        keys.emplace_back(key);
    for (int f = 1; f <= 12; ++f)
        keys.push_back("KEY_F" + std::to_string(f));
    return keys;
}

} // namespace

std::vector<SettingDef> oledMenuTab()
{
    DescriptionBuilder d(" 2 OLED MENU / GENERATE");
    d.panel("Menu buttons");
    for (const MenuButton& b : kMenuButtons)
        d.choice("LMDListComboBox" + std::to_string(b.list), b.index, b.caption, consoleTable(Console::PS4))
            .withHint(b.hint);
    d.sw("led_Ctr", "hold ADS + button", true, 2).withHint("Open the menu with ADS held and the \"Enter in Menu\" button.");
    d.sw("led_Kb", "hold button keyboard", false, 2).withHint("Open the menu with a key of the keyboard.");
    d.choice("KeyboardBtn_2", 12, "Keyboard key", keyboardKeys()).withHint("The key that opens the menu.");
    d.panel("Menu font");
    d.plainChoice("ComboBox2", {"OLED_FONT_MEDIUM", "OLED_FONT_SMALL"}, 0, "Menu font");
    d.plain("edtFontWith", "OLED_FONT_MEDIUM_WIDTH", "Font width").asConstant();
    d.plain("edtFontSize", "OLED_FONT_MEDIUM", "Font size").asConstant();
    d.plain("edtYprint", "3", "Text line");
    d.panel("Save");
    d.sw("led_SaveSelctedMODS", "Save selected MODs")
        .withHint("Keep the selected MODs for the next start of the program.");
    d.panel("Tick All");
    d.sw("led_TickAll", "Tick All").withHint("Switch MODs 1 to 14 on or off at once.");
    return d.take();
}

} // namespace brackwell::description

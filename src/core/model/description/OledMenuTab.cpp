/*
 * Describes the menu tab: the font settings of the display menu, then the switches for keeping the
 * selection and for ticking mods in bulk.
 */
#include "model/description/Tabs.h"

#include "model/DescriptionBuilder.h"

namespace brackwell::description {

std::vector<SettingDef> oledMenuTab()
{
    DescriptionBuilder d(" 2 OLED MENU / GENERATE");
    d.panel("Menu font");
    d.plainChoice("ComboBox2", {"OLED_FONT_MEDIUM", "OLED_FONT_SMALL"}, 0, "Menu font");
    // Width and size are kept as text naming script constants, and both defaults fit the first
    // font choice, OLED_FONT_MEDIUM.
    d.plain("edtFontWith", "OLED_FONT_MEDIUM_WIDTH", "Font width");
    d.plain("edtFontSize", "OLED_FONT_MEDIUM", "Font size");
    d.plain("edtYprint", "3", "Text line");
    d.panel("Save");
    d.sw("led_SaveSelctedMODS", "Save selected MODs")
        .withHint("Keep the selected MODs for the next start of the program.");
    d.panel("Tick All");
    d.sw("led_TickAll", "Tick All").withHint("Switch MODs 1 to 14 on or off at once.");
    return d.take();
}

} // namespace brackwell::description

/*
 * Describes the tab that puts a text of the user's own at the top of the script as a comment,
 * pairing the text memo with its switch.
 */
#include "description/tabs/Tabs.h"

#include "description/DescriptionBuilder.h"
#include "description/tabs/PanelRows.h"

namespace brackwell::description {

std::vector<SettingDef> asciiArtTab()
{
    DescriptionBuilder d("9  ADD ASCCI  ART TEXT");
    addSwitchedEditor(d, "ASCII Art",
                      make::sw("led_AddArtText", "Add ASCII art text")
                          .withHint("Add the text below as a comment at the top of the script."),
                      make::memo("SMemoArtText", "ASCII art text"));
    return d.take();
}

} // namespace brackwell::description

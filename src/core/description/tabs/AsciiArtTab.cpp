#include "description/tabs/Tabs.h"

#include "description/DescriptionBuilder.h"

namespace brackwell::description {

std::vector<SettingDef> asciiArtTab()
{
    DescriptionBuilder d("9  ADD ASCCI  ART TEXT");
    d.panel("ASCII Art");
    d.sw("led_AddArtText", "Add ASCII art text")
        .withHint("Add the text below as a comment at the top of the script.");
    d.memo("SMemoArtText", "ASCII art text");
    return d.take();
}

} // namespace brackwell::description

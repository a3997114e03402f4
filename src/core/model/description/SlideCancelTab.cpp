/*
 * Describes two pages of mod switches with their menu names, one for the slide cancel mods and one
 * for the switchable button layout.
 */
#include "model/description/Tabs.h"

#include "model/DescriptionBuilder.h"

namespace brackwell::description {

std::vector<SettingDef> slideCancelTab()
{
    DescriptionBuilder d(" 4 AUTO SLIDE CANCEL/BUTTON LAYOUT");

    d.page("AUTO SLIDE CANCEL");
    d.panel("Auto Slide Cancel");
    d.modSwitch(19, "Auto Slide Cancel");
    // Mod 19 has two menu names, so its ids end in A and B and no plain edtMOD_19 exists.
    d.text("edtMOD_19A", "ASlide Easy", "Menu name");
    d.text("edtMOD_19B", "Auto Slide", "Menu name");
    d.panel("SlideCancel");
    d.modSwitch(85, "SlideCancel");
    d.text("edtMOD_85", "SlideCancel", "Menu name");

    d.page("SWITCHABLE IN GAME BUTTON LAYOUT");
    d.panel("Butn Layout");
    // rolesAreVariables in the aim assist code tests this number, 81, to decide how stick names
    // are written.
    d.modSwitch(81, "Butn Layout");
    d.text("edtMOD_81", "Butn Layout", "Menu name");
    d.text("edtMOD_82", "Stck Layout", "Menu name");
    return d.take();
}

} // namespace brackwell::description

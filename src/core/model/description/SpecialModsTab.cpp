/*
 * Describes the tab of special mods, a single run of panels without pages, each with a mod switch
 * and a menu name and some with values to tune.
 */
#include "model/description/Tabs.h"

#include "model/DescriptionBuilder.h"

namespace brackwell::description {

std::vector<SettingDef> specialModsTab()
{
    DescriptionBuilder d("8 SPECIAL MODS");
    d.panel("Stick Noise");
    d.modSwitch(83, "Stick Noise");
    d.text("edtMOD_83", "Stick Noise", "Menu name");
    d.text("edtDeadZone", "10", "edtDeadZone");
    d.panel("Hair Trigg");
    d.modSwitch(34, "Hair Trigg");
    d.text("edtMOD_34", "Hair Trigg", "Menu name");
    d.panel("Rumbles");
    d.modSwitch(47, "Rumbles");
    d.text("edtMOD_47", "Rumbles", "Menu name");
    d.panel("VM Speed");
    d.modSwitch(50, "VM Speed");
    d.text("edtMOD_50", "VM Speed", "Menu name");
    // Position 0 leaves the speed at the default; after it the times go down, so position 1 is 8
    // ms and position 5 is 1 ms.
    d.options("RGroupVMSpeed", {"Default.", "8 ms.", "6 ms", "4 ms.", "2 ms.", "1 ms."}, 0, "Default speed");
    d.panel("J Calibrate");
    d.modSwitch(54, "J Calibrate");
    d.text("edtMOD_54", "J Calibrate", "Menu name");
    // Eight calibration fields without default text. Their ids skip 30 and 31, which belong to the
    // Burst Fire panel of the basic tab.
    d.text("LMDEdit29", "", "LMDEdit29");
    d.text("LMDEdit32", "", "LMDEdit32");
    d.text("LMDEdit33", "", "LMDEdit33");
    d.text("LMDEdit34", "", "LMDEdit34");
    d.text("LMDEdit35", "", "LMDEdit35");
    d.text("LMDEdit36", "", "LMDEdit36");
    d.text("LMDEdit37", "", "LMDEdit37");
    d.text("LMDEdit38", "", "LMDEdit38");
    d.panel("Intro Time");
    d.modSwitch(84, "Intro Time");
    d.text("edtMOD_84", "Intro Time", "Menu name");
    d.text("edtIntroTime", "30000", "Intro picture time");
    return d.take();
}

} // namespace brackwell::description

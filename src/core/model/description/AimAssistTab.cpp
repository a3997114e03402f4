/*
 * Describes the aim assist tab as two pages of panels, built from top to bottom and handed over by
 * take(). Each panel opens with a mod switch whose code returns in the name of its menu name
 * field: switch 30 goes with "edtMOD_30".
 */
#include "model/description/Tabs.h"

#include "model/DescriptionBuilder.h"

namespace brackwell::description {

std::vector<SettingDef> aimAssistTab()
{
    DescriptionBuilder d(" 6 AIM ASSIST");

    d.page("6a Aim Assist");
    d.panel("VN Polar AA");
    d.modSwitch(30, "VN Polar AA");
    d.text("edtMOD_30", "VN Polar AA", "Menu name");
    // The index counts from zero, so the group starts on "Disable".
    d.options("RGroupPolarAA", {"Disable", "Circular", "Tall Oval", "Wide Oval", "Spiral", "Helix"}, 0, "Default option");
    d.text("edtPARadius", "15", "edtPARadius");
    d.text("edtPASteps", "15", "edtPASteps");
    d.text("edtAimBoost", "7", "edtAimBoost");
    d.text("edtAimCorrect", "12", "edtAimCorrect");
    d.text("edtAimPerfect", "30", "edtAimPerfect");
    d.panel("Quillane A");
    d.modSwitch(17, "Quillane A");
    d.text("edtMOD_17", "Quillane A", "Menu name");
    d.text("LMDEdit10", "15", "LMDEdit10");
    d.panel("Steady Aim");
    d.modSwitch(20, "Steady Aim");
    d.text("edtMOD_20", "Steady Aim", "Menu name");
    d.text("edtAA_Time", "20", "edtAA_Time");
    d.text("edtAA_Size", "15", "edtAA_Size");
    d.panel("Sticky Aim");
    d.modSwitch(60, "Sticky Aim");
    d.text("edtMOD_60", "Sticky Aim", "Menu name");
    d.text("edtPAAsistRadius", "10", "edtPAAsistRadius");
    d.text("edtPAAsistSteps", "15", "edtPAAsistSteps");
    d.panel("Polar AA");
    d.modSwitch(11, "Polar AA");
    d.text("edtMOD_11", "Polar AA", "Menu name");

    d.page("6b Aim Assist");
    d.panel("ZP Assist");
    d.modSwitch(66, "ZP Assist");
    d.text("edtMOD_66", "ZP Assist", "Menu name");
    d.options("RGroup66", {"Disable", "ZP Assist", "ZP Boost", "AA Hip"}, 0, "Default option");
    // Fields 3 and 4 come before 1 and 2. The keys of saved text fields follow the order of these
    // calls, so sorting them by name would attach stored values to the wrong fields.
    d.text("edt_66_3", "6", "edt_66_3");
    d.text("edt_66_4", "10", "edt_66_4");
    d.text("edt_66_1", "15", "edt_66_1");
    d.text("edt_66_2", "20", "edt_66_2");
    return d.take();
}

} // namespace brackwell::description

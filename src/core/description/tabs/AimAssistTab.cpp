#include "description/tabs/Tabs.h"

#include "description/DescriptionBuilder.h"

namespace brackwell::description {

std::vector<SettingDef> aimAssistTab()
{
    DescriptionBuilder d(" 6 AIM ASSIST");

    // Text fields in the window's design order, which the settings file
    // follows: each panel's values come before its switch, except VN Polar
    // AA's, which follow its menu name.
    d.page("6a Aim Assist");
    d.panel("VN Polar AA");
    d.modSwitch(30, "VN Polar AA")
        .withHint("Polar aim assist in a shape: circle, tall or wide oval, spiral or helix, while aiming and firing.");
    d.text("edtMOD_30", "VN Polar AA", "Menu name");
    d.options("RGroupPolarAA", {"Disable", "Circular", "Tall Oval", "Wide Oval", "Spiral", "Helix"}, 0, "Default shape");
    d.text("edtPARadius", "15", "Radius").withHint("Size of the shape the right stick is driven around (1 - 30).");
    d.text("edtPASteps", "15", "Steps").withHint("Degrees the shape advances in each cycle: its speed (1 - 30).");
    d.panel("Quillane A");
    d.text("edtAimBoost", "7", "Aim Boost").withHint("Added to the right stick while it moves (1 - 30).");
    d.text("edtAimCorrect", "12", "Aim Correct").withHint("Taken back from the right stick after each boost (1 - 30).");
    d.text("edtAimPerfect", "30", "Aim Perfect")
        .withHint("Largest change between two samples that is boosted; the script keeps 30.");
    d.modSwitch(17, "Quillane A")
        .withHint("While aiming, samples the right stick every 10 ms and boosts and corrects it; near the centre it jitters.");
    d.text("edtMOD_17", "Quillane A", "Menu name");
    d.panel("Steady Aim");
    d.text("LMDEdit10", "15", "Steady Aim Value. Range: (2 - 90)")
        .withHint("Number of directions the right stick snaps to in each half turn.");
    d.modSwitch(20, "Steady Aim").withHint("Snaps the right stick's direction to a fixed number of angles.");
    d.label("Label21", "Steady Aim Pellwright");
    d.text("edtMOD_20", "Steady Aim", "Menu name");
    d.panel("Sticky Aim");
    d.text("edtAA_Time", "20", "AA Time").withHint("Wait between the nudges of the sticks, in ms (the menu starts at 20).");
    d.text("edtAA_Size", "15", "AA Size").withHint("Size of each nudge of the sticks (the menu starts at 15).");
    d.modSwitch(60, "Sticky Aim").withHint("While firing, both sticks are nudged back and forth.");
    d.text("edtMOD_60", "Sticky Aim", "Menu name");
    d.panel("Polar AA");
    d.text("edtPAAsistRadius", "10", "Radius").withHint("Radius of the circle the right stick is driven around (1 - 99).");
    d.text("edtPAAsistSteps", "15", "Steps").withHint("Degrees the circle advances in each cycle: its speed (1 - 99).");
    d.modSwitch(11, "Polar AA").withHint("While aiming or firing, the right stick is driven around a small circle.");
    d.text("edtMOD_11", "Polar AA", "Menu name");

    d.page("6b Aim Assist");
    d.panel("ZP Assist");
    d.modSwitch(66, "ZP Assist")
        .withHint("Polar assist while aiming; Boost grows radius and speed while firing; AA Hip also from the hip.");
    d.text("edtMOD_66", "ZP Assist", "Menu name");
    d.options("RGroup66", {"Disable", "ZP Assist", "ZP Boost", "AA Hip"}, 0, "Default option");
    d.text("edt_66_3", "6", "Radius Boost").withHint("Added to the radius while firing (1 - 100).");
    d.text("edt_66_4", "10", "Angle Boost").withHint("Added to the angle step while firing (1 - 100).");
    d.text("edt_66_1", "15", "Radius").withHint("Radius of the circle (1 - 100).");
    d.text("edt_66_2", "20", "Angle").withHint("Degrees the circle advances in each cycle (1 - 100).");
    return d.take();
}

} // namespace brackwell::description

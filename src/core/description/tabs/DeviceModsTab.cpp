#include "description/tabs/Tabs.h"

#include "description/DescriptionBuilder.h"

namespace brackwell::description {

std::vector<SettingDef> deviceModsTab()
{
    DescriptionBuilder d("8 SPECIAL MODS");
    d.panel("Stick Noise");
    d.modSwitch(83, "Stick Noise").withHint("A stick whose deflection is within the dead zone reads as centred.");
    d.text("edtMOD_83", "Stick Noise", "Menu name");
    d.text("edtDeadZone", "10", "Dead Zone").withHint("Deflection below which a stick reads as centred (0 - 50).");
    d.panel("Hair Trigg");
    d.modSwitch(34, "Hair Trigg").withHint("The LT/L2 and RT/R2 triggers are digitally converted.");
    d.text("edtMOD_34", "Hair Trigg", "Menu name");
    d.panel("Rumbles");
    d.modSwitch(47, "Rumbles")
        .withHint("In-game rumble from the menu: while OFF the game's rumble does not reach the controller.");
    d.text("edtMOD_47", "Rumbles", "Menu name");
    d.panel("VM Speed");
    d.modSwitch(50, "VM Speed").withHint("Sets the cycle time of the KESTO virtual machine from the menu.");
    d.text("edtMOD_50", "VM Speed", "Menu name");
    d.options("RGroupVMSpeed", {"Default.", "8 ms.", "6 ms", "4 ms.", "2 ms.", "1 ms."}, 0, "Default speed");
    d.label("LabelVmXboxOne", "Xbox One             : -2 = 8ms");
    d.label("LabelVmPs4", "PS4/PS5              : -6 = 4ms");
    d.label("LabelVmSeries", "Xbox Series X/S: -8 = 2ms");
    d.label("LabelVmPc", "PC                          : -9 = 1ms");
    d.label("LabelVmDefault", "KESTO default         :  0 = 10 ms.  ");
    d.label("LabelVmWarning", "WARNING :");
    d.label("LabelVmCrash", "Changing VM Speed can cause instability and kesto device crashing.");
    d.panel("J Calibrate");
    d.modSwitch(54, "J Calibrate").withHint("Removes stick drift without a dead zone and lets worn sticks reach full deflection.");
    d.text("edtMOD_54", "J Calibrate", "Menu name");
    const char* const limitHint = "The extreme reading of this axis in the monitoring tool (-100 to 100); 100 or -100: no correction.";
    d.text("LMDEdit29", "100", "Right Stick X axis MAX").withHint(limitHint);
    d.text("LMDEdit32", "-100", "Right Stick X axis MIN").withHint(limitHint);
    d.text("LMDEdit33", "100", "Right Stick Y axis MAX").withHint(limitHint);
    d.text("LMDEdit34", "-100", "Right Stick Y axis MIN").withHint(limitHint);
    d.text("LMDEdit35", "100", "Left Stick X axis MAX").withHint(limitHint);
    d.text("LMDEdit36", "-100", "Left Stick X axis MIN").withHint(limitHint);
    d.text("LMDEdit37", "100", "Left Stick Y axis MAX").withHint(limitHint);
    d.text("LMDEdit38", "-100", "Left Stick Y axis MIN").withHint(limitHint);
    d.memo("symemoJ_Calibrate", "HELP",
           {"The joystick calibration removes stick drift without a dead zone: the rest position",
            "of each stick is learnt while the script runs and cancelled, so keep the sticks at",
            "rest when the script starts.",
            "Worn sticks that no longer reach full deflection can be corrected too: open the",
            "monitoring tool of KESTO Studio, push each stick fully in each direction and type",
            "the extreme value you read into the matching field. For example, a right stick pushed",
            "fully right that reads +96 gives the value 96 for Right Stick X axis MAX.",
            "A value of 100 or -100 means no correction."})
        .withHint("How to calibrate the sticks.");
    d.panel("Intro Time");
    d.modSwitch(84, "Intro Time").withHint("Makes the time the intro picture is shown a menu value.");
    d.text("edtMOD_84", "Intro Time", "Menu name");
    d.text("edtIntroTime", "30000", "Intro picture time").withHint("Time in ms the intro picture is shown (2000 - 30000).");
    return d.take();
}

} // namespace brackwell::description

/*
 * Describes the mods that act on the controller and the device: stick dead zone and calibration,
 * triggers, rumble, the speed of the virtual machine and the intro picture time. devicePanels()
 * holds the rows, and stickLimit() makes the eight calibration fields that share one hint.
 * deviceModsTab() feeds the rows to a builder with addPanels(), as the tab has no pages.
 */
#include "description/tabs/Tabs.h"

#include "description/DescriptionBuilder.h"
#include "description/tabs/PanelRows.h"

namespace brackwell::description {

namespace {

// One text for both ends of an axis, which is why it names 100 and -100 together.
const char* const kLimitHint =
    "The extreme reading of this axis in the monitoring tool (-100 to 100); 100 or -100: no correction.";

// Makes one end of one axis. The start value is 100 for a MAX field and -100 for a MIN field, the
// values that mean no correction, so a field left alone does not change its axis.
SettingDef stickLimit(const char* name, const char* start, const char* caption)
{
    return make::text(name, start, caption).withHint(kLimitHint);
}

// clang-format off
std::vector<PanelRow> devicePanels()
{
    // With the default dead zone of 10, a deflection of 7 reads as centred. In the VM Speed labels
    // the cycle time is 10 ms plus the menu value: -2 gives 8 ms, -6 gives 4 ms and -9 gives 1 ms.
    // The option group counts differently, by position, so "4 ms." is option 3 there and not -6.
    // The calibration fields go from LMDEdit29 to LMDEdit32 because 30 and 31 belong to Burst Fire
    // on the basic mods tab. The intro time starts at the top of its range, 30000 ms.
    return {
        {.mod = {83, "Stick Noise"},
         .switchHint = "A stick whose deflection is within the dead zone reads as centred.",
         .underName = {make::text("edtDeadZone", "10", "Dead Zone").withHint("Deflection below which a stick reads as centred (0 - 50).")}},
        {.mod = {34, "Hair Trigg"}, .switchHint = "The LT/L2 and RT/R2 triggers are digitally converted."},
        {.mod = {47, "Rumbles"},
         .switchHint = "In-game rumble from the menu: while OFF the game's rumble does not reach the controller."},
        {.mod = {50, "VM Speed"},
         .switchHint = "Sets the cycle time of the KESTO virtual machine from the menu.",
         .underName = {make::options("RGroupVMSpeed", {"Default.", "8 ms.", "6 ms", "4 ms.", "2 ms.", "1 ms."}, 0, "Default speed"),
                       make::label("LabelVmXboxOne", "Xbox One             : -2 = 8ms"),
                       make::label("LabelVmPs4", "PS4/PS5              : -6 = 4ms"),
                       make::label("LabelVmSeries", "Xbox Series X/S: -8 = 2ms"),
                       make::label("LabelVmPc", "PC                          : -9 = 1ms"),
                       make::label("LabelVmDefault", "KESTO default         :  0 = 10 ms.  "),
                       make::label("LabelVmWarning", "WARNING :"),
                       make::label("LabelVmCrash", "Changing VM Speed can cause instability and kesto device crashing.")}},
        {.mod = {54, "J Calibrate"},
         .switchHint = "Removes stick drift without a dead zone and lets worn sticks reach full deflection.",
         .underName = {stickLimit("LMDEdit29", "100", "Right Stick X axis MAX"),
                       stickLimit("LMDEdit32", "-100", "Right Stick X axis MIN"),
                       stickLimit("LMDEdit33", "100", "Right Stick Y axis MAX"),
                       stickLimit("LMDEdit34", "-100", "Right Stick Y axis MIN"),
                       stickLimit("LMDEdit35", "100", "Left Stick X axis MAX"),
                       stickLimit("LMDEdit36", "-100", "Left Stick X axis MIN"),
                       stickLimit("LMDEdit37", "100", "Left Stick Y axis MAX"),
                       stickLimit("LMDEdit38", "-100", "Left Stick Y axis MIN"),
                       make::memo("symemoJ_Calibrate", "HELP",
                                  {"The joystick calibration removes stick drift without a dead zone: the rest position",
                                   "of each stick is learnt while the script runs and cancelled, so keep the sticks at",
                                   "rest when the script starts.",
                                   "Worn sticks that no longer reach full deflection can be corrected too: open the",
                                   "monitoring tool of KESTO Studio, push each stick fully in each direction and type",
                                   "the extreme value you read into the matching field. For example, a right stick pushed",
                                   "fully right that reads +96 gives the value 96 for Right Stick X axis MAX.",
                                   "A value of 100 or -100 means no correction."})
                           .withHint("How to calibrate the sticks.")}},
        {.mod = {84, "Intro Time"},
         .switchHint = "Makes the time the intro picture is shown a menu value.",
         .underName = {make::text("edtIntroTime", "30000", "Intro picture time")
                           .withHint("Time in ms the intro picture is shown (2000 - 30000).")}},
    };
}
// clang-format on

} // namespace

std::vector<SettingDef> deviceModsTab()
{
    DescriptionBuilder d("8 SPECIAL MODS");
    // The panels appear in the order of the rows.
    addPanels(d, devicePanels());
    return d.take();
}

} // namespace brackwell::description

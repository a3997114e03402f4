#include "description/tabs/Tabs.h"

#include "description/DescriptionBuilder.h"
#include "description/tabs/ModControls.h"
#include "description/tabs/ModPanels.h"
#include "description/tabs/PanelRows.h"

namespace brackwell::description {

std::vector<SettingDef> slideCancelTab()
{
    DescriptionBuilder d(" 4 AUTO SLIDE CANCEL/BUTTON LAYOUT");

    d.page("AUTO SLIDE CANCEL");
    d.panel("Auto Slide Cancel");
    d.modSwitch(19, "Auto Slide Cancel");
    d.text("edtMOD_19A", "ASlide Easy", "Menu name");
    d.text("edtMOD_19B", "Auto Slide", "Menu name");
    // Each variant flips in game when either of its buttons is pressed while
    // the other is held.
    buttonChoice(d, "LMDListComboBox31", 13, "ASlide Easy ON/OFF 1", "ASlide Easy goes ON / OFF in game with these two buttons together.");
    buttonChoice(d, "LMDListComboBox32", 18, "ASlide Easy ON/OFF 2", "ASlide Easy goes ON / OFF in game with these two buttons together.");
    buttonChoice(d, "LMDListComboBox33", 13, "Auto Slide ON/OFF 1", "Auto Slide goes ON / OFF in game with these two buttons together.");
    buttonChoice(d, "LMDListComboBox34", 19, "Auto Slide ON/OFF 2", "Auto Slide goes ON / OFF in game with these two buttons together.");
    addPanel(d, {.mod = panels::kSlideCancel,
                 .underName = {defaultOption("RGrSlideCancel", {"Disable", "Mw/Vanguard", "Cold War"}),
                               // A plain edit: it is not among the text fields kept in the settings file.
                               make::plain("Edit1", "120", "Slide delay (ms)")
                                   .withHint("How long the crouch is held before the cancel.")}});

    d.page("SWITCHABLE IN GAME BUTTON LAYOUT");
    d.panel("COD series games");
    d.modSwitch(81, "Switchable layout")
        .withHint("Pick the game's button and stick layout in the script's menu. While ON the button names of "
                  "the button layout tab become the script's layout variables; OFF gives your own back.");
    d.text("edtMOD_81", "Butn Layout", "Button layout menu name");
    d.text("edtMOD_82", "Stck Layout", "Stick layout menu name");
    d.options("RGrButtonLayout",
              {"DEFAULT", "TACTICAL", "LEFTY", "N0M4D/CHARLIE", "N0M4D/CHARLIE TACTICAL", "N0M4D/CHARLIE LEFTY",
               "BUMPER JUMPER", "BUMPER JUMPER TACTICAL", "ONE-HAND GUNSLINGER", "STICK AND MOVE", "BRAWLER", "BEASTY",
               "BUMPER PING", "BUMPER PING TACTICAL", "DEFAULT FLIPPED", "TACTICAL FLIPPED", "LEFTY FLIPPED",
               "N0M4D/CHARLIE FLIPPED", "N0M4D/CHARLIE TACTICAL FLIPPED", "N0M4D/CHARLIE LEFTY FLIPPED",
               "BUMPER JUMPER FLIPPED", "BUMPER JUMPER TACTICAL FLIPPED", "ONE-HAND GUNSLINGER FLIPPED",
               "STICK AND MOVE FLIPPED", "BRAWLER FLIPPED", "BEASTY FLIPPED", "BUMPER PING FLIPPED",
               "BUMPER PING TACTICAL FLIPPED"},
              0, "Button layout")
        .withHint("The game's button layout the script starts with.");
    d.options("LMDRadioGroup4",
              {"Default", "Sauthpaw", "Legacy", "Legacy Sauthpaw", "Sauthpaw No Click Swap",
               "Legacy Sauthpaw No Click Swap "},
              0, "Stick layout")
        .withHint("The game's stick layout the script starts with.");
    return d.take();
}

} // namespace brackwell::description

/*
 * Describes the tab for the button layout, the title or logo picture and the user's existing
 * script. The eighteen button slots come from one table, and a loop turns each row into a name
 * field and a button choice whose setting names carry the slot number. The title settings then
 * offer a text or a built-in picture, and a separate page takes a script to be merged.
 */
#include "description/tabs/Tabs.h"

#include "description/ConsoleTables.h"
#include "description/DescriptionBuilder.h"
#include "description/Logos.h"
#include "description/TitleLength.h"
#include "description/tabs/PanelRows.h"

namespace brackwell::description {

namespace {

struct ButtonSlot {
    const char* caption;
    // Starting text of the slot's name field, which the user may change.
    const char* symbol;
    // Position in the console's identifier table, not the slot number: FIRE is slot 1 but has
    // position 4.
    int index;
};

// The eighteen button slots: row caption, default role symbol, default identifier position.
const ButtonSlot kSlots[] = {
    {"FIRE", "FIRE_BTN", 4},          {"ADS", "ADS_BTN", 7},           {"SPRINT", "SPRINT_BTN", 8},
    {"PRONE/CROUCH", "PRONE_BTN", 18}, {"JUMP", "JUMP_BTN", 19},        {"SWITCH WEAPON", "SWITCHWEAPON_BTN", 17},
    {"RELOAD", "RELOAD_BTN", 20},     {"MELEE", "MELEE_BTN", 5},       {"TACTICAL", "TACTICAL_BTN", 6},
    {"LETHAL", "GRANADE_BTN", 3},     {"UP", "UP", 13},                {"RIGHT", "RIGHT", 16},
    {"DOWN", "DOWN", 14},             {"LEFT", "LEFT", 15},            {"RX", "RX", 9},
    {"RY", "RY", 10},                 {"LX", "LX", 11},                {"LY", "LY", 12},
};

} // namespace

std::vector<SettingDef> buttonLayoutTab()
{
    DescriptionBuilder d(" 1 BUTTON LAYOUT / TITLE / LOGO PICTURE", "Title / Logo Picture");
    d.panel("Button Layout");
    // Counts from 1 and ties table order to setting names: FIRE gets lbl1, CurvyEdit1 and
    // LMDListComboBox1. Moving a row of kSlots would give its role another set of names, and the
    // FIFA panels refer to slots 4 and 10 by number.
    int n = 1;
    for (const ButtonSlot& slot : kSlots) {
        // Only slots 1 to 10, FIRE to LETHAL, have a label setting; the directions and stick axes
        // have none.
        if (n <= 10)
            d.label("lbl" + std::to_string(n), slot.caption);
        d.nameField("CurvyEdit" + std::to_string(n), slot.symbol, slot.caption)
            .withHint("You can change the Name of button if you wish. ");
        d.choice("LMDListComboBox" + std::to_string(n), slot.index, slot.caption,
                 consoleTable(Console::PS4))
            .withHint("Be sure to match this button with your in game button.");
        ++n;
    }
    d.plain("edtBL_Name", "Default Button Layout", "Button Layout Name");
    d.options("LMDRadioGroup1", consoleNames(), 2, "Console ");
    d.sw("ledRCode_39", "PS4 crossover support")
        .withHint("Use an XBOX controller on a PS4 console.");

    d.panel("Title");
    d.plain("LMDEdtTitle", "My Script", "Title").withHint("The title shown on the device screen, 11 characters at most.");
    d.label("LMDLblCharacterCount", "").withUnit("of " + std::to_string(kTitleMaxChars) + " characters");
    d.sw("led_UseTitle", "Use title text", true, 136);
    d.sw("led_UsePicTitle", "Use title picture", false, 136);
    // Starts at 0, "Title", in step with the two switches above, of which the title text is the
    // one that starts on.
    d.options("RGroupTitle", {"Title", "Picture"}, 0).asHidden();
    d.plain("edtOLEDTitle", "My Script", "Title on the device");
    d.sw("led_BackgroundBlack", "Black background", true, 6).withHint("Draw the picture white on black.");
    d.sw("led_BackgroundWhite", "White background", false, 6).withHint("Draw the picture black on white.");
    d.plainChoice("ComboBox1", logoChoiceItems(), 0, "Logo picture")
        .withHint("A built-in picture to show at start instead of the title.");
    // This name, the picture data below and the choice above all start at the first built-in logo,
    // so the three defaults must move together. front() needs at least one logo in the list.
    d.label("lblPicture", builtInLogos().front().name);
    d.code("SyntaxMemo2", "Picture data", builtInLogoLines(0)).asHidden();

    d.page("Add Your Script to Generated script");
    addSwitchedEditor(d, "Existing script",
                      make::sw("led_ExistingScript", "Add existing script")
                          .withHint("Merge the parts of your existing script into the generated script."),
                      make::code("SyMemoCustomScript", "Paste your script here"));
    return d.take();
}

} // namespace brackwell::description

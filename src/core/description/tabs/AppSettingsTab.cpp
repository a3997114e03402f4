/*
 * Builds the application settings in three panels, for console buttons, display and timing. One
 * builder gathers every setting in call order and take() returns them as the tab's result. The
 * button lists and the colour names come from shared tables, so a change to a table shows up here
 * without an edit.
 */
#include "description/tabs/Tabs.h"

#include "description/Colours.h"
#include "description/ConsoleTables.h"
#include "description/DescriptionBuilder.h"

namespace brackwell::description {

std::vector<SettingDef> appSettingsTab()
{
    DescriptionBuilder d("10 APP  SETTINGS ");
    d.panel("Console buttons");
    // The caption is looked up by the enumerator's value, so consoleNames() has to keep the order
    // of Console.
    for (Console c : {Console::XB360, Console::XB1, Console::PS4, Console::PS3, Console::Switch}) {
        // Bound by reference because the two assignments below must reach the stored setting; a
        // copy would lose them.
        SettingDef& list = d.plainList(consoleTableSetting(c), consoleTable(c));
        list.hidden = false;
        list.caption = consoleNames()[static_cast<size_t>(c)];
    }
    d.plainList("LBox_CurrentControler").withCaption("Current console").hidden = false;

    d.panel("Display");
    d.plain("EdtAlingText", "50", "Align names to")
        .withHint("Width in characters to which names are padded.")
        .inRange(0, 200);
    d.plain("lblMODCharacters", "11", "Longest MOD name").inRange(1, 64);
    d.plain("edtAddSufix", "_/_   ", "Separator in the MOD list");
    std::vector<std::string> colourNames;
    for (const Colour& c : colourTable())
        colourNames.emplace_back(c.name);
    d.plainChoice("cbLEDColor", colourNames, 0, "Colour names");
    d.colour("cbBasicLEDColor", -1, "Basic LED colour")
        .withHint("The light bar shows this colour between the colours of the MODs that are ON.");

    d.panel("Timing");
    d.plain("edtBlinkMod", "500", "Blink time (ms)");
    d.plain("edtNextBlink", "1000", "Time to next blink (ms)");
    // The range runs from a tenth of a second to one hour (3,600,000 ms).
    d.plain("LMDEditTimerInterval", "5000", "Credits picture interval (ms)").inRange(100, 3600000);
    // The menu lowers the count by seven a cycle: a count below the range
    // closes the menu in the moment it opens.
    d.text("edtTimeOut", "30000", "Menu time-out")
        .inRange(5000, 32000)
        .withHint("The menu closes by itself after this count without a press: 5000 to 32000.");
    return d.take();
}

} // namespace brackwell::description

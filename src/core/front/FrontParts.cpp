/*
 * Builds the list of panels, button rows, pop-up menus and texts that the fronts add to the drawn
 * settings, as plain data with no action run here. Small helpers fill one ButtonDef or FrontPart
 * at a time, one function per part puts them together, and frontParts() collects the results once
 * in the order the fronts add them. A button carries an action key and an argument as strings, so
 * a key here has to match one in the action table. frontButton(), frontText() and fileKindNamed()
 * look entries up by name and throw when nothing matches.
 */
#include "front/FrontParts.h"

#include "description/Description.h"
#include "formats/SavedFiles.h"
#include "store/ExistingScript.h"
#include "store/WeaponSlots.h"
#include "usermods/UserMods.h"

#include <algorithm>
#include <stdexcept>

namespace brackwell {

namespace {

// The base of the other button helpers. It leaves `file` at FileUse::None, so a button made by
// this alone asks for no file, and `followsOptions` at false.
ButtonDef button(const char* caption, std::string objectName, const char* hint, ActionCall action)
{
    // Set member by member because ButtonDef declares the hint before the object name, while the
    // parameters come the other way round.
    ButtonDef b;
    b.caption = caption;
    b.objectName = std::move(objectName);
    b.hint = hint;
    b.action = std::move(action);
    return b;
}

// A button that asks for an existing file before its action runs. `kind` must be one of the names
// in fileKinds(), as fileKindNamed() throws for others; `fileName` stays empty, since there is no
// name to offer.
ButtonDef opens(const char* caption, std::string objectName, const char* hint, const char* kind, ActionCall action)
{
    ButtonDef b = button(caption, std::move(objectName), hint, std::move(action));
    b.file = FileUse::Open;
    b.fileKind = kind;
    return b;
}

// A button that asks where to save. `fileName` is the name offered to the user; some callers give
// it an extension ("MODs.txt") and some do not ("ButtonLayout").
ButtonDef saves(const char* caption, std::string objectName, const char* hint, const char* kind,
                std::string fileName, ActionCall action)
{
    ButtonDef b = button(caption, std::move(objectName), hint, std::move(action));
    b.file = FileUse::Save;
    b.fileKind = kind;
    b.fileName = std::move(fileName);
    return b;
}

// Marks a finished button as one whose enabled state follows the option editor. It wraps another
// helper's result, so the flag combines with plain, opening or saving buttons alike.
ButtonDef following(ButtonDef b)
{
    b.followsOptions = true;
    return b;
}

// A panel of its own on top-level tab n (from 1), before the drawn panels.
FrontPart ownPanel(const char* key, size_t tab, const char* panel, std::vector<ButtonRow> rows)
{
    // The tab is kept by its caption, not by its number. `tab` counts from 1: 2 reads index 1,
    // while 0 would wrap round to a huge index that at() rejects.
    FrontPart p;
    p.key = key;
    p.tab = windowTabs().at(tab - 1).caption;
    p.panel = panel;
    p.rows = std::move(rows);
    return p;
}

// Rows at the end of the panel that holds `setting`.
FrontPart onPanelOf(const char* key, std::string setting, std::vector<ButtonRow> rows)
{
    // `tab` and `panel` stay empty here; the setting's name alone says where the rows go, and it
    // also keeps placedByFront() false.
    FrontPart p;
    p.key = key;
    p.setting = std::move(setting);
    p.rows = std::move(rows);
    return p;
}

// Tells whether the description has a setting of exactly this name, by a linear search.
// frontParts() asks this before it adds a weapon slot or an option editor, so that no part is hung
// on a setting that does not exist.
bool described(const std::string& setting)
{
    const auto& all = settingsDescription();
    return std::any_of(all.begin(), all.end(), [&](const SettingDef& d) { return d.name == setting; });
}

// Used twice, in the left strip and on the GENERATE panel. Both buttons run the same action but
// need object names of their own, hence the parameter.
ButtonDef generateButton(const char* objectName)
{
    return button("G E N E R A T E", objectName, "Write the script and copy it to the clipboard.", {"generate"});
}

// The left strip's buttons above and beside the selected mods, and the
// pop-up menu of the list.
FrontPart selectedMods()
{
    FrontPart p;
    p.key = "selectedMods";
    // With neither a tab nor a setting, placedByFront() is true and each front puts this part on
    // its own strip.
    p.panel = "MODS";
    p.rows = {
        {generateButton("Generate_2")},
        {saves("Save MODs", "LMDSpeedButton21", "Save the list of selected MODs to a file.", "plain", "MODs.txt",
               {"saveModSet"}),
         opens("Load MODs", "LMDSpeedButton22", "Load a list of selected MODs from a file.", "plain", {"loadModSet"})},
    };
    // The empty third member is `holds`: these items move or remove a mod and send no script text.
    // The last `true` puts a separator before "Remove MOD".
    p.menu = {
        {"Move Up", {"moveModUp"}, {}},
        {"Move Down", {"moveModDown"}, {}},
        {"Remove MOD", {"removeMod"}, {}, true},
    };
    return p;
}

// The buttons of the Preview page, which runs the script on the simulated adapter.
FrontPart preview()
{
    FrontPart p;
    p.key = "preview";
    p.panel = "Preview";
    // The outer braces are the list of rows and the inner ones a single row, so the three buttons
    // stand side by side.
    p.rows = {{
        button("Run the current settings", "btnPreviewRun",
               "Generate the script of the current settings and run it on the simulated adapter.", {"runPreview"}),
        button("Restart the adapter", "btnPreviewRestart", "Power the adapter up again; the saved slots are kept.",
               {"restartPreview"}),
        button("Clear the slots", "btnPreviewClearSlots", "Forget what the script saved and power up as a new device.",
               {"clearPreviewSlots"}),
    }};
    // Labels for what the front draws itself. The fronts fetch them by key, for example
    // frontText("preview", "lightBar"), so a renamed key makes that lookup throw.
    p.texts = {
        {"lightBar", "Light bar"},
        {"rumbleA", "Rumble A"},
        {"rumbleB", "Rumble B"},
        {"consoleRumble", "Console rumble"},
    };
    return p;
}

// Shares tab 2 with the instructions panel. The two tutorial buttons run the same action, so
// frontButton("generate", "openHomePage") returns the first of them.
FrontPart generatePanel()
{
    return ownPanel("generate", 2, "GENERATE", {
        {generateButton("btn_Generate")},
        {button("Detailed description of the MODS", "LMDSpeedButton32", "Opens the guide to the window and its MODs.",
                {"openModsGuide"})},
        {button("Video tutorial 1", "cySkinButton8", "Opens the project's home page with the video tutorials.",
                {"openHomePage"}),
         button("Video tutorial 2", "cySkinButton1", "Opens the project's home page with the video tutorials.",
                {"openHomePage"})},
    });
}

// Anchored on the first of the numbered name fields that writeButtonDefines() turns into defines.
// The two headings label the columns of script names and in-game buttons.
FrontPart buttonLayout()
{
    FrontPart p = onPanelOf("buttonLayout", "CurvyEdit1", {{
        saves("Save Button Layout", "btnSaveBL", "Save the button names and in-game buttons to a file.", "project",
              "ButtonLayout", {"saveButtonLayout"}),
        opens("Load Button Layout", "LMDSpeedButton1", "Load the button names and in-game buttons from a file.",
              "project", {"loadButtonLayout"}),
    }});
    p.headings = {"Script Button", "In Game Button"};
    return p;
}

// This is the one button that asks for a file of the "vantic" kind.
FrontPart titlePicture()
{
    return onPanelOf("titlePicture", "LMDEdtTitle", {{
        opens("LOAD script made by :  KESTO Message Center", "LMDSpeedButton31",
              "Load script made with Export Option : Morwick Packed", "vantic", {"loadLogo"}),
    }});
}

// The button clears what was taken from the user's script; the menu below sends the text selected
// in the editor to one of the script's places.
FrontPart existingScript()
{
    FrontPart p = onPanelOf("existingScript", "SyMemoCustomScript", {{
        button("Reset All ", "btnReset", "Forget the parts and buttons taken from your script.",
               {"resetExistingScript"}),
    }});
    // Slots are numbered from 1 in the order of existingSlotCaptions(): the first caption sends to
    // slot "1", the second to "2". Changing the order of the captions therefore changes which slot
    // an item fills.
    int slot = 1;
    for (const std::string& caption : existingSlotCaptions())
        p.menu.push_back({caption, {"sendToSlot", std::to_string(slot++)}, {}});
    // The separator parts the numbered slots from the three named places. Their last text is
    // `holds`, the wording for the note beside the editor, which the slot items leave empty.
    p.menu.push_back({"Add to Variables", {"sendToPart", "variables"}, "its variables", true});
    p.menu.push_back({"Add to Main Block {...}", {"sendToPart", "main"}, "the inside of its main block"});
    p.menu.push_back({"Add to Combo/Functions", {"sendToPart", "combos"}, "its combos and functions"});
    return p;
}

// saveLines and loadLines take the setting's name as their argument, so the weapon slots share the
// same two actions with settings of their own.
FrontPart asciiArt()
{
    return onPanelOf("asciiArt", kAsciiArtSetting, {{
        saves("Save to File", "LMDSpeedButton6", "Save the ASCII art text to a file.", "plain", "AsciiArt.txt",
              {"saveLines", kAsciiArtSetting}),
        opens("Load from File", "LMDSpeedButton7", "Load the ASCII art text from a file.", "plain",
              {"loadLines", kAsciiArtSetting}),
    }});
}

// Each weapon slot of mod 80: "ADD" appends a strength step to its lines, "S"
// and "L" save and load them.
FrontPart weaponSlot(int slot)
{
    // ADD is given the slot's number, but S and L the name of its setting, because their actions
    // work on the lines of a named setting.
    const std::string n = std::to_string(slot);
    const std::string setting = weaponSlotSetting(slot);
    // Slot 1 has no number in the object name of ADD: slot 1 gives "btnAddProfile" and slot 3
    // "btnAddProfile3". S and L are numbered throughout, as in "btnSaveW1" and "btnLoadW1".
    return onPanelOf("weaponSlot", setting, {{
        button("ADD", "btnAddProfile" + (slot == 1 ? std::string() : n),
               "Add the hold time and strengths to the weapon's lines.", {"addWeaponStep", n}),
        saves("S", "btnSaveW" + n, "Save weapon anti recoil to the file", "project", "Weapon" + n,
              {"saveLines", setting}),
        opens("L", "btnLoadW" + n, "Load weapon anti recoil  from File", "project", {"loadLines", setting}),
    }});
}

// A user mod's option editor, right under its option list; it, the list and
// the name field show only while the mod's option switch is on.
FrontPart optionEditor(int code)
{
    // The code serves both as the argument of the actions and as the ending of the object names,
    // which keeps the editors of several mods apart. A code of 12 would give "btnAddOptM12" and
    // the box "panOptionsM12".
    const std::string nn = std::to_string(code);
    FrontPart p = onPanelOf("optionEditor", optionListSetting(code), {
        {button("Add to Option List", "btnAddOptM" + nn, "Add the name in the field as the last option.",
                {"addOption", nn}),
         following(button("Modify Current", "btnModifyM" + nn, "Give the chosen option the name in the field.",
                          {"modifyOption", nn})),
         button("Delete Current", "btnDeleteOptM" + nn, "Delete the chosen option.", {"deleteOption", nn})},
        {button("D", "btnDelAllOpt" + nn, "Delete All Options in List", {"deleteAllOptions", nn}),
         opens("L", "btnLoad" + nn, "Load Options from File", "project", {"loadOptionList", nn}),
         saves("S", "btnSave" + nn, "Save Options to File", "project", "OptionsM" + nn, {"saveOptionList", nn})},
        {button("Generate Main Block", "btn_GenerateMainBlockM" + nn,
                "Write one block per option into the MAIN BLOCK CODE.", {"generateMainBlock", nn})},
    });
    // Without this the rows would go to the panel's end, away from the option list they edit.
    p.afterSetting = true;
    p.holder = "panOptionsM" + nn;
    // Choosing an item in the list runs an action too, with the same code as the buttons.
    p.chosen = {"chooseOption", nn};
    // The rows depend on the mod's switch. The name field and the list are settings rather than
    // rows of this part, so they have to be named in `shownWith` to appear and vanish along with
    // them.
    p.shownBy = optionSwitch(code);
    p.shownWith = {optionField(code), optionListSetting(code)};
    return p;
}

// Stands on tab 10 like the setup code, and comes before it because frontParts() adds it first.
FrontPart modNames()
{
    return ownPanel("modNames", 10, "MOD Names", {
        {button("Restore Default MOD Names", "LMDSpeedButton18", "Give the MODs their first names back.",
                {"restoreModNames"})},
        // What these two store is ours to choose: the display names of all mods.
        {saves("Save MOD Names to File", "LMDSpeedButton19", "Save the names of all MODs to a file.", "plain",
               "MODNames.txt", {"saveModNames"}),
         opens("Load MOD Names from File", "LMDSpeedButton20", "Load the names of all MODs from a file.", "plain",
               {"loadModNames"})},
    });
}

// A setup travels as a short text: every setting that differs from its default.
FrontPart setupCode()
{
    // Neither button uses a file: the helper button() leaves the file use at None, as the code
    // travels through the clipboard.
    return ownPanel("setupCode", 10, "Setup Code", {{
        button("Copy setup code", "btnCopySetupCode", "Copy your setup as a short code, to share it or keep it.",
               {"copySetupCode"}),
        button("Paste setup code", "btnPasteSetupCode", "Replace your setup with one shared as a code.",
               {"pasteSetupCode"}),
    }});
}

// The calibration's help text stays out of the way until asked for.
FrontPart calibrationHelp()
{
    // One name serves as the button's argument and as the entry in `hiddenAtStart`. The two must
    // agree, or the button would toggle something other than the setting that starts hidden.
    const char* help = "symemoJ_Calibrate";
    FrontPart p = onPanelOf("calibrationHelp", "LMDEdit38", {{
        button("HELP", "btnHelpCalibrate", "Show or hide how to calibrate the sticks.", {"showOrHide", help}),
    }});
    p.afterSetting = true;
    p.hiddenAtStart = {help};
    return p;
}

} // namespace

// Built on the first call and kept until the program ends, so references into the list stay valid.
// Which slots and mods are present is settled at that moment and is not looked at again.
const std::vector<FrontPart>& frontParts()
{
    static const std::vector<FrontPart> parts = [] {
        // The panel has no rows of its own; its key tells the fronts to add the instructions'
        // text. `toggledPanel` holds the name of a setting, and the panel of that setting is what
        // a double click shows or hides.
        FrontPart instructions = ownPanel("instructions", 2, "INSTRUCTIONS", {});
        instructions.toggledPanel = "led_TickAll";  // the "Tick All" switch
        // The order counts where parts share a tab: the instructions stand before the GENERATE
        // panel on tab 2.
        std::vector<FrontPart> out = {selectedMods(), instructions, generatePanel(), buttonLayout(), titlePicture(),
                                      existingScript(), asciiArt()};
        // Slots 1 to 4 are tried, and one whose setting is not described is passed over without an
        // error. The same holds for the option editors of the user mods below.
        for (int slot = 1; slot <= 4; ++slot)
            if (described(weaponSlotSetting(slot)))
                out.push_back(weaponSlot(slot));
        for (const UserMod& mod : userMods())
            if (described(optionListSetting(mod.code)))
                out.push_back(optionEditor(mod.code));
        out.push_back(modNames());
        out.push_back(setupCode());
        out.push_back(calibrationHelp());
        out.push_back(preview());
        return out;
    }();
    return parts;
}

// Returns the first match, as a reference into the list of frontParts(). Keys such as "weaponSlot"
// and "optionEditor" can belong to several parts, and then the button of the first one listed
// comes back, with that part's argument. Menu items are not searched, so ("selectedMods",
// "removeMod") throws.
const ButtonDef& frontButton(const std::string& part, const std::string& action)
{
    for (const FrontPart& p : frontParts())
        if (p.key == part)
            for (const ButtonRow& row : p.rows)
                for (const ButtonDef& b : row)
                    if (b.action.key == action)
                        return b;
    throw std::out_of_range("The part \"" + part + "\" has no button for \"" + action + "\".");
}

// Searches the `texts` of a part, not its captions, hints or headings. Of the parts built here,
// the Preview is the one that has such texts.
const std::string& frontText(const std::string& part, const std::string& key)
{
    for (const FrontPart& p : frontParts())
        if (p.key == part)
            for (const PartText& t : p.texts)
                if (t.key == key)
                    return t.text;
    throw std::out_of_range("The part \"" + part + "\" has no text \"" + key + "\".");
}

// The table holds functions rather than their results, so a dialog kind is fetched when someone
// asks for it and not while the table is built.
const std::vector<NamedFileKind>& fileKinds()
{
    static const std::vector<NamedFileKind> kinds = {
        {"project", projectFileDialog},
        {"plain", plainFileDialog},
        {"vantic", vanticFileDialog},
    };
    return kinds;
}

// The comparison is of the text itself and minds upper and lower case. A `fileKind` left empty, as
// on a button that uses no file, matches no entry and throws.
const FileDialogKind& fileKindNamed(const std::string& name)
{
    for (const NamedFileKind& k : fileKinds())
        if (name == k.name)
            return k.kind();
    throw std::out_of_range("No kind of file is named \"" + name + "\".");
}

} // namespace brackwell

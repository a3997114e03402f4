#pragma once
#include <string>
#include <vector>

// The parts that the fronts add to the drawn settings: the panels and buttons
// of the window's own, with what each button does. The window and the page
// both build them from this one list, the page through the description's JSON.
namespace brackwell {

struct FileDialogKind;

// What a button asks the user for before its action runs.
enum class FileUse { None, Open, Save };

// An action of the action table with what it works on: a setting, a weapon
// slot, a user mod's code or a part of the existing script.
struct ActionCall {
    std::string key;
    std::string argument{};
};

// One of the fronts' own buttons.
struct ButtonDef {
    std::string caption;
    std::string hint;        // tool tip and status-bar hint
    std::string objectName;  // the window's name of the button
    ActionCall action;
    FileUse file = FileUse::None;
    std::string fileKind;    // of the file dialog: a name of fileKinds()
    std::string fileName;    // the name a saved file is offered under where the front names it
    bool followsOptions = false;  // disabled at start, then as the option editor's actions say
};
using ButtonRow = std::vector<ButtonDef>;

// An item of a pop-up menu that sends the text selected in an editor.
struct MenuItemDef {
    std::string caption;
    ActionCall action;
    std::string holds;  // what of the pasted script goes there, for the note beside the editor
    bool separatorBefore = false;
};

// A part of the fronts: rows of buttons on a panel of its own, or on the
// panel of a setting. `key` tells the fronts which pieces of their own they
// add to it (the instructions' text, the title picture).
// A text of a part that is neither a button nor a setting: the label of
// something the front draws itself.
struct PartText {
    std::string key;
    std::string text;
};

struct FrontPart {
    std::string key;
    std::string tab;     // with `panel`: a panel of its own on this tab, before the drawn ones
    std::string page;
    std::string panel;
    std::string setting;       // else: on the panel of this setting,
    bool afterSetting = false;  // right after the setting's row rather than at the panel's end
    std::string holder;         // object name of the box round the rows; empty: none
    std::vector<std::string> headings;  // of the panel's columns
    std::vector<ButtonRow> rows;
    std::vector<MenuItemDef> menu;      // the pop-up menu of the setting's editor, or of the selected mods
    ActionCall chosen;                  // runs when the user chooses an item of the setting
    std::string shownBy;                // a switch: the rows and `shownWith` show only while it is on
    std::vector<std::string> shownWith;
    std::vector<std::string> hiddenAtStart;  // settings that a button of the part shows and hides
    std::string toggledPanel;  // the panel of this setting starts hidden; a double click on the part shows and hides it
    std::vector<PartText> texts;

    // Neither on a tab of the settings nor beside a setting: on a strip or
    // page that each front lays out itself (the left strip, the Preview).
    bool placedByFront() const { return tab.empty() && setting.empty(); }
};

// The parts in the order the fronts add them.
const std::vector<FrontPart>& frontParts();
// The button of the part `part` (its key) that runs `action`; std::out_of_range
// when there is none.
const ButtonDef& frontButton(const std::string& part, const std::string& action);
// The text `key` of the part `part`; std::out_of_range when there is none.
const std::string& frontText(const std::string& part, const std::string& key);

// The kinds of file that the buttons ask for, by name ("project", "plain",
// "vantic"), in the order the description lists them.
struct NamedFileKind {
    const char* name;
    const FileDialogKind& (*kind)();
};
const std::vector<NamedFileKind>& fileKinds();
// The dialog kind of that name; std::out_of_range when there is none.
const FileDialogKind& fileKindNamed(const std::string& name);

} // namespace brackwell

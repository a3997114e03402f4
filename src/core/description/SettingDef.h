#pragma once
#include "description/SettingKind.h"

#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

// Where a setting sits in the window: top-level tab, nested page, panel, and
// the tab of a page control inside that panel.
struct Place {
    std::string tab;
    std::string page;
    std::string panel;
    std::string subpage;  // a tab of a page control inside the panel, or empty
};

// What the text of a field must be where the script writes it.
enum class FieldForm {
    Free,         // any text: names shown on the device, separators, file names
    WholeNumber,  // an optional minus sign and digits, blanks around them allowed
    ScriptName,   // a name of the device language: a variable, a flag, a button role
    Constant,     // a whole number or one of the device's constant names
};

// The design description of one setting: what it is, its design default and
// how the window shows it.
struct SettingDef {
    std::string name;
    Kind kind = Kind::TextField;
    std::string text;                // default text (fields, captions, plain choice text)
    std::vector<std::string> items;  // default items, captions of an option group, or lines
    int index = -1;                  // default selected index
    bool on = false;                 // default of a switch
    int group = 0;                   // exclusive switch group, 0 = none
    Place place;
    std::string caption;             // label shown beside the control
    std::string column;              // heading of its column, in a row of several controls
    std::string unit;                // shown after the value, as in "9 of 11 characters"
    std::string hint;                // status-bar hint
    bool hidden = false;             // part of the store but not shown
    FieldForm form = FieldForm::Free;
    long long lowest = -2147483648LL;  // the range of a whole number
    long long highest = 2147483647LL;

    SettingDef& withHint(std::string_view h) { hint = h; return *this; }
    SettingDef& withCaption(std::string_view c) { caption = c; return *this; }
    SettingDef& inColumn(std::string_view c) { column = c; return *this; }
    SettingDef& withUnit(std::string_view u) { unit = u; return *this; }
    SettingDef& asHidden() { hidden = true; return *this; }
    SettingDef& asScriptName() { form = FieldForm::ScriptName; return *this; }
    SettingDef& asConstant() { form = FieldForm::Constant; return *this; }
    SettingDef& asFree() { form = FieldForm::Free; return *this; }
    // A whole number within lowest..highest.
    SettingDef& inRange(long long low, long long high)
    {
        form = FieldForm::WholeNumber, lowest = low, highest = high;
        return *this;
    }
};

} // namespace brackwell

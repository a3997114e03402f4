#pragma once
#include <string>
#include <vector>

namespace brackwell {

// How a value's load line is shaped (name, equals sign, closing).
enum class LoadForm { A, B, C };

// One item of the on-screen menu. All fields are texts, as the script writes them.
struct ModRow {
    int code = 0;
    std::string menuId;            // e.g. "RAPIDFIRE"
    std::string displayName;       // read from a name field at registration
    std::string toggle;            // e.g. "rapidfire_onoff"
    std::string startValue;
    std::string optionKind;        // "1", "9", "31", "77", "78", "81", "82" or an own-names number
    std::string editFlag;          // "0": no editable values
    std::string cycleLow, cycleHigh;
    std::string storedLow, storedHigh;
    std::string valueFirst, valueLast;  // value index range, or a fixed pair
    std::vector<std::string> ownOptionNames;
    std::string lastOption;        // own option count minus 1
};

// One adjustable value of the menu's value editor.
struct ValueRow {
    int code = 0;
    std::string label;             // shown on the edit screen
    std::string labelDeclaration;  // a whole "const string ..." line
    std::string variable;
    std::string registrationLine;  // declaration written at registration, may be empty
    LoadForm form = LoadForm::A;
    std::string rangeText;         // e.g. ", 1,1000, "
    std::string defaultText;       // the default source's text, read at registration
    std::string low, high;         // ValRange pair
};

// Light-bar indication while a mod is on.
struct LedRow {
    int code = 0;
    std::string condition;         // e.g. "if(rapidfire_onoff && KS_RapidFire )"
    std::string action;            // "{colourled(" + colour name + ");}"
};

// A storage slot after the toggles: its value variable and ValRange pair.
struct Slot {
    std::string variable;
    std::string low, high;
};

// The per-generation tables of menu entries, values and light rows, filled by
// registering the selected codes in list order. Lives for one generation.
struct Registry {
    std::vector<ModRow> mods;
    std::vector<ValueRow> values;
    std::vector<LedRow> leds;
    std::vector<Slot> slots;       // filled while the init block is written
    int slotCounter = 0;

    void reset() { *this = Registry{}; }
    int modCount() const { return static_cast<int>(mods.size()); }
    int valueCount() const { return static_cast<int>(values.size()); }
};

} // namespace brackwell

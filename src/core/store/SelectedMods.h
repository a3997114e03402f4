#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

class Store;

// Whether a setting belongs to the selection of mods: the list, its two
// display columns, the mod switches and "Tick All". The settings file keeps
// the selection only while `led_SaveSelctedMODS` is on.
bool isSelectionSetting(std::string_view name);

// The ordered list of selected mods (`LB_Mods`) and its two display columns.
// The order is the order of the device's on-screen menu.
class SelectedMods {
public:
    explicit SelectedMods(Store& store);

    // "<display name><separator><tab label>"; empty for a code without a row.
    std::string rowText(int code) const;
    // Regenerates the display columns from the list.
    void rebuild();

    // Behaviour of a click on a mod switch (the switch has already flipped).
    void switchClicked(int code);
    // Extra behaviour of one code's click, run after the list update.
    void setExtraBehaviour(int code, std::function<void(bool on)> behaviour);

    int current() const { return current_; }
    void selectRow(int row) { current_ = row; }
    void moveUp();
    void moveDown();
    void removeCurrent();

    // Replaces the list with these entries, as a loaded mod set does. Entries
    // are read as numbers and listed in their plain decimal form ("01" is
    // "1"); repeated codes keep their first place, unknown codes stay listed,
    // and every mod switch ends up on exactly when its code is listed. An
    // entry that is not a whole number throws ConversionError and changes
    // nothing.
    void load(const std::vector<std::string>& entries);
    std::vector<std::string> entries() const;
    std::vector<int> codes() const;

    // Tick All: switches 1 to 14 with their click behaviour.
    void tickAll(bool on);

private:
    void append(int code);
    void remove(int code);

    Store& store_;
    int current_ = -1;
    std::map<int, std::function<void(bool)>> extra_;
};

// What the user should know when mod switches are out of step with the
// selected list (a switch on for a mod that is not listed, or off for one that
// is): the list decides what the script carries. Empty when all agree.
std::string switchesOutOfStepNotice(const Store& store);

} // namespace brackwell

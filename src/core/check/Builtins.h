#pragma once
#include <string_view>
#include <vector>

namespace brackwell::check {

// What a name means when the script does not declare it itself.
struct Builtin {
    enum Kind {
        Function,       // called with a fixed number of arguments
        ComboFunction,  // its one argument names a combo
        Constant,
    };
    Kind kind;
    int arguments;  // for functions
    // Stands only in a combo: it runs across cycles, which only a combo does.
    bool onlyInCombo = false;
};

// The device's functions and constants that scripts use, and the constants of
// the identifier families (PS4_R2, OLED_FONT_SMALL, SPVAR_7, ...).
// Null for a name the device does not know.
const Builtin* findBuiltin(std::string_view name);

// Whether `name` is a function of the device's whose argument names a combo
// (combo_run, call, ...): asked at every call of a script, and answered
// for most names by their length alone.
bool isComboFunction(std::string_view name);

// The names of the device's functions and constants in name order, and the
// prefixes of the identifier families: what an editor colours as the device's.
std::vector<std::string_view> builtinNames();
std::vector<std::string_view> identifierFamilies();

// The storage slots are SPVAR_1 to SPVAR_<kStorageSlots>.
inline constexpr int kStorageSlots = 64;

// The slot number of SPVAR_<n>, 0 for a name outside that family (or with a
// number that is not a plain decimal).
int storageSlot(std::string_view name);

} // namespace brackwell::check

/*
 * Tells what a name means when the device, not the script, defines it. Single names stand in a
 * sorted table that findBuiltin searches by halving; constants that share a prefix are recognised
 * by their shape and all get the same kConstant. isComboFunction puts a cheap test of the length
 * before that lookup, while storageSlot reads a slot's number without it. The tables are fixed at
 * compile time, so the pointers and views handed out stay valid for the whole run.
 */
#include "check/Builtins.h"

#include <algorithm>
#include <array>

namespace brackwell::check {

namespace {

struct Entry {
    std::string_view name;
    Builtin builtin;
};

constexpr Builtin fn(int arguments) { return {Builtin::Function, arguments}; }
constexpr Builtin kComboName{Builtin::ComboFunction, 1};
constexpr Builtin kConstant{Builtin::Constant, 0};
// Marks a copy, so call is limited to combos while combo_run, built from the same kComboName, is
// not.
constexpr Builtin inCombo(Builtin b)
{
    b.onlyInCombo = true;
    return b;
}

// Every function and constant of the device that the scripts use; sorted by
// name for the lookup.
constexpr std::array kBuiltins = std::to_array<Entry>({
    {"FALSE",            kConstant},
    {"LED_1",            kConstant},
    {"LED_2",            kConstant},
    {"LED_3",            kConstant},
    {"LED_4",            kConstant},
    {"NOT_USE",          kConstant},
    {"TRUE",             kConstant},
    {"abs",              fn(1)},
    {"block",            fn(2)},
    {"block_all_inputs", fn(0)},
    {"block_rumble",     fn(0)},
    {"call",             inCombo(kComboName)},
    {"circle_oled",      fn(5)},
    {"clamp",            fn(3)},
    {"clear_bit",        fn(2)},
    {"cls_oled",         fn(1)},
    {"combo_run",        kComboName},
    {"combo_running",    kComboName},
    {"combo_stop",       kComboName},
    {"deadzone",         fn(4)},
    {"dint8",            fn(1)},
    {"duint8",           fn(1)},
    {"event_press",      fn(1)},
    {"event_release",    fn(1)},
    {"get_brtime",       fn(1)},
    {"get_console",      fn(0)},
    {"get_controller",   fn(0)},
    {"get_ival",         fn(1)},
    {"get_keyboard",     fn(1)},
    {"get_lval",         fn(1)},
    {"get_ptime",        fn(1)},
    {"get_pvar",         fn(4)},
    {"get_rtime",        fn(0)},
    {"get_rumble",       fn(1)},
    {"get_val",          fn(1)},
    {"inv",              fn(1)},
    {"isqrt",            fn(1)},
    {"line_oled",        fn(6)},
    {"max",              fn(2)},
    {"min",              fn(2)},
    {"pixel_oled",       fn(3)},
    {"pow",              fn(2)},
    {"print",            fn(5)},
    {"putc_oled",        fn(2)},
    {"puts_oled",        fn(5)},
    {"random",           fn(2)},
    {"rect_oled",        fn(6)},
    {"reset_rumble",     fn(0)},
    {"sensitivity",      fn(3)},
    {"set_bit",          fn(2)},
    {"set_led",          fn(2)},
    {"set_pvar",         fn(2)},
    {"set_rumble",       fn(2)},
    {"set_val",          fn(2)},
    {"test_bit",         fn(2)},
    {"vm_tctrl",         fn(1)},
    {"wait",             inCombo(fn(1))},
});

// An entry out of place stops the build. string_view compares bytes as unsigned, the same order as
// comesBefore, so capitals precede lowercase letters: TRUE stands before abs.
static_assert(std::is_sorted(kBuiltins.begin(), kBuiltins.end(),
                             [](const Entry& a, const Entry& b) { return a.name < b.name; }),
              "the lookup needs the table sorted by name");

// Constants named by a prefix and a suffix of capitals, digits and
// underscores: the controller identifiers of every console, keyboard keys,
// screen fonts and colours, storage slots, rumble motors, polar axes,
// controller types and trace values.
constexpr std::array<std::string_view, 12> kFamilies = {
    "PS4_", "PS3_", "XB1_", "XB360_", "SWI_", "KEY_", "OLED_", "SPVAR_", "RUMBLE_", "POLAR_", "PIO_", "TRACE_"};

// Tests only the shape: KEY_F5 passes, while KEY_ alone and KEY_a do not.
bool isFamilySuffix(std::string_view suffix)
{
    return !suffix.empty() && std::all_of(suffix.begin(), suffix.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Compared where they stand: names differ early, and the check asks about
// every call of a script.
bool comesBefore(std::string_view a, std::string_view b)
{
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i)
        if (a[i] != b[i])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    // When one name begins the other, the shorter comes first, as block does before block_rumble.
    return a.size() < b.size();
}

} // namespace

const Builtin* findBuiltin(std::string_view name)
{
    auto it = std::lower_bound(kBuiltins.begin(), kBuiltins.end(), name,
                               [](const Entry& e, std::string_view n) { return comesBefore(e.name, n); });
    // lower_bound gives the first entry that does not come before name, which can be another name
    // or the end, so both are tested.
    if (it != kBuiltins.end() && it->name == name)
        return &it->builtin;
    // SPVAR_7 is found here: it has no table entry, but its prefix is a family and its suffix is a
    // digit. The number is not compared with kStorageSlots, so SPVAR_99 counts as a constant too.
    for (std::string_view family : kFamilies)
        if (name.starts_with(family) && isFamilySuffix(name.substr(family.size())))
            return &kConstant;
    return nullptr;
}

bool isComboFunction(std::string_view name)
{
    // One bit for each length a combo function's name has: 4 for call, 9 for combo_run, 10 for
    // combo_stop, 13 for combo_running. It is computed from the table, so a new entry is covered
    // without a change here.
    static constexpr uint64_t kLengths = [] {
        uint64_t lengths = 0;
        for (const Entry& e : kBuiltins)
            if (e.builtin.kind == Builtin::ComboFunction)
                lengths |= uint64_t{1} << e.name.size();
        return lengths;
    }();
    // Shifting a 64-bit value by 64 or more is undefined, so longer names are refused before the
    // shift. A name of 5 letters such as print ends here; wait has 4 like call, passes, and is
    // turned down by its kind below.
    if (name.size() >= 64 || ((kLengths >> name.size()) & 1) == 0)
        return false;
    const Builtin* builtin = findBuiltin(name);
    return builtin && builtin->kind == Builtin::ComboFunction;
}

std::vector<std::string_view> builtinNames()
{
    std::vector<std::string_view> names;
    for (const Entry& e : kBuiltins)
        names.push_back(e.name);
    return names;
}

std::vector<std::string_view> identifierFamilies() { return {kFamilies.begin(), kFamilies.end()}; }

int storageSlot(std::string_view name)
{
    constexpr std::string_view prefix = "SPVAR_";
    // At most six digits may follow the prefix, so slot stays below 1000000 and cannot overflow.
    if (!name.starts_with(prefix) || name.size() == prefix.size() || name.size() > prefix.size() + 6)
        return 0;
    int slot = 0;
    for (char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9')
            return 0;
        // For SPVAR_12 slot becomes 1, then 1 * 10 + 2 = 12. Leading zeros are accepted, so
        // SPVAR_07 gives 7.
        slot = slot * 10 + (c - '0');
    }
    // The number is not held to kStorageSlots: SPVAR_65 gives 65, and comparing it is left to the
    // caller. SPVAR_0 gives 0, the same answer as a name outside the family.
    return slot;
}

} // namespace brackwell::check

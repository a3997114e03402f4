/*
 * Turns the names a script uses for device functions and constants into the DeviceCall or number
 * they stand for. Fixed names are found by binary search in constant tables, whose order is
 * checked when the program is built. Families of names, such as keys and storage slots, are worked
 * out from a prefix and the rest of the name. A name that fits nothing gives an empty optional,
 * which leaves it to the caller to decide what that means.
 */
#include "sim/DeviceNames.h"

#include "sim/Channels.h"

#include <algorithm>
#include <array>
#include <string>

namespace brackwell::sim {

namespace {

// One row of a lookup table. The name is only a view, so it must refer to text that outlives the
// table, as the string literals below do.
template <typename T>
struct Named {
    std::string_view name;
    T value;
};

// Sorted by name for the lookup.
constexpr auto kCalls = std::to_array<Named<DeviceCall>>({
    {"abs",              DeviceCall::Abs},
    {"block",            DeviceCall::Block},
    {"block_all_inputs", DeviceCall::BlockAllInputs},
    {"block_rumble",     DeviceCall::BlockRumble},
    {"circle_oled",      DeviceCall::CircleOled},
    {"clamp",            DeviceCall::Clamp},
    {"clear_bit",        DeviceCall::ClearBit},
    {"cls_oled",         DeviceCall::ClsOled},
    {"deadzone",         DeviceCall::Deadzone},
    {"dint8",            DeviceCall::Dint8},
    {"duint8",           DeviceCall::Duint8},
    {"event_press",      DeviceCall::EventPress},
    {"event_release",    DeviceCall::EventRelease},
    {"get_brtime",       DeviceCall::GetBrtime},
    {"get_console",      DeviceCall::GetConsole},
    {"get_controller",   DeviceCall::GetController},
    {"get_ival",         DeviceCall::GetIval},
    {"get_keyboard",     DeviceCall::GetKeyboard},
    {"get_lval",         DeviceCall::GetLval},
    {"get_ptime",        DeviceCall::GetPtime},
    {"get_pvar",         DeviceCall::GetPvar},
    {"get_rtime",        DeviceCall::GetRtime},
    {"get_rumble",       DeviceCall::GetRumble},
    {"get_val",          DeviceCall::GetVal},
    {"inv",              DeviceCall::Inv},
    {"isqrt",            DeviceCall::Isqrt},
    {"line_oled",        DeviceCall::LineOled},
    {"max",              DeviceCall::Max},
    {"min",              DeviceCall::Min},
    {"pixel_oled",       DeviceCall::PixelOled},
    {"pow",              DeviceCall::Pow},
    {"print",            DeviceCall::Print},
    {"putc_oled",        DeviceCall::PutcOled},
    {"puts_oled",        DeviceCall::PutsOled},
    {"random",           DeviceCall::Random},
    {"rect_oled",        DeviceCall::RectOled},
    {"reset_rumble",     DeviceCall::ResetRumble},
    {"sensitivity",      DeviceCall::Sensitivity},
    {"set_bit",          DeviceCall::SetBit},
    {"set_led",          DeviceCall::SetLed},
    {"set_pvar",         DeviceCall::SetPvar},
    {"set_rumble",       DeviceCall::SetRumble},
    {"set_val",          DeviceCall::SetVal},
    {"test_bit",         DeviceCall::TestBit},
    {"vm_tctrl",         DeviceCall::VmTctrl},
});

// The constants that are not identifiers of a family counted below. The
// values of fonts, colours and sizes are those the scripts index and
// compute with (a font is a row of their font table); the others only have
// to differ from each other.
constexpr auto kConstants = std::to_array<Named<int32_t>>({
    {"FALSE",                   0},
    {"LED_1",                   0},  // the lights are the data rows' columns 0 to 3
    {"LED_2",                   1},
    {"LED_3",                   2},
    {"LED_4",                   3},
    {"NOT_USE",                 kNotUse},
    {"OLED_BLACK",              0},
    {"OLED_FONT_LARGE",         2},
    {"OLED_FONT_LARGE_HEIGHT",  26},
    {"OLED_FONT_LARGE_WIDTH",   16},
    {"OLED_FONT_MEDIUM",        1},
    {"OLED_FONT_MEDIUM_HEIGHT", 18},
    {"OLED_FONT_MEDIUM_WIDTH",  11},
    {"OLED_FONT_SMALL",         0},
    {"OLED_FONT_SMALL_HEIGHT",  10},
    {"OLED_FONT_SMALL_WIDTH",   7},
    {"OLED_HEIGHT",             64},
    {"OLED_WHITE",              1},
    {"OLED_WIDTH",              128},
    {"PIO_NONE",                0},
    {"PIO_PS3",                 1},
    {"PIO_PS4",                 kControllerPS4},
    {"PIO_SWITCH",              5},
    {"PIO_XB1",                 4},
    {"PIO_XB360",               2},
    {"POLAR_LS",                4},  // 7 + POLAR_LS and 8 + POLAR_LS are the left stick's axes
    {"POLAR_LX",                kFirstPolarAxis + 2},
    {"POLAR_LY",                kFirstPolarAxis + 3},
    {"POLAR_RS",                2},  // 7 + POLAR_RS and 8 + POLAR_RS are the right stick's axes
    {"POLAR_RX",                kFirstPolarAxis},
    {"POLAR_RY",                kFirstPolarAxis + 1},
    {"RUMBLE_A",                0},
    {"RUMBLE_B",                1},
    {"RUMBLE_LT",               2},
    {"RUMBLE_RT",               3},
    {"TRUE",                    1},
});

// Keyboard keys by their USB usage numbers.
constexpr auto kKeys = std::to_array<Named<int32_t>>({
    {"CAPS",       57},
    {"COMMA",      54},
    {"DELETE",     42},
    {"DIVIDE1",    56},
    {"EQUAL",      46},
    {"ESCAPE",     41},
    {"MINUS",      45},
    {"PERIOD",     55},
    {"RETURN",     40},
    {"SEMI_COLON", 51},
    {"SPACEBAR",   44},
    {"TAB",        43},
});

template <typename T, size_t N>
std::optional<T> lookUp(const std::array<Named<T>, N>& table, std::string_view name)
{
    // lower_bound gives the first entry not before the name, which need not be the name itself:
    // "mid" lands on "min", and a name after the last entry lands on the end. Both cases have to
    // be ruled out before the value is used.
    auto it = std::lower_bound(table.begin(), table.end(), name,
                               [](const Named<T>& e, std::string_view n) { return e.name < n; });
    if (it != table.end() && it->name == name)
        return it->value;
    return std::nullopt;
}

template <typename T, size_t N>
constexpr bool sortedByName(const std::array<Named<T>, N>& table)
{
    // The order is by character code, the same as in lookUp: a name comes before a longer one that
    // begins with it, and an underscore comes after capitals and digits. Equal neighbours pass
    // this test, so a name entered twice would build and lookUp would find the first of them.
    return std::is_sorted(table.begin(), table.end(),
                          [](const Named<T>& a, const Named<T>& b) { return a.name < b.name; });
}
static_assert(sortedByName(kCalls) && sortedByName(kConstants) && sortedByName(kKeys),
              "the lookups need their tables sorted by name");

// A decimal number from 1 to `max` that makes up the whole of `digits`.
std::optional<int> numberIn(std::string_view digits, int max)
{
    // Three digits at most keep n within 999, so the sum below cannot overflow whatever the script
    // writes. Refusing a leading 0 rules out 0 itself and leaves each number one spelling: "7" is
    // taken, "07" is not.
    if (digits.empty() || digits.size() > 3 || digits[0] == '0')
        return std::nullopt;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    // The limit is tested only here, once all the digits are read: "13" with a max of 12 gives
    // nothing.
    return n <= max ? std::optional<int>(n) : std::nullopt;
}

std::optional<int32_t> keyCode(std::string_view key)
{
    // Letters follow one another from A = 4, so C gives 4 + 2 = 6. The length test keeps longer
    // names such as CAPS for the table.
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z')
        return 4 + (key[0] - 'A');
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '9')
        return 30 + (key[0] - '1');
    // On the USB keyboard page 0 comes after 9, not before 1: 9 gives 30 + 8 = 38 and 0 gives 39.
    if (key == "0")
        return 39;
    // F1 gives 58 and F12 gives 69. The letter F alone has already returned above, and a name
    // whose rest is not a number from 1 to 12 goes on to the table.
    if (key.starts_with("F"))
        if (const auto f = numberIn(key.substr(1), 12))
            return 57 + *f;
    return lookUp(kKeys, key);
}

} // namespace

std::optional<DeviceCall> deviceCall(std::string_view name)
{
    // wait and call are not in this table, because they let cycles pass in a combo and
    // comboStatement compiles them into instructions of their own.
    return lookUp(kCalls, name);
}

std::optional<int32_t> deviceConstant(std::string_view name)
{
    // The test asks whether an entry was found, not whether its value is other than 0, so FALSE
    // and OLED_BLACK come back as a proper 0.
    if (const auto value = lookUp(kConstants, name))
        return value;
    if (const auto channel = channelOfIdentifier(name))
        return *channel;
    // The prefix settles the family: an unknown key gives an empty result at once and nothing
    // further is tried.
    if (name.starts_with("KEY_"))
        return keyCode(name.substr(4));
    // Slots count from 1 and the number is the value itself: SPVAR_3 gives 3, while SPVAR_0 and
    // numbers beyond kStorageSlots give nothing.
    if (name.starts_with("SPVAR_"))
        return numberIn(name.substr(6), kStorageSlots);
    return std::nullopt;
}

} // namespace brackwell::sim

#pragma once
#include "check/Builtins.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace brackwell::sim {

// The device's functions that a script calls, by the number the compiled
// form carries.
enum class DeviceCall : uint8_t {
    Abs, Block, BlockAllInputs, BlockRumble, CircleOled, Clamp, ClearBit, ClsOled, Deadzone, Dint8, Duint8,
    EventPress, EventRelease, GetBrtime, GetConsole, GetController, GetIval, GetKeyboard, GetLval, GetPtime, GetPvar,
    GetRtime, GetRumble, GetVal, Inv, Isqrt, LineOled, Max, Min, PixelOled, Pow, Print, PutcOled, PutsOled, Random,
    RectOled, ResetRumble, Sensitivity, SetBit, SetLed, SetPvar, SetRumble, SetVal, TestBit, VmTctrl,
};

// The function of that name; nothing for names that are not the device's,
// and for wait, call and the combo functions, which the compiler treats apart.
std::optional<DeviceCall> deviceCall(std::string_view name);

// The value of one of the device's named constants (PS4_R2, OLED_WHITE,
// SPVAR_3, KEY_A, ...); nothing for names it does not know.
std::optional<int32_t> deviceConstant(std::string_view name);

// The values the constants give where the scripts only compare them.
inline constexpr int kControllerPS4 = 3;  // PIO_PS4
inline constexpr int kNotUse = -1;        // NOT_USE
using check::kStorageSlots;  // SPVAR_1 to SPVAR_<kStorageSlots>

} // namespace brackwell::sim

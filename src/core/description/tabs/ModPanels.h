#pragma once

// The standard panels of the mods that can be turned ON / OFF in game: each
// is one row that the settings description builds the panel from and that
// the mod's in-game toggle block reads its switches and buttons from.
namespace brackwell {

// A button choice list and its design default, a position in the console's
// identifier table.
struct ButtonList {
    const char* name;
    int index;
};

// The in-game ON/OFF of a mod: the switch that asks for it, the button held
// and the button pressed to flip it, and the switch of the mod's state at
// start (empty: the mod has none).
struct InGameSwitches {
    const char* toggleSwitch;
    ButtonList hold;
    ButtonList press;
    const char* defaultSwitch = "";
};

// A mod's standard panel: the mod's code and caption (also the switch's
// caption and the menu name's default), the light colour while the mod is on
// (empty: none) and its in-game ON/OFF (empty names: none; buttons without a
// toggle switch: the block is always written).
struct ModPanel {
    int code;
    const char* caption;
    const char* colour = "";
    InGameSwitches toggle = {"", {"", -1}, {"", -1}};
};

namespace panels {

// clang-format off
//                        row                   mod caption        light colour         in-game ON/OFF          hold                       press                        state at start
inline constexpr ModPanel kJumpShot{            3,  "Jump Shot",   "cbJumpShot",        {"led_OnOff_MOD3",      {"LMDListComboBox82", 5},  {"LMDListComboBox94", 15},   "led_MOD3_OnOff"}};
inline constexpr ModPanel kStrafeShot{          31, "Strafe Shot", "cbStrafeShot",      {"led_OnOFFStrafeShot", {"LMDListComboBox53", 5},  {"LMDListComboBox54", 15},   "led_MOD31_OnOff"}};
inline constexpr ModPanel kAutoJump{            13, "Auto Jump",   "",                  {"ledAutoJump",         {"LMDListComboBox65", 14}, {"LMDListComboBox66", 18},   "led_MOD13_OnOff"}};
inline constexpr ModPanel kDropShot{            9,  "Drop Shot",   "cbDropSHot",        {"led_DropShotOnOff",   {"LMDListComboBox55", 14}, {"LMDListComboBox56", 18},   "led_MOD9_OnOff"}};
inline constexpr ModPanel kRapidFire{           1,  "Rapid Fire",  "cbRF_On_OFF",       {"led_RF_OnOff",        {"LMDListComboBox35", 19}, {"LMDListComboBox36", 13},   "led_MOD1_OnOff"}};
inline constexpr ModPanel kDynamicFire{         40, "Dynamc Fire", "cbDynaFireColor",   {"led_DF_OnOff",        {"LMDListComboBox58", 19}, {"LMDListComboBox59", 16},   "led_MOD40_OnOff"}};
inline constexpr ModPanel kSmartFire{           41, "Smart Fire",  "cbSmartFireColor",  {"led_SmF_OnOff",       {"LMDListComboBox60", 19}, {"LMDListComboBox61", 14},   "led_MOD41_OnOff"}};
inline constexpr ModPanel kBurstFire{           42, "Burst Fire",  "cbBurstFireColor",  {"led_BurstF_OnOff",    {"LMDListComboBox62", 19}, {"LMDListComboBox63", 15},   "led_MOD42_OnOff"}};
inline constexpr ModPanel kAkimboRapidFire{     75, "Akimbo RF",   "OnOff_AkimboRF",    {"led_AkimboOnOff",     {"LMDListComboBox78", 19}, {"LMDListComboBox80", 15},   "led_MOD75_OnOff"}};
inline constexpr ModPanel kAutoSpot{            55, "Auto Spot",   "",                  {"led_OnOFFAutoSpot",   {"LMDListComboBox87", 20}, {"LMDListComboBox88", 20},   ""}};
inline constexpr ModPanel kSlideCancel{         85, "SlideCancel", "",                  {"led_SlideCancelOn",   {"LMDListComboBox95", 5},  {"LMDListComboBox96", 15},   "led_OnOffSCancel"}};
inline constexpr ModPanel kAntiRecoil{          8,  "Antirecoil",  "",                  {"led_AR_OnOff",        {"LMDListComboBox37", 13}, {"LMDListComboBox38", 17},   ""}};
inline constexpr ModPanel kWeaponList{          80, "4AR Weapon",  "",                  {"led_5WeaponAR",       {"LMDListComboBox85", 13}, {"LMDListComboBox86", 18},   ""}};
inline constexpr ModPanel kCrouchShot{          21, "Crouch Shot", "cbCrouchShot",      {"ledCrouchShot",       {"LMDListComboBox39", 13}, {"LMDListComboBox40", 7},    "led_MOD21_OnOff"}};
inline constexpr ModPanel kEasySprint{          22, "Easy Sprint", "cbEasySprint",      {"ledEsySprint",        {"LMDListComboBox41", 13}, {"LMDListComboBox42", 8},    "led_MOD22_OnOff"}};
inline constexpr ModPanel kAutoLean{            23, "Auto Lean",   "cbAutoLean",        {"ledAutoLean",         {"LMDListComboBox43", 13}, {"LMDListComboBox44", 5},    "led_MOD23_OnOff"}};
inline constexpr ModPanel kPeekShot{            43, "Peek Shot",   "cbPeekShot",        {"ledPeekShot",         {"LMDListComboBox67", 13}, {"LMDListComboBox68", 6},    "led_MOD43_OnOff"}};
inline constexpr ModPanel kSneaking{            69, "Sneaking",    "cbSneaking",        {"led_Sneaking",        {"LMDListComboBox76", 13}, {"LMDListComboBox77", 8},    "led_MOD69_OnOff"}};
inline constexpr ModPanel kTimedFinish{         52, "TimedFinish", "",                  {"ledTimedFinishOnOff", {"LMDListComboBox51", 7},  {"LMDListComboBox52", 14},   ""}};
inline constexpr ModPanel kTimedFinesseFinish{  53, "Timed FF",    "",                  {"cyAdvLed4",           {"LMDListComboBox69", 7},  {"LMDListComboBox70", 13},   ""}};
inline constexpr ModPanel kRapidFireAntiRecoil{ 63, "RF + AR",     "LMDColorComboBox1", {"led_OnOff_63",        {"LMDListComboBox72", 19}, {"LMDListComboBox73", 13},   ""}};
inline constexpr ModPanel kProgressiveRecoil{   77, "PAR WProfis", "",                  {"",                    {"LMDListComboBox83", 1},  {"LMDListComboBox84", 4},    ""}};

// The in-game ON/OFF of the primary / secondary weapon anti-recoil, whose
// buttons stand under the weapons' values, and of the AFK user mod.
inline constexpr InGameSwitches kWeaponRecoilToggle{"", {"LMDListComboBox49", 1}, {"LMDListComboBox50", 4}};
inline constexpr InGameSwitches kAfkToggle{"led_OnOffInGame68", {"LMDListComboBox74", 7}, {"LMDListComboBox75", 13}};
// clang-format on

} // namespace panels

} // namespace brackwell

/*
 * Supplies the button identifiers of each console, the name of the setting that holds each table,
 * and the consoles' own names. The lists are static and built once, so callers share references to
 * the same constant data.
 */
#include "description/ConsoleTables.h"

namespace brackwell {

// Order is the contract here: position 4 is XB360_RT, XB1_RT, PS4_R2, PS3_R2 and SWI_ZR. Never
// insert or sort within one table alone. Only the first 21 positions exist in all five; the
// lengths are 21, 21, 30, 25 and 28, so check a position against the new table's size when the
// console changes.
const std::vector<std::string>& consoleTable(Console console)
{
    static const std::vector<std::string> xb360 = {
        "XB360_XBOX", "XB360_BACK   ", "XB360_START", "XB360_RB", "XB360_RT", "XB360_RS", "XB360_LB",
        "XB360_LT", "XB360_LS", "XB360_RX", "XB360_RY", "XB360_LX", "XB360_LY", "XB360_UP", "XB360_DOWN",
        "XB360_LEFT", "XB360_RIGHT", "XB360_Y", "XB360_B", "XB360_A", "XB360_X"};
    static const std::vector<std::string> xb1 = {
        "XB1_XBOX", "XB1_VIEW", "XB1_MENU", "XB1_RB", "XB1_RT", "XB1_RS", "XB1_LB", "XB1_LT", "XB1_LS",
        "XB1_RX", "XB1_RY", "XB1_LX", "XB1_LY", "XB1_UP", "XB1_DOWN", "XB1_LEFT", "XB1_RIGHT", "XB1_Y",
        "XB1_B", "XB1_A", "XB1_X"};
    static const std::vector<std::string> ps4 = {
        "PS4_PS", "PS4_SHARE", "PS4_OPTIONS", "PS4_R1", "PS4_R2", "PS4_R3", "PS4_L1", "PS4_L2", "PS4_L3",
        "PS4_RX", "PS4_RY", "PS4_LX", "PS4_LY", "PS4_UP", "PS4_DOWN", "PS4_LEFT", "PS4_RIGHT",
        "PS4_TRIANGLE", "PS4_CIRCLE", "PS4_CROSS", "PS4_SQUARE", "PS4_ACCX", "PS4_ACCY", "PS4_ACCZ",
        "PS4_GYROX", "PS4_GYROY", "PS4_GYROZ", "PS4_TOUCH", "PS4_TOUCHX", "PS4_TOUCHY"};
    static const std::vector<std::string> ps3 = {
        "PS3_PS", "PS3_SELECT", "PS3_START", "PS3_R1", "PS3_R2", "PS3_R3", "PS3_L1", "PS3_L2", "PS3_L3",
        "PS3_RX", "PS3_RY", "PS3_LX", "PS3_LY", "PS3_UP", "PS3_DOWN", "PS3_LEFT", "PS3_RIGHT",
        "PS3_TRIANGLE", "PS3_CIRCLE", "PS3_CROSS", "PS3_SQUARE", "PS3_ACCX", "PS3_ACCY", "PS3_ACCZ",
        "PS3_GYRO"};
    static const std::vector<std::string> swi = {
        "SWI_HOME", "SWI_MINUS", "SWI_PLUS", "SWI_R", "SWI_ZR", "SWI_R3", "SWI_L", "SWI_ZL", "SWI_L3",
        "SWI_RX", "SWI_RY", "SWI_LX", "SWI_LY", "SWI_UP", "SWI_DOWN", "SWI_LEFT", "SWI_RIGHT", "SWI_X",
        "SWI_A", "SWI_B", "SWI_Y", "SWI_ACCX", "SWI_ACCY", "SWI_ACCZ", "SWI_GYROX", "SWI_GYROY",
        "SWI_GYROZ", "SWI_CAPTURE"};
    switch (console) {
    case Console::XB360: return xb360;
    case Console::XB1: return xb1;
    case Console::PS4: return ps4;
    case Console::PS3: return ps3;
    case Console::Switch: return swi;
    }
    // Reached only by a value outside the enumerators, for example one cast from an integer;
    // consoleTableSetting falls back to PS4 as well, so table and setting agree.
    return ps4;
}

const char* consoleTableSetting(Console console)
{
    switch (console) {
    case Console::XB360: return "LB_XB360";
    case Console::XB1: return "LB_XB1";
    case Console::PS4: return "LB_PS4";
    case Console::PS3: return "LB_PS3";
    case Console::Switch: return "LB_SWITCH";
    }
    return "LB_PS4";
}

const std::vector<std::string>& consoleNames()
{
    // Listed in the numeric order of Console, so the enumerator's value is the index of its name.
    static const std::vector<std::string> names = {"XB360", "XB1", "PS4", "PS3", "SWITCH"};
    return names;
}

} // namespace brackwell

#include "mods/DeviceMods.h"

// The device mods adjust the device and the controller rather than the game
// play: virtual machine speed (50), in-game rumble (47), stick noise removal
// (83), hair triggers (34) and joystick calibration (54).
namespace brackwell {

namespace {

void writeBanner(ScriptContext& ctx, const std::string& title)
{
    const std::string separator = "//===========================================";
    ctx.out.line(separator);
    ctx.out.line("//   " + title);
    ctx.out.line(separator);
}

// Calibration limits in the order the script addresses them as one array
// from RX_dk_max: the maximum at even, the minimum at odd places.
struct StickLimit {
    const char* variable;
    const char* edit;
};

const StickLimit kStickLimits[] = {
    {"RX_dk_max", "LMDEdit29"}, {"RX_dk_min", "LMDEdit32"}, {"RY_dk_max", "LMDEdit33"}, {"RY_dk_min", "LMDEdit34"},
    {"LX_dk_max", "LMDEdit35"}, {"LX_dk_min", "LMDEdit36"}, {"LY_dk_max", "LMDEdit37"}, {"LY_dk_min", "LMDEdit38"},
};

} // namespace

void writeVmSpeed(ScriptContext& ctx)
{
    ctx.emit(R"(
        //---Virtual Machine Speed
        set_Virtual_Machine_Speed (VM_Speed);

    )");
}

// While the toggle is off the game's rumble does not reach the controller.
void writeInGameRumble(ScriptContext& ctx)
{
    writeBanner(ctx, "IN GAME RUMBLE");
    ctx.emit(R"(
        if(!rumble_onoff)
            block_rumble();

    )");
}

void writeStickNoise(ScriptContext& ctx)
{
    writeBanner(ctx, "Stick Noise");
    ctx.emit(R"(
        if( stick_noise_onoff ) {
            RemoveStickNoise();
        }// end user MOD 4

    )");
}

// A stick whose deflection is within the dead zone reads as centred.
void writeStickNoiseFunction(ScriptContext& ctx)
{
    ctx.emit(R"(
        function RemoveStickNoise() {

            if(isqrt(pow(abs(get_ival(PS4_LX)),2) + pow(abs(get_ival(PS4_LY)),2)) <= DeadZone) {
                set_val(PS4_LX,0);
                set_val(PS4_LY,0);
            }

            if(isqrt(pow(abs(get_ival(PS4_RX)),2) + pow(abs(get_ival(PS4_RY)),2)) <= DeadZone) {
                set_val(PS4_RX,0);
                set_val(PS4_RY,0);
            }
        }

    )");
}

void writeHairTriggers(ScriptContext& ctx)
{
    writeBanner(ctx, "HAIR TRIGGERS");
    ctx.emit(R"(
        if(USE_HAIR_TRIGGER)
        {
            deadzone(PS4_L2,PS4_R2,99,99);
        }

    )");
}

// Three loops, each ending when its counter wraps back to 0: read the four
// axes; learn and cancel each stick's rest position once it has rested for
// 100 ms; raise readings at or beyond the user's limits to full deflection.
void writeJoystickCalibration(ScriptContext& ctx)
{
    writeBanner(ctx, "JOYSTICK CALIBRATION");
    ctx.emit(R"(
        if(j_calibration_onoff){
            do { o_j_cal[i_j_cal] = get_ival(PS4_RX + i_j_cal);
            } while (i_j_cal = (i_j_cal + 1) % 4);

            do {
                ValInY_j_cal[i_j_cal] = get_oval(STICK_Y_j_cal[i_j_cal]);
                ValInX_j_cal[i_j_cal] = get_oval(STICK_X_j_cal[i_j_cal]);
                if (isqrt(pow(get_ival(STICK_X_j_cal[i_j_cal]), 2) + pow(get_ival(STICK_Y_j_cal[i_j_cal]), 2)) <  StickDZ[i_j_cal]) {
                    if (ValInY_j_cal[i_j_cal] != ValPrevY_j_cal[i_j_cal] || ValInX_j_cal[i_j_cal] != ValPrevX_j_cal[i_j_cal]) {
                        ValPrevX_j_cal[i_j_cal] = ValInX_j_cal[i_j_cal];
                        ValPrevY_j_cal[i_j_cal] = ValInY_j_cal[i_j_cal];
                        XY_j_cal[i_j_cal]  = 100;
                    }
                    if (XY_j_cal[i_j_cal]) {
                        XY_j_cal[i_j_cal] -= get_rtime();
                        if (XY_j_cal[i_j_cal] <= 0) {
                            OffsetX_j_cal[i_j_cal] = inv(ValInX_j_cal[i_j_cal]);
                            OffsetY_j_cal[i_j_cal] = inv(ValInY_j_cal[i_j_cal]);
                            offset(STICK_X_j_cal[i_j_cal], OffsetX_j_cal[i_j_cal]);
                            offset(STICK_Y_j_cal[i_j_cal], OffsetY_j_cal[i_j_cal]);
                            ValOutX_j_cal[i_j_cal] = inv(get_ival(STICK_X_j_cal[i_j_cal]));
                            ValOutY_j_cal[i_j_cal] = inv(get_ival(STICK_Y_j_cal[i_j_cal]));
                        }
                    }
                }
                offset(STICK_X_j_cal[i_j_cal], OffsetX_j_cal[i_j_cal] + ValOutX_j_cal[i_j_cal]);
                offset(STICK_Y_j_cal[i_j_cal], OffsetY_j_cal[i_j_cal] + ValOutY_j_cal[i_j_cal]);
            } while(i_j_cal = (i_j_cal + 1) % 2);

            do {
                temp_j_cal = (i_j_cal / 2) + XB1_RX;
                i_val_j_cal = get_ival(temp_j_cal);

                if(i_val_j_cal >= RX_dk_max[i_j_cal]) set_val(temp_j_cal, 100);
                if(i_val_j_cal <= RX_dk_max[i_j_cal + 1]) set_val(temp_j_cal, -100);

            }while(i_j_cal = (i_j_cal + 2) % 8);
        }// JOYSTICK CAZLIBRATION

    )");
}

void writeJoystickCalibrationFunctions(ScriptContext& ctx)
{
    ctx.out.line("// Joystick outer edge adjustment");
    for (const StickLimit& limit : kStickLimits) {
        const bool isMax = std::string_view(limit.variable).ends_with("max");
        ctx.out.line(std::string("int ") + limit.variable + (isMax ? "=  " : "= ") + ctx.text(limit.edit) + ";");
    }
    ctx.emit(R"(

        int temp_j_cal, i_val_j_cal;

        int StickDZ[2],
        STICK_X_j_cal[2],
        STICK_Y_j_cal[2],
        OffsetX_j_cal[2],
        OffsetY_j_cal[2],
        ValOutX_j_cal[2],
        ValOutY_j_cal[2],
        ValPrevX_j_cal[2],
        ValPrevY_j_cal[2],
        XY_j_cal[2],
        ValInY_j_cal[2],
        ValInX_j_cal[2],
        o_j_cal[4],
        i_j_cal;
        function dk_min(a, b) { if(a<=b) return a; return b; }
        function dk_max(a, b) { if(a>=b) return a; return b; }
        function dk_clamp(v, lo, hi) { return dk_min(hi, dk_max(v, lo)); }
        function get_oval(io) { return o_j_cal[io- 9]; }
        function offset(axis, offset_val) {
            set_val(axis, dk_clamp(offset_val * (100 - abs(get_oval(axis))) / 100 + get_oval(axis), -100, 100));
            if(abs(get_ival(axis)) < 2) set_val(axis, 0);
            return;
        }
    )");
}

} // namespace brackwell

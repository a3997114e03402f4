/*
 * Generates the script text of several mods that move the right stick. Nothing here moves a stick
 * itself: the functions append text to ctx, with placeholders filled in from Vars. A mod comes in
 * parts, a block for the script's main loop and separate functions that write the tables,
 * variables, functions and combos the block uses by name, so both parts have to go into the same
 * script. The two polar assists share their opening, circle adjustment and clamp function, and the
 * tables come from one cosine table that is built once. The selection of mod 81 decides whether
 * the stick is named through defines or through the user's roles.
 */
#include "mods/AimAssist.h"

#include <cmath>

// The aim-assist mods: polar aim assist (11), its shaped variant (30), the ZP
// assist (66), the sampled aim assist (17), steady aim (20), sticky aim (60)
// and the head-shot assist (67). All of them move the right stick by small
// computed amounts while the player aims or fires.
namespace brackwell {

namespace {

const std::string kSeparator = "//===========================================";

// The title is placed behind "//" as it is, so it has to be a single line; text after a line break
// would land outside the script's comment.
void writeBanner(ScriptContext& ctx, const std::string& title)
{
    ctx.out.line(kSeparator);
    ctx.out.line("//   " + title);
    ctx.out.line(kSeparator);
}

// The cosine table as a constant array opened by `head`, forty numbers a
// line; entry i holds the table's entry i + `shift`.
void writeCosineArray(ScriptContext& ctx, const std::string& head, int shift = 0)
{
    // The caller's `head` has to end with an open brace, because the closing "};" is written at
    // the end of this function.
    const std::vector<int>& table = cosineTable();
    ctx.out.line(head);
    std::string row;
    for (int i = 0; i < 360; ++i) {
        // The remainder wraps the shifted index round the circle. With a shift of 180, entry 0
        // takes table[180] = -100 and entry 200 takes table[380 % 360] = table[20] = 94.
        row += std::to_string(table[static_cast<size_t>((i + shift) % 360)]);
        if (i < 359)
            row += ",";
        // 360 numbers at forty a line make nine full rows, so the last entry, 359, also ends a row
        // (359 % 40 = 39). The second test would write out a shorter last row if the length of a
        // line were changed.
        if (i % 40 == 39 || i == 359) {
            ctx.out.line("    " + row);
            row.clear();
        }
    }
    ctx.out.line("};");
}

// The circle point of the polar assists: the stick is replaced by it inside
// the radius; outside, the offset shrinks as the stick is pushed further and
// vanishes at full deflection. `suffix` names the sine and cosine variables.
void writeCircleAdjustment(ScriptContext& ctx, int indent, const std::string& suffix)
{
    // Relies on actual_X, actual_Y, actual_Magnitude and max_Magnitude from writePolarStart.
    // Inside the radius the stick's reading is subtracted because the caller adds it again later.
    // Outside, the factor falls in steps of ten: with X at 0 and Y at 50 the magnitude is 50, so
    // the sine is scaled by (200 - 100) / 200, a half, and the cosine by (200 - 50) / 200, three
    // quarters. From magnitude 100 on, max_Magnitude is 0 and the offset vanishes.
    ctx.emitIndented(indent, R"(
        if(actual_Magnitude <= polar_aasist_radius){
            sin_angle@s -= actual_Y;
            cos_angle@s -= actual_X;
        }else {
            sin_angle@s = (sin_angle@s * (200 - ((abs(actual_Y) + actual_Magnitude) / 10) * 10) / 200) * max_Magnitude;
            cos_angle@s = (cos_angle@s * (200 - ((abs(actual_X) + actual_Magnitude) / 10) * 10) / 200) * max_Magnitude;
        }
    )", {{"@s", suffix}});
}

// The user's name of a role symbol.
std::string role(const ScriptContext& ctx, const std::string& symbol)
{
    // Looks the symbol up with find, so the map is not changed, and gives back the symbol itself
    // when the user has no entry for it: "RX" stays "RX".
    const auto it = ctx.roles.find(symbol);
    return it == ctx.roles.end() ? symbol : it->second;
}

// The common start of the two polar assists: the stick's reading and
// magnitude, the angle advancing by the step value, and the circle point for
// that angle. `axes` gives the symbols X and Y that the stick is read through;
// `suffix` names the sine and cosine variables.
void writePolarStart(ScriptContext& ctx, const std::string& title, const Vars& axes, const std::string& suffix)
{
    writeBanner(ctx, title);
    // Copies the axes so that the suffix can be added without changing the caller's map. The
    // script's own names actual_X and actual_Y have to come out unchanged, since
    // writeCircleAdjustment writes them without the axis entries.
    Vars vars = axes;
    vars["@s"] = suffix;
    // The text opens an `if` block and leaves it open; the caller writes the rest of the body and
    // the closing brace. Since the table holds cosines, the names are shifted by a quarter turn:
    // at angle 0 the sine variable is 100 and the cosine variable is table[270] = 0, at angle 90
    // they are 0 and 100. The pair still runs round the circle, one polar_aasist_steps further for
    // each step.
    ctx.emit(R"(
        if(polar_aim_assist_onoff){
            actual_X = get_ival(X);
            actual_Y = get_ival(Y);
            actual_Magnitude = isqrt(pow(actual_X, 2) + pow(actual_Y, 2));
            max_Magnitude = (actual_Magnitude < 100);
            if(!(time++ % STEP_INTERVAL)){
                angle += polar_aasist_steps;
            }
            angle = angle % 360;
            sin_angle@s = Polar_Array[angle % 360];
            cos_angle@s = Polar_Array[(angle + 270) % 360];
    )", vars);
}

void writeCalculate(ScriptContext& ctx)
{
    // A clamp for the script, needed because reading plus offset can leave the stick's range:
    // calculate(130, -100, 100) gives 100. Both polar assists call it by this name, so a script
    // needs it exactly once.
    ctx.emit(R"(
        function calculate(int v, int lo, int hi) {
            if(v < lo) return lo;
            if(v > hi) return hi;
            return v;
        }
    )");
}

} // namespace

const std::vector<int>& cosineTable()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // and later calls cost nothing. Initialising a local static is also safe when several threads
    // make the first call.
    static const std::vector<int> table = [] {
        std::vector<int> t(360);
        // The arc cosine of -1 is pi, so this is one degree in radians.
        const double degree = std::acos(-1.0) / 180.0;
        // Hundredths of the cosine, rounded to the nearest whole number, so that each value fits
        // the int8 arrays of the scripts.
        for (int i = 0; i < 360; ++i)
            t[static_cast<size_t>(i)] = static_cast<int>(std::lround(100.0 * std::cos(i * degree)));
        // Entries fixed by the table's design, each within one unit of the
        // rounded cosine.
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 353, 354, 355, 356, 357, 358, 359})
            t[static_cast<size_t>(i)] = 100;
        // Sets 14 entries to the full negative value. Rounding alone gives -99 at 188 degrees, so
        // the flat part reaches further past 180 than before it.
        for (int i = 175; i <= 188; ++i)
            t[static_cast<size_t>(i)] = -100;
        t[8] = t[352] = 99;
        // Rounding alone gives -2 here, and 71 at 315 degrees below. Recomputing the table without
        // these entries would change the numbers in the scripts it is written to.
        t[91] = -1;
        t[271] = 2;
        t[315] = 70;
        return t;
    }();
    return table;
}

// The stick the polar aim assist turns: the defines X and Y. With the
// switchable layout the roles are variables, which no define can name, so
// the roles are written where X and Y stand and the defines are left out.
bool rolesAreVariables(const ScriptContext& ctx)
{
    // The number of the "Butn Layout" mod switch in the slide cancel tab; the two have to stay
    // equal.
    constexpr int kSwitchableLayout = 81;
    return ctx.selected(kSwitchableLayout);
}

// With variable roles, X and Y are replaced by the user's role names in the template text.
// Otherwise each symbol maps to itself, so X and Y stay in the script and need the defines from
// writePolarAimAssistTables. Both functions ask rolesAreVariables, which keeps the two halves in
// agreement.
Vars polarAxes(const ScriptContext& ctx)
{
    if (rolesAreVariables(ctx))
        return {{"X", role(ctx, "RX")}, {"Y", role(ctx, "RY")}};
    return {{"X", "X"}, {"Y", "Y"}};
}

// Writes the main loop block between the opening of writePolarStart and the braces that close it.
// The table values are scaled to the radius first, since writeCircleAdjustment works on a point of
// the final size: with radius 10, a table value of 100 becomes 10, a stick Y of 3 turns it into 7,
// and adding the reading gives 10, the point on the circle.
void writePolarAimAssist(ScriptContext& ctx)
{
    const Vars axes = polarAxes(ctx);
    writePolarStart(ctx, "POLAR AIM ASSIST", axes, "_kelvo");
    // Aiming or firing is enough to move the stick, as long as the matching ACTIVE_WHEN define is
    // TRUE. The brace opened here is closed by the last emit below.
    ctx.emitIndented(4, R"(
            cos_angle_kelvo = (cos_angle_kelvo * polar_aasist_radius) / 100;
            sin_angle_kelvo = (sin_angle_kelvo * polar_aasist_radius) / 100;
            if((ACTIVE_WHEN_ADS && get_ival(ADS_BTN)) || (ACTIVE_WHEN_FIRING && get_ival(FIRE_BTN))){
    )");
    writeCircleAdjustment(ctx, 8, "_kelvo");
    // Closes two blocks, the button test and the on/off test from writePolarStart. An extra block
    // opened in between needs its own closing brace before this text.
    ctx.emit(R"(
                set_val(X, calculate(actual_X + cos_angle_kelvo, -100, 100));
                set_val(Y, calculate(actual_Y + sin_angle_kelvo, -100, 100));
            }
        }
    )", axes);
}

// Declares what the block of writePolarAimAssist uses. The shaped variant declares Polar_Array,
// time, angle and the actual_ variables under the same names, so a script takes the declarations
// of one of the two.
void writePolarAimAssistTables(ScriptContext& ctx)
{
    writeCosineArray(ctx, "const int8 Polar_Array[]={");
    ctx.out.line("");
    // X and Y become defines for the fixed stick names. With the switchable layout they no longer
    // appear as stick names in the script, so there is nothing to define.
    if (!rolesAreVariables(ctx))
        ctx.emit(R"(
            define X = RX;
            define Y = RY;
        )");
    // STEP_INTERVAL sets how often the angle advances: at 1 the test time++ % 1 is 0 on each pass,
    // at 2 the angle would move on every second pass.
    ctx.emit(R"(
        define ACTIVE_WHEN_ADS    = TRUE;
        define ACTIVE_WHEN_FIRING = TRUE;
        define STEP_INTERVAL =  1;
        int time;
        int angle, cos_angle_kelvo, sin_angle_kelvo;
        int actual_X, actual_Y, actual_Magnitude, max_Magnitude;
    )");
}

// Gives access to the clamp that the set_val lines of writePolarAimAssist call. The shaped variant
// does not need this call, because writeShapedPolarAssistFunctions writes the clamp itself.
void writePolarAimAssistCalculate(ScriptContext& ctx) { writeCalculate(ctx); }

// Works while the player aims and fires at once, where the plain polar assist accepts either. The
// offset goes through the circle adjustment at full table size, and scaling by the radius and
// setting the stick are left to GetShapes.
void writeShapedPolarAssist(ScriptContext& ctx)
{
    writePolarStart(ctx, "VN POLAR AIM ASSIST - shapes by Vornel on the polar aim assist of Kelvo",
                    {{"X", role(ctx, "RX")}, {"Y", role(ctx, "RY")}}, "_vornel");
    ctx.emitIndented(4, R"(
            if(get_ival(ADS_BTN) && get_ival(FIRE_BTN)){
    )");
    writeCircleAdjustment(ctx, 8, "_vornel");
    // Closes the button test and the block left open by writePolarStart. GetShapes comes from
    // writeShapedPolarAssistFunctions, which has to be written into the same script.
    ctx.emit(R"(
                GetShapes(polar_aasist_radius);
            }
        }
    )");
}

// Shapes by toggle value: 1 circle, 2 tall oval, 3 wide oval, 4 spiral (the
// two radii sweep between MinRadius and the radius), 5 helix (the offset goes
// to X for two cycles, then to Y for two).
void writeShapedPolarAssistFunctions(ScriptContext& ctx)
{
    ctx.out.line("define STEP_INTERVAL =  1;");
    ctx.out.line("");
    writeCosineArray(ctx, "const int8 Polar_Array[]={");
    ctx.out.line("");
    // The two spiral radii move one unit on each call, whichever shape is chosen: with a radius of
    // 10 they climb to 11, turn, fall to 0 and turn again. The ovals halve one axis: for a table
    // value of 100 and radius 10 the short side gets 100 * 10 / 2 / 100 = 5. The helix writes to
    // actual_X or actual_Y directly, so it has its own set_val pair, and Position counts 0 to 3 to
    // give each axis two calls in turn. The other shapes add their offset and clamp the sum.
    ctx.emit(R"(
        // Variables of the shapes
        int Position,SpiralPosition1,SpiralPosition2,InnerSpiral,OuterSpiral;
        int MinRadius = 1; // smallest spiral radius, no need to adjust
        int time;
        int angle, cos_angle_vornel, sin_angle_vornel;
        int actual_X, actual_Y, actual_Magnitude, max_Magnitude;
        function GetShapes(f_var) {
            if(!SpiralPosition1){
                InnerSpiral = InnerSpiral - 1;
                if(InnerSpiral < MinRadius) SpiralPosition1 = TRUE;
            }
            else{
                InnerSpiral = InnerSpiral + 1;
                if(InnerSpiral > f_var) SpiralPosition1 = FALSE;
            }
            if(!SpiralPosition2){
                OuterSpiral = OuterSpiral - 1;
                if(OuterSpiral < MinRadius) SpiralPosition2 = TRUE;
            }
            else{
                OuterSpiral = OuterSpiral + 1;
                if(OuterSpiral > f_var) SpiralPosition2 = FALSE;
            }
            if(polar_aim_assist_onoff == 1){
                sin_angle_vornel = (sin_angle_vornel * f_var) /100;
                cos_angle_vornel = (cos_angle_vornel * f_var) /100;
            }
            else if(polar_aim_assist_onoff == 2){
                sin_angle_vornel = (sin_angle_vornel * f_var) /100;
                cos_angle_vornel = (cos_angle_vornel * f_var/2)/100;
            }
            else if(polar_aim_assist_onoff == 3){
                cos_angle_vornel = (cos_angle_vornel * f_var) /100;
                sin_angle_vornel = (sin_angle_vornel * f_var/2)/100;
            }
            else if(polar_aim_assist_onoff == 4){
                sin_angle_vornel = (sin_angle_vornel * InnerSpiral) /100;
                cos_angle_vornel = (cos_angle_vornel * OuterSpiral) /100;
            }
            else if(polar_aim_assist_onoff == 5){
                if(Position == 0 || Position == 1) actual_X = (get_ival(RX)) + ((cos_angle_vornel * f_var))/100;
                if(Position == 2 || Position == 3) actual_Y = (get_ival(RY)) + ((sin_angle_vornel * f_var))/100;
                Position = Position + 1;
                if(Position >= 4) Position = 0;
            }
            if(polar_aim_assist_onoff == 5){
                set_val(RX, actual_X);
                set_val(RY, actual_Y);
            }
            else{
                set_val(RX, calculate(actual_X + cos_angle_vornel, -100, 100));
                set_val(RY, calculate(actual_Y + sin_angle_vornel, -100, 100));
            }
        }
    )");
    // GetShapes calls this clamp for shapes 1 to 4.
    writeCalculate(ctx);
}

// The toggle value adds features step by step: 1 works while aiming, 2 also adds the boost values
// to radius and angle step while firing, and 3 keeps both and works from the hip too. The
// comparison with >= is what gives value 3 the boost, so the order of the values matters.
void writeZeltPolarAssist(ScriptContext& ctx)
{
    writeBanner(ctx, ctx.text("edtMOD_66"));
    // Same circle as in the polar assists, with two differences: the stick is replaced by the
    // circle point up to a fixed magnitude of 10, whatever the radius, and the sum is limited by
    // the script's clamp instead of calculate. The radius scaling comes before the adjustment, as
    // in writePolarAimAssist, and the angle is wrapped at 360 to stay a valid table index.
    ctx.emit(R"(
        if (ZeltPolarAssist_On_Off) {
            if (get_ival(ADS_BTN) || (ZeltPolarAssist_On_Off == ZELTPolarAAHip && get_ival(FIRE_BTN))) {
                ZeltX = get_ival(RX);
                ZeltY = get_ival(RY);
                ActualMagnitude = isqrt(pow(ZeltX,2) + pow(ZeltY,2));
                MaxMagnitude = (ActualMagnitude < 100);
                if (ZeltPolarAssist_On_Off >= ZeltPolarBoost && get_ival(FIRE_BTN)) {
                    RadiusZelt = ZELTRadius + ZELTRadiusBoost;
                    AngleZelt = ZELTAngleBoost;
                } else {
                    RadiusZelt = ZELTRadius;
                    AngleZelt = 0;
                }
                ZeltAngle += ZELTAngle + AngleZelt;
                ZeltAngle = ZeltAngle % 360;
                ZeltSin = ZeltPolar[ZeltAngle % 360];
                ZeltCos = ZeltPolar[(ZeltAngle + 270) % 360];
                ZeltCos = (ZeltCos * RadiusZelt) / 100;
                ZeltSin = (ZeltSin * RadiusZelt) / 100;
                if (ActualMagnitude <= 10) {
                    ZeltSin -= ZeltY;
                    ZeltCos -= ZeltX;
                } else {
                    ZeltSin = (ZeltSin * (200 - ((abs(ZeltY) + ActualMagnitude) / 10) * 10) / 200) * MaxMagnitude;
                    ZeltCos = (ZeltCos * (200 - ((abs(ZeltX) + ActualMagnitude) / 10) * 10) / 200) * MaxMagnitude;
                }
                set_val(RX,clamp(ZeltX + ZeltCos, -100,100));
                set_val(RY,clamp(ZeltY + ZeltSin, -100,100));
            }
        }

    )");
}

void writeZeltPolarAssistCode(ScriptContext& ctx)
{
    // Holds the variables of writeZeltPolarAssist and the two toggle values it compares with.
    // Changing 2 or 3 here changes which menu value switches on the boost or the hip fire.
    ctx.emit(R"(
        int ZeltAngle,ZeltCos,ZeltSin,ZeltX,ZeltY,ActualMagnitude,MaxMagnitude,RadiusZelt,AngleZelt;
        /*
        *==========================================================*
        *                       Mod Toggles                        *
        *==========================================================*
        *  1 ZP Assist   2 ZP Boost (firing)   3 AA Hip (hip fire) *
        *==========================================================*
        */
        //define ZeltPolarAssist_On_Off ;
        define ZeltPolarBoost  = 2;
        define ZELTPolarAAHip  = 3;
    )");
    // Uses the unshifted table under a name of its own, so it does not collide with the
    // Polar_Array of the polar assists.
    writeCosineArray(ctx, "const int8 ZeltPolar[]= {");
}

// Near the centre the stick is jittered (a spiral on a full trigger pull, a
// fine pattern otherwise); further out it is sampled every 10 ms and boosted
// and corrected in turn.
void writeSampledAimAssist(ScriptContext& ctx)
{
    writeBanner(ctx, "QUILLANE 14 AIM ASSIST");
    // At most one of the three combos is meant to drive the stick, so each branch stops the others
    // before it runs its own. A stopped jitter combo gets its pulse set to 0 and so starts again
    // from its first pattern. Clearing Sampling_Done makes the sampling combo take fresh readings
    // before it corrects anything. The limits are 25 for the jitter and 70 for the sampling; with
    // a reading beyond 70 neither branch applies. A trigger pull above 95 selects the spiral.
    ctx.emit(R"(
        if(quillane_onoff){
            if(get_ival(ADS_BTN)){
                if(abs(X_Current_Value) <= POS_Micro_MVT_Limit && abs(Y_Current_Value) <= POS_Micro_MVT_Limit){
                    if(abs(X_Last_Value - X_Current_Value) < 15){
                        combo_stop(Aim_Assist_Perfection);
                        Sampling_Done = FALSE;
                        if(get_ival(FIRE_BTN) > 95){
                            combo_stop(Fine_Tune_Aim);
                            fine_pulse = 0;
                            combo_run(spiroide_Aim_Assit);
                        }
                        else{
                            combo_stop(spiroide_Aim_Assit);
                            spiroide_pulse = 0;
                            combo_run(Fine_Tune_Aim);
                        }
                    }
                }
                else if(abs(X_Current_Value) <= POS_Aim_Limit && abs(Y_Current_Value) <= POS_Aim_Limit){
                    combo_stop(Fine_Tune_Aim);
                    combo_stop(spiroide_Aim_Assit);
                    spiroide_pulse = 0;
                    fine_pulse = 0;
                    combo_run(Aim_Assist_Perfection);
                }
            }
            else {
                combo_stop(Aim_Assist_Perfection);
                combo_stop(Fine_Tune_Aim);
                combo_stop(spiroide_Aim_Assit);
                spiroide_pulse = 0;
                fine_pulse = 0;
                Sampling_Done = FALSE;
            }
        }
    )");
}

namespace {

// One step of a jitter combo: the values of RX, RY and LX it sets (empty for
// none) and how many sampling times it holds them.
struct JitterStep {
    // The three values are script expressions in text form, put in brackets when written. Use an
    // empty string to leave an axis alone and never a null pointer, since the first character is
    // read.
    const char* rx;
    const char* ry;
    const char* lx;
    // Counted in Sampling_Time units of 10 ms, so 3 makes the step last 30 ms.
    int waits;
};

// Writes a combo step by step, set_val lines first and then the waits. The list is read during the
// call and not kept, so a braced list in the call is fine.
void writeJitterCombo(ScriptContext& ctx, const char* name, const char* pulse,
                      std::initializer_list<JitterStep> steps)
{
    ctx.out.line(std::string("combo ") + name + " {");
    for (const JitterStep& step : steps) {
        // Goes through the axes in a fixed order and skips those with an empty value, so a step
        // writes between none and three set_val lines.
        for (auto [axis, value] : {std::pair{"RX", step.rx}, {"RY", step.ry}, {"LX", step.lx}})
            if (*value)
                ctx.emitIndented(4, "set_val(" + std::string(axis) + ",(@v));", {{"@v", value}});
        for (int i = 0; i < step.waits; ++i)
            ctx.out.line("    wait(Sampling_Time);");
    }
    // Changes the pattern from run to run: the pulse takes the values 0, 2, 4, 6, 8 and 10, and
    // the next step to 12 puts it back to 0. An amplitude of 15 - pulse thus shrinks from 15 to 5
    // over six runs and then jumps back.
    ctx.emitIndented(4, R"(
        @p = @p + 2;
        if(@p > 10) @p = 0;
    )", {{"@p", pulse}});
    ctx.out.line("}");
}

} // namespace

void writeSampledAimAssistCombos(ScriptContext& ctx)
{
    // The sampling combo compares two readings 10 ms apart, first to boost the movement and then
    // to correct it. The first run just collects readings, because Sampling_Done is set at its
    // end. Moving from 30 to 40, the boost sets 40 + Aim_Boost and the correction 40 -
    // Aim_Correction; moving down, the signs swap. Differences of 30 or more are left alone, so
    // quick turns are not altered. The last two arguments of Aim_Perfection choose the axis.
    ctx.emit(R"(
        define Sampling_Time =  10;
        define Aim_Perfection_Limit = 30;
        define POS_Aim_Limit =  70;
        define POS_Micro_MVT_Limit = 25;
        int X_Last_Value = 0;
        int Y_Last_Value = 0;
        int X_Current_Value = 0;
        int Y_Current_Value = 0;
        int Sampling_Done = FALSE;
        int spiroide_pulse = 0;
        int fine_pulse     = 0;
        int RX_Axis_Joystick_calibrate = 0;
        int RY_Axis_Joystick_calibrate = 0;
        combo Aim_Assist_Perfection{
            X_Last_Value = X_Current_Value;
            Y_Last_Value = Y_Current_Value;
            wait(Sampling_Time);
            X_Current_Value = get_lval(RX)- RX_Axis_Joystick_calibrate;
            Y_Current_Value = get_lval(RY)- RY_Axis_Joystick_calibrate;
            if(Sampling_Done == TRUE){
                Aim_Perfection(X_Last_Value, X_Current_Value, 1, 0, 1, 0 );
                Aim_Perfection(Y_Last_Value, Y_Current_Value, 1, 0, 0, 1 );
            }
            X_Last_Value = X_Current_Value;
            Y_Last_Value = Y_Current_Value;
            wait(Sampling_Time);
            X_Current_Value = get_lval(RX)- RX_Axis_Joystick_calibrate;
            Y_Current_Value = get_lval(RY)- RY_Axis_Joystick_calibrate;
            if(Sampling_Done == TRUE){
                Aim_Perfection(X_Last_Value, X_Current_Value, 0, 1, 1, 0 );
                Aim_Perfection(Y_Last_Value, Y_Current_Value, 0, 1, 0, 1 );
            }
            Sampling_Done = TRUE;
            wait(Sampling_Time);
        }
        function Aim_Perfection(Last_Value, Current_Value, Boost, Correction, X_AXIS, Y_AXIS ) {
            if(abs(Last_Value - Current_Value) < Aim_Perfection_Limit){
                if(Current_Value > Last_Value){
                    if(Boost){
                        if(X_AXIS) set_val(RX, Current_Value + Aim_Boost);
                        if(Y_AXIS) set_val(RY, Current_Value + Aim_Boost);
                    }
                    if(Correction){
                        if(X_AXIS) set_val(RX, Current_Value - Aim_Correction);
                        if(Y_AXIS) set_val(RY, Current_Value - Aim_Correction);
                    }
                }
                else{
                    if(Boost){
                        if(X_AXIS) set_val(RX, Current_Value - Aim_Boost);
                        if(Y_AXIS) set_val(RY, Current_Value - Aim_Boost);
                    }
                    if(Correction){
                        if(X_AXIS) set_val(RX, Current_Value + Aim_Correction);
                        if(Y_AXIS) set_val(RY, Current_Value + Aim_Correction);
                    }
                }
            }
        }
    )");
    // The waits add up to 25, so one run takes 250 ms. LX gets the opposite sign of RX wherever
    // both are set, and with a growing pulse the amplitudes shrink: RX from 15 to 5, RY from 10 to
    // 0.
    writeJitterCombo(ctx, "Fine_Tune_Aim", "fine_pulse",
                     {{"15 - fine_pulse", "", "-15 + fine_pulse", 3},
                      {"15 - fine_pulse", "10 - fine_pulse", "-5 + fine_pulse", 3},
                      {"", "10 - fine_pulse", "", 4},
                      {"-15 + fine_pulse", "10 - fine_pulse", "5 - fine_pulse", 3},
                      {"-15 + fine_pulse", "", "15 - fine_pulse", 3},
                      {"-15 + fine_pulse", "-10 + fine_pulse", "5 - fine_pulse", 3},
                      {"", "-10 + fine_pulse", "", 4},
                      {"15 - fine_pulse", "-10 + fine_pulse", "-5 + fine_pulse", 2}});
    // One run has 12 waits, 120 ms. Here the pulse widens the right stick's movement, RX from 4 to
    // 14 and RY from 5 to 15, while LX shrinks from 15 to 5.
    writeJitterCombo(ctx, "spiroide_Aim_Assit", "spiroide_pulse",
                     {{"4 + spiroide_pulse", "", "-15 + spiroide_pulse", 2},
                      {"", "5 + spiroide_pulse", "", 4},
                      {"-4 - spiroide_pulse", "", "15 - spiroide_pulse", 2},
                      {"", "5 + spiroide_pulse", "", 4}});
}

// The right stick keeps its deflection and takes the nearest of STEADY_AIM
// directions in each half turn.
void writeSteadyAim(ScriptContext& ctx)
{
    // The angle is turned into a direction number by integer division and back into degrees. With
    // STEADY_AIM at 4, an angle of 100 gives 100 * 4 / 180 = 2, and 2 * 180 / 4 = 90. The lower
    // half turn is handled from 180 up in the same way. STEADY_AIM has to be at least 1, because
    // map divides by it. The radius is computed from RX and RY, so the strength of the push is
    // kept.
    writeBanner(ctx, "STEADY AIM by Pellwright");
    // The first branch ends with a semicolon so that its `else` parses.
    ctx.emit(R"(
        if(steady_aim_onoff){
            s_val = atan2(get_ival(POLAR_RY)/256, get_ival(POLAR_RX)/256);
            if(get_ival(POLAR_RY) > 0) s_val =  map(0, STEADY_AIM, 0, 180, (s_val * STEADY_AIM) / 180);
            else s_val = map(0, STEADY_AIM, 180, 360, (((s_val - 180) * STEADY_AIM) / 180));
            Set_polar(POLAR_RS, s_val, isqrt((get_ival(RX) * get_ival(RX)) + (get_ival(RY) * get_ival(RY))), FALSE);
        }
    )");
}

// The table turned by half a circle is a constant array rather than a data
// segment: a script holds one data segment, and the light colours use it.
// Its offset function is steady aim's own, apart from the calibration's.
void writeSteadyAimFunctions(ScriptContext& ctx)
{
    // The half turn goes together with the index arithmetic in Set_polar. For angle 0 it reads
    // entry 90, which is table[270] = 0, as the sine and entry 180, which is table[0] = 100, as
    // the cosine. An unshifted table would reverse both signs.
    writeCosineArray(ctx, "const int8 SteadyAim_Polar[]={", 180);
    ctx.out.line("");
    // atan2 takes the quadrant from the signs and fills in the rest in a straight line, without a
    // table. For y = 50 and x = 100 it gives -90 + 90 - 22, so 22 degrees where the exact angle is
    // about 27. The start values are chosen so that the absolute value falls in 0 to 359.
    // Set_polar writes the stick directly when offset is FALSE, as steady aim calls it; otherwise
    // steady_offset adds to the present reading.
    ctx.emit(R"(
        int s_val;

        int angle_Out;
        function atan2(y, x) {
            if(x >= 0 && y > 0) angle_Out = -90;
            else if(x < 0 && y >= 0) angle_Out = 90;
            else if(x <= 0 && y < 0) angle_Out = -270;
            else angle_Out = 270;
            x = abs(x);
            y = abs(y);
            if(x < y) angle_Out += (x * 45 / y);
            else if(x > y) angle_Out += 90 - (y * 45 / x);
            else angle_Out += 45;
            return abs(angle_Out % 360);
        }
        function map(inMin, inMax, outMin, outMax, x) {
            return (x - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
        }
        int cos_angle, sin_angle;
        function Set_polar(stick, angle, radius, offset) {
            if(angle < 0) angle = 360 + (angle % 360);
            angle = (angle + 90) % 360;
            sin_angle = SteadyAim_Polar[angle];
            cos_angle = SteadyAim_Polar[(angle + 90) % 360];
            if(offset) {
                steady_offset(7 + stick, (cos_angle * radius) / 100);
                steady_offset(8 + stick, (sin_angle * radius) / 100);
            }
            else {
                set_val(7 + stick, (cos_angle * radius) / 100);
                set_val(8 + stick, (sin_angle * radius) / 100);
            }
            return;
        }
        function steady_offset(axis, offset_val) {
            set_val(axis, clamp(offset_val * (100 - abs(get_ival(axis))) / 100 + get_ival(axis), -100, 100));
            return;
        }
    )");
}

void writeStickyAim(ScriptContext& ctx)
{
    writeBanner(ctx, "Corvell Sticky Aim");
    // Starts the combo from writeStickyAimCombo while fire is held. Nothing in this block stops
    // it, so a cycle under way when fire is released runs to its end.
    ctx.emit(R"(
        if(ToggleCorvellStickyAim){
            if(get_ival(FIRE_BTN))
                combo_run(StickyAim);
        }

    )");
}

void writeStickyAimCombo(ScriptContext& ctx)
{
    // One cycle has four waits: RY is pushed one way, then RX and LX, then RY back, then RX and LX
    // back, so the pushes balance out. The offset is scaled by the room left on the stick: with
    // the stick at 60, a value of 20 adds 20 * 40 / 100 = 8 and gives 68, and at full deflection
    // it adds nothing.
    ctx.emit(R"(
        combo StickyAim {
            offset_Corvell_sticky(PS4_RY,AimAssistSize);
            wait(AimAssistTime);
            offset_Corvell_sticky(PS4_RX,AimAssistSize);
            offset_Corvell_sticky(PS4_LX,AimAssistSize);
            wait(AimAssistTime);
            offset_Corvell_sticky(PS4_RY,inv(AimAssistSize));
            wait(AimAssistTime);
            offset_Corvell_sticky(PS4_RX,inv(AimAssistSize));
            offset_Corvell_sticky(PS4_LX,inv(AimAssistSize));
            wait(AimAssistTime);
        }
        function offset_Corvell_sticky(Stick,Value) {
            set_val(Stick, clamp(Value * (100 - abs(get_ival(Stick))) / 100 + get_ival(Stick), -100, 100));
            return;
        }

    )");
}

// While firing (value 1: aiming and firing) the pull grows by the step each
// cycle up to the maximum; releasing fire resets it.
void writeHeadAssist(ScriptContext& ctx)
{
    // Aiming and firing together work for either toggle value; firing alone needs HeadHipAssist.
    // With a step of 2 and a maximum of 30, Head reaches 30 on the fifteenth pass and the combo is
    // stopped. That test comes last so that it overrides the combo_run of the same pass. If the
    // player already holds the stick at HeadMax or beyond, Head does not grow.
    ctx.emit(R"(
        //---HEAD SHOT ASSIST
        if(Head_Assist_onoff) {
            if (get_ival(ADS_BTN) && get_ival(FIRE_BTN) || (Head_Assist_onoff == HeadHipAssist && get_ival(FIRE_BTN))) {
                if (abs(get_ival(RY)) < HeadMax) {
                    Head += HeadStep;
                    combo_run(HeadAssist_cmb);
                }
            }
            if (!get_ival(FIRE_BTN)) Head = 0;
            if (Head >= HeadMax) combo_stop(HeadAssist_cmb);
        }
    )");
}

void writeHeadAssistCombo(ScriptContext& ctx)
{
    // The constants are compared with the toggle value in writeHeadAssist and match the option
    // positions of "RGroup67". The combo adds the pull to the present reading instead of replacing
    // it, so the player keeps control of the stick, and inv turns the growing Head into a
    // negative, upward value.
    ctx.emit(R"(
        define HeadAssist      = 1;
        define HeadHipAssist   = 2;
        int Head;
        combo HeadAssist_cmb{
            set_val(RY,inv(Head) + get_ival(RY));
        }

    )");
}

} // namespace brackwell

#include "mods/GameMods.h"
#include "mods/InGameToggle.h"

namespace brackwell {

namespace {

// The finishes have no state switch: their flags always start TRUE.
// flag, menu id, the panel's in-game ON/OFF, form, wrapper, its close, rule
const QuickToggle kTimedFinishToggle{"QT_TimedFinish", "TIMEDFINISH", panels::kTimedFinish.toggle,
    ToggleForm::Combined, "if(timed_finish_onoff) {", "}", FlagRule::R3};
const QuickToggle kFinesseToggle{"QT_TimedFinesseFinish", "TIMEDFINESSEFINISH", panels::kTimedFinesseFinish.toggle,
    ToggleForm::Combined, "if(timed_finesse_finish_onoff) {", "}", FlagRule::R3};

constexpr int kEasyMedkit = 45;

// One Apex macro: its main-block test and its combo.
struct ApexMod {
    int code;
    const char* main;
    const char* combos;
};

const ApexMod kApexMods[] = {
    // Releasing fire after a long burst heals: up on the D-pad, then the
    // right stick flicked left.
    {35, R"(
        //===========================================
        //   Apex Auto Heal
        //===========================================
        if (auto_heal_on_off) {

            if (event_release(FIRE_BTN) && get_ptime(FIRE_BTN) > 600) {

                combo_run(Heal_cmb);
            }
        }
    )", R"(
        combo Heal_cmb {
            wait(50);
            set_val(UP,100);
            wait(100);
            set_val(RX,-100);
            wait(10);
        }
    )"},
    // Releasing fire after a short burst reloads.
    {36, R"(
        //===========================================
        //   Apex Fast Reload
        //===========================================
        if (fast_reload_on_off) {
            if (event_release(FIRE_BTN) && get_ptime(FIRE_BTN) > 300) {
                combo_run(APEX_FAST_RELOAD_cmb);
            }
        }
    )", R"(
        combo APEX_FAST_RELOAD_cmb {
            wait(50);
            set_val(RELOAD_BTN,100);
            wait(50);
            set_val(RELOAD_BTN,100);
            wait(50);
        }
    )"},
    // Sprinting without aiming holsters the weapon; the next aim or shot
    // draws it again.
    {37, R"(
        //===========================================
        //   Apex Holster Weapon
        //===========================================
        if (holster_weapon_on_off) {
            if (!get_ival(ADS_BTN) && event_press(SPRINT_BTN)) {
                Weapon = TRUE;
                combo_run (Holster_cmb);
            }
            if (Weapon) {
                if (get_ival(ADS_BTN) || get_ival(FIRE_BTN)) {
                    combo_run (Holster_cmb);
                    Weapon = FALSE;
                }
            }
        }

    )", R"(
        int Weapon;
        combo Holster_cmb {
            wait(20);
            set_val(SWITCHWEAPON_BTN,100);
            wait(300);
        }

    )"},
    // While aiming, the grenade button charges the battery instead.
    {38, R"(
        //===========================================
        //   Apex Easy Battery
        //===========================================
        if (easy_batery_on_off) {
            if (get_ival(ADS_BTN)) {
                if (event_press(GRANADE_BTN)) {
                    combo_run(Easy_Battery_cmb);
                }
                set_val(GRANADE_BTN,0);
            }
        }

    )", R"(
        combo Easy_Battery_cmb {
            wait(50);
            set_val(UP,100);
            wait(100);
            set_val(RX,100);
            wait(10);
        }
    )"},
};

// The four steps of a finishing shot, each opened by `prefix` (a template
// line): the shoot button pressed or released, then a wait.
void writeShotSteps(ScriptContext& ctx, const char* prefix, const char* power, const char* pause)
{
    const char* steps[][2] = {{"100", power}, {"  0", pause}, {"100", power}, {"  0", "2000"}};
    const std::string opening = substitute(prefix, ctx.roles);
    for (const auto& step : steps)
        ctx.emitIndented(4, R"(
            @prefix
            set_val(PRONE_BTN,@shot);
            wait(@wait);
        )", {{"@prefix", opening}, {"@shot", step[0]}, {"@wait", step[1]}});
}

} // namespace

void writeApexMods(ScriptContext& ctx)
{
    for (const ApexMod& m : kApexMods)
        if (ctx.selected(m.code))
            ctx.emit(m.main);
}

void writeApexCombos(ScriptContext& ctx)
{
    for (const ApexMod& m : kApexMods)
        if (ctx.selected(m.code))
            ctx.emit(m.combos);
}

// A double tap of the right D-pad holds it long enough to change an armour
// plate; moving the left stick far cancels.
void writeEasyMedkit(ScriptContext& ctx)
{
    ctx.emit(R"(
        //===========================================
        //   EASY MED KIT
        //===========================================
        if(medkit_onoff)
        {
            if(!get_ival(MELEE_BTN) && event_press(RIGHT) && get_brtime(RIGHT) < 200)
            {
                button = RIGHT;
                combo_run(HOLD);
            }
            /* Easy MedKit Cancel */
            if(button == RIGHT && (abs(get_ival(LX)) > 90 || abs(get_ival(LY)) > 90))
                combo_stop(HOLD);
        }
    )");
}

// `button` is shared with the skill destroy, which leaves it to this block.
void writeEasyMedkitCombo(ScriptContext& ctx)
{
    ctx.emit(R"(
        int button;
        combo HOLD {
            set_val(button, 100);
            wait(2900);
        }
    )");
}

// A double tap of reload lets the reload run, then swaps the weapon to cut
// the animation short.
void writeDivisionFastReload(ScriptContext& ctx)
{
    ctx.emit(R"(
        //===========================================
        //   FAST RELOAD
        //===========================================
        if(fast_reload_onoff)
        {
            if((event_press(RELOAD_BTN) && get_brtime(RELOAD_BTN) < 300))
            {
                combo_run(DIVISION_FAST_RELOAD_cmb);
            }
        }
    )");
}

void writeDivisionFastReloadCombo(ScriptContext& ctx)
{
    ctx.emit(R"(
        combo DIVISION_FAST_RELOAD_cmb {
            wait(reload_time);
            set_val(PS4_TRIANGLE,100);
            wait(15);
        }
    )");
}

void writeSkillDestroy(ScriptContext& ctx)
{
    ctx.emit(R"(
        //===========================================
        //   SKILL DESTROY
        //===========================================
        if(skill_onoff)
        {
            SkillDestroy (PS4_R1, PS4_R2);
            SkillDestroy (PS4_L1, PS4_L2);
        }

    )");
}

// Holding a skill button and tapping cross holds the skill long enough to
// destroy it; cross does not reach the game meanwhile, and tapping a skill
// button cancels.
void writeSkillDestroyFunctions(ScriptContext& ctx)
{
    if (!ctx.selected(kEasyMedkit))
        ctx.out.line("int button;");
    ctx.emit(R"(
        function SkillDestroy (f_btn1, f_btn2) {

            if(get_ival(f_btn1))
            {
                if(event_press(PS4_CROSS))
                {
                    button = f_btn1;
                    combo_run(HOLD_cmb);
                }
                set_val(PS4_CROSS, 0);
            }
            if(combo_running(HOLD_cmb) && ( event_press(f_btn1)) || ( event_press(f_btn2)))
                combo_stop(HOLD_cmb);

        }

        combo HOLD_cmb {
            set_val(button, 100);
            wait(2900);
        }

    )");
}

// The shoot button is the symbol of slot 4 (PRONE_BTN) and the finesse
// modifier that of slot 10 (GRANADE_BTN).
void writeTimedFinishes(ScriptContext& ctx)
{
    if (ctx.selected(52)) {
        ctx.emit(R"(
            //===========================================
            //   TIMED FINISH
            //===========================================
        )");
        writeToggleBlock(ctx, kTimedFinishToggle);
        ctx.emit(R"(
            if(timed_finish_onoff && QT_TimedFinish) {
                if(event_press(PRONE_BTN)){
                    combo_run(TIMED_FINISH_cmb);
                }
            }
        )");
    }
    if (ctx.selected(53)) {
        ctx.emit(R"(
            //===========================================
            //   TIMED FINESSE FINISH
            //===========================================
        )");
        writeToggleBlock(ctx, kFinesseToggle);
        ctx.emit(R"(
            if(timed_finesse_finish_onoff && QT_TimedFinesseFinish) {
                if(get_ival(GRANADE_BTN)){
                    if(event_press(PRONE_BTN)){
                        combo_run(TIMED_FINESSE_FINISH_cmb);
                    }
                }
            }
        )");
    }
}

// The shot charged, released, tapped again at the right moment, then a rest;
// every step pushes the left stick fully into the corner the player points at.
void writeTimedFinishFunctions(ScriptContext& ctx)
{
    writeFlagDeclaration(ctx, kTimedFinishToggle);
    ctx.out.line("combo TIMED_FINISH_cmb {");
    writeShotSteps(ctx, "LOCK_AIM();", "tf_power", "tf_pause");
    ctx.emit(R"(
        }

        function LOCK_AIM() {
            if(get_ival(PS4_LX) > 15 && get_ival(PS4_LY) < -15 ) // TOP Right
            {
                LA (100, -100);
            }
            if(get_ival(PS4_LX) > 15 && get_ival(PS4_LY) > 15 ) // BOTTOM Right
            {
                LA (100, 100);
            }
            if(get_ival(PS4_LX) < -15 && get_ival(PS4_LY) < -15 ) // TOP Left
            {
                LA (-100 , -100);
            }
            if(get_ival(PS4_LX) < -15 && get_ival(PS4_LY) > 15 ) // BOTTOM Left
            {
                LA (-100 ,  100);
            }
        }
        function LA (x,y){
            set_val(PS4_LX,x);
            set_val(PS4_LY,y);
        }

    )");
}

// The same shot with the finesse modifier held, and without the aim lock.
void writeTimedFinesseFinishFunctions(ScriptContext& ctx)
{
    writeFlagDeclaration(ctx, kFinesseToggle);
    ctx.out.line("combo TIMED_FINESSE_FINISH_cmb {");
    writeShotSteps(ctx, "set_val(GRANADE_BTN,100);", "tff_power", "tff_pause");
    ctx.emit(R"(
        }

    )");
}

} // namespace brackwell

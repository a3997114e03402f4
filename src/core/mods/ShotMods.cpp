#include "mods/InGameToggle.h"
#include "mods/ShotMods.h"

// Jump, drop, strafe, side and scope shot, sniper, quick scope, crouch shot
// and peek shot: moves, crouches, jumps and aims made while shooting. The
// toggle of jump, drop and strafe shot is 0 off, 1 fire only, 2 ADS and fire,
// 3 ADS only, and for strafe shot 4 while a chosen button is held.
namespace brackwell {

namespace {

// flag, menu id, the panel's in-game ON/OFF, form, wrapper, its close, rule
const QuickToggle kStrafeToggle{"KS_StrafeShot", "STRAFESHOT", panels::kStrafeShot.toggle, ToggleForm::Nested, "", "",
    FlagRule::R1};
const QuickToggle kCrouchToggle{"KS_Crouch_Shot", "CROUCHSHOT", panels::kCrouchShot.toggle, ToggleForm::Nested, "", "",
    FlagRule::R2};
const QuickToggle kPeekToggle{"KS_peekshot", "PEEKSHOT", panels::kPeekShot.toggle, ToggleForm::Combined, "", "",
    FlagRule::R2};

// Jump shot and drop shot: a combo that presses one button for a hold time
// and then rests, started in each cycle while the test of the mode holds.
struct ModeShot {
    const char* title;
    const char* mode;     // the toggle variable
    const char* opening;  // the run block's first line
    const char* closing;  // and its last
    const char* combo;
    const char* button;   // what the combo presses
    const char* hold;     // for how long
    const char* rest;     // and the pause after it
    QuickToggle toggle;
};

const ModeShot kDropShot{"//   DROP SHOT", "dropshot_onoff", "if(dropshot_onoff  && KS_drop_shot) {", "}",
    "DROP_SHOT_cmb", "PRONE_BTN", "drop_shot_hold", "drop_shot_rest",
    {"KS_drop_shot", "DROPSHOT", panels::kDropShot.toggle, ToggleForm::Nested, "", "", FlagRule::R1}};
// The jump comes about once a second while the test holds.
const ModeShot kJumpShot{"//   JUMP SHOT", "jumpshot_onoff", "if(jumpshot_onoff && KS_jumpshot) {", "}// jump shot",
    "JUMP_SHOT_cmb", "JUMP_BTN", "60", "1000",
    {"KS_jumpshot", "JUMPSHOT", panels::kJumpShot.toggle, ToggleForm::Nested, "if(jumpshot_onoff) {",
     "}// jump shot", FlagRule::R1}};

void writeModeShot(ScriptContext& ctx, const ModeShot& m)
{
    writeModBanner(ctx, m.title);
    writeToggleBlock(ctx, m.toggle);
    ctx.emit(R"(
        @opening
            if(@mode == 1){
                //--- FIRE ONLY
                if(get_ival(FIRE_BTN) && !get_ival(ADS_BTN) ) combo_run(@combo);
                /////////////////////////////////////////
            }
            if(@mode == 2){
                //--- ADS & FIRE
                if(get_ival(FIRE_BTN) && get_ival(ADS_BTN) ) combo_run(@combo);
                /////////////////////////////////////////
            }
            if(@mode == 3){
                //--- ADS ONLY
                if(!get_ival(FIRE_BTN) && get_ival(ADS_BTN) ) combo_run(@combo);
                /////////////////////////////////////////
            }
        @closing
    )", {{"@opening", m.opening}, {"@closing", m.closing}, {"@mode", m.mode}, {"@combo", m.combo}});
}

void writeModeShotCombo(ScriptContext& ctx, const ModeShot& m)
{
    writeFlagDeclaration(ctx, m.toggle);
    ctx.emit(R"(
        combo @combo {
            set_val(@button, 100);
            wait(@hold);
            wait(@rest);
        }
    )", {{"@combo", m.combo}, {"@button", substitute(m.button, ctx.roles)}, {"@hold", m.hold}, {"@rest", m.rest}});
}

} // namespace

void writeModBanner(ScriptContext& ctx, std::string_view title)
{
    ctx.emit(R"(
        //===========================================
        @title
        //===========================================
    )", {{"@title", std::string(title)}});
}

// The banner and an empty line come only with the in-game toggle block. The
// strafe stops as soon as the test of the mode fails.
void writeStrafeShot(ScriptContext& ctx)
{
    if (toggleBlockWanted(ctx.store, kStrafeToggle)) {
        writeModBanner(ctx, "//   STRAFE SHOT ON/OFF");
        writeToggleBlock(ctx, kStrafeToggle);
        ctx.out.line("");
    }
    ctx.emit(R"(
        if(ToggleStrafeShot && KS_StrafeShot)
        {
            if(ToggleStrafeShot == 1){
                if(get_ival(FIRE_BTN) && !get_ival(ADS_BTN))
                    combo_run (StrafeShot);
                else
                    combo_stop(StrafeShot);
            }
            if(ToggleStrafeShot == 2){
                if(get_ival(FIRE_BTN) && get_ival(ADS_BTN))
                    combo_run (StrafeShot);
                else
                    combo_stop(StrafeShot);
            }
            if(ToggleStrafeShot == 3){
                if(!get_ival(FIRE_BTN) && get_ival(ADS_BTN))
                    combo_run (StrafeShot);
                else
                    combo_stop(StrafeShot);
            }
            if(ToggleStrafeShot == 4){
                if(get_ival(@strafe) )
                    combo_run (StrafeShot);
                else
                    combo_stop(StrafeShot);
            }
        }
    )", {{"@strafe", ctx.button("LMDListComboBox46")}});
}

// Full right for the strafe time, a pause, full left, a shorter pause.
void writeStrafeShotCombo(ScriptContext& ctx)
{
    writeFlagDeclaration(ctx, kStrafeToggle);
    ctx.emit(R"(
        combo StrafeShot{
            set_val(LX, 100);
            wait(StrafeShotTime);
            wait(50);
            set_val(LX, -100);
            wait(StrafeShotTime);
            wait(20);
        }
    )");
}

// Aiming taps crouch once and letting go of the aim taps it again, so the
// character crouches while aiming and rises after it.
void writeCrouchShot(ScriptContext& ctx)
{
    writeModBanner(ctx, "//   CROUCH SHOOT ON/OFF");
    writeToggleBlock(ctx, kCrouchToggle);
    ctx.emit(R"(
        if(Crouch_Shot_OnOff && KS_Crouch_Shot){

            if(get_ival(ADS_BTN) && !Crouch_is_active){
                Crouch_is_active = TRUE;
                combo_run(CROUCH_SHOT_cmb);
            }
            if(event_release(ADS_BTN) &&  Crouch_is_active){
                Crouch_is_active = FALSE;
                combo_run(CROUCH_SHOT_cmb);
            }
        }
    )");
}

void writeCrouchShotCombo(ScriptContext& ctx)
{
    ctx.out.line("// CROUCH SHOT VARIABLES");
    writeFlagDeclaration(ctx, kCrouchToggle);
    ctx.emit(R"(
        int Crouch_is_active;
        combo CROUCH_SHOT_cmb {
            set_val(PRONE_BTN,100);
            wait(90);
        }

    )");
}

void writePeekShot(ScriptContext& ctx)
{
    writeModBanner(ctx, "//   PEEK SHOT - by Morwick");
    writeToggleBlock(ctx, kPeekToggle);
    ctx.emit(R"(
        if(peekshot_onoff && KS_peekshot)
        {
            if(get_ival(ADS_BTN))
            {
                combo_run(PEEKSHOT_cmb);
            }
        }
    )");
}

// While aiming: sprint (the second LED lit) and melee in turn, each pressed
// for 50 ms and followed by 250 ms without either.
void writePeekShotCombo(ScriptContext& ctx)
{
    writeFlagDeclaration(ctx, kPeekToggle);
    ctx.emit(R"(
        combo PEEKSHOT_cmb {
            set_val(SPRINT_BTN,100);
            set_led(LED_2, 1);
            wait(50);
            wait(50);
            wait(200);
            set_val(MELEE_BTN,100);
            set_led(LED_2, 0);
            wait(50);
            wait(50);
            wait(200);
        }
    )");
}

void writeDropShot(ScriptContext& ctx) { writeModeShot(ctx, kDropShot); }

void writeJumpShot(ScriptContext& ctx) { writeModeShot(ctx, kJumpShot); }

void writeSideShot(ScriptContext& ctx)
{
    writeModBanner(ctx, "//   SIDE SHOT");
    ctx.emit(R"(
        if(sideshot_onoff ) {
        /////////////////////////////////////////
            if(get_ival(FIRE_BTN) && !get_ival(ADS_BTN) ) combo_run(SIDE_SHOT_cmb);
        /////////////////////////////////////////
        }

    )");
}

// Firing without aiming aims as well.
void writeScopeShot(ScriptContext& ctx)
{
    writeModBanner(ctx, "//   SCOPE SHOT");
    ctx.emit(R"(
        if(scopeshot_onoff ) {
        /////////////////////////////////////////
            if(get_ival(FIRE_BTN) && !get_ival(ADS_BTN) ) set_val(ADS_BTN,100);
        /////////////////////////////////////////
        }

    )");
}

// Aiming without firing holds the breath; an aim let go within sniper_hold
// ms fires one shot, a longer one nothing.
void writeSniper(ScriptContext& ctx)
{
    writeModBanner(ctx, "//   SNIPER");
    ctx.emit(R"(
        if(sniper_onoff ) {
        /////////////////////////////////////////
            if(!get_ival(FIRE_BTN) && get_ival(ADS_BTN) ) set_val(SPRINT_BTN, 100);// SPRINT BTN
        /////////////////////////////////////////
            if( event_release(ADS_BTN) && get_ptime(ADS_BTN)< sniper_hold ) combo_run(SHOT_cmb);
        }

    )");
}

void writeShotCombos(ScriptContext& ctx)
{
    if (ctx.selected(9))
        writeModeShotCombo(ctx, kDropShot);
    if (ctx.selected(3))
        writeModeShotCombo(ctx, kJumpShot);
    // The side step's time is fixed in the script as the user typed it.
    if (ctx.selected(4))
        ctx.emit(R"(
            combo SIDE_SHOT_cmb {
                set_val(LX, 100);
                wait(@time);
                set_val(LX,-100);
                wait(@time);
            }
        )", {{"@time", ctx.text("EdtSideShot")}});
    if (ctx.selected(6))
        ctx.emit(R"(
            combo SHOT_cmb {
                set_val(FIRE_BTN, 100);// FIRE BTN
                set_val(ADS_BTN, 100);// ADS BTN
                set_val(SPRINT_BTN, 100);// SPRINT BTN
                wait(40);
            }
        )");
}

// A tap of the aim button shorter than 140 ms starts the combo.
void writeQuickScope(ScriptContext& ctx)
{
    writeModBanner(ctx, "//   QUICK SCOPE");
    ctx.emit(R"(
        if (quick_scope_onoff) { //QUICKSCOPE TAP < 140 ms
            if (event_release(ADS_BTN) && (get_ptime(ADS_BTN) < 140)) {
                combo_run(QUICKSCOPE_cmb);
            }
        }
    )");
}

// Scope in with the breath held for the delay, then fire while still aiming.
void writeQuickScopeCombo(ScriptContext& ctx)
{
    ctx.emit(R"(
        combo QUICKSCOPE_cmb {
            set_val(FIRE_BTN, 0);
            set_val(ADS_BTN, 100);
            set_val(SPRINT_BTN, 100);
            wait(quick_scope_val);
            set_val(FIRE_BTN, 100);
            set_val(ADS_BTN, 100);
            set_val(SPRINT_BTN, 100);
            wait(40);
        }
    )");
}

} // namespace brackwell

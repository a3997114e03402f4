#include "mods/MovementMods.h"
#include "mods/InGameToggle.h"

// Hold breath, aim abuse, auto jump, auto mount, bunny hop, sensitivity, fast
// melee, easy run, easy melee, auto spot, auto reload, easy sprint, lean,
// sneaking, auto run and quick grenade.
namespace brackwell {

namespace {

// flag, menu id, the panel's in-game ON/OFF, form, wrapper, its close, rule
const QuickToggle kAutoJumpToggle{"KS_auto_jump", "AUTOJUMP", panels::kAutoJump.toggle, ToggleForm::Nested,
    "if(auto_jump_onoff){", "}", FlagRule::R1};
const QuickToggle kEasySprintToggle{"KS_Easy_Sprint", "EASYSPRINT", panels::kEasySprint.toggle, ToggleForm::Nested, "",
    "", FlagRule::R2};
const QuickToggle kLeanToggle{"KS_Lean_Left_Right", "AUTOLEAN", panels::kAutoLean.toggle, ToggleForm::Nested, "", "",
    FlagRule::R2};
const QuickToggle kSneakingToggle{"KS_Sneaking", "SNEAKINGMOD69", panels::kSneaking.toggle, ToggleForm::Combined,
    "if(sneaking_OnOff) {", "}", FlagRule::R2};
// Rule R3: the flag always starts TRUE, so its declaration is written with
// the combo's other lines.
const QuickToggle kAutoSpotToggle{"KS_auto_spot", "AUTO_SPOT", panels::kAutoSpot.toggle, ToggleForm::Combined, "", "",
    FlagRule::R3};

// Written as plain lines: titles such as "LEAN LEFT/RIGHT" hold words that
// are also role symbols and must stay as they are.
void writeBanner(ScriptContext& ctx, const char* title)
{
    const char* const separator = "//===========================================";
    ctx.out.line(separator);
    ctx.out.line(std::string("//   ") + title);
    ctx.out.line(separator);
}

} // namespace

// Value 1 holds the breath for as long as the player aims, value 2 only after
// the delay of aiming has passed.
void writeHoldBreath(ScriptContext& ctx)
{
    writeBanner(ctx, "HOLD BREATH");
    ctx.emit(R"(
        if(holdbreath_onoff == 1 ) { // Like CoD
            //-------------------------------------------
            if( get_ival(ADS_BTN) ) set_val(SPRINT_BTN, 100);// SPRINT BTN
            //-------------------------------------------
        }
        if(holdbreath_onoff == 2 ) {// Like PUBG
            //-------------------------------------------
            if( get_ival(ADS_BTN) ){
                hbreath_time += get_rtime();
                if(hbreath_time > @delay){
                    set_val(SPRINT_BTN, 100);// SPRINT BTN
                }
            }
            if(event_release(ADS_BTN)){
                hbreath_time = 0;
            }
            //-------------------------------------------
        }
    )", {{"@delay", ctx.text("edtHBdelay")}});
}

void writeHoldBreathTime(ScriptContext& ctx) { ctx.out.line("int hbreath_time;"); }

// While the player aims without firing the aim is let go for the rest time
// after every hold time, so the game takes it up again and again.
void writeAimAbuse(ScriptContext& ctx)
{
    writeBanner(ctx, "AIM ABUSE");
    ctx.emit(R"(
        if(aim_abuse_onoff){
            if(get_ival(ADS_BTN) && !get_ival(FIRE_BTN)){
                combo_run(AIM_ABUSE_cmb);
            }
        }
    )");
}

void writeAimAbuseCombo(ScriptContext& ctx)
{
    ctx.emit(R"(
        combo AIM_ABUSE_cmb {
            set_val(ADS_BTN,100);
            wait(aabuse_hold);
            set_val(ADS_BTN,  0);
            wait(aabuse_rest);
        }
    )");
}

// A jump press shorter than the set time starts jumping again and again and
// blocks the jump button for that time; the next press of jump ends it.
void writeAutoJump(ScriptContext& ctx)
{
    writeBanner(ctx, "AUTO JUMP");
    writeToggleBlock(ctx, kAutoJumpToggle);
    // Two statements stand without their ';' before a '}', which the device
    // accepts.
    ctx.emit(R"(
        if(auto_jump_onoff && KS_auto_jump){
            if (event_release(JUMP_BTN)) {
                if(get_ptime(JUMP_BTN) <= @time ) {
                    auto_jump_start = TRUE
                }block(JUMP_BTN, @time);
            }
            if(auto_jump_start)@tab{
                combo_run(AUTOJUMP_cmb);
                if(event_press(JUMP_BTN))auto_jump_start = FALSE
            }
        }
    )", {{"@time", ctx.text("EdtJump")}, {"@tab", "\t"}});
}

void writeAutoJumpCombo(ScriptContext& ctx)
{
    writeFlagDeclaration(ctx, kAutoJumpToggle);
    ctx.emit(R"(
        int auto_jump_start;
        combo AUTOJUMP_cmb {
            set_val(JUMP_BTN, 100);
            wait(50);
            wait(auto_jump_val);
        }
    )");
}

// Aiming also holds the melee button, with which the game mounts the weapon.
void writeAutoMount(ScriptContext& ctx)
{
    writeBanner(ctx, "AUTO MOUNT WEAPON");
    ctx.emit(R"(
        if(automount_onoff){
            if(get_ival(ADS_BTN)) set_val(MELEE_BTN,100);

        }
    )");
}

// Holding jump longer than 200 ms jumps again every 60 ms.
void writeBunnyHop(ScriptContext& ctx)
{
    writeBanner(ctx, "Bunny Hop");
    ctx.emit(R"(
        if(ToggleBunnyHop)
        {
            if(get_ival(JUMP_BTN) && get_ptime(JUMP_BTN) > 200)
                combo_run(Bunnyhop);
        }
    )");
}

void writeBunnyHopCombo(ScriptContext& ctx)
{
    ctx.emit(R"(
        combo Bunnyhop{
            set_val(JUMP_BTN, 100);
            wait(30);
            set_val(JUMP_BTN, 0);
            wait(30);
            set_val(JUMP_BTN, 100);
            wait(30);
            set_val(JUMP_BTN, 0);
            wait(30);
        }

    )");
}

// The right stick's sensitivity follows what the player does: grenade first,
// then the four cases of aiming and firing.
void writeSensitivity(ScriptContext& ctx)
{
    writeBanner(ctx, "SENSITIVITY");
    ctx.emit(R"(
        if(sensitivity_on_off)
        {
            if(get_ival(GRANADE_BTN))
            {
                USE_SENS = GRENADE_SENS;
            }
            else if(!get_ival(ADS_BTN) && !get_ival(FIRE_BTN))
            {
                USE_SENS = GEN_SENS;
            }
            else if(get_ival(ADS_BTN) && !get_ival(FIRE_BTN))
            {
                USE_SENS = ADS_SENS;
            }
            else if(!get_ival(ADS_BTN) && get_ival(FIRE_BTN))
            {
                USE_SENS = FIRE_SENS;
            }
            else if(get_ival(ADS_BTN) && get_ival(FIRE_BTN))
            {
                USE_SENS = ADS_FIRE_SENS;
            }
            sensitivity(RY,NOT_USE,USE_SENS);
            sensitivity(RX,NOT_USE,USE_SENS);
        }


    )");
}

// Melee repeats while held, but never while aiming.
void writeFastMelee(ScriptContext& ctx)
{
    writeBanner(ctx, "FAST MELEE");
    ctx.emit(R"(
        if(ToggleFastMelee)
        {
            if(!get_ival(ADS_BTN)){
                if(get_ival(MELEE_BTN))
                    combo_run(FastMelee);
            }
            if(get_ival(ADS_BTN))
                combo_stop(FastMelee);
        }
    )");
}

void writeFastMeleeCombo(ScriptContext& ctx)
{
    ctx.emit(R"(
        combo FastMelee {
            set_val(MELEE_BTN, 100);
            wait(35);
            set_val(MELEE_BTN, 0);
            wait(30);
        }

    )");
}

// The left stick pushed fully forward taps sprint every 260 ms.
void writeEasyRun(ScriptContext& ctx)
{
    writeBanner(ctx, "EASY RUN");
    ctx.emit(R"(
        if(easyrun_onoff ) {
        /////////////////////////////////////////
            if(get_ival(LY) < -90 ) combo_run(SPRINT_cmb);
        /////////////////////////////////////////
        }

    )");
}

void writeEasyRunCombo(ScriptContext& ctx)
{
    ctx.emit(R"(
        combo SPRINT_cmb {
            set_val(SPRINT_BTN, 100);
            wait(60);
            wait(200);
        }
    )");
}

// Sprint pressed without aiming presses melee too; the panel asks for easy
// run as well, whose taps of sprint then strike while running.
void writeEasyMelee(ScriptContext& ctx)
{
    writeBanner(ctx, "EASY MELEE ON LS/L3");
    ctx.emit(R"(
        if(easy_melee_onoff){
            if(!get_ival(ADS_BTN)){
                if (get_ival(SPRINT_BTN)) set_val(MELEE_BTN, 100);
            }
        }
    )");
}

// Values 1 to 4 pick when spotting runs; with 4 it runs all the time and the
// game's spot button pauses and resumes it.
void writeAutoSpot(ScriptContext& ctx)
{
    writeBanner(ctx, "AUTO SPOT");
    writeToggleBlock(ctx, kAutoSpotToggle);
    ctx.emit(R"(
        if(auto_spot_onoff && KS_auto_spot){
            //---Fire Only ADS will block
            if( auto_spot_onoff == 1){
                if ( get_ival(FIRE_BTN) && !get_ival(ADS_BTN)) combo_run (AutoSpot_cmb);
            }
            //---ADS Only  Fire will block
            if( auto_spot_onoff == 2){
                if ( get_ival(ADS_BTN) && !get_ival(FIRE_BTN)) combo_run (AutoSpot_cmb);
            }
            //---On Fire  - ADS is ignored
            if( auto_spot_onoff == 3){
                if ( get_ival(FIRE_BTN)) combo_run (AutoSpot_cmb);
            }
            //---Always On  ( RB/R1 toggles ON/OFF)
            if( auto_spot_onoff == 4){
                if(AlwaysON_ASpot) combo_run (AutoSpot_cmb);
                if(event_press(SPOT_BTN)) AlwaysON_ASpot = !AlwaysON_ASpot;
            }
        }
    )");
}

// One tap marks a place, a double tap an enemy; a cycle lasts 1080 ms. The
// comment after the spot button keeps naming XB1_RB whatever is chosen.
void writeAutoSpotCombo(ScriptContext& ctx)
{
    ctx.emit(R"(
        define DoubleTapMarkBtn = @double;
        define SPOT_BTN = @spot;// XB1_RB
        int AlwaysON_ASpot = TRUE;
        int KS_auto_spot   = TRUE;
        combo AutoSpot_cmb {
            set_val(SPOT_BTN, 100);
            wait(40);
            wait(40);
            if(DoubleTapMarkBtn) set_val(SPOT_BTN, 100);
            wait(40);
            set_val(SPOT_BTN, 0);
            wait(960);
        }

    )", {{"@double", ctx.store.isOn("led_DoubleTapMarkBtn") ? "TRUE" : "FALSE"},
          {"@spot", ctx.button("LMDListComboBox71")}});
}

// Every release of fire taps reload.
void writeAutoReload(ScriptContext& ctx)
{
    writeBanner(ctx, "AUTO RELOAD");
    ctx.emit(R"(
        if(auto_reload_onoff){
            if(event_release(FIRE_BTN)) combo_run(AUTO_RELOAD_cmb);
        }
    )");
}

void writeAutoReloadCombo(ScriptContext& ctx)
{
    ctx.emit(R"(
        combo AUTO_RELOAD_cmb {
            set_val(@reload,100);// Reload Btn
            wait(100);
        }

    )", {{"@reload", ctx.button("LMDListComboBox81")}});
}

// A flick of the left stick beyond 90 while neither aiming nor firing taps
// sprint once; the stick must come back within 20 before the next one counts.
void writeEasySprint(ScriptContext& ctx)
{
    writeBanner(ctx, "EASY SPRINT ON/OFF");
    writeToggleBlock(ctx, kEasySprintToggle);
    ctx.emit(R"(
        if(Easy_Sprint_MOD && KS_Easy_Sprint){
            if( !get_ival(ADS_BTN) && !get_ival(FIRE_BTN)){
                if(abs(get_ival(PS4_LY))> 90 && !flick_ls_up){
                    flick_ls_up = TRUE;
                    combo_run(EASY_SPRINT_cmb);
                }
            }
            if(abs(get_ival(PS4_LY))< 20 &&  flick_ls_up){
                flick_ls_up = FALSE;
            }
        }
    )");
}

void writeEasySprintCombo(ScriptContext& ctx)
{
    writeFlagDeclaration(ctx, kEasySprintToggle);
    ctx.emit(R"(
        // EASY SPRINT VARIABLES
        int flick_ls_up;
        combo EASY_SPRINT_cmb{
            set_val(SPRINT_BTN, 100);
            wait(100);
        }

    )");
}

// While aiming, the left stick past the tilt value presses the stick button
// of that side, which leans in the game.
void writeLean(ScriptContext& ctx)
{
    writeBanner(ctx, "LEAN LEFT/RIGHT WHEN AIMING");
    writeToggleBlock(ctx, kLeanToggle);
    ctx.emit(R"(
        if(Lean_Left_Right_MOD && KS_Lean_Left_Right){
            if(get_ival(ADS_BTN) && (get_ival(XB1_LX)) <= inv(tilt_val)) {
                set_val(XB1_LS, 100)
            }
            if(get_ival(ADS_BTN) && (get_ival(XB1_LX)) >= tilt_val) {
                set_val(XB1_RS, 100)
            }
        }

    )");
}

void writeLeanFlag(ScriptContext& ctx) { writeFlagDeclaration(ctx, kLeanToggle); }

// The left stick pushed forward beyond 80 starts sneaking; either trigger
// ends it.
void writeSneaking(ScriptContext& ctx)
{
    writeBanner(ctx, "SNEAKING MOD");
    writeToggleBlock(ctx, kSneakingToggle);
    ctx.emit(R"(
        if(sneaking_OnOff  && KS_Sneaking){
            if(get_ival(PS4_LY) < -80) sneaking_start = TRUE;
            if(event_press(XB1_LT) || event_press(XB1_RT)){
                sneaking_start = FALSE;
            }
            if(sneaking_start) combo_run(SNEAKING_cmb);
        }
    )");
}

// Three taps of B / circle with random pauses, then a pause of 0.5 to 1.5 s.
void writeSneakingCombo(ScriptContext& ctx)
{
    writeFlagDeclaration(ctx, kSneakingToggle);
    ctx.emit(R"(
        int sneaking_start;
        combo SNEAKING_cmb {
            set_val(XB1_B,100);
            wait(50);
            wait(random(50,150));
            set_val(XB1_B,100);
            wait(30);
            wait(random(50,150));
            set_val(XB1_B,100);
            wait(50);
            wait(random(30,80));
            wait(random(500,1500));
        }
    )");
}

// Sprint is held while the left stick is pushed at least the set percentage,
// not pulled back, and the player neither aims nor fires; the game's own
// hold-to-sprint must be on.
void writeAutoRun(ScriptContext& ctx)
{
    writeBanner(ctx, "AUTO RUN");
    ctx.emit(R"(
        if(auto_run_onoff)
        {
            if((isqrt(pow(abs(get_ival(LX)),2) + pow(abs(get_ival(LY)),2)) >= LS_Push_procent) && get_ival(LY) < 20 && !get_ival(ADS_BTN) && !get_ival(FIRE_BTN))
                set_val(SPRINT_BTN, 100);
        }
    )");
}

// A double tap of the left d-pad role throws a grenade.
void writeQuickNade(ScriptContext& ctx)
{
    writeBanner(ctx, "QUICK NADE");
    ctx.emit(R"(
        if(nade_onoff)
        {
            if(!get_ival(MELEE_BTN) && event_press(LEFT) && get_brtime(LEFT) < 200)
            {
                nade_wait = 1000;
                combo_run(GRENADE);
            }
        }

    )");
}

// Holds the d-pad role for the wait only when aiming at the start, then fires
// and lets go of the aim.
void writeQuickNadeCombo(ScriptContext& ctx)
{
    ctx.emit(R"(
        int nade_wait;
        combo GRENADE {
            if(get_ival(ADS_BTN))
                set_val(LEFT, 100);
            wait(nade_wait);
            set_val(LEFT, 0);
            set_val(FIRE_BTN, 100);
            wait(100);
            set_val(ADS_BTN, 0);
            wait(500);
        }
    )");
}

} // namespace brackwell

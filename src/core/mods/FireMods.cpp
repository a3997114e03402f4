#include "mods/FireMods.h"
#include "mods/InGameToggle.h"
#include "mods/RecoilParts.h"

// Rapid fire, dynamic, smart and burst fire, akimbo fire and akimbo rapid
// fire, and MOD 63 (rapid fire with its own anti-recoil). The toggle of the
// fire modes is 0 off, 1 fire only, 2 ADS and fire, 3 on fire.
namespace brackwell {

namespace {

// flag, menu id, the panel's in-game ON/OFF, form, wrapper, its close, rule
const QuickToggle kRapidFireToggle{"KS_RapidFire", "RAPIDFIRE", panels::kRapidFire.toggle, ToggleForm::Combined,
    "if(rapidfire_onoff) {", "}", FlagRule::R1};
const QuickToggle kMod63Toggle{"KS_RapidFire_mod63", "RAPIDFIRE63", panels::kRapidFireAntiRecoil.toggle,
    ToggleForm::Combined, "if(rapid_fire_mod63_onoff) {", "}", FlagRule::R3};
const QuickToggle kAkimboToggle{"KS_AkimboRF", "AKIMBO_RF", panels::kAkimboRapidFire.toggle, ToggleForm::Nested,
    "if(akimbo_rf_onoff ) {", "}", FlagRule::R1};

// Fire modes that press fire for a hold time and release it for a rest time
// while the mode's test holds, and stop at once when it fails.
struct TimedFire {
    int code;
    const char* title;
    const char* mode;   // the toggle variable
    const char* combo;
    const char* hold;   // what the combo waits while fire is pressed
    const char* rest;   // and while it is released
    QuickToggle toggle;
};

const TimedFire kTimedFire[] = {
    {40, "DYNAMIC FIRE", "dynamic_fire_onoff", "DynaFire", "dynamicF_hold", "dynamic_wait",
     {"KS_DynamicFire", "DYNAMICFIRE", panels::kDynamicFire.toggle, ToggleForm::Combined,
      "if (dynamic_fire_onoff ) {", "}", FlagRule::R1}},
    {41, "SMART FIRE", "smart_fire_onoff", "SmartFire_cmb", "smartF_hold", "smartF_rest",
     {"KS_SmartFire", "SMARTFIRE", panels::kSmartFire.toggle, ToggleForm::Combined,
      "if (smart_fire_onoff ) {", "}", FlagRule::R1}},
    {42, "BURST FIRE", "burst_fire_onoff", "BurstFire_cmb", "burstF_hold", "burstF_rest",
     {"KS_BurstFire", "BURSTFIRE", panels::kBurstFire.toggle, ToggleForm::Combined,
      "if (burst_fire_onoff ) {", "}", FlagRule::R1}},
};

constexpr int kDynamicFire = 40;

void writeBanner(ScriptContext& ctx, const std::string& middle)
{
    ctx.emit(R"(
        //===========================================
        @middle
        //===========================================
    )", {{"@middle", middle}});
}

// Fire pressed for `hold` ms and released for `release` ms, again and again.
void writeRapidFireComboBody(ScriptContext& ctx, const char* combo, const char* hold, const char* release)
{
    ctx.emit(R"(
        combo @combo {
            set_val(FIRE_BTN, 100);
            wait(@hold);
            set_val(FIRE_BTN,   0);
            wait(@release);
        }
    )", {{"@combo", combo}, {"@hold", hold}, {"@release", release}});
}

} // namespace

void writeRapidFire(ScriptContext& ctx)
{
    writeBanner(ctx, "//   RAPID FIRE ON/OFF");
    writeToggleBlock(ctx, kRapidFireToggle);
    // Once started the combo ends its cycle even after fire is released.
    ctx.emit(R"(
        if(rapidfire_onoff && KS_RapidFire ) {
        /////////////////////////////////////////
            if ((rapidfire_onoff == 2 && get_ival(ADS_BTN) && get_ival(FIRE_BTN)) || (rapidfire_onoff == 1 && get_ival(FIRE_BTN) && !get_ival(ADS_BTN)) || (rapidfire_onoff == 3 && get_ival(FIRE_BTN))) {
                combo_run(RAPID_FIRE_cmb);
            }
        /////////////////////////////////////////
        }

    )");
}

void writeRapidFireCombo(ScriptContext& ctx)
{
    writeFlagDeclaration(ctx, kRapidFireToggle);
    writeRapidFireComboBody(ctx, "RAPID_FIRE_cmb", "RF_hold", "RF_release");
}

void writeTimedFireMods(ScriptContext& ctx)
{
    for (const TimedFire& m : kTimedFire) {
        if (!ctx.selected(m.code))
            continue;
        const Vars vars = {{"@mode", m.mode}, {"@flag", m.toggle.flag}, {"@combo", m.combo}};
        writeBanner(ctx, std::string("//   ") + m.title);
        writeToggleBlock(ctx, m.toggle);
        ctx.emit(R"(
            if (@mode && @flag) {
                if ((@mode == 2 && get_ival(ADS_BTN) && get_ival(FIRE_BTN)) || (@mode == 1 && get_ival(FIRE_BTN) && !get_ival(ADS_BTN)) || (@mode == 3 && get_ival(FIRE_BTN))) {
        )", vars);
        // The rest shrinks as the trigger is pulled harder: ten times the
        // menu value less three times the trigger reading.
        if (m.code == kDynamicFire)
            ctx.emitIndented(8, "dynamic_wait = dynamicF_rest * 10 - (get_ival(FIRE_BTN) * 3);");
        ctx.emitIndented(4, R"(
                combo_run(@combo);
            } else {
                combo_stop(@combo);
            }
        )", vars);
        ctx.emit(R"(
            }

        )");
    }
}

void writeTimedFireCombos(ScriptContext& ctx)
{
    for (const TimedFire& m : kTimedFire) {
        if (!ctx.selected(m.code))
            continue;
        writeFlagDeclaration(ctx, m.toggle);
        if (m.code == kDynamicFire)
            ctx.out.line("int dynamic_wait;");
        ctx.emit(R"(
            combo @combo {
                set_val(FIRE_BTN,100);
                wait(@hold);
                set_val(FIRE_BTN,0);
                wait(@rest);
            }
        )", {{"@combo", m.combo}, {"@hold", m.hold}, {"@rest", m.rest}});
    }
}

// Holding either trigger alone presses both.
void writeAkimboFire(ScriptContext& ctx)
{
    writeBanner(ctx, "//   AKIMBO FIRE");
    ctx.emit(R"(
        if(akimbo_onoff ) {
            if(get_ival(FIRE_BTN) && !get_ival(ADS_BTN)) set_val(ADS_BTN,100);

            if(get_ival(ADS_BTN) && !get_ival(FIRE_BTN)) set_val(FIRE_BTN,100);
        }

    )");
}

// The combo runs while exactly one of the two triggers is held.
void writeAkimboRapidFire(ScriptContext& ctx)
{
    writeBanner(ctx, "//   AKIMBO RAPID FIRE");
    writeToggleBlock(ctx, kAkimboToggle);
    ctx.emit(R"(
        if(akimbo_rf_onoff && KS_AkimboRF ) {
            if(get_ival(FIRE_BTN) && !get_ival(ADS_BTN)) combo_run(AKIMBO_RF_cmb);

            if(get_ival(ADS_BTN) && !get_ival(FIRE_BTN)) combo_run(AKIMBO_RF_cmb);
        }

    )");
}

void writeAkimboRapidFireCombo(ScriptContext& ctx)
{
    writeFlagDeclaration(ctx, kAkimboToggle);
    ctx.emit(R"(
        combo AKIMBO_RF_cmb {
            set_val(FIRE_BTN, 100);
            set_val(ADS_BTN, 100);
            wait(Akimbo_hold);
            set_val(FIRE_BTN,   0);
            set_val(ADS_BTN,   0);
            wait(Akimbo_release);
        }
    )");
}

// MOD 63 keeps names of its own throughout, so it goes together with rapid
// fire and with the plain anti-recoil.
void writeMod63(ScriptContext& ctx)
{
    if (toggleBlockWanted(ctx.store, kMod63Toggle)) {
        writeBanner(ctx, "// MOD 63  RAPID FIRE ON/OFF");
        writeToggleBlock(ctx, kMod63Toggle);
    }
    ctx.emit(R"(
        //===========================================
        // MOD 63  RAPID FIRE & ANTI RECOIL
        //===========================================
        if(rapid_fire_mod63_onoff && KS_RapidFire_mod63 ) {
        /////////////////////////////////////////
            if ((rapid_fire_mod63_onoff == 2 && get_ival(ADS_BTN) && get_ival(FIRE_BTN)) || (rapid_fire_mod63_onoff == 1 && get_ival(FIRE_BTN) && !get_ival(ADS_BTN)) || (rapid_fire_mod63_onoff == 3 && get_ival(FIRE_BTN))) {
                combo_run(RAPID_FIRE_MOD63_cmb);
            }
            //===========================================
            //   ANTI RECOIL
            //===========================================
    )");
    recoil::writeRunAndRelease(ctx, "AntiRecoil_MOD63", "AR_Release_M63");
    recoil::writeStrengthEdit(ctx, "LMDListComboBox79", "AR_vertical63", "AR_horizontal63");
    ctx.emit(R"(
        /////////////////////////////////////////
        }// End of RF + AR

    )");
}

void writeMod63Combos(ScriptContext& ctx)
{
    writeFlagDeclaration(ctx, kMod63Toggle);
    writeRapidFireComboBody(ctx, "RAPID_FIRE_MOD63_cmb", "RF_hold63", "RF_release63");
    ctx.emit(R"(
        //----------------------------------------
        define AR_Release_M63 = @limit;@tab// change this value to set when antirecoil stops working (min: antirecoil value + 10)
        //----------------------------------------
    )", {{"@limit", recoil::releaseLimit(ctx.store, "LMDEdit45")}, {"@tab", "\t"}});
    recoil::writeStickCombo(ctx, {"AntiRecoil_MOD63", "anti_recoil_M63", "anti_recoil_H_M63", "AR_vertical63",
                                  "AR_horizontal63"});
}

} // namespace brackwell

#include "mods/WeaponProfiles.h"
#include "description/tabs/ModPanels.h"
#include "mods/InGameToggle.h"
#include "mods/RecoilParts.h"
#include "store/WeaponSlots.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "description/Colours.h"
#include "description/FieldForm.h"
#include "formats/SavedFiles.h"
#include "store/SelectedMods.h"

#include <algorithm>
#include <cctype>

// The weapon profiles: progressive anti-recoil with a primary and a secondary
// weapon (mod 77) and the list of up to four named weapons, each with its own
// lines of script (mod 80).
namespace brackwell {

namespace {

std::string slotName(const char* prefix, int slot) { return prefix + std::to_string(slot); }

} // namespace

// ---- Mod 77 ------------------------------------------------------------

// The sixteen values of mod 77 are scalars declared in menu order, the first
// weapon's eight (VerticalStart_1W ... HorizontalTime_1W) right before the
// second weapon's, so that the menu's value editor, which addresses values by
// their place after adjust_variable_idx, edits the value it shows. The code
// reaches the active weapon's value as VerticalStart_1W[ProfileIdx], with
// ProfileIdx 0 for the primary weapon and 8 for the secondary.
void writeProgressiveRecoil(ScriptContext& ctx)
{
    ctx.emit(R"(
        //===========================================
        //   PROGRESIVE ANTI RECOIL PRIMARY / SECONDARY WEAPON
        //===========================================
    )");
    recoil::writeWeaponSwitching(ctx, {"if(Progresive_AR_Prim_Sec_onoff) {", "Progresive_AR_Prim_Sec_onoff",
                                       "KS_ProgresiveAR", "PROGR_AR_PRIM_SECOND", panels::kProgressiveRecoil.toggle.hold.name,
                                       panels::kProgressiveRecoil.toggle.press.name, " 1", " 2 ", " 1 ", " 1 ", " 2 "});
    // Each axis's time is split into three phases: start, middle and end
    // strength. The plain strengths serve the standard mode, and the
    // progressive mode while the rumble is weak; otherwise the rumble-boosted
    // ones do.
    ctx.emit(R"(
        //===========================================
        //   PROGRESIVE ANTI RECOIL PRIMARY WEAPON
        //===========================================
        if((ToggleProgressive_AR_0 || ToggleProgressive_AR_1) && KS_ProgresiveAR) {
            // the second weapon's values follow the first weapon's eight
            if(primary_weapon)
                ProfileIdx = 0;
            else
                ProfileIdx = 8;
            CompleteTime = (VerticalTime_1W[ProfileIdx]   * 100) / 3;
            HorizTime    = (HorizontalTime_1W[ProfileIdx] * 100) / 3;
            if(get_ival(ADS_BTN) && get_ival(FIRE_BTN))
            {
                SmartRumble = get_rumble(RumbleToUse());
                Time += get_rtime();
                if(ToggleProgressive_AR_0 == 2 || ToggleProgressive_AR_1 == 2) { // progressive: rumble adds strength
                    if(SmartRumble > 10 && SmartRumble < 90) {
                        AntirecoilStart = VerticalStart_1W[ProfileIdx] + SmartRumble / 2;
                        AntirecoilMid   = VerticalMid_1W  [ProfileIdx] + SmartRumble / 2;
                        AntirecoilEnd   = VerticalEnd_1W  [ProfileIdx] + SmartRumble / 2;
                    }
                }
                if(Time < CompleteTime){
                    if(@plain)
                        offset_ar_(PS4_RY,VerticalStart_1W[ProfileIdx]);
                    else
                        offset_ar_(PS4_RY,AntirecoilStart);
                }
                else if(Time < CompleteTime * 2 ){
                    if(@plain)
                        offset_ar_(PS4_RY,VerticalMid_1W[ProfileIdx]);
                    else
                        offset_ar_(PS4_RY,AntirecoilMid);
                }
                else if(Time < CompleteTime * 3){
                    if(@plain)
                        offset_ar_(PS4_RY,VerticalEnd_1W[ProfileIdx]);
                    else
                        offset_ar_(PS4_RY,AntirecoilEnd);
                }
                if(Time >= VerticalTime_1W[ProfileIdx] * 100){
                    if(@plain)
                        offset_ar_(PS4_RY,VerticalEnd_1W[ProfileIdx]);
                    else
                        offset_ar_(PS4_RY,AntirecoilEnd);
                }
                if(Time < HorizTime){
                    offset_ar_(PS4_RX,HorizontalStart_1W[ProfileIdx]);
                }
                else if(Time < HorizTime * 2 ) {
                    offset_ar_(PS4_RX,HorizontalMid_1W[ProfileIdx]);
                }
                else if(Time < HorizTime * 3){
                    offset_ar_(PS4_RX,HorizontalEnd_1W[ProfileIdx]);
                }
                if(Time >= HorizontalTime_1W[ProfileIdx] * 100){
                    offset_ar_(PS4_RX,HorizontalEnd_1W[ProfileIdx]);
                }
            }
            if(event_release(FIRE_BTN)){
                Time            = 0;
                SmartRumble     = 0;
                AntirecoilStart = 0;
                AntirecoilMid   = 0;
                AntirecoilEnd   = 0;
            }
        }
    )", {{"@plain", "((ToggleProgressive_AR_0 == 2 || ToggleProgressive_AR_1 == 2) && SmartRumble < 10) || "
                    "(ToggleProgressive_AR_0 == 1 || ToggleProgressive_AR_1 == 1)"}});
}

void writeProgressiveRecoilFunctions(ScriptContext& ctx)
{
    // The offset shrinks as the stick is pushed further.
    ctx.emit(R"(
        // Progressive Antirecoil Variables \\
        int CompleteTime,SmartRumble,ProfileIdx,Time,AntirecoilStart,AntirecoilMid,AntirecoilEnd,HorizTime;

        int KS_ProgresiveAR = TRUE;
        function offset_ar_(Stick,Value) {
            set_val(Stick, clamp(Value * (100 - abs(get_val(Stick))) / 100 + get_val(Stick), -100, 100));
            return;
        }

    )");
    recoil::writeRumbleToUse(ctx);
    ctx.out.line("");
    recoil::writeProfileNotice(ctx, "ProgrAR_1W", "ProgrAR_2W", "");
}

// ---- Mod 80 ------------------------------------------------------------



namespace {

// flag, menu id, the panel's in-game ON/OFF, form, wrapper, its close, rule
const QuickToggle kWeaponListToggle{"KS_5WeaponProfiles", "FIFHTWEAPONPROFILE", panels::kWeaponList.toggle,
    ToggleForm::Combined, "if (weapon_5_profiless_onoff ) {", "}", FlagRule::R3};

} // namespace

void writeWeaponList(ScriptContext& ctx)
{
    const std::vector<std::string> names = weaponNames(ctx.store);
    ctx.emit(R"(
        //===========================================
        //   5 WEAPONS AR PROFILES
        //===========================================
    )");
    writeToggleBlock(ctx, kWeaponListToggle);
    ctx.emit(R"(
        if (weapon_5_profiless_onoff && KS_5WeaponProfiles ) {
            if(weapon_5_profiless_onoff) combo_run(DISPLAY_ACTIVE_WEAPON);
    )");
    // No weapon acts until one is chosen in game; the chosen one shows on
    // the screen and, while fire is held, runs its slot's lines.
    const std::string hold = ctx.button("LMDListComboBox89");
    size_t k = 0;
    for (int slot = 1; slot <= kWeaponSlots; ++slot) {
        if (!ctx.store.isOn(slotName("led_Weapon", slot)))
            continue;
        const Vars vars = {
            {"@hold", hold},
            {"@press", ctx.button(slotName("LMDListComboBox", 89 + slot))},
            {"@weapon", names[k] + "_Weapon"},
            {"@text", "WEAPON_AR_PORFILE_" + std::to_string(k)},
        };
        ctx.emitIndented(4, R"(
            if(get_ival(@hold) && event_press(@press) ) {
                weapon_name       =  @weapon;
                set_rumble_tipe(weapon_name);
                display_MOD_status(weapon_name,sizeof(@text)- 1,@text[0]);
                WeaponChar = sizeof(@text)- 1;
                WeaponText = @text[0];
                set_val(@press,0);
            }

            if( weapon_name == @weapon ){
        )", vars);
        const int colour = ctx.store.index(slotName("colWeapon", slot));
        if (!colourIsOff(colour))
            ctx.emitIndented(8, "{colourled(@colour);}", {{"@colour", colourName(colour)}});
        ctx.emitIndented(8, "if(get_ival(FIRE_BTN)){");
        const Setting& code = ctx.store.at(weaponSlotSetting(slot));
        ctx.out.userText(code.name(), code.def().place.panel + ", code", code.items(), std::string(12, ' '));
        ctx.emitIndented(8, R"(
                set_val(PS4_RY, SmartSens_func(AR_5W_Vertical  , PS4_RY));
                set_val(PS4_RX, SmartSens_func(AR_5W_Horizontal, PS4_RX));
            @endFire
        )", {{"@endFire", slot == 1 ? "} //if FIRE" : "}// if FIRE"}});
        ctx.emitIndented(4, "}//--- end");
        ++k;
    }
    ctx.out.line("}");
}

void writeWeaponListDisplay(ScriptContext& ctx)
{
    const std::vector<std::string> names = weaponNames(ctx.store);
    ctx.emit(R"(
        int KS_5WeaponProfiles = TRUE;
        int AR_5W_Vertical;
        int AR_5W_Horizontal;
        int weapon_name;
    )");
    for (size_t i = 0; i < names.size(); ++i)
        ctx.emit(R"(
            define @weapon  = @number;
            const string WEAPON_AR_PORFILE_@index = "@name";
        )", {{"@weapon", names[i] + "_Weapon"}, {"@number", std::to_string(i + 1)}, {"@index", std::to_string(i)},
             {"@name", names[i]}});
    // The name of the active weapon shows for 3 s, disappears for 0.5 s and
    // moves 3 pixels down each time, back to the top at the screen's end.
    ctx.emit(R"(
        int SmartSens;
        function SmartSens_func(f_val, f_axis) { 
            SmartSens = ( (f_val * ( 100 - abs( get_ival(f_axis) ) ) ) / 100); 

            return clamp(get_ival(f_axis) + SmartSens, -100, 100);    
        }
        int WeaponChar;
        int WeaponText;
        int line_print = 3;
        //horizontal_center_offset(number_characters, font_size)
        combo DISPLAY_ACTIVE_WEAPON {
            wait(100);
            cls_oled(0); // will clear oled
            print(horizontal_center_offset(WeaponChar, OLED_FONT_MEDIUM), line_print, OLED_FONT_MEDIUM ,OLED_WHITE, WeaponText);
            wait(3000);
            cls_oled(0); // will clear oled
            wait(500);
            line_print +=3;
            if(line_print > 64 - OLED_FONT_MEDIUM_HEIGHT){
                line_print = 3;
            }
        }
    )");
}


} // namespace brackwell

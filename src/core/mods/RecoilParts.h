#pragma once
#include "writer/ScriptContext.h"

#include <string>
#include <string_view>

// Pieces of script that several recoil mods write with their own names.
namespace brackwell::recoil {

// The stick travel past which a release define stops the anti-recoil: the
// setting's whole number plus 10, or 10 when it is empty. Throws
// ConversionError for any other text.
std::string releaseLimit(const Store& store, std::string_view setting);

// Names of one stick anti-recoil combo: the combo, its two work variables and
// the two strengths it adds to the right stick.
struct StickCombo {
    const char* combo;       // AntiRecoil
    const char* vertical;    // anti_recoil
    const char* horizontal;  // anti_recoil_H
    const char* addV;        // AR_vertical
    const char* addH;        // AR_horizontal
};
// The two work variables, a separator and the combo.
void writeStickCombo(ScriptContext& ctx, const StickCombo& c);
// Runs the combo while aiming and firing, stops it past the release limit.
void writeRunAndRelease(ScriptContext& ctx, const char* combo, const char* release);
// While the edit button is held the D-pad steps the two strengths and the
// PS button saves every value.
void writeStrengthEdit(ScriptContext& ctx, const char* editList, const char* vertical, const char* horizontal);

// The D-pad presses that edit the two strengths of a profile on the fly,
// each showing the new value with its menu label; the caller writes the
// test of the edit button around them.
void writeProfileEdit(ScriptContext& ctx, const char* vertical, const char* verticalLabel, const char* horizontal,
                      const char* horizontalLabel);
// Stops the combo past the release limit, runs it while aiming and firing.
void writeReleaseAndRun(ScriptContext& ctx, const char* combo, const char* release);

// "RumbleToUse": which rumble motor the game drives harder.
void writeRumbleToUse(ScriptContext& ctx);

// "display_ar_profile": shows which weapon's profile became active. The two
// mods write the secondary line with and without a blank before ",3".
void writeProfileNotice(ScriptContext& ctx, const char* primaryLabel, const char* secondaryLabel,
                        const char* secondaryGap);

// The primary / secondary weapon switching of mods 24 and 77.
struct WeaponSwitching {
    const char* opening;      // "if(AR_Prim_Sec_onoff){": the in-game toggle acts while the mod is on
    const char* toggle;       // AR_Prim_Sec_onoff
    const char* flag;         // KS_AR_Prim_Sec
    const char* menuId;       // AR_PRIM_SECOND
    const char* holdList;     // in-game toggle hold button
    const char* pressList;    // in-game toggle press button
    // The profile arguments of set_profile_notify, as each mod writes them.
    const char* manualFirst;
    const char* manualSecond;
    const char* resyncFirst;
    const char* switchFirst;
    const char* switchSecond;
};
void writeWeaponSwitching(ScriptContext& ctx, const WeaponSwitching& w);

} // namespace brackwell::recoil

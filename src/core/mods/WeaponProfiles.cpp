#include "mods/FireAndRecoil.h"
#include "mods/InGameToggle.h"
#include "mods/RecoilParts.h"
#include "mods/WeaponSlots.h"

#include "model/Colours.h"
#include "model/Errors.h"
#include "model/FieldForm.h"
#include "model/SavedFiles.h"
#include "model/SelectedMods.h"
#include "model/Text.h"

#include <algorithm>
#include <cctype>

// The weapon profiles: progressive anti-recoil with a primary and a secondary
// weapon (mod 77) and the list of up to four named weapons, each with its own
// lines of script (mod 80).
namespace brackwell {

namespace {

constexpr int kWeaponSlots = 4;

std::string slotName(const char* prefix, int slot) { return prefix + std::to_string(slot); }
std::string horizontalField(int slot) { return slot == 1 ? "edtHorizontal" : slotName("edtHorizonta", slot); }

std::string trimmed(std::string_view text)
{
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    return std::string(text.substr(b, e - b));
}

// Normalised names of the slots in use, slot order, with their slot numbers.
std::vector<std::pair<int, std::string>> slotsInUse(const Store& store)
{
    std::vector<std::pair<int, std::string>> out;
    for (int slot = 1; slot <= kWeaponSlots; ++slot)
        if (store.isOn(slotName("led_Weapon", slot)))
            out.emplace_back(slot, normaliseWeaponName(store.text(slotName("edtWeapon", slot))));
    return out;
}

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
                                       "KS_ProgresiveAR", "PROGR_AR_PRIM_SECOND", "LMDListComboBox83",
                                       "LMDListComboBox84", " 1", " 2 ", " 1 ", " 1 ", " 2 "});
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

std::string normaliseWeaponName(std::string_view text)
{
    std::string name = trimmed(text);
    bool replaced = false;
    for (char& c : name)
        if (c == ' ' || c == '.') {
            c = '_';
            replaced = true;
        }
    return replaced ? name : std::string(text);
}

namespace {

// What keeps a normalised weapon name from naming the weapon in the script
// (as <name>_Weapon), as the user reads it; empty when nothing does. Blanks
// before the name do no harm there.
std::string weaponNameProblem(const std::string& normalised)
{
    const std::string name = normalised.substr(std::min(normalised.find_first_not_of(" \t"), normalised.size()));
    if (name.empty())
        return "is empty; type the weapon's name there";
    if (isScriptName(name + "_Weapon"))
        return {};
    if (name.back() == ' ' || name.back() == '\t')
        return "ends with a blank; remove the blank";
    if (name.front() >= '0' && name.front() <= '9')
        return "starts with a digit; begin it with a letter or _";
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != ' ' && c != '.')
            return "holds " + quotedForMessage(std::string(1, c)) + "; use letters, digits, blanks, full stops and _ only";
    return "cannot name the weapon in the script; use letters, digits, blanks, full stops and _ only";
}

} // namespace

std::vector<std::string> weaponNames(const Store& store)
{
    const auto slots = slotsInUse(store);
    std::vector<std::string> names;
    for (size_t i = 0; i < slots.size(); ++i) {
        const Setting& field = store.at(slotName("edtWeapon", slots[i].first));
        if (const std::string problem = weaponNameProblem(slots[i].second); !problem.empty())
            throw SettingRefused(field.name(), "The weapon name " + quotedForMessage(field.text()) + " in " +
                                                   controlPlace(field.def()) + " " + problem +
                                                   ", and generate again.");
        // Blanks around a name vanish in the script, so " M4A1" and "M4A1"
        // would define the same weapon.
        for (size_t j = 0; j < i; ++j)
            if (trimmed(slots[j].second) == trimmed(slots[i].second))
                throw SettingRefused(field.name(), "The weapon name " + quotedForMessage(field.text()) + " in " +
                                                       controlPlace(field.def()) + " names the weapon of slot " +
                                                       std::to_string(slots[j].first) +
                                                       " again. Give each weapon its own name, and generate "
                                                       "again.");
        names.push_back(slots[i].second);
    }
    return names;
}

namespace {

// flag, menu id, hold list, press list, form, wrapper, its close, rule, in-game toggle switch, default-state switch
const QuickToggle kWeaponListToggle{"KS_5WeaponProfiles", "FIFHTWEAPONPROFILE", "LMDListComboBox85",
    "LMDListComboBox86", ToggleForm::Combined, "if (weapon_5_profiless_onoff ) {", "}", FlagRule::R3,
    "led_5WeaponAR", ""};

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

// ---- Window behaviour of the weapon list ---------------------------------

void attachWeaponBehaviour(Store& store, SelectedMods& mods)
{
    mods.setExtraBehaviour(80, [&store](bool on) {
        std::vector<std::string> names;
        if (on)
            for (auto& [slot, name] : slotsInUse(store))
                names.push_back(name);
        store.setItems("LB_WeaponNames", std::move(names));
    });
    for (int slot = 1; slot <= kWeaponSlots; ++slot)
        store.onClick(slotName("led_Weapon", slot), [&store, slot](Setting& s) {
            auto names = store.items("LB_WeaponNames");
            const std::string name = normaliseWeaponName(store.text(slotName("edtWeapon", slot)));
            if (s.on())
                names.push_back(name);
            else if (auto it = std::find(names.begin(), names.end(), name); it != names.end())
                names.erase(it);
            store.setItems("LB_WeaponNames", std::move(names));
        });
}

void addWeaponStep(Store& store, int slot)
{
    const std::string holdText = store.text(slotName("edtMs", slot));
    const int hold = toInt(holdText);
    const std::string& vertical = store.text(slotName("edtVertical", slot));
    const std::string& horizontal = store.text(horizontalField(slot));
    auto lines = store.lines(weaponSlotSetting(slot));
    if (hold > 0) {
        // Later steps override earlier ones in the same cycle, so steps with
        // growing hold times strengthen the pull the longer fire is held.
        lines.push_back("if(get_ptime(" + store.text("CurvyEdit1") + ") >= " + holdText + ")   ");
        lines.push_back("{");
        lines.push_back("   AR_5W_Vertical   = " + vertical + "; ");
        lines.push_back("   AR_5W_Horizontal = " + horizontal + "; ");
        lines.push_back("}");
    } else {
        lines.push_back("AR_5W_Vertical   = " + vertical + "; ");
        lines.push_back("AR_5W_Horizontal = " + horizontal + "; ");
        lines.push_back("   ");
    }
    store.setItems(weaponSlotSetting(slot), std::move(lines));
}

} // namespace brackwell

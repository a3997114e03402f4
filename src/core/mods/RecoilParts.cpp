/*
 * Writes the script pieces that recoil mods share: the stick combo, the tests that start and stop
 * it, the d-pad edits of its strengths, and the switch between two weapon profiles. The callers'
 * names, numbers and labels are pasted into the templates as text, so they must fit the script at
 * that spot. The pieces lean on one another in the script: the run tests need the combo, and the
 * weapon switching calls the function that writeProfileNotice writes.
 */
#include "mods/RecoilParts.h"

#include "writer/CheckedSettings.h"

namespace brackwell::recoil {

// The vertical strength plus 10, or 10 while the strength is empty; the sum
// must stay a number of the device.
std::string releaseLimit(const Store& store, std::string_view setting)
{
    if (store.text(setting).empty())
        return "10";
    // Strength 25 gives "35". The upper bound passed to the check is lowered by 10, so the largest
    // accepted strength, 2147483637, still sums to 2147483647.
    return std::to_string(checkedNumber(store, setting, -2147483648LL, 2147483647LL - 10) + 10);
}

// Declares the two variables along with the combo, so a second call with the same names would
// declare them twice. Each axis adds its strength to the player's own stick value and is capped at
// 100: stick 90 plus 25 makes 115 and is sent as 100.
void writeStickCombo(ScriptContext& ctx, const StickCombo& c)
{
    // No wait: one run overrides the stick for one cycle.
    ctx.emit(R"(
        int @v;
        int @h;
        //---------------------------------//
        combo @combo {
            @v = get_ival(RY) + @addV;
            if(@v > 100) @v = 100;
            set_val(RY, @v);
            @h = get_ival(RX) + @addH;
            if(@h > 100) @h = 100;
            set_val(RX, @h);
        }
    )", {{"@combo", c.combo}, {"@v", c.vertical}, {"@h", c.horizontal}, {"@addV", c.addV}, {"@addH", c.addH}});
}

// The release test stands after the run test, so in a cycle where both hold the stop has the last
// word. Either axis can trigger it, in both directions: with a limit of 35, a deflection of 36 or
// -36 stops the combo and 35 does not.
void writeRunAndRelease(ScriptContext& ctx, const char* combo, const char* release)
{
    ctx.emitIndented(4, R"(
        if( get_ival(ADS_BTN) && get_ival(FIRE_BTN )) {
            combo_run(@combo);
        }

        if( abs(get_ival(RY)) > @release || abs(get_ival(RX)) > @release) {
            combo_stop (@combo);
        }
    )", {{"@combo", combo}, {"@release", release}});
}

// Steps count presses, not holding time: one press changes a strength by 1. The d-pad and PS are
// zeroed outside the press tests, so they stay withheld for as long as the edit button is held.
// Saving starts the combo MESSAGE, which the script has to define.
void writeStrengthEdit(ScriptContext& ctx, const char* editList, const char* vertical, const char* horizontal)
{
    // The steps are not held within the menu's range.
    ctx.emitIndented(4, R"(
        if(get_ival(@edit)){
            if(event_press(PS4_UP)){
                @vertical += 1;
            }
            if(event_press(PS4_DOWN)) {
                @vertical -= 1;
            }
            set_val(PS4_UP,0); set_val(PS4_DOWN,0);
            if(event_press(PS4_LEFT)){
                @horizontal -= 1;
            }
            if(event_press(PS4_RIGHT)) {
                @horizontal +=  1;
            }
            set_val(PS4_LEFT,0); set_val(PS4_RIGHT,0);
            //===========================================
            //               SAVE ANTI RECOIL
            //===========================================
            if(event_press(PS4_PS)){
                combo_run(MESSAGE);
            }
            set_val(PS4_PS,0);
        }
    )", {{"@edit", ctx.button(editList)}, {"@vertical", vertical}, {"@horizontal", horizontal}});
}

// Tests no hold button of its own, so the surrounding block decides when editing is active. The
// value changes before it is displayed, so the screen shows the new number. The label's size is
// taken minus 1 to leave its terminator out of the centring.
void writeProfileEdit(ScriptContext& ctx, const char* vertical, const char* verticalLabel, const char* horizontal,
                      const char* horizontalLabel)
{
    // The D-pad still reaches the console.
    ctx.emitIndented(8, R"(
        if(event_press(XB1_UP)){
            @vertical +=1;
            on_the_fly_display(center_x(sizeof(@VLABEL)- 1,OLED_FONT_MEDIUM_WIDTH),@VLABEL[0],@vertical);
        }
        if(event_press(XB1_DOWN)){
            @vertical -=1;
            on_the_fly_display(center_x(sizeof(@VLABEL)- 1,OLED_FONT_MEDIUM_WIDTH),@VLABEL[0],@vertical);
        }
        if(event_press(XB1_LEFT)){
            @horizontal     -=1;
            on_the_fly_display(center_x(sizeof(@HLABEL)- 1,OLED_FONT_MEDIUM_WIDTH),@HLABEL[0],@horizontal);
        }
        if(event_press(XB1_RIGHT)){
            @horizontal     +=1;
            on_the_fly_display(center_x(sizeof(@HLABEL)- 1,OLED_FONT_MEDIUM_WIDTH),@HLABEL[0],@horizontal);
        }
    )", {{"@vertical", vertical}, {"@VLABEL", verticalLabel}, {"@horizontal", horizontal}, {"@HLABEL", horizontalLabel}});
}

// The same two tests as writeRunAndRelease in the opposite order: here the run request comes last,
// so while aiming and firing it follows the stop even with the stick beyond the limit.
void writeReleaseAndRun(ScriptContext& ctx, const char* combo, const char* release)
{
    ctx.emitIndented(4, R"(
        if( abs(get_ival(RX)) > @release || abs(get_ival(RY)) > @release) {
            combo_stop (@combo);
        }
        if( get_ival(ADS_BTN) && get_ival(FIRE_BTN)) {
            combo_run(@combo);
        }
    )", {{"@combo", combo}, {"@release", release}});
}

// Picks the motor for a notice from the current rumble. Equal values, including both at 100, are
// settled first and give A. Next, a motor already at 100 yields to the other: A 100 and B 40 gives
// B. Otherwise the stronger one is taken: A 30 and B 70 gives B.
void writeRumbleToUse(ScriptContext& ctx)
{
    ctx.emit(R"(
        function RumbleToUse() {
            if(get_rumble(RUMBLE_A) == get_rumble(RUMBLE_B))
                return RUMBLE_A;
            else if(get_rumble(RUMBLE_A) == 100)
                return RUMBLE_B;
            else if(get_rumble(RUMBLE_B) == 100)
                return RUMBLE_A;
            else if(get_rumble(RUMBLE_A) > get_rumble(RUMBLE_B))
                return RUMBLE_A;
            else if(get_rumble(RUMBLE_B) > get_rumble(RUMBLE_A))
                return RUMBLE_B;
            return 0;
        }
    )");
}

// The gap text lands directly behind "- 1" in the secondary label's x position, so it must be
// empty, blank or continue that expression, such as " + 4".
void writeProfileNotice(ScriptContext& ctx, const char* primaryLabel, const char* secondaryLabel,
                        const char* secondaryGap)
{
    // While the menu is closed: the active weapon's label, "ON", for 1.5 s.
    ctx.emit(R"(
        function display_ar_profile(){
            if(!ModMenu && !ModEdit ){
                cls_oled(0);
                if(primary_weapon)
                    print(sizeof(@primary)- 1 ,3,OLED_FONT_MEDIUM,OLED_WHITE,@primary[0]);
                else
                    print(sizeof(@secondary)- 1@gap,3,OLED_FONT_MEDIUM,OLED_WHITE,@secondary[0]);
                print(center_x(sizeof(ON)- 1, OLED_FONT_LARGE_WIDTH),37,OLED_FONT_LARGE,OLED_WHITE, ON[0]);
                time_to_clear_screen = 1500;
            }
        }
    )", {{"@primary", primaryLabel}, {"@secondary", secondaryLabel}, {"@gap", secondaryGap}});
}

// The opening text must leave one brace open, because the template closes it after the flag's
// block. That block comes first, so a flip already counts for the switching below it in the same
// cycle. Automatic switching flips the profile before the display call, so the label shown is the
// new one: from primary, a press selects secondary and notifies with the second switch value. The
// re-sync takes only a first value since it ends on primary.
void writeWeaponSwitching(ScriptContext& ctx, const WeaponSwitching& w)
{
    // Manually (2): hold SHARE and press triangle or circle. Automatically
    // (1): every press of the weapon switch flips the profile and still
    // reaches the console, so the script follows the game; with the touch
    // pad or VIEW held the press re-syncs to the primary weapon instead.
    ctx.emit(R"(
        @opening
            if(get_ival(@hold) && event_press(@press) ) {
                @flag = !@flag;
                set_rumble_tipe(@flag);
                display_MOD_status(@flag,sizeof(@id)- 1,@id[0]);
                set_val(@press,0);
            }
        }
        if(@toggle && @flag){
            if(@toggle == 2){
                if(get_ival(PS4_SHARE)){
                    if(event_press(PS4_TRIANGLE)){
                        primary_weapon = TRUE;
                        set_profile_notify(@manual1, RUMBLE_A);
                        display_ar_profile();
                    }
                    set_val(PS4_TRIANGLE,0);
                }
                if(get_ival(PS4_SHARE)){
                    if(event_press(PS4_CIRCLE)){
                        primary_weapon = FALSE;
                        set_profile_notify(@manual2, RUMBLE_A);
                        display_ar_profile();
                    }
                    set_val(PS4_CIRCLE,0);
                }
            }
            if(@toggle == 1){
                if(get_ival(PS4_TOUCH) || get_ival(XB1_VIEW)){
                    if(event_press(SWITCHWEAPON_BTN)){
                        primary_weapon = TRUE;
                        set_profile_notify(@resync1, RUMBLE_A);
                        display_ar_profile();
                    }
                    set_val(SWITCHWEAPON_BTN,0);
                }
                else if(event_press(SWITCHWEAPON_BTN)){
                    primary_weapon = !primary_weapon;
                    display_ar_profile();
                    if(primary_weapon)
                        set_profile_notify(@switch1, RUMBLE_A);
                    else
                        set_profile_notify(@switch2, RUMBLE_A);
                }
            }
            //--- end of Anti Recoil Profiles Switch
        }
    )", {{"@opening", w.opening}, {"@toggle", w.toggle}, {"@flag", w.flag}, {"@id", w.menuId},
         {"@hold", ctx.button(w.holdList)}, {"@press", ctx.button(w.pressList)},
         {"@manual1", w.manualFirst}, {"@manual2", w.manualSecond}, {"@resync1", w.resyncFirst},
         {"@switch1", w.switchFirst}, {"@switch2", w.switchSecond}});
}

} // namespace brackwell::recoil

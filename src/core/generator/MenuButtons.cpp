/*
 * Writes the script's table of menu buttons, the function that closes an idle menu, and the
 * function that shows a mod's ON or OFF message. The main block calls CheckIfBtnIsPressed while
 * the menu or the editor is open and MenuTimeOut is not zero.
 */
#include "writer/Blocks.h"
#include "generator/MenuText.h"

// The menu buttons with the time-out check, and the status message that the
// mods' in-game switches show.
namespace brackwell {

void writeMenuButtons(ScriptContext& ctx)
{
    // Takes the button placeholders the other menu writers use and adds the time-out, so one emit
    // call can fill in both.
    Vars withTimeOut = menuButtons(ctx);
    withTimeOut["@timeOut"] = ctx.text("edtTimeOut");
    // The order of the table matters, as the loop goes through entries 0 to 6 by index. The
    // countdown sits inside that loop, so one call without a press takes up to seven steps: a
    // time-out of 700 lasts 100 calls.
    ctx.emit(R"(
        const uint8 MenuButtons [] = {
          @stateBack , //0. Up
          @stateForward , //1. Down
          @previous , //2. go back
          @next , //3. go forward
          @enterEdit , //4. enter in Edit Menu
          @exit , //5. exit  Menu
          @open , //5. enter in  Menu
          @ads     //6. hold ADS
        };//--- End Menu Buttons

        int menu_btn_indx;
        int MenuTimeOut;
        define menu_time_active = @timeOut;
        function CheckIfBtnIsPressed (){
            for(menu_btn_indx = 0; menu_btn_indx < 7; menu_btn_indx++){
                if(event_press(MenuButtons[menu_btn_indx]) ){
                    MenuTimeOut = menu_time_active;
                }
                if(MenuTimeOut){
                    MenuTimeOut -=1;
                    if(MenuTimeOut <= 0 ){
                        ModMenu = FALSE;
                        ModEdit = FALSE;
                        display_EDIT  = FALSE;
                        display_black = TRUE;
                    }
                }
            }
        }

        function display_MOD_status(f_val,f_size,f_label){
            if(!ModMenu && !ModEdit){
                // Clear OLED Screen
                cls_oled(0); // will clear oled
                print(f_size, 3, OLED_FONT_MEDIUM ,OLED_WHITE, f_label);
                if( f_val ){
                    print(center_x(sizeof(ON)  - 1, OLED_FONT_LARGE_WIDTH),37,OLED_FONT_LARGE,OLED_WHITE, ON[0]);//MOD is ON
                }
                else{
                    print(center_x(sizeof(OFF)  - 1, OLED_FONT_LARGE_WIDTH),37,OLED_FONT_LARGE,OLED_WHITE, OFF[0]);// MOD is OFF
                }
                time_to_clear_screen = 1500;
            }
        }
    )",
             withTimeOut);
    ctx.out.line("");
}

} // namespace brackwell

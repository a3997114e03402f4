/*
 * Writes the part of the main block that runs the on-device menu, and the state variables and
 * speed function it relies on. The pieces talk to each other only through script variables: the
 * input pieces set flags such as refresh_OLED and display_EDIT, and the page pieces draw when they
 * find them set. Drawing stands before input in the script, so a press shows on the screen one
 * pass later. Two buttons are refused here at generation time, because their presses would collide
 * with the kill switch or with the menu itself.
 */
#include "base/Errors.h"
#include "description/ConsoleTables.h"
#include "description/FieldForm.h"
#include "generator/MenuText.h"
#include "writer/Blocks.h"

#include <algorithm>

// The on-screen menu in the main block: kill switch, pages, title, screen
// saver, opening and the input of the menu and the value editor.
namespace brackwell {

namespace {

// Leaves the brace of if(EntireScript_OnOff) open, and writeMainBlock closes it after the mods.
// The ADS and SHARE test and the message countdown stand before that brace, so they still run
// while the script is off; inside it, the script could never be switched on again. The speed is
// set to default at the moment of switching off, because the line that does it for the menu sits
// inside the brace.
void writeKillSwitch(ScriptContext& ctx)
{
    ctx.emit(R"(
        if(get_ival(ADS_BTN)){
            if(event_press(PS4_SHARE)){
                EntireScript_OnOff    = !EntireScript_OnOff;
                blinck(EntireScript_OnOff);
                cls_oled(0);
                draw_rectangle();
                //display_mod(f_idx, f_string, mod_name, f_toggle, f_option)
                display_mod( center_x(sizeof(SCRIPT_ONOFF)- 1, OLED_FONT_MEDIUM_WIDTH) ,SCRIPT_ONOFF [0],EntireScript_OnOff ,1);
                show_mesage_time = 2000;
                //--- Set Virtual Machine Speed to Default if script is OFF
                if(!EntireScript_OnOff) set_Virtual_Machine_Speed(VM_Default);
            }
        }
        if(show_mesage_time){
            show_mesage_time -= get_rtime();
            if(show_mesage_time <= 0) {
                cls_oled(0);
            }
        }
        @equals60
        // KILL SWITCH FOR ENTIRE SCRIPT
        @equals60
        if(EntireScript_OnOff){
        //--- Set Virtual Machine Speed to Default for MENU
        if(ModEdit || ModMenu) set_Virtual_Machine_Speed(VM_Default);
    )",
             {{"@equals60", "//" + std::string(60, '=')}});
}

// adjust_variable_idx is used as an array that starts at its own place: element 0 is the index
// itself, and index + 1 reaches the adjustable variables declared after it. With the index at 0
// the first of them is shown and changed. The 17 and 12 are the lengths of NO_EDIT_VAR1 and
// NO_EDIT_VAR2, so they must change along with those texts.
void writeEditorPage(ScriptContext& ctx)
{
    ctx.emit(R"(
        if(display_EDIT){
            // Clear OLED screen
            cls_oled(0);
            // display_edit(f_idx, f_string, f_print, f_val)
            if(EditVal[ modName_idx ] == 0 ){
                //--- print label
                line_oled(1,45,127,45,1,0);
                print( center_x( 17, OLED_FONT_SMALL_WIDTH ), 20, OLED_FONT_SMALL, 1, NO_EDIT_VAR1[0] );
                print( center_x( 12, OLED_FONT_SMALL_WIDTH ), 33, OLED_FONT_SMALL, 1, NO_EDIT_VAR2[0] );
            }
            else {//----  ELSE BEGIN --------------
                display_edit( adjust_variable_idx [adjust_variable_idx + 1]);
                adjust_variable_idx [adjust_variable_idx + 1] = edit_val(adjust_variable_idx [adjust_variable_idx + 1] );
            }//--- ELSE END   -----------
        }//  end of display edit
    )");
}

// Each mod name is a string constant of its own with its own sizeof, so the page needs one if line
// per mod, not an indexed lookup. The number i is the row's position in the registry, the same one
// by which Options and the other menu arrays are indexed. Clearing refresh_OLED at the end stops
// the drawing once the menu is closed; while it is open, writeMenuInput sets the flag again on
// each pass.
void writeMenuPage(ScriptContext& ctx)
{
    ctx.emit(R"(
        if(refresh_OLED)
        {
            // Clear OLED screen
            cls_oled(0);
            // Draw Rectangle
            draw_rectangle();
            // Display Mod Name and togle status  : ON/OFF
    )");
    const std::string& fontWidth = ctx.text("edtFontWith");
    const auto& mods = ctx.registry.mods;
    for (size_t i = 0; i < mods.size(); ++i)
        ctx.out.line("    if(modName_idx == " + std::to_string(i) + ")display_mod( center_x(sizeof(" + mods[i].menuId +
                     ")- 1, " + fontWidth + ") ," + mods[i].menuId + "[0]," + mods[i].toggle +
                     ",Options[ modName_idx ]);");
    ctx.emit(R"(
            refresh_OLED = FALSE;
        }
    )");
}

// display_title starts as TRUE, so the start screen is drawn on the first pass and then hands over
// to display_black. From there count_black adds up the elapsed time until TimeToShowIntroPicture
// is reached and the screen goes dark. The block is written in two halves because writeStartScreen
// puts its own lines between them.
void writeTitleAndScreenSaver(ScriptContext& ctx)
{
    ctx.emit(R"(
        if(display_title){
            // clear OLED screen
    )");
    writeStartScreen(ctx);
    ctx.emit(R"(
            // screen saver
            ModMenu = FALSE;
            display_title = FALSE;
            display_black = TRUE;
        }
        //-----------------------------
        // Screen saver (OLED off)
        if(display_black )
        {
            count_black += get_rtime();
            if(count_black >= TimeToShowIntroPicture)
            {
                cls_oled(0);
                count_black = 0;
                display_black = FALSE;
            }
        }
    )");
}

// Leaving the editor reacts to the release of the exit button, while the menu reacts to its press.
// The menu input follows in the same pass with ModMenu already TRUE, so a press here would close
// the menu as well. The value index stops at both ends of the mod's OptRange row and does not
// wrap: with { 3 , 5 }, going forward from 5 stays at 5.
void writeEditorInput(ScriptContext& ctx)
{
    ctx.emit(R"(
        @slashes57
        // MENU EDIT VALUES
        if(ModEdit){
            block_all_inputs();
            if(MenuTimeOut){
                CheckIfBtnIsPressed();
            }
            //--- Exit from EDIT MENU
            if(event_release(@exit)){
                ModEdit      = FALSE;
                display_EDIT = FALSE;
                ModMenu      = TRUE;
                refresh_OLED = TRUE;   // display MODS
            }
            @slashes80
            //  GO FORWARD
            if(!get_ival(ADS_BTN) && event_press(@next)){
                adjust_variable_idx ++;
                if(adjust_variable_idx > OptRange[ modName_idx ][ 1 ])  adjust_variable_idx = OptRange[ modName_idx ][ 1 ];
                refresh_OLED = FALSE;
                display_EDIT = TRUE;
            }
            @slashes79
            //  GO BACK
            if(!get_ival(ADS_BTN) && event_press(@previous)){
                adjust_variable_idx --;
                if(adjust_variable_idx < OptRange[ modName_idx ][ 0 ]) adjust_variable_idx = OptRange[ modName_idx ][ 0 ];
                refresh_OLED = FALSE;
                display_EDIT = TRUE;
            }
            @slashes55
            if(MenuTimeOut){
                CheckIfBtnIsPressed();
            }
        }// end of EDIT MENU
    )",
             withSlashes({57, 80, 79, 55}, menuButtons(ctx)));
}

// ADS held with SHARE switches the whole script, its menu with it, on or
// off: neither ADS nor the button that opens the menu may be SHARE.
void refuseShare(const ScriptContext& ctx, const char* list, const std::string& why)
{
    // The kill switch is written with the fixed name PS4_SHARE, so the choice is compared by its
    // position in the PS4 table and not by the name that ctx.button returns.
    const auto& ps4 = consoleTable(Console::PS4);
    const Setting& s = ctx.store.at(list);
    if (s.index() != std::find(ps4.begin(), ps4.end(), "PS4_SHARE") - ps4.begin())
        return;
    throw SettingRefused(s.name(), "The button " + controlPlace(s.def()) + " is " + ctx.button(s.name()) +
                                       ", which with ADS held switches the whole script off: " + why +
                                       ". Choose another button and generate again.");
}

// The buttons that act at once in the menu while ADS is held: the button
// that opens the menu must differ from them, or opening the menu would close
// it again, open the editor, or switch the first mod in the same moment.
void refuseOpeningButtonInUse(const ScriptContext& ctx)
{
    refuseShare(ctx, "LMDListComboBox24", "the menu would go off as it opens");
    const Setting& open = ctx.store.at("LMDListComboBox24");
    // The comparison uses the button names as they go into the script, so two controls collide
    // exactly when they would write the same name. The first match stops the generation.
    for (const char* other : {"LMDListComboBox23", "LMDListComboBox25", "LMDListComboBox19", "LMDListComboBox22"}) {
        if (ctx.button(other) != ctx.button(open.name()))
            continue;
        throw SettingRefused(open.name(), "The button " + controlPlace(open.def()) + " is " + ctx.button(other) +
                                              ", as is \"" + ctx.store.at(other).def().caption +
                                              "\": pressed to open the menu, it would act in the menu at once. "
                                              "Choose another button for one of them and generate again.");
    }
}

// The menu input comes later in the same pass and already sees ModMenu as TRUE, so it gets the
// very press that opened the menu. That is why the opening button is checked against the menu's
// own buttons. The keyboard form opens the menu by a key and skips that check. Both forms leave a
// brace open that the shared text below closes.
void writeOpening(ScriptContext& ctx)
{
    // Needed in both forms, since the kill switch is written whichever way the menu opens.
    refuseShare(ctx, "LMDListComboBox2", "every aim would switch the script, and its menu, on or off");
    ctx.out.line(slashes(57));
    ctx.out.line("// EDIT MENU ON/OFF");
    // The two switches form a group, so exactly one is on; the controller
    // form is the design default.
    if (ctx.store.isOn("led_Kb"))
        ctx.out.line("if(get_keyboard(" + ctx.button("KeyboardBtn_2") + ")){");
    else {
        refuseOpeningButtonInUse(ctx);
        ctx.emit("if(get_ival(ADS_BTN) && event_press(@open)){", menuButtons(ctx));
    }
    ctx.emit(R"(
            ModMenu = TRUE;
            // toggle EditMenu ON/OFF
            modName_idx  = 0;
            refresh_OLED = TRUE;   // display Title
            display_EDIT = FALSE;
            MenuTimeOut  = menu_time_active;
        }
    )");
}

// MAX_MODS_COUNT holds the last index, not the number of mods: with five mods it is 4, so going
// forward from 4 wraps to 0 and going back from 0 wraps to 4. modName_idx[modName_idx + 1] reaches
// the toggle of the chosen mod among those declared after modName_idx. Entering the editor sets
// the value index to the start of the mod's OptRange row, so that it never begins in another mod's
// values. Clearing display_black keeps the screen saver from blanking an open menu.
void writeMenuInput(ScriptContext& ctx)
{
    ctx.emit(R"(
        @slashes57
        // MENU SYSTEM
        if(ModMenu){
            block_all_inputs();
            //--- Exit from MENU
            if(event_press(@exit)){
                ModMenu = FALSE;
                ModEdit = FALSE;
                combo_run(MESSAGE);
            }
            //--- Enter in EDIT MENU
            if(event_press(@enterEdit)){
                ModMenu             = FALSE;
                adjust_variable_idx = OptRange[ modName_idx ][ 0 ];
                ModEdit             = TRUE;
                display_EDIT        = TRUE;
            }
            //Display MOD NAME and togle status
            // Switch MODs
            if( !get_ival(ADS_BTN) && event_press(@next)){
                modName_idx ++;
                if(modName_idx > MAX_MODS_COUNT) modName_idx = 0;
                @slashes38
                blinck( modName_idx[modName_idx + 1]);
                @slashes38
            }
            if(!get_ival(ADS_BTN) && event_press(@previous)){
                modName_idx --;
                if(modName_idx < 0) modName_idx = MAX_MODS_COUNT;
                @slashes38
                blinck( modName_idx[modName_idx + 1]);
                @slashes38
            }
            @slashes26
            // screen saver
            display_black = FALSE;
            display_title = FALSE;
            @slashes30
            // display mod name and Toggle ON/OFF | Scroll Options
            if(!get_ival(ADS_BTN) ){
                if(event_press(@stateBack)){ //   go back
                    modName_idx[modName_idx + 1] = f_go_back( modName_idx[modName_idx + 1] );
                }// go back
                if(event_press(@stateForward)){//   go forward
                    modName_idx[modName_idx + 1] = f_go_forward( modName_idx[modName_idx + 1] );
                }// go forward
            }
            refresh_OLED = TRUE;
            set_val(@stateBack,0);
            set_val(@stateForward,0);
            set_val(@previous,0);
            set_val(@next,0);
            if(MenuTimeOut){
                CheckIfBtnIsPressed();
            }
        }
        @slashes61
        ///    END OF MENU  /////////////////////////////////////////
        @slashes61
    )",
             withSlashes({57, 38, 26, 30, 61}, menuButtons(ctx)));
}

} // namespace

void writeMenuRuntime(ScriptContext& ctx)
{
    ctx.out.line(slashes(41));
    // Stands outside the kill switch, so it runs on each pass even while the script is off, and
    // before the first line that asks for ADS_BTN.
    if (ctx.selected(81))
        ctx.out.line("Run_Button_Configs();");
    writeKillSwitch(ctx);
    writeEditorPage(ctx);
    writeMenuPage(ctx);
    writeTitleAndScreenSaver(ctx);
    writeEditorInput(ctx);
    writeOpening(ctx);
    writeMenuInput(ctx);
}

// Written inside the ModEdit/ModMenu test of writeMainBlock, so the combo is not started while the
// menu or the editor is open.
void writeLightIndicationStart(ScriptContext& ctx)
{
    ctx.out.line("//--- LED COLOR INDICATION");
    ctx.out.line("combo_run(Blink_MOD_ON);");
}

// Counts down the time that display_MOD_status sets to 1500. A new message during the countdown
// sets it afresh, so the latest message gets its full time.
void writeScreenClearing(ScriptContext& ctx)
{
    ctx.emit(R"(
        //--- CLEAR OLED SCREEN after message
        if(time_to_clear_screen){
            time_to_clear_screen -= get_rtime();
            if(time_to_clear_screen <= 0 ){
                QT_MESSAGE_TIMEOUT();
            }
        }
    )");
}

// VM_Default is a step number, not a time: steps 0 to 5 stand for 10, 8, 6, 4, 2 and 1 ms. Another
// number matches no branch and leaves the speed as it was.
void writeVmSpeedFunction(ScriptContext& ctx)
{
    ctx.emit(R"(
        //-- VM Speed
        define VM_Default = 0;
        function set_Virtual_Machine_Speed (f_speed){
            if     (f_speed == 0) vm_tctrl(-0);//10 ms Default
            else if(f_speed == 1) vm_tctrl(-2);// 8 ms
            else if(f_speed == 2) vm_tctrl(-4);// 6 ms
            else if(f_speed == 3) vm_tctrl(-6);// 4 ms
            else if(f_speed == 4) vm_tctrl(-8);// 2 ms
            else if(f_speed == 5) vm_tctrl(-9);// 1 ms
        }
    )");
}

// The start values decide the first pass: display_title brings up the start screen, and
// EntireScript_OnOff lets the code behind the kill switch run from the beginning.
void writeMenuStateVariables(ScriptContext& ctx)
{
    ctx.emit(R"(
        // Refresh OLED
        int display_title = TRUE;
        int display_black;
        int refresh_OLED;
        int ModMenu;
        int ModEdit;
        int display_EDIT;
        int EntireScript_OnOff = TRUE;// Kill Swith For Entire Script
        int show_mesage_time;
        @slashes38
        @slashes39
        int count_black;
        int need_to_be_save;
        int BlinckColor = 3;
        int Col_ind;
    )",
             withSlashes({38, 39}));
}

} // namespace brackwell

/*
 * Emits fixed blocks of script text through ctx; only the slash rule in the last block is filled
 * in. The blocks lean on each other inside the finished script: LED_BLINK calls colourled and uses
 * the colour names that writeColourBlock defines, and on_the_fly_display sets a timer variable
 * that writeSupportFunctions declares. The notifications share rumble_tipe and LED_OnOff, which a
 * caller sets before it starts a combo. Renaming a script variable here therefore means checking
 * the other writers too.
 */
#include "writer/Blocks.h"
#include "generator/MenuText.h"

// Functions and combos that every script carries for the mods' messages:
// time-outs, light and rumble notifications, the colour data and the texts
// of the save confirmation.
namespace brackwell {

namespace {

// The title is written as it stands, so it must bring its own "//"; without it the banner's text
// would be read as script code.
void equalsBanner(ScriptContext& ctx, const char* title, int width = 47)
{
    const std::string separator = "//" + std::string(static_cast<size_t>(width), '=');
    ctx.out.line(separator);
    ctx.out.line(title);
    ctx.out.line(separator);
}

} // namespace

void writeSupportFunctions(ScriptContext& ctx)
{
    // EXIT is what save_toggles starts last: the screen stays for exit_wait (1500 ms), then it is
    // cleared and the menu, edit and title flags drop together. The flags are not declared in this
    // block, so the script must declare them elsewhere.
    ctx.emit(R"(
        int primary_weapon = TRUE;
        int message_timeout;
        int time_to_clear_screen;
        function QT_MESSAGE_TIMEOUT (){
            // Clear OLED Screen
            cls_oled(0); // will clear oled
            display_title  = FALSE;
        }
        int exit_wait = 1500;
        combo EXIT {
            wait(exit_wait);
            cls_oled(0);
            ModMenu = FALSE;
            ModEdit = FALSE;
            display_EDIT = FALSE;
            display_title = FALSE;
        }
        int LED_OnOff;
        int rumble_tipe = RUMBLE_A;
    )");
    equalsBanner(ctx, "//            LED BLINK");
    // Two flashes of 200 ms, each followed by 100 ms dark, 600 ms in all. The combo reads
    // LED_OnOff as it runs and leaves the light at ColorOFF, not at the colour it had before.
    ctx.emit(R"(
        combo LED_BLINK {
            colourled(LED_OnOff);
            wait(200);
            colourled(ColorOFF);
            wait(100);
            colourled(LED_OnOff);
            wait(200);
            colourled(ColorOFF);
            wait(100);
        }
    )");
    equalsBanner(ctx, "//            PROFILE VIBRATE 1 , 2 ,3");
    // As many pulses as the profile's number, up to three. Profile 2 passes ">= 1" and "> 1" but
    // not "> 2", so it gives two. The waits are outside the conditions, so the combo lasts 1100 ms
    // for every profile. set_profile_notify overwrites rumble_tipe, and a later vibrate uses that
    // motor until it is set again.
    ctx.emit(R"(
        int profile_numbr;
        combo PROFILES_VIBRATE_NOTIFY {
            if(profile_numbr >= 1) set_rumble(rumble_tipe, 100);
            wait(300);
            reset_rumble();
            wait(100);
            if(profile_numbr > 1)set_rumble(rumble_tipe, 100);
            wait(300);
            reset_rumble();
            wait(100);
            if(profile_numbr > 2)set_rumble(rumble_tipe, 100);
            wait(300);
            reset_rumble();
        }
        define PRIMARY_Profile   = 1;
        define SECONDARY_Profile = 2;
        function set_profile_notify(f_profile,rumbl_type){
            profile_numbr = f_profile;
            rumble_tipe   = rumbl_type;
            combo_run(PROFILES_VIBRATE_NOTIFY);
        }
    )");
    equalsBanner(ctx, "//                 VIBRATE SETUP");
    // Two pulses of 300 ms with 100 ms between them, on the motor that rumble_tipe names at that
    // moment.
    ctx.emit(R"(
        combo vibrate {
            set_rumble(rumble_tipe, 100);
            wait(300);
            reset_rumble();
            wait(100);
            set_rumble(rumble_tipe, 100);
            wait(300);
            reset_rumble();
        }
    )");
    equalsBanner(ctx, "//                 RUMBLE_TIPE");
    // Motor and colour are set before the combos start, since both combos read them while running.
    // A nonzero val gives RUMBLE_A with green, 0 gives RUMBLE_B with red.
    ctx.emit(R"(
        function set_rumble_tipe ( val) {
            if( val){ rumble_tipe = RUMBLE_A ; LED_OnOff = Green;}
            else    { rumble_tipe = RUMBLE_B ; LED_OnOff = Red  ;}
            combo_run(vibrate);
            combo_run(LED_BLINK);
        }
    )");
    // double_click counts its timer down itself, by the time of one cycle per call, so it has to
    // be called in every cycle and not only on a press. A press at 0 ms sets 300; a second at 200
    // ms finds about 100 left, returns TRUE and clears the timer, so a third press begins a new
    // pair.
    equalsBanner(ctx, "//             DOUBLE CLICK");
    // The timer stops at 0, so a press long after the first one starts a new
    // double click instead of completing an old one.
    ctx.emit(R"(
        int b_dblclick;
        function double_click (button) {
            if(b_dblclick > 0) b_dblclick -= get_rtime();
            if(event_press(button)){
                if(b_dblclick > 0){
                    b_dblclick = 0;
                    return TRUE;
                }
                b_dblclick = 300;
            }
            return FALSE;
        }
    )");
}

// Each colour is a row of three bytes, one per LED, found at colour * 3. Green is 3, so colourled
// reads offsets 9 to 11, which hold 0,0,2. The defines and the rows must keep the same order, and
// a new colour needs both.
void writeColourBlock(ScriptContext& ctx)
{
    // colourled reads the colours from offset 0: this must stay the script's only data segment.
    ctx.emit(R"(
        define ColorOFF  = 0;
        define Blue      = 1;
        define Red       = 2;
        define Green     = 3;
        define Pink      = 4;
        define SkyBlue   = 5;
        define Yellow    = 6;
        define White     = 7;
        data(
        0,0,0, //0. ColorOFF
        2,0,0, //1. Blue
        0,2,0, //2. Red
        0,0,2, //3. Green
        2,2,0, //4. Pink
        2,0,2, //5. SkyBlue
        0,2,2, //6. Yellow
        2,2,2  //7. White
        ); // end of data segment--------------
        // COLOR LED function
        //-------------------------------------------------------------
        int data_indx;
        function colourled(color) {
            for( data_indx = 0; data_indx < 3; data_indx++ ) {
                set_led(data_indx,duint8 ((color * 3) + data_indx));
            }
        }
    )");
    ctx.out.line("");
}

// f_string is passed to print as the x position and f_print as the text, whatever the names
// suggest. Setting time_to_clear_screen to 2000 restarts the display time with each shown value.
void writeOnTheFlyDisplay(ScriptContext& ctx)
{
    equalsBanner(ctx, "//  DISPLAY EDIT VALUE ON THE FLY", 39);
    ctx.emit(R"(
        function on_the_fly_display (f_string, f_print, f_val){
            cls_oled(0);
            line_oled(1,18,127,18,1,1);
            print(f_string, 0, OLED_FONT_MEDIUM, OLED_WHITE, f_print);
            number_to_string(f_val, find_digits(f_val));
            time_to_clear_screen  = 2000;
        }
    )");
}

// horizontal_center_offset halves what the text leaves free of the 128 pixel width: 8 characters
// of width 7 take 56, so the text starts at 36. The count must leave out the string's closing 0,
// or the text sits half a character too far left. FONT_STATS itself is not declared in this block.
void writeFontDefinesAndExitTexts(ScriptContext& ctx)
{
    ctx.emit(R"(
        define FONT_STATS_INDEX_WIDTH    = 0;
        define FONT_STATS_INDEX_HEIGHT   = 1;
        define FONT_STATS_INDEX_MAXCHARS = 2;
        @slashes64
        function horizontal_center_offset(number_characters, font_size) {
            return (128 - number_characters * FONT_STATS[font_size][FONT_STATS_INDEX_WIDTH]) / 2;
        }
        const string EXIT_TXT1 = "SETTINGS";
        const string EXIT_TXT2 = "WAS SAVED";
    )",
             withSlashes({64}));
}

} // namespace brackwell

/*
 * Turns the stored settings and button choices of the anti-recoil mods into script text. Writers
 * for the main block emit statements that choose or edit strengths and start a combo; their
 * companions emit the variables, combos and functions those statements name. The link between the
 * two is nothing but matching identifiers inside strings, so a rename has to be made on both
 * sides. Stored values become constants or initial values in the text, while menu variables are
 * read when the script runs. Several blocks are opened in one emit and closed in a later one, so
 * the order of calls within a writer is part of the syntax.
 */
#include "mods/AntiRecoil.h"
#include "description/tabs/ModPanels.h"
#include "mods/InGameToggle.h"
#include "mods/RecoilParts.h"

#include "base/Text.h"
#include "store/LightIndication.h"

// The anti-recoil mods: plain (8), three profiles (18), rumble driven (29)
// and primary / secondary weapon (24). They pull the right stick against the
// recoil while the player aims and fires, and stop once the player moves the
// stick past a release limit. The four exclude each other, so names shared
// between them (ANTI_RECOIL, print_QT, ...) are declared once per script.
namespace brackwell {

namespace {

// The press of the in-game toggle still reaches the console.
const QuickToggle kAntiRecoilToggle{"KS_anti_recoil", "ANTIRECOIL", panels::kAntiRecoil.toggle, ToggleForm::PassPress,
    "", "", FlagRule::R3};

// Hold button, press buttons of profiles 1 to 3 and of all profiles off.
constexpr const char* kProfileHold = "LMDListComboBox26";
// The order must match the rows of kChoices in writeRecoilProfiles, because one index picks both
// the button and the strengths. Moving an entry here alone would tie a button to another profile.
constexpr const char* kProfilePress[] = {"LMDListComboBox27", "LMDListComboBox28", "LMDListComboBox29",
                                         "LMDListComboBox30"};
// Held to edit the active profile of mod 18 and, together with PS, to run the MESSAGE combo.
constexpr const char* kProfileEdit = "LMDListComboBox48";

// Both weapons of mod 24 share this edit button; the primary_weapon flag decides whose strengths
// it changes.
constexpr const char* kWeaponRecoilEdit = "LMDListComboBox47";

// Emits the title helper used by the on-screen notices of mods 18 and 24. It writes a whole
// function definition, so it may run only once per script; that holds because those two mods
// exclude each other.
void writePrintQT(ScriptContext& ctx)
{
    ctx.emit(R"(
        function print_QT (f_cheract_size ,  f_label ){
            rect_oled(1,1,127,63,0,1);
            line_oled(1,20,127,20,1,1);
            print( center_x( f_cheract_size , OLED_FONT_MEDIUM_WIDTH)    , 2 , OLED_FONT_MEDIUM , OLED_WHITE, f_label);
        }
    )");
}

// One of the two weapon combos of mod 24; the horizontal result is held
// within -100 and 100, the vertical one only from above.
void writeWeaponCombo(ScriptContext& ctx, const char* combo, const char* v, const char* h, const char* addV,
                      const char* addH)
{
    // The strength is added to the player's own stick value instead of replacing it. With a
    // strength of 25, a stick at 30 gives 55, and one at 90 gives 115, which is cut to 100. A
    // horizontal -90 with -20 gives -110 and is held at -100. The result variables must be
    // declared before this text, as writeWeaponRecoilCombos does.
    ctx.emit(R"(
        combo @combo {
            @v = get_ival(RY) + (@addV );
            if(@v > 100) @v = 100;
            set_val(RY, @v);
            @h = get_ival(RX) + (@addH );
            if(@h >100) @h = 100;
            else if(@h < -100) @h = -100;
            set_val(RX,@h);
        }

    )", {{"@combo", combo}, {"@v", v}, {"@h", h}, {"@addV", addV}, {"@addH", addH}});
}

} // namespace

// ---- Mod 8 -------------------------------------------------------------

void writeAntiRecoil(ScriptContext& ctx)
{
    ctx.emit(R"(
        //===========================================
        //   ANTI RECOIL
        //===========================================
    )");
    // The same toggle descriptor goes to writeFlagDeclaration in writeAntiRecoilRelease, so the
    // flag tested below and the declared one keep the same name.
    writeToggleBlock(ctx, kAntiRecoilToggle);
    // Two switches must agree: the mod's own on/off variable and the flag of the in-game toggle.
    // The brace stays open across the next two calls and is closed by the last line of this
    // writer.
    ctx.out.line("if(antirecoil_onoff && KS_anti_recoil){");
    // The combo name must equal the one given to writeStickCombo, and the limit is the define from
    // writeAntiRecoilRelease.
    recoil::writeRunAndRelease(ctx, "AntiRecoil", "AR_Release");
    // Being inside the same block, the edit works only while both switches are on. It names the
    // two variables the combo reads, so a changed strength takes effect without new script text.
    recoil::writeStrengthEdit(ctx, "LMDListComboBox45", "AR_vertical", "AR_horizontal");
    ctx.out.line("}// end of Anti Recoil");
}

void writeAntiRecoilRelease(ScriptContext& ctx)
{
    // The limit is worked out from the stored vertical strength when the script is written and
    // becomes a define. Editing AR_vertical while the script runs therefore leaves the limit where
    // it was.
    ctx.emit(R"(
        //----------------------------------------
        define AR_Release = @limit;@tab// change this value to set when antirecoil stops working (min: antirecoil value + 10)
    )", {{"@limit", recoil::releaseLimit(ctx.store, "edt_vertical")}, {"@tab", "\t"}});
    writeFlagDeclaration(ctx, kAntiRecoilToggle);
    ctx.out.line("//----------------------------------------");
}

void writeAntiRecoilCombo(ScriptContext& ctx)
{
    // Declared for scripts that read them; the combo uses the menu values.
    ctx.emit(R"(
        int ANTI_RECOIL   = @edt_vertical; 
        int ANTI_RECOIL_H = @edt_horizontal; 
    )", {{"@edt_vertical", ctx.text("edt_vertical")}, {"@edt_horizontal", ctx.text("edt_horizontal")}});
    // anti_recoil and anti_recoil_H differ from the variables declared just above only in case and
    // underscore use, so keep the spelling exact. The last two names are the ones writeAntiRecoil
    // passes to its strength edit.
    recoil::writeStickCombo(ctx, {"AntiRecoil", "anti_recoil", "anti_recoil_H", "AR_vertical", "AR_horizontal"});
}

// ---- Mod 18 ------------------------------------------------------------

void writeRecoilProfiles(ScriptContext& ctx)
{
    // The emitted statements run in a fixed order: choose a profile, edit it and copy its
    // strengths to ANTI_RECOIL and ANTI_RECOIL_H, handle saving, then start the combo. Copying
    // before the start lets the combo work with this cycle's values.
    ctx.emit(R"(
        //===========================================
        //   ANTI RECOIL 3 PROFILES
        //===========================================
        //===========================================
        //   ANTI RECOIL PROFILES
        //===========================================
    )");
    // Choosing a profile switches the mod on; "all off" switches it off. None
    // of these buttons is withheld from the console.
    static const char* const kChoices[][3] = {
        // switch_profiles arguments, vertical, horizontal
        {"1, 0, 0, 1", "VRecoil_1", "HRecoil_1"},
        {"0, 1, 0, 2", "VRecoil_2", "HRecoil_2"},
        {"0, 0, 1, 3", "VRecoil_3", "HRecoil_3"},
        {"0, 0, 0, 4", "0", "0"},
    };
    // For k = 1 this emits a call of switch_profiles (0, 1, 0, 2) and copies VRecoil_2 and
    // HRecoil_2. The last row passes three zeros and 4, which clears the profile flags, switches
    // the mod off and sets both strengths to 0.
    for (int k = 0; k < 4; ++k)
        ctx.emit(R"(
            if( get_ival(@hold) && event_press(@press))  {
                switch_profiles (@args) ;
                ANTI_RECOIL       = @vertical;
                ANTI_RECOIL_H     = @horizontal;
            }
        )", {{"@hold", ctx.button(kProfileHold)}, {"@press", ctx.button(kProfilePress[k])},
             {"@args", kChoices[k][0]}, {"@vertical", kChoices[k][1]}, {"@horizontal", kChoices[k][2]}});

    const std::string edit = ctx.button(kProfileEdit);
    // For k = 2 the names are profile_2_on, VRecoil_2, HRecoil_2, VRECOIL_2 and HRECOIL_2. The
    // last two differ from the strength variables only in case, so mixing up the arguments is easy
    // to overlook.
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        const std::string v = "VRecoil_" + n, h = "HRecoil_" + n, vl = "VRECOIL_" + n, hl = "HRECOIL_" + n;
        // Two blocks are opened here. The inner one, for the held edit button, ends before the
        // strengths are copied, so copying goes on whether or not the player is editing.
        ctx.emit(R"(
            if(@profile && recoil_profiles_onoff){
                if(get_ival(@edit)){
        )", {{"@profile", "profile_" + n + "_on"}, {"@edit", edit}});
        recoil::writeProfileEdit(ctx, v.c_str(), vl.c_str(), h.c_str(), hl.c_str());
        // Every cycle the active profile feeds the combo.
        ctx.emitIndented(4, R"(
            }
            ANTI_RECOIL       = @vertical;
            ANTI_RECOIL_H     = @horizontal;
        )", {{"@vertical", v}, {"@horizontal", h}});
        // Ends the profile's block. While no profile flag is set, none of the three blocks touches
        // ANTI_RECOIL, and it keeps its last value, such as the 0 from the all-off choice.
        ctx.out.line("}");
    }
    // The save step stands outside the recoil_profiles_onoff test, so it also works with all
    // profiles off. Setting PS4_PS to 0 keeps the button from the console for as long as the edit
    // button is held. The last line opens the block that the combo start below belongs to.
    ctx.emit(R"(
        //===========================================
        //   ANTI RECOIL
        //===========================================
        //===========================================
        //               SAVE ANTI RECOIL
        //===========================================
        if(get_ival(@edit)){
            if(event_press(PS4_PS)){
                combo_run(MESSAGE);
            }
            set_val(PS4_PS,0);
        }
        if(recoil_profiles_onoff) {
    )", {{"@edit", edit}});
    recoil::writeReleaseAndRun(ctx, "AntiRecoil3Profiles", "AR_Release");
    ctx.out.line("}");
}

// Emits what the statements of writeRecoilProfiles rely on. Invert changes the sign of the
// vertical strength only: with strength 25 and the stick at 10, the result is 35 when ledDefault
// is on and -15 when it is off. AR_Release comes straight from the stored LMDEdit7 and is not
// derived from the profile strengths.
void writeRecoilProfileFunctions(ScriptContext& ctx)
{
    ctx.emit(R"(
        // ANTI RECOIL VARIABLES
        int ANTI_RECOIL       =  0; //Set this value to compensate for the recoil vertical (0 to 100)
        int ANTI_RECOIL_H     =  0; //Set this value to compensate for the recoil horizontal (-100 to  +100)
        int AR_Release        = @LMDEdit7; // change this value to determine when antirecoil stops working (min: antirecoil value + 10)
        int anti_recoil;
        int antirecoil_h ;
        int profile_1_on ;
        int profile_2_on ;
        int profile_3_on ;
        int Scope_only  = TRUE; // TRUE  Antirecoil  ON with Ads+FIRE - FALSE If Antirecoil Always ON
        int Invert            = @invert; //
        //===========================================
        //   ANTIRECOIL 3 PROFILES
        //===========================================
        combo AntiRecoil3Profiles {
            anti_recoil = get_ival(RY) + (ANTI_RECOIL * Invert);
            if(anti_recoil > 100) anti_recoil = 100;
            set_val(RY, anti_recoil);
            antirecoil_h = get_ival(RX) + (ANTI_RECOIL_H );
            if(antirecoil_h >100) antirecoil_h=100;
            else if(antirecoil_h < -100) antirecoil_h= -100;
            set_val(RX,antirecoil_h);
        }
        const string Profile1 = "Profile 1";
        const string Profile2 = "Profile 2";
        const string Profile3 = "Profile 3";
        const string Profile4 = "ALL PROFLS";
        const string QT_ON = "ON";
        const string QT_OFF = "OFF";
    )", {{"@LMDEdit7", ctx.text("LMDEdit7")}, {"@invert", ctx.store.isOn("ledDefault") ? " 1" : "-1"}});
    // Supplies print_QT, which display_Add_QT below calls for its title.
    writePrintQT(ctx);
    // The fourth argument of switch_profiles picks the notice and also the mod state: 4 means off,
    // anything else on. So (0, 0, 1, 3) switches the mod on, sets only profile_3_on and shows
    // "Profile 3" with ON. OFF starts further left than ON because it is one letter longer.
    ctx.emit(R"(
        function display_Add_QT(togg_number){
            cls_oled(0); // will clear oled
            if(togg_number == 1) {
                print_QT( sizeof(Profile1 ) , Profile1[0] );
                print( 53 ,30 , OLED_FONT_LARGE , OLED_WHITE , QT_ON[0] );
            }
            if(togg_number == 2) {
                print_QT( sizeof(Profile2 ) , Profile2[0] );
                print( 53 ,30 , OLED_FONT_LARGE , OLED_WHITE , QT_ON[0] );
            }
            if(togg_number == 3) {
                print_QT( sizeof(Profile3 ) , Profile3[0] );
                print( 53 ,30 , OLED_FONT_LARGE , OLED_WHITE , QT_ON[0] );
            }
            if(togg_number == 4) {
                print_QT( sizeof(Profile4 ) , Profile4[0] );
                print( 47 ,30 , OLED_FONT_LARGE , OLED_WHITE , QT_OFF[0] );
            }
            time_to_clear_screen = 500;
        }
        function switch_profiles (prf1, prf2, prf3, qt_message){
            if(qt_message == 4 )recoil_profiles_onoff = FALSE;
            else recoil_profiles_onoff = TRUE;
            profile_1_on = prf1; // profile 1 on / off
            profile_2_on = prf2; // profile 2 on / off
            profile_3_on = prf3; // profile 3 on / off
            display_Add_QT ( qt_message );
        }
    )");
}

// Works on the store instead of writing script text. Unless mod 18 and the LED indication are both
// on, the store is left as it is.
void settleProfileColours(Store& store)
{
    if (store.modOn(18) && store.isOn("LED_Indication"))
        giveProfileColourDefaults(store);
}

// ---- Mod 29 ------------------------------------------------------------

void writeRumbleAntiRecoil(ScriptContext& ctx)
{
    ctx.emit(R"(
        //===========================================
        //   Legacy Rumble AR / Polar Rumble AR
        //===========================================
    )");
    // Options 1 and 2 act on the standard stick axes, 3 and 4 on the polar
    // ones; the first of each pair follows Modern Warfare's rumble, the
    // second Cold War's. The statement that reads the stronger motor ends
    // without a semicolon.
    struct Variant {
        const char* heading;
        const char* first;
        const char* second;
        const char* vertical;
        const char* horizontal;
        const char* comment;
    };
    // The axis names also settle the scale, because SmartSens recognises the polar ones and
    // multiplies its result for them. The option numbers of the two rows must stay distinct, so
    // that at most one of the emitted blocks runs in a cycle.
    static const Variant kVariants[] = {
        {"/* ==============================  Normal Rumble AR ==========================*/", "1", "2", "PS4_RY",
         "PS4_RX", "// If Press Fire Trigger , Activate Rumble AR"},
        {"/* =========================== POLAR RUMBLE AR ============================*/", "3", "4", "POLAR_RY",
         "POLAR_RX", "// If Press Fire Btn , Activate Rumble AR"},
    };
    for (const Variant& v : kVariants)
        ctx.emit(R"(
            @heading
            if(RumbleAR_toggle == @first || RumbleAR_toggle == @second)
            {
                if(get_ival(FIRE_BTN) && get_ival(ADS_BTN)) @comment
                {
                    if(!get_rumble(RUMBLE_A) || !get_rumble(RUMBLE_B))
                        SmartSens(VerticalStrength,@V);
                    else
                    {
                        if(RumbleAR_toggle == @first)
                            SmartRumble = get_rumble(RumbleToUse())
                        else if(RumbleAR_toggle == @second)
                            AntirecoilStrength = get_rumble(RUMBLE_A)/2;
                    }
                    if(AntirecoilStrength > 10 && AntirecoilStrength < 90)
                        AntirecoilStrength = VerticalStrength + SmartRumble / 4;
                    if(AntirecoilStrength < 10)
                    {
                        SmartSens(VerticalStrength, @V);
                        SmartSens(HorizontalStrength,@X);
                    }
                    else
                    {
                        SmartSens(AntirecoilStrength,@V);
                        SmartSens(HorizontalStrength,@X);
                    }
                    AntirecoilStrength  = 0; // the next shot starts from the menu value
                    SmartRumble = 0; // and without rumble
                }
            }
        )", {{"@heading", v.heading}, {"@first", v.first}, {"@second", v.second}, {"@V", v.vertical},
             {"@X", v.horizontal}, {"@comment", v.comment}});
}

// SmartSens fits the player's push into the travel the offset leaves free. With an offset of 20, a
// stick at 50 gives 50 * 80 / 100 + 20 = 60, one at 100 stays at 100, and one at -50 gives -60 +
// 20 = -40. A polar axis reads the matching standard axis for this sum and multiplies by 327, so
// 60 becomes 19620 and 100 becomes 32700, still below 32767. The working variables are script
// globals that each call overwrites.
void writeRumbleAntiRecoilFunctions(ScriptContext& ctx)
{
    // The offset variable has a name of its own: "SmartSens" names the function.
    ctx.emit(R"(
        // Variables \\
        int SmartRumble,AntirecoilStrength;
        int SmartSens_side,SmartSens_offset;
        int polar_to_standard;
        int final_val;
        int range_min;
        int range_max;
    )");
    // Provides the RumbleToUse function that the main block passes to get_rumble.
    recoil::writeRumbleToUse(ctx);
    // Adds an offset to one stick axis, scaled by how far the stick is pushed
    // already, and only where the player's own push is weaker.
    ctx.emit(R"(
        function SmartSens(f_val, f_axis) {
            if     (f_axis == POLAR_RX) polar_to_standard = PS4_RX;
            else if(f_axis == POLAR_RY) polar_to_standard = PS4_RY;
            else if(f_axis == POLAR_LX) polar_to_standard = PS4_LX;
            else if(f_axis == POLAR_LY) polar_to_standard = PS4_LY;
            else    polar_to_standard = f_axis;
            if(f_val < 0)
                SmartSens_side = -1;
            else
                SmartSens_side = 1;
            if(SmartSens_side == -1) {
                if(get_ival(f_axis) > 0)
                    SmartSens_offset = ((get_ival(polar_to_standard) * (100 - f_val)) / 100);
                else
                    SmartSens_offset = ((get_ival(polar_to_standard) * (100 + f_val)) / 100);
            }
            else {
                if(get_ival(f_axis) < 0)
                    SmartSens_offset = ((get_ival(polar_to_standard) * (100 + f_val)) / 100);
                else
                    SmartSens_offset = ((get_ival(polar_to_standard) * (100 - f_val)) / 100);
            }
            if(polar_to_standard == f_axis) {
                final_val = f_val + SmartSens_offset;
                range_min = -100;
                range_max = 100;
            }
            else {
                final_val = (f_val + SmartSens_offset) * 327;
                range_min = -32768;
                range_max = 32767;
            }
            if(SmartSens_side == -1 && get_ival(f_axis) >= final_val || SmartSens_side == 1 && get_ival(f_axis) <= final_val)
                set_val(f_axis, clamp(final_val, range_min, range_max));
        }
    )");
}

// ---- Mod 24 ------------------------------------------------------------

void writeWeaponRecoil(ScriptContext& ctx)
{
    ctx.emit(R"(
        //===========================================
        //   ANTI RECOIL PRIMARY / SECONDARY WEAPON MOD24
        //===========================================
    )");
    // AR_Prim_Sec_onoff and KS_AR_Prim_Sec are the flags both weapon blocks below test, so they
    // must be spelled alike here and there. The entries are matched by position.
    recoil::writeWeaponSwitching(ctx, {"if(AR_Prim_Sec_onoff){", "AR_Prim_Sec_onoff", "KS_AR_Prim_Sec", "AR_PRIM_SECOND",
                                       panels::kWeaponRecoilToggle.hold.name,
                                       panels::kWeaponRecoilToggle.press.name, " PRIMARY_Profile", " SECONDARY_Profile",
                                       " PRIMARY_Profile", "PRIMARY_Profile", "SECONDARY_Profile"});
    const std::string edit = ctx.button(kWeaponRecoilEdit);

    // This block and the secondary one test primary_weapon in opposite ways, so no cycle passes
    // through both unless the flag changes in between. The edit part opened here is closed
    // separately, before the combo start.
    ctx.emit(R"(
        //===========================================
        //   ANTI RECOIL PRIMARY WEAPON
        //===========================================
        if(AR_Prim_Sec_onoff  && primary_weapon && KS_AR_Prim_Sec) {
            if(get_ival(@edit)){
    )", {{"@edit", edit}});
    recoil::writeProfileEdit(ctx, "AR_Primary_V", "AR_PRIMARY_V", "AR_Primary_H", "AR_PRIMARY_H");
    // Saving sits inside the weapon block here, so unlike in mod 18 it needs the mod to be on. The
    // zeros keep PS and the D-pad from the console while the player edits.
    ctx.emitIndented(8, R"(
        //--- SAVE AR VALUES
        if(event_press(PS4_PS)){
            combo_run(MESSAGE);
        }
        set_val(PS4_PS,0);
        set_val(PS4_UP,0); set_val(PS4_RIGHT,0); set_val(PS4_DOWN,0);set_val(PS4_LEFT,0);
    )");
    // Closing the edit part first lets the release test and combo start run with or without the
    // edit button, so a new strength can be felt while it is being set.
    ctx.emitIndented(4, "}// get RS");
    recoil::writeReleaseAndRun(ctx, "AntiRecoilPrimary", "AR_Release_Prim");
    ctx.out.line("}");

    ctx.emit(R"(
        //===========================================
        //   ANTI RECOIL SECONDARY WEAPON
        //===========================================
        if(AR_Prim_Sec_onoff  && !primary_weapon && KS_AR_Prim_Sec) {
            if(get_ival(@edit)){
    )", {{"@edit", edit}});
    // AR_Second_V and AR_Second_H are the variables that the ARSecondary combo adds to the stick.
    recoil::writeProfileEdit(ctx, "AR_Second_V", "AR_SECOND_VERTICAL", "AR_Second_H", "AR_SECOND_HORIZONTAL");
    // The D-pad is zeroed before the save test here and after it for the primary weapon; different
    // buttons are involved, so the order makes no difference.
    ctx.emitIndented(8, R"(
        set_val(PS4_UP,0); set_val(PS4_RIGHT,0); set_val(PS4_DOWN,0);set_val(PS4_LEFT,0);
        //--- SAVE AR VALUES
        if(event_press(PS4_PS)){
            combo_run(MESSAGE);
        }
        set_val(PS4_PS,0);
    )");
    ctx.emitIndented(4, "}// get RS");
    recoil::writeReleaseAndRun(ctx, "ARSecondary", "AR_Release_Second");
    ctx.out.line("}");
}

// Emits the declarations and combos the main block of mod 24 names. KS_AR_Prim_Sec starts as TRUE,
// so the in-game flag does not hold the mod back at first. Unlike the limit of mod 8, the 70 does
// not follow the strengths.
void writeWeaponRecoilCombos(ScriptContext& ctx)
{
    // The release limits of both weapons are fixed.
    ctx.emit(R"(
        //===========================================
        //   ANTIRECOIL PRIMARY
        //===========================================
        int KS_AR_Prim_Sec  = TRUE;
        int AR_Release_Prim = 70;
        int ar_prim_v, ar_prim_h;
    )");
    writeWeaponCombo(ctx, "AntiRecoilPrimary", "ar_prim_v", "ar_prim_h", "AR_Primary_V", "AR_Primary_H");
    ctx.emit(R"(
        //===========================================
        //   ANTIRECOIL SECONDARY
        //===========================================
        int AR_Release_Second = 70;
        int ar_second_v, ar_second_h;
    )");
    writeWeaponCombo(ctx, "ARSecondary", "ar_second_v", "ar_second_h", "AR_Second_V", "AR_Second_H");
    ctx.emit(R"(
        const string AR_PRIMARY_LABEL = "PRIMARY AR";
        const string AR_SECONDARY_LABEL = "SECOND  AR";
    )");
    // The two labels must be the constants declared just above, since they are passed on by name.
    recoil::writeProfileNotice(ctx, "AR_PRIMARY_LABEL", "AR_SECONDARY_LABEL", " ");
    writePrintQT(ctx);
}

} // namespace brackwell

#include "mods/InGameToggle.h"
#include "mods/ShotMods.h"
#include "mods/SlideCancel.h"

// The auto slide cancel pair (mod 19), the slide cancel with a game choice
// (mod 85) and the reload cancel (mod 86).
namespace brackwell {

namespace {

// Mod 85's flag starts as its default-state switch says.
const QuickToggle kSlideCancelToggle{"KS_slide_cancel", "SLIDE_CANCEL_MW", panels::kSlideCancel.toggle,
    ToggleForm::Nested, "if(ToggleCancelSlide) {", "}// slide cancel", FlagRule::R2};

// Nothing in the window sets how long after a reload press a shot still
// cancels the reload, so the script starts with this many milliseconds.
constexpr const char* kMaxReloadTime = "2000";

} // namespace

// Each variant has its own pair of buttons: either pressed while the other is
// held flips it, and turning one variant on turns the other off.
void writeAutoSlideCancel(ScriptContext& ctx)
{
    writeModBanner(ctx, "//   AUTO SLIDE CANCEL");
    ctx.emit(R"(
        //--- Auto Slide Cancel with custom slide lenth (recommended for low skill players)ASCE
        if((event_press(@A) && get_ival(@B)) || (event_press(@B) && get_ival(@A))) {//
            AutoSlideCancelEasy = !AutoSlideCancelEasy;
            set_rumble_tipe(AutoSlideCancelEasy);
            display_MOD_status(AutoSlideCancelEasy,sizeof(AUTOSLIDEEASY)- 1,AUTOSLIDEEASY[0]);
            if(AutoSlideCancelEasy)AutoSlideCancel = FALSE;
        }
        if(AutoSlideCancelEasy){
            if(get_ival (PRONE_BTN)){
                combo_run(ASCE);
            }
        }
        //--- Auto Slide Cancel with the ability to choose the length of your slide.
        if((event_press(@C) && get_ival(@D)) || (event_press(@D) && get_ival(@C))) {//-
            AutoSlideCancel = !AutoSlideCancel;
            if(AutoSlideCancel)AutoSlideCancelEasy = FALSE;
            set_rumble_tipe(AutoSlideCancel);
            display_MOD_status(AutoSlideCancel,sizeof(AUTOSLIDE)- 1,AUTOSLIDE[0]);
        }
        if(AutoSlideCancel)  {
            if((get_ival(LY) < -60) || (get_ival(LY) > 60) || (get_ival(LX) < -60) || (get_ival(LX) > 60)){
                if(event_release (PRONE_BTN)){
                    combo_run(ASC)
                }
            }
        }
    )", {{"@A", ctx.button("LMDListComboBox31")}, {"@B", ctx.button("LMDListComboBox32")},
         {"@C", ctx.button("LMDListComboBox33")}, {"@D", ctx.button("LMDListComboBox34")}});
}

// The plain cancel starts right after the slide; the easy one slides for a
// fixed 380 ms first.
void writeAutoSlideCancelCombos(ScriptContext& ctx)
{
    writeModBanner(ctx, "//   ASC_PRO_MOD");
    ctx.emit(R"(
        combo ASC { // Professional Slide Cancel.
            wait(14); // If this becomes an issue, change it to 12 or 15. Worked fine here.
            set_val(PRONE_BTN, 100);
            wait(14); // If this becomes and issue, change to anything between 11-20.
            set_val(PRONE_BTN, 100);
            set_val(JUMP_BTN, 100);
            wait(12);
            set_val(PRONE_BTN, 0);
            set_val(JUMP_BTN, 100);
            wait(12);
            set_val(JUMP_BTN, 0);
        }
    )");
    writeModBanner(ctx, "//   ESC");
    ctx.emit(R"(
        combo ASCE { //--- Easy Slide Cancel.
            set_val(PRONE_BTN, 100);
            wait(380);
            set_val(PRONE_BTN, 0);
            wait(60);
            set_val(PRONE_BTN, 100);
            wait(50);
            set_val(PRONE_BTN, 100);
            set_val(JUMP_BTN, 100);
            wait(60);
            set_val(PRONE_BTN, 0);
            set_val(JUMP_BTN, 100);
            wait(10);
            set_val(JUMP_BTN, 0);
        }
    )");
}

// Releasing crouch with the left stick pushed past 80 cancels the slide the
// chosen game's way; releasing it while aiming stops a running cancel. With
// the in-game toggle written, its flag turns the cancel on and off as well.
void writeSlideCancel(ScriptContext& ctx)
{
    const bool toggled = toggleBlockWanted(ctx.store, kSlideCancelToggle);
    writeToggleBlock(ctx, kSlideCancelToggle);
    ctx.emit(R"(
        @opening
            if((get_val(LY) < -80) || (get_val(LY) > 80) || (get_val(LX) < -80) || (get_val(LX) > 80))
            {
                if(ToggleCancelSlide == 1 && event_release(PRONE_BTN))
                    combo_run(CancelSlideMW)
                else if(ToggleCancelSlide == 2 && event_release(PRONE_BTN))
                    combo_run(CancelSlideCW)
                if(ToggleCancelSlide == 1 && combo_running(CancelSlideMW) && (get_val(ADS_BTN) && event_release(PRONE_BTN)))
                    combo_stop(CancelSlideMW)
                if(ToggleCancelSlide == 2 && combo_running(CancelSlideCW) && (get_val(ADS_BTN) && event_release(PRONE_BTN)))
                    combo_stop(CancelSlideCW)
            }
        }
    )", {{"@opening", toggled ? "if((ToggleCancelSlide == 1 || ToggleCancelSlide == 2) && KS_slide_cancel){"
                              : "if(ToggleCancelSlide == 1 || ToggleCancelSlide == 2){"}});
}

void writeSlideCancelCombos(ScriptContext& ctx)
{
    writeFlagDeclaration(ctx, kSlideCancelToggle);
    ctx.emit(R"(
        combo CancelSlideMW {
            set_val(PRONE_BTN, 100);
            wait(SlideDelay);
            set_val(PRONE_BTN, 0);
            wait(60);
            set_val(PRONE_BTN, 100);
            wait(50);
            set_val(PRONE_BTN, 100); // Crouch Btn
            set_val(JUMP_BTN, 100); // Jump Btn
            wait(60);
            set_val(PRONE_BTN, 0);
            set_val(JUMP_BTN, 100);
            wait(10);
            set_val(JUMP_BTN, 0);
        }
        combo CancelSlideCW {
            set_val(PRONE_BTN, 100);
            wait(SlideDelay);
            set_val(PRONE_BTN, 0);
            wait(20);
            set_val(SPRINT_BTN, 0); // Sprint
            set_val(PRONE_BTN, 100);
            set_val(SPRINT_BTN, 100);
            wait(20);
            set_val(PRONE_BTN, 0);
            set_val(SPRINT_BTN, 0);
            wait(20);
        }

    )");
}

// A shot arms the detector, the next reload press starts timing the reload,
// and a shot within the reload window switches the weapon twice, which ends
// the reload. Holding reload for 250 ms or more ends the detection.
void writeReloadCancel(ScriptContext& ctx)
{
    ctx.emit(R"(
        if(ToggleCancelReload){
            if(event_press(FIRE_BTN))
                FirstShotBeforeReload = TRUE;
            if(event_press(RELOAD_BTN) && FirstShotBeforeReload)
            {
                ReloadInProgress = TRUE;
                FirstShotBeforeReload = FALSE;
            }
            if(get_val(RELOAD_BTN) && get_ptime(RELOAD_BTN) >= 250)
            {
                ReloadInProgress = FALSE;
                combo_stop(CancelReload);
            }
            if(ReloadInProgress)
                ReloadTime += get_rtime();
            else 
                ReloadTime = 0;
            if(ReloadTime > MaxReloadTime)
                ReloadInProgress = FALSE;
            if(ReloadTime > 0 && ReloadTime <= MaxReloadTime && event_press(FIRE_BTN))
                combo_run(CancelReload);
        }
    )");
}

void writeReloadCancelCombo(ScriptContext& ctx)
{
    ctx.emit(R"(
        int FirstShotBeforeReload,ReloadInProgress,MaxReloadTime = @max;
        int ReloadTime;
        combo CancelReload {
            set_val(SWITCHWEAPON_BTN,100);
            wait(20);
            wait(20)
            set_val(SWITCHWEAPON_BTN,100);
            wait(20);
            ReloadInProgress = FALSE;
        }
    )", {{"@max", kMaxReloadTime}});
}

} // namespace brackwell

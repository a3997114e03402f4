/*
 * Lays down which blocks make up the main block and the combo section of a script, in what order,
 * and when each is written. The two tables are fixed data: every row pairs a Condition with the
 * function that writes the block, and holds decides against the context of one generation whether
 * the row applies. Many mods have a row in both tables, one for their part of the main block and
 * one for their declarations, functions or combos, so a change to a mod's condition often concerns
 * both.
 */
#include "generator/SectionTable.h"

#include "mods/AimAssist.h"
#include "mods/AntiRecoil.h"
#include "mods/DeviceMods.h"
#include "mods/FireMods.h"
#include "mods/GameMods.h"
#include "mods/MovementMods.h"
#include "mods/ShotMods.h"
#include "mods/SlideCancel.h"
#include "mods/WeaponProfiles.h"
#include "usermods/UserMods.h"
#include "writer/Blocks.h"

namespace brackwell {

// The listed mods and switches are alternatives: one hit is enough, and a row cannot ask for two
// at once. For anyMod({52, 53}) with only 53 selected, the first code fails, the second succeeds
// and the row holds.
bool Condition::holds(const ScriptContext& ctx) const
{
    // Inside the struct this name is the field, not the free function always() below.
    if (always)
        return true;
    for (int code : mods)
        if (ctx.selected(code))
            return true;
    for (const std::string& name : switches)
        if (ctx.store.isOn(name))
            return true;
    // A condition that lists nothing ends here, so anyMod({}) or a default Condition never holds.
    return false;
}

// These four helpers fill Condition by position (always, mods, switches), so reordering its fields
// means changing them as well.
Condition always() { return Condition{true, {}, {}}; }
// The inner braces make a list of one element: mod(50) holds the single code 50, not fifty zeros.
Condition mod(int code) { return Condition{false, {code}, {}}; }
// A row with several codes is still one row. Its writer receives the context alone and is not told
// which code matched, so whatever depends on a particular mod has to be asked of the context
// again.
Condition anyMod(std::vector<int> codes) { return Condition{false, std::move(codes), {}}; }
// The name is looked up in the store only when holds runs, so the compiler does not catch a
// misspelt one.
Condition setting(std::string name) { return Condition{false, {}, {std::move(name)}}; }


// The place in the list sets the order of the blocks. The number is a separate field that nothing
// here sorts by; it runs from 1 to 60 in step with the place, so a row put in the middle means
// renumbering those below it.
const std::vector<BlockRow>& mainBlockTable()
{
    // Built on the first call and shared by later ones; it holds only codes, names and function
    // pointers, nothing of a single generation. Some rows gather mods that the combo table splits:
    // row 12 covers 52 and 53, which have combo rows 42 and 48, and the thirteen codes of row 13
    // are divided between combo rows 43 (56, 57, 68) and 45 (the other ten). A code added to row
    // 13 therefore needs a place in one of those two if its functions are to be written.
    static const std::vector<BlockRow> rows = {
        {1, mod(50), writeVmSpeed, "set the virtual machine speed"},
        {2, setting("led_ExistingScript"), writeExistingMainBlock, "existing script main block"},
        {3, anyMod({35, 36, 37, 38}), writeApexMods, "Apex auto heal, fast reload, holster weapon, easy battery"},
        {4, setting("ledRCode_39"), writeCrossoverSupport, "PS4 crossover support"},
        {5, mod(28), writeSensitivity, "sensitivity"},
        {6, mod(31), writeStrafeShot, "strafe shot"},
        {7, mod(21), writeCrouchShot, "crouch shoot"},
        {8, mod(22), writeEasySprint, "easy sprint"},
        {9, mod(23), writeLean, "lean left/right when aiming"},
        {10, mod(1), writeRapidFire, "rapid fire"},
        {11, mod(63), writeMod63, "rapid fire and anti-recoil of mod 63"},
        {12, anyMod({52, 53}), writeTimedFinishes, "timed finish, timed finesse finish"},
        {13, anyMod({56, 57, 58, 59, 70, 71, 72, 73, 61, 62, 64, 65, 68}), writeUserModMainBlocks, "user mod main blocks"},
        {14, mod(69), writeSneaking, "sneaking"},
        {15, mod(66), writeZeltPolarAssist, "ZP assist"},
        {16, mod(67), writeHeadAssist, "head shot assist"},
        {17, anyMod({40, 41, 42}), writeTimedFireMods, "dynamic fire, smart fire, burst fire"},
        {18, mod(43), writePeekShot, "peek shot"},
        {19, mod(44), writeAutoRun, "auto run"},
        {20, mod(45), writeEasyMedkit, "easy med kit"},
        {21, mod(46), writeQuickNade, "quick nade"},
        {22, mod(47), writeInGameRumble, "in-game rumble"},
        {23, mod(51), writeEasyMelee, "easy melee"},
        {24, mod(48), writeDivisionFastReload, "fast reload"},
        {25, mod(2), writeEasyRun, "easy run"},
        {26, mod(49), writeSkillDestroy, "skill destroy"},
        {27, mod(9), writeDropShot, "drop shot"},
        {28, mod(3), writeJumpShot, "jump shot"},
        {29, mod(4), writeSideShot, "side shot"},
        {30, mod(74), writeAkimboFire, "akimbo fire"},
        {31, mod(75), writeAkimboRapidFire, "akimbo rapid fire"},
        {32, mod(5), writeScopeShot, "scope shot"},
        {33, mod(6), writeSniper, "sniper"},
        {34, mod(7), writeHoldBreath, "hold breath"},
        {35, mod(8), writeAntiRecoil, "anti-recoil"},
        {36, mod(11), writePolarAimAssist, "polar aim assist"},
        {37, mod(12), writeAimAbuse, "aim abuse"},
        {38, mod(13), writeAutoJump, "auto jump"},
        {39, mod(15), writeAutoMount, "auto mount weapon"},
        {40, mod(14), writeQuickScope, "quick scope"},
        {41, mod(17), writeSampledAimAssist, "aim assist of mod 17"},
        {42, mod(18), writeRecoilProfiles, "anti-recoil with three profiles"},
        {43, always(), writeScreenClearing, "screen clearing after a message"},
        // Mod 24's own switch: its declarations come with its registration,
        // so the hidden secondary switch alone must not write this block.
        {44, mod(24), writeWeaponRecoil, "anti-recoil with primary and secondary weapon profiles"},
        {45, mod(77), writeProgressiveRecoil, "progressive weapon profiles"},
        {46, mod(19), writeAutoSlideCancel, "auto slide cancel"},
        {47, mod(20), writeSteadyAim, "steady aim"},
        {48, mod(60), writeStickyAim, "sticky aim"},
        {49, mod(30), writeShapedPolarAssist, "shaped polar aim assist"},
        {50, mod(29), writeRumbleAntiRecoil, "rumble anti-recoil"},
        {51, mod(32), writeBunnyHop, "bunny hop"},
        {52, mod(33), writeFastMelee, "fast melee"},
        {53, mod(55), writeAutoSpot, "auto spot"},
        {54, mod(85), writeSlideCancel, "slide cancel"},
        {55, mod(86), writeReloadCancel, "reload cancel"},
        {56, mod(80), writeWeaponList, "four weapon profiles"},
        {57, mod(83), writeStickNoise, "stick noise"},
        {58, mod(76), writeAutoReload, "auto reload"},
        {59, mod(34), writeHairTriggers, "hair triggers"},
        {60, mod(54), writeJoystickCalibration, "joystick calibration"},
    };
    return rows;
}

// Row 25 puts the banner between two groups, rows 1 to 24 above it and 26 to 56 below. Row 26
// hangs on the same switch as row 2 of the main table; were the two conditions to differ, the
// existing script's main block could be written without its variables and combos.
const std::vector<BlockRow>& comboTable()
{
    // One mod may own several rows and share others. With mod 8 as the only mod and the existing
    // script switch off, rows 38, 40 and 52 hold besides the five always() rows, which places its
    // release limit and flag ahead of its combo. Row 52 serves 18, 8 and 24 together: with two of
    // them selected it still holds as one row and gives one display, where a row for each mod
    // would give two.
    static const std::vector<BlockRow> rows = {
        {1, always(), writeVmSpeedFunction, "virtual machine speed function"},
        {2, mod(7), writeHoldBreathTime, "hold breath time"},
        {3, mod(43), writePeekShotCombo, "peek shot declarations"},
        {4, mod(45), writeEasyMedkitCombo, "easy med kit declarations"},
        {5, mod(46), writeQuickNadeCombo, "quick nade declarations"},
        {6, mod(48), writeDivisionFastReloadCombo, "fast reload declarations"},
        {7, mod(24), writeWeaponRecoilCombos, "primary and secondary weapon anti-recoil"},
        {8, mod(77), writeProgressiveRecoilFunctions, "progressive profile declarations and functions"},
        {9, mod(54), writeJoystickCalibrationFunctions, "joystick calibration functions"},
        {10, mod(32), writeBunnyHopCombo, "bunny hop combo"},
        {11, mod(55), writeAutoSpotCombo, "auto spot combo"},
        {12, mod(76), writeAutoReloadCombo, "auto reload combo"},
        {13, mod(85), writeSlideCancelCombos, "slide cancel declarations"},
        {14, mod(86), writeReloadCancelCombo, "reload cancel declarations"},
        {15, always(), writeSupportFunctions, "support functions"},
        {16, mod(21), writeCrouchShotCombo, "crouch shot variables and combo"},
        {17, mod(23), writeLeanFlag, "lean variables"},
        {18, mod(22), writeEasySprintCombo, "easy sprint variables and combo"},
        {19, mod(17), writeSampledAimAssistCombos, "aim assist of mod 17"},
        {20, mod(11), writePolarAimAssistTables, "polar aim assist tables and defines"},
        {21, always(), writeColourBlock, "colour names, colour data, colourled"},
        {22, always(), writeMenuStateVariables, "menu state variables"},
        {23, mod(60), writeStickyAimCombo, "sticky aim combo and function"},
        {24, mod(20), writeSteadyAimFunctions, "steady aim declarations and functions"},
        {25, always(), writeModsComboBanner, "mods combo section banner"},
        {26, setting("led_ExistingScript"), writeExistingCombos, "existing script variables and combos"},
        {27, anyMod({35, 36, 37, 38}), writeApexCombos, "Apex combos"},
        {28, mod(19), writeAutoSlideCancelCombos, "auto slide cancel combos"},
        {29, mod(14), writeQuickScopeCombo, "quick scope combo"},
        {30, mod(13), writeAutoJumpCombo, "auto jump combo"},
        {31, mod(12), writeAimAbuseCombo, "aim abuse combo"},
        {32, mod(1), writeRapidFireCombo, "rapid fire combo"},
        {33, mod(75), writeAkimboRapidFireCombo, "akimbo rapid fire combo"},
        {34, mod(80), writeWeaponListDisplay, "active weapon display"},
        {35, mod(83), writeStickNoiseFunction, "stick noise function"},
        {36, anyMod({40, 41, 42}), writeTimedFireCombos, "dynamic, smart and burst fire combos"},
        {37, mod(2), writeEasyRunCombo, "sprint combo"},
        {38, mod(8), writeAntiRecoilRelease, "anti-recoil release limit and quick-toggle flag"},
        {39, anyMod({9, 3, 4, 6}), writeShotCombos, "drop, jump, side and sniper shot combos"},
        {40, mod(8), writeAntiRecoilCombo, "anti-recoil combo"},
        {41, mod(63), writeMod63Combos, "combos of mod 63"},
        {42, mod(52), writeTimedFinishFunctions, "timed finish functions"},
        {43, anyMod({56, 57, 68}), writeFirstUserModFunctions, "user mod functions and combos"},
        {44, mod(69), writeSneakingCombo, "sneaking combo"},
        {45, anyMod({58, 70, 71, 72, 73, 59, 61, 62, 64, 65}), writeOtherUserModFunctions, "user mod functions and combos"},
        {46, mod(66), writeZeltPolarAssistCode, "ZP assist code"},
        {47, mod(67), writeHeadAssistCombo, "head assist combo"},
        {48, mod(53), writeTimedFinesseFinishFunctions, "timed finesse finish functions"},
        {49, mod(49), writeSkillDestroyFunctions, "skill destroy functions"},
        {50, mod(11), writePolarAimAssistCalculate, "the function calculate"},
        {51, mod(18), writeRecoilProfileFunctions, "anti-recoil variables and profile functions"},
        // Only for mods whose registration declares the values it shows.
        {52, anyMod({18, 8, 24}), writeOnTheFlyDisplay, "on-the-fly value display"},
        {53, mod(30), writeShapedPolarAssistFunctions, "shaped polar aim assist functions"},
        {54, mod(29), writeRumbleAntiRecoilFunctions, "rumble anti-recoil functions"},
        {55, mod(31), writeStrafeShotCombo, "strafe shot combo"},
        {56, mod(33), writeFastMeleeCombo, "fast melee combo"},
    };
    return rows;
}

} // namespace brackwell

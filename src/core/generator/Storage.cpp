#include "writer/Blocks.h"

#include "generator/SlotLayout.h"
#include "base/Text.h"

#include <algorithm>

// Persistent storage: the toggle of mod row i lives in SPVAR_(i + 1), the
// values follow in registration order. The init block loads them all and
// records the value slots, which the save function and ValRange read later.
// The loads are taken only from slots that carry this script's layout mark.
namespace brackwell {

namespace {

std::string loadLine(const ValueRow& value, int width, int slot)
{
    const std::string name = padRight(value.variable, width);
    const std::string call = "get_pvar(SPVAR_" + std::to_string(slot) + value.rangeText + value.defaultText;
    switch (value.form) {
    case LoadForm::A: return name + " = " + call + ");";
    case LoadForm::B: return name + "  = " + call + ");";
    case LoadForm::C: return name + " = " + call + " );";
    }
    return {};
}

// A selection whose codes register nothing saves nothing, and needs no mark.
bool savesSlots(const Registry& registry) { return !registry.mods.empty(); }

std::string saveLine(int slot, const std::string& variable)
{
    return "     set_pvar(SPVAR_" + std::to_string(slot) + "," + variable + "); ";
}

} // namespace

void writeLayoutMark(ScriptContext& ctx)
{
    if (!savesSlots(ctx.registry))
        return;
    ctx.emit(R"(
        // The layout of the saved slots: which variable, with which range, in which slot
        define SLOTS_LAYOUT = @mark;
    )", {{"@mark", std::to_string(slotLayoutMark(ctx.registry))}});
}

namespace {

// The loads of every toggle and value, recording the value slots.
void writeLoads(ScriptContext& ctx, int width)
{
    Registry& registry = ctx.registry;
    for (size_t i = 0; i < registry.mods.size(); ++i) {
        const ModRow& row = registry.mods[i];
        ctx.out.line(padRight(row.toggle, width) + " = get_pvar(SPVAR_" + std::to_string(i + 1) + "," +
                     row.storedLow + "," + row.storedHigh + "," + row.startValue + "); ");
    }
    // The values were registered code by code in list order, which is the
    // order of their loads.
    registry.slotCounter = registry.modCount();
    for (const ValueRow& value : registry.values) {
        ++registry.slotCounter;
        ctx.out.line(loadLine(value, width - 4, registry.slotCounter));
        registry.slots.push_back({value.variable, value.low, value.high});
    }
}

// The values set in the window (the loads' defaults), aligned as the loads
// are.
void writeWindowValues(ScriptContext& ctx, int width)
{
    for (const ModRow& row : ctx.registry.mods)
        ctx.out.line(padRight(row.toggle, width) + " = " + row.startValue + ";");
    for (const ValueRow& value : ctx.registry.values)
        ctx.out.line(padRight(value.variable, width - 4) + " = " + value.defaultText + ";");
}

} // namespace

void writeInitLoads(ScriptContext& ctx)
{
    ctx.registry.slots.clear();
    if (!savesSlots(ctx.registry))
        return;
    size_t longest = 0;
    for (const ModRow& row : ctx.registry.mods)
        longest = std::max(longest, row.toggle.size());
    const int width = static_cast<int>(longest);

    ctx.emit(R"(
        if(get_pvar(@markSlot, SLOTS_LAYOUT, SLOTS_LAYOUT, 0) == SLOTS_LAYOUT) {// saved by a script of this layout
    )", {{"@markSlot", "SPVAR_" + std::to_string(kLayoutMarkSlot)}});
    writeLoads(ctx, width);
    ctx.out.line("}");
    // Slots of another layout, or none: the window's values, saved at once
    // with this script's mark. save_toggles ends by starting the menu's exit
    // screen, which has no place at power-up. The notice takes the title's
    // place and brings the title back after it.
    ctx.out.line("else {// saved by another script, or never: the values set in the window");
    writeWindowValues(ctx, width);
    ctx.emit(R"(
            save_toggles ();
            combo_stop(EXIT);
            display_title = FALSE;
            combo_run(SLOTS_NOTICE);
        }
    )");
}

void writeCalibrationStart(ScriptContext& ctx)
{
    ctx.out.line("  STICK_X_j_cal = PS4_RX;  STICK_X_j_cal[1] = 11; ");
    ctx.out.line("  STICK_Y_j_cal = PS4_RY; STICK_Y_j_cal[1] = 12; ");
    ctx.out.line("  StickDZ = dk_max(abs(get_ival(PS4_RX)), abs(get_ival(PS4_RY))) + 5;");
    ctx.out.line("  StickDZ[1]  = dk_max(abs(get_ival(PS4_LX)), abs(get_ival(PS4_LY))) + 5;");
    ctx.out.line("");
}

void writeSaveFunction(ScriptContext& ctx)
{
    const Registry& registry = ctx.registry;
    ScriptWriter& out = ctx.out;
    out.line(std::string(78, '/') + " ");
    out.line("///  SAVE  ");
    out.line("function save_toggles () {  ");
    out.line(std::string(20, ' '));
    for (size_t i = 0; i < registry.mods.size(); ++i)
        out.line(saveLine(static_cast<int>(i) + 1, registry.mods[i].toggle));
    for (size_t k = 0; k < registry.slots.size(); ++k)
        out.line(saveLine(registry.modCount() + 1 + static_cast<int>(k), registry.slots[k].variable));
    if (savesSlots(registry))
        out.line(saveLine(kLayoutMarkSlot, "SLOTS_LAYOUT"));
    out.line("    combo_run(EXIT);                  ");
    out.line(std::string(6, ' '));
    out.line("}// end of save   ");
}

void writeLayoutNotice(ScriptContext& ctx)
{
    if (!savesSlots(ctx.registry))
        return;
    // In the style of the menu's save message, centred on the text without
    // its closing 0. The title follows unless the player opened the menu or
    // saved meanwhile.
    ctx.emit(R"(
        const string SLOTS_TXT1 = "NEW SCRIPT";
        const string SLOTS_TXT2 = "SAVES RESET";
        combo SLOTS_NOTICE {
            cls_oled(0);
            print(horizontal_center_offset(sizeof(SLOTS_TXT1) - 1, OLED_FONT_MEDIUM ), 2, OLED_FONT_MEDIUM, 1, SLOTS_TXT1[0]);
            print(horizontal_center_offset(sizeof(SLOTS_TXT2) - 1, OLED_FONT_MEDIUM ), 23, OLED_FONT_MEDIUM, 1, SLOTS_TXT2[0]);
            wait(2000);
            if(!ModMenu && !ModEdit && !combo_running(EXIT)) display_title = TRUE;
        }
    )");
}

} // namespace brackwell

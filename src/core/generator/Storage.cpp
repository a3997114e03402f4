#include "generator/Blocks.h"

#include "model/Text.h"

#include <algorithm>

// Persistent storage: the toggle of mod row i lives in SPVAR_(i + 1), the
// values follow in registration order. The init block loads them all and
// records the value slots, which the save function and ValRange read later.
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

std::string saveLine(int slot, const std::string& variable)
{
    return "     set_pvar(SPVAR_" + std::to_string(slot) + "," + variable + "); ";
}

} // namespace

void writeInitLoads(ScriptContext& ctx)
{
    Registry& registry = ctx.registry;
    ScriptWriter& out = ctx.out;
    registry.slots.clear();

    size_t longest = 0;
    for (const ModRow& row : registry.mods)
        longest = std::max(longest, row.toggle.size());
    const int width = static_cast<int>(longest);

    for (size_t i = 0; i < registry.mods.size(); ++i) {
        const ModRow& row = registry.mods[i];
        out.line(padRight(row.toggle, width) + " = get_pvar(SPVAR_" + std::to_string(i + 1) + "," + row.storedLow +
                 "," + row.storedHigh + "," + row.startValue + "); ");
    }
    // The values were registered code by code in list order, which is the
    // order of their loads.
    registry.slotCounter = registry.modCount();
    for (const ValueRow& value : registry.values) {
        ++registry.slotCounter;
        out.line(loadLine(value, width - 4, registry.slotCounter));
        registry.slots.push_back({value.variable, value.low, value.high});
    }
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
    out.line("    combo_run(EXIT);                  ");
    out.line(std::string(6, ' '));
    out.line("}// end of save   ");
}

} // namespace brackwell

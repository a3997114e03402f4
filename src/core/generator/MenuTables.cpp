/*
 * Writes the data the on-device menu works on: counts, toggles, display texts and the arrays that
 * describe each mod and value. Everything comes from the registry, so the selected mods must have
 * registered before. The script finds its way by position: a mod's row number selects its toggle,
 * its options and its value range alike, so all of these must be written in registry order.
 * writeValueRangeTable is called separately, later in the script, and goes by slots instead of
 * mods.
 */
#include "writer/Blocks.h"
#include "generator/MenuTables.h"

#include "base/Text.h"

#include <utility>

// The menu's data: counts, toggles, texts and the arrays through which the
// on-device menu steps, all built from the registry of this generation.
namespace brackwell {

namespace {

// Banner title lines are padded to the width of the separator.
constexpr int kBannerWidth = 65;

// How one per-row array is written: its header, the text between an entry
// and its comment (the last entry has no comma), the line written when there
// are no rows (none for nullptr) and the closing line.
struct ArrayForm {
    const char* header;
    const char* join;
    const char* lastJoin;
    const char* fallback;
    const char* closing;
};

// clang-format off
const ArrayForm kOptions       {"const uint8 Options [] = {",           " , // ", " // ",  nullptr,       "};"};
const ArrayForm kEditVal       {"const uint8 EditVal [] = {",           " , // ", " // ",  "0",           "};"};
const ArrayForm kOptRange      {"const uint8 OptRange [][] = {",        ", // ",  "  // ", "{ 0 , 0 }",   "};"};
const ArrayForm kMinMaxOptions {"const uint8 Min_Max_Options [][]={ ",  ", // ",  "  // ", "{ 0 , 0 }",   "}; "};
// The fallback matters when the selected mods have no adjustable values: the array then still has
// one entry.
const ArrayForm kEditVarStr    {"const string EditVarStr []={ ",        ", // ",  "  // ", "\"NONE\"",    "};"};
// clang-format on

// An entry's text and its comment.
using Entries = std::vector<std::pair<std::string, std::string>>;

// Joins each entry to its comment, with the comma before the slashes. In kOptions an entry "  1"
// commented "A # 1" becomes "  1 , // A # 1", and as the last entry "  1 // A # 1".
void writeArray(ScriptWriter& out, const ArrayForm& form, const Entries& entries)
{
    out.line(form.header);
    for (size_t i = 0; i < entries.size(); ++i) {
        const bool last = i + 1 == entries.size();
        out.line(entries[i].first + (last ? form.lastJoin : form.join) + entries[i].second);
    }
    if (entries.empty() && form.fallback)
        out.line(form.fallback);
    out.line(form.closing);
}

std::string pairText(const std::string& low, const std::string& high) { return "{ " + low + " , " + high + " }"; }

// One entry per mod row, commented with its menu id and 1-based number.
template <typename Text>
Entries perModRow(const Registry& registry, Text text)
{
    // All arrays built here share the order of registry.mods, which lets one modName_idx index
    // them all. The number in the comment is one higher than that index: the row marked # 1 is
    // index 0.
    Entries entries;
    for (size_t i = 0; i < registry.mods.size(); ++i) {
        const ModRow& row = registry.mods[i];
        entries.emplace_back(text(row), row.menuId + " # " + std::to_string(i + 1));
    }
    return entries;
}

void writeToggles(ScriptContext& ctx)
{
    ScriptWriter& out = ctx.out;
    menuBanner(out, "MODS TOGGLE VARIABLES");
    out.line("// Number of MODS -----------------------------------------------");
    // Written as the last valid index, because the menu wraps when modName_idx goes above it.
    out.line("define MAX_MODS_COUNT = " + std::to_string(ctx.registry.modCount() - 1) + ";                          ");
    out.line("// Index to find Mod Toggle Variable ");
    // The toggles must follow this declaration directly and in registry order, as the menu reads
    // and changes them through modName_idx[modName_idx + 1]. A variable declared in between would
    // shift every mod to its neighbour's toggle.
    out.line("int modName_idx;  ");
    out.line("//  MODS Toggles ------------------------------------------------");
    for (const ModRow& row : ctx.registry.mods)
        out.line("  int " + row.toggle + " = " + row.startValue + " ; ");
}

void writeDisplayTexts(ScriptContext& ctx)
{
    ScriptWriter& out = ctx.out;
    menuBanner(out, "MODS TEXT TO DISPLAY");
    out.line("// Mod Name      -   Text to Display");
    for (const ModRow& row : ctx.registry.mods)
        out.line("  const string " + out.pad(row.menuId) + " = " + stringLiteral(row.displayName) + " ; ");
    out.line("// Mod VALUES      -   Text to Display");
    // The registration has already made each label's full declaration, so it is written as it
    // stands.
    for (const ValueRow& value : ctx.registry.values)
        out.line(value.labelDeclaration);
}

void writeTitleAndConstants(ScriptContext& ctx)
{
    ScriptWriter& out = ctx.out;
    menuBanner(out, "TITLE STRING");
    out.line("const string TITLE = " + stringLiteral(ctx.text("LMDEdtTitle")) + "; // 11 char max ");
    out.line("const string OFF   = \"OFF\";    ");
    out.line("const string ON    = \"ON\";   ");
    out.line("const string SCRIPT_ONOFF  = \"SCRIPT WAS\";   ");
    out.line("// Constant bytes - Convert numbers array - ASCII_NUM[column number] ");
    out.line("const int8 ASCII_NUM[] =                          ");
    out.line("//      0  1  2  3  4  5  6  7  8  9  (column numbers)");
    out.line("      {48,49,50,51,52,53,54,55,56,57};                ");
    out.line(std::string(51, ' '));
    // The editor page centres these two texts by the fixed lengths 17 and 12, so a changed text
    // needs a changed number there.
    out.line("const string NO_EDIT_VAR1  = \"No Edit Variables\";//  17 ");
    out.line("const string NO_EDIT_VAR2  = \"for this MOD\";// 12       ");
}

void writeRowArrays(ScriptContext& ctx)
{
    const Registry& registry = ctx.registry;
    ScriptWriter& out = ctx.out;
    // Options and EditVal hold one number per mod, while OptRange and Min_Max_Options hold a low
    // and high pair. OptRange gives the first and last value index of a mod, which are the limits
    // the editor steps between.
    writeArray(out, kOptions, perModRow(registry, [](const ModRow& r) { return "  " + r.optionKind; }));
    writeArray(out, kEditVal, perModRow(registry, [](const ModRow& r) { return "  " + r.editFlag; }));
    writeArray(out, kOptRange,
               perModRow(registry, [](const ModRow& r) { return "  " + pairText(r.valueFirst, r.valueLast); }));
    writeArray(out, kMinMaxOptions,
               perModRow(registry, [](const ModRow& r) { return "  " + pairText(r.cycleLow, r.cycleHigh); }));
    out.line(std::string(7, ' '));
    // Labels run through the values of all mods in one list, numbered from 1 in the comments.
    Entries labels;
    for (size_t k = 0; k < registry.values.size(); ++k)
        labels.emplace_back(stringLiteral(registry.values[k].label), std::to_string(k + 1));
    writeArray(out, kEditVarStr, labels);
}

} // namespace

void menuBanner(ScriptWriter& out, std::string_view title)
{
    // The 6 leaves room for the two slashes and four blanks in front of the title.
    out.banner(padRight(title, kBannerWidth - 6));
}

void writeMenuTables(ScriptContext& ctx)
{
    ctx.out.line("//---Adjustable Variables Count                          ");
    // The last index again, not the count: 12 values give 11.
    ctx.out.line("define AMOUNT_OF_VALNAME_IDX = " + std::to_string(ctx.registry.valueCount() - 1) + "; ");
    writeToggles(ctx);
    writeDisplayTexts(ctx);
    writeTitleAndConstants(ctx);
    writeRowArrays(ctx);
}

void writeValueRangeTable(ScriptContext& ctx)
{
    ScriptWriter& out = ctx.out;
    const std::vector<Slot>& slots = ctx.registry.slots;
    out.line("const int16 ValRange [][] ={");
    // One row per slot, in slot order, commented with its variable: limits 1 and 10 give "{ 1,10
    // }, // " and the name, and the last row has no comma.
    for (size_t i = 0; i < slots.size(); ++i) {
        const bool last = i + 1 == slots.size();
        out.line("{ " + slots[i].low + "," + slots[i].high + (last ? " }  // " : " }, // ") + slots[i].variable);
    }
    // Without any slots a single row keeps the array from being empty.
    if (slots.empty())
        out.line("{ 1 , 10 }");
    out.line("};       ");
    out.line(std::string(7, ' '));
}

} // namespace brackwell

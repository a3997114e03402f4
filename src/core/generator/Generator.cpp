/*
 * Assembles the whole script in one pass, from the header down to the menu functions.
 * generateCheckedScript creates a registry, a writer and a context that the section writers share:
 * the registrations fill the registry, and the menu tables, the range table and the layout mark
 * read it later. Because of this the order of the calls is also a data dependency, not just the
 * layout of the output. The finished lines are checked last, and generateScript passes on the
 * lines without the findings.
 */
#include "generator/Generator.h"

#include "base/Errors.h"
#include "base/Printable.h"
#include "base/Text.h"
#include "description/Catalogue.h"
#include "description/FieldForm.h"
#include "files/SystemTime.h"
#include "generator/Header.h"
#include "generator/MenuTables.h"
#include "generator/Registration.h"
#include "generator/SectionTable.h"
#include "generator/SlotLayout.h"
#include "mods/SwitchableLayout.h"
#include "store/Store.h"
#include "usermods/UserMods.h"
#include "writer/Blocks.h"
#include "writer/CheckedSettings.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace brackwell {

namespace {

// 9999-12-31 23:59:59 UTC: later dates do not fit the header's date.
constexpr long long kLastSecondOfYear9999 = 253402300799;

} // namespace

std::tm timeAt(long long seconds)
{
    return universalTime(seconds);
}

std::tm scriptTime()
{
    // A variable that is set but empty counts as unset, which also makes text.front() below valid.
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
        // Seconds since 1970 as plain digits, up to the last second of the
        // year 9999; anything else would date the script wrongly without a word.
        const std::string_view text(epoch);
        long long seconds = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // from_chars accepts a minus and stops quietly at the first character that is no digit, so
        // both need their own test: "12ab" parses as 12 but leaves end before the end of the text.
        // An overflowing number shows up in error.
        if (text.front() == '-' || error != std::errc() || end != text.data() + text.size() ||
            seconds > kLastSecondOfYear9999)
            throw UserError("SOURCE_DATE_EPOCH must be a number of seconds since 1970, not '" + printable(text) + "'.");
        return timeAt(seconds);
    }
    return localTime(std::time(nullptr));
}

std::string joinLines(const std::vector<std::string>& lines)
{
    // Each line needs one more character for its line feed, so "ab" and "c" reserve 5. The text
    // then grows without reallocating.
    size_t size = 0;
    for (const auto& l : lines)
        size += l.size() + 1;
    std::string text;
    text.reserve(size);
    for (const auto& l : lines) {
        text += l;
        text += '\n';
    }
    return text;
}

namespace {

void writeRows(ScriptContext& ctx, const std::vector<BlockRow>& rows)
{
    // Rows are written in table order, and each condition is asked just before its row is written.
    for (const BlockRow& row : rows)
        if (row.when.holds(ctx))
            row.write(ctx);
}

void writeMainBlock(ScriptContext& ctx)
{
    ctx.out.slashBanner("///   MAIN BLOCK");
    // Three braces are open by the time the mod rows are written: main here, the kill switch that
    // writeMenuRuntime leaves open, and the ModEdit/ModMenu test. The three closing lines at the
    // end match them from the inside out.
    ctx.out.line("main {//---------------------------------");
    writeMenuRuntime(ctx);
    ctx.out.line("//" + std::string(106, '='));
    ctx.out.line("if(!ModEdit && !ModMenu){//  code for MODS");
    writeLightIndicationStart(ctx);
    writeRows(ctx, mainBlockTable());
    ctx.out.line("} //  end of MODS CODE");
    ctx.out.line("} //  ENTIRE SCRIPT KILL SWITCH");
    ctx.out.line("} //  end of main block");
}

void writeInitBlock(ScriptContext& ctx)
{
    writeLayoutMark(ctx);
    ctx.out.line(kSlashes77 + "  ");
    ctx.out.line(padRight("///   INITIALIZATION BLOCK", 80));
    ctx.out.line(kSlashes77 + "   ");
    ctx.out.line("init {  ");
    writeInitLoads(ctx);
    if (ctx.selected(54))
        writeCalibrationStart(ctx);
    ctx.out.line("}// end of init block");
}

std::string modName(const Store& store, int code)
{
    // The name from the settings wins where its field exists; otherwise the default name for the
    // code is used.
    const Setting* name = store.find(modNameField(code), Kind::TextField);
    return name ? name->text() : defaultModName(code);
}

// Two mods that the catalogue keeps apart declare the same names.
void refuseExcludedPairs(const Store& store, const std::vector<int>& codes)
{
    const auto pairs = excludedPairs(codes);
    if (pairs.empty())
        return;
    // Only the first pair is reported. Further pairs come up at the next attempt, once this one is
    // resolved.
    const auto [a, b] = pairs.front();
    throw SettingRefused("LB_Mods", "The MODs \"" + modName(store, a) + "\" (" + std::to_string(a) + ") and \"" +
                                        modName(store, b) + "\" (" + std::to_string(b) +
                                        ") exclude each other. Remove one of them from the selected MODs and "
                                        "generate again.");
}

} // namespace

std::vector<std::string> generateScript(const Store& store, const std::tm& when)
{
    return generateCheckedScript(store, when).lines;
}

CheckedScript generateCheckedScript(const Store& store, const std::tm& when)
{
    if (store.items("LB_SelectMod").empty())
        throw NothingToGenerate();

    Registry registry;
    registry.reset();
    ScriptWriter out(static_cast<int>(*wholeNumber(checkedText(store, "EdtAlingText"))));
    ScriptContext ctx{store, registry, out, {}, roleSymbols(store)};
    for (const std::string& entry : store.items("LB_Mods"))
        ctx.selectedCodes.push_back(toInt(entry));
    refuseExcludedPairs(store, ctx.selectedCodes);

    writeHeader(ctx, when);

    out.banner("BUTTON LAYOUT");
    if (!ctx.selected(81))
        writeButtonDefines(ctx);

    menuBanner(out, "ADJUSTABLE VARIABLES");
    out.line("// Index to find Value Name string - switchable in game with left/right in ModEdit");
    // The script reaches the adjustable variables by indexing from this one, so the registrations
    // must follow directly, with no other variable declared in between.
    out.line("    int adjust_variable_idx;                  ");
    for (int code : ctx.selectedCodes)
        writeRegistration(ctx, code);
    // Capacity can be judged only after every selected mod has registered.
    checkCapacity(store, registry);

    writeMenuTables(ctx);

    if (ctx.selected(28))
        out.line("int USE_SENS;");
    if (!ctx.selected(84)) {
        out.line(kSlashes77 + "  ");
        out.line("define TimeToShowIntroPicture = " + ctx.text("edtIntroTime") + ";");
    }

    writeInitBlock(ctx);
    writeMainBlock(ctx);

    out.slashBanner("///   COMBO BLOCK");
    writeValueRangeTable(ctx);
    writeRows(ctx, comboTable());

    writeFontDefinesAndExitTexts(ctx);
    writeSaveFunction(ctx);
    writeLayoutNotice(ctx);
    writeDisplayFunctions(ctx);
    if (store.isOn("led_UsePicTitle"))
        writeLogoPicture(ctx);
    writeMenuButtons(ctx);
    if (ctx.selected(81))
        writeSwitchableLayoutFunctions(ctx);

    // The mark is computed from the registry, so it has to be taken before the reset.
    const int32_t layoutMark = slotLayoutMark(registry);
    registry.reset();
    WrittenScript written = out.takeWritten();
    refuseMarkedRoles(store, written.lines);
    // Runs before the check, so that the findings refer to the lines as they are handed out.
    settleAfkFlag(written);
    CheckedScript checked;
    // The check reads written, so it must come before the lines are moved out of it.
    checked.findings = checkWrittenScript(ctx, written);
    checked.lines = std::move(written.lines);
    checked.layoutMark = layoutMark;
    return checked;
}

} // namespace brackwell

/*
 * Writes the user's own mod code into the script and edits the option lists from which a main
 * block can be generated. The script writers append to the context's output for selected mods
 * only, main blocks and function code separately. The AFK mod adds an in-game toggle and a flag
 * declaration that is written with a mark; settleAfkFlag must run once the script is complete, to
 * remove the mark and decide whether the declaration stays. The editor functions change the store
 * and return the state the "Modify Current" button should take.
 */
#include "usermods/UserMods.h"

#include "base/Errors.h"
#include "check/ScriptCheck.h"
#include "description/Catalogue.h"
#include "formats/SavedFiles.h"
#include "mods/InGameToggle.h"
#include "store/Store.h"
#include "writer/ScriptContext.h"

#include <algorithm>
#include <stdexcept>

namespace brackwell {

namespace {

constexpr int kAfk = 68;
constexpr const char* kAfkFlagField = "edtAFK_KS_Toggle";
// The user's code goes in as it stands: the blanks of these lines are part
// of what the user expects to see when reading the script.
const std::string kSeparator = "        //===========================================";
const std::string kCodeMargin = "\t\t        ";

// The in-game ON/OFF of the AFK mod: a quick-toggle flag named by the user.
// The row points into `flag` and `wrapper`, which must outlive it.
QuickToggle afkToggle(const std::string& flag, const std::string& wrapper)
{
    return {flag.c_str(), "MOD68_AFK", panels::kAfkToggle, ToggleForm::Combined, wrapper.c_str(), "}", FlagRule::R3};
}

// Marks the line that becomes the AFK flag's declaration, or goes.
constexpr char kAfkFlagMark = '\x02';

// The AFK mod's in-game ON/OFF, with the blanks of each line as the user
// sees them in the script.
void writeAfkToggleBlock(ScriptContext& ctx, const std::string& toggle)
{
    const std::string flag = ctx.text(kAfkFlagField);
    const QuickToggle row = afkToggle(flag, {});
    if (!toggleBlockWanted(ctx.store, row))
        return;
    const std::string hold = ctx.button(row.switches.hold.name);
    const std::string press = ctx.button(row.switches.press.name);
    const std::string inner(17, ' ');
    // The block carries its own test of the mod's toggle because it stands before the mod's `if`,
    // outside the user's code. Inside, the flag is flipped first, so rumble and display report the
    // new state, and the press button's value is set to 0 last.
    ctx.out.lines({
        "        if(" + toggle + ") { ",
        "            if(get_ival(" + hold + ") && event_press(" + press + ")){   ",
        inner + flag + " = !" + flag + ";          ",
        inner + "set_rumble_tipe(" + flag + "); ",
        inner + "display_MOD_status(" + flag + ",sizeof(MOD68_AFK)- 1,MOD68_AFK[0]);",
        inner + "set_val(" + press + ",0);",
        "            }               ",
        "        }               ",
    });
}

// One of the mod's two code texts, told by the caption of the mod's panel:
// "User MOD 56, main code".
void writeCode(ScriptContext& ctx, const char* setting, const char* what, const std::string& margin = {})
{
    // The setting's name goes along with the text, so the output is told which setting the lines
    // came from.
    const Setting& code = ctx.store.at(setting);
    ctx.out.userText(code.name(), code.def().place.panel + ", " + what, code.items(), margin);
}

void writeMainBlock(ScriptContext& ctx, const UserMod& mod)
{
    const std::string toggle = ctx.text(mod.toggleField);
    ctx.out.line(kSeparator);
    ctx.out.line("        //   " + ctx.text(modNameField(mod.code)) + std::string(22, ' '));
    ctx.out.line(kSeparator);
    if (mod.code == kAfk)
        writeAfkToggleBlock(ctx, toggle);
    ctx.out.line("        if( " + toggle + " ) { ");
    writeCode(ctx, mod.mainCode, "main code", kCodeMargin);
    ctx.out.line(std::string("        }// end user MOD ") + mod.number);
}

// The in-game ON/OFF flips the AFK flag and the user's code tests it; its
// declaration waits for the whole script (settleAfkFlag).
void writeAfkFlag(ScriptContext& ctx)
{
    const std::string flag = ctx.text(kAfkFlagField);
    const QuickToggle row = afkToggle(flag, {});
    if (!toggleBlockWanted(ctx.store, row))
        return;
    ScriptWriter declaration;
    // Same context with a writer of its own, so the declaration can be collected and each line
    // marked before it reaches the real output.
    ScriptContext inner{ctx.store, ctx.registry, declaration, ctx.selectedCodes, ctx.roles};
    writeFlagDeclaration(inner, row);
    for (const std::string& line : declaration.script())
        ctx.out.line(kAfkFlagMark + line);
}

void writeFunctions(ScriptContext& ctx, std::initializer_list<int> codes)
{
    for (int code : codes) {
        if (!ctx.selected(code))
            continue;
        // The flag comes first because the function code after it may use it.
        if (code == kAfk)
            writeAfkFlag(ctx);
        writeCode(ctx, userMod(code).functionCode, "function code");
    }
}

Setting& optionList(Store& store, int code)
{
    userMod(code);
    return store.at(optionListSetting(code));
}

size_t selectedOption(const Setting& list)
{
    const int i = list.index();
    // Callers index the list with the result unchecked, so both a missing selection and an index
    // past the end must stop here.
    if (i < 0 || static_cast<size_t>(i) >= list.items().size())
        throw UserError("Choose an option in the list first.");
    return static_cast<size_t>(i);
}

} // namespace

void settleAfkFlag(WrittenScript& written)
{
    std::vector<std::string>& script = written.lines;
    const auto marked = [](const std::string& line) { return !line.empty() && line.front() == kAfkFlagMark; };
    // An empty line has no front character, hence the empty test first.
    const auto first = std::find_if(script.begin(), script.end(), marked);
    if (first == script.end())
        return;
    auto last = first;
    while (last != script.end() && marked(*last))
        ++last;
    // Kept as numbers, since the iterators no longer serve once `script` is replaced, and
    // `sources` needs the same range.
    const long at = first - script.begin();
    const long count = last - first;
    for (auto line = first; line != last; ++line)
        line->erase(0, 1);
    // "int NAME = TRUE;"
    const std::string& line = *first;
    // In "int afk = TRUE;" the name starts at 4 and the next blank is at 7, so three characters
    // are taken: "afk".
    const size_t name = line.find("int ") + 4;
    const std::string flag = line.substr(name, line.find(' ', name) - name);
    // The search runs on the script without the marked lines; otherwise the declaration would find
    // itself and be removed every time.
    std::vector<std::string> rest;
    rest.reserve(script.size() - static_cast<size_t>(count));
    rest.insert(rest.end(), script.begin(), first);
    rest.insert(rest.end(), last, script.end());
    if (!declaresGlobally(rest, flag))
        return;  // the declaration stays where it was written
    script = std::move(rest);
    // `sources` runs parallel to the script lines, so the same range has to go from both or later
    // lines would be matched with the wrong source.
    written.sources.erase(written.sources.begin() + at, written.sources.begin() + at + count);
}

void writeUserModMainBlocks(ScriptContext& ctx)
{
    // Blocks follow the order of the userMods table, not the order of selection.
    for (const UserMod& mod : userMods())
        if (ctx.selected(mod.code))
            writeMainBlock(ctx, mod);
}

// The order of the codes is the order in the script. A code belongs in exactly one of these two
// lists: in both, its function code would be written twice; in neither, it would be left out.
void writeFirstUserModFunctions(ScriptContext& ctx) { writeFunctions(ctx, {56, 57, 68}); }

void writeOtherUserModFunctions(ScriptContext& ctx) { writeFunctions(ctx, {58, 70, 71, 72, 73, 59, 61, 62, 64, 65}); }

// ---- Option editor -------------------------------------------------------

std::string optionSwitch(int code) { return "led_OptM" + std::to_string(code); }
std::string optionField(int code) { return "edtOptM" + std::to_string(code); }

ModifyButton addOption(Store& store, int code)
{
    Setting& list = optionList(store, code);
    auto items = list.items();
    items.push_back(store.text(optionField(code)));
    store.setItems(list, std::move(items));
    return ModifyButton::Disabled;
}

ModifyButton chooseOption(Store& store, int code)
{
    const Setting& list = optionList(store, code);
    const std::string name = list.items()[selectedOption(list)];
    store.setText(optionField(code), name);  // the name-length rule runs
    return ModifyButton::Enabled;
}

ModifyButton modifyOption(Store& store, int code)
{
    Setting& list = optionList(store, code);
    auto items = list.items();
    // The items are a copy, so when selectedOption throws the store has not been touched.
    items[selectedOption(list)] = store.text(optionField(code));
    store.setItems(list, std::move(items));
    return ModifyButton::Enabled;
}

ModifyButton deleteOption(Store& store, int code)
{
    Setting& list = optionList(store, code);
    auto items = list.items();
    items.erase(items.begin() + static_cast<long>(selectedOption(list)));
    store.setItems(list, std::move(items));
    // Without this the old index could select the option that moved up into the gap.
    store.setIndex(list, -1);
    return ModifyButton::Disabled;
}

ModifyButton deleteAllOptions(Store& store, int code)
{
    Setting& list = optionList(store, code);
    store.setItems(list, {});
    store.setIndex(list, -1);
    return ModifyButton::Unchanged;
}

std::vector<std::string> optionSkeleton(const std::string& toggle, const std::vector<std::string>& options)
{
    std::vector<std::string> lines;
    // An option's number is its position from 0: toggle "mode" with options "Slow" and "Fast"
    // gives tests for mode == 0 and mode == 1. Deleting an option renumbers those after it, so
    // code written for the old numbers no longer fits.
    for (size_t n = 0; n < options.size(); ++n) {
        const std::string number = std::to_string(n);
        lines.push_back("// " + std::string(17, '=') + " OPTION : " + number + " " + options[n] + " " +
                        std::string(15, '='));
        lines.push_back("if(" + toggle + " == " + number + "){");
        lines.push_back("// code for ");
        lines.push_back("}// end ");
        lines.push_back("// " + std::string(44, '='));
    }
    return lines;
}

void generateMainBlock(Store& store, int code)
{
    const UserMod& mod = userMod(code);
    const auto& options = optionList(store, code).items();
    if (options.empty())
        return;
    // Replaces the whole main code, including anything the user had written there.
    store.setItems(mod.mainCode, optionSkeleton(store.text(mod.toggleField), options));
}

void saveOptionList(const Store& store, int code, const std::filesystem::path& file)
{
    userMod(code);
    saveLinesFile(store, optionListSetting(code), file);
}

void loadOptionList(Store& store, int code, const std::filesystem::path& file)
{
    Setting& list = optionList(store, code);
    loadLinesFile(store, list.name(), file);
    // The old index belonged to the previous list. If loading throws, this line is not reached and
    // the selection stays.
    store.setIndex(list, -1);
}

} // namespace brackwell

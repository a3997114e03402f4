/*
 * Turns a QuickToggle row into script text: the flag's declaration and, while the panel's toggle
 * switch is on, the block that flips that flag in game. Both go through toggleBlockWanted,
 * directly or under rule R1, so the start value and the presence of the block agree. A script that
 * gets the block also needs the flag declared.
 */
#include "mods/InGameToggle.h"

namespace brackwell {

namespace {

// The player holds one button and presses another: the flag flips, the
// controller rumbles and blinks its new state and the screen shows it.
constexpr const char* kCombined = R"(
    if(get_ival(@hold) && event_press(@press)){
        @flag = !@flag;
        set_rumble_tipe(@flag);
        display_MOD_status(@flag,sizeof(@id)- 1,@id[0]);
        set_val(@press,0);
    }
)";

constexpr const char* kNested = R"(
    if(get_ival(@hold)){
        if(event_press(@press)){
            @flag = !@flag;
            set_rumble_tipe(@flag);
            display_MOD_status(@flag,sizeof(@id)- 1,@id[0]);
        }
        set_val(@press,0);
    }
)";

constexpr const char* kPassPress = R"(
    if(get_ival(@hold) && event_press(@press)){
        @flag = !@flag;
        set_rumble_tipe(@flag);
        display_MOD_status(@flag,sizeof(@id)- 1,@id[0]);
    }
)";

const char* blockTemplate(ToggleForm form)
{
    switch (form) {
    case ToggleForm::Combined: return kCombined;
    case ToggleForm::Nested: return kNested;
    case ToggleForm::PassPress: return kPassPress;
    }
    // Reached only by a value outside the enumerators, so every path returns a template.
    return kCombined;
}

// The null test comes before the dereference, so null and "" both count as none.
bool has(const char* text) { return text && *text; }

} // namespace

bool toggleBlockWanted(const Store& store, const QuickToggle& row)
{
    return has(row.switches.toggleSwitch) && store.isOn(row.switches.toggleSwitch);
}

void writeToggleBlock(ScriptContext& ctx, const QuickToggle& row, int indent)
{
    if (!toggleBlockWanted(ctx.store, row))
        return;
    const Vars vars = {
        {"@flag", row.flag},
        {"@id", row.menuId},
        {"@hold", ctx.button(row.switches.hold.name)},
        {"@press", ctx.button(row.switches.press.name)},
    };
    const std::string margin(static_cast<size_t>(indent), ' ');
    const bool wrapped = has(row.wrapper);
    if (wrapped)
        ctx.out.line(margin + row.wrapper);
    // Inside a wrapper the body moves four blanks further: indent 4 puts the wrapper at column 4
    // and the body at 8.
    ctx.emitIndented(indent + (wrapped ? 4 : 0), blockTemplate(row.form), vars);
    if (wrapped)
        ctx.out.line(margin + (has(row.wrapperClose) ? row.wrapperClose : "}"));
}

bool flagStartsOn(const Store& store, const QuickToggle& row)
{
    const bool defaultOn = has(row.switches.defaultSwitch) && store.isOn(row.switches.defaultSwitch);
    switch (row.rule) {
    // With toggle and default both off this gives TRUE: no block is written that could switch the
    // flag on later. Toggle on and default off gives FALSE.
    case FlagRule::R1: return !(toggleBlockWanted(store, row) && !defaultOn);
    case FlagRule::R2: return defaultOn;
    case FlagRule::R3: return true;
    }
    return true;
}

void writeFlagDeclaration(ScriptContext& ctx, const QuickToggle& row)
{
    ctx.out.line(std::string("int ") + row.flag + " = " + (flagStartsOn(ctx.store, row) ? "TRUE" : "FALSE") + ";");
}

} // namespace brackwell

/*
 * Writes two pieces of the script: the defines that give the user's button names their in-game
 * buttons, and a fixed block that remaps the share button for controllers of another make on a PS4
 * console.
 */
#include "writer/Blocks.h"

#include "store/ExistingScript.h"

namespace brackwell {

void writeButtonDefines(ScriptContext& ctx)
{
    const Store& store = ctx.store;
    const bool existing = store.isOn("led_ExistingScript");
    for (int n = 1; n <= 18; ++n) {
        // A filled slot of the existing script replaces the define of the same number, but only
        // while that switch is on.
        if (existing && !existingSlot(store, n).empty())
            continue;
        const Setting* symbol = store.numbered("CurvyEdit", n, Kind::NameField);
        const Setting* choice = store.numbered("LMDListComboBox", n, Kind::ChoiceList);
        // A row without a name is left out, since a define needs one.
        if (!symbol || !choice || symbol->text().empty())
            continue;
        const std::string name = ctx.text(symbol->name());
        ctx.out.line("define " + ctx.out.pad(name) + " = " + ctx.button(choice->name()) + ";");
    }
}

void writeCrossoverSupport(ScriptContext& ctx)
{
    // While Share is held, R3 decides: with it Share passes alone, without it Touch is sent and
    // Share is cleared.
    ctx.out.emit(R"(
        //===========================================
        //   CROSSOVER SUPPORT
        //===========================================
        if(get_controller() != PIO_PS4) // If XBOX controller:
        {
            if(get_console() == PIO_PS4) // If PS4 console:
            {
                if(get_ival(PS4_SHARE))
                {
                    if(get_ival(PS4_R3)) // RS + View =  ScreenShot
                    {
                        set_val(PS4_SHARE,100);
                        set_val(PS4_TOUCH,0);
                        set_val(PS4_R3,0);
                    }
                    else // View only = PS4_TOUCH
                    {
                        set_val(PS4_TOUCH, 100);
                        set_val(PS4_SHARE, 0);
                    }
                }
            }
        }
    )");
}

} // namespace brackwell

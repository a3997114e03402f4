/*
 * Fills template holes shared by the menu's writers: comment lines of slashes, and the button
 * identifiers that the context returns for fixed settings.
 */
#include "generator/MenuText.h"

namespace brackwell {

Vars withSlashes(std::initializer_list<int> counts, Vars vars)
{
    // A count of 3 sets @slashes3 to three slashes, replacing an entry of that name in vars.
    for (int n : counts)
        vars["@slashes" + std::to_string(n)] = slashes(n);
    return vars;
}

Vars menuButtons(const ScriptContext& ctx)
{
    return {{"@stateBack", ctx.button("LMDListComboBox22")},
            {"@stateForward", ctx.button("LMDListComboBox19")},
            {"@previous", ctx.button("LMDListComboBox21")},
            {"@next", ctx.button("LMDListComboBox20")},
            {"@enterEdit", ctx.button("LMDListComboBox25")},
            {"@exit", ctx.button("LMDListComboBox23")},
            {"@open", ctx.button("LMDListComboBox24")},
            {"@ads", ctx.button("LMDListComboBox2")}};
}

} // namespace brackwell

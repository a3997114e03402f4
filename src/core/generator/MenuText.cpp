#include "generator/MenuText.h"

namespace brackwell {

Vars withSlashes(std::initializer_list<int> counts, Vars vars)
{
    for (int n : counts)
        vars["@slashes" + std::to_string(n)] = slashes(n);
    return vars;
}

Vars menuButtons(const ScriptContext& ctx)
{
    return {{"@stateBack", chosenButton(ctx, "LMDListComboBox22")},
            {"@stateForward", chosenButton(ctx, "LMDListComboBox19")},
            {"@previous", chosenButton(ctx, "LMDListComboBox21")},
            {"@next", chosenButton(ctx, "LMDListComboBox20")},
            {"@enterEdit", chosenButton(ctx, "LMDListComboBox25")},
            {"@exit", chosenButton(ctx, "LMDListComboBox23")},
            {"@open", chosenButton(ctx, "LMDListComboBox24")},
            {"@ads", chosenButton(ctx, "LMDListComboBox2")}};
}

} // namespace brackwell

#include "description/tabs/Tabs.h"

#include "description/DescriptionBuilder.h"

namespace brackwell::description {

// Settings that hold state but have no visible control of their own.
std::vector<SettingDef> hiddenSettings()
{
    DescriptionBuilder d("");
    d.code("SyntaxMemo1").asHidden();
    d.itemList("LB_Mods").asHidden();
    d.code("SyMemoVariables").asHidden();
    d.code("SyMemoMainBlock").asHidden();
    d.code("SyMemoCombos").asHidden();
    d.label("Label20", "Auto Slide Cancel").asHidden();
    // Symbols that the merged existing script defines itself, per button slot.
    for (int n = 1; n <= 18; ++n)
        d.plain("ExistingSlot" + std::to_string(n), "").asHidden();
    // Where the window was on the screen when it closed: "x y width height",
    // and " maximized" when it was; empty before the first close.
    d.plain("WindowPlace", "").asHidden();
    // The slot layout mark of the last script copied, empty before the first.
    d.plain("LastSlotLayout", "").asHidden();
    return d.take();
}

} // namespace brackwell::description

/*
 * Describes the MODS panel, which shows the selected mods as two lists, one headed "#" and one
 * with the mods themselves.
 */
#include "description/tabs/Tabs.h"

#include "description/DescriptionBuilder.h"

namespace brackwell::description {

std::vector<SettingDef> leftPanel()
{
    DescriptionBuilder d("");
    d.panel("MODS");
    d.itemList("LB_SelModNumb", "#");
    d.itemList("LB_SelectMod", "Selected MODs")
        .withHint("Right click to move the selected MOD up or down, or to remove it.");
    return d.take();
}

} // namespace brackwell::description

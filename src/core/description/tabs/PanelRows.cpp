#include "description/tabs/PanelRows.h"

#include "description/Catalogue.h"
#include "description/tabs/ModControls.h"

namespace brackwell::description {

void addPanel(DescriptionBuilder& d, const PanelRow& row)
{
    const ModPanel& mod = row.mod;
    d.panel(mod.caption);
    addControls(d, row.values);
    d.modSwitch(mod.code, mod.caption).withHint(row.switchHint);
    d.text(modNameField(mod.code), mod.caption, "Menu name");
    addControls(d, row.underName);
    if (*mod.colour)
        d.colour(mod.colour, 0, "LED colour").withHint(kLightColourHint);
    addControls(d, row.overToggle);
    inGameToggle(d, mod.toggle);
    addControls(d, row.underToggle);
}

void addPanels(DescriptionBuilder& d, const std::vector<PanelRow>& rows)
{
    for (const PanelRow& row : rows)
        addPanel(d, row);
}

void addPages(DescriptionBuilder& d, const std::vector<PageRows>& pages)
{
    for (const PageRows& page : pages) {
        d.page(page.page);
        addPanels(d, page.panels);
    }
}

std::vector<SettingDef> tabOfPages(std::string_view tab, const std::vector<PageRows>& pages)
{
    DescriptionBuilder d(tab);
    addPages(d, pages);
    return d.take();
}

void addSwitchedEditor(DescriptionBuilder& d, std::string_view panel, SettingDef toggle, SettingDef editor)
{
    d.panel(panel);
    d.add(std::move(toggle));
    d.add(std::move(editor));
}

} // namespace brackwell::description

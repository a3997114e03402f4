#pragma once
#include "description/DescriptionBuilder.h"
#include "description/tabs/ModControls.h"
#include "description/tabs/ModPanels.h"

#include <string_view>
#include <vector>

namespace brackwell::description {

// A mod's standard panel as the window lays it out, top to bottom: the
// values above the mod switch, the switch and the menu name, the controls
// under the name, the light colour, the controls above the in-game ON/OFF,
// the in-game ON/OFF and the controls under it. A panel without a colour or
// an in-game ON/OFF lists all its controls under the name.
struct PanelRow {
    ModPanel mod;
    const char* switchHint = kModSwitchHint;
    Controls values = {};
    Controls underName = {};
    Controls overToggle = {};
    Controls underToggle = {};
};

// A page of a tab that holds standard panels only.
struct PageRows {
    const char* page;
    std::vector<PanelRow> panels;
};

void addPanel(DescriptionBuilder& d, const PanelRow& row);
// A panel of one switch over one editor whose text the switch puts into the
// script.
void addSwitchedEditor(DescriptionBuilder& d, std::string_view panel, SettingDef toggle, SettingDef editor);
void addPanels(DescriptionBuilder& d, const std::vector<PanelRow>& rows);
void addPages(DescriptionBuilder& d, const std::vector<PageRows>& pages);
// A tab whose pages hold standard panels only.
std::vector<SettingDef> tabOfPages(std::string_view tab, const std::vector<PageRows>& pages);

} // namespace brackwell::description
